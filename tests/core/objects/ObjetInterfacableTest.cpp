#include "core/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {

KVO_INTERFACE(IAnimal, IInterface, "{5E0B8D3C-1F0A-4C55-9C2D-0A1B2C3D4E01}")
  virtual QString Cri() = 0;
};
KVO_INTERFACE(IChien, IAnimal, "{5E0B8D3C-1F0A-4C55-9C2D-0A1B2C3D4E02}")
  virtual int Pattes() = 0;
};
KVO_INTERFACE(INiche, IInterface, "{5E0B8D3C-1F0A-4C55-9C2D-0A1B2C3D4E03}")
  virtual int Places() = 0;
};

std::vector<QString> gJournal;

class TChien : public TObjetInterfacable, public IChien {
  KVO_CLASS(TChien, TObjetInterfacable)
  KVO_IMPLEMENTS(IChien)
 public:
  explicit TChien(bool ADetacher, bool ARefDansConstructeur = false) : TObjetInterfacable(ADetacher) {
    if (ARefDansConstructeur) {
      IPtr<IChien> moi = this;  // 0 -> 1 -> 0 while constructing
    }
  }
  TChien(IInterface* AConteneur, bool ADetacher) : TObjetInterfacable(AConteneur, ADetacher) {}
  QString Cri() override { return "ouaf"; }
  int Pattes() override { return 4; }

 protected:
  ~TChien() override { gJournal.push_back("~TChien"); }
};

class TNiche : public TObjetInterfacable, public INiche {
  KVO_CLASS(TNiche, TObjetInterfacable)
  KVO_IMPLEMENTS(INiche)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  int Places() override { return 1; }
  TChien* FOccupant = nullptr;  // contained, detached

 protected:
  ~TNiche() override { gJournal.push_back("~TNiche"); }
};

class ObjetInterfacableTest : public ::testing::Test {
 protected:
  void SetUp() override { gJournal.clear(); }
};

TEST_F(ObjetInterfacableTest, DetachedObjectSurvivesReferencesTakenInItsConstructor) {
  TChien* c = Create<TChien>(true, true);
  EXPECT_TRUE(gJournal.empty());
  EXPECT_EQ(c->CompteurReferences(), 0);
  {
    IPtr<IChien> r = c;
    EXPECT_EQ(c->CompteurReferences(), 1);
    IPtr<IAnimal> a = r;  // interface upcast counts
    EXPECT_EQ(c->CompteurReferences(), 2);
  }
  EXPECT_EQ(gJournal, std::vector<QString>{"~TChien"});
}

TEST_F(ObjetInterfacableTest, AttachedObjectOutlivesReleasesUntilDetached) {
  TChien* c = Create<TChien>(false);
  { IPtr<IChien> r = c; }
  EXPECT_TRUE(gJournal.empty());
  IPtr<IChien> r1 = c, r2 = c;
  c->Detacher();  // count 2: only marks
  r1 = nullptr;
  EXPECT_TRUE(gJournal.empty());
  r2 = nullptr;
  EXPECT_EQ(gJournal.size(), 1u);

  TChien* libre = Create<TChien>(false);
  libre->Detacher();  // count 0: freed at once
  EXPECT_EQ(gJournal.size(), 2u);
}

TEST_F(ObjetInterfacableTest, QueryInterfaceWalksParentChainsAndRefusesOthers) {
  IPtr<IChien> c = Create<TChien>(true);
  EXPECT_EQ(Supports<IAnimal>(c)->Cri(), "ouaf");
  EXPECT_TRUE(Supports<IInterface>(c));
  EXPECT_TRUE(Supports<IAvecConteneur>(c));  // from the root class's table
  EXPECT_FALSE(Supports<INiche>(c));
  EXPECT_THROW(As<INiche>(c), EIntfCastError);
  try {
    As<INiche>(c);
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(e.Message(), "Interface non supportée");
  }
  TChien* obj = static_cast<TChien*>(c.get());
  EXPECT_EQ(obj->CompteurReferences(), 1);  // failed queries leave no reference behind
  EXPECT_TRUE(MemeObjet(c.get(), Supports<IAnimal>(c).get()));
}

TEST_F(ObjetInterfacableTest, SetConteneurMovesOwnReferencesToTheContainer) {
  IPtr<INiche> niche = Create<TNiche>(true);
  auto* n = static_cast<TNiche*>(niche.get());
  TChien* c = Create<TChien>(true);
  std::vector<IPtr<IChien>> refs{c, c, c};
  EXPECT_EQ(c->CompteurReferences(), 3);
  EXPECT_TRUE(c->SetConteneur(niche.get()));
  EXPECT_EQ(c->CompteurReferences(), 0);
  EXPECT_EQ(n->CompteurReferences(), 4);
  EXPECT_FALSE(c->SetConteneur(niche.get()));
  EXPECT_EQ(n->CompteurReferences(), 4);
  refs.clear();
  EXPECT_EQ(n->CompteurReferences(), 1);
  EXPECT_TRUE(gJournal.empty());
  // The last release through the part ends the container and then the part.
  IPtr<IChien> dernier = c;
  niche = nullptr;
  dernier = nullptr;
  EXPECT_EQ(gJournal, (std::vector<QString>{"~TNiche", "~TChien"}));
}

TEST_F(ObjetInterfacableTest, ContainedObjectAnswersOnlyTheContainersInterfaces) {
  IPtr<INiche> niche = Create<TNiche>(true);
  TChien* c = Create<TChien>(niche.get(), false);
  IPtr<IChien> direct = c;  // counted on the container
  EXPECT_EQ(static_cast<TNiche*>(niche.get())->CompteurReferences(), 2);
  EXPECT_FALSE(Supports<IAnimal>(direct));
  EXPECT_TRUE(Supports<INiche>(direct));
  direct = nullptr;
  c->Free();
}

TEST_F(ObjetInterfacableTest, DetachedPartIsFreedWithItsContainerWithoutDoubleFree) {
  // The container frees its detached part in its destructor; the release that
  // started it comes through the part.
  class TNicheProprietaire : public TNiche {
    KVO_CLASS(TNicheProprietaire, TNiche)
   public:
    using TNiche::TNiche;
    void BeforeDestruction() override {
      inherited::BeforeDestruction();
      AddRef();
      static_cast<IChien&>(*FOccupant).Release();
    }
  };
  TNicheProprietaire* n = Create<TNicheProprietaire>(true);
  IInterface& conteneur = *n;
  n->FOccupant = Create<TChien>(&conteneur, true);
  IPtr<IChien> chien = n->FOccupant;
  chien = nullptr;  // container count 1 -> 0: both go, each once
  EXPECT_EQ(gJournal, (std::vector<QString>{"~TChien", "~TNiche"}));
}

}  // namespace

namespace {

class TExtensible : public TObjetInterfacableExtensible {
  KVO_CLASS(TExtensible, TObjetInterfacableExtensible)
 public:
  TExtensible() : TObjetInterfacableExtensible(true) {}

 protected:
  ~TExtensible() override { gJournal.push_back("~TExtensible"); }
};

TEST_F(ObjetInterfacableTest, ExtensionIsFoundThroughItsOwnerAndFreedWithIt) {
  IPtr<IInterfaceExtensible> owner = Create<TExtensible>();
  TChien* chien = Create<TChien>(true);
  ASSERT_TRUE(owner->AjouterInterface(IChien::IID, chien));
  EXPECT_EQ(static_cast<TExtensible*>(owner.get())->CompteurReferences(), 1);
  EXPECT_EQ(Supports<IChien>(owner)->Pattes(), 4);

  TChien* autre = Create<TChien>(true);
  IPtr<IChien> tenir = autre;  // a refused extension keeps its own count
  EXPECT_FALSE(owner->AjouterInterface(IChien::IID, autre));  // GUID taken
  EXPECT_FALSE(owner->AjouterInterface(INiche::IID, autre));  // not supported
  EXPECT_FALSE(owner->AjouterInterface(IAnimal::IID, chien));  // already contained
  EXPECT_EQ(autre->CompteurReferences(), 1);
  EXPECT_TRUE(gJournal.empty());

  owner = nullptr;
  EXPECT_EQ(gJournal, (std::vector<QString>{"~TChien", "~TExtensible"}));
}

std::vector<QString> gFinalises;
struct TSingletonA {
  static void FinaliserClasse() { gFinalises.push_back("A"); }
};
struct TSingletonB {
  static void FinaliserClasse() {
    gFinalises.push_back("B");
    throw EAbort("swallowed");
  }
};
struct TSingletonBoucle {
  static const TClassInfo& Info();
  static void FinaliserClasse() {
    gFinalises.push_back("R");
    TClasseFinalisable::AjouterClasse(&Info());  // registers itself again
  }
};
const TClassInfo kA("TSingletonA", nullptr, &TSingletonA::FinaliserClasse);
const TClassInfo kB("TSingletonB", nullptr, &TSingletonB::FinaliserClasse);
const TClassInfo& TSingletonBoucle::Info() {
  static const TClassInfo info("TSingletonBoucle", nullptr, &TSingletonBoucle::FinaliserClasse);
  return info;
}

TEST(ClasseFinalisable, OldestFirstOnceEachWithinTheBound) {
  TClasseFinalisable::FinaliserClasses();  // start from an empty list
  gFinalises.clear();
  TClasseFinalisable::AjouterClasse(&kA);
  TClasseFinalisable::AjouterClasse(&kB);
  TClasseFinalisable::AjouterClasse(&kA);
  TClasseFinalisable::AjouterClasse(&TSingletonBoucle::Info());
  TClasseFinalisable::FinaliserClasses();
  ASSERT_GE(gFinalises.size(), 3u);
  EXPECT_EQ(gFinalises[0], "A");
  EXPECT_EQ(gFinalises[1], "B");
  EXPECT_EQ(gFinalises.size(), 3u + 101u);  // 3 classes at the start: 104 steps at most
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TSingletonBoucle::Info()));
}

}  // namespace
