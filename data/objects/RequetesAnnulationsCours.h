#pragma once
// When a class or a part of a class is away (a trip, an exam), its courses
// of the week are cancelled and their teachers become free: the timetable
// places freed that way for a teacher and a week, and the weeks over which
// a cancellation is expected to apply. Nothing here writes.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesAbsenceRessource.h"
#include "data/objects/RequetesPlaces.h"
#include "data/objects/RequetesRessource.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

class TRequetesAnnulationsCours : public TRequetesXi {
  KVO_CLASS(TRequetesAnnulationsCours, TRequetesXi)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesAnnulationsCours(TXiAnnulationCours* AXiAnnulationCours, TXiCours* AXiCours,
                            TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                            TXiRelationCoursRessource* AXiRelationCoursRessource,
                            TXiAbsenceRessource* AXiAbsenceRessource, TRequetesRessource* ARequetesRessource,
                            TRequetesPlaces* ARequetesPlaces, TRequetesAbsenceRessource* ARequetesAbsenceRessource)
      : FXiAnnulationCours(AXiAnnulationCours),
        FXiCours(AXiCours),
        FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiAbsenceRessource(AXiAbsenceRessource),
        FRequetesRessource(ARequetesRessource),
        FRequetesPlaces(ARequetesPlaces),
        FRequetesAbsenceRessource(ARequetesAbsenceRessource) {}

  // The places of the course that the teacher no longer teaches in that
  // week because a class or part of it is away: none when no such absence
  // cancels it or the teacher is away for the whole course, without the
  // places the teacher is away or teaches a substitute course.
  EnsembleCardinal EnsemblePlacesKvOAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(uint32_t ASemaine,
                                                                                       uint32_t ANumeroProfesseur,
                                                                                       uint32_t ANumeroCours) const;
  // The same over the teacher's ordinary courses of the week.
  EnsembleCardinal EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(uint32_t ASemaine,
                                                                            uint32_t ANumeroProfesseur) const;
  // The cancellation's weeks that are weeks of its course (and of its
  // absence for one caused by an absence); a missing cancellation raises
  // EExceptionArticleInexistant.
  TypeDomaine DomaineAttenduPourAnnulation(uint32_t ANumeroAnnulationCours) const;

 protected:
  ~TRequetesAnnulationsCours() override = default;

 private:
  TXiAnnulationCours* FXiAnnulationCours;
  TXiCours* FXiCours;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TRequetesRessource* FRequetesRessource;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
};

}  // namespace kvo
