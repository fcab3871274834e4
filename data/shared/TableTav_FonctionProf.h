#pragma once
// The teachers' functions as the national files name them ("ENSEIGNT",
// "DIRECTION" ...). Six are built in, one per built-in origin.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationFonctionProf, uint8_t, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction,
         OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

struct TypeFonctionProf {
  uint32_t Ident;
  TypeOrigineCreationFonctionProf OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_FonctionProf, TypeFonctionProf, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle))

class TXiFonctionProf_Base : public TXiClientServeur<TypeFonctionProf> {
  KVO_CLASS(TXiFonctionProf_Base, TXiClientServeur<TypeFonctionProf>)

 public:
  TXiFonctionProf_Base();

  TIndexComparaison<TypeFonctionProf>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypeFonctionProf>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle);
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationFonctionProf AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeFonctionProf& AValeur) = 0;

 protected:
  ~TXiFonctionProf_Base() override = default;
  TIndexComparaison<TypeFonctionProf>* FIndexParLibelle;
  TIndexComparaison<TypeFonctionProf>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiFonctionProf : public TXiAvecArticlesPreExistants<TXiFonctionProf_Base> {
  KVO_CLASS(TXiFonctionProf, TXiAvecArticlesPreExistants<TXiFonctionProf_Base>)

 public:
  static TXiFonctionProf* CreerTableIndexee() { return Create<TXiFonctionProf>(); }
  TypeModeIndexation ModeIndexOrigineCreation(const TypeFonctionProf& AValeur) override;
  // The translated label of a built-in origin ("ENSEIGNT" ...).
  static QString LibelleInitial(TypeOrigineCreationFonctionProf AOrigineCreation);

 protected:
  ~TXiFonctionProf() override = default;
};

}  // namespace kvo
