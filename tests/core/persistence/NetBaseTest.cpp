#include "core/persistence/NetBase.h"

#include <gtest/gtest.h>

#include "core/objects/Traduction.h"

#include <QDir>

#include "core/rtl/Finally.h"

#include "core/persistence/NetBaseMonoFichier.h"
#include "core/persistence/NetFichier.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;
using namespace kvotest;

namespace {

// What the stored table was told of the states, with whether the base held
// the state at that moment: "+ebEnFusion:0".
QStringList GNotificationsEtats;

class TNetXiEtats : public TNetXiArticleTest {
  KVO_CLASS(TNetXiEtats, TNetXiArticleTest)

 public:
  using TNetXiArticleTest::TNetXiArticleTest;
  void NotifierEntreeEtatBase(TypeEtatBase AEtat) override {
    inherited::NotifierEntreeEtatBase(AEtat);
    GNotificationsEtats << Trace(QStringLiteral("+"), AEtat);
  }
  void NotifierSortieEtatBase(TypeEtatBase AEtat) override {
    inherited::NotifierSortieEtatBase(AEtat);
    GNotificationsEtats << Trace(QStringLiteral("-"), AEtat);
  }

 private:
  QString Trace(const QString& ASens, TypeEtatBase AEtat) const {
    return ASens + EnumTraits<TypeEtatBase>::Nom(AEtat) + QStringLiteral(":") +
           QString::number(FNetBase->EtatsBase().Contient(AEtat));
  }
};

// A unit of its own file.
class TDonneeAuxiliaire : public TCustomNetDonnee {
  KVO_CLASS(TDonneeAuxiliaire, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
};

// Declares "TEST" in the single file and "AUXILIAIRE" in a file of its own.
class TNetBaseEssai : public TNetBaseMonoFichier {
  KVO_CLASS_NET_BASE(TNetBaseEssai, TNetBaseMonoFichier)

 public:
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  int Declarations = 0;
  void DeclarerNetDonnees() override {
    inherited::DeclarerNetDonnees();
    ++Declarations;
    AjouterNetXiMF(&CreerNetXi<TNetXiEtats>, &TXiTest::StaticClass(), QStringLiteral("TEST"));
    AttacherNetDonnee(QStringLiteral(".aux"), Create<TDonneeAuxiliaire>(this, QStringLiteral("AUXILIAIRE")));
  }

 protected:
  ~TNetBaseEssai() override = default;
};

// A control file whose flush fails physically.
class TControleFlushEnErreur : public TNetControleBaseTest {
  KVO_CLASS(TControleFlushEnErreur, TNetControleBaseTest)

 public:
  using TNetControleBaseTest::TNetControleBaseTest;
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TClass AFormatterClass) {
    return Create<TControleFlushEnErreur>(ANetBase, QStringLiteral(".ctl"), AFormatterClass);
  }
  void Flush() override { throw EExceptionEcritureFichierPhysique(QStringLiteral("disque plein")); }
};

class TEcouteur : public TObject {
  KVO_CLASS(TEcouteur, TObject)

 public:
  void SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) { Evenements << EnumTraits<TypeEvenementNetBase>::Nom(AEvenement); }
  void SurOpenClose(TBaseXi* ABase, TypeOperationOuverture AOperation) {
    Evenements << EnumTraits<TypeOperationOuverture>::Nom(AOperation);
    Bases.push_back(ABase);
  }
  QStringList Evenements;
  std::vector<TBaseXi*> Bases;
};

const TypeVersion kEcriture = Version(16, 0, 3, 0);

struct TBaseEssai {
  explicit TBaseEssai(TCreateControleBase AControle = &TNetControleBaseTest::CreateControleBase)
      : FInfo(IInformationApplication::IID, static_cast<IInformationApplication*>(
                                                 Create<TInformationApplicationFactice>(kEcriture))) {
    FBaseXi = Create<TBaseXiStockee>(0u);
    FNetBase = Create<TNetBaseEssai>(0u, FBaseXi, TypeEtatsBase{}, nullptr, nullptr, FExterne.get(), AControle,
                                     &CreerSessionDeTravail<TSessionModifiable>);
  }
  ~TBaseEssai() {
    FNetBase->Free();
    FBaseXi->Free();
  }
  TEnregistrementExtension FInfo;
  Owned<TMulticastEventsManager> FExterne{Create<TMulticastEventsManager>()};
  TBaseXiStockee* FBaseXi;
  TNetBaseEssai* FNetBase;
};

}  // namespace

TEST(NetBase, ANewBaseHasOnlyItsControlFile) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  EXPECT_EQ(base->NbNetFichiers(), 1);
  EXPECT_EQ(base->NetFichier(0), base->ControleBase());
  EXPECT_EQ(base->NbNetTables(), 0);
  EXPECT_EQ(base->NbNetDonnees(), 0);
  EXPECT_EQ(base->Declarations, 0);
  EXPECT_EQ(base->ProduitLu(), TypeProduitVarnholt::PVH_NONASSIGNE);
  EXPECT_EQ(base->ModeOuvertureFichier(), TypeModeOuvertureFichier::GOF_Aucun);
  EXPECT_EQ(base->IndiceNetFichier(nullptr), -1);
  EXPECT_EQ(base->GetNetDonnee(QStringLiteral("INCONNUE")), nullptr);
  EXPECT_EQ(base->ChercherNetXi(QStringLiteral("INCONNUE")), nullptr);
  EXPECT_EQ(base->AjouterNetXi(nullptr, &TXiTest::StaticClass(), QStringLiteral("TEST"), QStringLiteral(".ctl")),
            nullptr);
  EXPECT_EQ(base->NbNetDonnees(), 0);
  // The base is the database object's transactional base.
  EXPECT_EQ(b.FBaseXi->BaseTrans(), static_cast<IBaseTrans*>(base));
  IPtr<IInfosNetBase> infos = Supports<IInfosNetBase>(static_cast<IInterface*>(base));
  ASSERT_TRUE(infos);
  TypeVersion v;
  infos->GetVersionEcriture(v);
  EXPECT_TRUE(TypeVersion::EgaleA(v, kEcriture, 4));
}

TEST(NetBase, TheWritingVersionIsZeroWithoutApplicationInformation) {
  TBaseEssai b;
  TEnregistrementExtension sans(IInformationApplication::IID, nullptr);
  TypeVersion v = Version(1, 2, 3, 4);
  b.FNetBase->GetVersionEcriture(v);
  EXPECT_TRUE(TypeVersion::EgaleA(v, TypeVersion{}, 4));
}

TEST(NetBase, SetVersionRedeclaresOnlyOnTheFirstThreeNumbers) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  struct TCas {
    TypeVersion Version;
    bool Lue;
    int Declarations;
    bool Convertisseurs;
  };
  const TCas cas[] = {
      {kEcriture, true, 1, false},              // the writing version: no converters
      {Version(16, 0, 3, 7), false, 1, false},  // another sub-release keeps the units
      {Version(15, 2, 0, 0), true, 2, true},    // an older version: converters, units rebuilt
      {kEcriture, false, 3, true},              // back to the writing version: converters stay
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.Version, false, 4).toStdString());
    TCustomNetDonnee* avant = base->GetNetDonnee(QStringLiteral("TEST"));
    base->SetVersion(c.Version, c.Lue);
    EXPECT_EQ(base->Declarations, c.Declarations);
    EXPECT_TRUE(TypeVersion::EgaleA(base->Version(), c.Version, 4));
    if (c.Lue) {
      EXPECT_TRUE(TypeVersion::EgaleA(base->VersionLue(), c.Version, 4));
    }
    EXPECT_EQ(base->Convertisseurs() != nullptr, c.Convertisseurs);
    EXPECT_EQ(base->NbNetFichiers(), 2);
    EXPECT_EQ(base->NbNetTables(), 1);
    EXPECT_EQ(base->NbNetDonnees(), 2);
    if (avant && c.Declarations == 1) {
      EXPECT_EQ(base->GetNetDonnee(QStringLiteral("TEST")), avant);
    }
  }
  EXPECT_TRUE(TypeVersion::EgaleA(base->VersionLue(), Version(15, 2, 0, 0), 4));
  // The zero version forgets every unit and every file but the control file.
  base->SetVersion(TypeVersion{}, false);
  EXPECT_EQ(base->NbNetFichiers(), 1);
  EXPECT_EQ(base->NbNetTables(), 0);
  EXPECT_EQ(base->NbNetDonnees(), 0);
  EXPECT_TRUE(TypeVersion::EgaleA(base->VersionLue(), TypeVersion{}, 4));
}

TEST(NetBase, UnitsAreGroupedByFileSuffix) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  ASSERT_TRUE(base->SetNomBase(QStringLiteral("/srv/ecole/base.ctl")));
  base->SetVersion(kEcriture, false);
  ASSERT_EQ(base->NbNetFichiers(), 2);
  TNetFichier* controle = base->NetFichier(0);
  TNetFichier* aux = base->NetFichier(1);
  EXPECT_EQ(controle->GetNombreDonnees(), 1);
  EXPECT_EQ(controle->GetNetDonnee(0), base->GetNetDonnee(QStringLiteral("TEST")));
  EXPECT_EQ(aux->Suffixe(), QStringLiteral(".aux"));
  EXPECT_EQ(aux->NomFichier(), QStringLiteral("/srv/ecole/base.aux"));
  EXPECT_EQ(aux->GetNombreDonnees(), 1);
  // A suffix differing only by case is the same file; a new suffix, a new file.
  base->AttacherNetDonnee(QStringLiteral(".AUX"), Create<TDonneeAuxiliaire>(base, QStringLiteral("SECONDE")));
  EXPECT_EQ(aux->GetNombreDonnees(), 2);
  base->AttacherNetDonnee(QStringLiteral(".trois"), Create<TDonneeAuxiliaire>(base, QStringLiteral("TROISIEME")));
  ASSERT_EQ(base->NbNetFichiers(), 3);
  EXPECT_EQ(base->NetFichier(2)->NomFichier(), QStringLiteral("/srv/ecole/base.trois"));
  EXPECT_EQ(base->IndiceNetFichier(aux), 1);
  // A second unit under a registered name is refused and freed by nobody else.
  TDonneeAuxiliaire* doublon = Create<TDonneeAuxiliaire>(base, QStringLiteral("SECONDE"));
  EXPECT_THROW(base->EnregistrerNetDonnee(doublon), EListError);
  doublon->Free();
  EXPECT_EQ(base->NbNetDonnees(), 4);
}

TEST(NetBase, SetNomBaseGivesTheControlFileTheNamesSuffix) {
  Owned<TEcouteur> e(Create<TEcouteur>());  // outlives the base, which tells it of its end
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  base->GestionnaireEvenements()->Event<TEvenementNetBase>().Add({e.get(), &TEcouteur::SurEvenement});
  base->SetVersion(kEcriture, false);
  ASSERT_TRUE(base->SetNomBase(QStringLiteral("/srv/ecole/annee.kvo")));
  EXPECT_EQ(base->NomBase(), QStringLiteral("/srv/ecole/annee.kvo"));
  EXPECT_EQ(base->ControleBase()->Suffixe(), QStringLiteral(".kvo"));
  EXPECT_EQ(base->NetFichier(1)->Suffixe(), QStringLiteral(".aux"));
  EXPECT_EQ(base->NetFichier(1)->NomFichier(), QStringLiteral("/srv/ecole/annee.aux"));
  EXPECT_EQ(e->Evenements, QStringList{QStringLiteral("evt_NomBaseChange")});
  // The same name again: no event.
  ASSERT_TRUE(base->SetNomBase(QStringLiteral("/srv/ecole/annee.kvo")));
  EXPECT_EQ(e->Evenements.size(), 1);
  // A bare name is taken in the current folder.
  ASSERT_TRUE(base->SetNomBase(QStringLiteral("seule.kvo")));
  EXPECT_EQ(base->NomBase(), QDir::current().absoluteFilePath(QStringLiteral("seule.kvo")));
  EXPECT_EQ(base->NetFichier(1)->NomFichier(), QDir::current().absoluteFilePath(QStringLiteral("seule.aux")));
  EXPECT_EQ(e->Evenements.size(), 2);
}

TEST(NetBase, StateNotificationsSeeTheOldSetOnEntryAndTheNewOnExit) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  base->SetVersion(kEcriture, false);
  GNotificationsEtats.clear();
  base->ActiverEtatBase(TypeEtatBase::ebEnFusion);
  base->ActiverEtatBase(TypeEtatBase::ebEnFusion);  // already set: nobody is told
  EXPECT_TRUE(base->EtatsBase().Contient(TypeEtatBase::ebEnFusion));
  base->DesactiverEtatBase(TypeEtatBase::ebEnFusion);
  base->DesactiverEtatBase(TypeEtatBase::ebEnFusion);  // absent: nobody is told
  EXPECT_FALSE(base->EtatsBase().Contient(TypeEtatBase::ebEnFusion));
  EXPECT_EQ(GNotificationsEtats, (QStringList{QStringLiteral("+ebEnFusion:0"), QStringLiteral("-ebEnFusion:0")}));
}

TEST(NetBase, ACopyCarriesItsMarkAndLeavesTheDatabaseObjectAlone) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  base->SetVersion(Version(15, 2, 0, 0), true);
  base->SetProduitLu(TypeProduitVarnholt::PVH_KVO);
  base->SetProxiesServicesLocaux(Create<TListeProxiesServicesInvocables>());
  TListeProxiesServicesInvocables* proxies = b.FBaseXi->ListeProxies();
  ASSERT_EQ(proxies, base->ProxiesServicesLocaux());
  IBaseTrans* trans = b.FBaseXi->BaseTrans();

  TNetBase* copie = base->CreateCopie();
  auto fin = Finally([&] {
    if (copie) copie->Free();
  });
  ASSERT_TRUE(copie->Is<TNetBaseEssai>());
  EXPECT_EQ(copie->EtatsBase(), TypeEtatsBase{TypeEtatBase::ebCopieNonProprietaire});
  EXPECT_EQ(copie->BaseXi(), b.FBaseXi);
  EXPECT_EQ(copie->ProduitLu(), TypeProduitVarnholt::PVH_KVO);
  EXPECT_TRUE(TypeVersion::EgaleA(copie->Version(), Version(15, 2, 0, 0), 4));
  EXPECT_TRUE(TypeVersion::EgaleA(copie->VersionLue(), TypeVersion{}, 4));  // not as a read version
  EXPECT_EQ(copie->NbNetTables(), 1);
  EXPECT_EQ(b.FBaseXi->ListeProxies(), proxies);
  EXPECT_EQ(b.FBaseXi->BaseTrans(), trans);
  copie->VerrouillerServicesLocaux();
  copie->DeverrouillerServicesLocaux();
  FreeAndNil(copie);
  // Freed, the copy still did not touch them.
  EXPECT_EQ(b.FBaseXi->ListeProxies(), proxies);
  EXPECT_EQ(b.FBaseXi->BaseTrans(), trans);
}

TEST(NetBase, LocalServicesLockRoutesTheLocalProxies) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  base->DeverrouillerServicesLocaux();  // at 0 it stays 0
  EXPECT_EQ(base->VerrousServicesLocaux(), 0u);
  base->SetProxiesServicesLocaux(Create<TListeProxiesServicesInvocables>());
  base->SetProxiesServicesDistants(Create<TListeProxiesServicesInvocables>());
  EXPECT_EQ(base->ProxiesServicesPersistance(), base->ProxiesServicesDistants());
  EXPECT_EQ(b.FBaseXi->ListeProxies(), base->ProxiesServicesDistants());
  base->VerrouillerServicesLocaux();
  base->VerrouillerServicesLocaux();
  EXPECT_EQ(b.FBaseXi->ListeProxies(), base->ProxiesServicesLocaux());
  base->DeverrouillerServicesLocaux();
  EXPECT_EQ(b.FBaseXi->ListeProxies(), base->ProxiesServicesLocaux());
  base->DeverrouillerServicesLocaux();
  EXPECT_EQ(b.FBaseXi->ListeProxies(), base->ProxiesServicesDistants());
  base->SetProxiesServicesDistants(nullptr);
  EXPECT_EQ(b.FBaseXi->ListeProxies(), base->ProxiesServicesLocaux());
}

TEST(NetBase, AFailedFlushClosesTheBaseAndAsksForARestart) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseStockee b(true, &TControleFlushEnErreur::CreateControleBase);
  TNetBaseMonoFichier* base = b.FNetBase;
  ASSERT_TRUE(base->CommencerTraitementServeur());
  EXPECT_FALSE(base->CommencerTraitementServeur());  // one treatment at a time
  EXPECT_NE(0u, b.Table()->CreerCS(Article(QStringLiteral("Un"))));  // appended: a flush is pending
  ASSERT_TRUE(base->ControleBase()->NecessiteFlush());
  IPtr<ITransactionBase> t = base->CreerTransaction(false);
  try {
    base->TerminerTraitementServeur();
    FAIL() << "no exception";
  } catch (const EExceptionArretServeurNecessaire& ex) {
    EXPECT_EQ(ex.Message(), QStringLiteral("Erreur écriture fichier : Flush"));
  }
  EXPECT_FALSE(base->EnTransaction());  // rolled back first
  EXPECT_FALSE(base->GetEstChargee());  // closed
  EXPECT_EQ(journaux->Entrees,
            QStringList{"Base|" + TraduireCle("Anomalie") + "|Erreur écriture fichier : fermeture base|Flush en erreur|1"});
  EXPECT_TRUE(base->CommencerTraitementServeur());  // the mark was cleared
}

TEST(NetBase, ClosingTellsTheExternalManager) {
  Owned<TEcouteur> e(Create<TEcouteur>());
  TBaseEssai b;
  b.FExterne->Event<TNotifOpenCloseBaseXi>().Add({e.get(), &TEcouteur::SurOpenClose});
  b.FNetBase->GestionnaireEvenements()->Event<TEvenementNetBase>().Add({e.get(), &TEcouteur::SurEvenement});
  b.FNetBase->SetVersion(kEcriture, false);
  b.FNetBase->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
  b.FNetBase->FermerBase();
  EXPECT_FALSE(b.FNetBase->GetEstChargee());
  EXPECT_EQ(e->Evenements, (QStringList{QStringLiteral("cNotifAvantFermeture"), QStringLiteral("evt_ChargementBaseChange"),
                                        QStringLiteral("cNotifApresFermeture")}));
  EXPECT_EQ(e->Bases, (std::vector<TBaseXi*>{b.FBaseXi, b.FBaseXi}));
}

TEST(NetBase, IdentifierAndDestructionEvent) {
  TBaseEssai b;
  TNetBaseEssai* base = b.FNetBase;
  base->NouvelIdentifiantBase();
  const QString id = base->IdentifiantBase();
  EXPECT_EQ(id.size(), 38);
  base->NouvelIdentifiantBase();
  EXPECT_NE(base->IdentifiantBase(), id);
  base->ActiverEtatBase(TypeEtatBase::ebIdentifiantBaseNul);
  EXPECT_TRUE(base->IdentifiantBase().isEmpty());

  Owned<TEcouteur> e(Create<TEcouteur>());
  TNetBase* autre = Create<TNetBaseEssai>(1u, nullptr, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                          &TNetControleBaseTest::CreateControleBase, nullptr);
  EXPECT_TRUE(autre->EnSimulation());  // a rank other than 0
  autre->GestionnaireEvenements()->Event<TEvenementNetBase>().Add({e.get(), &TEcouteur::SurEvenement});
  autre->Free();
  EXPECT_EQ(e->Evenements, QStringList{QStringLiteral("evt_DestructionBase")});
}
