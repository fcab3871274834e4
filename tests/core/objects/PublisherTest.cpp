#include "core/objects/Publisher.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

class TPublisherTest : public TPublisherParametresBase {
  KVO_CLASS(TPublisherTest, TPublisherParametresBase)
 public:
  bool NotificationsInhibees() override { return FInhibe; }
  bool FInhibe = false;
};

class TBlocReglages : public TObject {
  KVO_CLASS(TBlocReglages, TObject)
};

QStringList gJournal;

// A subscriber that logs its name with the remainder it receives, and can
// unsubscribe itself (or another) while being notified.
struct TAbonne {
  QString Nom;
  TPublisher* Publisher = nullptr;
  QStringList CheminAQuitter;
  TAbonne* AQuitter = nullptr;

  TypeCallbackNotification Callback() { return {this, &TAbonne::Recevoir}; }
  void Recevoir(TPublisher* ASender, const QStringList& AEvenement, void* AArg) {
    gJournal << Nom + ":" + AEvenement.join('/');
    if (AArg) ++*static_cast<int*>(AArg);
    if (AQuitter) Publisher->Desabonner(CheminAQuitter, AQuitter->Callback());
  }
  void Lever(TPublisher*, const QStringList&, void*) { throw EAbort("arrêt"); }
};

class PublisherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    for (TAbonne* x : {&a, &b, &c}) x->Publisher = P.get();
    a.Nom = "A";
    b.Nom = "B";
    c.Nom = "C";
  }
  int NbNoeuds(TNoeudEvenement* n = nullptr) {
    if (!n) n = P->Racine();
    int total = 1;
    for (int i = 0; i < n->NbSuffixes(); ++i) total += NbNoeuds(n->Suffixe(i));
    return total;
  }
  Owned<TPublisherTest> P{Create<TPublisherTest>()};
  TAbonne a, b, c;
};

TEST_F(PublisherTest, LongestPrefixFirstThenAncestorsWithTheirRemainder) {
  P->Abonner({"API"}, a.Callback());
  P->Abonner({"API", "T"}, b.Callback());
  P->AbonnerATout(c.Callback());
  int arg = 0;
  P->Notifier({"API", "T", "ApresCreation", "5"}, &arg);
  EXPECT_EQ(gJournal, (QStringList{"B:ApresCreation/5", "A:T/ApresCreation/5", "C:API/T/ApresCreation/5"}));
  EXPECT_EQ(arg, 3);

  gJournal.clear();
  P->Notifier({"API", "U"});  // stops at ["API"]
  EXPECT_EQ(gJournal, (QStringList{"A:U", "C:API/U"}));

  gJournal.clear();
  P->Notifier({"API", "T"});  // exactly the subscriber's node: empty remainder
  EXPECT_EQ(gJournal.first(), "B:");
}

TEST_F(PublisherTest, SameCallbackOncePerNodeIdentityIsObjectAndMethod) {
  EXPECT_TRUE(P->Abonner({"XICS", "T"}, a.Callback()));
  EXPECT_FALSE(P->Abonner({"XICS", "T"}, a.Callback()));
  EXPECT_TRUE(P->Abonner({"XICS", "T"}, b.Callback()));
  EXPECT_TRUE(P->Abonner({"XICS", "T"}, {&a, &TAbonne::Lever}));
  EXPECT_TRUE(P->Desabonner({"XICS", "T"}, {&a, &TAbonne::Lever}));
  P->Notifier({"XICS", "T"});
  EXPECT_EQ(gJournal, (QStringList{"A:", "B:"}));
  EXPECT_FALSE(P->Desabonner({"XICS", "T"}, c.Callback()));
}

TEST_F(PublisherTest, SwitchedOffBranchReachesNobodyOtherBranchesStillDo) {
  P->AbonnerATout(c.Callback());
  P->Abonner({"API"}, a.Callback());
  P->Abonner({"XICS"}, b.Callback());
  P->InhiberAffichage();
  P->InhiberAffichage();
  P->Notifier({"API", "T", "ApresModification", "12"});
  P->Notifier({"XICS", "T"});
  P->Notifier({});  // stops above the switched-off node: delivered
  EXPECT_EQ(gJournal, (QStringList{"B:T", "C:XICS/T", "C:"}));

  gJournal.clear();
  P->DesinhiberAffichage();
  P->Notifier({"API", "T"});
  EXPECT_TRUE(gJournal.isEmpty());  // one inhibition still counted
  P->DesinhiberAffichage();
  P->DesinhiberAffichage();  // extra: ignored
  EXPECT_EQ(P->CompteurInhibationAffichage(), 0);
  P->Notifier({"API", "T"});
  EXPECT_EQ(gJournal, (QStringList{"A:T", "C:API/T"}));
}

TEST_F(PublisherTest, EmptyLeavesAreCleanedUpAndSwitchOffsKeepNodes) {
  P->Abonner({"API"}, a.Callback());
  P->Abonner({"API", "T", "ApresCreation"}, b.Callback());
  EXPECT_EQ(NbNoeuds(), 4);
  EXPECT_TRUE(P->Desabonner({"API", "T", "ApresCreation", "7"}, b.Callback()));  // deepest existing node
  EXPECT_EQ(NbNoeuds(), 2);  // the leaf and its empty parent went; ["API"] has a subscriber
  P->ActivationEvenement({"HEBDO", "X"}, false);
  EXPECT_EQ(NbNoeuds(), 4);
  P->ActivationEvenement({"HEBDO", "X"}, true);
  EXPECT_EQ(NbNoeuds(), 2);
  P->ViderAbonnes();
  EXPECT_EQ(NbNoeuds(), 2);  // callbacks gone, nodes kept
  P->Notifier({"API"});
  EXPECT_TRUE(gJournal.isEmpty());
}

TEST_F(PublisherTest, CallbackUnsubscribingItsOwnNodeDuringNotification) {
  // B is the only subscriber of the deepest node: removing it empties the
  // node, which must survive until the notification has gone on to ["API"].
  b.AQuitter = &b;
  b.CheminAQuitter = {"API", "T", "X"};
  P->Abonner({"API", "T", "X"}, b.Callback());
  P->Abonner({"API"}, a.Callback());
  P->Notifier({"API", "T", "X", "1"});
  EXPECT_EQ(gJournal, (QStringList{"B:1", "A:T/X/1"}));
  EXPECT_EQ(NbNoeuds(), 2);  // cleaned up once the notification was over
}

TEST_F(PublisherTest, CallbackRemovedByAnotherDuringNotificationIsNotCalled) {
  a.AQuitter = &b;
  a.CheminAQuitter = {"API"};
  P->Abonner({"API"}, a.Callback());
  P->Abonner({"API"}, b.Callback());
  P->Abonner({"API"}, c.Callback());
  P->Notifier({"API", "T"});
  EXPECT_EQ(gJournal, (QStringList{"A:T", "C:T"}));
}

TEST_F(PublisherTest, CallbackExceptionStopsTheNotification) {
  P->Abonner({"API", "T"}, {&a, &TAbonne::Lever});
  P->Abonner({"API"}, b.Callback());
  EXPECT_THROW(P->Notifier({"API", "T"}), EAbort);
  EXPECT_TRUE(gJournal.isEmpty());
  // The tree is intact and the next notification goes through.
  P->Desabonner({"API", "T"}, {&a, &TAbonne::Lever});
  P->Notifier({"API", "T"});
  EXPECT_EQ(gJournal, QStringList{"B:T"});
}

TEST_F(PublisherTest, StandardPathsAndInhibitedNotifications) {
  using enum TypeOperation;
  EXPECT_EQ(TPublisherStd::EvenementApi("T", cNotifGenerique, 0), (QStringList{"API", "T"}));
  EXPECT_EQ(TPublisherStd::EvenementApi("T", cNotifGenerique, 7), (QStringList{"API", "T", "NotifGenerique", "7"}));
  EXPECT_EQ(TPublisherStd::EvenementApi("T", cNotifApresSuppression, 0), (QStringList{"API", "T", "ApresSuppression"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(QStringList{"x", "y"}), (QStringList{"API", "x", "y"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifApresModifSubstitut, 0),
            (QStringList{"HEBDO", "NotifApModifSubst"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 0, 4),
            (QStringList{"HEBDO", "NotifAnnulation", "0", "4"}));
  TBlocReglages* bloc = Create<TBlocReglages>();
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(bloc, cNotifGenerique, "nom"),
            (QStringList{"PARAMBASE", "TBlocReglages"}));
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(bloc, cNotifApresModification, "nom"),
            (QStringList{"PARAMBASE", "TBlocReglages", "ApresModification", "nom"}));

  P->AbonnerATout(a.Callback());
  P->FInhibe = true;
  P->NotifierApi("T", cNotifApresCreation, 3);
  P->NotifierApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 3);
  P->NotifierParametreBase(bloc, cNotifApresModification, "nom");  // not subject to inhibition
  EXPECT_EQ(gJournal, QStringList{"A:PARAMBASE/TBlocReglages/ApresModification/nom"});
  bloc->Free();
}

TEST_F(PublisherTest, ReadersOfAReceivedPath) {
  using enum TypeOperation;
  EXPECT_EQ(TPublisherStd::QuelleOperation("ApresModification"), cNotifApresModification);
  EXPECT_EQ(TPublisherStd::QuelleOperation("apresmodification"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle("12"), 12u);
  EXPECT_EQ(TPublisherStd::QuelArticle("douze"), 0u);
  EXPECT_EQ(TPublisherStd::Article({}), 0u);
  uint32_t article = 99;
  QString table = "x";
  EXPECT_EQ(TPublisherStd::OpEtArticle({"AvantSuppression"}, article), cNotifAvantSuppression);
  EXPECT_EQ(article, 0u);
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({"TTable", "ApresCreation", "8"}, article, table), cNotifApresCreation);
  EXPECT_EQ(article, 8u);
  EXPECT_EQ(table, "TTable");
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({}, article, table), cNotifGenerique);
  EXPECT_TRUE(table.isEmpty());
  QString parametre;
  EXPECT_EQ(TPublisherStd::OpEtParametre({"ApresModification", "Nom"}, parametre), cNotifApresModification);
  EXPECT_EQ(parametre, "Nom");
  P->BloquerApi();
  EXPECT_TRUE(P->GetBlocageApi());
  P->DebloquerApi();
  P->DebloquerApi();
  EXPECT_FALSE(P->GetBlocageApi());
}

TEST(NoeudEvenement, HashOfTheLastThreeCodeUnitsAndLength) {
  EXPECT_EQ(TNoeudEvenement::HashContenu(""), 0u);
  EXPECT_EQ(TNoeudEvenement::HashContenu("A"), (1u << 24) + 'A');
  EXPECT_EQ(TNoeudEvenement::HashContenu("XAPI"), (4u << 24) + 'I' + ('P' << 8) + ('A' << 16));
}

}  // namespace
