#pragma once
// The course labels: the reason a course is not held as planned (an
// absence, a cancellation, a move ...), with a code and one wording per
// kind of resource. The reason is unique (case ignored). Sixteen standard
// labels, one per standard origin, are created elsewhere and registered
// with Affecter_NumeroStd: they may be reworded but not deleted.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_EtiquetteCours.h"
#include "data/shared/Type_StatutMotif.h"

namespace kvo {

struct TypeEtiquetteCours {
  uint32_t Ident;
  TypeOrigineCreationEtiquetteCours OrigineCreation;
  QString Raison;
  QString Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
KVO_ARTICLE(TableTav_EtiquetteCours, TypeEtiquetteCours, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Raison), KVO_FIELD(Code), KVO_FIELD(Libelles))

class TXiEtiquetteCours_Base : public TXiClientServeur<TypeEtiquetteCours> {
  KVO_CLASS(TXiEtiquetteCours_Base, TXiClientServeur<TypeEtiquetteCours>)

 public:
  TXiEtiquetteCours_Base();

  TIndexComparaison<TypeEtiquetteCours>* IndexParRaison() const { return FIndexParRaison; }
  TIndexComparaison<TypeEtiquetteCours>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeRaison(const QString& ARaison);
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationEtiquetteCours AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeEtiquetteCours& AValeur) = 0;

 protected:
  ~TXiEtiquetteCours_Base() override = default;
  TIndexComparaison<TypeEtiquetteCours>* FIndexParRaison;
  TIndexComparaison<TypeEtiquetteCours>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiEtiquetteCours : public TXiAvecArticlesPreExistants<TXiEtiquetteCours_Base> {
  KVO_CLASS(TXiEtiquetteCours, TXiAvecArticlesPreExistants<TXiEtiquetteCours_Base>)

 public:
  static TXiEtiquetteCours* CreerTableIndexee() { return Create<TXiEtiquetteCours>(); }

  // The label of that origin, without the mode test; 0 when none.
  uint32_t NumeroEtiquetteStdDOrigine(TypeOrigineCreationEtiquetteCours AOrigineCreation);
  // Without AAuxAccentsPre, NumeroArticleDeRaison; with it, the family's
  // search from the ASCII form (only the first label reached counts).
  uint32_t TrouverNumeroDeRaison(const QString& ARaison, bool AAuxAccentsPre);
  // The standard labels; the set follows the table's transactions.
  void Affecter_NumeroStd(uint32_t ANumero) { AjouterPreExistants(ANumero); }
  void AjouterPreExistants(uint32_t ANumero) override;
  bool EstUneEtiquetteStd(uint32_t ANumero) const { return EstPreExistant(ANumero); }
  // The labels of a standard origin, by ascending origin.
  std::vector<uint32_t> NumerosEtiquettesStandards();
  static TypeOrigineCreationEtiquetteCours OrigineCreationStandardDeStatutMotif(TypeStatutMotif AStatutMotif);

  // Empty for a missing label.
  QString GetLibelle(uint32_t ANumeroEtiquette, TypeGenreRessource AGenrePourLibelle) const;
  QString GetRaison(uint32_t ANumeroEtiquette) const;
  QString GetCode(uint32_t ANumeroEtiquette) const;
  // Empty for OCEC_Utilisateur and when no label has that origin.
  QString GetLibelleStd(TypeOrigineCreationEtiquetteCours AOrigineCreation, TypeGenreRessource AGenrePourLibelle);
  QString GetRaisonStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);
  // Empty for OCEC_Utilisateur; raises EExceptionArticleInexistant when no
  // label has that origin.
  QString GetCodeStd(TypeOrigineCreationEtiquetteCours AOrigineCreation);

  // Standard labels may be reworded.
  bool EstModifiable(uint32_t ANumero) override { return true; }
  void InitialiserArticle(TypeEtiquetteCours& AArticle) override;
  // Standard origins unique, the user's not indexed.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeEtiquetteCours& AValeur) override;

 protected:
  ~TXiEtiquetteCours() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;
};

// The standard labels that the table's initial-article manager creates.
struct TypeEtiquetteStd {
  TypeOrigineCreationEtiquetteCours OrigineCreation;
  const char* Raison;
  const char* LibelleProfesseur;
  const char* LibelleClasse;
  const char* LibelleSalle;
  const char* Code;
};
extern const std::array<TypeEtiquetteStd, 16> cEtiquettesStd;
// The label of a standard row, its texts translated (the wordings for
// groups and parts of classes stay empty).
TypeEtiquetteCours ArticleEtiquetteStd(const TypeEtiquetteStd& AModele);

}  // namespace kvo
