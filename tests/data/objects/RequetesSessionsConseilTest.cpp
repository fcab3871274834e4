#include "data/objects/RequetesSessionsConseil.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseCours.h"

namespace kvo {
namespace {

std::vector<uint32_t> Elements(const TArrayOfNumero* ATableau) {
  std::vector<uint32_t> r;
  for (int32_t i = 0; i < ATableau->GetNombreElements(); ++i) r.push_back(ATableau->GetElement(i));
  return r;
}

class RequetesSessionsConseilTest : public kvotest::TBaseCours {
 protected:
  TRequetesSessionsConseil* R() { return B->FRequetesSessionsConseil; }
  uint32_t Genant(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    TypeCoursGenantSession g{};
    g.NumeroSession = ASession;
    g.NumeroCours = ACours;
    g.Priorite = APriorite;
    return Creer(B->FCoursGenantSession, g);
  }
};

TEST_F(RequetesSessionsConseilTest, SessionStepAndSessionPlace) {
  TParametresGrille* g = B->FParametresGrille;
  g->InitialiserPlacesParSequence(2);
  g->MettreAJourLesChampsCalcules();
  const struct {
    uint32_t Pas;
    bool Respectee;
  } regles[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}, {6, true}};
  for (const auto& c : regles)
    EXPECT_EQ(R()->ReglePasSessionSousMultipleDePasKvORespectee(c.Pas), c.Respectee) << c.Pas;
  const struct {
    int32_t Place, Pas, Decalage, Attendue;
  } places[] = {
      {5, 4, 1, 2 * (5 - 2)},  // the rule holds: (n div S) x (p - k x S)
      {5, 3, 1, 3 * (2 - 1)},  // otherwise n x (p div S - k)
      {1, 4, 1, -2},           // signed
      {7, 2, 0, 7},
  };
  for (const auto& c : places)
    EXPECT_EQ(R()->PlaceSession(c.Place, c.Pas, c.Decalage), c.Attendue) << c.Place << " " << c.Pas;
}

TEST_F(RequetesSessionsConseilTest, TimetablePlacesBecomeSessionPlaces) {
  // the session day starts at timetable place 4, two session places per
  // timetable place, 8 places a day
  const uint32_t s = Session(Mercredi, LundiSuivant, 4, 2, 8);
  const struct {
    uint32_t Place, Duree;
    bool Dedans;
    uint32_t PlaceSession, DureeSession;
  } cas[] = {
      {3, 3, true, 0, 4},   // starts before the session day: the part inside
      {2, 2, false, 2, 0},  // ends where the session day starts
      {7, 4, true, 6, 2},   // cut at the end of the session day
      {4, 1, true, 0, 2},
      {8, 1, false, 8, 0},  // beyond the session day
  };
  for (const auto& c : cas) {
    uint32_t p = c.Place, d = c.Duree;
    EXPECT_EQ(R()->TraductionEnPlaceDansJourConseil(s, p, d), c.Dedans) << c.Place;
    EXPECT_EQ(p, c.PlaceSession) << c.Place;
    EXPECT_EQ(d, c.DureeSession) << c.Place;
  }
  uint32_t p = 3, d = 3;
  EXPECT_FALSE(R()->TraductionEnPlaceDansJourConseil(s + 1, p, d));
  EXPECT_EQ(p, 3u);
  EXPECT_EQ(d, 3u);
}

// A grid or a session day without places gives no place, no translation and
// no occurrence, never a division by zero; a session running on for years
// gives occurrences in the year's weeks only.
TEST_F(RequetesSessionsConseilTest, EmptyGridsEmptySessionDaysAndLongSessions) {
  const auto P = [](uint32_t APlace) {
    return InitialiserPlaceEtDuree(APlace, 1, TypeGenrePeriode::SemaineAB, DomaineComplet);
  };
  const uint32_t longue = Session(Mercredi, Mercredi + 3 * 365);
  const std::vector<TypePlaceEtDuree> mercredis = R()->TableauPlaceEtDureeKvoDansSession(longue, P(25));
  ASSERT_FALSE(mercredis.empty());
  for (const TypePlaceEtDuree& e : mercredis) EXPECT_LE(e.Domaine.DerniereSemaine(), kDerniereSemaine);

  const uint32_t sansPlaces = Session(Mercredi, LundiSuivant, 4, 1, 0);
  // a council of such a session is dated on its first day
  const uint32_t conseil = Conseil(sansPlaces, 7);
  TypeInfosModificationDatesSession infos;
  infos.Debut = Mercredi + 1;
  infos.Fin = LundiSuivant;
  R()->RepartirLesSessionsSurModificationPlageDates(infos, sansPlaces, true);
  EXPECT_EQ(Elements(infos.ConseilsADepositionner.get()), std::vector<uint32_t>{conseil});
  uint32_t p = 5, d = 1;
  EXPECT_FALSE(R()->TraductionEnPlaceDansJourConseil(sansPlaces, p, d));
  EXPECT_EQ(d, 0u);

  TParametresGrille* g = B->FParametresGrille;
  g->InitialiserPlacesParSequence(0);
  g->MettreAJourLesChampsCalcules();
  EXPECT_EQ(R()->PlaceSession(5, 4, 1), 0);
  EXPECT_FALSE(R()->ReglePasSessionSousMultipleDePasKvORespectee(2));
  p = 5, d = 1;
  EXPECT_FALSE(R()->TraductionEnPlaceDansJourConseil(longue, p, d));
  EXPECT_EQ(d, 0u);
  EXPECT_TRUE(R()->TableauPlaceEtDureeKvoDansSession(longue, P(25)).empty());
}

TEST_F(RequetesSessionsConseilTest, OccurrencesOfACourseInASessionOfTwelveDays) {
  const uint32_t s = Session(Mercredi, LundiSuivant);  // starts at place 4, 6 places a day
  const auto P = [](uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine) {
    return InitialiserPlaceEtDuree(APlace, ADuree, TypeGenrePeriode::SemaineAB, ADomaine);
  };
  const struct {
    const char* Cas;
    TypePlaceEtDuree Place;
    std::vector<std::pair<uint32_t, int>> Attendues;  // session place, week
  } cas[] = {
      // Tuesday slot 5: only Tuesday 8 September, the fifth open day of the session
      {"mardi", P(15, 2, DomaineComplet), {{4 * 6 + 1, 2}}},
      {"mardi hors semaines", P(15, 2, TypeDomaine{1, 3}), {}},
      // Wednesday: the first day, then a week later
      {"mercredi", P(25, 1, DomaineComplet), {{1, 1}, {5 * 6 + 1, 2}}},
      {"avant la session du jour", P(12, 2, DomaineComplet), {}},
  };
  for (const auto& c : cas) {
    std::vector<std::pair<uint32_t, int>> obtenues;
    for (const TypePlaceEtDuree& e : R()->TableauPlaceEtDureeKvoDansSession(s, c.Place)) {
      EXPECT_EQ(e.Duree, c.Place.Duree) << c.Cas;
      EXPECT_EQ(e.Domaine.Compter(), 1) << c.Cas;
      obtenues.push_back({e.Place, e.Domaine.PremiereSemaine()});
    }
    EXPECT_EQ(obtenues, c.Attendues) << c.Cas;
  }
  EXPECT_TRUE(R()->TableauPlaceEtDureeKvoDansSession(s + 1, P(15, 2, DomaineComplet)).empty());
  EXPECT_EQ(R()->DomaineDeSession(s), (TypeDomaine{1, 2, 3}));
  EXPECT_THROW(R()->DomaineDeSession(s + 1), EExceptionArticleInexistant);
}

TEST_F(RequetesSessionsConseilTest, CouncilsPushedOutByNewDates) {
  const uint32_t s = Session(Mercredi, LundiSuivant);
  const uint32_t premierJour = Conseil(s, 1);                 // Wednesday 2
  const uint32_t verrouille = Conseil(s, 4 * 6 + 2, E::Impose);  // Tuesday 8
  Conseil(s, 4 * 6 + 3, E::APoser);                          // not placed: ignored
  Conseil(s, 1 * 6, E::Pose);                                // Thursday 3: inside
  TypeInfosModificationDatesSession infos;
  infos.Debut = D0 + 3;
  infos.Fin = D0 + 7;
  infos.ConseilsADepositionner->AjouterElement(99);  // emptied first
  R()->RepartirLesSessionsSurModificationPlageDates(infos, s, false);
  EXPECT_EQ(Elements(infos.ConseilsADepositionner.get()), std::vector<uint32_t>{premierJour});
  EXPECT_EQ(Elements(infos.ConseilsVerrouilles.get()), std::vector<uint32_t>{verrouille});
  R()->RepartirLesSessionsSurModificationPlageDates(infos, s, true);
  EXPECT_EQ(Elements(infos.ConseilsADepositionner.get()), (std::vector<uint32_t>{premierJour, verrouille}));
  EXPECT_TRUE(Elements(infos.ConseilsVerrouilles.get()).empty());
  EXPECT_THROW(R()->RepartirLesSessionsSurModificationPlageDates(infos, s + 1, true), EExceptionArticleInexistant);
}

TEST_F(RequetesSessionsConseilTest, CoursesInTheWayOfASession) {
  const uint32_t prof = Prof("Martin"), autre = Prof("Durand");
  const uint32_t s = Session(Mercredi, LundiSuivant);
  uint32_t coursConseil = 0;
  Conseil(s, 4 * 6 + 1, E::Pose, true, &coursConseil);
  Relation(coursConseil, G::Professeur, prof);
  const uint32_t mardi = Cours(15, 1);  // Tuesday slot 5: the session's slot 1 on Tuesday 8
  Relation(mardi, G::Professeur, prof);
  const uint32_t ailleurs = Cours(15, 1);
  Relation(ailleurs, G::Professeur, autre);
  TypeTableauPlacesEtDurees occurrences{TypePlaceEtDuree{}};
  EXPECT_TRUE(R()->LeCoursNumeroEstGenantPotentielPourLaSession(mardi, s, occurrences));
  ASSERT_EQ(occurrences.size(), 1u);
  EXPECT_EQ(occurrences[0].Domaine, TypeDomaine{2});
  EXPECT_FALSE(R()->LeCoursNumeroEstGenantPotentielPourLaSession(ailleurs, s, occurrences));
  EXPECT_EQ(occurrences.size(), 1u);  // the occurrences are given all the same
  EXPECT_FALSE(R()->LeCoursNumeroEstGenantPotentielPourLaSession(mardi + 100, s, occurrences));
  EXPECT_TRUE(occurrences.empty());

  // only the records that cancel the course count
  const uint32_t genant = Genant(s, mardi, TypePrioriteCoursGenant::pcgObligatoire);
  EXPECT_EQ(R()->DomaineAnnulationSurSessionConseilCoursNumero(mardi), DomaineVide);
  TypeCoursGenantSession g = B->FCoursGenantSession->Get(genant);
  g.Priorite = TypePrioriteCoursGenant::pcgAnnule;
  B->FCoursGenantSession->ModifierArticle(genant, g);
  EXPECT_EQ(R()->DomaineAnnulationSurSessionConseilCoursNumero(mardi), TypeDomaine{2});
  Genant(s, ailleurs, TypePrioriteCoursGenant::pcgAnnule);
  EXPECT_EQ(R()->DomaineAnnulationSurSessionConseilCoursNumero(ailleurs), DomaineVide);
}

}  // namespace
}  // namespace kvo
