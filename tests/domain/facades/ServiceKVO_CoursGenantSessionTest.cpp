#include "domain/facades/ServiceKVO_CoursGenantSession.h"

#include "core/rtl/Finally.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxCoursGenantSession, IServiceCoursGenantSession)

namespace kvotest {

using namespace kvo;
using V = TCardinalDynArray;

class TCoursGenantSessionFacade : public TEssaiFacade {
 protected:
  uint32_t IndispoConseil(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil i{};
    i.NumeroConseil = AConseil;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    return Creer(B->FIndisponibiliteConseil, i);
  }
  uint32_t IndispoParticipant(uint32_t ASession, TypeGenreParticipantConseil AGenre, uint32_t AParticipant,
                              uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil i{};
    i.NumeroSession = ASession;
    i.GenreParticipant = AGenre;
    i.NumeroParticipant = AParticipant;
    i.PlaceDebut = ADebut;
    i.PlaceFin = AFin;
    return Creer(B->FIndisponibiliteParticipantConseil, i);
  }
  uint32_t Cours(uint32_t APere = 0) {
    TypeCours c = B->FCours->NouvelArticle();
    c.NumeroCoursPere = APere;
    return Creer(B->FCours, c);
  }
};

TEST_F(TCoursGenantSessionFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxCoursGenantSession>(&GetServiceCoursGenantSession);
}

// Bit 30 on each place of the council's ranges, within the array only: a
// range past its end is cut, an inverted one marks nothing, and places near
// the top of the Cardinal range do not wrap.
TEST_F(TCoursGenantSessionFacade, CouncilMarksStayInsideTheArray) {
  IndispoConseil(5, 2, 3);
  IndispoConseil(5, 8, 12);
  IndispoConseil(5, 6, 4);
  IndispoConseil(5, 0xFFFFFFF0u, 0xFFFFFFFFu);
  IndispoConseil(6, 0, 1);  // another council
  TypeMotsPlaces cible(10, 0);
  MarquerIndisponibilitesConseil(5, false, 10, cible);
  const uint32_t x = cMarquePlaceIndisponible;
  EXPECT_EQ(cible, (V{0, 0, x, x, 0, 0, 0, 0, x, x}));

  // a count beyond the target's size is cut to it
  TypeMotsPlaces petite(3, 0);
  MarquerIndisponibilitesConseil(5, true, 50, petite);
  EXPECT_EQ(petite, (V{0, 0, x | cDeuxiemeMarquePlace}));
}

TEST_F(TCoursGenantSessionFacade, MergingMarksPlaceByPlace) {
  const uint32_t x = cMarquePlaceIndisponible, y = cDeuxiemeMarquePlace;
  struct TCas {
    uint32_t Mot, Cible;
    bool Deuxieme;
    uint32_t Attendue;
  } cas[] = {
      {x, 0, false, x},          {x, 0, true, x | y},       {x, 7, true, x | y | 7},
      {x, y, true, y},           {x, x, true, x},           {0, y | 5, false, 5},
      {0x01000000, y, true, y},  // another mark: neither set nor cleared
      {x | 0x80000000, 0, false, x},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Mot);
    TypeMotsPlaces cible{c.Cible, c.Cible};
    FusionnerPlacesIndisponibles({c.Mot, c.Mot}, cible, 1, c.Deuxieme);
    EXPECT_EQ(cible, (V{c.Attendue, c.Cible})) << "only the places below the count";
  }
}

// The participant's places in the session: the set is cut at its size, an
// inverted range holds no place and counts none (no underflow).
TEST_F(TCoursGenantSessionFacade, ParticipantMarksAndCount) {
  using enum TypeGenreParticipantConseil;
  IndispoParticipant(1, pcProfesseur, 7, 0, 2);
  IndispoParticipant(1, pcProfesseur, 7, 9, 5);
  IndispoParticipant(1, pcProfesseur, 7, 16380, 16400);
  IndispoParticipant(1, pcEleve, 7, 3, 3);       // another kind
  IndispoParticipant(2, pcProfesseur, 7, 4, 4);  // another session
  TypePlacesParticipant places;
  MarquerIndisponibilitesParticipant(1, pcProfesseur, 7, places);
  EXPECT_EQ(places.count(), 6u);
  for (std::size_t p : {0u, 1u, 2u, 16380u, 16381u, 16382u}) EXPECT_TRUE(places.test(p)) << p;

  V liste{99};
  EXPECT_EQ(CompterPlacesIndisponiblesParticipant(1, pcProfesseur, 7, &liste), 24u);
  ASSERT_EQ(liste.size(), 25u);
  EXPECT_EQ((V{liste.begin(), liste.begin() + 5}), (V{99, 0, 1, 2, 16380}));
  EXPECT_EQ(liste.back(), 16400u);
  EXPECT_EQ(CompterPlacesIndisponiblesParticipant(1, pcProfesseur, 8), 0u);
}

TEST_F(TCoursGenantSessionFacade, WalksRestoreTheCurrentArticleWhenTheCallbackRaises) {
  IndispoConseil(5, 2, 3);
  const uint32_t autre = IndispoConseil(6, 0, 1);
  B->FIndisponibiliteConseil->AccederParNumero(autre);
  V vus;
  EXPECT_FALSE(PourChaqueIndisponibiliteConseil(5, &vus, [&](void*) {
    vus.push_back(B->FIndisponibiliteConseil->NumeroArticleCourant());
    return false;
  }));
  EXPECT_EQ(vus, V{1});
  EXPECT_THROW(PourChaqueIndisponibiliteConseil(5, nullptr, [](void*) -> bool { throw std::bad_alloc(); }),
               std::bad_alloc);
  EXPECT_EQ(B->FIndisponibiliteConseil->NumeroArticleCourant(), autre);

  IndispoParticipant(1, TypeGenreParticipantConseil::pcAutre, 3, 0, 0);
  B->FIndisponibiliteParticipantConseil->AccederParNumero(0);
  EXPECT_THROW(PourChaqueIndisponibiliteParticipant(TypeGenreParticipantConseil::pcAutre, 3, 1, nullptr,
                                                    [](void*) -> bool { throw Exception(QStringLiteral("x")); }),
               Exception);
  EXPECT_EQ(B->FIndisponibiliteParticipantConseil->NumeroArticleCourant(), 0u);
}

// The current participant of the kind's table in the current session.
TEST_F(TCoursGenantSessionFacade, WalkOfTheCurrentParticipant) {
  using enum TypeGenreParticipantConseil;
  TypeAutreParticipantConseil a = B->FAutreParticipantConseil->NouvelArticle();
  a.Nom = QStringLiteral("MARTIN");
  const uint32_t autre = Creer(B->FAutreParticipantConseil, a);
  TypeSessionConseil s = B->FSessionConseil->NouvelArticle();
  s.Libelle = QStringLiteral("T1");
  const uint32_t session = Creer(B->FSessionConseil, s);
  IndispoParticipant(session, pcAutre, autre, 4, 5);
  const uint32_t attendue = IndispoParticipant(session, pcAutre, autre, 1, 2);
  IndispoParticipant(session + 1, pcAutre, autre, 0, 0);
  IndispoParticipant(session, pcProfesseur, autre, 0, 0);
  B->FAutreParticipantConseil->AccederParNumero(autre);
  B->FSessionConseil->AccederParNumero(session);
  V vus;
  EXPECT_TRUE(PourChaqueIndisponibiliteParticipantCourant(pcAutre, &vus, [&](void*) {
    vus.push_back(B->FIndisponibiliteParticipantConseil->NumeroArticleCourant());
    return true;
  }));
  EXPECT_EQ(vus, V{attendue}) << "by last place, stopping on true";
}

// The search installed for the test: course 2 blocks in kinds 3 and 7,
// course 3 (a child of the course) in kind 3, course 4 in kind 64.
TEST_F(TCoursGenantSessionFacade, AccomplicesAreGatheredOncePerCourseWithTheirKinds) {
  const uint32_t cours = Cours();
  const uint32_t c2 = Cours(), c3 = Cours(cours), c4 = Cours();
  const uint32_t ailleurs = Cours();
  B->FCours->AccederParNumero(ailleurs);
  uint32_t coursVu = 0;
  TypeDomaine domaineVu;
  TypeRechercheComplices avant = TCoursComplices::Installer(
      [&](const TypeDomaine& ADomaine, const TypeGenresBlocage&, TypeComplicesParGenre& AComplices,
          TypeFrequencePlace, uint32_t APlace) {
        coursVu = B->FCours->NumeroArticleCourant();
        domaineVu = ADomaine;
        EXPECT_EQ(APlace, 12u);
        AComplices[3] = {c2, c3};
        AComplices[7] = {c2};
        AComplices[64] = {c4};
      });
  auto fin = Finally([&] {
    TCoursComplices::Installer(avant);
    ViderComplices();
  });
  EXPECT_FALSE(ComplicesExistent());
  ComplicesDuCours(cours, TypeDomaine{2, 3}, 12, TypeFrequencePlace::H);
  EXPECT_EQ(coursVu, cours);
  EXPECT_EQ(domaineVu, (TypeDomaine{2, 3}));
  EXPECT_EQ(B->FCours->NumeroArticleCourant(), ailleurs);
  ASSERT_TRUE(ComplicesExistent());
  const TypeTableComplices& t = *Complices();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.at(c2), (TypeGenresBlocage{3, 7}));
  EXPECT_EQ(t.at(c4), (TypeGenresBlocage{64}));

  // a new search starts from an empty table
  TCoursComplices::Installer(nullptr);
  ComplicesDuCours(cours, TypeDomaine{2}, 12, TypeFrequencePlace::H);
  EXPECT_TRUE(Complices()->empty());
  ViderComplices();
  EXPECT_FALSE(ComplicesExistent());
}

}  // namespace kvotest
