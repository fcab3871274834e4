#pragma once
// The forecast's teaching posts (the hours of a subject alignment with the
// wished and the proposed teacher; a post without subject alignment groups
// others), the father-son links between posts and between services, and the
// relations of the top services with the subject-MEF links they come from,
// with the conformity tests between a service and such a link. The
// father-son walks are closures with a visited set: a loop in the links
// ends them.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_ServicePrevisionnel.h"

namespace kvo {

KVO_ENUM(TypeEtatServiceRepart, uint8_t, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)
KVO_ENUM(TypeCauseEchecRepart, uint8_t, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau,
         cePasDeProfPourDiscipline, ceProfAutoIncompatible, ceProfsIncompatibles, ceMemeProfPourCoursComplexe,
         ceIncompatibiliteIndispProfs, ceHSMaxProfAtteint, ceMaxClasseAtteintPourNiveau)

struct TypeProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroAlignementMatiere;  // 0: a grouping
  uint32_t NumeroProfSouhaite;
  uint32_t NumeroProfPropose;
  uint32_t NumeroDiscipline;
  bool ProfDeLaDiscipline;
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService;
  TypeCauseEchecRepart CauseEchec;
  bool EstRattache;
  bool Desactive;
};
KVO_ARTICLE(TableKVO_ProfesseurPrevisionnel, TypeProfesseurPrevisionnel, KVO_FIELD(Ident),
            KVO_FIELD(NumeroAlignementMatiere), KVO_FIELD(NumeroProfSouhaite), KVO_FIELD(NumeroProfPropose),
            KVO_FIELD(NumeroDiscipline), KVO_FIELD(ProfDeLaDiscipline), KVO_FIELD(Duree), KVO_FIELD(EtatService),
            KVO_FIELD(CauseEchec), KVO_FIELD(EstRattache), KVO_FIELD(Desactive))
extern template class TXiClientServeur<TypeProfesseurPrevisionnel>;

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident;
  uint32_t NumeroPere;
  uint32_t NumeroFils;
};
KVO_ARTICLE(TableKVO_RelationProfesseurPrevisionnel, TypeRelationProfesseurPrevisionnel, KVO_FIELD(Ident),
            KVO_FIELD(NumeroPere), KVO_FIELD(NumeroFils))
extern template class TXiClientServeur<TypeRelationProfesseurPrevisionnel>;

struct TypeRelationServicesPrevisionnels {
  uint32_t Ident;
  uint32_t NumeroServicePere;
  uint32_t NumeroServiceFils;
};
KVO_ARTICLE(TableKVO_RelationServicesPrevisionnels, TypeRelationServicesPrevisionnels, KVO_FIELD(Ident),
            KVO_FIELD(NumeroServicePere), KVO_FIELD(NumeroServiceFils))
extern template class TXiClientServeur<TypeRelationServicesPrevisionnels>;

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroServicePrev;
  uint32_t NumeroRelationMatiereMEF;
};
KVO_ARTICLE(TableKVO_RelationServicePrevisionnelMatiereMEF, TypeRelationServicePrevisionnelMatiereMEF,
            KVO_FIELD(Ident), KVO_FIELD(NumeroServicePrev), KVO_FIELD(NumeroRelationMatiereMEF))
extern template class TXiClientServeur<TypeRelationServicePrevisionnelMatiereMEF>;

template <>
struct TDescriptionRelation<TypeProfesseurPrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeProfesseurPrevisionnel> Indexes[] = {
      {2, false, {"!Desactive", "NumeroAlignementMatiere"}},
      {3, false, {"NumeroAlignementMatiere"}},
      {4, false, {"NumeroProfSouhaite", "NumeroProfPropose", "NumeroAlignementMatiere"}},
      {5, false, {"NumeroProfPropose", "NumeroProfSouhaite", "NumeroAlignementMatiere"}},
      {6, false, {"NumeroDiscipline", "NumeroProfSouhaite", "NumeroProfPropose"}},
      {7, false, {"EtatService", "EstRattache"}}};
  // tables: subject alignments, disciplines, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroAlignementMatiere", 0, true},
                                                            {"NumeroDiscipline", 1, true},
                                                            {"NumeroProfPropose", 2, true},
                                                            {"NumeroProfSouhaite", 2, true}};
};
template <>
struct TDescriptionRelation<TypeRelationProfesseurPrevisionnel> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfesseurPrevisionnel> Indexes[] = {
      {2, true, {"NumeroPere", "NumeroFils"}}, {3, true, {"NumeroFils"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroFils", 0, false}, {"NumeroPere", 0, false}};
};
template <>
struct TDescriptionRelation<TypeRelationServicesPrevisionnels> {
  static constexpr TypeDescriptionIndexDe<TypeRelationServicesPrevisionnels> Indexes[] = {
      {2, false, {"NumeroServicePere", "NumeroServiceFils"}}, {3, true, {"NumeroServiceFils"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroServiceFils", 0, false},
                                                            {"NumeroServicePere", 0, false}};
};
template <>
struct TDescriptionRelation<TypeRelationServicePrevisionnelMatiereMEF> {
  static constexpr TypeDescriptionIndexDe<TypeRelationServicePrevisionnelMatiereMEF> Indexes[] = {
      {2, true, {"NumeroServicePrev", "NumeroRelationMatiereMEF"}},
      {3, false, {"NumeroRelationMatiereMEF", "NumeroServicePrev"}}};
  // tables: subject-MEF links, services
  static constexpr TypeDescriptionReference References[] = {{"NumeroRelationMatiereMEF", 0, false},
                                                            {"NumeroServicePrev", 1, false}};
};

// --- forecast teachers

class TXiProfesseurPrevisionnel_Base : public TXiRelation_Base<TypeProfesseurPrevisionnel> {
  KVO_CLASS(TXiProfesseurPrevisionnel_Base, TXiRelation_Base<TypeProfesseurPrevisionnel>)

 public:
  TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel,
                                 TXiDiscipline* ATableDiscipline, TXiProfesseur* ATableProfesseur);

  TCardinalDynArray NumerosArticlesDAlignementMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfProposeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfSouhaiteNumero(uint32_t ANumero);

  TXiAlignementMatierePrevisionnel* FTableAlignementMatierePrevisionnel;
  TXiDiscipline* FTableDiscipline;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParActifEtAlignementMatiere;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParAlignementMatiere;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParProfSouhaiteProfProposeEtAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParProfProposeProfSouhaiteEtAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParDisciplineProfSouhaiteEtProfPropose;
  TIndexComparaison<TypeProfesseurPrevisionnel>* FIndexParEtatEtRattache;

 protected:
  ~TXiProfesseurPrevisionnel_Base() override = default;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  KVO_CLASS(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)

 public:
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;
  static TXiProfesseurPrevisionnel* CreerTableIndexee(
      TXiAlignementMatierePrevisionnel* ATableAlignementMatierePrevisionnel, TXiDiscipline* ATableDiscipline,
      TXiProfesseur* ATableProfesseur) {
    return Create<TXiProfesseurPrevisionnel>(ATableAlignementMatierePrevisionnel, ATableDiscipline, ATableProfesseur);
  }

  void InitialiserArticle(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  // Only the allocation state: not allocated, unknown cause, not attached.
  static void InitialiserPourRepartition(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) {
    AProfesseurPrevisionnel.EtatService = TypeEtatServiceRepart::NonAttribue;
    AProfesseurPrevisionnel.CauseEchec = TypeCauseEchecRepart::ceInconnu;
    AProfesseurPrevisionnel.EstRattache = false;
  }
  uint32_t NumeroAlignementMatiere(uint32_t ANumero) const;
  uint32_t NumeroMatiere(uint32_t ANumero) const;
  static bool EstRegroupement(const TypeProfesseurPrevisionnel& AArticle) {
    return AArticle.NumeroAlignementMatiere == 0;
  }

 protected:
  ~TXiProfesseurPrevisionnel() override = default;
};

// --- groupings of forecast teachers

class TXiRelationProfesseurPrevisionnel_Base : public TXiRelation_Base<TypeRelationProfesseurPrevisionnel> {
  KVO_CLASS(TXiRelationProfesseurPrevisionnel_Base, TXiRelation_Base<TypeRelationProfesseurPrevisionnel>)

 public:
  explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* ATableProfesseurPrevisionnel);
  TCardinalDynArray NumerosArticlesDeFilsNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePereNumero(uint32_t ANumero);

  TXiProfesseurPrevisionnel* FTableProfesseurPrevisionnel;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* FIndexParPereEtFils;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* FIndexParFils;

 protected:
  ~TXiRelationProfesseurPrevisionnel_Base() override = default;
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  KVO_CLASS(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)

 public:
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;
  static TXiRelationProfesseurPrevisionnel* CreerTableIndexee(TXiProfesseurPrevisionnel* ATableProfesseurPrevisionnel) {
    return Create<TXiRelationProfesseurPrevisionnel>(ATableProfesseurPrevisionnel);
  }

  uint32_t NumeroArticleDePereEtFils(uint32_t ANumeroPere, uint32_t ANumeroFils);
  uint32_t NumeroArticleDeFilsNumero(uint32_t ANumeroFils);
  bool ProfesseurPrevisionnelNumeroEstFils(uint32_t ANumero) { return NumeroArticleDeFilsNumero(ANumero) != 0; }
  // Itself when it is nobody's son.
  uint32_t NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(uint32_t ANumeroFils);
  // Direct sons, by son.
  TCardinalDynArray NumerosFilssDePereNumero(uint32_t ANumero);
  // Every link below the grouping, each once (each teacher is entered once,
  // so a loop of links ends the walk).
  void EnsembleRelationsDeProfesseurPrevisionnelPere(uint32_t ANumeroProfesseurPrev, EnsembleCardinal& AResultat);
  // Every descendant held by the forecast teachers, ascending, each once, the
  // grouping itself never; a son missing there is skipped with its own.
  TCardinalDynArray NumerosFilsDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev);
  // By index 4 (5) of the forecast teachers; without AAvecLesFils, the sons
  // of a grouping are left out.
  TCardinalDynArray NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(uint32_t ANumeroProfesseur,
                                                                             bool AAvecLesFils);
  TCardinalDynArray NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(uint32_t ANumeroProfesseur,
                                                                            bool AAvecLesFils);
  TCardinalDynArray NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(
      uint32_t ANumeroProfPropose, bool AAvecLesFils);

 protected:
  ~TXiRelationProfesseurPrevisionnel() override = default;

 private:
  TCardinalDynArray SansLesFils(const TCardinalDynArray& ANumeros, bool AAvecLesFils, bool ADisciplineObligatoire);
};

// --- father-son links of services

class TXiRelationServicesPrevisionnels_Base : public TXiRelation_Base<TypeRelationServicesPrevisionnels> {
  KVO_CLASS(TXiRelationServicesPrevisionnels_Base, TXiRelation_Base<TypeRelationServicesPrevisionnels>)

 public:
  explicit TXiRelationServicesPrevisionnels_Base(TXiServicePrevisionnel* ATableServicePrevisionnel);
  TCardinalDynArray NumerosArticlesDeServiceFilsNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeServicePereNumero(uint32_t ANumero);

  TXiServicePrevisionnel* FTableServicePrevisionnel;
  TIndexComparaison<TypeRelationServicesPrevisionnels>* FIndexParPereEtFils;
  TIndexComparaison<TypeRelationServicesPrevisionnels>* FIndexParFils;

 protected:
  ~TXiRelationServicesPrevisionnels_Base() override = default;
};

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
  KVO_CLASS(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)

 public:
  using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;
  static TXiRelationServicesPrevisionnels* CreerTableIndexee(TXiServicePrevisionnel* ATableServicePrevisionnel) {
    return Create<TXiRelationServicesPrevisionnels>(ATableServicePrevisionnel);
  }

  uint32_t NumeroArticleDeServiceFilsNumero(uint32_t ANumeroServiceFils);
  // 0 when it has none.
  uint32_t NumeroServicePereDeServiceFils(uint32_t ANumeroServiceFils);
  // The sons; with AAvecTousLesDescendants their descendants too, each
  // service once (a loop of links ends the walk, the father never listed).
  void EnsembleServicesFilsDeServicePrevNumero(uint32_t ANumeroServicePere, bool AAvecTousLesDescendants,
                                               EnsembleCardinal& AResultat);
  // Zero unless P is an existing father that is not a grouping.
  TypeDuree ValeurTotalDureeDuGenreFilsDePereNumero(uint32_t ANumeroPere, TypeGenreDureePrev AGenreDuree);
  bool ExisteFilsCreationAutoDeGenreDuree(uint32_t ANumeroServicePere, TypeGenreDureePrev AGenreDuree,
                                          uint32_t& ANumeroFils);
  // Reads each son with Get: EExceptionArticleInexistant if a linked son were missing.
  bool FilsDuServicePereNonModifies(uint32_t ANumeroServicePere);

 protected:
  ~TXiRelationServicesPrevisionnels() override = default;

 private:
  // An existing father that is not a grouping.
  const TypeServicePrevisionnel* PereNonRegroupement(uint32_t ANumero) const;
};

// --- services and subject-MEF links

class TXiRelationServicePrevisionnelMatiereMEF_Base
    : public TXiRelation_Base<TypeRelationServicePrevisionnelMatiereMEF> {
  KVO_CLASS(TXiRelationServicePrevisionnelMatiereMEF_Base,
            TXiRelation_Base<TypeRelationServicePrevisionnelMatiereMEF>)

 public:
  TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                                                TXiServicePrevisionnel* ATableServicePrevisionnel);
  TCardinalDynArray NumerosArticlesDeRelationMatiereMEFNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeServicePrevNumero(uint32_t ANumero);

  TXiRelationMatiereMEF* FTableRelationMatiereMEF;
  TXiServicePrevisionnel* FTableServicePrevisionnel;
  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* FIndexParServiceEtRelation;
  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* FIndexParRelationEtService;

 protected:
  ~TXiRelationServicePrevisionnelMatiereMEF_Base() override = default;
};

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  KVO_CLASS(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)

 public:
  using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;
  static TXiRelationServicePrevisionnelMatiereMEF* CreerTableIndexee(TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                                                                     TXiServicePrevisionnel* ATableServicePrevisionnel) {
    return Create<TXiRelationServicePrevisionnelMatiereMEF>(ATableRelationMatiereMEF, ATableServicePrevisionnel);
  }

  uint32_t NumeroArticleDeServiceEtRelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF);
  uint32_t NumeroArticleParServiceEtRelation(uint32_t ANumeroServicePrev, uint32_t ANumeroRelationMatiereMEF) {
    return NumeroArticleDeServiceEtRelation(ANumeroServicePrev, ANumeroRelationMatiereMEF);
  }
  TCardinalDynArray NumerosRelationsMatiereMEFDeServicePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicePrevsDeRelationMatiereMEFNumero(uint32_t ANumero);
  // One entry per relation: a MEF may repeat.
  TCardinalDynArray NumerosMEFDeServicePrevNumero(uint32_t ANumero);
  bool LaRelationDoitExisterPourLeServicePrevNumero(uint32_t ANumeroServicePrev);
  // A non-grouping father with the link's subject, discipline, weighting and
  // durations; the option modality is not compared.
  bool LeServiceEstConformeALaRelationMatiereMefNumero(uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF);
  TCardinalDynArray NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(uint32_t ANumeroRelationMatiereMEF);
  bool DureesServiceConformesAuMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroService);
  // A top service with the link's subject, modality, weighting, discipline and durations.
  bool ServicePrevCompatibleAvecRelationMatiereMEF(uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF);
  // Among the compatible services of the class: the first already related
  // to the link's mother, else the first not holding the link's MEF; 0 when none.
  uint32_t NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
      uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF);

 protected:
  ~TXiRelationServicePrevisionnelMatiereMEF() override = default;
};

}  // namespace kvo
