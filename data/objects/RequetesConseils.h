#pragma once
// The class councils as the councils screens, the council placement and
// the timetable checks see them: the councils of a session that a resource,
// a president or a summoned participant attends, the councils of a class
// still to come, whether a resource sits in a council at a place, the weeks
// an ordinary course loses to compulsory councils, the council courses left
// to place, and the main teachers of a council's class. "Now" is the
// injectable clock's. Nothing here writes.
#include <cstdint>
#include <vector>

#include "core/containers/ListeCardinal.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/objects/RequetesSessionsConseil.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_ConseilDeClasse.h"
#include "data/tables/TableKVO_ConvocationConseil.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_HoraireSession.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/TableKVO_SessionConseil.h"

namespace kvo {

class TRequetesConseils : public TRequetesXi {
  KVO_CLASS(TRequetesConseils, TRequetesXi)

 public:
  // The tables, the grid and the session queries are the base's; none is owned.
  TRequetesConseils(TXiConseilDeClasse* AXiConseilDeClasse, TXiSessionConseil* AXiSessionConseil,
                    TXiHoraireSession* AXiHoraireSession, TXiCours* AXiCours, TXiClasse* AXiClasse,
                    TXiRelationCoursRessource* AXiRelationCoursRessource, TXiConvocationConseil* AXiConvocationConseil,
                    TParametresGrille* AParametresGrille, TRequetesSessionsConseil* ARequetesSessionsConseil)
      : FXiCours(AXiCours),
        FXiClasse(AXiClasse),
        FXiConseilDeClasse(AXiConseilDeClasse),
        FXiSessionConseil(AXiSessionConseil),
        FXiHoraireSession(AXiHoraireSession),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiConvocationConseil(AXiConvocationConseil),
        FParametresGrille(AParametresGrille),
        FRequetesSessionsConseil(ARequetesSessionsConseil) {}

  // The resource's course relations that put it in a council of the session.
  TCardinalDynArray GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(uint32_t ANumeroSession,
                                                                                 TypeGenreRessource AGenreRessource,
                                                                                 uint32_t ANumeroRessource) const;
  // The councils of the session of a resource (one per relation to a
  // council course), of a president (in the order of the courses by
  // president and subject), of a summoned participant (by council).
  // ASltObligatoires leaves out relations and summons that are not
  // compulsory. A missing relation, course, summons or council raises
  // EExceptionArticleInexistant.
  ListeCardinal GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                            TypeGenreRessource AGenreRessource,
                                                                            uint32_t ANumeroRessource,
                                                                            bool ASltObligatoires) const;
  TCardinalDynArray GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                                   TypeGenreRessource AGenreRessource,
                                                                                   uint32_t ANumeroRessource,
                                                                                   bool ASltObligatoires) const;
  ListeCardinal GetListeConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                    uint32_t ANumeroPresident) const;
  TCardinalDynArray GetTableauConseilsDePresidentNumeroPourLaSessionNumero(uint32_t ANumeroSession,
                                                                           uint32_t ANumeroPresident) const;
  ListeCardinal GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires) const;
  TCardinalDynArray GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
      uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque,
      bool ASltObligatoires) const;

  // Ascending, each once.
  TCardinalDynArray NumerosConseilsDeClasseDeClasseNumero(uint32_t ANumeroClasse) const;
  // Those not past yet (the session not over, the council not started).
  TCardinalDynArray NumerosConseilsDeClasseAVenirDeClasseNumero(uint32_t ANumeroClasse) const;
  // The participant's summons to the councils of the sessions not over
  // yet; ascending, each once.
  TCardinalDynArray NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(
      TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumeroConvoque) const;

  // A placed council of the resource in the session meets an occurrence of
  // the timetable place in the session.
  bool RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(uint32_t ANumeroSession,
                                                                   TypeGenreRessource AGenreRessource,
                                                                   uint32_t ANumeroRessource,
                                                                   const TypePlaceEtDuree& APlaceEtDuree,
                                                                   bool ASltObligatoires) const;
  // The same over the sessions the place may meet.
  bool RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(TypeGenreRessource AGenreRessource,
                                                         uint32_t ANumeroRessource,
                                                         const TypePlaceEtDuree& APlaceEtDuree,
                                                         bool ASltObligatoires) const;
  // A teacher or room of the ordinary course sits in a compulsory council
  // of the session while the course is held.
  bool UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(uint32_t ANumeroCours,
                                                                 uint32_t ANumeroSession) const;
  // The weeks of ADomaineFiltre on which a teacher or room of the ordinary
  // course sits in a compulsory council while the course is held.
  TypeDomaine DomaineAnnulationSurConseilDeClasseCoursNumero(uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaineFiltre) const;
  // The council courses of the session still to place or failed (with
  // AUniquementExtraits, of extracted councils only).
  TCardinalDynArray NumerosCoursConseilsAPlacerPourSession(uint32_t ANumeroSession, bool AUniquementExtraits) const;
  // The failed courses of the session's councils.
  ListeCardinal ListeDesEchecsDeConseilPourSession(uint32_t ANumeroSession) const;
  // The teacher is a main teacher of a class of the council's course;
  // False for a missing council or course.
  bool LeProfNumeroEstProfPrincipalDuConseilNumero(uint32_t ANoProfesseur, uint32_t ANoConseil) const;
  bool LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(uint32_t ANoProfesseur, uint32_t ANoCours) const;
  // The sessions, in article order, whose weeks and day meet the place.
  TCardinalDynArray ListeSessionsCandidatesSurPlaceEtDuree(const TypePlaceEtDuree& APlaceEtDuree) const;

 protected:
  ~TRequetesConseils() override = default;

 private:
  void ConseilsEtRelationsDeRessourceDansSession(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                 bool ASltObligatoires, uint32_t ANumeroSession,
                                                 TCardinalDynArray& AConseils, TCardinalDynArray& ARelations) const;
  TCardinalDynArray ConseilsDePresident(uint32_t ANumeroSession, uint32_t ANumeroPresident) const;
  TCardinalDynArray ConseilsDeConvoque(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenreConvoque,
                                       uint32_t ANumeroConvoque, bool ASltObligatoires) const;
  bool ConseilEstPasse(uint32_t ANumeroConseil) const;
  // 0 unless the council is placed and readable with its course and session.
  TDateTime DateHeureDebutConseil(uint32_t ANumeroConseil) const;
  // The placed course of one of the councils meets the occurrence.
  bool UnConseilPlaceRencontre(const TCardinalDynArray& AConseils, const TypePlaceEtDuree& AOccurrence) const;

  TXiCours* FXiCours;
  TXiClasse* FXiClasse;
  TXiConseilDeClasse* FXiConseilDeClasse;
  TXiSessionConseil* FXiSessionConseil;
  TXiHoraireSession* FXiHoraireSession;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiConvocationConseil* FXiConvocationConseil;
  TParametresGrille* FParametresGrille;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
};

}  // namespace kvo
