#include "domain/calendar/WinDisponibilite.h"

#include <gtest/gtest.h>

#include "tests/domain/calendar/BaseGrilles.h"

namespace kvo {
namespace {

using kvotest::TBaseGrilles;

constexpr uint32_t b24 = cBitPrioriteToutesSemaines, b25 = cBitPriorite2, b26 = cBitPriorite1, b27 = cBitComplet,
                   b28 = cBitVoeu, b29 = cBitIndispoSouple, b30 = cBitIndispoDure;

struct CasCombinaison {
  uint32_t Peint, Cellule;
  bool Periode;
  uint32_t Resultat;
};

void VerifierCombinaisons(uint32_t (*ACombiner)(uint32_t, uint32_t, bool), std::initializer_list<CasCombinaison> ACas) {
  int ligne = 0;
  for (const CasCombinaison& c : ACas) {
    EXPECT_EQ(ACombiner(c.Peint, c.Cellule, c.Periode), c.Resultat) << "case " << ligne;
    ++ligne;
  }
}

TEST(WinDisponibilite, PaintingInGridMode) {
  VerifierCombinaisons(&CombinerPeindreGrille, {
      {b30, b28 | 5, false, b30 | 5},            // kinds replaced, value kept
      {b30, b28, true, b30 | b27},               // a whole period marks it complete
      {b29, b30, false, b30},                    // soft never covers hard
      {b29, b30, true, b30 | b29},               // but a whole period adds it
      {b29, b30 | b27, true, b30 | b27},         // unless already complete
      {b28, b25, false, b25 | b28},              // a wish is added
      {b28, 0, true, b28 | b27},
      {b28, b29, false, b29},                    // a wish never covers an unavailability
      {b28, b29, true, b29 | b28},
  });
}

TEST(WinDisponibilite, ReplacingAndErasingKinds) {
  VerifierCombinaisons(&CombinerRemplacerGenres, {
      {b29, b30 | b27 | 4, false, b29 | 4},
      {0, b30 | 4, true, b30 | 4},
  });
  VerifierCombinaisons(&CombinerEffacer, {
      {b30, b30 | b28, false, b28},
      {b30, b30, true, 0},        // held a kind before: no mark
      {b30, 0, true, b27},        // held none: complete
      {b30, 3, false, 3},
  });
}

TEST(WinDisponibilite, PaintingAndErasingInExtractionMode) {
  VerifierCombinaisons(&CombinerPeindreExtraction, {
      {b29, 0, false, b29},
      {b29, 0, true, b29 | b26},
      {b29, b30, false, b30},
      {b29, b25, true, b25 | b29},
      {b29, b25 | b26, true, b25 | b26},
      {b25, b29, false, b25},
      {b25, b29, true, b25 | b26},
      {b25, b30, false, b30},
      {b25, b30, true, b30 | b25},
      {b30, b25 | b29, false, b30},
      {b30, b29, true, b30 | b26},
      {b28, b29, true, b29},  // no other painted kind in this mode
  });
  VerifierCombinaisons(&CombinerEffacerExtraction, {
      {b29, b29 | b26, false, 0},
      {b29, b29 | b30 | b26, true, b30 | b26},
      {b29, b29 | b24, true, b26},
      {b30, b30 | b29, true, b29},
  });
  VerifierCombinaisons(&CombinerReinitialiser, {
      {0, b24 | b25 | b26 | b29 | b30, false, 0},
      {0, b24 | b25 | b26 | b29 | b30 | b28 | 7, false, 0},
      {0, b30 | b28 | b27 | 7, false, b30},
      {0, b24 | b26, false, b24 | b26},
  });
}

class WinDisponibiliteBase : public TBaseGrilles {};

TEST_F(WinDisponibiliteBase, WeeklyLayerMarksCompleteOnlyWhenEveryWeekIsCovered) {
  const uint32_t prof = Prof("Martin");
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 0, 1);        // every week
  Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 2, 2, TypeDomaine{1, 3});    // some weeks A only
  Dispo(GA::GA_Professeur, prof, GD::GD_Priorite1, 3, 3);
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, 4, 4, TypeDomaine{40});  // outside the year
  TypeKVORessource g = KvORessourceVide(B.get());
  AjouterCoucheDisponibilites(B.get(), TypeGenreRessource::Professeur, prof, Annee(), g);
  EXPECT_EQ(g[0][0], b30 | b27);
  EXPECT_EQ(g[1][1], b30 | b27);
  EXPECT_EQ(g[0][2], b28);
  EXPECT_EQ(g[1][2], 0u);
  EXPECT_EQ(g[0][3], b26 | b24);
  EXPECT_EQ(g[0][4] | g[1][4], 0u);
  EXPECT_EQ(g[0][5], 0u);
}

TEST_F(WinDisponibiliteBase, PartsFollowTheirClassAndGroupsHaveNone) {
  const uint32_t classe = Classe("6A");
  kvo::TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
  p.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, p);
  const uint32_t groupe = Groupe("G");
  Dispo(GA::GA_Classe, classe, GD::GD_IndisponibiliteDure, 7, 7);
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::PartieDivision, partie, 5, 7), b30);
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Groupe, groupe, 5, 7), 0u);
  TypeGenreArticleDispo genre;
  uint32_t numero;
  EXPECT_FALSE(ArticleDisponibilitesDeRessource(B.get(), TypeGenreRessource::Groupe, groupe, genre, numero));
}

TEST_F(WinDisponibiliteBase, StrongestKindOnAPlace) {
  const uint32_t prof = Prof("Martin");
  Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 0, 9);
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, 2, 3, Semaines(1, 10));
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 3, 3, TypeDomaine{5});
  Dispo(GA::GA_Professeur, prof, GD::GD_Priorite2, 8, 8);
  struct Cas {
    int32_t Semaine;
    uint32_t Place, Bit;
  };
  const Cas cas[] = {{1, 0, b28}, {1, 2, b29}, {11, 2, b28}, {5, 3, b30}, {6, 3, b29}, {1, 8, b28},
                     {1, 10, 0},  {0, 0, 0},   {53, 0, 0},    {55, 0, 0},   {200, 0, 0}, {-1, 0, 0}};
  for (const Cas& c : cas)
    EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Professeur, prof, c.Semaine, c.Place), c.Bit)
        << c.Semaine << " " << c.Place;
  // over several weeks: the strongest of each week together
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Professeur, prof, Semaines(4, 12), 3u),
            b30 | b29 | b28);
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Professeur, prof, Semaines(4, 10), 3u),
            b30 | b29);
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Professeur, prof, TypeDomaine{5}, 3u), b30);
  EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), TypeGenreRessource::Professeur, prof, Semaines(11, 12), 2u), b28);
}

TEST_F(WinDisponibiliteBase, StrongestKindOnAPlaceOfTheCurrentArticle) {
  const uint32_t p1 = Prof("Martin"), p2 = Prof("Durand");
  Dispo(GA::GA_Professeur, p1, GD::GD_IndisponibiliteDure, 0, 0);
  Dispo(GA::GA_Professeur, p2, GD::GD_IndisponibiliteSouple, 0, 1, Semaines(1, 4));
  const uint32_t classe = Classe("6A");
  kvo::TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, pc);
  Dispo(GA::GA_Classe, classe, GD::GD_Voeu, 2, 2);
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Courant;
    int32_t Semaine;
    uint32_t Place, Bit;
  };
  const Cas cas[] = {{G::Professeur, p1, 1, 0, b30},  {G::Professeur, p2, 1, 0, b29},
                     {G::Professeur, p2, 5, 0, 0},    {G::Professeur, p2, 2, 1, b29},
                     {G::Professeur, p1, 2, 1, 0},    {G::Professeur, 0, 1, 0, 0},  // on no article
                     {G::Professeur, p1, 53, 0, 0},   {G::PartieDivision, partie, 7, 2, b28},
                     {G::Classe, classe, 7, 2, b28},  {G::Classe, 0, 7, 2, 0}};
  for (const Cas& c : cas) {
    B->TableDuGenreRessource(c.Genre)->AccederParNumero(c.Courant);
    EXPECT_EQ(GenreDisponibiliteSurPlace(B.get(), c.Genre, c.Semaine, c.Place), c.Bit)
        << int(c.Genre) << " " << c.Courant << " " << c.Semaine << " " << c.Place;
  }
}

TEST_F(WinDisponibiliteBase, CurrentAvailabilityAgainstACalendar) {
  // a calendar of three trimesters of twelve weeks; week A the odd weeks
  TypeCalendrier cal = B->FCalendrier->NouvelArticle();
  cal.Libelle = QStringLiteral("Trimestres");
  cal.Rang = 1;
  const uint32_t trimestres = Creer(B->FCalendrier, cal);
  for (int debut : {1, 13, 25}) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Libelle = QStringLiteral("T%1").arg(debut / 12 + 1);
    p.DomainePeriode = Semaines(debut, debut + 11);
    TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    r.NumeroPeriodeCalendrier = Creer(B->FPeriodeCalendrier, p);
    r.NumeroCalendrier = trimestres;
    r.NumeroAlternance = uint32_t(debut);
    Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
  }
  const uint32_t prof = Prof("Martin");
  const TypeDomaine semainesB = B->FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ2];
  struct Cas {
    const char* Nom;
    uint32_t Dispo;
    bool SansCalendrier, AvecCalendrier;
  } const cas[] = {
      {"the whole year", Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 0, 1), false, false},
      {"every week B", Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 2, 2, semainesB), false, false},
      {"a whole trimester", Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 3, 3, Semaines(13, 24)), true, false},
      {"part of a trimester", Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 4, 4, Semaines(1, 10)), true, true},
      {"a course's", Dispo(GA::GA_Cours, Cours(0, 1), GD::GD_Voeu, 0, 0, Semaines(1, 10)), false, false},
      {"no current record", 0, false, false},
  };
  for (const Cas& c : cas) {
    B->FDisponibilite->AccederParNumero(c.Dispo);
    ASSERT_EQ(B->FDisponibilite->NumeroArticleCourant(), c.Dispo) << c.Nom;
    EXPECT_EQ(DisponibiliteIncompatibleAvecCalendrier(B.get(), 0), c.SansCalendrier) << c.Nom;
    EXPECT_EQ(DisponibiliteIncompatibleAvecCalendrier(B.get(), trimestres), c.AvecCalendrier) << c.Nom;
  }
  // the current record deleted: nothing to test
  const uint32_t d = Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 5, 5, Semaines(1, 10));
  ASSERT_TRUE(B->FDisponibilite->AccederParNumero(d));
  ASSERT_TRUE(B->FDisponibilite->DetruireArticle(d));
  EXPECT_FALSE(DisponibiliteIncompatibleAvecCalendrier(B.get(), trimestres));
}

TEST_F(WinDisponibiliteBase, CoveringAPlaceWithOrWithoutSoftKinds) {
  const uint32_t salle = Salle("S1");
  Dispo(GA::GA_Salle, salle, GD::GD_IndisponibiliteSouple, 4, 4);
  Dispo(GA::GA_Salle, salle, GD::GD_Voeu, 5, 5);
  Dispo(GA::GA_Salle, salle, GD::GD_Priorite2, 6, 6, TypeDomaine{2});
  const auto couvre = [&](bool souple, uint32_t place, TypeDomaine d = DomaineComplet) {
    return DisponibiliteCouvrePlace(B.get(), TypeGenreRessource::Salle, salle, d, souple, place);
  };
  EXPECT_TRUE(couvre(true, 4));
  EXPECT_FALSE(couvre(false, 4));
  EXPECT_FALSE(couvre(true, 5));  // a wish covers nothing
  EXPECT_TRUE(couvre(false, 6));
  EXPECT_FALSE(couvre(false, 6, TypeDomaine{3}));
}

TEST_F(WinDisponibiliteBase, DaysWithAFreeRun) {
  // day 0: places 2 and 5 busy every week; day 1: place 13 busy in week 4
  std::vector<TypeDomaine> occupes(B->FParametresGrille->FPlacesParSemaine);
  occupes[2] = occupes[5] = Annee();
  occupes[13] = TypeDomaine{4};
  const std::vector<TypeDomaine> trois = JoursAvecPlageLibre(B.get(), occupes, Semaines(1, 6), 3);
  ASSERT_EQ(trois.size(), 5u);
  EXPECT_EQ(trois[0], Semaines(1, 6));  // places 6 to 8
  EXPECT_EQ(trois[1], Semaines(1, 6));
  const std::vector<TypeDomaine> sept = JoursAvecPlageLibre(B.get(), occupes, Semaines(1, 6), 7);
  EXPECT_EQ(sept[0], DomaineVide);
  EXPECT_EQ(sept[1], Semaines(1, 6) - TypeDomaine{4});  // every run of 7 holds place 13
  const std::vector<TypeDomaine> dix = JoursAvecPlageLibre(B.get(), occupes, Semaines(1, 6), 10);
  EXPECT_EQ(dix[1], Semaines(1, 6) - TypeDomaine{4});
  EXPECT_EQ(dix[2], Semaines(1, 6));
  EXPECT_EQ(JoursAvecPlageLibre(B.get(), occupes, Semaines(1, 6), 11)[2], DomaineVide);
  // weeks outside 1..52 are never answered
  EXPECT_EQ(JoursAvecPlageLibre(B.get(), occupes, TypeDomaine::DepuisMot(~0ull), 1)[2], DomaineComplet);
}

TEST_F(WinDisponibiliteBase, PossibleDaysOfACourseAndOfAResource) {
  const uint32_t cours = Cours(0, 3);
  for (uint32_t j = 0; j < 4; ++j) Dispo(GA::GA_Cours, cours, GD::GD_IndisponibiliteDure, j * 10 + 2, j * 10 + 8);
  Dispo(GA::GA_Cours, cours, GD::GD_IndisponibiliteSouple, 40, 49);  // soft: ignored for a course
  const std::vector<TypeDomaine> jours = JoursPossiblesDuCours(B.get(), cours, Annee());
  EXPECT_EQ(jours, (std::vector<TypeDomaine>{{}, {}, {}, {}, Annee()}));

  const uint32_t prof = Prof("Martin");
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, 40, 49);
  EXPECT_EQ(JoursPossiblesDeRessource(B.get(), TypeGenreRessource::Professeur, prof, Annee(), 2)[4], DomaineVide);
  TypeDiagnostics ignorees;
  ignorees.Inclure(TypeDiagnostic::DiagIndisponibiliteSoupleProf);
  B->FParametresCalculateur->SetIndispANePasAppliquer(ignorees);
  EXPECT_EQ(JoursPossiblesDeRessource(B.get(), TypeGenreRessource::Professeur, prof, Annee(), 2)[4], Annee());
}

TEST_F(WinDisponibiliteBase, CourseAvailabilityGrid) {
  const uint32_t cours = Cours(0, 1);
  Dispo(GA::GA_Cours, cours, GD::GD_Voeu, 0, 0);
  Dispo(GA::GA_Cours, cours, GD::GD_IndisponibiliteSouple, 1, 1);
  Dispo(GA::GA_Cours, cours, GD::GD_IndisponibiliteDure, 2, 2);
  kvo::TypeCours c = B->FCours->Get(cours);
  c.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1};
  ASSERT_TRUE(B->FCours->ModifierArticle(cours, c));
  auto a = std::make_unique<TypeSimpleKvOJourRessource>(), b = std::make_unique<TypeSimpleKvOJourRessource>();
  a->fill(0);
  b->fill(0);
  TypeKVOCours grilles{{a.get(), b.get()}};
  GrilleDisponibilitesCours(B.get(), cours, grilles, Annee(), true);
  EXPECT_EQ((*a)[0], b29 | b26);
  EXPECT_EQ((*a)[1], b25 | b26);
  EXPECT_EQ((*a)[2], b30 | b26);
  EXPECT_EQ((*a)[3], b26);
  EXPECT_EQ((*b)[3], b26 | b24);  // a week-A course: week B is closed to it
  EXPECT_TRUE(IndisponibiliteCoursCouvrePlace(B.get(), cours, 2));
  EXPECT_FALSE(IndisponibiliteCoursCouvrePlace(B.get(), cours, 1));
  // without the mark, the cells that differ take the union without bit 26
  (*b)[0] = b26 | 9;
  GrilleDisponibilitesCours(B.get(), cours, grilles, Annee(), false);
  EXPECT_EQ((*b)[0], b29 | 9);
  EXPECT_EQ((*b)[3], b26);
}

TEST_F(WinDisponibiliteBase, EditionMarksOfAResource) {
  const uint32_t prof = Prof("Martin");
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, 0, 1);
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 3, 3);
  Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 5, 5);
  auto a = std::make_unique<TypeSimpleKvOJourRessource>(), b = std::make_unique<TypeSimpleKvOJourRessource>();
  a->fill(0);
  b->fill(0);
  (*a)[1] = 12;
  TypeKVOCours grilles{{a.get(), b.get()}};
  MarquerDisponibilitesEdition(B.get(), TypeGenreRessource::Professeur, prof, Annee(), grilles);
  EXPECT_EQ((*b)[1], b27 | 12);
  EXPECT_EQ((*a)[3], b28);
  EXPECT_EQ((*b)[5], 0u);
}

}  // namespace
}  // namespace kvo
