#pragma once
// The exam series and options of the national exam: abbreviation, short,
// long and option labels, unique by abbreviation and long label. Twenty are
// built in (one per built-in origin), registered by the stored table with
// AjouterPreExistants: neither modifiable nor deletable.
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_OrigineCreationExamenScolaire.h"

namespace kvo {

struct TypeExamenScolaire {
  uint32_t Ident;
  TypeOrigineCreationExamenScolaire OrigineCreation;
  Type_ChaineCourte20 Abreviation;
  Type_ChaineCourte50 LibelleCourt;
  Type_ChaineCourte80 LibelleLong;
  Type_ChaineCourte50 LibelleOption;
};
KVO_ARTICLE(TableTav_ExamenScolaire, TypeExamenScolaire, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Abreviation), KVO_FIELD(LibelleCourt), KVO_FIELD(LibelleLong), KVO_FIELD(LibelleOption))

class TXiExamenScolaire_Base : public TXiClientServeur<TypeExamenScolaire> {
  KVO_CLASS(TXiExamenScolaire_Base, TXiClientServeur<TypeExamenScolaire>)

 public:
  TXiExamenScolaire_Base() {
    FIndexParAbreviationEtLibelleLong = CreerIndex(true, {"Abreviation", "LibelleLong"}, 2);
    FIndexParOrigineCreationSaufUtilisateur =
        CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiExamenScolaire_Base::ModeIndexOrigineCreation);
  }
  TIndexComparaison<TypeExamenScolaire>* IndexParAbreviationEtLibelleLong() const {
    return FIndexParAbreviationEtLibelleLong;
  }
  TIndexComparaison<TypeExamenScolaire>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDAbreviationEtLibelleLong(const Type_ChaineCourte20& AAbreviation,
                                                 const Type_ChaineCourte80& ALibelleLong) {
    TypeExamenScolaire m{};
    m.Abreviation = AAbreviation;
    m.LibelleLong = ALibelleLong;
    return FIndexParAbreviationEtLibelleLong->TrouverNumero(m);
  }
  // 0 unless the origin's mode is modeUnique.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationExamenScolaire AOrigineCreation) {
    TypeExamenScolaire m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeExamenScolaire& AValeur) = 0;

 protected:
  ~TXiExamenScolaire_Base() override = default;
  TIndexComparaison<TypeExamenScolaire>* FIndexParAbreviationEtLibelleLong;
  TIndexComparaison<TypeExamenScolaire>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiExamenScolaire : public TXiAvecArticlesPreExistants<TXiExamenScolaire_Base> {
  KVO_CLASS(TXiExamenScolaire, TXiAvecArticlesPreExistants<TXiExamenScolaire_Base>)

 public:
  static TXiExamenScolaire* CreerTableIndexee() { return Create<TXiExamenScolaire>(); }
  void InitialiserArticle(TypeExamenScolaire& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationExamenScolaire::OCES_Utilisateur;
  }
  // The twenty built-in origins unique, the others not indexed.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeExamenScolaire& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSCLV2_LATIN,
                                  TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS);
  }

 protected:
  ~TXiExamenScolaire() override = default;
};

// The built-in exams that the stored table's initial-article manager ensures.
struct TypeExamenScolaireStd {
  TypeOrigineCreationExamenScolaire OrigineCreation;
  const char* Abreviation;
  const char* LibelleCourt;
  const char* LibelleLong;
  const char* LibelleOption;
};
extern const std::array<TypeExamenScolaireStd, 20> cExamensScolairesStd;
// The article of a built-in row, texts cut to their capacities.
TypeExamenScolaire ArticleExamenScolaireStd(const TypeExamenScolaireStd& AModele);

}  // namespace kvo
