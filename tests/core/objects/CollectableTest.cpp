#include "core/objects/Collectable.h"

#include <gtest/gtest.h>

#include "core/objects/RamasseMiettes.h"

namespace kvo {
namespace {

using enum TypeOptionCollecte;

QByteArray Sortie(TCustomTraceur* T) { return static_cast<TMemoryStream*>(T->Stream())->Bytes(); }

// A member that remembers the options it collected with and may fail.
class TFeuilleTest : public TCustomCollectable {
  KVO_CLASS(TFeuilleTest, TCustomCollectable)

 public:
  explicit TFeuilleTest(QString AEchec = QString(), bool* ALibere = nullptr)
      : TCustomCollectable(true, nullptr), FEchec(std::move(AEchec)), FLibere(ALibere) {}
  int Appels = 0;
  TypeOptionsCollecte Recu;
  void Collecter(TypeOptionsCollecte AMode, IPtr<IErreur>& AErreur) override {
    ++Appels;
    Recu = AMode;
    if (!FEchec.isEmpty()) AErreur = TErreur::Creer(FEchec);
  }

 protected:
  ~TFeuilleTest() override {
    if (FLibere) *FLibere = true;
  }

 private:
  QString FEchec;
  bool* FLibere;
};

// Records the events of a collectable.
struct TEcouteur {
  int Changements = 0;
  ICollectable* Source = nullptr;
  QStringList Erreurs;
  void SurChangement(ICollectable* C) {
    ++Changements;
    Source = C;
  }
  void SurErreur(ICollectable* C, IErreur* E) {
    Source = C;
    Erreurs << E->GetStrMessage();
  }
};

TEST(Collectable, StrOptionsCollecteWritesRuns) {
  const std::pair<TypeOptionsCollecte, QString> cas[] = {
      {{}, "[]"},
      {{OC_Globale, OC_AvecTrace, OC_AvecMessage}, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {{OC_Globale, OC_AvecDestruction}, "[OC_Globale..OC_AvecDestruction]"},
      {{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}, "[OC_Globale..OC_AvecMessage]"},
      {{OC_AvecDestruction}, "[OC_AvecDestruction]"},
      {{OC_Globale, OC_AvecTrace}, "[OC_Globale,OC_AvecTrace]"},
      {{OC_Globale, OC_AvecMessage}, "[OC_Globale,OC_AvecMessage]"},
  };
  for (const auto& [options, attendu] : cas) EXPECT_EQ(StrOptionsCollecte(options), attendu) << attendu.toStdString();

  const std::pair<TypeOptionCollecte, QString> noms[] = {{OC_Globale, "OC_Globale"},
                                                         {OC_AvecDestruction, "OC_AvecDestruction"},
                                                         {OC_AvecTrace, "OC_AvecTrace"},
                                                         {OC_AvecMessage, "OC_AvecMessage"},
                                                         {TypeOptionCollecte(4), "Inconnu"},
                                                         {TypeOptionCollecte(200), "Inconnu"}};
  for (const auto& [option, attendu] : noms) EXPECT_EQ(TChaineCollectable::StrOptionCollecte(option), attendu);
}

TEST(Collectable, CreationDefaultsAndAdd) {
  Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
  EXPECT_TRUE(c->GetCollecteActive());
  EXPECT_TRUE(c->GetTraceActive());
  EXPECT_EQ(c->GetOptionsCollecte(), (TypeOptionsCollecte{OC_Globale, OC_AvecTrace, OC_AvecMessage}));
  EXPECT_EQ(c->Add(nullptr), -1);
  EXPECT_EQ(c->Add(Create<TFeuilleTest>()), 0);
  EXPECT_EQ(c->Add(Create<TFeuilleTest>()), 1);
  EXPECT_EQ(c->Count(), 2);
  IInterface* i = static_cast<ICollectable*>(c.get());
  EXPECT_TRUE(TCustomCollectable::IsCollectable(i));
  Owned<TCustomTracable> pas(Create<TCustomTracable>());
  EXPECT_FALSE(TCustomCollectable::IsCollectable(static_cast<ITracable*>(pas.get())));
  EXPECT_FALSE(TCustomCollectable::IsCollectable(nullptr));
}

TEST(Collectable, CollecterPassesTheSharedOptionsToEachMember) {
  struct Cas {
    TypeOptionsCollecte Propres;
    bool Active;
    TypeOptionsCollecte Mode;
    bool Appele;
    TypeOptionsCollecte Recu;
  };
  const Cas cas[] = {
      {{OC_AvecDestruction}, true, {OC_Globale}, false, {}},
      {{OC_Globale, OC_AvecTrace}, true, {OC_Globale, OC_AvecDestruction, OC_AvecTrace}, true, {OC_Globale, OC_AvecTrace}},
      {{OC_Globale, OC_AvecTrace}, false, {OC_Globale}, false, {}},
      {{OC_Globale}, true, {}, false, {}},
      {{OC_AvecMessage}, true, {OC_AvecMessage}, true, {OC_AvecMessage}},
  };
  for (const Cas& k : cas) {
    Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
    auto* a = Create<TFeuilleTest>();
    auto* b = Create<TFeuilleTest>();
    c->Add(a);
    c->Add(b);
    c->SetOptionsCollecte(k.Propres);
    c->SetCollecteActive(k.Active);
    IPtr<IErreur> erreur;
    c->Collecter(k.Mode, erreur);
    EXPECT_EQ(a->Appels, k.Appele ? 1 : 0) << StrOptionsCollecte(k.Mode).toStdString();
    EXPECT_EQ(b->Appels, a->Appels);
    EXPECT_EQ(a->Recu, k.Recu);
    EXPECT_FALSE(erreur);
  }
}

TEST(Collectable, CollecterGathersMemberErrorsAndReportsThem) {
  struct Cas {
    QStringList Echecs;  // one member per entry, empty = succeeds
    QStringList Attendues;
  };
  const Cas cas[] = {
      {{"", ""}, {}},
      {{"un", "", "deux"}, {"un", "deux"}},
      {{"", "seul"}, {"seul"}},
  };
  for (const Cas& k : cas) {
    TEcouteur ecouteur;
    Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
    for (const QString& e : k.Echecs) c->Add(Create<TFeuilleTest>(e));
    c->SetOnErreurCollecte(TOnErreurCollecte(&ecouteur, &TEcouteur::SurErreur));
    IPtr<IErreur> erreur;
    c->Collecter({OC_Globale}, erreur);
    if (k.Attendues.isEmpty()) {
      EXPECT_FALSE(erreur);
      EXPECT_TRUE(ecouteur.Erreurs.isEmpty());
      continue;
    }
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetStrMessage(), "TCustomCollectable.Collecter");
    QStringList fils;
    for (const auto& f : erreur->Fils()) fils << f->GetStrMessage();
    EXPECT_EQ(fils, k.Attendues);
    EXPECT_EQ(ecouteur.Erreurs, QStringList{"TCustomCollectable.Collecter"});
    EXPECT_EQ(ecouteur.Source, static_cast<ICollectable*>(c.get()));
  }
}

TEST(Collectable, CollectInstanceAndNestedTrees) {
  Owned<TCustomCollectable> racine(Create<TCustomCollectable>(true, nullptr));
  auto* branche = Create<TCustomCollectable>(true, nullptr);
  auto* feuille = Create<TFeuilleTest>("profond");
  branche->Add(feuille);
  racine->Add(branche);
  IPtr<IErreur> erreur = TErreur::Creer("existante");
  TCustomCollectable::CollectInstance(static_cast<ICollectable*>(racine.get()), {OC_Globale, OC_AvecTrace}, erreur);
  EXPECT_EQ(feuille->Recu, (TypeOptionsCollecte{OC_Globale, OC_AvecTrace}));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetStrMessage(), "existante");
  ASSERT_EQ(erreur->Descendants().size(), 2u);
  EXPECT_EQ(erreur->Descendants()[1]->GetStrMessage(), "profond");
  IPtr<IErreur> rien;
  TCustomCollectable::CollectInstance(nullptr, {OC_Globale}, rien);
  EXPECT_FALSE(rien);
}

TEST(Collectable, SetCollecteActiveNotifiesChangesOnly) {
  TEcouteur ecouteur;
  Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
  c->SetOnCollecteActiveChange(TOnCollecteActiveChange(&ecouteur, &TEcouteur::SurChangement));
  const std::pair<bool, int> etapes[] = {{true, 0}, {false, 1}, {false, 1}, {true, 2}};
  for (auto [valeur, changements] : etapes) {
    c->SetCollecteActive(valeur);
    EXPECT_EQ(c->GetCollecteActive(), valeur);
    EXPECT_EQ(ecouteur.Changements, changements);
  }
  EXPECT_EQ(ecouteur.Source, static_cast<ICollectable*>(c.get()));
}

TEST(Collectable, ActiverAndDesactiverReachEveryMember) {
  Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
  auto* m = Create<TCustomCollectable>(true, nullptr);
  auto* n = Create<TCustomCollectable>(true, nullptr);
  m->Add(n);
  c->Add(m);
  m->SetOptionsCollecte({});
  c->ActiverOptionsCollecte({OC_AvecDestruction});
  EXPECT_EQ(c->GetOptionsCollecte(), (TypeOptionsCollecte{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}));
  EXPECT_EQ(m->GetOptionsCollecte(), (TypeOptionsCollecte{OC_AvecDestruction}));
  c->DesactiverOptionsCollecte({OC_Globale, OC_AvecDestruction});
  EXPECT_EQ(c->GetOptionsCollecte(), (TypeOptionsCollecte{OC_AvecTrace, OC_AvecMessage}));
  EXPECT_EQ(m->GetOptionsCollecte(), TypeOptionsCollecte{});
  EXPECT_EQ(n->GetOptionsCollecte(), (TypeOptionsCollecte{OC_AvecTrace, OC_AvecMessage}));
}

TEST(Collectable, TracesAttributesThenMembers) {
  Owned<TTraceurTexte> t(Create<TTraceurTexte>());
  Owned<TCustomCollectable> c(Create<TCustomCollectable>(true, nullptr));
  auto* m = Create<TFeuilleTest>();
  m->SetCollecteActive(false);
  m->SetOptionsCollecte({OC_AvecDestruction});
  c->Add(m);
  const QString r = c->Tracer(true, t.get());
  EXPECT_EQ(r,
            "TCustomCollectable\r\n"
            "    CollecteActive = True\r\n"
            "    Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "    TFeuilleTest\r\n"
            "        CollecteActive = False\r\n"
            "        Options = [OC_AvecDestruction]\r\n");
  // Written in trace order: Options before CollecteActive.
  EXPECT_TRUE(Sortie(t.get()).startsWith("TCustomCollectable\r\n    Options = "));
  EXPECT_EQ(t->Indentation(), 0);

  m->SetTraceActive(false);
  EXPECT_EQ(c->TracerElements(true, t.get()), "");
  c->SetTraceActive(false);
  EXPECT_EQ(c->Tracer(true, t.get()), "");
  EXPECT_EQ(c->TraceDebug(), "");
  EXPECT_EQ(c->TracerAttributs(t.get()), "");
  c->SetTraceActive(true);
  EXPECT_TRUE(c->TraceDebug().startsWith("TCustomCollectable\r\n"));
}

TEST(Collectable, GarbageCollectorSwitchesCollectionOffAndFreesAtIdle) {
  bool libere = false;
  TEcouteur ecouteur;
  auto* c = Create<TFeuilleTest>(QString(), &libere);
  c->SetOnCollecteActiveChange(TOnCollecteActiveChange(&ecouteur, &TEcouteur::SurChangement));
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(c));
  EXPECT_FALSE(c->GetCollecteActive());
  EXPECT_EQ(ecouteur.Changements, 1);
  EXPECT_FALSE(TSingletonRamasseMiettes::Ajouter(c));
  EXPECT_TRUE(TSingletonRamasseMiettes::Enlever(c));
  EXPECT_FALSE(TSingletonRamasseMiettes::Enlever(c));
  TSingletonRamasseMiettes::Invoquer();
  EXPECT_FALSE(libere);
  EXPECT_TRUE(TSingletonRamasseMiettes::Ajouter(c));
  TSingletonRamasseMiettes::Invoquer();
  EXPECT_TRUE(libere);
}

}  // namespace
}  // namespace kvo
