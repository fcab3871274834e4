#include "domain/calendar/WinCalendrier.h"

#include <gtest/gtest.h>

#include "tests/domain/calendar/BaseCalendrier.h"

namespace kvo {
namespace {

using kvotest::Semaines;
using kvotest::UneSurDeux;
using M = TypeModeleCalendrier;
using V = std::vector<uint32_t>;

// A trimester calendar (T1 1-12, T2 13-24, T3 25-36) and a semester one
// (S1 1-18, S2 19-36); T1 also belongs to the semesters.
class WinCalendrierTest : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    TBaseCalendrier::SetUp();
    T = Calendrier("Trimestres", M::Trimestriel);
    S = Calendrier("Semestres", M::Semestriel);
    T1 = Periode("T1", Semaines(1, 12), {T, S});
    T2 = Periode("T2", Semaines(13, 24), {T});
    T3 = Periode("T3", Semaines(25, 36), {T});
    S1 = Periode("S1", Semaines(1, 18), {S});
    S2 = Periode("S2", Semaines(19, 36), {S});
    for (const char* cle : cCles) DefinirTraduction(QString::fromUtf8(cle), QStringLiteral("<%1>").arg(cle));
  }
  void TearDown() override {
    for (const char* cle : cCles) DefinirTraduction(QString::fromUtf8(cle), QString());
    DefinirTraduction(QStringLiteral("WinAlternanceH"), QString());
    TBaseCalendrier::TearDown();
  }
  void Origine(uint32_t APeriode, TypeOrigineCreationPeriodeCalendrier AOrigine) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->Get(APeriode);
    p.OrigineCreation = AOrigine;
    ASSERT_TRUE(B->FPeriodeCalendrier->ModifierArticle(APeriode, p));
  }
  void CalendrierDeClasse(uint32_t AClasse, uint32_t ACalendrier) {
    TypeClasse c = B->FClasse->Get(AClasse);
    c.NumeroCalendrier = ACalendrier;
    ASSERT_TRUE(B->FClasse->ModifierArticle(AClasse, c));
  }
  static constexpr const char* cCles[] = {"WinCalendrierTrimestriel", "WinCalendrierSemestriel",
                                          "WinCalendrierPersonnalise", "WinPeriodeAnneeComplete",
                                          "WinPeriodeAbreviationAnneeComplete", "WinCalendrierAnneeComplete"};
  uint32_t T = 0, S = 0, T1 = 0, T2 = 0, T3 = 0, S1 = 0, S2 = 0;
};

TEST_F(WinCalendrierTest, PeriodsOfACalendar) {
  const uint32_t annuel = Calendrier("Annuel");
  Lier(Alternance(), AnneeComplete, annuel);
  Lier(Alternance(), AnneeComplete, T);
  struct Cas {
    const char* Nom;
    uint32_t Calendrier;
    bool AnneeEnPlus;
    V Attendu;
  } const cas[] = {
      {"a lone whole-year period is kept", annuel, false, V{AnneeComplete}},
      {"the whole year left out", T, false, V{T1, T2, T3}},
      {"the whole year asked for", T, true, V{AnneeComplete, T1, T2, T3}},
      {"an unknown calendar", 9999, false, V{}},
  };
  for (const Cas& c : cas) EXPECT_EQ(TCalendrier::ListePeriodesCalendrier(c.Calendrier, c.AnneeEnPlus), c.Attendu) << c.Nom;

  EXPECT_EQ(RangPeriodeDansCalendrier(T, T2), 2u);
  EXPECT_EQ(RangPeriodeDansCalendrier(T, S2), 0u);
  EXPECT_TRUE(PeriodePartageeOuAnneeComplete(AnneeComplete));
  EXPECT_TRUE(PeriodePartageeOuAnneeComplete(T1));
  EXPECT_FALSE(PeriodePartageeOuAnneeComplete(T2));
  EXPECT_FALSE(PeriodePartageeOuAnneeComplete(9999));
  EXPECT_EQ(NombrePeriodesCalendrier(), 6u);
  EXPECT_EQ(DomainePeriodeCalendrier(T3), Semaines(25, 36));
  EXPECT_EQ(DomainePeriodeCalendrier(9999), DomaineVide);
}

TEST_F(WinCalendrierTest, PeriodOfAWeek) {
  B->FPeriodeCalendrier->AccederParNumero(S2);
  EXPECT_TRUE(AccederPeriodeDeCalendrierContenantSemaine(T, 14));
  EXPECT_EQ(B->FPeriodeCalendrier->NumeroArticleCourant(), T2);
  EXPECT_TRUE(AccederPeriodeDeCalendrierCommencantSemaine(S, 19));
  EXPECT_EQ(B->FPeriodeCalendrier->NumeroArticleCourant(), S2);
  EXPECT_FALSE(AccederPeriodeDeCalendrierCommencantSemaine(T, 14));
  EXPECT_FALSE(AccederPeriodeDeCalendrierContenantSemaine(T, 40));
  for (int w : {0, 53, 54, 55, 200, -3}) {
    EXPECT_FALSE(AccederPeriodeDeCalendrierContenantSemaine(T, w)) << w;
    EXPECT_FALSE(AccederPeriodeDeCalendrierCommencantSemaine(T, w)) << w;
  }
  EXPECT_EQ(B->FPeriodeCalendrier->NumeroArticleCourant(), S2) << "left where it was found";
}

TEST_F(WinCalendrierTest, TheOneAlternationOfAPeriod) {
  DefinirTraduction(QStringLiteral("WinAlternanceH"), QStringLiteral("H"));
  const uint32_t h = Alternance("H"), q1 = Alternance("Q1"), q2 = Alternance("Q2");
  for (uint32_t a : {h, q1, q2}) Lier(a, AnneeComplete, 0);
  const uint32_t c = Calendrier("C");
  const uint32_t annuelle = Periode("P", Semaines(1, 18));
  for (uint32_t a : {q2, h, q1}) Lier(a, annuelle, c);
  const uint32_t seule = Periode("R", Semaines(19, 36));
  const uint32_t r = Alternance("R");
  Lier(r, seule, c);
  const uint32_t deux = Periode("X", Semaines(19, 36));
  Lier(Alternance("X1"), deux, c);
  Lier(Alternance("X2"), deux, c);
  const uint32_t sansPropre = Periode("Z", Semaines(1, 4));
  Lier(h, sansPropre, T);
  Lier(h, T2, T);
  uint32_t premiere = 0;
  for (uint32_t a : *B->FAlternance) {
    premiere = a;
    break;
  }
  struct Cas {
    const char* Nom;
    uint32_t Periode, Calendrier, Attendu;
  } const cas[] = {
      {"the whole year's own alternations give the every-week one", annuelle, c, h},
      {"a single alternation", seule, c, r},
      {"two alternations of its own", deux, c, cPasDAlternanceUnique},
      {"none of its own: the table's first", sansPropre, T, premiere},
      {"a missing period", 9999, c, premiere},
  };
  for (const Cas& x : cas) EXPECT_EQ(AlternanceUniqueDePeriode(x.Periode, x.Calendrier), x.Attendu) << x.Nom;
  B->FPeriodeCalendrier->AccederParNumero(seule);
  EXPECT_EQ(AlternanceUniqueDePeriodeCourante(c), AlternanceUniqueDePeriode(seule, c));

  DefinirTraduction(QStringLiteral("WinAlternanceH"), QStringLiteral("Hx"));
  EXPECT_EQ(AlternanceUniqueDePeriode(annuelle, c), cPasDAlternanceUnique) << "no alternation of that code";
}

TEST_F(WinCalendrierTest, PeriodOfTheCalendarsModel) {
  const uint32_t perso = Calendrier("Perso", M::Personnalise);
  Lier(Alternance(), T1, perso);
  Origine(T1, TypeOrigineCreationPeriodeCalendrier::OCPC_Expl_Trimestriel);
  Origine(S1, TypeOrigineCreationPeriodeCalendrier::OCPC_Expl_Semestriel);
  const uint32_t horsCalendrier = Periode("T9", Semaines(40, 41));
  Origine(horsCalendrier, TypeOrigineCreationPeriodeCalendrier::OCPC_Expl_Trimestriel);
  const uint32_t racineAnnee = Periode("Année", Semaines(1, 36), {T});
  Origine(racineAnnee, TypeOrigineCreationPeriodeCalendrier::OCPC_Expl_Trimestriel);
  struct Cas {
    const char* Nom;
    uint32_t Periode, Calendrier;
    bool Attendu;
  } const cas[] = {
      {"a generated trimester", T1, T, true},
      {"a trimester in a semester calendar", T1, S, false},
      {"a calendar of the user's making", T1, perso, false},
      {"a generated semester", S1, S, true},
      {"a period of the user's making", T2, T, false},
      {"not a period of the calendar", horsCalendrier, T, false},
      {"the whole year's label as root", racineAnnee, T, false},
      {"a missing calendar", T1, 9999, false},
      {"a missing period", 9999, T, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(PeriodeDuModeleDuCalendrier(c.Periode, c.Calendrier), c.Attendu) << c.Nom;

  TypePeriodeCalendrier p = B->FPeriodeCalendrier->Get(T1);
  p.Libelle = QStringLiteral("Premier trimestre");
  ASSERT_TRUE(B->FPeriodeCalendrier->ModifierArticle(T1, p));
  EXPECT_FALSE(PeriodeDuModeleDuCalendrier(T1, T)) << "renamed by the user";
}

TEST_F(WinCalendrierTest, CoursesThatFitACalendar) {
  const uint32_t trimestre = CoursCalendrier(T, E::Pose, {3}, Semaines(1, 12));
  const uint32_t pere = CoursCalendrier(T, E::Pose, Semaines(1, 24), Semaines(1, 24), TypeParenteCours::CoursPere);
  const uint32_t fils = CoursCalendrier(T, E::Pose, {3}, {3}, TypeParenteCours::CoursFils, pere);
  const uint32_t conseil = CoursCalendrier(T, E::Pose, {3}, {3}, {}, 0, S::ConseilDeClasse);
  struct Cas {
    const char* Nom;
    uint32_t Cours, Calendrier;
    bool Attendu;
  } const cas[] = {
      {"its weeks are a trimester", trimestre, T, true},
      {"its weeks are not a semester", trimestre, S, false},
      {"not every week for no calendar", trimestre, 0, false},
      {"a son whose weeks are not a period", pere, T, false},
      {"asked through the son", fils, T, false},
      {"a council course", conseil, S, true},
      {"a missing course", 9999, S, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(CoursCompatibleAvecCalendrier(c.Cours, c.Calendrier), c.Attendu) << c.Nom;

  B->FCours->AccederParNumero(trimestre);
  EXPECT_TRUE(CoursCourantIncompatibleAvecCalendrier(S));
  EXPECT_FALSE(CoursCourantIncompatibleAvecCalendrier(T));
  B->FCours->AccederParNumero(conseil);
  EXPECT_FALSE(CoursCourantIncompatibleAvecCalendrier(S)) << "another status";

  // a resource that refuses the calendar
  static uint32_t refuse = 0;
  refuse = trimestre;
  const TypeRessourceRefuseCalendrier avant =
      DefinirRessourceRefuseCalendrier([](uint32_t ACours, uint32_t) { return ACours == refuse; });
  auto fin = Finally([&] { DefinirRessourceRefuseCalendrier(avant); });
  EXPECT_FALSE(CoursCompatibleAvecCalendrier(trimestre, T));
}

TEST_F(WinCalendrierTest, ResourcesThatAcceptACalendar) {
  const uint32_t classeT = Classe("6A"), classeS = Classe("5A"), prof = Prof("Martin"), salle = Salle("101");
  CalendrierDeClasse(classeT, T);
  CalendrierDeClasse(classeS, S);
  const uint32_t cours = CoursCalendrier(T, E::Pose, {3}, Semaines(1, 12));
  Relation(cours, G::Classe, classeT);
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Ressource;
    uint32_t Autre;
    bool Attendu;
  } const cas[] = {
      {"a class of another calendar", G::Classe, classeS, 0, false},
      {"a class of the course's classes' calendar", G::Classe, classeT, 0, true},
      {"a teacher follows no calendar", G::Professeur, prof, 0, true},
      {"a room follows no calendar", G::Salle, salle, 0, true},
      {"the class it replaces is left out", G::Classe, classeS, classeT, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RessourceAccepteCalendrier(c.Genre, c.Ressource, cours, false, DomaineVide, c.Autre), c.Attendu)
        << c.Nom;

  // the weeks shown must fit the new calendar's periods without its closed weeks
  EXPECT_TRUE(RessourceAccepteCalendrier(G::Classe, classeS, cours, true, DomaineVide, classeT));
  Cloturer(S1);
  B->FRequetesDomaines->InitialiserDomainesClotures();
  EXPECT_FALSE(RessourceAccepteCalendrier(G::Classe, classeS, cours, true, DomaineVide, classeT));
  EXPECT_TRUE(RessourceAccepteCalendrier(G::Classe, classeS, cours, false, DomaineVide, classeT));
}

TEST_F(WinCalendrierTest, WithOneCalendarEveryResourceAccepts) {
  B->FRelationAlternancePeriodeCalendrierCalendrier->Vider();
  B->FCalendrier->Vider();
  const uint32_t seul = Calendrier("Seul");
  const uint32_t classe = Classe("6A"), autre = Classe("5A");
  CalendrierDeClasse(classe, seul);
  const uint32_t cours = CoursCalendrier(seul, E::Pose, {3}, {3});
  Relation(cours, G::Classe, classe);
  for (G genre : ToutesLesValeurs<G>{})
    for (uint32_t r : {classe, autre, 0u, 9999u})
      EXPECT_TRUE(RessourceAccepteCalendrier(genre, r, cours, true, {3}, 0)) << EnumTraits<G>::Nom(genre).toStdString();
}

TEST_F(WinCalendrierTest, PeriodsOfOneFortnightAndClosedPeriods) {
  Frequences(UneSurDeux(1, 35), UneSurDeux(2, 36));
  const uint32_t impaires = Periode("Q", UneSurDeux(25, 35), {T});
  const uint32_t paire = Periode("E", {26}, {S});
  Periode("Vide", DomaineVide, {T});
  V periodes{99};
  EXPECT_TRUE(PeriodesDUneSeuleQuinzaine(T, periodes));
  EXPECT_EQ(periodes, V{impaires});
  EXPECT_TRUE(PeriodesDUneSeuleQuinzaine(0, periodes));
  EXPECT_EQ(periodes, (V{impaires, paire}));
  EXPECT_FALSE(PeriodesDUneSeuleQuinzaine(9999, periodes));
  EXPECT_TRUE(periodes.empty());
  EXPECT_EQ(DomaineDesPeriodesDUneSeuleQuinzaine(0), UneSurDeux(25, 35) + TypeDomaine{26});

  EXPECT_FALSE(PeriodeCalendrierVerifie(T2));
  Cloturer(T2);
  EXPECT_TRUE(PeriodeCalendrierVerifie(T2));
  EXPECT_FALSE(PeriodeCalendrierVerifie(9999));
  // week 13 starts on D0 + 84, week 24 on D0 + 161
  struct Cas {
    TDateTime Debut, Fin;
    bool Attendu;
  } const cas[] = {{D0 + 84, D0 + 161, true}, {D0, D0 + 300, true}, {D0 + 85, D0 + 300, false}, {D0, D0 + 160, false}};
  for (const Cas& c : cas) EXPECT_EQ(PeriodeClotureeDansDates(c.Fin, c.Debut), c.Attendu) << c.Debut.Value;

  TypeDomaine debuts{40};
  DebutsDeTranches(TypeDomaine{1, 2, 3, 7, 8, 10} + TypeDomaine::DepuisMot(uint64_t(0xE0) << 48), debuts);
  EXPECT_EQ(debuts, (TypeDomaine{7, 10, 40}));
  EXPECT_TRUE(EstDomaineAnneeComplete(DomaineComplet));
  EXPECT_FALSE(EstDomaineAnneeComplete(Semaines(1, 36)));
}

TEST_F(WinCalendrierTest, Texts) {
  const uint32_t hebdo = Calendrier("Hebdo", M::Hebdomadaire);
  struct Cas {
    QString Obtenu, Attendu;
  } const cas[] = {
      {StrNomCalendrierDeNumero(T), "Trimestres"},
      {StrNomCalendrierDeNumero(9999), ""},
      {LibelleModeleCalendrier(M::Trimestriel), "<WinCalendrierTrimestriel>"},
      {LibelleModeleCalendrier(M::Semestriel), "<WinCalendrierSemestriel>"},
      {LibelleModeleCalendrier(M::Hebdomadaire), "Hebdomadaire"},
      {LibelleModeleCalendrier(M::Personnalise), "<WinCalendrierPersonnalise>"},
      {LibelleModeleCalendrier(static_cast<M>(9)), ""},
      {LibelleModeleCalendrierDeNumero(hebdo), "Hebdomadaire"},
      {LibelleModeleCalendrierDeNumero(9999), ""},
      {StrLibellePeriodeCalendrierDeNumero(AnneeComplete), "<WinPeriodeAnneeComplete>"},
      {StrLibellePeriodeCalendrierDeNumero(T2), "T2"},
      {StrLibellePeriodeCalendrierDeNumero(9999), ""},
      {StrAbreviationPeriode(AnneeComplete), "<WinPeriodeAbreviationAnneeComplete>"},
      {StrCalendriersDePeriode(AnneeComplete), "<WinCalendrierAnneeComplete>"},
      {StrCalendriersDePeriode(T1), "Trimestres, Semestres"},
      {StrCalendriersDePeriode(S2), "Semestres"},
      {StrCalendriersDePeriode(9999), ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu);
  B->FCalendrier->AccederParNumero(S);
  EXPECT_EQ(LibelleModeleCalendrierCourant(), "<WinCalendrierSemestriel>");
  EXPECT_FALSE(EstCalendrierCourantPersonnalise());
  EXPECT_TRUE(EstCalendrierPersonnalise(Calendrier("Perso")));
  B->FPeriodeCalendrier->AccederParNumero(T3);
  EXPECT_EQ(StrLibellePeriodeCouranteCalendrier(), "T3");
}

TEST_F(WinCalendrierTest, CalendarServiceFacades) {
  EXPECT_FALSE(ModifierLibelleCalendrier(T, "Trim")) << "no service";
  auto* service = kvotest::EnregistrerServiceTest<kvotest::TServiceCalendrierTest>(Liste.get(), B->FCalendrier);
  EXPECT_TRUE(ModifierLibelleCalendrier(T, "Trim"));
  EXPECT_EQ(StrNomCalendrierDeNumero(T), "Trim");
  B->FCalendrier->AccederParNumero(S);
  EXPECT_TRUE(ModifierRangCalendrierCourant(3));
  EXPECT_TRUE(ModifierLibelleCalendrierCourant("Sem"));
  EXPECT_TRUE(ModifierRangCalendrier(T, 4));
  EXPECT_TRUE(MettreAJourHebdomadaireSurChangementFrequences());
  EXPECT_EQ(service->FAppels, (QStringList{"ModifierLibelle 1 Trim", "ModifierRang 2 3", "ModifierLibelle 2 Sem",
                                           "ModifierRang 1 4", "MettreAJourhebdomadaireSurChangementFrequences"}));
  service->FLever = true;
  EXPECT_FALSE(ModifierLibelleCalendrier(T, "X"));
  EXPECT_FALSE(ModifierRangCalendrier(T, 1));
  EXPECT_FALSE(ModifierRangCalendrierCourant(1));
  EXPECT_FALSE(MettreAJourHebdomadaireSurChangementFrequences());
  EXPECT_EQ(StrNomCalendrierDeNumero(T), "Trim");
}

}  // namespace
}  // namespace kvo
