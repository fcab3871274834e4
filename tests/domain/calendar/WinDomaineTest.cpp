#include "domain/calendar/WinDomaine.h"

#include <gtest/gtest.h>

#include "tests/domain/calendar/BaseCalendrier.h"

namespace kvo {
namespace {

using kvotest::Semaines;
using kvotest::UneSurDeux;
using P = TypeParenteCours;

// A trimester calendar (T1 1-12, T2 13-24, T3 25-36) and a semester one
// (S1 1-18, S2 19-36), both holding the whole-year period.
class WinDomaineTest : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    TBaseCalendrier::SetUp();
    T = Calendrier("Trimestres");
    T1 = Periode("T1", Semaines(1, 12), {T});
    T2 = Periode("T2", Semaines(13, 24), {T});
    T3 = Periode("T3", Semaines(25, 36), {T});
    Lier(Alternance(), AnneeComplete, T);
  }
  void Semestres() {
    S = Calendrier("Semestres");
    S1 = Periode("S1", Semaines(1, 18), {S});
    S2 = Periode("S2", Semaines(19, 36), {S});
    Lier(Alternance(), AnneeComplete, S);
  }
  uint32_t T = 0, T1 = 0, T2 = 0, T3 = 0, S = 0, S1 = 0, S2 = 0;
};

TEST_F(WinDomaineTest, DansDomaineOfTheCoursesOfAPeriod) {
  Semestres();
  const uint32_t echec = CoursCalendrier(T, E::EnEchec, DomaineVide, Semaines(1, 36));
  const uint32_t horsPeriode = CoursCalendrier(T, E::Pose, {14}, {14});
  const uint32_t potentielSeul = CoursCalendrier(T, E::Pose, {20}, {5, 20});
  const uint32_t autreCalendrier = CoursCalendrier(S, E::Pose, {3}, {3});
  const uint32_t pere = CoursCalendrier(T, E::Pose, {2, 30}, {2, 30}, P::CoursPere);
  const uint32_t filsDedans = CoursCalendrier(T, E::Pose, {2}, {2}, P::CoursFils, pere);
  const uint32_t filsDehors = CoursCalendrier(T, E::Pose, {30}, {30}, P::CoursFils, pere);
  const uint32_t pereAPoser = CoursCalendrier(T, E::APoser, DomaineVide, {30}, P::CoursPere);
  const uint32_t filsDuPereAPoser = CoursCalendrier(T, E::APoser, DomaineVide, {3}, P::CoursFils, pereAPoser);
  const uint32_t conseil = CoursCalendrier(T, E::Pose, {30}, {30}, {}, 0, S::ConseilDeClasse);
  TypeCours c = B->FCours->Get(conseil);
  c.DansDomaine = true;
  ASSERT_TRUE(B->FCours->ModifierArticle(conseil, c));

  CalculerDansDomaineTousLesCours(T1);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    bool Attendu;
  } const cas[] = {
      {"a failed course whose potential weeks meet the period", echec, true},
      {"a placed course outside the period", horsPeriode, false},
      {"a placed course whose potential weeks meet the period", potentielSeul, true},
      {"a course of another calendar", autreCalendrier, false},
      {"a placed father with one son in the period", pere, true},
      {"the son in the period", filsDedans, true},
      {"the son outside", filsDehors, false},
      {"a father to place counts by itself", pereAPoser, false},
      {"its son", filsDuPereAPoser, true},
      {"a council course is left as it was", conseil, true},
  };
  for (const Cas& x : cas) EXPECT_EQ(DansDomaine(x.Cours), x.Attendu) << x.Nom;

  // a son is computed through its father, for the displayed period when none is given
  EtatDomaine().NumeroPeriodeCalendrierCourante = T3;
  CalculerDansDomaineCoursEtFils(filsDedans);
  EXPECT_FALSE(DansDomaine(filsDedans));
  EXPECT_TRUE(DansDomaine(filsDehors));
  EXPECT_TRUE(DansDomaine(pere));
  EXPECT_TRUE(DansDomaine(echec)) << "other courses untouched";

  // a period that does not exist holds no week
  CalculerDansDomaineTousLesCours(9999);
  for (uint32_t n : {echec, potentielSeul, pere, filsDehors}) EXPECT_FALSE(DansDomaine(n));
  EXPECT_TRUE(DansDomaine(conseil));
}

TEST_F(WinDomaineTest, OpeningTheBaseShowsTheWholeYear) {
  const uint32_t cours = CoursCalendrier(T, E::Pose, {30}, {30});
  Cloturer(T1);
  EtatDomaine().DomaineAffichage = Semaines(1, 3);
  InitialiserDomainesPeriodeCourante();
  EXPECT_EQ(EtatDomaine().NumeroPeriodeCalendrierCourante, AnneeComplete);
  EXPECT_EQ(EtatDomaine().DomaineAffichage, DomaineComplet);
  EXPECT_TRUE(DansDomaine(cours));
  EXPECT_EQ(B->FRequetesDomaines->DomaineClotureParCalendrier(1), Semaines(1, 12));
  EXPECT_EQ(EtatDomaine().DomainesCalendriers, std::vector<TypeDomaine>(3, DomaineComplet));

  ChoisirPeriodeAffichee(T1);
  EXPECT_EQ(EtatDomaine().DomaineAffichage, Semaines(1, 12));
  EXPECT_FALSE(DansDomaine(cours));
  ChoisirPeriodeAffichee(0);
  EXPECT_EQ(EtatDomaine().DomaineAffichage, DomaineComplet);
}

TEST_F(WinDomaineTest, CalendarDomainsWithOneCalendar) {
  InitialiserDomainesPeriodeCourante();
  ChoisirPeriodeAffichee(T2);
  const std::vector<TypeDomaine> attendu{Semaines(13, 24), Semaines(13, 24), DomaineVide};
  EXPECT_EQ(EtatDomaine().DomainesCalendriers, attendu);
  ReinitialiserDomainesCalendriers();
  EXPECT_EQ(EtatDomaine().DomainesCalendriers, std::vector<TypeDomaine>(3, DomaineComplet));

  // closed weeks leave the calendar's entry, and the general one when every calendar closes them
  Cloturer(T1);
  B->FRequetesDomaines->InitialiserDomainesClotures();
  ChoisirPeriodeAffichee(AnneeComplete);
  EXPECT_EQ(EtatDomaine().DomaineCalendrier(1), Semaines(13, 36));
  EXPECT_EQ(EtatDomaine().DomaineCalendrier(0), Semaines(13, 36)) << "kept to the school year";
}

TEST_F(WinDomaineTest, CalendarDomainsWithTwoAndThreeCalendars) {
  Semestres();
  Cloturer(S1);
  InitialiserDomainesPeriodeCourante();
  ChoisirPeriodeAffichee(T2);
  const std::vector<TypeDomaine> deux{Semaines(13, 24), Semaines(13, 24), Semaines(19, 36)};
  EXPECT_EQ(EtatDomaine().DomainesCalendriers, deux);
  const uint32_t classeT = Classe("6A"), classeS = Classe("5A");
  for (auto [classe, calendrier] : {std::pair{classeT, T}, std::pair{classeS, S}}) {
    TypeClasse c = B->FClasse->Get(classe);
    c.NumeroCalendrier = calendrier;
    ASSERT_TRUE(B->FClasse->ModifierArticle(classe, c));
  }
  EXPECT_EQ(DomaineCalendrierDeRessource(G::Classe, classeS), Semaines(19, 36));
  EXPECT_EQ(DomaineCalendrierDeRessource(G::Professeur, Prof("Martin")), Semaines(13, 24)) << "no calendar";

  // a third calendar gets an entry of its own
  const uint32_t u = Calendrier("Troisième");
  Periode("U1", Semaines(1, 6), {u});
  Periode("U2", Semaines(7, 36), {u});
  const uint32_t classeU = Classe("4A");
  TypeClasse c = B->FClasse->Get(classeU);
  c.NumeroCalendrier = u;
  ASSERT_TRUE(B->FClasse->ModifierArticle(classeU, c));
  EXPECT_EQ(DomaineCalendrierDeRessource(G::Classe, classeU), Semaines(13, 24)) << "not computed yet: the general entry";
  B->FRequetesDomaines->InitialiserDomainesClotures();
  CalculerDomainesCalendriers();
  ASSERT_EQ(EtatDomaine().DomainesCalendriers.size(), 4u);
  EXPECT_EQ(EtatDomaine().DomaineCalendrier(3), Semaines(7, 36));
  EXPECT_EQ(DomaineCalendrierDeRessource(G::Classe, classeU), Semaines(7, 36));
  EXPECT_EQ(EtatDomaine().DomaineCalendrier(200), EtatDomaine().DomaineCalendrier(0));
  ReinitialiserDomainesCalendriers();
  EXPECT_EQ(EtatDomaine().DomainesCalendriers, std::vector<TypeDomaine>(4, DomaineComplet));

  TypeDomaine traitement;
  DomaineTraitementCalendrierDeRessource(G::Classe, classeS, {3}, traitement, true);
  EXPECT_EQ(traitement, DomaineVide) << "the first semester is closed";
  DomaineTraitementCalendrierDeRessource(G::Classe, classeS, {3}, traitement, false);
  EXPECT_EQ(traitement, Semaines(1, 18));
}

TEST_F(WinDomaineTest, FrequencyDomainsOfAMovedYear) {
  B->FParametresAnnee->FSemainesCompletesFeriees = TypeDomaine{10};
  struct Cas {
    const char* Nom;
    TypeDomaine QZ1, QZ2;
    int32_t Premiere, Derniere, AncienneDerniere;
    TypeDomaine AttenduQZ1, AttenduQZ2;
  } const cas[] = {
      {"two weeks earlier: week 2 takes the fortnight that did not open the year", UneSurDeux(2, 36),
       UneSurDeux(1, 35), -1, 34, 36, UneSurDeux(2, 36), UneSurDeux(1, 35)},
      {"the same year", UneSurDeux(1, 35), UneSurDeux(2, 36), 1, 36, 36, UneSurDeux(1, 35), UneSurDeux(2, 36)},
      {"a longer year goes on from the fortnight that did not close it", UneSurDeux(1, 35), UneSurDeux(2, 36), 1,
       40, 36, UneSurDeux(1, 39), UneSurDeux(2, 40)},
      {"a longer year closed by fortnight 1", UneSurDeux(1, 35), UneSurDeux(2, 34), 1, 38, 35, UneSurDeux(1, 37),
       UneSurDeux(2, 38)},
      {"three weeks later", UneSurDeux(1, 35), UneSurDeux(2, 36), 4, 36, 36, UneSurDeux(2, 32), UneSurDeux(1, 33)},
      {"no fortnight: the parity of the first week", DomaineVide, DomaineVide, -1, 34, 36, TypeDomaine{1},
       TypeDomaine{2}},
  };
  for (const Cas& c : cas) {
    Frequences(c.QZ1, c.QZ2);
    TypeDomaine h, qz1, qz2;
    DomainesFrequencesDecales(B->FParametresAnnee, c.Premiere, c.Derniere, c.AncienneDerniere, h, qz1, qz2);
    EXPECT_EQ(h, DomaineComplet - TypeDomaine{10}) << c.Nom;
    EXPECT_EQ(qz1, c.AttenduQZ1) << c.Nom << " " << qz1.ToString().toStdString();
    EXPECT_EQ(qz2, c.AttenduQZ2) << c.Nom << " " << qz2.ToString().toStdString();
  }
  // weeks far outside the year set nothing beyond week 52
  Frequences(UneSurDeux(1, 35), UneSurDeux(2, 36));
  for (auto [premiere, derniere, ancienne] : {std::tuple{-200, 200, 36}, std::tuple{200, 0, 55}, std::tuple{0, 55, 0},
                                              std::tuple{INT32_MIN, INT32_MAX, INT32_MAX}}) {
    TypeDomaine h, qz1, qz2;
    DomainesFrequencesDecales(B->FParametresAnnee, premiere, derniere, ancienne, h, qz1, qz2);
    EXPECT_EQ(qz1.EnMot() & ~TypeDomaine::kMasqueSemaines, 0u);
    EXPECT_EQ(qz2.EnMot() & ~TypeDomaine::kMasqueSemaines, 0u);
    EXPECT_TRUE((qz1 * qz2).EstVide()) << premiere;
  }
}

TEST_F(WinDomaineTest, NewFrequencyDomainsGoThroughTheService) {
  auto* service = kvotest::EnregistrerServiceTest<kvotest::TServiceParametresAnneeTest>(Liste.get(), B->FParametresAnnee);
  Frequences(UneSurDeux(1, 35), UneSurDeux(2, 36));
  EXPECT_TRUE(AppliquerDomainesFrequences(Semaines(1, 36), UneSurDeux(2, 36), UneSurDeux(1, 35)));
  EXPECT_EQ(service->FAppels, (QStringList{"ModifierDomainesFrequences QZ1 [2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36] non",
                                           "ModifierDomainesFrequences QZ2 [1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35] non"}));
  EXPECT_EQ(EtatEvaluation().DomaineEvaluation, (TypeDomaine{1, 2, 13, 14, 25, 26})) << "evaluation weeks recomputed";

  service->FAppels.clear();
  service->FLever = true;
  EXPECT_TRUE(AppliquerDomainesFrequences(Semaines(1, 36), UneSurDeux(2, 36), UneSurDeux(1, 35))) << "nothing to change";
  EXPECT_FALSE(AppliquerDomainesFrequences(Semaines(1, 30), UneSurDeux(2, 36), UneSurDeux(1, 35)));
  Liste->Vider();
  EXPECT_FALSE(AppliquerDomainesFrequences(Semaines(1, 30), UneSurDeux(2, 36), UneSurDeux(1, 35)))
      << "no service";
}

TEST(WinDomaineSansBase, NothingWithoutACurrentBase) {
  const uint32_t rang = RangBaseCourante();
  TBaseXiKVO* avant = GBasesXiKVO[rang];
  auto fin = Finally([&] {
    GBasesXiKVO[rang] = avant;
    EtatDomaine().Reinitialiser();
  });
  GBasesXiKVO[rang] = nullptr;
  InitialiserDomainesPeriodeCourante();
  CalculerDomainesCalendriers();
  ParcourirTousLesCours();
  CalculerDansDomaineCoursEtFils(1, 1);
  EXPECT_EQ(EtatDomaine().DomaineCalendrier(0), DomaineComplet);
  EXPECT_EQ(DomaineCalendrierDeRessource(TypeGenreRessource::Classe, 1), DomaineComplet);
  EXPECT_FALSE(AppliquerDomainesFrequences(DomaineComplet, DomaineVide, DomaineVide));
}

}  // namespace
}  // namespace kvo
