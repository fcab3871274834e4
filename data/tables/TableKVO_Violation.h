#pragma once
// The violations of the placement constraints that the timetable holds (one
// per identity), and the courses taking part in each: the master course,
// its parent, and an accomplice's contribution. The placement engine creates
// and deletes them by the thousand: every write and lookup goes through an
// index, except the scans the reverse lookups below name.
#include <cstdint>

#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_ContrainteMatiereClasse.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/Type_IdentiteViolation.h"
#include "data/tables/Type_QuantiteViolation.h"

namespace kvo {

struct TypeViolation {
  uint32_t Ident;
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo;
  TypeValeursHebdomadaires FNbComplicesHebdo;
  uint32_t FDebutDP;  // meaningful when FDureeDP is not 0
  uint32_t FDureeDP;
};
KVO_ARTICLE(TableKVO_Violation, TypeViolation, KVO_FIELD(Ident), KVO_FIELD(FIdentite), KVO_FIELD(FDomaineViole),
            KVO_FIELD(FQuantiteHebdo), KVO_FIELD(FNbComplicesHebdo), KVO_FIELD(FDebutDP), KVO_FIELD(FDureeDP))
extern template class TXiClientServeur<TypeViolation>;

struct TypeRelationViolationCours {
  uint32_t Ident;
  uint32_t FNumeroCours;  // the master course
  uint32_t FNumeroViolation;
  uint32_t FNumeroCoursPere;
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};
KVO_ARTICLE(TableKVO_RelationViolationCours, TypeRelationViolationCours, KVO_FIELD(Ident), KVO_FIELD(FNumeroCours),
            KVO_FIELD(FNumeroViolation), KVO_FIELD(FNumeroCoursPere), KVO_FIELD(FDomaineVioleSiCoursAbsent),
            KVO_FIELD(FContribution))
extern template class TXiClientServeur<TypeRelationViolationCours>;

template <>
struct TDescriptionRelation<TypeViolation> {
  static constexpr TypeDescriptionIndexDe<TypeViolation> Indexes[] = {
      {2, true, {"FIdentite"}},
      {3, false, {"FIdentite.FGenreRessource", "FIdentite.FNumeroRessource", "FIdentite.FDiagnostic"}},
      {4, false, {"FIdentite.FDiagnostic"}}};
  // tables: classes, subject constraints, parts of classes, teachers, rooms
  static constexpr TypeDescriptionReference References[] = {
      {"FIdentite.FNumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "FIdentite.FGenreRessource",
       &TypeInfo<TypeGenreRessource>},
      {"FIdentite.FNumeroContrainteMatiere", 1, true}};
};
template <>
struct TDescriptionRelation<TypeRelationViolationCours> {
  static constexpr TypeDescriptionIndexDe<TypeRelationViolationCours> Indexes[] = {
      {2, false, {"FNumeroViolation"}},
      {3, true, {"FNumeroViolation", "FNumeroCours", "FContribution.FNumeroCompliceEsclave"}},
      {4, false, {"FNumeroCours", "FNumeroViolation"}},
      {5, false, {"FContribution.FNumeroCompliceEsclave", "FNumeroViolation"}},
      {6, false, {"FNumeroCoursPere", "FNumeroViolation"}},
      {7, false, {"FContribution.FNumeroPereDeCompliceEsclave", "FNumeroViolation"}}};
  // tables: courses, violations
  static constexpr TypeDescriptionReference References[] = {
      {"FContribution.FNumeroCompliceEsclave", 0, true},
      {"FContribution.FNumeroPereDeCompliceEsclave", 0, true},
      {"FNumeroCours", 0, false},
      {"FNumeroCoursPere", 0, false},
      {"FNumeroViolation", 1, false}};
};

class TXiViolation_Base : public TXiRelation_Base<TypeViolation> {
  KVO_CLASS(TXiViolation_Base, TXiRelation_Base<TypeViolation>)

 public:
  TXiViolation_Base(TXiClasse* ATableClasse, TXiContrainteMatiereClasse* ATableContrainteMatiereClasse,
                    TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle);

  // Whole key of the identity index; 0 when none.
  uint32_t NumeroArticleDIdentite(const TypeIdentiteViolation& AIdentite);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeRessourceIdentiteNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By a scan: only violations of a class or a part of class refer to a
  // subject constraint.
  TCardinalDynArray NumerosArticlesDeContrainteMatiereNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiContrainteMatiereClasse* FTableContrainteMatiereClasse;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypeViolation>* FIndexParIdentite;
  TIndexComparaison<TypeViolation>* FIndexParRessourceEtDiagnostic;
  TIndexComparaison<TypeViolation>* FIndexParDiagnostic;

 protected:
  ~TXiViolation_Base() override = default;
};

class TXiViolation : public TXiViolation_Base {
  KVO_CLASS(TXiViolation, TXiViolation_Base)

 public:
  using TXiViolation_Base::TXiViolation_Base;
  static TXiViolation* CreerTableIndexee(TXiClasse* ATableClasse,
                                         TXiContrainteMatiereClasse* ATableContrainteMatiereClasse,
                                         TXiPartieDeClasse* ATablePartieDeClasse, TXiProfesseur* ATableProfesseur,
                                         TXiSalle* ATableSalle) {
    return Create<TXiViolation>(ATableClasse, ATableContrainteMatiereClasse, ATablePartieDeClasse, ATableProfesseur,
                                ATableSalle);
  }

 protected:
  ~TXiViolation() override = default;
};

class TXiRelationViolationCours_Base : public TXiRelation_Base<TypeRelationViolationCours> {
  KVO_CLASS(TXiRelationViolationCours_Base, TXiRelation_Base<TypeRelationViolationCours>)

 public:
  TXiRelationViolationCours_Base(TXiCours* ATableCours, TXiViolation* ATableViolation);

  uint32_t NumeroArticleDeViolationEtCours(uint32_t ANumeroViolation, uint32_t ANumeroCours,
                                           uint32_t ANumeroCompliceEsclave);
  // By master course, then accomplice.
  TCardinalDynArray NumerosArticlesDeViolationNumero(uint32_t ANumero);
  // By violation.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursPereNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeCompliceEsclaveNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePereDeCompliceEsclaveNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TXiViolation* FTableViolation;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParViolation;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParViolationEtCours;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParCoursMaitreEtViolation;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParCoursEsclaveEtViolation;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParCoursPereMaitreEtViolation;
  TIndexComparaison<TypeRelationViolationCours>* FIndexParCoursPereEsclaveEtViolation;

 protected:
  ~TXiRelationViolationCours_Base() override = default;
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
  KVO_CLASS(TXiRelationViolationCours, TXiRelationViolationCours_Base)

 public:
  using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;
  static TXiRelationViolationCours* CreerTableIndexee(TXiCours* ATableCours, TXiViolation* ATableViolation) {
    return Create<TXiRelationViolationCours>(ATableCours, ATableViolation);
  }
  // A link names the course as master, accomplice, or parent of either.
  bool ReferenceLeCours(uint32_t ANumeroCours);

 protected:
  ~TXiRelationViolationCours() override = default;
};

}  // namespace kvo
