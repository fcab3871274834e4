#pragma once
// Council sessions against the timetable: a session lays a grid of its own
// (finer or coarser) over part of the timetable day for a range of dates,
// and its councils are courses placed in that grid. Converts timetable
// places into session places, finds the occurrences of an ordinary course
// inside a session, tells whether a course is in a session's way and which
// weeks it loses to sessions, and sorts out the councils that a change of a
// session's dates pushes out. Nothing here writes.
#include <cstdint>
#include <vector>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/objects/RequetesPlaces.h"
#include "data/objects/RequetesRessource.h"
#include "data/params/ParametresAnnee.h"
#include "data/tables/TableKVO_ConseilDeClasse.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_CoursGenantSession.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/TableKVO_SessionConseil.h"
#include "data/tables/Type_SessionConseil.h"

namespace kvo {

using TypeTableauPlacesEtDurees = std::vector<TypePlaceEtDuree>;

class TRequetesSessionsConseil : public TRequetesXi {
  KVO_CLASS(TRequetesSessionsConseil, TRequetesXi)

 public:
  // The tables, blocks and query objects are the base's; none is owned.
  TRequetesSessionsConseil(TXiSessionConseil* AXiSessionConseil, TXiConseilDeClasse* AXiConseilDeClasse,
                           TXiCours* AXiCours, TXiCoursGenantSession* AXiCoursGenantSession,
                           TXiRelationCoursRessource* AXiRelationCoursRessource, TParametresGrille* AParametresGrille,
                           TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
                           TRequetesRessource* ARequetesRessource)
      : FXiSessionConseil(AXiSessionConseil),
        FXiConseilDeClasse(AXiConseilDeClasse),
        FXiCours(AXiCours),
        FXiCoursGenantSession(AXiCoursGenantSession),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FParametresGrille(AParametresGrille),
        FParametresAnnee(AParametresAnnee),
        FRequetesPlaces(ARequetesPlaces),
        FRequetesRessource(ARequetesRessource) {}

  // The session step divides the timetable step: a multiple of the grid's
  // places per sequence, and not smaller.
  bool ReglePasSessionSousMultipleDePasKvORespectee(uint32_t ANbrePlacesParSequence) const;
  // The session place of a timetable place, AOffsetSequences sequences on.
  int32_t PlaceSession(int32_t APlaceRelativeAKvO, int32_t APlacesParSequenceSession,
                       int32_t AOffsetSequences) const;
  // Fills the two council arrays of AInfos (emptied first) with the placed
  // councils of the session whose day leaves Debut..Fin; locked ones go
  // apart unless ASansVerificationVerrouillage. A missing session, council
  // or course raises EExceptionArticleInexistant.
  void RepartirLesSessionsSurModificationPlageDates(TypeInfosModificationDatesSession& AInfos, uint32_t ANoSession,
                                                    bool ASansVerificationVerrouillage) const;
  // The weeks of the session's dates; a missing session raises.
  TypeDomaine DomaineDeSession(uint32_t ANumeroSession) const;
  // A place and duration of the timetable day become a place and duration
  // of the session day; False (ADuree 0) when they fall outside it, False
  // with both untouched for a missing session.
  bool TraductionEnPlaceDansJourConseil(uint32_t ANumeroSession, uint32_t& APlaceDansJour, uint32_t& ADuree) const;
  // The occurrences, in session places, of a timetable place on its weeks
  // within the session's dates; empty for a missing session.
  TypeTableauPlacesEtDurees TableauPlaceEtDureeKvoDansSession(uint32_t ANumeroSession,
                                                             const TypePlaceEtDuree& APlaceEtDureeKvo) const;
  // The weeks lost by the course to the sessions it is cancelled for.
  TypeDomaine DomaineAnnulationSurSessionConseilCoursNumero(uint32_t ANumeroCours) const;
  // A resource of a council of the session is in the course during one of
  // its occurrences in the session (given in APlacesEtDureesDansSession).
  bool LeCoursNumeroEstGenantPotentielPourLaSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                                    TypeTableauPlacesEtDurees& APlacesEtDureesDansSession) const;

 protected:
  ~TRequetesSessionsConseil() override = default;

 private:
  // The date of a council's day: its course's place counts the session days.
  TDateTime DateDuConseil(const TypeSessionConseil& ASession, const TypeCours& ACours) const;
  void AjouterConseilHorsPlageSansVerrou(TypeInfosModificationDatesSession& AInfos, uint32_t ANumeroConseil) const;
  void AjouterConseilHorsPlage(TypeInfosModificationDatesSession& AInfos, uint32_t ANumeroConseil,
                               const TypeCours& ACours) const;

  TXiSessionConseil* FXiSessionConseil;
  TXiConseilDeClasse* FXiConseilDeClasse;
  TXiCours* FXiCours;
  TXiCoursGenantSession* FXiCoursGenantSession;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
};

}  // namespace kvo
