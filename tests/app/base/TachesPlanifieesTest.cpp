#include "app/base/TachesPlanifiees.h"

#include <gtest/gtest.h>

#include <functional>

namespace kvo {
namespace {

constexpr double Ms = 1.0 / 86400000.0;
constexpr double Heure = 1.0 / 24.0;

class TTacheEssai : public TCustomTachePlanifiee {
  KVO_CLASS(TTacheEssai, TCustomTachePlanifiee)

 public:
  explicit TTacheEssai(bool ASurRunApplication) : TCustomTachePlanifiee(nullptr, ASurRunApplication) {}
  void Executer(IPtr<IErreur>& AErreur) override {
    ++Executions;
    if (Corps) Corps(AErreur);
  }
  void SurException(const Exception& E) override { Exceptions << E.Message(); }
  using TCustomTachePlanifiee::SurPasTimer;
  using TCustomTachePlanifiee::SurTimer;

  int Executions = 0;
  std::function<void(IPtr<IErreur>&)> Corps;
  QStringList Exceptions;

 protected:
  ~TTacheEssai() override = default;
};

class TachesPlanifieesTest : public ::testing::Test {
 protected:
  const TDateTime Maintenant = EncodeDateTime(2011, 9, 5, 14, 0, 0, 0);
  THorlogeFigee Horloge{Maintenant};
  Owned<TTacheEssai> Tache{Create<TTacheEssai>(false)};
  void Planifier(TDateTime ADebut, double APeriode) {
    Tache->SetPeriode(TypeDuree(APeriode));
    Tache->SetDateDebut(ADebut);
    Tache->SetActive(true);
  }
};

struct TCasArmement {
  const char* Nom;
  double DecalageDebut;  // days from now
  double Periode;        // days
  int64_t Intervalle;    // ms
};

TEST_F(TachesPlanifieesTest, ArmsTheTimerForTheDueTimePlusItsMargin) {
  const TCasArmement cas[] = {
      {"999 ms: margin 5 x 9", 999 * Ms, 1.0, 1044},
      {"10 minutes: margin 5 %", 600000 * Ms, 1.0, 630000},
      {"daily at 02:00 since 10 days, now 14:00: next 02:00, margin capped", -10 - 12 * Heure, 1.0, 43200000 + 60000},
      {"daily at 15:00 since 10 days, now 14:00", -10 + Heure, 1.0, 3600000 + 60000},
      {"zero period polls every second", -1.0, 0.0, 1000 + 50},
  };
  for (const TCasArmement& c : cas) {
    Planifier(Maintenant + c.DecalageDebut, c.Periode);
    EXPECT_EQ(Tache->IntervalleTimer(), c.Intervalle) << c.Nom;
    EXPECT_TRUE(Tache->TimerActif()) << c.Nom;
  }
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->TimerActif());
}

TEST_F(TachesPlanifieesTest, DelaysBeyondTheTimerRangeRunInSteps) {
  Planifier(Maintenant + 30.0, 1.0);  // 2,592,000,000 ms away
  const int64_t total = 2592000000LL + 60000;
  EXPECT_EQ(Tache->IntervalleTimer(), total);
  Tache->SurPasTimer();  // the first step ends: not due yet
  EXPECT_EQ(Tache->Executions, 0);
  EXPECT_TRUE(Tache->TimerActif());
  Horloge.Avancer(30.0 + 60000 * Ms);
  Tache->SurPasTimer();  // the last step: the work runs
  EXPECT_EQ(Tache->Executions, 1);
  EXPECT_NEAR(Tache->DateExecution().Value, (Maintenant + 31.0).Value, 1e-9);
}

TEST_F(TachesPlanifieesTest, DueOnlyMoreThanAMillionthOfADayLate) {
  Planifier(Maintenant, 1.0);
  Horloge.Avancer(0.9e-6);
  IPtr<IErreur> e;
  Tache->ExecuterSiEcheance(e);
  EXPECT_EQ(Tache->Executions, 0);
  Horloge.Avancer(0.2e-6);
  Tache->ExecuterSiEcheance(e);
  EXPECT_EQ(Tache->Executions, 1);
}

TEST_F(TachesPlanifieesTest, AfterASleepRunsOnceAndMovesOnByWholePeriods) {
  Planifier(Maintenant, 1.0);
  Horloge.Avancer(3.5);
  IPtr<IErreur> e;
  Tache->ExecuterSiEcheance(e);
  Tache->ExecuterSiEcheance(e);
  EXPECT_EQ(Tache->Executions, 1);
  EXPECT_NEAR(Tache->DateExecution().Value, (Maintenant + 4.0).Value, 1e-9);
  TDateTime prochaine;
  ASSERT_TRUE(Tache->DateEstimeeProchaineExecution(prochaine, false));
  EXPECT_NEAR(prochaine.Value, (Maintenant + 4.0).Value, 1e-9);
}

TEST_F(TachesPlanifieesTest, OneShotTaskRunsOnceThenIsInactive) {
  Tache->SetDateDebut(Maintenant);
  Tache->SetUneFois(true);
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_EQ(Tache->IntervalleTimer(), 1050);
  Horloge.Avancer(1050 * Ms);
  Tache->SurTimer();
  Tache->SurTimer();
  EXPECT_EQ(Tache->Executions, 1);
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_FALSE(Tache->TimerActif());
}

TEST_F(TachesPlanifieesTest, AtStartUpRunsAboutOneSecondLaterOnlyWhenAStartDateWasSet) {
  Planifier(Maintenant - 2.0, 1.0);
  Tache->SetAuDemarrage(true);
  EXPECT_EQ(Tache->GetDateDebut(), Maintenant);
  EXPECT_EQ(Tache->IntervalleTimer(), 1050);
  Horloge.Avancer(1050 * Ms);
  Tache->SurTimer();
  EXPECT_EQ(Tache->Executions, 1);
  EXPECT_FALSE(Tache->GetActive());

  Owned<TTacheEssai> neuve(Create<TTacheEssai>(false));
  neuve->SetAuDemarrage(true);
  EXPECT_FALSE(neuve->TimerActif());
}

TEST_F(TachesPlanifieesTest, NextRunEstimate) {
  TDateTime d;
  Planifier(Maintenant - 2.5, 1.0);
  ASSERT_TRUE(Tache->DateEstimeeProchaineExecution(d, false));
  EXPECT_EQ(d, Maintenant - 2.5);
  ASSERT_TRUE(Tache->DateEstimeeProchaineExecution(d, true));
  EXPECT_NEAR(d.Value, (Maintenant + 0.5).Value, 1e-9);
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->DateEstimeeProchaineExecution(d, false));

  Owned<TTacheEssai> auRalenti(Create<TTacheEssai>(true));
  auRalenti->SetDateDebut(Maintenant);
  auRalenti->SetActive(true);
  EXPECT_FALSE(auRalenti->DateEstimeeProchaineExecution(d, false));
  EXPECT_EQ(d.Value, 0);
}

// Records the error event of a timer task.
class TEcouteurTache : public TObject {
  KVO_CLASS(TEcouteurTache, TObject)

 public:
  void SurErreur(ITachePlanifiee*, IErreur* AErreur) { Messages << AErreur->GetStrMessage(); }
  QStringList Messages;
};

TEST_F(TachesPlanifieesTest, WorkFailuresGoToTheErrorEventOrToSurException) {
  Owned<TEcouteurTache> ecouteur(Create<TEcouteurTache>());
  Tache->GestionnaireEvenements().Event<TErreurTachePlanifiee>().Add({ecouteur.get(), &TEcouteurTache::SurErreur});
  Tache->Corps = [](IPtr<IErreur>& AErreur) { AErreur = TErreur::Creer("sauvegarde impossible"); };
  Planifier(Maintenant, 1.0);
  Horloge.Avancer(0.5);
  Tache->SurTimer();
  EXPECT_EQ(ecouteur->Messages, QStringList({"sauvegarde impossible"}));

  Tache->Corps = [](IPtr<IErreur>&) { throw Exception("disque plein"); };
  Horloge.Avancer(1.0);
  Tache->SurTimer();
  EXPECT_EQ(Tache->Exceptions, QStringList({"disque plein"}));
  EXPECT_NEAR(Tache->DateExecution().Value, (Maintenant + 2.0).Value, 1e-9);  // the run counts as done
}

TEST_F(TachesPlanifieesTest, IdleTasksRunFromTheIdleServiceAndGatherTheirErrors) {
  Owned<TTacheEssai> a(Create<TTacheEssai>(true));
  Owned<TTacheEssai> b(Create<TTacheEssai>(true));
  b->Corps = [](IPtr<IErreur>& AErreur) { AErreur = TErreur::Creer("export refusé"); };
  for (TTacheEssai* t : {a.get(), b.get()}) {
    t->SetDateDebut(Maintenant);
    t->SetActive(true);
  }
  EXPECT_FALSE(a->TimerActif());
  EXPECT_GE(TSingletonTachesPlanifiees::Chercher(a.get()), 0);
  Horloge.Avancer(Heure);

  IPtr<IErreur> erreur = TSingletonTachesPlanifiees::Invoquer();
  EXPECT_EQ(a->Executions, 1);
  EXPECT_EQ(b->Executions, 1);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetStrMessage(), "Erreur de TServiceTachesPlanifiees");
  ASSERT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(erreur->Fils()[0]->GetStrMessage(), "export refusé");

  Owned<TObjectList> pasUneTache(Create<TObjectList>(false));
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(pasUneTache.get()));
  TTacheEssai* brute = a.get();
  a.reset();
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(brute), -1);
}

}  // namespace
}  // namespace kvo
