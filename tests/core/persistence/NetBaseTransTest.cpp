#include "core/persistence/NetBaseTrans.h"

#include <gtest/gtest.h>

#include "core/objects/Traduction.h"

#include <deque>
#include <functional>
#include <stdexcept>

#include <QDir>

#include "core/containers/AssociationStringCardinal.h"
#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NotifiantReseau.h"
#include "core/persistence/Persistable.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;
using namespace kvotest;

namespace {

// What the commands file was asked: each accepted write (the commands in
// order), the attempts, and the failures to raise, one per attempt.
struct TScenario {
  std::vector<std::vector<TCommandeModification*>> Ecritures;
  int Tentatives = 0;
  std::deque<std::function<void()>> Echecs;
  std::vector<bool> Verifications;
};
TScenario GScenario;

class TControleEnregistreur : public TNetControleBaseTest {
  KVO_CLASS(TControleEnregistreur, TNetControleBaseTest)

 public:
  using TNetControleBaseTest::TNetControleBaseTest;
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TClass AFormatterClass) {
    return Create<TControleEnregistreur>(ANetBase, QStringLiteral(".ctl"), AFormatterClass);
  }
  void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    ++GScenario.Tentatives;
    if (!GScenario.Echecs.empty()) {
      std::function<void()> echec = GScenario.Echecs.front();
      GScenario.Echecs.pop_front();
      echec();
    }
    GScenario.Ecritures.push_back(ACommandes);
  }
  void VerifierValiditeFichierOuvert(bool ATentativeCorrection) override {
    GScenario.Verifications.push_back(ATentativeCorrection);
  }
};

class NetBaseTrans : public ::testing::Test {
 protected:
  void SetUp() override { GScenario = TScenario{}; }
  void TearDown() override { GScenario = TScenario{}; }
};

struct TBaseTrans : TBaseStockee {
  explicit TBaseTrans(bool ASauverModifications)
      : TBaseStockee(ASauverModifications, &TControleEnregistreur::CreateControleBase) {}
  uint32_t Creer(const char* ANom) { return Table()->CreerCS(Article(QString::fromUtf8(ANom))); }
  void Modifier(uint32_t ANumero, uint32_t AClasse) {
    TypeArticleTest a = Table()->Get(ANumero);
    a.NumeroClasse = AClasse;
    Table()->ModifierCS(ANumero, a);
  }
};

}  // namespace

TEST_F(NetBaseTrans, AnInnerCommitHandsItsCommandsUpAndTheOuterOneWritesThemInOrder) {
  TBaseTrans b(true);
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  const uint32_t un = b.Creer("Un");
  IPtr<ITransactionBase> interne = externe->CreerSousTransaction();
  EXPECT_TRUE(MemeObjet(interne->GetTransactionMere().get(), externe.get()));
  EXPECT_TRUE(MemeObjet(b.FNetBase->TransactionCourante().get(), interne.get()));
  b.Modifier(un, 4);
  b.Creer("Deux");
  ASSERT_EQ(CommandesEnAttente(externe).size(), 1u);
  ASSERT_EQ(CommandesEnAttente(interne).size(), 2u);
  std::vector<TCommandeModification*> attendu{CommandesEnAttente(externe)[0], CommandesEnAttente(interne)[0],
                                              CommandesEnAttente(interne)[1]};
  interne->Commit();
  EXPECT_TRUE(CommandesEnAttente(interne).empty());
  EXPECT_EQ(CommandesEnAttente(externe), attendu);
  EXPECT_TRUE(GScenario.Ecritures.empty());
  EXPECT_TRUE(MemeObjet(b.FNetBase->TransactionCourante().get(), externe.get()));
  externe->Commit();
  ASSERT_EQ(GScenario.Ecritures.size(), 1u);
  EXPECT_EQ(GScenario.Ecritures[0], attendu);
  EXPECT_FALSE(b.FNetBase->EnTransaction());
  EXPECT_EQ(b.Table()->NombreArticles(), 2u);
  Owned<TAssociationStringCardinal> nombres(b.FNetBase->GetNombreArticlesParTable());
  EXPECT_EQ(nombres->GetValeur(QStringLiteral("TEST")), 2u);
}

TEST_F(NetBaseTrans, ARollbackFreesTheCommandsAndRestoresTheTables) {
  TBaseTrans b(true);
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  b.Creer("Un");
  IPtr<ITransactionBase> interne = b.FNetBase->CreerTransaction(false);
  b.Creer("Deux");
  interne->Commit();
  EXPECT_EQ(CommandesEnAttente(externe).size(), 2u);
  externe->Rollback();  // the sanitizer checks the commands are freed once
  EXPECT_TRUE(CommandesEnAttente(externe).empty());
  EXPECT_TRUE(GScenario.Ecritures.empty());
  EXPECT_EQ(b.Table()->NombreArticles(), 0u);
  EXPECT_FALSE(b.FNetBase->EnTransaction());
}

TEST_F(NetBaseTrans, EndingAnOuterTransactionWithAnInnerOneOpenRollsBothBack) {
  TBaseTrans b(true);
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  b.Creer("Un");
  IPtr<ITransactionBase> interne = b.FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> plusInterne = b.FNetBase->CreerTransaction(false);
  b.Creer("Deux");
  try {
    externe->Commit();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("GestionOubliFinTransaction"));
  }
  EXPECT_FALSE(b.FNetBase->EnTransaction());
  EXPECT_EQ(b.Table()->NombreArticles(), 0u);
  EXPECT_TRUE(GScenario.Ecritures.empty());
  // Ending a transaction already ended touches nothing.
  b.Creer("Trois");
  ASSERT_EQ(GScenario.Ecritures.size(), 1u);
  EXPECT_THROW(interne->Commit(), Exception);
  EXPECT_THROW(externe->Rollback(), Exception);
  EXPECT_EQ(b.Table()->NombreArticles(), 1u);
  EXPECT_EQ(GScenario.Ecritures.size(), 1u);
}

TEST_F(NetBaseTrans, ASimulationTransactionWritesNothingAndUnlocksTheLocalServices) {
  TBaseTrans b(true);
  IPtr<ITransactionBase> simulation = b.FNetBase->CreerTransactionSimulation();
  EXPECT_TRUE(b.FNetBase->EnSimulation());
  EXPECT_FALSE(b.FNetBase->NetModifierAutorise());
  EXPECT_EQ(b.FNetBase->VerrousServicesLocaux(), 1u);
  IPtr<ITransactionBase> interne = simulation->CreerSousTransaction();
  EXPECT_TRUE(interne->GetPourSimulation());
  EXPECT_EQ(b.FNetBase->VerrousServicesLocaux(), 2u);
  b.Creer("Un");
  EXPECT_TRUE(CommandesEnAttente(interne).empty());
  interne->Commit();
  EXPECT_EQ(b.FNetBase->VerrousServicesLocaux(), 1u);
  EXPECT_TRUE(CommandesEnAttente(simulation).empty());
  b.FNetBase->RollbackSiSimulation();
  EXPECT_FALSE(b.FNetBase->EnTransaction());
  EXPECT_FALSE(b.FNetBase->EnSimulation());
  EXPECT_EQ(b.FNetBase->VerrousServicesLocaux(), 0u);
  EXPECT_EQ(b.Table()->NombreArticles(), 0u);
  EXPECT_TRUE(GScenario.Ecritures.empty());
  b.FNetBase->RollbackSiSimulation();  // nothing open: nothing happens
}

TEST_F(NetBaseTrans, AChangeOutsideAnyTransactionIsWrittenAtOnce) {
  TBaseTrans b(true);
  b.Creer("Un");
  ASSERT_EQ(GScenario.Ecritures.size(), 1u);
  EXPECT_EQ(GScenario.Ecritures[0].size(), 1u);
  // Not loaded, being written or loading: no command at all.
  for (TypeEtatBase etat : {TypeEtatBase::enEnEcriture, TypeEtatBase::ebEnChargement}) {
    b.FNetBase->ActiverEtatBase(etat);
    EXPECT_FALSE(b.FNetBase->NetModifierAutorise());
    b.FNetBase->DesactiverEtatBase(etat);
  }
  b.FNetBase->DesactiverEtatBase(TypeEtatBase::ebBaseChargee);
  EXPECT_FALSE(b.FNetBase->NetModifierAutorise());
}

TEST_F(NetBaseTrans, NoCommandUnlessTheApplicationCommitsLocally) {
  TBaseTrans b(true);
  EXPECT_TRUE(b.FNetBase->NetModifierAutorise());
  TEnregistrementExtension sans(IModeCommitApplication::IID, nullptr);
  EXPECT_FALSE(b.FNetBase->NetModifierAutorise());
  Owned<TPersistable> persistant(Create<TPersistable>(true));
  Owned<TPersistable> local(Create<TPersistable>(false));
  EXPECT_EQ(persistant->GetModeCommit(), TypeModeCommit::cCommitInterdit);
  EXPECT_EQ(local->GetModeCommit(), TypeModeCommit::cCommitLocal);
  InitialiserModule_ModeCommitApplication();
  EXPECT_EQ(persistant->GetModeCommit(), TypeModeCommit::cCommitLocal);
}

TEST_F(NetBaseTrans, AForcedWriteIsWrittenButNotAnnounced) {
  TBaseTrans b(false);
  b.FNetBase->CreerNotifiantReseau(100, 1, 0);
  ASSERT_TRUE(b.FNetBase->CommencerTraitementServeur());  // the notifier keeps what it is given
  const uint32_t un = b.Creer("Un");                      // not journalised: no command
  EXPECT_TRUE(GScenario.Ecritures.empty());
  b.FNetBase->GestionCommande(Create<TCommandeModificationArticle>(b.FNetXi, nullptr, un, TypeNetCommande::M), false);
  EXPECT_TRUE(GScenario.Ecritures.empty());
  b.FNetBase->GestionCommande(Create<TCommandeModificationArticle>(b.FNetXi, nullptr, un, TypeNetCommande::M), true);
  ASSERT_EQ(GScenario.Ecritures.size(), 1u);
  EXPECT_EQ(b.FNetBase->NotifiantReseau()->NombreEnAttente(), 0);

  b.FNetBase->ControleBase()->SetSauverModifications(true);
  b.Modifier(un, 2);
  ASSERT_EQ(GScenario.Ecritures.size(), 2u);
  EXPECT_EQ(b.FNetBase->NotifiantReseau()->NombreEnAttente(), 1);
  b.FNetBase->TerminerTraitementServeur();
}

TEST_F(NetBaseTrans, AFailedCommitStillEndsTheTransaction) {
  TBaseTrans b(true);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  b.Creer("Un");
  GScenario.Echecs.push_back([] { throw EExceptionEcritureCommande(QStringLiteral("enregistrement")); });
  try {
    t->Commit();
    FAIL() << "no exception";
  } catch (const EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("EExceptionEcritureCommande"));
  }
  EXPECT_FALSE(b.FNetBase->EnTransaction());
  EXPECT_EQ(b.Table()->NombreArticles(), 1u);  // the tables keep the change
}

TEST_F(NetBaseTrans, CommandWriteFailuresAreMappedAndRetriedOnce) {
  const QString anomalie =
      "Base|" + TraduireCle("Anomalie") + QStringLiteral("|Erreur écriture article mode client/serveur|");
  auto ecriture = [] { throw EExceptionEcritureFichier(QStringLiteral("copie courte")); };
  struct TCas {
    const char* Nom;
    std::vector<std::function<void()>> Echecs;
    bool Force;
    QString Erreur;  // empty: no exception
    int Tentatives;
    int Ecritures;
    QStringList Journal;
    std::vector<bool> Verifications;
  };
  const TCas cas[] = {
      {"commande", {[] { throw EExceptionEcritureCommande(); }}, false, "EExceptionEcritureCommande", 1, 0, {}, {}},
      {"reconnexion", {ecriture}, false, "", 2, 1, {anomalie + "copie courte|1"}, {true}},
      {"reconnexion forcée", {ecriture}, true, "", 2, 1, {anomalie + "copie courte|1"}, {true}},
      {"sans message", {[] { throw EExceptionEcritureFichier(); }}, false, "", 2, 1,
       {anomalie + "Erreur écriture article mode client/serveur|1"}, {true}},
      {"reconnexion en échec", {ecriture, ecriture}, false, "TentativeReconnexion en échec", 2, 0,
       {anomalie + "copie courte|1", anomalie + "copie courte|1"}, {true}},
      {"inattendue", {[] { throw std::runtime_error("?"); }}, false, "Exception inattendue sur CommitCommandes", 1, 0,
       {}, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto* journaux = Create<TJournauxFactices>();
    IPtr<IJournauxEvenements> garde(journaux);
    TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
    TBaseTrans b(!c.Force);
    const uint32_t un = b.Creer("Un");
    GScenario = TScenario{};
    for (const auto& e : c.Echecs) GScenario.Echecs.push_back(e);
    std::vector<TCommandeModification*> liste{
        Create<TCommandeModificationArticle>(b.FNetXi, nullptr, un, TypeNetCommande::M),
        Create<TCommandeModificationArticle>(b.FNetXi, nullptr, un, TypeNetCommande::S)};
    QString erreur;
    try {
      b.FNetBase->CommitCommandes(liste, true, c.Force);
    } catch (const EExceptionArretServeurNecessaire& e) {
      erreur = e.Message();
    }
    EXPECT_EQ(erreur, c.Erreur);
    EXPECT_TRUE(liste.empty());  // freed or handed on, whatever happened
    EXPECT_EQ(GScenario.Tentatives, c.Tentatives);
    EXPECT_EQ(int(GScenario.Ecritures.size()), c.Ecritures);
    if (c.Ecritures == 1) {
      EXPECT_EQ(GScenario.Ecritures[0].size(), 2u);
    }
    EXPECT_EQ(journaux->Entrees, c.Journal);
    EXPECT_EQ(GScenario.Verifications, c.Verifications);
  }
}

TEST_F(NetBaseTrans, WithoutRetryAFileWriteFailurePassesOn) {
  TBaseTrans b(true);
  const uint32_t un = b.Creer("Un");
  GScenario.Echecs.push_back([] { throw EExceptionEcritureFichier(QStringLiteral("copie courte")); });
  std::vector<TCommandeModification*> liste{
      Create<TCommandeModificationArticle>(b.FNetXi, nullptr, un, TypeNetCommande::M)};
  EXPECT_THROW(b.FNetBase->CommitCommandes(liste, false, false), EExceptionEcritureFichier);
  EXPECT_TRUE(liste.empty());
}

// The drive check is the registered one; without one every drive is ready.
TEST_F(NetBaseTrans, SavingAsksTheRegisteredDriveCheck) {
  TBaseTrans b(true);
  const QString nom = QDir::tempPath() + QStringLiteral("/base.ctl");
  ASSERT_TRUE(b.FNetBase->SetNomBase(nom));
  auto* disque = Create<TDisqueInfosFactice>();
  IPtr<IDisqueInfos> garde(disque);
  {
    TEnregistrementExtension enregistrement(IDisqueInfos::IID, garde.get());
    try {
      b.FNetBase->EnregistrerBase();
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionEcritureDisqueNonPret& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Le lecteur n'est pas prêt"));
    }
    EXPECT_EQ(disque->Demandes.size(), 1);
  }
  TEnregistrementExtension sans(IDisqueInfos::IID, nullptr);
  IPtr<IErreur> e = b.FNetBase->EnregistrerBase();  // on to the write, which this bare base fails
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Erreur écriture base"));
}

TEST_F(NetBaseTrans, SavingRefusesADiskThatIsNotReady) {
  TBaseTrans b(true);
  // A base never named has no disk.
  EXPECT_THROW(b.FNetBase->EnregistrerBase(), EExceptionEcritureDisqueNonPret);
  ASSERT_TRUE(b.FNetBase->SetNomBase(QDir::tempPath() + QStringLiteral("/base.ctl")));
  // A ready disk goes on to the write, whose errors come back (this bare
  // base has no writing class).
  IPtr<IErreur> e = b.FNetBase->EnregistrerBase();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Erreur écriture base"));
}

TEST_F(NetBaseTrans, EcrireWritesExactlyOrRaises) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true, TEncodage::UTF8()));
  const char octets[] = "abcd";
  EXPECT_TRUE(TNetBaseTrans::Ecrire(f.get(), octets, 4));
  EXPECT_EQ(flux->Bytes(), QByteArray("abcd"));
  try {
    TNetBaseTrans::Ecrire(nullptr, octets, 4);
    FAIL() << "no exception";
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur d'écriture"));
  }
}
