#pragma once
// The modalities of assignment (permanent post, replacement): a staff nomenclature whose built-in articles,
// one per built-in origin, can be neither modified nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationModaliteAffectation, uint8_t, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

struct TypeModaliteAffectation {
  uint32_t Ident;
  TypeOrigineCreationModaliteAffectation OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_ModaliteAffectation, TypeModaliteAffectation, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeModaliteAffectation>;

using TXiModaliteAffectation_Ancetre = TXiTableAOrigineCreation<TypeModaliteAffectation, TypeOrigineCreationModaliteAffectation>;

class TXiModaliteAffectation_Base : public TXiModaliteAffectation_Ancetre {
  KVO_CLASS(TXiModaliteAffectation_Base, TXiModaliteAffectation_Ancetre)

 protected:
  ~TXiModaliteAffectation_Base() override = default;
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
  KVO_CLASS(TXiModaliteAffectation, TXiModaliteAffectation_Base)

 public:
  static TXiModaliteAffectation* CreerTableIndexee() { return Create<TXiModaliteAffectation>(); }

  // True for a number without article.
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  void InitialiserArticle(TypeModaliteAffectation& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationModaliteAffectation::OCMA_Utilisateur;
  }
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteAffectation& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationModaliteAffectation::OCMA_Pre_PosteDefinitif, TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement);
  }

 protected:
  ~TXiModaliteAffectation() override = default;
};

}  // namespace kvo
