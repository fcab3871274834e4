#include "core/persistence/OrdreReseau.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/RamasseMiettes.h"
#include "core/rtl/Format.h"
#include "core/persistence/NotifiantReseau.h"

namespace kvo {
namespace {

using Gestionnaire = TGestionnaireInterlocuteurs;

// An order with one parameter of its own; its processing answers an error
// naming it and notes whether a reply was awaited while it ran.
class TOrdreTest : public TOrdreReseau {
  KVO_CLASS_ORDRE_RESEAU(TOrdreTest, TOrdreReseau)
  KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Ident))

 public:
  explicit TOrdreTest(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  // Behaves as a command: no reply expected.
  void SansReponse() { FAvecReponse = false; }
  int32_t Traitements = 0;
  bool ReponseAttendueVue = false;
  QByteArray RequeteVue;
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    ++Traitements;
    ReponseAttendueVue = FReponseAttendue;
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
    SerialiserRequete(f.get(), TFSModeRequete::Instance());
    RequeteVue = static_cast<TMemoryStream*>(f->GetStream())->Bytes();
    AResultat = TErreur::Creer(Format("ordre %d", {GetValeurParametreCardinal(1)}));
  }
};

class TCommandeTest : public TNotificationReseau {
  KVO_CLASS_ORDRE_RESEAU(TCommandeTest, TNotificationReseau)
  KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Ident))

 public:
  explicit TCommandeTest(TInterlocuteur* AInterlocuteur = nullptr) : TNotificationReseau(AInterlocuteur) {}
  static TCommandeTest* Creer(uint32_t AIdent) {
    auto* c = Create<TCommandeTest>();
    c->SetValeurParametreCardinal(1, AIdent);
    return c;
  }
  bool Traitee = false;
  void TraiterOrdre(IPtr<IResultat>& AResultat) override {
    Traitee = true;
    AResultat = nullptr;
  }
};

// A peer that accepts asynchronous orders and notes what reaches it:
// "3" for a single command, "[1,2]" for a batch.
class TPairEnregistreur : public TInterlocuteur, public ITraitementAsynchroneOrdre {
  KVO_CLASS(TPairEnregistreur, TInterlocuteur)
  KVO_IMPLEMENTS(ITraitementAsynchroneOrdre)

 public:
  TPairEnregistreur() : TInterlocuteur(&TComportementAsynchrone::StaticClass()) {}
  QStringList Recus;
  int32_t Autorisations = -1;
  void TraiterOrdreAsynchrone(TObject* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override {
    Autorisations = AAutorisationsSpeciales;
    AResultat = nullptr;
    if (auto* lot = dynamic_cast<TCommandeReseauComposee*>(AOrdre)) {
      QStringList ids;
      for (int32_t i = 0; i < lot->NombreSousCommandes(); ++i)
        ids << QString::number(lot->SousCommande(i)->GetValeurParametreCardinal(1));
      Recus << "[" + ids.join(',') + "]";
    } else if (auto* o = dynamic_cast<TOrdreReseau*>(AOrdre)) {
      Recus << QString::number(o->GetValeurParametreCardinal(1));
    }
  }
};

QString Message(const IPtr<IResultat>& r) { return r ? r->GetStrMessage() : QStringLiteral("(nil)"); }

TEST(OrdreReseauTest, CreatedTemporaryWithResultAndDefaultPeer) {
  Owned<TOrdreTest> o(Create<TOrdreTest>());
  EXPECT_TRUE(o->GetEstTemporaire());
  EXPECT_TRUE(o->GetAvecReponse());
  EXPECT_EQ(o->GetInterlocuteur(), Gestionnaire::InterlocuteurLocal());
  EXPECT_EQ(o->NombreParametres(), 2);
  EXPECT_FALSE(o->GetResultat());
  Owned<TCommandeTest> c(Create<TCommandeTest>());
  EXPECT_FALSE(c->GetAvecReponse());
  // no notifications peer in this edition: the default order peer
  EXPECT_EQ(c->GetInterlocuteur(), Gestionnaire::InterlocuteurLocal());
}

TEST(OrdreReseauTest, ExecutionByBehaviour) {
  struct Cas {
    const char* Nom;
    TComportementCSClass Comportement;
    bool SansPair;
    const char* Attendu;
    int32_t Traitements;
  };
  const Cas cas[] = {
      {"default behaviour of the local peer", nullptr, false, "ordre 7", 1},
      {"local", &TComportementLocal::StaticClass(), false, "ordre 7", 1},
      {"synchronous through the local peer", &TComportementSynchrone::StaticClass(), false, "ordre 7", 1},
      {"asynchronous: refused by the local peer", &TComportementAsynchrone::StaticClass(), false,
       "Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe TInterlocuteurLocal",
       0},
      {"no behaviour and no peer", nullptr, true, "(nil)", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Owned<TOrdreTest> o(Create<TOrdreTest>());
    o->SetValeurParametreCardinal(1, 7);
    if (c.SansPair) o->SetInterlocuteur(nullptr);
    IPtr<IResultat> r = TErreur::Creer(QStringLiteral("ancien"));
    o->Executer(c.Comportement, 0, r);
    EXPECT_EQ(Message(r), QString::fromUtf8(c.Attendu));
    EXPECT_EQ(o->Traitements, c.Traitements);
    if (c.Traitements) {
      EXPECT_EQ(Message(o->GetResultat()), QStringLiteral("ordre 7"));  // parameter 0
    }
  }
}

TEST(OrdreReseauTest, ReplyAwaitedOnlyDuringASynchronousExecution) {
  Owned<TOrdreTest> commande(Create<TOrdreTest>());
  commande->SansReponse();
  IPtr<IResultat> r;
  commande->Executer(&TComportementSynchrone::StaticClass(), 0, r);
  EXPECT_TRUE(commande->ReponseAttendueVue);
  ASSERT_FALSE(commande->RequeteVue.isEmpty());
  EXPECT_EQ(commande->RequeteVue.at(0), char(1));  // the flag leads the request data
  EXPECT_FALSE(commande->GetReponseAttendue());

  commande->Executer(&TComportementLocal::StaticClass(), 0, r);
  EXPECT_FALSE(commande->ReponseAttendueVue);
  EXPECT_EQ(commande->RequeteVue.at(0), char(0));
}

TEST(OrdreReseauTest, RequestAndReplyRoundTrip) {
  DeclarerMetaInfoClasse(&TOrdreTest::StaticClass());
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  Owned<TOrdreTest> o(Create<TOrdreTest>());
  o->SetValeurParametreCardinal(1, 42);
  IPtr<IResultat> r;
  o->Executer(nullptr, 0, r);  // parameter 0 now holds "ordre 42"

  f->SerialiserObjet(o.get(), TFSModeRequete::Instance());
  f->SerialiserObjet(o.get(), TFSModeReponse::Instance());
  flux->SetPosition(0);
  Owned<TOrdreTest> requete(static_cast<TOrdreTest*>(
      f->DeserialiserObjet(TFSModeRequete::Instance(), &TOrdreTest::StaticClass())));
  ASSERT_TRUE(requete);
  EXPECT_EQ(requete->GetValeurParametreCardinal(1), 42u);
  EXPECT_FALSE(requete->GetResultat());  // the result is not part of the request
  EXPECT_EQ(requete->GetInterlocuteur(), Gestionnaire::InterlocuteurOrdreParDefaut());
  EXPECT_TRUE(requete->GetEstTemporaire());
  Owned<TOrdreTest> reponse(static_cast<TOrdreTest*>(
      f->DeserialiserObjet(TFSModeReponse::Instance(), &TOrdreTest::StaticClass())));
  ASSERT_TRUE(reponse);
  EXPECT_EQ(Message(reponse->GetResultat()), QStringLiteral("ordre 42"));
  EXPECT_EQ(reponse->GetValeurParametreCardinal(1), 0u);  // and the request is not part of the reply
  EXPECT_EQ(flux->Restant(), 0);
}

TEST(OrdreReseauTest, TypedParametersRefuseOtherKinds) {
  Owned<TOrdreTest> o(Create<TOrdreTest>());
  o->SetValeurParametreResultat(0, IPtr<IResultat>(Create<TResultat>()));
  EXPECT_THROW(o->GetValeurParametreErreur(0), EIntfCastError);  // a plain result is not an error
  IPtr<IErreur> e = TErreur::Creer(QStringLiteral("e"));
  o->SetValeurParametreErreur(0, e);
  EXPECT_EQ(o->GetValeurParametreErreur(0), e);
  EXPECT_THROW(o->GetValeurParametreResultat(1), EInvalidCast);  // parameter 1 is a Cardinal
  EXPECT_THROW(o->GetValeurParametreTableauIndices(1), EInvalidCast);
}

TEST(OrdreReseauTest, CompositeProcessesItsCommandsAndRoundTrips) {
  DeclarerMetaInfoClasse(&TCommandeTest::StaticClass());
  Owned<TCommandeReseauComposee> lot(Create<TCommandeReseauComposee>(true, nullptr));
  TCommandeTest* a = TCommandeTest::Creer(1);
  TCommandeTest* b = TCommandeTest::Creer(2);
  lot->AjouterSousCommande(a);
  lot->AjouterSousCommande(b);
  EXPECT_TRUE(lot->GetAvecReponse());
  EXPECT_FALSE(a->GetEstTemporaire());  // owned by the composite now
  IPtr<IResultat> r;
  lot->Executer(&TComportementLocal::StaticClass(), 0, r);
  EXPECT_TRUE(a->Traitee && b->Traitee);

  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  f->SerialiserObjet(lot.get(), TFSModeRequete::Instance());
  flux->SetPosition(0);
  Owned<TCommandeReseauComposee> copie(static_cast<TCommandeReseauComposee*>(
      f->DeserialiserObjet(TFSModeRequete::Instance(), &TCommandeReseauComposee::StaticClass())));
  ASSERT_EQ(copie->NombreSousCommandes(), 2);
  EXPECT_EQ(copie->SousCommande(1)->GetValeurParametreCardinal(1), 2u);
  EXPECT_FALSE(copie->SousCommande(0)->GetEstTemporaire());
}

TEST(OrdreReseauTest, CompositeRefusesADamagedCount) {
  for (int32_t compte : {-1, 1000000}) {
    SCOPED_TRACE(compte);
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
    Owned<TCommandeReseauComposee> lot(Create<TCommandeReseauComposee>(false, nullptr));
    lot->TOrdreReseau::SerialiserRequete(f.get(), TFSModeRequete::Instance());
    f->WriteInteger(compte);
    flux->SetPosition(0);
    EXPECT_THROW(lot->DeserialiserRequete(f.get(), TFSModeRequete::Instance()), EReadError);
    EXPECT_EQ(lot->NombreSousCommandes(), 0);
  }
}

TEST(OrdreReseauTest, CollectorFreesATemporaryCompositeOnce) {
  // the sub-commands were created temporary, after their composite: an idle
  // pass must not free them behind the composite's back
  auto* lot = Create<TCommandeReseauComposee>(false, nullptr);
  lot->AjouterSousCommande(TCommandeTest::Creer(1));
  lot->AjouterSousCommande(TCommandeTest::Creer(2));
  EXPECT_TRUE(lot->GetEstTemporaire());
  TSingletonRamasseMiettes::Invoquer();  // the sanitizer would see a double free
}

struct NotifiantTest : ::testing::Test {
  TPairEnregistreur* Pair = Create<TPairEnregistreur>();
  void SetUp() override { Gestionnaire::AffecterInterlocuteur(Gestionnaire::cNotifications, Pair); }
  void TearDown() override { Gestionnaire::AffecterInterlocuteur(Gestionnaire::cNotifications, nullptr); }
};

TEST_F(NotifiantTest, SentAtOnceOutsideANetworkProcessing) {
  Owned<TNetNotifiantReseau> n(Create<TNetNotifiantReseau>(3, 5, 2));
  n->AjouterCommandeModif(TCommandeTest::Creer(1));
  n->AjouterCommandeModif(TCommandeTest::Creer(2));
  EXPECT_EQ(Pair->Recus, (QStringList{"1", "2"}));
  EXPECT_EQ(Pair->Autorisations, 5);
  EXPECT_EQ(n->NombreEnAttente(), 0);
}

TEST_F(NotifiantTest, BatchesDuringANetworkProcessing) {
  Owned<TNetNotifiantReseau> n(Create<TNetNotifiantReseau>(3, 0, 2));
  n->CommencerTraitementReseau();
  n->AjouterCommandeModif(TCommandeTest::Creer(1));
  n->AjouterCommandeModif(TCommandeTest::Creer(2));
  EXPECT_TRUE(Pair->Recus.isEmpty());
  n->AjouterCommandeModif(TCommandeTest::Creer(3));
  EXPECT_EQ(Pair->Recus, (QStringList{"[1,2]"}));
  EXPECT_EQ(n->NombreEnAttente(), 1);
  n->TerminerTraitementReseau();
  EXPECT_EQ(Pair->Recus, (QStringList{"[1,2]", "[3]"}));
  EXPECT_FALSE(n->GetTraitementReseauEnCours());
  n->TerminerTraitementReseau();  // nothing left: nothing sent
  EXPECT_EQ(Pair->Recus.size(), 2);
}

TEST_F(NotifiantTest, ThresholdAndBatchSize) {
  Owned<TNetNotifiantReseau> n(Create<TNetNotifiantReseau>(3, 0, 3));
  n->SetNbNotifications(5);  // above the threshold: ignored
  EXPECT_EQ(n->GetNbNotifications(), 3);
  n->SetSeuil(2);
  EXPECT_EQ(n->GetSeuil(), 2);
  EXPECT_EQ(n->GetNbNotifications(), 2);
  n->SetSeuil(0);
  EXPECT_EQ(n->GetSeuil(), 2);
  n->SetNbNotifications(0);
  EXPECT_EQ(n->GetNbNotifications(), 2);
  n->SetNbNotifications(1);
  EXPECT_EQ(n->GetNbNotifications(), 1);
  // the commands still queued go with the notifier
  n->CommencerTraitementReseau();
  n->AjouterCommandeModif(TCommandeTest::Creer(1));
  EXPECT_EQ(n->NombreEnAttente(), 1);
}

TEST(NotifiantSansPairTest, RefusedSendsStillFreeTheCommands) {
  // no peer accepts asynchronous orders in this edition: the commands go anyway
  Owned<TNetNotifiantReseau> n(Create<TNetNotifiantReseau>(2, 0, 2));
  n->AjouterCommandeModif(TCommandeTest::Creer(1));
  n->CommencerTraitementReseau();
  n->AjouterCommandeModif(TCommandeTest::Creer(2));
  n->AjouterCommandeModif(TCommandeTest::Creer(3));
  EXPECT_EQ(n->NombreEnAttente(), 0);
}

}  // namespace
}  // namespace kvo
