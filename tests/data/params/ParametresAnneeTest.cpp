#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/base/PaysDistribution.h"
#include "core/objects/DictionnaireExtensions.h"
#include "data/params/ParametresAnnee.h"
#include "data/params/RecuperateurDatesAnneeScolaireZone.h"
#include "data/stored/NetParametresAnnee.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using P = TParametresBase;
using enum TypePeriodeNotationOfficielle;

struct TPays {
  explicit TPays(TypePaysDistribution APays) : FAvant(GetPaysDistribution()) { DefinirPaysDistribution(APays); }
  ~TPays() { DefinirPaysDistribution(FAvant); }
  TypePaysDistribution FAvant;
};

// A grid of 8 one-hour sequences of 2 places, Monday first, AJours open
// days from Monday.
TParametresGrille* Grille(uint32_t AJours = 6) {
  TParametresGrille* g = Create<TParametresGrille>();
  TypeParametresGrilleNouvelleBase n;
  n.SequencesParJour = 8;
  n.PlacesParSequence = 2;
  n.DureeSequence = TypeDuree(1.0 / 24);
  n.PremierJourSemaine = 2;
  for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < AJours;
  g->InitialiserParametresGrille(n);
  return g;
}

// The school-year block on its grid, with its stored twin in a test base.
struct TAnneeStockee {
  explicit TAnneeStockee(bool ASauverModifications) : B(ASauverModifications, FGrille.get()) {}
  TParametresAnnee* A() const { return B.FBloc; }
  Owned<TParametresGrille> FGrille{Grille()};
  TBaseBloc<TParametresAnnee, TNetParametresAnnee> B;
};

// From Tuesday 1 September 2026 to Saturday 3 July 2027, 36 weeks of
// service; H weeks 1-3, QZ1 week 1, QZ2 week 2; colours: the defaults, 1
// and 2; fortnights off; closed on the morning of 21 October 2026; 300
// working half-days; the grading periods end 20/11/2026, 15/02/2027,
// 03/07/2027, 29/01/2027, 02/07/2027, 30/06/2027; grading from 02/09/2026 to
// 30/06/2027; "2026-2027".
QByteArray FixtureAnnee() {
  return DepuisHex(
      "05000000 414E4E4545"
      " 000000004097E640 0000000060BDE640 24000000 ABCDEFFF"
      " 0E00000000000000 0200000000000000 0400000000000000 ABCDEFFF"
      " EABE3800 99C9FF00 01000000 02000000 ABCDEFFF"
      " 00 ABCDEFFF"
      " 01000000 00000000809DE640 00000000 ABCDEFFF"
      " 2C010000 ABCDEFFF"
      " ABCDEFFF 0000000040A1E640 0000000020ACE640 0000000060BDE640 0000000000AAE640 0000000040BDE640"
      " 0000000000BDE640 ABCDEFFF ABCDEFFF"
      " 000000006097E640 ABCDEFFF"
      " 0000000000BDE640 ABCDEFFF"
      " 09000000 323032362D32303237");
}

QString Lecture(TNetParametresBase* ANet, const QByteArray& AOctets) { return MessageLectureBloc(ANet, AOctets); }

}  // namespace

// --- setters and commands

TEST(ParametresAnnee, EverySetterSendsItsCommandOnlyOnAChange) {
  TAnneeStockee s(true);
  TParametresAnnee* a = s.A();
  a->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2027, 7, 2), false);
  IPtr<ITransactionBase> t = s.B.FNetBase->CreerTransaction(false);
  const TypeDomaine semaines{3, 4};
  const struct {
    const char* Commande;
    std::function<void(TParametresAnnee*)> Egal, Change;
  } cas[] = {
      {"ANNEE 1 ", [](TParametresAnnee* x) { x->SetNombreSemaines(x->FNombreSemaines); },
       [](TParametresAnnee* x) { x->SetNombreSemaines(x->FNombreSemaines + 1); }},
      // bits beyond week 52 do not make a difference
      {"ANNEE 2 DM,FP", [](TParametresAnnee* x) { x->SetDomainesFrequences(TypeFrequencePlace::QZ1, TypeDomaine::DepuisMot(1)); },
       [&](TParametresAnnee* x) { x->SetDomainesFrequences(TypeFrequencePlace::QZ1, semaines); }},
      {"ANNEE 3 CO,NF,NU", [](TParametresAnnee* x) { x->SetCouleursFrequences(2, 1, 0x0038BEEA); },
       [](TParametresAnnee* x) { x->SetCouleursFrequences(2, 4, 7); }},
      {"ANNEE 4 AC,NF", [](TParametresAnnee* x) { x->SetFrequencesActives(2, true); },
       [](TParametresAnnee* x) { x->SetFrequencesActives(2, false); }},
      {"ANNEE 5 PD,PF,PP",
       [](TParametresAnnee* x) { x->SetPremiereEtDerniereDate(x->FPremiereDate, x->FDerniereDate, false); },
       [](TParametresAnnee* x) { x->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), x->FDerniereDate, false); }},
      {"ANNEE 8 ", [](TParametresAnnee* x) { x->SetNbDemiJourneesOuvrees(0); },
       [](TParametresAnnee* x) { x->SetNbDemiJourneesOuvrees(-3); }},
      {"ANNEE 9 ", [](TParametresAnnee* x) { x->SetDateNotationDebut(x->FDateNotationDebut); },
       [](TParametresAnnee* x) { x->SetDateNotationDebut(EncodeDate(2026, 9, 8)); }},
      {"ANNEE 10 ", [](TParametresAnnee* x) { x->SetDateNotationFin(x->FDateNotationFin); },
       [](TParametresAnnee* x) { x->SetDateNotationFin(EncodeDate(2027, 6, 30)); }},
      {"ANNEE 11 ", [](TParametresAnnee* x) { x->SetAnneeScolaire(x->FAnneeScolaire); },
       [](TParametresAnnee* x) { x->SetAnneeScolaire(QStringLiteral("Année 2026-2027")); }},
      {"ANNEE 12 DATE,PER",
       [](TParametresAnnee* x) {
         x->SetDateFinPeriodeNotationOfficielle(SecondSemestre, x->GetDateFinPeriodeNotationOfficielle(SecondSemestre));
       },
       [](TParametresAnnee* x) { x->SetDateFinPeriodeNotationOfficielle(SecondSemestre, EncodeDate(2027, 6, 1)); }},
  };
  QStringList attendu;
  for (const auto& c : cas) {
    c.Egal(a);
    EXPECT_TRUE(CommandesEnAttente(t).size() == size_t(attendu.size())) << c.Commande;
    c.Change(a);
    attendu << QString::fromLatin1(c.Commande);
  }
  EXPECT_EQ(DecrireCommandes(t), attendu);

  // Replayed on another base, the commands give the same block.
  TAnneeStockee cible(false);
  RejouerCommandes(t, cible.B);
  EXPECT_EQ(EcrireBloc(cible.B.FNet), EcrireBloc(s.B.FNet));
  EXPECT_EQ(cible.A()->FDomainesFrequences[TypeFrequencePlace::QZ1], semaines);
  EXPECT_EQ(cible.A()->FPremiereDate, EncodeDate(2026, 9, 1));

  // The rollback gives the block as it was before the transaction.
  const TDateTime premiere = EncodeDate(2026, 8, 31);
  t->Rollback();
  EXPECT_EQ(a->FPremiereDate, premiere);
  EXPECT_EQ(a->FNbDemiJourneesOuvrees, 0);
  EXPECT_TRUE(a->FDomainesFrequences[TypeFrequencePlace::QZ1].EstVide());
}

TEST(ParametresAnnee, ClosingDaysAlwaysSendAndHolidayWeeksNever) {
  TAnneeStockee s(true);
  TParametresAnnee* a = s.A();
  IPtr<ITransactionBase> t = s.B.FNetBase->CreerTransaction(false);
  const TDateTime jour = EncodeDate(2026, 10, 21);
  a->SetJourFermeture(TypeDemiJournee::Matin, true, jour);
  a->SetJourFermeture(TypeDemiJournee::Matin, true, jour);  // already closed
  a->SetJourFermeture(TypeDemiJournee::ApresMidi, false, jour);  // not there
  EXPECT_EQ(DecrireCommandes(t), (QStringList{"ANNEE 7 DJ,JO,OA", "ANNEE 7 DJ,JO,OA", "ANNEE 7 DJ,JO,OA"}));
  EXPECT_EQ(a->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::Matin)->GetNombreElements(), 1);
  EXPECT_EQ(a->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::ApresMidi)->GetNombreElements(), 0);

  a->SetSemainesCompletesFeriees(TypeDomaine{10, 20});
  EXPECT_EQ(a->FSemainesCompletesFeriees, (TypeDomaine{10, 20}));
  EXPECT_EQ(CommandesEnAttente(t).size(), 3u);

  // A replayed command 6 sets the weeks, with no command either.
  Owned<TDictionnaireParametres> d(DictionnaireDe({P::MakeDomaine(TypeDomaine{5})}));
  a->TraiterCommandeModification(6, d.get());
  EXPECT_EQ(a->FSemainesCompletesFeriees, (TypeDomaine{5}));
  EXPECT_EQ(CommandesEnAttente(t).size(), 3u);
  t->Rollback();
  EXPECT_EQ(a->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::Matin)->GetNombreElements(), 0);
}

TEST(ParametresAnnee, SettersRefuseSelectorsOutOfRange) {
  TAnneeStockee s(true);
  TParametresAnnee* a = s.A();
  IPtr<ITransactionBase> t = s.B.FNetBase->CreerTransaction(false);
  EXPECT_THROW(a->SetCouleursFrequences(1, 1, 5), ERangeError);
  EXPECT_THROW(a->SetCouleursFrequences(2, 0, 5), ERangeError);
  EXPECT_THROW(a->SetCouleursFrequences(2, 5, 5), ERangeError);
  EXPECT_THROW(a->SetFrequencesActives(3, false), ERangeError);
  EXPECT_THROW(a->SetDomainesFrequences(TypeFrequencePlace(3), TypeDomaine{1}), ERangeError);
  EXPECT_THROW(a->SetJourFermeture(TypeDemiJournee(2), true, EncodeDate(2026, 10, 1)), ERangeError);
  EXPECT_THROW(a->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(6), EncodeDate(2026, 10, 1)),
               ERangeError);
  EXPECT_TRUE(CommandesEnAttente(t).empty());
}

TEST(ParametresAnnee, ReplayNeedsEveryKeyAndIgnoresSelectorsOutOfRange) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TAnneeStockee s(false);
  TParametresAnnee* a = s.A();
  const QByteArray avant = EcrireBloc(s.B.FNet);
  const TDateTime date = EncodeDate(2026, 10, 1);

  // A key missing: the reading error, whatever the others.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } incomplets[] = {
      {1, {}},
      {2, {P::MakeCardinal(0, "FP")}},
      {3, {P::MakeCardinal(2, "NU"), P::MakeCardinal(1, "NF")}},
      {4, {P::MakeBoolean(true, "AC")}},
      {5, {P::MakeDateTime(date, "PP"), P::MakeDateTime(date, "PD")}},
      {6, {}},
      {7, {P::MakeCardinal(0, "DJ"), P::MakeDateTime(date, "JO")}},
      {8, {}},
      {9, {}},
      {10, {}},
      {11, {}},
      {12, {P::MakeDateTime(date, "DATE")}},
  };
  for (const auto& c : incomplets) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    try {
      a->TraiterCommandeModification(c.Id, d.get());
      ADD_FAILURE() << c.Id;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
  }

  // Out of range: ignored, with a journal entry.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } horsLimites[] = {
      {2, {P::MakeCardinal(3, "FP"), P::MakeDomaine(TypeDomaine{1}, "DM")}},
      {3, {P::MakeCardinal(1, "NU"), P::MakeCardinal(1, "NF"), P::MakeInteger(5, "CO")}},
      {3, {P::MakeCardinal(2, "NU"), P::MakeCardinal(5, "NF"), P::MakeInteger(5, "CO")}},
      {3, {P::MakeCardinal(2, "NU"), P::MakeCardinal(0, "NF"), P::MakeInteger(5, "CO")}},
      {4, {P::MakeCardinal(0xFFFFFFFF, "NF"), P::MakeBoolean(false, "AC")}},
      {7, {P::MakeCardinal(2, "DJ"), P::MakeDateTime(date, "JO"), P::MakeBoolean(true, "OA")}},
      {12, {P::MakeCardinal(6, "PER"), P::MakeDateTime(date, "DATE")}},
  };
  for (const auto& c : horsLimites) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    a->TraiterCommandeModification(c.Id, d.get());
  }
  ASSERT_EQ(journaux->Entrees.size(), qsizetype(std::size(horsLimites)));
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("ANNEE 2 : FP = 3 hors limites")))
      << journaux->Entrees[0].toStdString();

  // Unknown identifiers change nothing.
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {0, 13, -1}) a->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(s.B.FNet), avant);
}

// --- weeks of the school year

TEST(ParametresAnnee, FirstAndLastDayNumberTheWeeks) {
  TAnneeStockee s(true);
  TParametresAnnee* a = s.A();
  IPtr<ITransactionBase> t = s.B.FNetBase->CreerTransaction(false);

  // A Wednesday on a Monday grid: week 1 starts the Monday before; 36 weeks.
  a->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 2), EncodeDate(2027, 5, 8), false);
  EXPECT_EQ(a->FDateDebutPremiereSemaine, EncodeDate(2026, 8, 31));
  EXPECT_EQ(a->FDateFinDerniereSemaine, EncodeDate(2027, 5, 9));
  EXPECT_EQ(a->FDomaineAnneeScolaire, TypeDomaine().InclureIntervalle(1, 36));

  // 400 days: cut to 52 weeks, the command carries the lowered last day.
  a->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2026, 8, 31) + 400.0, false);
  EXPECT_EQ(a->FDerniereDate, EncodeDate(2026, 8, 31) + 363.0);
  EXPECT_EQ(a->FDateFinDerniereSemaine, a->FDerniereDate);
  EXPECT_EQ(a->FDomaineAnneeScolaire, DomaineComplet);
  auto* c = dynamic_cast<TCommandeModificationParametreBase*>(CommandesEnAttente(t).back());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Parametres()->GetDateTime(QStringLiteral("PD")), EncodeDate(2026, 8, 31) + 363.0);

  // The dates in force: nothing, unless forced.
  const size_t n = CommandesEnAttente(t).size();
  a->SetPremiereEtDerniereDate(a->FPremiereDate, a->FDerniereDate, false);
  EXPECT_EQ(CommandesEnAttente(t).size(), n);
  a->FDomaineAnneeScolaire = DomaineVide;
  a->SetPremiereEtDerniereDate(a->FPremiereDate, a->FDerniereDate, true);
  EXPECT_EQ(CommandesEnAttente(t).size(), n + 1);
  EXPECT_EQ(a->FDomaineAnneeScolaire, DomaineComplet);
  c = dynamic_cast<TCommandeModificationParametreBase*>(CommandesEnAttente(t).back());
  EXPECT_TRUE(c->Parametres()->GetBoolean(QStringLiteral("PF")));
}

TEST(ParametresAnnee, AGridWithoutOpenDayOrFirstWeekdayNumbersFromTheFirstDay) {
  Owned<TParametresGrille> vierge(Create<TParametresGrille>());
  Owned<TParametresGrille> fermee(Grille(0));
  for (TParametresGrille* g : {vierge.get(), fermee.get(), static_cast<TParametresGrille*>(nullptr)}) {
    Owned<TParametresAnnee> a(Create<TParametresAnnee>(g));
    EXPECT_NO_THROW(a->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 2), EncodeDate(2027, 7, 3), false));
    EXPECT_EQ(a->FDateDebutPremiereSemaine, EncodeDate(2026, 9, 2));
    EXPECT_EQ(a->FDateFinDerniereSemaine, EncodeDate(2027, 7, 3));
    EXPECT_EQ(a->FDomaineAnneeScolaire, TypeDomaine().InclureIntervalle(1, 44));
  }
}

TEST(ParametresAnnee, WeekQueries) {
  TAnneeStockee s(false);
  TParametresAnnee* a = s.A();
  a->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 2), EncodeDate(2027, 7, 3), false);

  a->SetSemainesCompletesFeriees(TypeDomaine{10, 20});
  EXPECT_EQ(a->NbSemainesTravaillees(DomaineComplet), 50);
  EXPECT_EQ(a->NbSemainesTravaillees(TypeDomaine{1, 10}), 1);
  EXPECT_DOUBLE_EQ(a->PoidsPourDomaineDuDomaine(TypeDomaine{1, 2, 3, 10}, TypeDomaine{1, 10, 30}), 1.0 / 3);
  EXPECT_EQ(a->PoidsPourDomaineDuDomaine(TypeDomaine{10, 20}, DomaineComplet), 0.0);

  // Week text: the first week from the Wednesday to the Saturday (six open days).
  EXPECT_EQ(a->SemaineEnChaine(0, QStringLiteral(" - ")), QString());
  EXPECT_EQ(a->SemaineEnChaine(1, QStringLiteral(" - ")), QStringLiteral("02/09/2026 - 05/09/2026"));
  EXPECT_EQ(a->SemaineEnChaine(2, QStringLiteral("|")), QStringLiteral("07/09/2026|12/09/2026"));
  EXPECT_EQ(a->DateDebutSemaine(3), EncodeDate(2026, 9, 14));

  bool dans = true;
  EXPECT_EQ(a->SemaineDeLaDate(dans, EncodeDate(2026, 8, 30)), 0u);
  EXPECT_FALSE(dans);
  EXPECT_EQ(a->SemaineDeLaDate(dans, EncodeDate(2026, 8, 31)), 1u);
  EXPECT_TRUE(dans);
  EXPECT_EQ(a->SemaineDeLaDate(dans, EncodeDate(2026, 9, 14)), 3u);
  EXPECT_TRUE(dans);
  EXPECT_EQ(a->SemaineDeLaDate(dans, EncodeDate(2027, 8, 1)), 44u);
  EXPECT_FALSE(dans);

  {
    THorlogeFigee horloge(EncodeDateTime(2026, 9, 15, 10, 0, 0, 0));
    EXPECT_EQ(a->SemaineCourante(), 3u);
    horloge.Definir(EncodeDate(2025, 1, 1));
    EXPECT_EQ(a->SemaineCourante(), 1u);
    horloge.Definir(EncodeDate(2028, 1, 1));
    EXPECT_EQ(a->SemaineCourante(), 44u);
  }

  a->SetDomainesFrequences(TypeFrequencePlace::H, TypeDomaine{1});
  a->SetDomainesFrequences(TypeFrequencePlace::QZ1, TypeDomaine{2});
  a->SetDomainesFrequences(TypeFrequencePlace::QZ2, TypeDomaine{3});
  EXPECT_EQ(a->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineA), TypeDomaine{2});
  EXPECT_EQ(a->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineB), TypeDomaine{3});
  EXPECT_EQ(a->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineAB), TypeDomaine{1});
  EXPECT_EQ(a->DomaineDeGenrePeriode(TypeGenrePeriode::SemaineQ), TypeDomaine{1});
}

TEST(ParametresAnnee, DateAndYearQueries) {
  TAnneeStockee s(false);
  TParametresAnnee* a = s.A();
  a->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 2), EncodeDate(2027, 7, 3), false);
  EXPECT_EQ(a->AnneePremiereDate(), 2026);
  EXPECT_EQ(a->AnneeScolaireDepuisDates(QString()), QStringLiteral("2026-2027"));
  EXPECT_EQ(a->AnneeScolaireDepuisDates(QStringLiteral("Année")), QStringLiteral("Année 2026-2027"));
  EXPECT_TRUE(a->DateAnterieureAAnneeScolaire(false, a->FPremiereDate));
  EXPECT_FALSE(a->DateAnterieureAAnneeScolaire(true, a->FPremiereDate));
  EXPECT_TRUE(a->DateAnterieureAAnneeScolaire(true, a->FPremiereDate - 1.0));
  EXPECT_FALSE(a->DateAnterieureAAnneeScolaire(false, a->FPremiereDate + 1.0));
  EXPECT_FALSE(a->DateAnterieureAAnneeScolaire(false, TDateTime()));
  EXPECT_EQ(a->ListeMoisDeLAnnee().size(), 11);
  EXPECT_EQ(a->ListeMoisDeLAnnee().front(), QStringLiteral("Septembre 2026"));
  EXPECT_EQ(a->ListeMoisDeLAnnee().back(), QStringLiteral("Juillet 2027"));

  // A year within one calendar year; a last day on the first of its month
  // does not list that month.
  a->SetPremiereEtDerniereDate(EncodeDate(2027, 1, 4), EncodeDate(2027, 3, 1), false);
  EXPECT_EQ(a->AnneeScolaireDepuisDates(QString()), QStringLiteral("2027"));
  QStringList mois{QStringLiteral("avant")};
  a->AjouterMoisDeLAnneeALaListe(mois);
  EXPECT_EQ(mois, (QStringList{"avant", "Janvier 2027", "Février 2027"}));
}

// --- starting values

TEST(ParametresAnnee, DefaultsOfANewBase) {
  TPays pays(TypePaysDistribution::ALLEMAGNE);
  THorlogeFigee horloge(EncodeDateTime(2026, 3, 10, 9, 0, 0, 0));
  Owned<TParametresGrille> grille(Grille());
  Owned<TParametresAnnee> a(Create<TParametresAnnee>(grille.get()));
  a->SetAnneeScolaire(QStringLiteral("x"));
  a->FTableauJoursFermeture->ModifierJourFermeture(TypeDemiJournee::Matin, true, EncodeDate(2026, 12, 1));
  a->Initialiser();
  // 1 September 2026 is a Tuesday: moved to the grid's Monday after it.
  EXPECT_EQ(a->FPremiereDate, EncodeDate(2026, 9, 7));
  EXPECT_EQ(a->FDerniereDate, EncodeDate(2026, 9, 7) + 363.0);
  EXPECT_EQ(a->FDomaineAnneeScolaire, DomaineComplet);
  TypeParametresSelonPays p;
  InitialiserParametresSelonPays(p);
  EXPECT_EQ(a->FNombreSemaines, uint32_t(p.NombreSemainesParDefaut));
  EXPECT_EQ(a->FCouleursFrequences(2, 1), 0x0038BEEA);
  EXPECT_EQ(a->FCouleursFrequences(2, 2), 0x00FFC999);
  EXPECT_EQ(a->FCouleursFrequences(2, 3), 0);
  EXPECT_TRUE(a->FFrequencesActives(2));
  EXPECT_EQ(a->FAnneeScolaire, QStringLiteral("2026-2027"));
  EXPECT_EQ(a->FDateNotationDebut, a->FPremiereDate);
  EXPECT_EQ(a->FDateNotationFin, a->FDerniereDate);
  // 363 days: quarters of 90 days, halves of 181.
  EXPECT_EQ(a->GetDateFinPeriodeNotationOfficielle(PremierTrimestre), a->FPremiereDate + 90.0);
  EXPECT_EQ(a->GetDateFinPeriodeNotationOfficielle(SecondTrimestre), a->FPremiereDate + 180.0);
  EXPECT_EQ(a->GetDateFinPeriodeNotationOfficielle(PremierSemestre), a->FPremiereDate + 181.0);
  for (TypePeriodeNotationOfficielle fin : {TroisiemeTrimestre, SecondSemestre, PeriodeContinue})
    EXPECT_EQ(a->GetDateFinPeriodeNotationOfficielle(fin), a->FDerniereDate);
  // The closing half-days stay.
  EXPECT_EQ(a->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::Matin)->GetNombreElements(), 1);
}

TEST(ParametresAnnee, FranceTakesTheZoneAHolidaysWithoutAlignment) {
  THorlogeFigee horloge(EncodeDate(2026, 5, 4));
  Owned<TParametresGrille> grille(Grille());
  static TDateTime depart, limite;
  const auto vacances = [](TDateTime ADepart, TDateTime ALimite, TDateTime& ADebut, TDateTime& AFin) {
    depart = ADepart;
    limite = ALimite;
    ADebut = EncodeDate(2026, 9, 2);  // a Wednesday
    AFin = EncodeDate(2027, 7, 3);
    return true;
  };
  const TypeDatesAnneeScolaireZone avant = TParametresAnnee::DefinirDatesAnneeScolaireZoneA(vacances);
  {
    TPays pays(TypePaysDistribution::FRANCE);
    Owned<TParametresAnnee> a(Create<TParametresAnnee>(grille.get()));
    a->Initialiser();
    EXPECT_EQ(depart, EncodeDate(2026, 9, 1));
    EXPECT_EQ(limite, EncodeDate(2026, 9, 1) + 363.0);
    EXPECT_EQ(a->FPremiereDate, EncodeDate(2026, 9, 2));
    EXPECT_EQ(a->FDerniereDate, EncodeDate(2027, 7, 3));
    EXPECT_EQ(a->FDateDebutPremiereSemaine, EncodeDate(2026, 8, 31));
  }
  {
    // Another country does not ask for holidays.
    TPays pays(TypePaysDistribution::ITALIE);
    depart = TDateTime();
    Owned<TParametresAnnee> a(Create<TParametresAnnee>(grille.get()));
    a->Initialiser();
    EXPECT_EQ(depart, TDateTime());
    EXPECT_EQ(a->FPremiereDate, EncodeDate(2026, 9, 7));
  }
  TParametresAnnee::DefinirDatesAnneeScolaireZoneA(avant);
}

TEST(ParametresAnnee, FranceStartsAndEndsWithTheSummerHolidaysOfTheHolidayFile) {
  QTemporaryDir dossier;
  static QString fichier;
  fichier = dossier.filePath(QStringLiteral("vacances.xml"));
  QFile f(fichier);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier><zone libelle="A">
<vacances debut="2024-07-06" fin="2024-09-02"/><vacances debut="2024-10-19" fin="2024-11-04"/>
<vacances debut="2024-12-21" fin="2025-01-06"/><vacances debut="2025-02-22" fin="2025-03-10"/>
<vacances debut="2025-04-19" fin="2025-05-05"/><vacances debut="2025-07-05" fin="2025-09-01"/>
</zone></calendrier>)");
  f.close();
  const auto depuisFichier = [](TDateTime ADepart, TDateTime ALimite, TDateTime& ADebut, TDateTime& AFin) {
    Owned<TRecuperateurDatesAnneeScolaireZone> r(
        Create<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, ADepart, ALimite, fichier));
    ADebut = r->GetDateDebutAnneeScolaire();
    AFin = r->GetDateFinAnneeScolaire();
    return r->LesVacancesScolairesSontDefinies();
  };
  const TypeDatesAnneeScolaireZone avant = TParametresAnnee::DefinirDatesAnneeScolaireZoneA(depuisFichier);
  TPays pays(TypePaysDistribution::FRANCE);
  Owned<TParametresGrille> grille(Grille());
  Owned<TParametresAnnee> a(Create<TParametresAnnee>(grille.get()));
  {
    THorlogeFigee horloge(EncodeDate(2024, 5, 10));
    a->Initialiser();
    EXPECT_EQ(a->FPremiereDate, EncodeDate(2024, 9, 2));
    EXPECT_EQ(a->FDerniereDate, EncodeDate(2025, 7, 5));
  }
  {
    // No holidays for that year: 1 September moved to the Monday.
    THorlogeFigee horloge(EncodeDate(2026, 5, 10));
    a->Initialiser();
    EXPECT_EQ(a->FPremiereDate, EncodeDate(2026, 9, 7));
  }
  // Holidays that neither open nor close the year do not give the date 0.
  TParametresAnnee::DefinirDatesAnneeScolaireZoneA([](TDateTime, TDateTime, TDateTime& ADebut, TDateTime& AFin) {
    ADebut = TDateTime();
    AFin = TDateTime();
    return true;
  });
  {
    THorlogeFigee horloge(EncodeDate(2023, 5, 10));
    a->Initialiser();
    EXPECT_EQ(a->FPremiereDate, EncodeDate(2023, 9, 4));
  }
  TParametresAnnee::DefinirDatesAnneeScolaireZoneA(avant);
}

// --- stored block

TEST(NetParametresAnnee, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureAnnee();
  TAnneeStockee s(false);
  LireBloc(s.B.FNet, fixture);
  const TParametresAnnee& a = *s.A();
  EXPECT_EQ(a.FPremiereDate, EncodeDate(2026, 9, 1));
  EXPECT_EQ(a.FDerniereDate, EncodeDate(2027, 7, 3));
  EXPECT_EQ(a.FDomaineAnneeScolaire, TypeDomaine().InclureIntervalle(1, 44));
  EXPECT_EQ(a.FNombreSemaines, 36u);
  EXPECT_EQ(a.FDomainesFrequences[TypeFrequencePlace::H], (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(a.FDomainesFrequences[TypeFrequencePlace::QZ1], TypeDomaine{1});
  EXPECT_EQ(a.FDomainesFrequences[TypeFrequencePlace::QZ2], TypeDomaine{2});
  EXPECT_EQ(a.FCouleursFrequences(2, 1), 0x0038BEEA);
  EXPECT_EQ(a.FCouleursFrequences(2, 4), 2);
  EXPECT_FALSE(a.FFrequencesActives(2));
  TArrayOfDateTime* matins = a.FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::Matin);
  ASSERT_EQ(matins->GetNombreElements(), 1);
  EXPECT_EQ(matins->GetElement(0), EncodeDate(2026, 10, 21));
  EXPECT_EQ(a.FNbDemiJourneesOuvrees, 300);
  EXPECT_EQ(a.GetDateFinPeriodeNotationOfficielle(PremierTrimestre), EncodeDate(2026, 11, 20));
  EXPECT_EQ(a.GetDateFinPeriodeNotationOfficielle(PremierSemestre), EncodeDate(2027, 1, 29));
  EXPECT_EQ(a.GetDateFinPeriodeNotationOfficielle(PeriodeContinue), EncodeDate(2027, 6, 30));
  EXPECT_EQ(a.FDateNotationDebut, EncodeDate(2026, 9, 2));
  EXPECT_EQ(a.FDateNotationFin, EncodeDate(2027, 6, 30));
  EXPECT_EQ(a.FAnneeScolaire, QStringLiteral("2026-2027"));
  EXPECT_EQ(EcrireBloc(s.B.FNet), fixture);
}

TEST(NetParametresAnnee, ReadingValuesInForceSendsNothingButReplacesTheClosingDays) {
  TAnneeStockee s(true);
  LireBloc(s.B.FNet, FixtureAnnee());
  // A time of day is not written.
  s.A()->SetPremiereEtDerniereDate(EncodeDateTime(2026, 9, 1, 14, 30, 0, 0), EncodeDate(2027, 7, 3), false);
  EXPECT_EQ(EcrireBloc(s.B.FNet), FixtureAnnee());
  s.A()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 3), false);
  s.A()->FTableauJoursFermeture->ModifierJourFermeture(TypeDemiJournee::ApresMidi, true, EncodeDate(2027, 1, 5));
  IPtr<ITransactionBase> t = s.B.FNetBase->CreerTransaction(false);
  LireBloc(s.B.FNet, FixtureAnnee());
  EXPECT_TRUE(CommandesEnAttente(t).empty());
  EXPECT_EQ(s.A()->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::ApresMidi)->GetNombreElements(), 0);
}

TEST(NetParametresAnnee, BadBytesStopTheReading) {
  const QByteArray fixture = FixtureAnnee();
  TAnneeStockee s(false);
  EXPECT_EQ(Lecture(s.B.FNet, QByteArray(fixture).replace(4, 5, "ANNEF")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  // Each guard in turn.
  int guards = 0;
  for (qsizetype i = fixture.indexOf(DepuisHex("ABCDEFFF")); i >= 0; i = fixture.indexOf(DepuisHex("ABCDEFFF"), i + 4)) {
    QByteArray faux(fixture);
    faux[i] = char(0xAC);
    EXPECT_EQ(Lecture(s.B.FNet, faux), QStringLiteral("Canary non vérifié (décalage ?)")) << i;
    ++guards;
  }
  EXPECT_EQ(guards, 11);
  // Cut anywhere.
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(s.B.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  // A closing-day count negative or beyond the bytes left; the days in force stay.
  LireBloc(s.B.FNet, fixture);
  const qsizetype compte = fixture.indexOf(DepuisHex("01000000 00000000809DE640"));
  for (const char* n : {"FFFFFFFF", "00000010", "02000000"}) {
    QByteArray faux(fixture);
    faux.replace(compte, 4, DepuisHex(n));
    EXPECT_THROW(LireBloc(s.B.FNet, faux), EExceptionLectureFichier) << n;
    EXPECT_EQ(s.A()->FTableauJoursFermeture->TableauDuDemiJour(TypeDemiJournee::Matin)->GetNombreElements(), 1) << n;
  }
}

// --- grade-book files before 12.0.0.0

namespace {

struct TAnneeNotes {
  explicit TAnneeNotes(uint32_t AVersion, uint32_t ASousVersion) {
    FBase->SetProduitLu(TypeProduitVarnholt::PVH_QUIRANE);
    FBase->SetVersion(TypeVersion::Creer(AVersion, ASousVersion, 0, 0), true);
  }
  Owned<TBaseXiTavStockee> FBaseXi{Create<TBaseXiTavStockee>(0u)};
  Owned<TNetBaseMonoFichier> FBase{CreerNetBaseTest(FBaseXi.get())};
  Owned<TParametresGrille> FGrille{Grille(5)};
  Owned<TParametresAnnee> FAnnee{Create<TParametresAnnee>(FGrille.get())};
  Owned<TNetParametresAnnee> FNet{Create<TNetParametresAnnee>(FBase.get(), FAnnee.get())};
};

// Dates, periods and grading span common to both layouts (a period group
// between guards from 11 on).
QByteArray DebutNotes(const char* ACode, bool AGardes) {
  const QByteArray g = AGardes ? DepuisHex("ABCDEFFF") : QByteArray();
  return DepuisHex(ACode) + DepuisHex("000000004097E640 0000000060BDE640") + g +
         DepuisHex("0000000040A1E640 0000000020ACE640 0000000060BDE640 0000000000AAE640 0000000040BDE640"
                   " 0000000000BDE640") +
         g + DepuisHex("000000006097E640 0000000000BDE640");
}

}  // namespace

TEST(NetParametresAnnee, GradeBookFilesBefore12) {
  // Version 10: "TPS", raw groups, a 13-byte text; open Monday to Saturday,
  // working every half-day but Wednesday afternoon and Saturday.
  {
    TAnneeNotes n(10, 0);
    const QByteArray octets = DebutNotes("03000000 545053", false) +
                              DepuisHex("09 323032362D3230323720 2020") +  // "2026-2027" and 3 bytes after it
                              DepuisHex("01010101010100") + DepuisHex("0101 0101 0100 0101 0101 0000 0000");
    LireBloc(n.FNet.get(), octets);
    EXPECT_EQ(n.FAnnee->FPremiereDate, EncodeDate(2026, 9, 1));
    EXPECT_EQ(n.FAnnee->FDerniereDate, EncodeDate(2027, 7, 3));
    EXPECT_EQ(n.FAnnee->GetDateFinPeriodeNotationOfficielle(SecondTrimestre), EncodeDate(2027, 2, 15));
    EXPECT_EQ(n.FAnnee->FDateNotationDebut, EncodeDate(2026, 9, 2));
    EXPECT_EQ(n.FAnnee->FDateNotationFin, EncodeDate(2027, 6, 30));
    EXPECT_EQ(n.FAnnee->FAnneeScolaire, QStringLiteral("2026-2027"));
    EXPECT_EQ(n.FGrille->FJoursOuvres, (TypeJoursOuvres{true, true, true, true, true, true, false}));
    TypeDemiJoursLibres libres{};
    libres[TypeDemiJournee::ApresMidi][2] = true;
    libres[TypeDemiJournee::Matin][5] = true;
    libres[TypeDemiJournee::ApresMidi][5] = true;
    EXPECT_EQ(n.FGrille->FJoursLibres, libres);
    // The bytes left are not read.
    EXPECT_THROW(LireBloc(n.FNet.get(), octets.left(octets.size() - 1)), EExceptionLectureFichier);
  }
  // Version 11.5: guards and a string; Monday to Friday worked all day.
  {
    TAnneeNotes n(11, 5);
    const QByteArray g = DepuisHex("ABCDEFFF");
    const QByteArray octets = DebutNotes("05000000 414E4E4545", true) + DepuisHex("04000000 32303237") + g +
                              DepuisHex("01010101010000") + g + g + DepuisHex("0101 0101 0101 0101 0101 0000 0000") + g;
    LireBloc(n.FNet.get(), octets);
    EXPECT_EQ(n.FAnnee->FAnneeScolaire, QStringLiteral("2027"));
    EXPECT_EQ(n.FAnnee->GetDateFinPeriodeNotationOfficielle(PeriodeContinue), EncodeDate(2027, 6, 30));
    EXPECT_EQ(n.FGrille->FJoursOuvres, (TypeJoursOuvres{true, true, true, true, true, false, false}));
    EXPECT_EQ(n.FGrille->FJoursLibres, TypeDemiJoursLibres{});
    QByteArray faux(octets);
    faux[faux.size() - 1] = 0;
    EXPECT_EQ(Lecture(n.FNet.get(), faux), QStringLiteral("Canary non vérifié (décalage ?)"));
  }
  // Version 10 text in Windows-1252.
  {
    TAnneeNotes n(10, 9);
    const QByteArray octets = DebutNotes("03000000 545053", false) + DepuisHex("06 416EE9652031000000000000") +
                              DepuisHex("01010101010000") + QByteArray(14, '\1');
    LireBloc(n.FNet.get(), octets);
    EXPECT_EQ(n.FAnnee->FAnneeScolaire, QStringLiteral("Anée 1"));
  }
}
