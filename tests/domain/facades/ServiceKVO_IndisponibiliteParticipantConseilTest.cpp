#include "domain/facades/ServiceKVO_IndisponibiliteParticipantConseil.h"

#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxIndisponibiliteParticipantConseil, IServiceIndisponibiliteParticipantConseil)

namespace kvotest {
namespace {

using namespace kvo;
using enum TypeGenreParticipantConseil;

// Unavailabilities 1 and 2; the second made current.
void IndispoCourante(TEssaiFacade& E, TFauxService&) {
  for (uint32_t p : {3u, 4u}) {
    TypeIndisponibiliteParticipantConseil i{};
    i.NumeroSession = 1;
    i.PlaceDebut = p;
    i.PlaceFin = p;
    E.Creer(E.B->FIndisponibiliteParticipantConseil, i);
  }
  E.B->FIndisponibiliteParticipantConseil->AccederParNumero(2);
}

const TCasRoutine cRoutines[] = {
    {"SupprimerIndisponibiliteParticipantConseil", TypeRoutine::Action, "Supprimer(7)",
     [] { return SupprimerIndisponibiliteParticipantConseil(7); }},
    {"SupprimerIndisponibiliteParticipantConseilCourant", TypeRoutine::Action, "Supprimer(2)",
     [] { return SupprimerIndisponibiliteParticipantConseilCourant(); }, nullptr, IndispoCourante},
    {"SupprimerTableauIndisponibiliteParticipantConseil", TypeRoutine::Tableau,
     "SupprimerTableau([7, 9], OOT_ContinuerSiErreur)",
     [] { return SupprimerTableauIndisponibiliteParticipantConseil({7, 9}); },
     [](TEssaiFacade&) { return SupprimerTableauIndisponibiliteParticipantConseil({}); }},
    {"ModifierPlacesIndisponibiliteParticipantConseil", TypeRoutine::Action, "ModifierPlaces(7, 3, 5)",
     [] { return ModifierPlacesIndisponibiliteParticipantConseil(7, 3, 5); }},
    {"ModifierPlacesIndisponibiliteParticipantConseilCourant", TypeRoutine::Action, "ModifierPlaces(2, 0, 8)",
     [] { return ModifierPlacesIndisponibiliteParticipantConseilCourant(0, 8); }, nullptr, IndispoCourante},
    // The routines take the end place first; the service the start first.
    {"EnleverIndisponibiliteParticipant", TypeRoutine::Action,
     "EnleverIndisponibiliteAuParticipantConseil(3, pcEleve, 7, 10, 12)",
     [] { return EnleverIndisponibiliteParticipant(3, pcEleve, 7, 12, 10); }},
    {"AjouterIndisponibiliteParticipant", TypeRoutine::Action,
     "AjouterIndisponibiliteAuParticipantConseil(3, pcProfesseur, 7, 0, 4)",
     [] { return AjouterIndisponibiliteParticipant(3, pcProfesseur, 7, 4, 0); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(IndisponibiliteParticipantConseil, TFauxIndisponibiliteParticipantConseil, cRoutines)

class TIndisponibiliteParticipantFacade : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    FFaux = EnregistrerFaux<TFauxIndisponibiliteParticipantConseil>(Liste());
  }
  static QString Ajout(uint32_t ADebut, uint32_t AFin, const char* AGenre = "pcProfesseur") {
    return QStringLiteral("AjouterIndisponibiliteAuParticipantConseil(1, %1, 7, %2, %3)")
        .arg(QLatin1String(AGenre))
        .arg(ADebut)
        .arg(AFin);
  }
  TFauxIndisponibiliteParticipantConseil* FFaux = nullptr;
};

TEST_F(TIndisponibiliteParticipantFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxIndisponibiliteParticipantConseil>(&GetServiceIndisponibiliteParticipantConseil);
}

// Days 0.. of 4 places: whole days are one range, parts of days one range a day.
TEST_F(TIndisponibiliteParticipantFacade, RectanglesBecomeRanges) {
  struct TCas {
    TypeRectanglePlanning Rectangle;
    QStringList Appels;
  } cas[] = {
      {{1, 0, 1, 3}, {Ajout(4, 7)}},
      {{0, 0, 2, 3}, {Ajout(0, 11)}},
      {{0, 0, 1, 1}, {Ajout(0, 1), Ajout(4, 5)}},
      {{1, 2, 2, 3}, {Ajout(6, 7), Ajout(10, 11)}},
      {{-1, 0, -1, 1}, {}},  // before the first place
  };
  for (const TCas& c : cas) {
    FFaux->FAppels.clear();
    AjouterIndisponibiliteRectangle(1, pcProfesseur, 7, 4, c.Rectangle);
    EXPECT_EQ(FFaux->FAppels, c.Appels);
  }
  FFaux->FAppels.clear();
  EnleverIndisponibiliteRectangle(1, pcEleve, 7, 4, {2, 0, 2, 3});
  EXPECT_EQ(FFaux->FAppels, QStringList{"EnleverIndisponibiliteAuParticipantConseil(1, pcEleve, 7, 8, 11)"});
}

// The grid: Monday to Friday, 10 places of one sequence a day, weeks from
// Monday 31 August 2026. The session: Wednesday 2 to Monday 14 September
// (weeks 1 to 3), its day starting at grid place 8, two session places a
// grid place, 6 places a day (2 past the grid day), 75 places in all.
TEST_F(TIndisponibiliteParticipantFacade, HardUnavailabilitiesOfTheTimetableIntoTheSession) {
  TypeSessionConseil s = B->FSessionConseil->NouvelArticle();
  s.Libelle = QStringLiteral("T1");
  s.DateDebut = EncodeDate(2026, 9, 2);
  s.DateFin = EncodeDate(2026, 9, 14);
  s.PlaceRelativeAKvO = 8;
  s.PlacesParSequence = 2;
  s.DureeParJour = 6;
  s.PlacesDansSession = 75;
  ASSERT_EQ(Creer(B->FSessionConseil, s), 1u);

  struct TCas {
    const char* Nom;
    int Semaine;
    uint32_t Debut, Fin;
    bool Etendre;
    QStringList Appels;
  } cas[] = {
      {"before the session's first day", 1, 8, 9, false, {}},
      {"end of the grid day", 1, 28, 29, false, {Ajout(0, 3)}},
      {"end of the grid day, extended", 1, 28, 29, true, {Ajout(0, 5)}},
      {"before the session's starting place", 1, 20, 25, true, {}},
      {"over two days", 1, 28, 38, false, {Ajout(0, 5), Ajout(6, 7)}},
      {"second week", 2, 8, 9, false, {Ajout(18, 21)}},
      {"last day, cut at the session's end", 3, 48, 49, true, {Ajout(72, 74)}},
      {"outside the session's weeks", 5, 28, 29, true, {}},
      {"inverted", 1, 29, 28, true, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    B->FDisponibilite->Vider();
    TypeDisponibilite d{};
    d.GenreArticle = TypeGenreArticleDispo::GA_Professeur;
    d.NumeroArticle = 7;
    d.PlaceDebut = c.Debut;
    d.PlaceFin = c.Fin;
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
    d.DomaineDisponibilite = TypeDomaine{c.Semaine};
    Creer(B->FDisponibilite, d);
    // a soft one on the same places is not copied
    d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteSouple;
    Creer(B->FDisponibilite, d);
    FFaux->FAppels.clear();
    ReporterIndisponibilitesDuresSurSession(1, pcProfesseur, 7, 0, c.Etendre);
    EXPECT_EQ(FFaux->FAppels, c.Appels);
  }
}

// A pupil takes his class's unavailabilities; guardians and the other kinds nothing.
TEST_F(TIndisponibiliteParticipantFacade, PupilsTakeTheirClassesUnavailabilities) {
  TypeSessionConseil s = B->FSessionConseil->NouvelArticle();
  s.Libelle = QStringLiteral("T1");
  s.DateDebut = EncodeDate(2026, 9, 2);
  s.DateFin = EncodeDate(2026, 9, 14);
  s.PlaceRelativeAKvO = 8;
  s.PlacesParSequence = 2;
  s.DureeParJour = 6;
  s.PlacesDansSession = 75;
  Creer(B->FSessionConseil, s);
  TypeDisponibilite d{};
  d.GenreArticle = TypeGenreArticleDispo::GA_Classe;
  d.NumeroArticle = 4;
  d.PlaceDebut = 28;
  d.PlaceFin = 29;
  d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
  d.DomaineDisponibilite = TypeDomaine{1};
  Creer(B->FDisponibilite, d);
  for (TypeGenreParticipantConseil g : {pcParentDEleve, pcPresident, pcAutre, pcProfesseur})
    ReporterIndisponibilitesDuresSurSession(1, g, 7, 4, false);
  EXPECT_TRUE(FFaux->FAppels.isEmpty());
  ReporterIndisponibilitesDuresSurSession(1, pcEleve, 7, 4, false);
  EXPECT_EQ(FFaux->FAppels, QStringList{Ajout(0, 3, "pcEleve")});
  FFaux->FAppels.clear();
  ReporterIndisponibilitesDuresSurSession(2, pcEleve, 7, 4, false);  // no such session
  EXPECT_TRUE(FFaux->FAppels.isEmpty());
}

}  // namespace kvotest
