#include "domain/facades/ServiceKVO_IndisponibiliteParticipantConseil.h"

#include <algorithm>
#include <functional>

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {
using I = IServiceIndisponibiliteParticipantConseil;
constexpr auto cTable = &TBaseXiKVO::FIndisponibiliteParticipantConseil;
}  // namespace

bool SupprimerIndisponibiliteParticipantConseil(uint32_t ANumeroIndisponibilite) {
  return RoutineAction<I>(&I::Supprimer, ANumeroIndisponibilite);
}
bool SupprimerIndisponibiliteParticipantConseilCourant() {
  return SupprimerIndisponibiliteParticipantConseil(NumeroCourant<cTable>());
}
bool SupprimerTableauIndisponibiliteParticipantConseil(const TCardinalDynArray& ATableau) {
  return RoutineTableau<I>(ATableau, &I::SupprimerTableau, ATableau, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}
bool ModifierPlacesIndisponibiliteParticipantConseil(uint32_t ANumeroIndisponibilite, uint32_t APlaceDebut,
                                                     uint32_t APlaceFin) {
  return RoutineAction<I>(&I::ModifierPlaces, ANumeroIndisponibilite, APlaceDebut, APlaceFin);
}
bool ModifierPlacesIndisponibiliteParticipantConseilCourant(uint32_t APlaceDebut, uint32_t APlaceFin) {
  return ModifierPlacesIndisponibiliteParticipantConseil(NumeroCourant<cTable>(), APlaceDebut, APlaceFin);
}
bool EnleverIndisponibiliteParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                       uint32_t ANumeroParticipant, uint32_t APlaceFin, uint32_t APlaceDebut) {
  return RoutineAction<I>(&I::EnleverIndisponibiliteAuParticipantConseil, ANumeroSession, AGenre, ANumeroParticipant,
                          APlaceDebut, APlaceFin);
}
bool AjouterIndisponibiliteParticipant(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                       uint32_t ANumeroParticipant, uint32_t APlaceFin, uint32_t APlaceDebut) {
  return RoutineAction<I>(&I::AjouterIndisponibiliteAuParticipantConseil, ANumeroSession, AGenre, ANumeroParticipant,
                          APlaceDebut, APlaceFin);
}

// --- the planning's rectangles

namespace {

using TAppelPlaces = bool (*)(uint32_t, TypeGenreParticipantConseil, uint32_t, uint32_t, uint32_t);

// One range for whole days, else one per day; ranges that would start
// before place 0 or end beyond the last Cardinal are left out.
void AppelerSurRectangle(TAppelPlaces AAppel, uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                         uint32_t ANumeroParticipant, uint32_t APlacesParJour, const TypeRectanglePlanning& R) {
  const int64_t f = APlacesParJour;
  auto appeler = [&](int64_t ADebut, int64_t AFin) {
    if (ADebut < 0 || AFin < 0 || AFin > int64_t(UINT32_MAX)) return;
    AAppel(ANumeroSession, AGenre, ANumeroParticipant, uint32_t(AFin), uint32_t(ADebut));
  };
  if (R.Top == 0 && int64_t(R.Bottom) + 1 == f) {
    appeler(f * R.Left, R.Bottom + f * R.Right);
    return;
  }
  for (int64_t d = R.Left; d <= R.Right; ++d) appeler(R.Top + f * d, R.Bottom + f * d);
}

}  // namespace

void EnleverIndisponibiliteRectangle(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                     uint32_t ANumeroParticipant, uint32_t APlacesParJour,
                                     const TypeRectanglePlanning& ARectangle) {
  AppelerSurRectangle(&EnleverIndisponibiliteParticipant, ANumeroSession, AGenre, ANumeroParticipant, APlacesParJour,
                      ARectangle);
}

void AjouterIndisponibiliteRectangle(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                     uint32_t ANumeroParticipant, uint32_t APlacesParJour,
                                     const TypeRectanglePlanning& ARectangle) {
  AppelerSurRectangle(&AjouterIndisponibiliteParticipant, ANumeroSession, AGenre, ANumeroParticipant, APlacesParJour,
                      ARectangle);
}

// --- hard unavailabilities of the timetable into a session

namespace {

// What the conversion of one unavailability reads: the grid's places a day
// (P), days a week (J) and places a sequence (Q); the session's places a day
// (D), starting place in the grid day (R), places a sequence (S) and number
// of places (N); the session's first open day less the grid's first day (O).
struct TConversionSession {
  int64_t P, J, Q, D, R, S, N, O;
  bool Etendre;
  const TRequetesSessionsConseil* Requetes;
  std::function<void(int64_t ADebut, int64_t AFin)> Ajouter;

  // The grid places a..b of the session's week w (counted from 0).
  void Convertir(int64_t a, int64_t b, int64_t w) const {
    const int64_t d2 = b / P;
    int64_t base = J * w * D;
    if (base > 0) base -= O * D;
    int64_t d = a / P, debut = a;
    for (;;) {
      // the session's first week starts on its first open day
      if (base == 0 && O * P > debut) {
        if (O * P > b) return;
        debut = O * P;
      }
      const int64_t r = base == 0 ? d - O : d;
      const int64_t g = d * P + R;
      int64_t premiere = Requetes->PlaceSession(int32_t(debut - g), int32_t(S), 0) + r * D;
      int64_t derniere;
      const int64_t e = (b - g + 1) * S - 1;
      if (e < 0) {
        derniere = premiere = r * D - 1;
      } else {
        derniere = e / Q + r * D;
        if (premiere < r * D && r * D <= derniere) premiere = r * D;
      }
      const int64_t finJour = (d + 1) * P - 1;
      const bool ext = Etendre && debut <= finJour && finJour <= b;
      int64_t k = P - R;
      if (k <= 0) {
        if (!ext) return;
        k = 0;
        premiere = r * D;
      }
      k = k * S / Q;
      const bool suite = k <= derniere - r * D;
      if (suite || ext) derniere = (r + 1) * D - 1;
      if (r * D <= premiere && premiere < (r + 1) * D && premiere <= derniere && base + premiere <= N - 1 &&
          base + premiere >= 0 && base + derniere >= 0)
        Ajouter(base + premiere, std::min(base + derniere, N - 1));  // nothing beyond the session
      if (!(suite && d + 1 <= d2)) return;
      debut = d * P;
      ++d;
    }
  }
};

}  // namespace

void ReporterIndisponibilitesDuresSurSession(uint32_t ANumeroSession, TypeGenreParticipantConseil AGenre,
                                             uint32_t ANumeroParticipant, uint32_t ANumeroClasseEleve,
                                             bool AEtendreFinDeJournee) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base) return;
  TypeGenreArticleDispo genreDispo;
  uint32_t article;
  if (AGenre == TypeGenreParticipantConseil::pcProfesseur) {
    genreDispo = TypeGenreArticleDispo::GA_Professeur;
    article = ANumeroParticipant;
  } else if (AGenre == TypeGenreParticipantConseil::pcEleve) {
    genreDispo = TypeGenreArticleDispo::GA_Classe;
    article = ANumeroClasseEleve;
  } else {
    return;
  }
  const TypeSessionConseil* session = base->FSessionConseil->Contenu(ANumeroSession);
  const TParametresGrille* grille = base->FParametresGrille;
  if (!session || grille->FPlacesParJour == 0 || grille->FPlacesParSequence == 0) return;
  // The session's first open day; a grid without open day has none.
  TDateTime jour = session->DateDebut;
  int essais = 0;
  while (!grille->EstUnJourOuvre(jour)) {
    if (++essais > 7) return;
    jour = jour + 1;
  }
  const int64_t jourSemaine = DayOfWeek(jour), premierJour = grille->FPremierJourSemaine;
  TConversionSession c{int64_t(grille->FPlacesParJour),
                       int64_t(grille->FJoursParSemaine),
                       int64_t(grille->FPlacesParSequence),
                       int64_t(session->DureeParJour),
                       int64_t(session->PlaceRelativeAKvO),
                       int64_t(session->PlacesParSequence),
                       int64_t(session->PlacesDansSession),
                       jourSemaine - premierJour + (jourSemaine < premierJour ? 7 : 0),
                       AEtendreFinDeJournee,
                       base->FRequetesSessionsConseil,
                       [&](int64_t ADebut, int64_t AFin) {
                         AjouterIndisponibiliteParticipant(ANumeroSession, AGenre, ANumeroParticipant, uint32_t(AFin),
                                                           uint32_t(ADebut));
                       }};
  const TypeDomaine semaines = base->FRequetesSessionsConseil->DomaineDeSession(ANumeroSession);
  int64_t w = 0;
  for (int i = kPremiereSemaine; i <= kDerniereSemaine; ++i) {
    if (!semaines.Contient(i)) continue;
    TypeDomaine semaine;
    semaine.Inclure(i);
    for (uint32_t n : base->FDisponibilite->NumerosArticlesDArticleNumeroEtGenreDeGenreDispo(
             article, genreDispo, TypeGenreDisponibilite::GD_IndisponibiliteDure, semaine)) {
      const TypeDisponibilite* dispo = base->FDisponibilite->Contenu(n);
      // an inverted range holds no place
      if (dispo && dispo->PlaceDebut <= dispo->PlaceFin) c.Convertir(dispo->PlaceDebut, dispo->PlaceFin, w);
    }
    ++w;
  }
}

}  // namespace kvo
