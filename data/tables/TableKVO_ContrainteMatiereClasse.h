#pragma once
// Rules on subjects and teachers on top of the resources' availabilities:
// the constraints between two subjects of a class (or of no class), the
// relaxations of a placement rule for one resource and subject (the empty
// relaxation is built in), and the pairs of incompatible teachers.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/Type_Diagnostic.h"
#include "data/tables/Type_IncompatibiliteMatiereClasse.h"

namespace kvo {

struct TypeContrainteMatiereClasse {
  uint32_t Ident;
  uint32_t NumeroClasse;  // 0: no particular class
  uint32_t NumeroMatiere1;
  uint32_t NumeroMatiere2;
  TypeIncompatibiliteMatiereClasse Incompatibilite;
  uint32_t MaxHeures;
  TypeGenreSuccessionImposee GenreSuccessionImposee;
};
KVO_ARTICLE(TableKVO_ContrainteMatiereClasse, TypeContrainteMatiereClasse, KVO_FIELD(Ident), KVO_FIELD(NumeroClasse),
            KVO_FIELD(NumeroMatiere1), KVO_FIELD(NumeroMatiere2), KVO_FIELD(Incompatibilite), KVO_FIELD(MaxHeures),
            KVO_FIELD(GenreSuccessionImposee))
extern template class TXiClientServeur<TypeContrainteMatiereClasse>;

struct TypeRelationAssouplissementMatiereRessource {
  uint32_t Ident;
  TypeDiagnostic Diagnostic;
  TypeGenreRessource GenreRessource;
  uint32_t NumeroRessource;
  uint32_t NumeroMatiere;
};
KVO_ARTICLE(TableKVO_RelationAssouplissementMatiereRessource, TypeRelationAssouplissementMatiereRessource,
            KVO_FIELD(Ident), KVO_FIELD(Diagnostic), KVO_FIELD(GenreRessource), KVO_FIELD(NumeroRessource),
            KVO_FIELD(NumeroMatiere))
extern template class TXiClientServeur<TypeRelationAssouplissementMatiereRessource>;

// One direction: (A, B) and (B, A) are two articles.
struct TypeRelationProfsIncompatibles {
  uint32_t Ident;
  uint32_t NumeroProf1;
  uint32_t NumeroProf2;
};
KVO_ARTICLE(TableKVO_RelationProfsIncompatibles, TypeRelationProfsIncompatibles, KVO_FIELD(Ident),
            KVO_FIELD(NumeroProf1), KVO_FIELD(NumeroProf2))
extern template class TXiClientServeur<TypeRelationProfsIncompatibles>;

template <>
struct TDescriptionRelation<TypeContrainteMatiereClasse> {
  static constexpr TypeDescriptionIndexDe<TypeContrainteMatiereClasse> Indexes[] = {
      {2, true, {"NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "Incompatibilite"}},
      {3, false, {"NumeroMatiere1", "NumeroMatiere2", "NumeroClasse"}},
      {4, false, {"NumeroClasse", "NumeroMatiere2", "Incompatibilite"}}};
  // tables: classes, subjects
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroClasse", 0, true}, {"NumeroMatiere1", 1, false}, {"NumeroMatiere2", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationAssouplissementMatiereRessource> {
  static constexpr TypeDescriptionIndexDe<TypeRelationAssouplissementMatiereRessource> Indexes[] = {
      {2, true, {"Diagnostic", "GenreRessource", "NumeroRessource", "NumeroMatiere"}}};
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroMatiere", 1, false},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource",
       &TypeInfo<TypeGenreRessource>}};
};
template <>
struct TDescriptionRelation<TypeRelationProfsIncompatibles> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfsIncompatibles> Indexes[] = {
      {2, true, {"NumeroProf1", "NumeroProf2"}}, {3, false, {"NumeroProf2", "NumeroProf1"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroProf1", 0, false}, {"NumeroProf2", 0, false}};
};

// --- subject constraints

class TXiContrainteMatiereClasse_Base : public TXiRelation_Base<TypeContrainteMatiereClasse> {
  KVO_CLASS(TXiContrainteMatiereClasse_Base, TXiRelation_Base<TypeContrainteMatiereClasse>)

 public:
  TXiContrainteMatiereClasse_Base(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere);

  uint32_t NumeroArticleDeClasseEtMatieres(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
                                           TypeIncompatibiliteMatiereClasse AIncompatibilite);
  // By second subject, then kind.
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiere1Numero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeMatiere2Numero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexParClasseEtMatieres;
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexParMatieresEtClasse;
  TIndexComparaison<TypeContrainteMatiereClasse>* FIndexParClasseEtMatiere2;

 protected:
  ~TXiContrainteMatiereClasse_Base() override = default;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  KVO_CLASS(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)

 public:
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;
  static TXiContrainteMatiereClasse* CreerTableIndexee(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere) {
    return Create<TXiContrainteMatiereClasse>(ATableClasse, ATableMatiere);
  }

  bool Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
              TypeIncompatibiliteMatiereClasse AIncompatibilite) {
    return NumeroArticleDeClasseEtMatieres(ANumeroClasse, AMatiere1, AMatiere2, AIncompatibilite) != 0;
  }
  bool Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
              TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumeroContrainte) {
    ANumeroContrainte = NumeroArticleDeClasseEtMatieres(ANumeroClasse, AMatiere1, AMatiere2, AIncompatibilite);
    return ANumeroContrainte != 0;
  }
  // The same class and kind with the subjects swapped; never for one subject
  // with itself nor for a kind whose order matters.
  bool ContrainteSymetriqueExiste(const TypeContrainteMatiereClasse& AContrainte, uint32_t& ANumeroContrainte);
  // Every class, by class.
  TCardinalDynArray NumerosArticlesDeMatiere1et2(uint32_t ANoMatiere1, uint32_t ANoMatiere2);
  // Either position: ascending, each once.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumeroMatiere);
  // Kind Rien, no succession.
  void InitialiserArticle(TypeContrainteMatiereClasse& AContrainte) override;

 protected:
  ~TXiContrainteMatiereClasse() override = default;
};

// --- relaxations

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiRelation_Base<TypeRelationAssouplissementMatiereRessource> {
  KVO_CLASS(TXiRelationAssouplissementMatiereRessource_Base,
            TXiRelation_Base<TypeRelationAssouplissementMatiereRessource>)

 public:
  TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere);

  uint32_t NumeroArticleDeDiagnosticRessourceEtMatiere(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroRessource, uint32_t ANumeroMatiere);
  // By a scan: the relaxations of class ANumero only (a resource of another
  // kind with that number is not matched).
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumero);
  // By a scan: the relaxations of that resource of any kind; what a service
  // deletes before the resource.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* FIndexParDiagnosticRessourceEtMatiere;

 protected:
  ~TXiRelationAssouplissementMatiereRessource_Base() override = default;
};

class TXiRelationAssouplissementMatiereRessource : public TXiRelationAssouplissementMatiereRessource_Base {
  KVO_CLASS(TXiRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource_Base)

 public:
  using TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base;
  static TXiRelationAssouplissementMatiereRessource* CreerTableIndexee(TXiClasse* ATableClasse,
                                                                        TXiMatiere* ATableMatiere) {
    return Create<TXiRelationAssouplissementMatiereRessource>(ATableClasse, ATableMatiere);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiRelationAssouplissementMatiereRessource* ASource);
  void Vider() override;
  // Relaxations are created and deleted, never modified.
  bool EstModifiable(uint32_t) override { return false; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // No diagnostic, the empty class, the empty subject.
  void InitialiserArticle(TypeRelationAssouplissementMatiereRessource& ARelation) override;

 protected:
  ~TXiRelationAssouplissementMatiereRessource() override = default;
  uint32_t FNumeroArticleVide = 0;
};

// --- incompatible teachers

class TXiRelationProfsIncompatibles_Base : public TXiRelation_Base<TypeRelationProfsIncompatibles> {
  KVO_CLASS(TXiRelationProfsIncompatibles_Base, TXiRelation_Base<TypeRelationProfsIncompatibles>)

 public:
  explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur* ATableProfesseur);

  // The pair as written: (B, A) does not find (A, B).
  uint32_t NumeroArticleDeProf1EtProf2(uint32_t ANumeroProf1, uint32_t ANumeroProf2);
  TCardinalDynArray NumerosArticlesDeProf1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProf2Numero(uint32_t ANumero);
  TCardinalDynArray NumerosProf2sDeProf1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosProf1sDeProf2Numero(uint32_t ANumero);

  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationProfsIncompatibles>* FIndexParProf1EtProf2;
  TIndexComparaison<TypeRelationProfsIncompatibles>* FIndexParProf2EtProf1;

 protected:
  ~TXiRelationProfsIncompatibles_Base() override = default;
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
  KVO_CLASS(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)

 public:
  using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;
  static TXiRelationProfsIncompatibles* CreerTableIndexee(TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationProfsIncompatibles>(ATableProfesseur);
  }
  // Those where it is first (by second), then those where it is second (by first).
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);

 protected:
  ~TXiRelationProfsIncompatibles() override = default;
};

}  // namespace kvo
