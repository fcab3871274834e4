#include "core/objects/ServicesApplication.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "core/objects/SingletonService.h"

namespace kvo {
namespace {

// A service that writes its name into a shared log when invoked.
class TServiceJournal : public TServiceVarnholt {
  KVO_CLASS(TServiceJournal, TServiceVarnholt)

 public:
  TServiceJournal(const QString& ANom, QStringList& AJournal)
      : TServiceVarnholt(ANom, nullptr), FJournal(AJournal) {}
  std::function<void(IPtr<IErreur>&)> Corps;

 protected:
  ~TServiceJournal() override = default;
  void TraiterService(IPtr<IErreur>& AErreur) override {
    FJournal << FNom;
    if (Corps) Corps(AErreur);
  }

 private:
  QStringList& FJournal;
};

// Records the events of the services' events manager.
class TEcouteur : public TObject {
  KVO_CLASS(TEcouteur, TObject)

 public:
  TEcouteur() {
    GestionnaireEvenementsServices()->Event<TActivationServiceEvent>().Add({this, &TEcouteur::SurActivation});
    GestionnaireEvenementsServices()->Event<TErreurServiceEvent>().Add({this, &TEcouteur::SurErreur});
  }
  void SurActivation(IServiceVarnholt* AService) { Activations << AService->GetNom() + u'=' + QString::number(AService->GetServiceActif()); }
  void SurErreur(IServiceVarnholt* AService, IErreur* AErreur) { Erreurs << AService->GetNom() + u':' + AErreur->GetStrMessage(); }
  QStringList Activations;
  QStringList Erreurs;

 protected:
  ~TEcouteur() override {
    GestionnaireEvenementsServices()->Event<TActivationServiceEvent>().Remove({this, &TEcouteur::SurActivation});
    GestionnaireEvenementsServices()->Event<TErreurServiceEvent>().Remove({this, &TEcouteur::SurErreur});
  }
};

// Object and interface services with an empty body.
class TServiceObjetsEssai : public TServiceObjets {
  KVO_CLASS(TServiceObjetsEssai, TServiceObjets)

 public:
  using TServiceObjets::TServiceObjets;

 protected:
  ~TServiceObjetsEssai() override = default;
  void TraiterService(IPtr<IErreur>&) override {}
};

class TServiceInterfacesEssai : public TServiceInterfaces {
  KVO_CLASS(TServiceInterfacesEssai, TServiceInterfaces)

 public:
  using TServiceInterfaces::TServiceInterfaces;

 protected:
  ~TServiceInterfacesEssai() override = default;
  void TraiterService(IPtr<IErreur>&) override {}
};

class ServicesApplicationTest : public ::testing::Test {
 protected:
  TServiceJournal* Nouveau(const QString& ANom) {
    TServiceJournal* s = Create<TServiceJournal>(ANom, Journal);
    Services.emplace_back(s);
    return s;
  }
  QStringList Journal;
  std::vector<Owned<TServiceJournal>> Services;  // freed services leave the registry
  Owned<TEcouteur> Ecouteur{Create<TEcouteur>()};
};

TEST_F(ServicesApplicationTest, PrioritiesThenRegistrationOrderAndKindsApart) {
  using enum TypePriorite;
  TServicesApplication::Ajouter(Nouveau("c3"), TypeGenreService::S_Defaut, true, PS_3);
  TServicesApplication::Ajouter(Nouveau("a2"), TypeGenreService::S_Defaut, true, PS_2);
  TServicesApplication::Ajouter(Nouveau("b2"), TypeGenreService::S_Defaut, true, PS_2);
  TServicesApplication::Ajouter(Nouveau("d1"), TypeGenreService::S_Defaut, true, PS_1);
  TServicesApplication::Ajouter(Nouveau("idle"), TypeGenreService::S_OnIdle, true, PS_1);
  TServicesApplication::Ajouter(Nouveau("inactif"), TypeGenreService::S_Defaut, false, PS_1);

  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  EXPECT_EQ(Journal, QStringList({"d1", "a2", "b2", "c3"}));
  Journal.clear();
  TServicesApplication::Invoquer(TypeGenreService::S_OnIdle);
  EXPECT_EQ(Journal, QStringList({"idle"}));
}

TEST_F(ServicesApplicationTest, RegisteringAgainMovesTheServiceAndAnswersFalse) {
  TServiceJournal* s = Nouveau("s");
  TServiceJournal* autre = Nouveau("autre");
  EXPECT_TRUE(TServicesApplication::Ajouter(autre, TypeGenreService::S_Defaut, true, TypePriorite::PS_2));
  EXPECT_TRUE(TServicesApplication::Ajouter(s, TypeGenreService::S_Defaut, true, TypePriorite::PS_3));
  EXPECT_FALSE(TServicesApplication::Ajouter(s, TypeGenreService::S_Defaut, true, TypePriorite::PS_1));
  EXPECT_TRUE(TServicesApplication::Services(TypeGenreService::S_Defaut, TypePriorite::PS_3).empty());
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  EXPECT_EQ(Journal, QStringList({"s", "autre"}));
  EXPECT_TRUE(TServicesApplication::Enlever(s));
  EXPECT_FALSE(TServicesApplication::Enlever(s));
}

TEST_F(ServicesApplicationTest, RunOnceServiceRunsOnceAndAnnouncesItsDeactivation) {
  TServiceJournal* s = Nouveau("une");
  s->SetInvoquerUneSeuleFois(true);
  TServicesApplication::Ajouter(s, TypeGenreService::S_Defaut, true, TypePriorite::PS_1);
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  EXPECT_EQ(Journal, QStringList({"une"}));
  EXPECT_FALSE(s->GetServiceActif());
  EXPECT_EQ(Ecouteur->Activations, QStringList({"une=1", "une=0"}));
}

TEST_F(ServicesApplicationTest, ReentranceIsRefusedSilently) {
  TServiceJournal* s = Nouveau("r");
  int profondeur = 0;
  s->Corps = [&](IPtr<IErreur>&) {
    ++profondeur;
    TServicesApplication::Invoquer(TypeGenreService::S_Defaut);  // the body calls the registry again
    IPtr<IErreur> e;
    s->Invoquer(e);
    EXPECT_FALSE(e);
  };
  TServicesApplication::Ajouter(s, TypeGenreService::S_Defaut, true, TypePriorite::PS_1);
  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  EXPECT_EQ(profondeur, 1);
  EXPECT_FALSE(s->InvocationEnCours());
}

TEST_F(ServicesApplicationTest, ErrorsAndRaisingBodiesReachTheErrorEventAndThePassGoesOn) {
  TServiceJournal* erreur = Nouveau("erreur");
  erreur->Corps = [](IPtr<IErreur>& AErreur) { AErreur = TErreur::Creer("raté"); };
  TServiceJournal* leve = Nouveau("leve");
  leve->Corps = [](IPtr<IErreur>&) { throw Exception("levée"); };
  TServiceJournal* suivant = Nouveau("suivant");
  for (TServiceJournal* s : {erreur, leve, suivant})
    TServicesApplication::Ajouter(s, TypeGenreService::S_Defaut, true, TypePriorite::PS_2);

  TServicesApplication::Invoquer(TypeGenreService::S_Defaut);
  EXPECT_EQ(Journal, QStringList({"erreur", "leve", "suivant"}));
  EXPECT_EQ(Ecouteur->Erreurs, QStringList({"erreur:raté", "leve:levée"}));
  EXPECT_FALSE(leve->InvocationEnCours());
}

TEST_F(ServicesApplicationTest, ArreterSwitchesEveryServiceOffAndFreedServicesLeaveTheRegistry) {
  TServiceJournal* a = Nouveau("a");
  TServiceJournal* b = Nouveau("b");
  TServicesApplication::Ajouter(a, TypeGenreService::S_Defaut, true, TypePriorite::PS_1);
  TServicesApplication::Ajouter(b, TypeGenreService::S_OnIdle, true, TypePriorite::PS_3);
  TServicesApplication::Arreter();
  EXPECT_FALSE(a->GetServiceActif());
  EXPECT_FALSE(b->GetServiceActif());
  Services.clear();
  EXPECT_TRUE(TServicesApplication::Services(TypeGenreService::S_Defaut, TypePriorite::PS_1).empty());
  EXPECT_TRUE(TServicesApplication::Services(TypeGenreService::S_OnIdle, TypePriorite::PS_3).empty());
}

TEST_F(ServicesApplicationTest, ObjectAndInterfaceServicesAddOnceAndRemoveWithoutFreeing) {
  Owned<TServiceObjets> objets(Create<TServiceObjetsEssai>("objets", true));
  Owned<TObjectList> o(Create<TObjectList>(false));
  EXPECT_TRUE(objets->Ajouter(o.get()));
  EXPECT_FALSE(objets->Ajouter(o.get()));
  EXPECT_EQ(objets->Chercher(o.get()), 0);
  EXPECT_TRUE(objets->Enlever(o.get()));  // extracted: o is still ours
  EXPECT_EQ(objets->Chercher(o.get()), -1);

  Owned<TServiceInterfaces> interfaces(Create<TServiceInterfacesEssai>("interfaces", nullptr));
  IPtr<IErreur> e = TErreur::Creer("x");
  EXPECT_TRUE(interfaces->Ajouter(e.get()));
  EXPECT_FALSE(interfaces->Ajouter(e.get()));
  EXPECT_TRUE(interfaces->Enlever(e.get()));
  EXPECT_FALSE(interfaces->Enlever(e.get()));
}

// ---------------------------------------------------------------- singletons

class TSingletonEssai : public TSingletonServiceObjets<TSingletonEssai> {
  KVO_CLASS(TSingletonEssai, TSingletonServiceObjets<TSingletonEssai>)

 public:
  static constexpr TypeGenreService Genre = TypeGenreService::S_Defaut;
  static constexpr TypePriorite Priorite = TypePriorite::PS_3;
  static constexpr bool ActifALEnregistrement = false;
  static TStockageDonnees* CreerStockage() { return Create<TStockageObjetsParThread>(nullptr, false); }
  static TServiceVarnholt* CreerService(const QString& ANom, TStockageDonnees* AStockage) {
    return Create<TServiceObjetsEssai>(ANom, AStockage);
  }
};

TEST(SingletonServiceTest, ReadersNeverCreateAndFirstUseRegisters) {
  TSingletonEssai::FinaliserClasse();
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_FALSE(TSingletonEssai::GetInvoquerUneSeuleFois());
  TSingletonEssai::SetServiceActif(false);
  EXPECT_FALSE(TSingletonEssai::Enlever(nullptr));
  EXPECT_EQ(TSingletonEssai::Chercher(nullptr), -1);
  EXPECT_EQ(TSingletonEssai::GetServiceSingleton(false), nullptr);

  Owned<TObjectList> o(Create<TObjectList>(false));
  EXPECT_TRUE(TSingletonEssai::Ajouter(o.get()));
  IServiceVarnholt* s = TSingletonEssai::GetServiceSingleton(false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetNom(), "TSingletonEssai");
  EXPECT_FALSE(s->GetServiceActif());
  {
    const auto liste = TServicesApplication::Services(TypeGenreService::S_Defaut, TypePriorite::PS_3);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_TRUE(MemeObjet(liste[0].get(), s));
  }
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonEssai::StaticClass()));

  TSingletonEssai::FinaliserClasse();
  EXPECT_TRUE(TServicesApplication::Services(TypeGenreService::S_Defaut, TypePriorite::PS_3).empty());
  EXPECT_EQ(TSingletonEssai::GetServiceSingleton(false), nullptr);
}

}  // namespace
}  // namespace kvo
