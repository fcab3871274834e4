#include "core/objects/MulticastEvent.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

struct TEvenementTest {
  using Signature = void(int AValeur, QString& AJournal);
};
struct TAutreEvenement {
  using Signature = void(int AValeur, QString& AJournal);
};

// A listener that writes its name and the value into the journal; some
// listeners act on the event while it runs.
struct TEcouteur {
  using TEvent = TMulticastEvent<TEvenementTest>;
  QString Nom;
  TEvent* Evenement = nullptr;
  TEcouteur* ARetirer = nullptr;
  TEcouteur* AAjouter = nullptr;

  TEvent::THandler Handler() { return {this, &TEcouteur::Recevoir}; }
  TEvent::THandler AutreHandler() { return {this, &TEcouteur::RecevoirAutrement}; }

  void Recevoir(int AValeur, QString& AJournal) {
    AJournal += Nom + QString::number(AValeur);
    if (ARetirer) Evenement->Remove(ARetirer->Handler());
    if (AAjouter) Evenement->Add(AAjouter->Handler());
  }
  void RecevoirAutrement(int, QString& AJournal) { AJournal += Nom + "*"; }
  void Lever(int, QString&) { throw EAbort("arrêt"); }
};

class MulticastEventTest : public ::testing::Test {
 protected:
  using TEvent = TMulticastEvent<TEvenementTest>;
  void SetUp() override {
    FEvent.reset(Create<TEvent>());
    for (TEcouteur* e : {&a, &b, &c}) e->Evenement = FEvent.get();
    a.Nom = "a";
    b.Nom = "b";
    c.Nom = "c";
  }
  QString Invoquer(int AValeur = 1) {
    QString journal;
    FEvent->Invoke(AValeur, journal);
    return journal;
  }
  Owned<TEvent> FEvent;
  TEcouteur a, b, c;
};

TEST_F(MulticastEventTest, CallsHandlersInOrderWithTheSameArguments) {
  FEvent->Add(a.Handler());
  FEvent->Add(b.Handler());
  EXPECT_EQ(Invoquer(7), "a7b7");
}

TEST_F(MulticastEventTest, DisableCounterMustReturnToZero) {
  FEvent->Add(a.Handler());
  FEvent->Disable();
  FEvent->Disable();
  FEvent->Enable();
  EXPECT_EQ(Invoquer(), "");
  FEvent->Enable();
  EXPECT_EQ(Invoquer(), "a1");
}

TEST_F(MulticastEventTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
  FEvent->Add(b.Handler());
  FEvent->Add(a.Handler());
  FEvent->Add(a.Handler());
  EXPECT_EQ(Invoquer(), "b1a1a1");
  EXPECT_EQ(FEvent->Remove(a.Handler()), 1);
  EXPECT_EQ(Invoquer(), "b1a1");
  EXPECT_EQ(FEvent->Remove(c.Handler()), -1);
  EXPECT_EQ(FEvent->Count(), 2);
}

TEST_F(MulticastEventTest, IdentityIsObjectAndMethod) {
  FEvent->Add(a.Handler());
  FEvent->Add(a.AutreHandler());
  EXPECT_EQ(FEvent->IndexOf(b.Handler()), -1);  // same method, other object
  EXPECT_EQ(FEvent->IndexOf(a.AutreHandler()), 1);  // same object, other method
  EXPECT_EQ(FEvent->Remove(a.AutreHandler()), 1);
  EXPECT_EQ(Invoquer(), "a1");
}

TEST_F(MulticastEventTest, HandlerAddedDuringInvokeWaitsForTheNextOne) {
  a.AAjouter = &c;
  FEvent->Add(a.Handler());
  FEvent->Add(b.Handler());
  EXPECT_EQ(Invoquer(), "a1b1");
  a.AAjouter = nullptr;
  EXPECT_EQ(Invoquer(), "a1b1c1");
}

TEST_F(MulticastEventTest, HandlerRemovedDuringInvokeIsSkippedOthersStillRun) {
  // a removes b (not yet called), then itself; c still runs.
  struct TCas {
    TEcouteur* Retire;
    QString Attendu, Ensuite;
  };
  for (const TCas& cas : {TCas{&b, "a1c1", "a1c1"}, TCas{&a, "a1b1c1", "b1c1"}}) {
    SetUp();
    a.ARetirer = cas.Retire;
    FEvent->Add(a.Handler());
    FEvent->Add(b.Handler());
    FEvent->Add(c.Handler());
    EXPECT_EQ(Invoquer(), cas.Attendu);
    a.ARetirer = nullptr;
    EXPECT_EQ(Invoquer(), cas.Ensuite);
  }
}

TEST_F(MulticastEventTest, RemovedAndAddedAgainDuringInvokeIsNotCalledTwice) {
  // b removes a (already called) and adds it back: the new copy waits.
  b.ARetirer = &a;
  b.AAjouter = &a;
  FEvent->Add(a.Handler());
  FEvent->Add(b.Handler());
  EXPECT_EQ(Invoquer(), "a1b1");
  EXPECT_EQ(FEvent->IndexOf(a.Handler()), 1);
}

TEST_F(MulticastEventTest, HandlerExceptionStopsTheInvocation) {
  FEvent->Add(a.Handler());
  FEvent->Add({&b, &TEcouteur::Lever});
  FEvent->Add(c.Handler());
  QString journal;
  EXPECT_THROW(FEvent->Invoke(1, journal), EAbort);
  EXPECT_EQ(journal, "a1");
}

TEST(MulticastEventsManager, OneEventPerSignatureCreatedOnDemand) {
  Owned<TMulticastEventsManager> m(Create<TMulticastEventsManager>());
  auto& e1 = m->Event<TEvenementTest>();
  EXPECT_EQ(&e1, &m->Event<TEvenementTest>());
  auto& e2 = m->Event<TAutreEvenement>();
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&e2));

  TEcouteur a;
  a.Nom = "a";
  e1.Add(a.Handler());
  QString journal;
  m->Event<TEvenementTest>().Invoke(3, journal);
  EXPECT_EQ(journal, "a3");
}

TEST(MulticastEventsManager, MethodTypeIsItsOwnSignature) {
  struct TCible : TObject {
    int Appels = 0;
    void Sur(TObject*) { ++Appels; }
  };
  Owned<TMulticastEvent<TNotifyEvent>> e(Create<TMulticastEvent<TNotifyEvent>>());
  Owned<TCible> cible(Create<TCible>());
  e->Add({cible.get(), &TCible::Sur});
  e->Invoke(nullptr);
  EXPECT_EQ(cible->Appels, 1);
}

}  // namespace
