#include "core/persistence/ListeNetBases.h"

#include <gtest/gtest.h>

#include "core/rtl/Finally.h"
#include "core/persistence/NetBase.h"
#include "core/persistence/ResultatsBase.h"
#include "core/persistence/SessionDeTravail.h"
#include "tests/core/tables/BaseXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// --- work session

class TSessionModifiable : public TNetSessionDeTravail {
  KVO_CLASS(TSessionModifiable, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool SessionModifiable() override { return true; }
};

class TCompteurSession : public TObject {
  KVO_CLASS(TCompteurSession, TObject)

 public:
  void Changement(ISessionDeTravail* ASession) {
    ++Appels;
    Dernier = ASession->GetSessionModifiee();
  }
  int Appels = 0;
  bool Dernier = false;
};

class TControleTest : public TNetControleBase {
  KVO_CLASS(TControleTest, TNetControleBase)

 public:
  TControleTest(TNetBase* ANetBase) : TNetControleBase(ANetBase, QStringLiteral(".kvo"), nullptr) {
    FSauverModifications = false;
  }
  static TNetControleBase* CreateControleBase(TNetBase* ANetBase, TClass) { return Create<TControleTest>(ANetBase); }
};

TNetBase* CreerBase(uint32_t ARang, TSessionDeTravailClass ASession = nullptr) {
  return Create<TNetBase>(ARang, nullptr, TypeEtatsBase{}, nullptr, nullptr, nullptr, &TControleTest::CreateControleBase,
                          ASession);
}

TEST(SessionDeTravailTest, LeChangementNeSeDeclencheQuUneFois) {
  Owned<TNetBase> base(CreerBase(0, &CreerSessionDeTravail<TSessionModifiable>));
  Owned<TCompteurSession> compteur(Create<TCompteurSession>());
  base->GestionnaireEvenements()->Event<TSessionDeTravailChangeEvent>().Add(
      {compteur.get(), &TCompteurSession::Changement});
  IPtr<ISessionDeTravail> session = Supports<ISessionDeTravail>(static_cast<IInterface*>(base.get()));
  ASSERT_TRUE(session);
  EXPECT_FALSE(base->GetEstModifiee());

  session->ReInitialiserSession();  // not modified: nothing
  EXPECT_EQ(compteur->Appels, 0);
  session->DeclencherSessionModifiee();
  session->DeclencherSessionModifiee();
  EXPECT_EQ(compteur->Appels, 1);
  EXPECT_TRUE(compteur->Dernier);
  EXPECT_TRUE(base->GetEstModifiee());
  session->ReInitialiserSession();
  session->ReInitialiserSession();
  EXPECT_EQ(compteur->Appels, 2);
  EXPECT_FALSE(compteur->Dernier);
}

TEST(SessionDeTravailTest, LaSessionDeBaseNEstJamaisModifiable) {
  Owned<TNetBase> base(CreerBase(0));
  Owned<TCompteurSession> compteur(Create<TCompteurSession>());
  base->GestionnaireEvenements()->Event<TSessionDeTravailChangeEvent>().Add(
      {compteur.get(), &TCompteurSession::Changement});
  base->SessionDeTravail()->DeclencherSessionModifiee();
  EXPECT_FALSE(base->GetEstModifiee());
  EXPECT_EQ(compteur->Appels, 0);
}

TEST(ControleBaseTest, LaBaseRepondParSonFichierDeControle) {
  Owned<TNetBase> base(CreerBase(0));
  IPtr<IControleBase> c = Supports<IControleBase>(static_cast<IInterface*>(base.get()));
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->GetSauverModifications());
  EXPECT_FALSE(c->ControleOuvert());
  c->SetSauverModifications(true);
  EXPECT_TRUE(base->ControleBase()->GetSauverModifications());
  IPtr<INetFichierParametres> p = Supports<INetFichierParametres>(static_cast<IInterface*>(base.get()));
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->GetFichierDedieParametres());
  IPtr<IErreur> erreur = TErreur::Creer("avant");
  p->LireParametres(nullptr, erreur);
  EXPECT_FALSE(erreur);
}

TEST(InfosFichierEnregistrerSousTest, ChoixImposeOuUtilisateur) {
  TInfosFichierEnregistrerSous i;
  i.InitChoixUtilisateur("/tmp/bases/");
  EXPECT_TRUE(i.FChoixUtilisateur);
  EXPECT_EQ(i.FInitialDir, "/tmp/bases/");
  EXPECT_TRUE(i.FNomFichierControle.isEmpty());
  EXPECT_FALSE(i.FSuppressionFichiersResiduels);
  i.InitChoixImpose("/tmp/copie.kvo", true);
  EXPECT_FALSE(i.FChoixUtilisateur);
  EXPECT_TRUE(i.FInitialDir.isEmpty());
  EXPECT_EQ(i.FNomFichierControle, "/tmp/copie.kvo");
  EXPECT_TRUE(i.FSuppressionFichiersResiduels);
}

// --- results

TEST(ResultatsBaseTest, MessagesEtAnnulations) {
  struct Cas {
    IPtr<IErreur> Resultat;
    QString Message;
    bool Annulation;
  };
  const Cas cas[] = {
      {Create<TResultatBaseArticleInexistant>(nullptr, nullptr), "Article Inexistant", false},
      {Create<TResultatBaseCreationImpossible>(nullptr, nullptr, "IndexParNom"), "Cet article existe déjà", true},
      {Create<TResultatBaseCreationImpossible>(nullptr, nullptr), "Cet article existe déjà", false},
      {Create<TResultatBaseModificationImpossible>(nullptr, nullptr, "Hook"), "Modification impossible", true},
      {Create<TResultatBaseModificationImpossible>(nullptr, nullptr), "Modification impossible", false},
      {Create<TResultatBaseSuppressionImpossible>(nullptr, nullptr), "Suppression impossible", false},
      {Create<TResultatBaseArticleParDefaut>(nullptr, nullptr),
       "Le traitement n'est pas autorisé sur un article par défaut", false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.Resultat->GetStrMessage(), c.Message);
    EXPECT_TRUE(c.Resultat->GetEstUneErreur());
    EXPECT_EQ(c.Resultat->GetEstAnnulation(), c.Annulation) << c.Message.toStdString();
  }
}

// --- list of open bases

class TInstanciateurTest : public TCustomInstanciateurBase {
  KVO_CLASS(TInstanciateurTest, TCustomInstanciateurBase)

 public:
  bool FEchecApresConstruction = false;
  int FConstructions = 0;
  void InstancierBase(uint32_t ANumero, TypeCoupleBaseXiNetBase& ACouple) override {
    ++FConstructions;
    ACouple.NetBase = CreerBase(ANumero);
    ACouple.NetBase->SetNomBase(QStringLiteral("/srv/ecole/base%1.kvo").arg(ANumero));
    ACouple.BaseXi = Create<TBaseXiTest>(ANumero);
    if (FEchecApresConstruction) throw EListError("échec");
  }
  TNetBase* NetBasePubliee() override { return ListeNetBases()->GetNetBase(0, nullptr); }
};

TXiPremiere* GPremieres[4];

class TMajGlobalesListe : public TMajGlobalesTablesXi {
  KVO_CLASS(TMajGlobalesListe, TMajGlobalesTablesXi)

 protected:
  void AjouterGlobalesAGerer() override { AjouterObjetXi<TXiPremiere>(GPremieres); }
};

class TEcouteurListe : public TObject {
  KVO_CLASS(TEcouteurListe, TObject)

 public:
  void Recevoir(TPublisher*, const QStringList&, void* AArg) {
    const auto* c = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
    Recus << (c->NetBase ? QString::number(c->NetBase->RangBase()) : QStringLiteral("nil"));
  }
  TypeCallbackNotification Callback() { return {this, &TEcouteurListe::Recevoir}; }
  QStringList Recus;
};

TEST(ListeNetBasesTest, SansInstanciateur) {
  Owned<TListeNetBases> liste(Create<TListeNetBases>());
  EXPECT_EQ(liste->GetNetBase(5), nullptr);
  EXPECT_EQ(liste->Count(), 6);
  EXPECT_EQ(liste->RangLibre(), 0u);
  EXPECT_EQ(liste->RangNetBase(nullptr), -1);
  EXPECT_FALSE(liste->NetBaseAssignee(5));
  EXPECT_FALSE(liste->NetBaseChargee(9));
  EXPECT_FALSE(liste->NetBaseModifiee(9));
  EXPECT_EQ(liste->GetBaseXi(9), nullptr);
  EXPECT_EQ(liste->NetBasePubliee(), nullptr);
  liste->FreeNetBase(3);  // nothing there: nothing happens
  // A number far beyond any open base is refused rather than allocated.
  EXPECT_THROW(liste->GetNetBase(TListeNetBases::cNumeroNetBaseMax + 1), ERangeError);
}

TEST(ListeNetBasesTest, CreationPublicationEtLiberation) {
  Owned<TListeNetBases> liste(Create<TListeNetBases>());
  TInstanciateurTest* inst = Create<TInstanciateurTest>();
  liste->SetInstanciateurBase(inst);
  liste->SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(Create<TMajGlobalesListe>()).get());
  Owned<TEcouteurListe> e(Create<TEcouteurListe>());
  liste->Publisher()->Abonner(TListeNetBases::EvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation),
                              e->Callback());
  liste->Publisher()->Abonner(TListeNetBases::EvenementListeBases(TypeEvenementListeBase::ELB_Suppression),
                              e->Callback());

  TNetBase* b = liste->GetNetBase(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(liste->GetNetBase(1), b);  // built once
  EXPECT_EQ(inst->FConstructions, 1);
  EXPECT_EQ(b->BaseXi(), liste->GetBaseXi(1));
  EXPECT_EQ(GPremieres[1], static_cast<TBaseXiTest*>(liste->GetBaseXi(1))->Premiere());
  EXPECT_EQ(e->Recus, QStringList{"1"});
  EXPECT_EQ(liste->RangNetBase(b), 1);
  EXPECT_EQ(liste->RangLibre(), 0u);

  // Loaded or not decides the file name of the list, not the file name itself.
  EXPECT_TRUE(liste->NomFichierNetBase(1).isEmpty());
  b->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
  EXPECT_TRUE(liste->NetBaseChargee(1));
  EXPECT_EQ(liste->NomFichierNetBase(1), "base1.kvo");
  EXPECT_EQ(liste->RepertoireNetBase(1), "/srv/ecole/");

  liste->FreeNetBase(1);
  EXPECT_EQ(e->Recus, (QStringList{"1", "1"}));
  EXPECT_FALSE(liste->NetBaseAssignee(1));
  EXPECT_EQ(GPremieres[1], nullptr);
  EXPECT_EQ(liste->RangLibre(), 0u);

  liste->GetNetBase(0);
  liste->GetNetBase(2);
  EXPECT_EQ(liste->RangLibre(), 1u);
  e->Recus.clear();
  liste->Vider();  // publishes nothing
  EXPECT_TRUE(e->Recus.isEmpty());
  EXPECT_EQ(liste->Count(), 0);
  for (TXiPremiere*& p : GPremieres) p = nullptr;
}

TEST(ListeNetBasesTest, UnInstanciateurQuiEchoueNeLaisseRien) {
  Owned<TListeNetBases> liste(Create<TListeNetBases>());
  Owned<TInstanciateurTest> inst(Create<TInstanciateurTest>());
  inst->FEchecApresConstruction = true;
  EXPECT_THROW(liste->GetNetBase(0, inst.get()), EListError);
  EXPECT_FALSE(liste->NetBaseAssignee(0));
}

TEST(ListeNetBasesTest, AccesseursDuProgramme) {
  ListeNetBases()->SetInstanciateurBase(Create<TInstanciateurTest>());
  auto fin = Finally([] {
    ListeNetBases()->Vider();
    ListeNetBases()->SetInstanciateurBase(nullptr);
  });
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));
  EXPECT_TRUE(NomBaseDeNumero(0).isEmpty());
  SetRangBaseCourante(0);
  TNetBase* b = NetBaseCourante();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(NetBaseDeNumero(0), b);
  EXPECT_EQ(ListeNetBases()->NetBasePubliee(), b);
  EXPECT_EQ(RangDeNetBase(b), 0);
  EXPECT_TRUE(ExisteNetBaseDeNumero(0));
  EXPECT_FALSE(NetBaseChargeeDeNumero(0));
  EXPECT_EQ(NomBaseDeNumero(0), "/srv/ecole/base0.kvo");
  EXPECT_EQ(NomFichierBaseDeNumero(0), "base0.kvo");
  EXPECT_EQ(NomBaseSansExtensionDeNumero(0), "base0");
  EXPECT_EQ(RepertoireBaseDeNumero(0), "/srv/ecole/");
  EXPECT_EQ(BaseXiDeNumero(0), b->BaseXi());
  EXPECT_FALSE(SessionBaseModifiee(0));
  EXPECT_EQ(RangLibreNetBase(), 1u);
  LibererNetBase(0);
  EXPECT_FALSE(ExisteNetBaseDeNumero(0));
  EXPECT_TRUE(NomFichierBaseDeNumero(0).isEmpty());
}

TEST(ListeNetBasesTest, EvenementsParNom) {
  for (TypeEvenementListeBase evt : ToutesLesValeurs<TypeEvenementListeBase>{}) {
    const QStringList chemin = TListeNetBases::EvenementListeBases(evt);
    ASSERT_EQ(chemin.size(), 1);
    TypeEvenementListeBase lu{};
    EXPECT_TRUE(TListeNetBases::QuelEvenementListeBases(chemin[0], lu));
    EXPECT_EQ(lu, evt);
  }
  TypeEvenementListeBase lu{};
  EXPECT_FALSE(TListeNetBases::QuelEvenementListeBases("ELB_Inconnu", lu));
}

}  // namespace
