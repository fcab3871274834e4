#pragma once
// The subjects of the entries of a pupil's file, unique by category and
// label, each with a colour and whether such an entry requires a file.
// Nineteen are built in, known by their origin; the subject of origin 1
// (a letter sent, internship category) is protected from modification and
// deletion once its number is registered.
#include <QString>
#include <array>
#include <cstdint>

#include "core/rtl/Types.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_GenreCategorieDossier.h"
#include "data/shared/Type_OrigineCreationObjetDossier.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeObjetDossier {
  uint32_t Ident;
  TypeOrigineCreationObjetDossier OrigineCreation;
  TypeGenreCategorieDossier GenreCategorieDossier;
  QString Libelle;
  bool DossierObligatoire;
  TColor Couleur;
};
KVO_ARTICLE(TableTav_ObjetDossier, TypeObjetDossier, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(GenreCategorieDossier), KVO_FIELD(Libelle), KVO_FIELD(DossierObligatoire), KVO_FIELD(Couleur))
extern template class TXiClientServeur<TypeObjetDossier>;

// The built-in origins are unique, the users' (and any ordinal beyond the
// enumeration) stay out of the origin index.
TypeModeIndexation ModeIndexationOrigineCreationObjetDossier(const TypeObjetDossier& AValeur);

template <>
struct TDescriptionRelation<TypeObjetDossier> {
  static constexpr TypeDescriptionIndexDe<TypeObjetDossier> Indexes[] = {
      {2, true, {"GenreCategorieDossier", "Libelle"}},
      {3, false, {"OrigineCreation"}, &ModeIndexationOrigineCreationObjetDossier}};
};

class TXiObjetDossier_Base : public TXiRelation_Base<TypeObjetDossier> {
  KVO_CLASS(TXiObjetDossier_Base, TXiRelation_Base<TypeObjetDossier>)

 public:
  TXiObjetDossier_Base();

  uint32_t NumeroArticleDeGenreCategorieDossierEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const QString& ALibelle);
  // 0 without search unless the origin is a built-in one.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationObjetDossier AOrigineCreation);
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeObjetDossier& AValeur) = 0;

  TIndexComparaison<TypeObjetDossier>* FIndexParGenreCategorieDossierEtLibelle;
  TIndexComparaison<TypeObjetDossier>* FIndexParOrigineCreationSaufUtilisateur;

 protected:
  ~TXiObjetDossier_Base() override = default;
};

class TXiObjetDossier : public TXiObjetDossier_Base {
  KVO_CLASS(TXiObjetDossier, TXiObjetDossier_Base)

 public:
  static TXiObjetDossier* CreerTableIndexee() { return Create<TXiObjetDossier>(); }

  // The built-in subject of origin 1; follows the table's transactions.
  uint32_t NumeroEnvoiCourrierStage() const { return FNumeroEnvoiCourrierStage; }
  void SetNumeroEnvoiCourrierStage(uint32_t ANumero);

  // The articles, then the protected subject's number: a copy (transaction,
  // simulation) protects the same subject.
  void Assign(TXiObjetDossier* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroEnvoiCourrierStage; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroEnvoiCourrierStage; }
  // White, a user's subject.
  void InitialiserArticle(TypeObjetDossier& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeObjetDossier& AValeur) override {
    return ModeIndexationOrigineCreationObjetDossier(AValeur);
  }

  // Without AAuxAccentsPre, the subject of that category and label. With it,
  // the cursor starts at the category and the label's ASCII form, and the
  // first subject reached counts when its label equals ALibelle, both
  // trimmed, ignoring case and accents (its category is not compared again).
  uint32_t TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier, const QString& ALibelle,
                                         bool AAuxAccentsPre);

 protected:
  ~TXiObjetDossier() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  uint32_t FNumeroEnvoiCourrierStage = 0;
};

// The built-in subjects, by origin; a translated label is a key of the
// translation table. The stored layer creates them (origin 1 always, the
// others in a new table).
struct TypeObjetDossierIntegre {
  TypeOrigineCreationObjetDossier Origine;
  TypeGenreCategorieDossier Categorie;
  const char* Libelle;
  bool Traduit;
  TColor Couleur;
  bool DossierObligatoire;
};
extern const std::array<TypeObjetDossierIntegre, 19> cObjetsDossierIntegres;
// The article of a built-in row (a new article given its row's values).
TypeObjetDossier ArticleObjetDossierIntegre(TXiObjetDossier* ATable, const TypeObjetDossierIntegre& AModele);

}  // namespace kvo
