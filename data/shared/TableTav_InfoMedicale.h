#pragma once
// The medical information items: vaccinations, allergies and restrictions,
// each a label (unique with its kind, case ignored) and a food flag.
// Twenty-three are built in (one per built-in origin), registered by the
// stored table with AjouterPreExistants: neither modifiable nor deletable.
#include <QString>
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_GenreInfoMedicale.h"
#include "data/shared/Type_OrigineCreationInfoMedicale.h"

namespace kvo {

struct TypeInfoMedicale {
  uint32_t Ident;
  TypeOrigineCreationInfoMedicale OrigineCreation;
  QString Libelle;
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
};
KVO_ARTICLE(TableTav_InfoMedicale, TypeInfoMedicale, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle),
            KVO_FIELD(TypeInfo), KVO_FIELD(Alimentaire))

class TXiInfoMedicale_Base : public TXiClientServeur<TypeInfoMedicale> {
  KVO_CLASS(TXiInfoMedicale_Base, TXiClientServeur<TypeInfoMedicale>)

 public:
  TXiInfoMedicale_Base() {
    FIndexParTypeEtLibelle = CreerIndex(true, {"TypeInfo", "Libelle"}, 2);
    FIndexParOrigineCreationSaufUtilisateur =
        CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiInfoMedicale_Base::ModeIndexOrigineCreation);
  }
  TIndexComparaison<TypeInfoMedicale>* IndexParTypeEtLibelle() const { return FIndexParTypeEtLibelle; }
  TIndexComparaison<TypeInfoMedicale>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo, const QString& ALibelle) {
    TypeInfoMedicale m{};
    m.TypeInfo = ATypeInfo;
    m.Libelle = ALibelle;
    return FIndexParTypeEtLibelle->TrouverNumero(m);
  }
  // 0 unless the origin's mode is modeUnique.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationInfoMedicale AOrigineCreation) {
    TypeInfoMedicale m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeInfoMedicale& AValeur) = 0;

 protected:
  ~TXiInfoMedicale_Base() override = default;
  TIndexComparaison<TypeInfoMedicale>* FIndexParTypeEtLibelle;
  TIndexComparaison<TypeInfoMedicale>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiInfoMedicale : public TXiAvecArticlesPreExistants<TXiInfoMedicale_Base> {
  KVO_CLASS(TXiInfoMedicale, TXiAvecArticlesPreExistants<TXiInfoMedicale_Base>)

 public:
  static TXiInfoMedicale* CreerTableIndexee() { return Create<TXiInfoMedicale>(); }
  void InitialiserArticle(TypeInfoMedicale& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
  }
  // The twenty-three built-in origins unique, the others not indexed.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeInfoMedicale& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationInfoMedicale::OCIFM_Pre_Vaccin_Tetanos,
                                  TypeOrigineCreationInfoMedicale::OCIFM_Pre_Restriction_Vegetarien);
  }

 protected:
  ~TXiInfoMedicale() override = default;
};

// The built-in items that the stored table's initial-article manager ensures.
struct TypeInfoMedicaleStd {
  TypeOrigineCreationInfoMedicale OrigineCreation;
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
  const char* CleLibelle;  // translation key of the label
  const char* Libelle;     // its text when the key has no translation
};
extern const std::array<TypeInfoMedicaleStd, 23> cInfosMedicalesStd;
// The article of a built-in row, its label the key's text at this moment.
TypeInfoMedicale ArticleInfoMedicaleStd(const TypeInfoMedicaleStd& AModele);

}  // namespace kvo
