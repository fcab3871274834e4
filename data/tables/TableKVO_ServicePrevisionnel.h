#pragma once
// The forecast of the next school year: services per forecast class and
// subject (fathers with their hours, sons by kind of duration), alignments
// of services taught at the same time, the subject alignments that make them
// up, and the forecast courses of a service or an alignment with their
// decomposition into courses.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Duree.h"
#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/shared/Type_GenreDureePrev.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/Type_ListeCompositionCoursPrev.h"
#include "data/tables/Type_ModaliteDElection.h"

namespace kvo {

struct TypeServicePrevisionnel {
  uint32_t Ident;
  bool EstPere;
  bool EstRegroupement;
  bool Desactive;
  uint32_t NombreDeFils;
  uint32_t NumeroAlignementMatiere;  // 0: not aligned
  uint32_t NumeroServicePere;        // a top service's own number
  uint32_t NumeroDiscipline;
  uint32_t NumeroClassePrev;
  uint32_t NumeroMatiere;
  uint32_t Effectif;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t NumeroPonderation;
  TypeModaliteDElection ModaliteDElection;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_ServicePrevisionnel, TypeServicePrevisionnel, KVO_FIELD(Ident), KVO_FIELD(EstPere),
            KVO_FIELD(EstRegroupement), KVO_FIELD(Desactive), KVO_FIELD(NombreDeFils),
            KVO_FIELD(NumeroAlignementMatiere), KVO_FIELD(NumeroServicePere), KVO_FIELD(NumeroDiscipline),
            KVO_FIELD(NumeroClassePrev), KVO_FIELD(NumeroMatiere), KVO_FIELD(Effectif), KVO_FIELD(DureeClasse),
            KVO_FIELD(DureeDedoublee), KVO_FIELD(DureeReduite), KVO_FIELD(NumeroPonderation),
            KVO_FIELD(ModaliteDElection), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeServicePrevisionnel>;

struct TypeAlignementPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  TColor Couleur;
};
KVO_ARTICLE(TableKVO_AlignementPrevisionnel, TypeAlignementPrevisionnel, KVO_FIELD(Ident), KVO_FIELD(NumeroMatiere),
            KVO_FIELD(Couleur))
extern template class TXiClientServeur<TypeAlignementPrevisionnel>;

struct TypeAlignementMatierePrevisionnel {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  uint32_t NumeroAlignementPrev;
};
KVO_ARTICLE(TableKVO_AlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel, KVO_FIELD(Ident),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(NumeroAlignementPrev))
extern template class TXiClientServeur<TypeAlignementMatierePrevisionnel>;

// Owned by a service (alignment 0) or by an alignment (service 0). The list
// is managed: a copy of the record keeps it, clearing the record frees it.
struct TypeCoursPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroNiveau;
  uint32_t NumeroServicePrev;
  uint32_t NumeroAlignementPrev;
  ListeCompositionCoursPrev ListeCompositions;
};
KVO_ARTICLE(TableKVO_CoursPrevisionnel, TypeCoursPrevisionnel, KVO_FIELD(Ident), KVO_FIELD(NumeroNiveau),
            KVO_FIELD(NumeroServicePrev), KVO_FIELD(NumeroAlignementPrev), KVO_FIELD(ListeCompositions))
extern template class TXiClientServeur<TypeCoursPrevisionnel>;

template <>
struct TDescriptionRelation<TypeServicePrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeServicePrevisionnel> Indexes[] = {
      {2, false, {"!EstPere", "NumeroClassePrev", "NumeroMatiere", "ModaliteDElection"}},
      {3, false, {"NumeroDiscipline", "NumeroClassePrev", "!DureeClasse"}},
      {4, false, {"NumeroClassePrev", "NumeroMatiere"}},
      {5, false, {"NumeroDiscipline", "NumeroClassePrev", "NumeroMatiere"}},
      {6, false, {"NumeroMatiere", "NumeroClassePrev", "Desactive"}},
      {7, false, {"NumeroAlignementMatiere"}},
      {8, false, {"!EstRegroupement", "!EstPere", "NumeroClassePrev", "NumeroMatiere", "ModaliteDElection"}}};
  // tables: subject alignments, forecast classes, disciplines, subjects,
  // weightings, the services themselves
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroAlignementMatiere", 0, true}, {"NumeroClassePrev", 1, false}, {"NumeroDiscipline", 2, true},
      {"NumeroMatiere", 3, false},          {"NumeroPonderation", 4, true}, {"NumeroServicePere", 5, true}};
};
template <>
struct TDescriptionRelation<TypeAlignementPrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeAlignementPrevisionnel> Indexes[] = {{2, false, {"NumeroMatiere"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroMatiere", 0, false}};
};
template <>
struct TDescriptionRelation<TypeAlignementMatierePrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeAlignementMatierePrevisionnel> Indexes[] = {
      {2, true, {"NumeroMatiere", "NumeroAlignementPrev"}}, {3, false, {"NumeroAlignementPrev", "NumeroMatiere"}}};
  // tables: alignments, subjects
  static constexpr TypeDescriptionReference References[] = {{"NumeroAlignementPrev", 0, false},
                                                            {"NumeroMatiere", 1, false}};
};
template <>
struct TDescriptionRelation<TypeCoursPrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeCoursPrevisionnel> Indexes[] = {
      {2, true, {"NumeroServicePrev", "NumeroAlignementPrev"}},
      {3, false, {"NumeroAlignementPrev", "NumeroServicePrev"}},
      {4, false, {"NumeroNiveau"}}};
  // tables: alignments, levels, services
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroAlignementPrev", 0, true}, {"NumeroNiveau", 1, true}, {"NumeroServicePrev", 2, true}};
};

// --- alignments

class TXiAlignementPrevisionnel_Base : public TXiRelation_Base<TypeAlignementPrevisionnel> {
  KVO_CLASS(TXiAlignementPrevisionnel_Base, TXiRelation_Base<TypeAlignementPrevisionnel>)

 public:
  explicit TXiAlignementPrevisionnel_Base(TXiMatiere* ATableMatiere);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);

  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeAlignementPrevisionnel>* FIndexParMatiere;

 protected:
  ~TXiAlignementPrevisionnel_Base() override = default;
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  KVO_CLASS(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)

 public:
  using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;
  static TXiAlignementPrevisionnel* CreerTableIndexee(TXiMatiere* ATableMatiere) {
    return Create<TXiAlignementPrevisionnel>(ATableMatiere);
  }
  // The colour value meaning no colour.
  static constexpr TColor CouleurParDefaut() { return 0x1FFFFFFF; }

 protected:
  ~TXiAlignementPrevisionnel() override = default;
};

// --- subject alignments

class TXiAlignementMatierePrevisionnel_Base : public TXiRelation_Base<TypeAlignementMatierePrevisionnel> {
  KVO_CLASS(TXiAlignementMatierePrevisionnel_Base, TXiRelation_Base<TypeAlignementMatierePrevisionnel>)

 public:
  TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* ATableAlignementPrevisionnel,
                                        TXiMatiere* ATableMatiere);
  TCardinalDynArray NumerosArticlesDAlignementPrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);

  TXiAlignementPrevisionnel* FTableAlignementPrevisionnel;
  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* FIndexParMatiereEtAlignementPrev;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* FIndexParAlignementPrevEtMatiere;

 protected:
  ~TXiAlignementMatierePrevisionnel_Base() override = default;
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  KVO_CLASS(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)

 public:
  using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;
  static TXiAlignementMatierePrevisionnel* CreerTableIndexee(TXiAlignementPrevisionnel* ATableAlignementPrevisionnel,
                                                             TXiMatiere* ATableMatiere) {
    return Create<TXiAlignementMatierePrevisionnel>(ATableAlignementPrevisionnel, ATableMatiere);
  }

  uint32_t NumeroArticleDeMatiereEtAlignementPrev(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrev);
  uint32_t NumeroParMatiereEtAlignementPrev(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel) {
    return NumeroArticleDeMatiereEtAlignementPrev(ANumeroMatiere, ANumeroAlignementPrevisionnel);
  }
  // Ascending alignments.
  TCardinalDynArray NumerosAlignementPrevsDeMatiereNumero(uint32_t ANumero);
  // Ascending subjects.
  TCardinalDynArray NumerosMatieresDAlignementPrevNumero(uint32_t ANumero);

 protected:
  ~TXiAlignementMatierePrevisionnel() override = default;
};

// --- services

class TXiServicePrevisionnel_Base : public TXiRelation_Base<TypeServicePrevisionnel> {
  KVO_CLASS(TXiServicePrevisionnel_Base, TXiRelation_Base<TypeServicePrevisionnel>)

 public:
  TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel,
                              TXiClassePrev* ATableClassePrev, TXiDiscipline* ATableDiscipline,
                              TXiMatiere* ATableMatiere, TXiPonderation* ATablePonderation);

  TCardinalDynArray NumerosArticlesDAlignementMatiereNumero(uint32_t ANumero);
  // By subject.
  TCardinalDynArray NumerosArticlesDeClassePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeServicePereNumero(uint32_t ANumero);

  TXiAlignementMatierePrevisionnel* FTableAlignementMatierePrevisionnel;
  TXiClassePrev* FTableClassePrev;
  TXiDiscipline* FTableDiscipline;
  TXiMatiere* FTableMatiere;
  TXiPonderation* FTablePonderation;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParPereClasseMatiereEtModalite;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParDisciplineClasseEtDuree;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParClasseEtMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParDisciplineClasseEtMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParMatiereClasseEtDesactive;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParAlignementMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* FIndexParRegroupementPereClasseMatiereEtModalite;

 protected:
  ~TXiServicePrevisionnel_Base() override = default;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  KVO_CLASS(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)

 public:
  using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;
  static TXiServicePrevisionnel* CreerTableIndexee(
      TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel, TXiClassePrev* ATableClassePrev,
      TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiPonderation* ATablePonderation) {
    return Create<TXiServicePrevisionnel>(ATableAlignementMatierePrevisionnel, ATableClassePrev, ATableDiscipline,
                                          ATableMatiere, ATablePonderation);
  }

  // A father without discipline nor modality, the neutral weighting.
  void InitialiserArticle(TypeServicePrevisionnel& AService) override;

  static TypeDuree Duree(const TypeServicePrevisionnel& AService) {
    return AService.DureeClasse + AService.DureeDedoublee + AService.DureeReduite;
  }
  // Zero for a missing service.
  TypeDuree Duree(uint32_t ANumeroService) const;
  TypeDuree ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, uint32_t ANumero) const;
  static TypeDuree ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, const TypeServicePrevisionnel& AService);
  static bool DoitAvoirUnCoursPrev(const TypeServicePrevisionnel& AService) {
    return !AService.EstPere && Duree(AService) > TypeDuree(0);
  }
  static bool DoitAvoirUnAlignement(const TypeServicePrevisionnel& AService) {
    return !AService.Desactive && DoitAvoirUnCoursPrev(AService);
  }
  static bool PereDoitAvoirUnFils(const TypeServicePrevisionnel& AServicePere) {
    return AServicePere.EstPere && !AServicePere.EstRegroupement && Duree(AServicePere) > TypeDuree(0) &&
           !AServicePere.Desactive;
  }
  static bool DoitAvoirUneStructureClassPrev(const TypeServicePrevisionnel& AService) {
    return !AService.Desactive && Duree(AService) > TypeDuree(0) && !AService.EstRegroupement && AService.EstPere;
  }
  bool DoitAvoirUneStructureClassPrev(uint32_t ANumeroService) const;

  // The top service (the first met whose father is itself); 0 for a
  // missing service, a missing father, or a chain of fathers that loops
  // without reaching a top service.
  uint32_t NumeroAncetre(uint32_t ANumero) const;
  bool CEstUnAncetre(uint32_t ANumero) const { return ANumero != 0 && NumeroAncetre(ANumero) == ANumero; }
  uint32_t NumeroAlignementPrevisionnel(uint32_t ANumeroService) const;
  // Ascending, each once.
  TCardinalDynArray NumerosArticlesDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev);
  int32_t NombreServicesPrevisionnelDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev) {
    return int32_t(NumerosArticlesDeAlignementPrevNumero(ANumeroAlignementPrev).size());
  }
  int32_t NombreServicesPrevisionnelDAlignementMatiereNumero(uint32_t ANumeroAlignementMatierePrev) {
    return int32_t(NumerosArticlesDAlignementMatiereNumero(ANumeroAlignementMatierePrev).size());
  }
  void EnsembleServicesDansAlignementDeService(const TypeServicePrevisionnel& AService, EnsembleCardinal& AResultat);
  // The service alone when it is not aligned; empty for a missing one.
  void EnsembleServicesDansAlignementDeService(uint32_t ANumeroService, EnsembleCardinal& AResultat);
  int32_t NombreServicesDansAlignementDeService(uint32_t ANumeroService);
  // By subject; with AUniquementAncetres, the fathers that are their own father.
  TCardinalDynArray NumerosArticlesDeClassePrevNumeroSelonAncetre(uint32_t ANumero, bool AUniquementAncetres);

 protected:
  ~TXiServicePrevisionnel() override = default;
};

// --- forecast courses

class TXiCoursPrevisionnel_Base : public TXiRelation_Base<TypeCoursPrevisionnel> {
  KVO_CLASS(TXiCoursPrevisionnel_Base, TXiRelation_Base<TypeCoursPrevisionnel>)

 public:
  TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* ATableAlignementPrevisionnel, TXiNiveau* ATableNiveau,
                            TXiServicePrevisionnel* ATableServicePrevisionnel);
  TCardinalDynArray NumerosArticlesDAlignementPrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeServicePrevNumero(uint32_t ANumero);

  TXiAlignementPrevisionnel* FTableAlignementPrevisionnel;
  TXiNiveau* FTableNiveau;
  TXiServicePrevisionnel* FTableServicePrevisionnel;
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexParServiceEtAlignement;
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexParAlignementEtService;
  TIndexComparaison<TypeCoursPrevisionnel>* FIndexParNiveau;

 protected:
  ~TXiCoursPrevisionnel_Base() override = default;
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  KVO_CLASS(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)

 public:
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;
  static TXiCoursPrevisionnel* CreerTableIndexee(TXiAlignementPrevisionnel* ATableAlignementPrevisionnel,
                                                 TXiNiveau* ATableNiveau,
                                                 TXiServicePrevisionnel* ATableServicePrevisionnel) {
    return Create<TXiCoursPrevisionnel>(ATableAlignementPrevisionnel, ATableNiveau, ATableServicePrevisionnel);
  }

  uint32_t NumeroArticleDeServiceEtAlignement(uint32_t ANumeroServicePrev, uint32_t ANumeroAlignementPrev);
  uint32_t NumeroArticleParServiceEtAlignement(uint32_t ANumeroService, uint32_t ANumeroAlignement) {
    return NumeroArticleDeServiceEtAlignement(ANumeroService, ANumeroAlignement);
  }
  uint32_t NumeroCoursPrevParAlignement(uint32_t ANumeroAlignement) {
    return NumeroArticleDeServiceEtAlignement(0, ANumeroAlignement);
  }
  TCardinalDynArray NumerosAlignementPrevsDeServicePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicePrevsDAlignementPrevNumero(uint32_t ANumero);
  // The service's weighting, else that of the alignment's lowest service; 0 when none.
  uint32_t NumeroPonderation(const TypeCoursPrevisionnel& ACoursPrevisionnel);
  uint32_t NumeroPonderation(uint32_t ANumeroCoursPrev);
  // Same count of lines, each with the same duration and flags (the number
  // of courses is not compared); two 0 are identical, a missing course is not.
  bool DecompositionIdentique(uint32_t ANumeroCoursPrev1, uint32_t ANumeroCoursPrev2) const;

 protected:
  ~TXiCoursPrevisionnel() override = default;
};

}  // namespace kvo
