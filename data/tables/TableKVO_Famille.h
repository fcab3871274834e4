#pragma once
// Families of resources: named families of the elements of one kind
// (subjects, teachers, groups, classes, rooms, courses or pupils), each
// divided into named sub-families, and the memberships placing an element in
// one sub-family of a family. An element is in at most one sub-family of a
// family (the unique key family + element): moving it modifies its
// membership instead of adding one.
#include <cstdint>

#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"

namespace kvo {

// The kind of the elements a family classifies; the base's kind registry
// gives each member but FamAucun its table.
KVO_ENUM(TypeGenreFamille, uint8_t, FamAucun, FamMatiere, FamProfesseur, FamGroupe, FamClasse, FamSalle, FamCours,
         FamEleve)

struct TypeFamille {
  uint32_t Ident;
  Type_ChaineCourte30 Nom;  // unique among the families of one kind
  TypeGenreFamille GenreFamille;
};
KVO_ARTICLE(TableKVO_Famille, TypeFamille, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(GenreFamille))
extern template class TXiClientServeur<TypeFamille>;

struct TypeSousFamille {
  uint32_t Ident;
  Type_ChaineCourte30 Nom;  // unique within its family
  uint32_t NumeroFamille;
};
KVO_ARTICLE(TableKVO_SousFamille, TypeSousFamille, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroFamille))
extern template class TXiClientServeur<TypeSousFamille>;

struct TypeRelationFamille {
  uint32_t Ident;
  uint32_t NumeroElement;  // in the table of the family's kind
  uint32_t NumeroFamille;
  uint32_t NumeroSousFamille;  // a sub-family of that family
  TypeGenreFamille GenreFamille;  // the family's kind
};
KVO_ARTICLE(TableKVO_RelationFamille, TypeRelationFamille, KVO_FIELD(Ident), KVO_FIELD(NumeroElement),
            KVO_FIELD(NumeroFamille), KVO_FIELD(NumeroSousFamille), KVO_FIELD(GenreFamille))
extern template class TXiClientServeur<TypeRelationFamille>;

template <>
struct TDescriptionRelation<TypeFamille> {
  static constexpr TypeDescriptionIndexDe<TypeFamille> Indexes[] = {{2, true, {"GenreFamille", "Nom"}}};
};
template <>
struct TDescriptionRelation<TypeSousFamille> {
  static constexpr TypeDescriptionIndexDe<TypeSousFamille> Indexes[] = {{2, true, {"NumeroFamille", "Nom"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroFamille", 0, false}};
};
template <>
struct TDescriptionRelation<TypeRelationFamille> {
  // Index 3 holds no kind: an element number is looked up across the
  // families of every kind.
  static constexpr TypeDescriptionIndexDe<TypeRelationFamille> Indexes[] = {
      {2, true, {"NumeroFamille", "NumeroElement"}}, {3, false, {"NumeroElement", "NumeroFamille"}}};
  // tables: classes, courses, pupils, families, groups, subjects, teachers,
  // rooms, sub-families; the element's table comes from the kind registry
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroFamille", 3, false},
      {"NumeroSousFamille", 8, false},
      {"NumeroElement", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreFamille",
       &TypeInfo<TypeGenreFamille>}};
};

// --- families

class TXiFamille_Base : public TXiRelation_Base<TypeFamille> {
  KVO_CLASS(TXiFamille_Base, TXiRelation_Base<TypeFamille>)

 public:
  TXiFamille_Base();

  uint32_t NumeroArticleDeGenreEtNom(TypeGenreFamille AGenreFamille, const Type_ChaineCourte30& ANom);

  TIndexComparaison<TypeFamille>* FIndexParGenreEtNom;

 protected:
  ~TXiFamille_Base() override = default;
};

class TXiFamille : public TXiFamille_Base {
  KVO_CLASS(TXiFamille, TXiFamille_Base)

 public:
  using TXiFamille_Base::TXiFamille_Base;
  static TXiFamille* CreerTableIndexee() { return Create<TXiFamille>(); }

  // FamAucun when no family has that number.
  TypeGenreFamille GenreFamilleDeFamilleNumero(uint32_t ANumeroFamille) const;

 protected:
  ~TXiFamille() override = default;
};

// --- sub-families

class TXiSousFamille_Base : public TXiRelation_Base<TypeSousFamille> {
  KVO_CLASS(TXiSousFamille_Base, TXiRelation_Base<TypeSousFamille>)

 public:
  explicit TXiSousFamille_Base(TXiFamille* ATableFamille);

  uint32_t NumeroArticleDeFamilleEtNom(uint32_t ANumeroFamille, const Type_ChaineCourte30& ANom);
  // By name.
  TCardinalDynArray NumerosArticlesDeFamilleNumero(uint32_t ANumero);

  TXiFamille* FTableFamille;
  TIndexComparaison<TypeSousFamille>* FIndexParFamilleEtNom;

 protected:
  ~TXiSousFamille_Base() override = default;
};

class TXiSousFamille : public TXiSousFamille_Base {
  KVO_CLASS(TXiSousFamille, TXiSousFamille_Base)

 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;
  static TXiSousFamille* CreerTableIndexee(TXiFamille* ATableFamille) { return Create<TXiSousFamille>(ATableFamille); }

  // 0 when no sub-family has that number.
  uint32_t NumeroFamilleDeSousFamilleNumero(uint32_t ANumeroSousFamille) const;

 protected:
  ~TXiSousFamille() override = default;
};

// --- memberships

class TXiRelationFamille_Base : public TXiRelation_Base<TypeRelationFamille> {
  KVO_CLASS(TXiRelationFamille_Base, TXiRelation_Base<TypeRelationFamille>)

 public:
  TXiRelationFamille_Base(TXiClasse* ATableClasse, TXiCours* ATableCours, TXiEleve* ATableEleve,
                          TXiFamille* ATableFamille, TXiGroupe* ATableGroupe, TXiMatiere* ATableMatiere,
                          TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle, TXiSousFamille* ATableSousFamille);

  uint32_t NumeroArticleDeFamilleEtElement(uint32_t ANumeroFamille, uint32_t ANumeroElement);
  // By element.
  TCardinalDynArray NumerosArticlesDeFamilleNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeSousFamilleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamille AGenre);
  // The elements of the family, ascending, each once.
  TCardinalDynArray NumerosElementsDeFamilleNumero(uint32_t ANumero);
  // The families holding an element of that number, whatever its kind:
  // teacher 5 and room 5 share one answer (a caller wanting one kind keeps
  // the families of that kind). Ascending.
  TCardinalDynArray NumerosFamillesDElementNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiCours* FTableCours;
  TXiEleve* FTableEleve;
  TXiFamille* FTableFamille;
  TXiGroupe* FTableGroupe;
  TXiMatiere* FTableMatiere;
  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TXiSousFamille* FTableSousFamille;
  TIndexComparaison<TypeRelationFamille>* FIndexParFamilleEtElement;
  TIndexComparaison<TypeRelationFamille>* FIndexParElementEtFamille;

 protected:
  ~TXiRelationFamille_Base() override = default;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
  KVO_CLASS(TXiRelationFamille, TXiRelationFamille_Base)

 public:
  using TXiRelationFamille_Base::TXiRelationFamille_Base;
  static TXiRelationFamille* CreerTableIndexee(TXiClasse* ATableClasse, TXiCours* ATableCours, TXiEleve* ATableEleve,
                                               TXiFamille* ATableFamille, TXiGroupe* ATableGroupe,
                                               TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur,
                                               TXiSalle* ATableSalle, TXiSousFamille* ATableSousFamille) {
    return Create<TXiRelationFamille>(ATableClasse, ATableCours, ATableEleve, ATableFamille, ATableGroupe,
                                      ATableMatiere, ATableProfesseur, ATableSalle, ATableSousFamille);
  }

  uint32_t NumeroRelationFamilleParFamilleEtElement(uint32_t ANumeroFamille, uint32_t ANumeroElement) {
    return NumeroArticleDeFamilleEtElement(ANumeroFamille, ANumeroElement);
  }

 protected:
  ~TXiRelationFamille() override = default;
};

}  // namespace kvo
