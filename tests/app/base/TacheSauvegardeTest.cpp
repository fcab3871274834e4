// The save task: its passes, its retry timer, its failures (returned or
// raised) and the text of an error with its detail.
#include "app/base/TacheSauvegarde.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;

namespace kvotest {
namespace {

// A savable object that records its calls in a shared log and does what the test says.
class TSauvegardableEssai : public TObjetInterfacable, public ISauvegardable {
  KVO_CLASS(TSauvegardableEssai, TObjetInterfacable)
  KVO_IMPLEMENTS(ISauvegardable)

 public:
  TSauvegardableEssai(QString ANom, QStringList* AJournal) : TObjetInterfacable(true), FNom(std::move(ANom)), FJournal(AJournal) {}
  void Sauvegarder(IPtr<IErreur>& AErreur) override {
    *FJournal << FNom;
    if (Corps) Corps(AErreur);
  }
  void NotifierEchec(const QString& AMessage) override { *FJournal << FNom + " echec:" + AMessage; }
  std::function<void(IPtr<IErreur>&)> Corps;

 protected:
  ~TSauvegardableEssai() override = default;

 private:
  QString FNom;
  QStringList* FJournal;
};

class TTacheEssai : public TTacheSauvegarde {
  KVO_CLASS(TTacheEssai, TTacheSauvegarde)

 public:
  using TTacheSauvegarde::TTacheSauvegarde;
  bool SauvegardePossible() override { return Possible; }
  void SurErreurSauvegarde(IErreur* AErreur) override { Erreurs << TexteErreurAvecDetail(AErreur); }
  bool Possible = true;
  QStringList Erreurs;

 protected:
  ~TTacheEssai() override = default;
};

struct TacheSauvegarde : ::testing::Test {
  IPtr<TJournauxFactices> Journaux{Create<TJournauxFactices>()};
  TEnregistrementExtension Enregistrement{IJournauxEvenements::IID, Journaux.get()};
  Owned<TTacheEssai> Tache{Create<TTacheEssai>(nullptr, false)};
  QStringList Journal;

  IPtr<TSauvegardableEssai> Ajouter(const QString& ANom) {
    IPtr<TSauvegardableEssai> s(Create<TSauvegardableEssai>(ANom, &Journal));
    EXPECT_TRUE(Tache->Ajouter(IPtr<ISauvegardable>(s.get())));
    return s;
  }
  void Passe() {
    IPtr<IErreur> erreur;
    Tache->Executer(erreur);
    EXPECT_FALSE(erreur);  // the task reports through SurErreurSauvegarde
  }
};

TEST_F(TacheSauvegarde, AnEmptyListStillCountsAPassAndReportsNothing) {
  Tache->SetActive(true);
  Passe();
  EXPECT_EQ(1, Tache->Compteur());
  EXPECT_TRUE(Tache->Erreurs.isEmpty());
  EXPECT_TRUE(Tache->GetActive());
  EXPECT_FALSE(Tache->AuMoinsUnObjetASauvegarder());
}

TEST_F(TacheSauvegarde, ObjectsAreAddedOnceSavedInOrderAndRemoved) {
  IPtr<TSauvegardableEssai> a = Ajouter("A");
  Ajouter("B");
  EXPECT_FALSE(Tache->Ajouter(IPtr<ISauvegardable>(a.get())));
  Passe();
  EXPECT_EQ((QStringList{"A", "B"}), Journal);
  EXPECT_TRUE(Tache->Enlever(a.get()));
  EXPECT_FALSE(Tache->Enlever(a.get()));
  Journal.clear();
  Passe();
  EXPECT_EQ(QStringList{"B"}, Journal);
  EXPECT_EQ(2, Tache->Compteur());
}

TEST_F(TacheSauvegarde, ReturnedErrorsAreGatheredAndDeactivateTheTask) {
  Ajouter("A")->Corps = [](IPtr<IErreur>& e) { e = TErreur::Creer("disque plein"); };
  Ajouter("B");
  Ajouter("C")->Corps = [](IPtr<IErreur>& e) { e = TErreur::Creer("accès refusé"); };
  Tache->SetActive(true);
  Passe();
  EXPECT_EQ((QStringList{"A", "B", "C"}), Journal);
  EXPECT_FALSE(Tache->GetActive());
  ASSERT_EQ(1, Tache->Erreurs.size());
  EXPECT_EQ("Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\ndisque plein\r\naccès refusé", Tache->Erreurs[0]);
  EXPECT_TRUE(Journaux->Entrees.isEmpty());
}

// A save that raises is a failed pass: the object is told, the objects after
// it wait for the next pass, and the failure is journalled and reported
// instead of vanishing.
TEST_F(TacheSauvegarde, ARaisingObjectIsToldTheLaterOnesSkippedAndThePassFails) {
  Ajouter("A");
  Ajouter("B")->Corps = [](IPtr<IErreur>&) { throw EInOutError("écriture impossible"); };
  Ajouter("C");
  Tache->SetActive(true);
  Passe();
  EXPECT_EQ((QStringList{"A", "B", "B echec:écriture impossible"}), Journal);
  EXPECT_EQ(1, Tache->Compteur());
  EXPECT_FALSE(Tache->GetActive());
  ASSERT_EQ(1, Tache->Erreurs.size());
  EXPECT_EQ("Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\nécriture impossible", Tache->Erreurs[0]);
  EXPECT_EQ(QStringList{"Sauvegarde||Exception levée lors de la sauvegarde|écriture impossible|1"}, Journaux->Entrees);
}

TEST_F(TacheSauvegarde, ATimerTaskRetriesEveryTenSecondsUntilSavingIsPossible) {
  Ajouter("A");
  Tache->SetActive(true);
  Tache->Possible = false;
  Passe();
  EXPECT_TRUE(Tache->NouvelEssaiEnAttente());
  EXPECT_EQ(10000, Tache->TimerNotification()->interval());
  EXPECT_EQ(0, Tache->Compteur());
  EXPECT_TRUE(Journal.isEmpty());
  // a second refused pass leaves the armed timer as it is
  const int restant = Tache->TimerNotification()->remainingTime();
  Passe();
  EXPECT_TRUE(Tache->NouvelEssaiEnAttente());
  EXPECT_LE(Tache->TimerNotification()->remainingTime(), restant);

  // the retry runs the pass from the timer: possible now, it saves and disarms
  Tache->Possible = true;
  Tache->TimerNotification()->setInterval(1);
  QElapsedTimer chrono;
  chrono.start();
  while (Tache->Compteur() == 0 && chrono.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_EQ(1, Tache->Compteur());
  EXPECT_EQ(QStringList{"A"}, Journal);
  EXPECT_FALSE(Tache->NouvelEssaiEnAttente());
}

TEST_F(TacheSauvegarde, ASavePointRunsAPendingRetryAndDeactivationDisarmsIt) {
  Ajouter("A");
  Tache->SetActive(true);
  Tache->Possible = false;
  Passe();
  Tache->PointDeSauvegardeAutomatique();  // still not possible: stays pending
  EXPECT_TRUE(Tache->NouvelEssaiEnAttente());
  Tache->Possible = true;
  Tache->PointDeSauvegardeAutomatique();
  EXPECT_EQ(QStringList{"A"}, Journal);
  EXPECT_FALSE(Tache->NouvelEssaiEnAttente());
  Tache->PointDeSauvegardeAutomatique();  // nothing pending: nothing saved
  EXPECT_EQ(QStringList{"A"}, Journal);

  Tache->Possible = false;
  Passe();
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->NouvelEssaiEnAttente());
}

TEST_F(TacheSauvegarde, AnIdleTaskHasNoRetryTimerAndSavesAtASavePointWhenDue) {
  Owned<TTacheEssai> t(Create<TTacheEssai>(nullptr, true));
  EXPECT_EQ(nullptr, t->TimerNotification());
  t->Possible = false;
  IPtr<IErreur> erreur;
  t->Executer(erreur);
  EXPECT_FALSE(t->NouvelEssaiEnAttente());
  t->Possible = true;
  THorlogeFigee horloge(EncodeDateTime(2011, 3, 5, 9, 0, 0, 0));
  t->SetPeriode(TypeDuree(1.0));
  t->SetDateDebut(EncodeDateTime(2011, 3, 5, 8, 0, 0, 0));
  t->SetActive(true);
  t->PointDeSauvegardeAutomatique();
  EXPECT_EQ(1, t->Compteur());
  t->PointDeSauvegardeAutomatique();  // not due again before tomorrow
  EXPECT_EQ(1, t->Compteur());
}

TEST(TexteErreurAvecDetail, TheTextThenEachSubResultAfterTheDetailHeading) {
  IPtr<IErreur> seule = TErreur::Creer("Répertoire inaccessible");
  IPtr<IErreur> arbre;
  AjouterSousErreur(TErreur::Creer("un").get(), arbre, "Erreur de Sauvegarde");
  AjouterSousErreur(TErreur::Creer("deux").get(), arbre, "Erreur de Sauvegarde");
  struct Cas {
    IErreur* Erreur;
    QString Texte;
  } cas[] = {{nullptr, ""},
             {seule.get(), "Répertoire inaccessible"},
             {arbre.get(), "Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\nun\r\ndeux"}};
  for (const Cas& c : cas) EXPECT_EQ(c.Texte, TexteErreurAvecDetail(c.Erreur));
}

TEST(ErreursDeSauvegarde, FixedMessages) {
  EXPECT_EQ("Le répertoire de destination de la sauvegarde automatique n'est pas accessible",
            IPtr<IErreur>(Create<TErrSauvegardeLectureSeule>())->GetStrMessage());
  EXPECT_EQ("Le répertoire de destination de l'archivage n'est pas accessible",
            IPtr<IErreur>(Create<TErrArchivageLectureSeule>())->GetStrMessage());
}

}  // namespace
}  // namespace kvotest
