#include "domain/calendar/WinDispo.h"

#include <gtest/gtest.h>

#include "tests/domain/calendar/BaseGrilles.h"

namespace kvo {
namespace {

using kvotest::TBaseGrilles;
using G = TypeGenreRessource;
constexpr uint32_t b27 = cBitComplet, b28 = cBitVoeu, b29 = cBitIndispoSouple, b30 = cBitIndispoDure;
constexpr uint32_t cPlusieurs = 16777215;

TEST(KvOAnnuel, ReadsAndWritesOutsideTheRowsDoNothing) {
  Owned<TKvOAnnuel> k(Create<TKvOAnnuel>(10));
  struct Cas {
    int32_t Semaine;
    uint32_t Place;
    bool Dedans;
  };
  const Cas cas[] = {{0, 0, true},    {52, 9, true},   {1, 10, false}, {53, 0, false},
                     {55, 0, false},  {200, 0, false}, {-1, 0, false}, {0, 0xFFFFFFFF, false}};
  for (const Cas& c : cas) {
    k->SetCellule(c.Semaine, c.Place, b30 | 5);
    EXPECT_EQ(k->Cellule(c.Semaine, c.Place), c.Dedans ? b30 | 5 : 0) << c.Semaine << " " << c.Place;
    k->SetValeur(c.Semaine, c.Place, 7);
    k->SetGenres(c.Semaine, c.Place, b28 | 99);  // the value part of the kinds is ignored
    EXPECT_EQ(k->Valeur(c.Semaine, c.Place), c.Dedans ? 7u : 0u);
    EXPECT_EQ(k->Genres(c.Semaine, c.Place), c.Dedans ? b28 : 0u);
  }
  Owned<TKvOAnnuel> vide(Create<TKvOAnnuel>(0));  // a grid of no place
  vide->SetCellule(1, 0, 5);
  EXPECT_EQ(vide->Cellule(1, 0), 0u);
  vide->Vider(-1);
  uint32_t jour[2] = {9, 9};
  vide->CopierSemaineJourDeLKVO(1, 0, jour, 2);
  EXPECT_EQ(jour[0] + jour[1], 0u);
}

TEST(KvOAnnuel, GridsLargerThanTheCellArraysAreRefused) {
  Owned<TKvOAnnuel> plus(Create<TKvOAnnuel>(16384));
  plus->SetCellule(52, 16383, 3);
  EXPECT_EQ(plus->Cellule(52, 16383), 3u);
  EXPECT_THROW(Create<TKvOAnnuel>(16385), ERangeError);
}

TEST(KvOAnnuel, EmptyingDuplicatingAndCopyingADay) {
  Owned<TKvOAnnuel> k(Create<TKvOAnnuel>(6));
  for (int32_t s = 0; s <= 52; ++s)
    for (uint32_t p = 0; p < 6; ++p) k->SetCellule(s, p, uint32_t(s * 10 + p + 1));
  Owned<TKvOAnnuel> copie(k->Dupliquer());
  k->Vider(53);
  k->Vider(-2);
  EXPECT_EQ(k->Cellule(52, 5), 526u);
  k->Vider(3);
  EXPECT_EQ(k->Cellule(3, 2), 0u);
  EXPECT_EQ(k->Cellule(4, 2), 43u);
  uint32_t jour[3];
  copie->CopierSemaineJourDeLKVO(3, 1, jour, 3);  // day 1: places 3 to 5
  EXPECT_EQ(jour[0], 34u);
  EXPECT_EQ(jour[2], 36u);
  copie->CopierSemaineJourDeLKVO(3, 1, nullptr, 3);
  k->Vider(-1);
  EXPECT_EQ(k->Cellule(0, 0) + k->Cellule(52, 5) + k->Cellule(4, 2), 0u);
  EXPECT_EQ(copie->Cellule(0, 0), 1u);
}

TEST(KvOAnnuel, CourseNumbersBeyondTwentyFourBitsAreRefused) {
  EXPECT_EQ(ValeurDeCours(16777214), 16777214u);
  EXPECT_THROW(ValeurDeCours(cPlusieurs), ERangeError);
  EXPECT_THROW(ValeurDeCours(0x01000003), ERangeError);
}

class KvOAnnuelRessource : public TBaseGrilles {
 protected:
  void SetUp() override {
    TBaseGrilles::SetUp();
    K.reset(Create<TKvOAnnuelRessource>(B.get(), false));  // sized to the grid made above
  }
  Owned<TKvOAnnuelRessource> K;
  uint32_t CoursDe(G AGenre, uint32_t ARessource, uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine = Annee()) {
    const uint32_t c = Cours(APlace, ADuree, S::EnseignementNormal, E::Pose, ADomaine);
    Relation(c, AGenre, ARessource);
    return c;
  }
};

TEST_F(KvOAnnuelRessource, CollisionsGiveSeveralCoursesInTheWeekAndInRowZero) {
  const uint32_t prof = Prof("Martin");
  const uint32_t a = CoursDe(G::Professeur, prof, 3, 2, Semaines(1, 4));
  CoursDe(G::Professeur, prof, 4, 1, TypeDomaine{2});
  const uint32_t c = CoursDe(G::Professeur, prof, 20, 1, TypeDomaine{7});
  K->AjouterRessourceNumeroDuGenre(G::Professeur, prof, 0, false, 0, Annee(), false);
  EXPECT_EQ(K->Valeur(1, 3), a);
  EXPECT_EQ(K->Valeur(1, 4), a);
  EXPECT_EQ(K->Valeur(2, 4), cPlusieurs);
  EXPECT_EQ(K->Valeur(5, 3), 0u);
  EXPECT_EQ(K->Valeur(0, 3), a);
  EXPECT_EQ(K->Valeur(0, 4), cPlusieurs);
  EXPECT_EQ(K->Valeur(0, 20), c);
  EXPECT_EQ(K->FNombreRessource, 1u);
  EXPECT_FALSE(K->FPourGroupeDeSalles);
}

TEST_F(KvOAnnuelRessource, ARoomGroupCountsItsCourses) {
  kvo::TypeSalle s = B->FSalle->NouvelArticle();
  s.Nom = QStringLiteral("Gymnase");
  s.NombreDOccurences = 2;
  const uint32_t gymnase = Creer(B->FSalle, s);
  CoursDe(G::Salle, gymnase, 6, 1);
  CoursDe(G::Salle, gymnase, 6, 2, TypeDomaine{1});
  K->AjouterCoursDeRessourceNumeroDuGenre(G::Salle, gymnase, false, 0, Annee(), false);
  EXPECT_TRUE(K->FPourGroupeDeSalles);
  EXPECT_EQ(K->Valeur(1, 6), 2u);
  EXPECT_EQ(K->Valeur(2, 6), 1u);
  EXPECT_EQ(K->Valeur(1, 7), 1u);
  EXPECT_EQ(K->Valeur(0, 6), 2u);
  TypeKVORessource g;
  K->ConvertirEnKvORessource(g, Annee());
  EXPECT_EQ(g[0][6], 2u);  // the most of the weeks folded
  EXPECT_EQ(g[1][6], 1u);
}

TEST_F(KvOAnnuelRessource, CoursesSkippedByTheWalk) {
  const uint32_t prof = Prof("Martin");
  CoursDe(G::Professeur, prof, 49, 2);  // its last place leaves the week
  const uint32_t nonExtrait = CoursDe(G::Professeur, prof, 10, 1);
  const uint32_t exclu = CoursDe(G::Professeur, prof, 11, 1);
  const uint32_t pere = CoursDe(G::Professeur, prof, 12, 1);
  kvo::TypeCours c = B->FCours->Get(pere);
  c.Parente = TypeParenteCours::CoursPere;
  ASSERT_TRUE(B->FCours->ModifierArticle(pere, c));
  c = B->FCours->Get(nonExtrait);
  c.EstExtrait = false;
  ASSERT_TRUE(B->FCours->ModifierArticle(nonExtrait, c));
  const uint32_t garde = CoursDe(G::Professeur, prof, 13, 1);
  c = B->FCours->Get(garde);
  c.EstExtrait = true;
  ASSERT_TRUE(B->FCours->ModifierArticle(garde, c));
  K->AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, prof, false, exclu, Annee(), false);
  for (uint32_t p : {48u, 49u, 11u, 12u}) EXPECT_EQ(K->Valeur(0, p), 0u) << p;
  EXPECT_EQ(K->Valeur(0, 10), nonExtrait);
  EXPECT_EQ(K->Valeur(0, 13), garde);
  K->Vider(-1);
  K->AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, prof, true, 0, Annee(), false);  // extracted only
  EXPECT_EQ(K->Valeur(0, 10), 0u);
  EXPECT_EQ(K->Valeur(0, 13), garde);
}

TEST_F(KvOAnnuelRessource, ForSubstitutesCancelledWeeksAreLeftOut) {
  const uint32_t prof = Prof("Martin");
  const uint32_t c = CoursDe(G::Professeur, prof, 0, 1, Semaines(1, 4));
  kvo::TypeAnnulationCours a = B->FAnnulationCours->NouvelArticle();
  a.NumeroCours = c;
  a.GenreCauseAnnulation = kvo::TypeGenreCauseAnnulation::gcaManuelle;
  a.DomaineAnnulation = TypeDomaine{2, 3};
  Creer(B->FAnnulationCours, a);
  Owned<TKvOAnnuelRessource> substituts(Create<TKvOAnnuelRessource>(B.get(), true));
  substituts->AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, prof, false, 0, Annee(), false);
  K->AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, prof, false, 0, Annee(), false);
  for (int32_t s : {1, 2, 3, 4}) {
    EXPECT_EQ(K->Valeur(s, 0), c) << s;
    EXPECT_EQ(substituts->Valeur(s, 0), s == 2 || s == 3 ? 0u : c) << s;
  }
}

TEST_F(KvOAnnuelRessource, FoldingFollowsTheFortnights) {
  const uint32_t prof = Prof("Martin");
  const uint32_t a = CoursDe(G::Professeur, prof, 0, 1, TypeDomaine{1, 3, 5});
  const uint32_t b = CoursDe(G::Professeur, prof, 1, 1, TypeDomaine{2});
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 5, 5);                   // every week
  Dispo(GA::GA_Professeur, prof, GD::GD_Voeu, 6, 6, TypeDomaine{1, 3});                // some weeks A
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteSouple, 7, 7, Semaines(1, 36).Exclure(36));
  K->AjouterRessourceNumeroDuGenre(G::Professeur, prof, 0, false, 0, Annee(), false);
  EXPECT_EQ(K->Cellule(1, 5), b30 | b27);  // one resource: complete
  TypeKVORessource g;
  K->ConvertirEnKvORessource(g, Annee());
  EXPECT_EQ(g[0][0], a);
  EXPECT_EQ(g[1][0], 0u);
  EXPECT_EQ(g[1][1], b);
  EXPECT_EQ(g[0][5], b30 | b27);
  EXPECT_EQ(g[1][5], b30 | b27);
  EXPECT_EQ(g[0][6], b28);        // weeks without the wish
  EXPECT_EQ(g[1][6], 0u);
  EXPECT_EQ(g[0][7], b29 | b27);  // week 36 is week B
  EXPECT_EQ(g[1][7], b29);
  K->ConvertirEnKvORessource(g, TypeDomaine{40});  // in neither fortnight
  EXPECT_EQ(std::count(g[0].begin(), g[0].end(), 0u) + std::count(g[1].begin(), g[1].end(), 0u), 100);
}

TEST_F(KvOAnnuelRessource, OneGridLeavesOutTheHolidayWeeks) {
  B->FParametresAnnee->SetSemainesCompletesFeriees(TypeDomaine{3});
  const uint32_t prof = Prof("Martin");
  CoursDe(G::Professeur, prof, 0, 1, TypeDomaine{3});
  const uint32_t c = CoursDe(G::Professeur, prof, 1, 1, TypeDomaine{3, 4});
  K->AjouterCoursDeRessourceNumeroDuGenre(G::Professeur, prof, false, 0, Annee(), false);
  TypeSimpleKVORessource g;
  K->ConvertirEnSimpleKvORessource(g, Annee());
  ASSERT_EQ(g.size(), 50u);
  EXPECT_EQ(g[0], 0u);
  EXPECT_EQ(g[1], c);
}

TEST_F(KvOAnnuelRessource, SeveralResourcesKeepCompleteOnlyWhereTheyAgree) {
  const uint32_t p1 = Prof("Martin"), p2 = Prof("Durand");
  Dispo(GA::GA_Professeur, p1, GD::GD_IndisponibiliteDure, 0, 1);
  Dispo(GA::GA_Professeur, p1, GD::GD_IndisponibiliteDure, 4, 4);
  Dispo(GA::GA_Professeur, p2, GD::GD_Voeu, 1, 1);
  Dispo(GA::GA_Professeur, p2, GD::GD_Voeu, 6, 6);
  K->AjouterDisponibilitesDeRessourceNumeroDuGenre(G::Professeur, p1, 0, Annee(), false);
  K->AjouterDisponibilitesDeRessourceNumeroDuGenre(G::Professeur, p2, 0, Annee(), false);
  EXPECT_EQ(K->FNombreRessource, 2u);
  EXPECT_EQ(K->Cellule(1, 0), b30);        // the second has nothing there
  EXPECT_EQ(K->Cellule(1, 1), b30 | b28);  // kinds differ
  EXPECT_EQ(K->Cellule(0, 1), b30 | b28);
  EXPECT_EQ(K->Cellule(1, 4), b30);
  EXPECT_EQ(K->Cellule(1, 6), b28);
  K->Vider(-1);
  EXPECT_EQ(K->FNombreRessource, 0u);
  EXPECT_EQ(K->Cellule(1, 1), 0u);
}

TEST_F(KvOAnnuelRessource, CurrentArticleFormsAddTheArticleTheTableIsOn) {
  const uint32_t p1 = Prof("Martin"), p2 = Prof("Durand");
  CoursDe(G::Professeur, p1, 0, 1);
  const uint32_t c2 = CoursDe(G::Professeur, p2, 1, 1, Semaines(1, 4));
  const uint32_t sauf = CoursDe(G::Professeur, p2, 2, 1);
  Dispo(GA::GA_Professeur, p1, GD::GD_IndisponibiliteDure, 5, 5);
  Dispo(GA::GA_Professeur, p2, GD::GD_Voeu, 6, 6, Semaines(1, 10));
  // on no article: nothing added, no resource counted
  ASSERT_FALSE(B->FProfesseur->AccederParNumero(0));
  K->AjouterCoursDeRessourceCouranteDuGenre(G::Professeur, false, 0, Annee());
  K->AjouterDisponibilitesDeRessourceCouranteDuGenre(G::Professeur, false, 0, Annee());
  EXPECT_EQ(K->FNombreRessource, 0u);
  for (uint32_t p = 0; p < 7; ++p) EXPECT_EQ(K->Cellule(0, p), 0u) << p;

  ASSERT_TRUE(B->FProfesseur->AccederParNumero(p2));
  K->AjouterCoursDeRessourceCouranteDuGenre(G::Professeur, false, sauf, Semaines(3, 36));
  EXPECT_EQ(K->FNombreRessource, 1u);
  EXPECT_EQ(K->FGenreRessource, G::Professeur);
  EXPECT_EQ(K->FNumeroRessource, p2);
  EXPECT_EQ(K->Valeur(0, 0), 0u);   // the other teacher's course
  EXPECT_EQ(K->Valeur(2, 1), 0u);   // outside the domain asked
  EXPECT_EQ(K->Valeur(3, 1), c2);
  EXPECT_EQ(K->Valeur(0, 2), 0u);   // the course left out
  EXPECT_EQ(K->Cellule(1, 6), 0u);  // courses only
  K->AjouterDisponibilitesDeRessourceCouranteDuGenre(G::Professeur, false, 0, Semaines(9, 36));
  EXPECT_EQ(K->FNombreRessource, 2u);
  EXPECT_EQ(K->Genres(8, 6), 0u);
  EXPECT_EQ(K->Genres(9, 6), b28);
  EXPECT_EQ(K->Genres(10, 6), b28);
  EXPECT_EQ(K->Genres(11, 6), 0u);
  EXPECT_EQ(K->Genres(9, 5), 0u);   // the other teacher's
  EXPECT_EQ(K->Valeur(9, 6), 0u);   // availabilities only
}

TEST_F(KvOAnnuelRessource, CurrentClassWithOrWithoutItsParts) {
  const uint32_t classe = Classe("6A");
  kvo::TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, pc);
  const uint32_t cc = CoursDe(G::Classe, classe, 0, 1);
  const uint32_t cp = CoursDe(G::PartieDivision, partie, 1, 1);
  Dispo(GA::GA_Classe, classe, GD::GD_IndisponibiliteSouple, 3, 3);
  ASSERT_TRUE(B->FClasse->AccederParNumero(classe));
  K->AjouterCoursDeRessourceCouranteDuGenre(G::Classe, false, 0, Annee());
  EXPECT_EQ(K->Valeur(1, 0), cc);
  EXPECT_EQ(K->Valeur(1, 1), 0u);
  K->Vider(-1);
  K->AjouterCoursDeRessourceCouranteDuGenre(G::Classe, true, 0, Annee());
  EXPECT_EQ(K->Valeur(1, 0), cc);
  EXPECT_EQ(K->Valeur(1, 1), cp);
  // a part has its class's availabilities
  K->Vider(-1);
  ASSERT_TRUE(B->FPartieDeClasse->AccederParNumero(partie));
  K->AjouterDisponibilitesDeRessourceCouranteDuGenre(G::PartieDivision, false, 0, Annee());
  EXPECT_EQ(K->FNumeroRessource, partie);
  EXPECT_EQ(K->Cellule(1, 3), b29 | b27);
}

TEST(GrillesHebdo, CumulatingAndMergingCells) {
  struct Cas {
    uint32_t Source, Cible;
    uint32_t Somme, Nomme, AvecValeurs, Genres, SoupleDure;
  };
  const Cas cas[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {5, 0, 5, 5, 5, 0, 0},
      {5, 5, 10, 5, 5, 0, 0},
      {5, 6, 11, cPlusieurs, 5, 0, 0},
      {0, 6, 6, 6, 0, 0, 0},
      {b28 | 2, b30 | 3, b28 | b30 | 5, b28 | b30 | cPlusieurs, b28 | b30 | 2, b28 | b30, b28 | b30},
      {b29 | b27, b29, b29 | b27, b29 | b27, b29 | b27, b29, b30 | b29},  // complete and already there
      {b29 | b27, b28, b29 | b28 | b27, b29 | b28 | b27, b29 | b28 | b27, b29 | b28, b30 | b28},
      {cPlusieurs, 4, cPlusieurs, cPlusieurs, cPlusieurs, 0, 0},
  };
  for (const Cas& c : cas) {
    const TypeKVORessource source{{{c.Source}, {c.Source}}};
    TypeKVORessource somme{{{c.Cible}, {c.Cible}}}, nomme = somme, valeurs = somme, genres = somme, dure = somme;
    CumulerGrillesHebdo(true, source, somme);
    CumulerGrillesHebdo(false, source, nomme);
    FusionnerIndisponibilites(source, valeurs, true, false);
    FusionnerIndisponibilites(source, genres, false, false);
    FusionnerIndisponibilites(source, dure, false, true);
    EXPECT_EQ(somme[1][0], c.Somme) << std::hex << c.Source << " " << c.Cible;
    EXPECT_EQ(nomme[1][0], c.Nomme) << std::hex << c.Source << " " << c.Cible;
    EXPECT_EQ(valeurs[0][0], c.AvecValeurs) << std::hex << c.Source << " " << c.Cible;
    EXPECT_EQ(genres[0][0], c.Genres) << std::hex << c.Source << " " << c.Cible;
    EXPECT_EQ(dure[0][0], c.SoupleDure) << std::hex << c.Source << " " << c.Cible;
  }
}

class GrillesHebdoBase : public TBaseGrilles {};

TEST_F(GrillesHebdoBase, WeeklyGridsOfAResource) {
  const uint32_t prof = Prof("Martin");
  const uint32_t a = Cours(0, 2);
  const uint32_t b = Cours(0, 1);
  const uint32_t ab = Cours(5, 1);
  for (uint32_t c : {a, b, ab}) Relation(c, G::Professeur, prof);
  const auto periode = [&](uint32_t n, TypeGenrePeriode p) {
    kvo::TypeCours c = B->FCours->Get(n);
    c.Periode = p;
    ASSERT_TRUE(B->FCours->ModifierArticle(n, c));
  };
  periode(a, TypeGenrePeriode::SemaineA);
  periode(b, TypeGenrePeriode::SemaineB);
  periode(ab, TypeGenrePeriode::SemaineAB);
  Dispo(GA::GA_Professeur, prof, GD::GD_IndisponibiliteDure, 1, 1);
  TypeKVORessource g;
  GrilleHebdoRessource(B.get(), G::Professeur, prof, false, g, false, Annee());
  EXPECT_EQ(g[0][0], a);
  EXPECT_EQ(g[1][0], b);
  EXPECT_EQ(g[0][1], a | b30 | b27);
  EXPECT_EQ(g[1][1], b30 | b27);
  EXPECT_EQ(g[0][5], ab);
  EXPECT_EQ(g[1][5], ab);
  GrilleHebdoRessource(B.get(), G::Professeur, prof, true, g, false, Annee());
  EXPECT_EQ(g[0][0], 1u);
  EXPECT_EQ(g[1][5], 1u);
  EXPECT_EQ(g[0][2], 0u);
}

TEST_F(GrillesHebdoBase, CurrentArticleFormFollowsTheTable) {
  const uint32_t p1 = Prof("Martin"), p2 = Prof("Durand");
  const uint32_t c1 = Cours(0, 1), c2 = Cours(3, 1);
  Relation(c1, G::Professeur, p1);
  Relation(c2, G::Professeur, p2);
  Dispo(GA::GA_Professeur, p2, GD::GD_IndisponibiliteDure, 4, 4);
  TypeKVORessource attendu, g;
  for (uint32_t prof : {p1, p2}) {
    ASSERT_TRUE(B->FProfesseur->AccederParNumero(prof));
    for (bool comptage : {false, true}) {
      GrilleHebdoRessource(B.get(), G::Professeur, prof, comptage, attendu, false, Annee());
      GrilleHebdoRessource(B.get(), G::Professeur, comptage, g, false, Annee());
      EXPECT_EQ(g, attendu) << prof << " " << comptage;
    }
  }
  EXPECT_EQ(g[0][3], 1u);
  EXPECT_EQ(g[1][4], b30 | b27);
  // on no article: empty grids of the week's places
  ASSERT_FALSE(B->FProfesseur->AccederParNumero(0));
  GrilleHebdoRessource(B.get(), G::Professeur, false, g, false, Annee());
  EXPECT_EQ(g, KvORessourceVide(B.get()));
}

}  // namespace
}  // namespace kvo
