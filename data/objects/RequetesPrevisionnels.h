#pragma once
// The cross-table questions of next year's forecast: annualised durations
// of forecast courses, default disciplines, the classes, levels and
// subjects of a forecast teacher, default and complete head counts of
// services, the reference structure of a subject-MEF link. Nothing here
// writes; a missing article answers 0, False, an empty result or the null
// duration unless an operation says it raises.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Duree.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "data/tables/TableKVO_ServicePrevisionnel.h"
#include "data/tables/TableKVO_StructurePRV.h"

namespace kvo {

// The level of a forecast alignment none of whose services' classes can be read.
inline constexpr uint32_t cNiveauAlignementPrevSansClasse = 0xFFFFFFFFu;

class TRequetesPrevisionnels : public TRequetesXi {
  KVO_CLASS(TRequetesPrevisionnels, TRequetesXi)

 public:
  // The tables are the base's; none is owned.
  TRequetesPrevisionnels(TXiCoursPrevisionnel* AXiCoursPrevisionnel, TXiPonderation* AXiPonderation,
                         TXiServicePrevisionnel* AXiServicePrevisionnel,
                         TXiProfesseurPrevisionnel* AXiProfesseurPrevisionnel,
                         TXiRelationProfesseurPrevisionnel* AXiRelationProfesseurPrevisionnel,
                         TXiAlignementMatierePrevisionnel* AXiAlignementMatierePrevisionnel,
                         TXiClassePrev* AXiClassePrev, TXiRelationClassePrevMef* AXiRelationClassePrevMEF,
                         TXiRelationServicePrevisionnelMatiereMEF* AXiRelationServicePrevisionnelMatiereMEF,
                         TXiRelationMatiereMEF* AXiRelationMatiereMEF, TXiMEF* AXiMEF,
                         TXiStructurePRV* AXiStructurePRV, TXiDiscipline* AXiDiscipline,
                         TXiProfesseur* AXiProfesseur, TXiMatiere* AXiMatiere)
      : FXiCoursPrevisionnel(AXiCoursPrevisionnel),
        FXiPonderation(AXiPonderation),
        FXiServicePrevisionnel(AXiServicePrevisionnel),
        FXiDiscipline(AXiDiscipline),
        FXiProfesseur(AXiProfesseur),
        FXiProfesseurPrevisionnel(AXiProfesseurPrevisionnel),
        FXiRelationProfesseurPrevisionnel(AXiRelationProfesseurPrevisionnel),
        FXiAlignementMatierePrevisionnel(AXiAlignementMatierePrevisionnel),
        FXiClassePrev(AXiClassePrev),
        FXiMatiere(AXiMatiere),
        FXiRelationClassePrevMEF(AXiRelationClassePrevMEF),
        FXiRelationServicePrevisionnelMatiereMEF(AXiRelationServicePrevisionnelMatiereMEF),
        FXiRelationMatiereMEF(AXiRelationMatiereMEF),
        FXiMEF(AXiMEF),
        FXiStructurePRV(AXiStructurePRV) {}

  // The weekly hours of the course over the year: a fortnightly line counts
  // half, a split one twice; weighted by the course's weighting on demand.
  TypeDuree DureeAnnualise(const TypeCoursPrevisionnel& ACoursPrevisionnel, bool ADureePonderee) const;
  TypeDuree DureeAnnualise(uint32_t ANumeroCoursPrev, bool ADureePonderee) const;
  // The teacher's discipline; without the teacher, the one discipline of
  // the subjects of the alignment's services (0 when they differ).
  uint32_t GetNumeroDisciplineParDefaut(uint32_t ANumeroProfesseur, uint32_t ANumeroAlignementMatiere) const;
  // In the order of the alignment's services, each once.
  TCardinalDynArray NumerosClassesPrevDAlignementMatiere(uint32_t ANumeroALignementMatiere) const;
  // Those of its alignment, or for a grouping those of every teacher below it, ascending.
  TCardinalDynArray NumerosClassesPrevDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const;
  // Ascending, each once, 0 left out; a class that cannot be read raises EExceptionArticleInexistant.
  TCardinalDynArray NumerosNiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const;
  // Its sons' subjects, or its own; ascending, each once, 0 left out.
  TCardinalDynArray NumerosMatieresDeProfesseurPrevisionnel(uint32_t ANumeroProfPrev) const;
  // Whether a forecast teacher wishing that teacher teaches the level.
  bool IlExisteUnProfSouhaiteDuNiveau(uint32_t ANumeroProfSouhaite, uint32_t ANumeroNiveau) const;
  // The head count of the service's class in the MEFs of its subject-MEF
  // links when every link covers its whole MEF; 0 otherwise.
  uint32_t ValeurEffectifParDefautDeService(uint32_t ANumeroService) const;
  bool LeServiceEstEnEffectifComplet(uint32_t ANumero) const;
  // The structure of the link's level, subjects, discipline, weighting,
  // election mode and duration of that kind.
  bool TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree,
                                                                 uint32_t& ANumeroTrouve) const;
  // The level shared by the classes of the alignment's services; 0 without
  // service or for mixed levels; cNiveauAlignementPrevSansClasse when no class can be read.
  uint32_t NiveauDeLAlignementPrevNumero(uint32_t ANumeroAlignementPrev) const;
  // Every forecast teacher of the subject alignments of the course's alignment, ascending.
  TCardinalDynArray NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(uint32_t ANumeroCoursPrev) const;
  // The course of the service's alignment, or of the service itself when it is not aligned.
  uint32_t NumeroCoursPrevisionnelDeServicePrev(uint32_t ANumeroService) const;
  EnsembleCardinal EnsembleServicesDEffectifCompletDeClassePrevNumero(uint32_t ANumeroClassePrev) const;
  // The father services whose head count is the class's over all its MEFs.
  EnsembleCardinal EnsembleServicesDeMemeEffectifDeClassePrevNumero(uint32_t ANumeroClassePrev) const;

 protected:
  ~TRequetesPrevisionnels() override = default;

 private:
  TXiCoursPrevisionnel* FXiCoursPrevisionnel;
  TXiPonderation* FXiPonderation;
  TXiServicePrevisionnel* FXiServicePrevisionnel;
  TXiDiscipline* FXiDiscipline;
  TXiProfesseur* FXiProfesseur;
  TXiProfesseurPrevisionnel* FXiProfesseurPrevisionnel;
  TXiRelationProfesseurPrevisionnel* FXiRelationProfesseurPrevisionnel;
  TXiAlignementMatierePrevisionnel* FXiAlignementMatierePrevisionnel;
  TXiClassePrev* FXiClassePrev;
  TXiMatiere* FXiMatiere;
  TXiRelationClassePrevMef* FXiRelationClassePrevMEF;
  TXiRelationServicePrevisionnelMatiereMEF* FXiRelationServicePrevisionnelMatiereMEF;
  TXiRelationMatiereMEF* FXiRelationMatiereMEF;
  TXiMEF* FXiMEF;
  TXiStructurePRV* FXiStructurePRV;
};

}  // namespace kvo
