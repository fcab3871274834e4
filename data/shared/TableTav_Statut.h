#pragma once
// The statuses of teachers, each tied to a kind of status. Two are built in
// (permanent and provisional) and can be neither modified nor deleted;
// indexes 4 and 5 list them first, the permanent one leading.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationStatutProfesseur, uint8_t, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)
KVO_ENUM(TypeStatutProfesseur, uint8_t, STP_Definitif, STP_Provisoire, STP_Aucun)

struct TypeStatut {
  uint32_t Ident;
  TypeOrigineCreationStatutProfesseur OrigineCreation;
  Type_ChaineCourte50 Libelle;
  TypeStatutProfesseur Statut;
};
KVO_ARTICLE(TableTav_Statut, TypeStatut, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle),
            KVO_FIELD(Statut))
extern template class TXiClientServeur<TypeStatut>;

using TXiStatut_Ancetre = TXiTableAOrigineCreation<TypeStatut, TypeOrigineCreationStatutProfesseur>;

class TXiStatut_Base : public TXiStatut_Ancetre {
  KVO_CLASS(TXiStatut_Base, TXiStatut_Ancetre)

 public:
  TXiStatut_Base();

  TIndexComparaison<TypeStatut>* FIndexParOrigineCreationEtLibelle;
  TIndexComparaison<TypeStatut>* FIndexParOrigineCreationEtStatut;

 protected:
  ~TXiStatut_Base() override = default;
};

class TXiStatut : public TXiStatut_Base {
  KVO_CLASS(TXiStatut, TXiStatut_Base)

 public:
  static TXiStatut* CreerTableIndexee() { return Create<TXiStatut>(); }

  uint32_t GetNumeroStatutDefinitif() {
    return NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif);
  }
  // True for a number without article.
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  // The user's origin, a permanent status.
  void InitialiserArticle(TypeStatut& AStatut) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeStatut& AValeur) override;

 protected:
  ~TXiStatut() override = default;
};

}  // namespace kvo
