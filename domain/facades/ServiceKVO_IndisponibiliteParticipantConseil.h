#pragma once
// The service of the unavailabilities of the council participants, its
// facade over the current base, the unavailabilities drawn as rectangles in
// the planning, and the copy of a teacher's or class's hard unavailabilities
// of the timetable into a session.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_IndisponibiliteParticipantConseil.h"

namespace kvo {

#define IServiceIndisponibiliteParticipantConseil_METHODES(M)                                                   \
  M(void, CreerSurModele, 0, (const, TypeIndisponibiliteParticipantConseil, AIndisponibiliteParticipantConseil), \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(void, Creer, 0, (val, uint32_t, ANumeroSession), (val, uint32_t, APlaceDebut), (val, uint32_t, APlaceFin),  \
    (val, TypeGenreParticipantConseil, AGenreParticipant), (val, uint32_t, ANumeroParticipant),                 \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroIndisponibiliteParticipantConseil))                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauIndisponibilitesParticipantConseil), \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierPlaces, 0, (val, uint32_t, ANumeroIndisponibiliteParticipantConseil),                         \
    (val, uint32_t, APlaceDebut), (val, uint32_t, APlaceFin))                                                   \
  M(void, EnleverIndisponibiliteAuParticipantConseil, 0, (val, uint32_t, ANumeroSession),                       \
    (val, TypeGenreParticipantConseil, AGenreParticipant), (val, uint32_t, ANumeroParticipant),                 \
    (val, uint32_t, AEffaceDebut), (val, uint32_t, AEffaceFin))                                                 \
  M(void, AjouterIndisponibiliteAuParticipantConseil, 0, (val, uint32_t, ANumeroSession),                       \
    (val, TypeGenreParticipantConseil, AGenreParticipant), (val, uint32_t, ANumeroParticipant),                 \
    (val, uint32_t, AAjoutDebut), (val, uint32_t, AAjoutFin))                                                   \
  M(void, DecalerIndispoParticipantSurModification, 0, (val, uint32_t, ANumeroIndisponibiliteParticipantConseil), \
    (val, int32_t, AOffSetDateDebut), (val, int32_t, ADureeParJourSession))                                     \
  M(IPtr<IResultat>, DecalerTableauIndispoParticipantSurModification, 0,                                        \
    (const, TCardinalDynArray, ATableauIndisposParticipant), (val, int32_t, AOffSetDateDebut),                  \
    (val, int32_t, ADureeParJourSession), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceIndisponibiliteParticipantConseil, IInvokable, "{FEAC06EA-9D4D-4029-938D-F8758E73CE65}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceIndisponibiliteParticipantConseil> GetServiceIndisponibiliteParticipantConseil(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceIndisponibiliteParticipantConseil>(AListe);
}

bool SupprimerIndisponibiliteParticipantConseil(uint32_t ANumeroIndisponibilite);
bool SupprimerIndisponibiliteParticipantConseilCourant();
bool SupprimerTableauIndisponibiliteParticipantConseil(const TCardinalDynArray& ATableau);
bool ModifierPlacesIndisponibiliteParticipantConseil(uint32_t ANumeroIndisponibilite, uint32_t APlaceDebut,
                                                     uint32_t APlaceFin);
bool ModifierPlacesIndisponibiliteParticipantConseilCourant(uint32_t APlaceDebut, uint32_t APlaceFin);
// Both take the end place before the start place.
bool EnleverIndisponibiliteParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                       uint32_t ANumeroParticipant, uint32_t APlaceFin, uint32_t APlaceDebut);
bool AjouterIndisponibiliteParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                       uint32_t ANumeroParticipant, uint32_t APlaceFin, uint32_t APlaceDebut);

// --- the planning: a rectangle of days (Left to Right) and places of the
// day (Top to Bottom), APlacesParJour places a day. A rectangle of whole
// days is one range; otherwise one range per day.
struct TypeRectanglePlanning {
  int32_t Left, Top, Right, Bottom;
};
void EnleverIndisponibiliteRectangle(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                     uint32_t ANumeroParticipant, uint32_t APlacesParJour,
                                     const TypeRectanglePlanning& ARectangle);
void AjouterIndisponibiliteRectangle(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                     uint32_t ANumeroParticipant, uint32_t APlacesParJour,
                                     const TypeRectanglePlanning& ARectangle);

// Copies into the session the hard unavailabilities of the teacher
// (pcProfesseur) or of the pupil's class ANumeroClasseEleve (pcEleve), for
// every week of the session; any other kind changes nothing. With
// AEtendreFinDeJournee an unavailability that reaches the end of the grid
// day covers the session day to its end.
void ReporterIndisponibilitesDuresSurSession(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                             uint32_t ANumeroParticipant, uint32_t ANumeroClasseEleve,
                                             bool AEtendreFinDeJournee);

}  // namespace kvo
