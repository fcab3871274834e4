#include "core/objects/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"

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
  // A list of its own: the program's registrations come back afterwards.
  const std::vector<TClass> programme = TClasseFinalisable::EchangerClasses({});
  auto restaurer = Finally([&] { TClasseFinalisable::EchangerClasses(programme); });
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

#include "core/objects/VHPartition.h"

namespace {

class TElement : public TObject {
  KVO_CLASS(TElement, TObject)
 public:
  explicit TElement(QString ANom) : FNom(std::move(ANom)) {}

 protected:
  ~TElement() override { gJournal.push_back("~" + FNom); }

 private:
  QString FNom;
};

TEST_F(ObjetInterfacableTest, ListReleasesAlwaysAnswerOneAndNeverFree) {
  TListeObjetsInterfacable* liste = Create<TListeObjetsInterfacable>(true);
  {
    IPtr<IInterface> r = liste;
    EXPECT_EQ(liste->AddRef(), 1);
    EXPECT_EQ(liste->Release(), 1);
    EXPECT_EQ(liste->Release(), 1);
  }
  liste->Add(Create<TElement>("x"));
  TElement* y = Create<TElement>("y");
  liste->Add(y);
  EXPECT_EQ(liste->Extract(y), y);  // not freed
  EXPECT_TRUE(gJournal.empty());
  EXPECT_THROW(liste->Items(1), EListError);
  liste->Free();  // owns its items
  EXPECT_EQ(gJournal, std::vector<QString>{"~x"});
  y->Free();
}

TEST_F(ObjetInterfacableTest, ListHoldsItsContainerAndAnswersItsInterfaces) {
  IPtr<INiche> niche = Create<TNiche>(true);
  auto* n = static_cast<TNiche*>(niche.get());
  TListeObjetsInterfacable* liste = Create<TListeObjetsInterfacable>(false, niche.get());
  EXPECT_EQ(n->CompteurReferences(), 2);
  EXPECT_TRUE(Supports<INiche>(static_cast<IInterface*>(liste)));
  TElement* e = Create<TElement>("e");
  liste->Add(e);
  niche = nullptr;  // the list keeps the container alive
  EXPECT_TRUE(gJournal.empty());
  liste->Free();  // releases the container; does not own its items
  EXPECT_EQ(gJournal, std::vector<QString>{"~TNiche"});
  e->Free();

  TListeObjetsInterfacable* seule = Create<TListeObjetsInterfacable>(false);
  EXPECT_TRUE(Supports<IInterface>(static_cast<IInterface*>(seule)));
  EXPECT_FALSE(Supports<INiche>(static_cast<IInterface*>(seule)));
  seule->Free();
}

TEST(VHPartition, LocalVolumeAndDistantFilesystemTypes) {
  EXPECT_EQ(TVHPartition::GetVolumeInformation(""), 0u);
  EXPECT_FALSE(TVHPartition::EstDisqueDistant(""));
  // A path not created yet belongs to the volume of its nearest folder.
  const QString tmp = QDir::tempPath();
  EXPECT_EQ(TVHPartition::GetVolumeInformation(tmp + "/absent/fichier.kvo"), TVHPartition::GetVolumeInformation(tmp));
  for (uint32_t type : {0x6969u, 0x517Bu, 0xFF534D42u, 0xFE534D42u, 0x65735546u})
    EXPECT_TRUE(TVHPartition::EstTypeSystemeFichiersDistant(type)) << std::hex << type;
  for (uint32_t type : {0xEF53u, 0x01021994u /* tmpfs */, 0x794C7630u /* overlay */, 0x9123683Eu /* btrfs */})
    EXPECT_FALSE(TVHPartition::EstTypeSystemeFichiersDistant(type)) << std::hex << type;
}

}  // namespace

namespace {

class TChienFragile : public TChien {
  KVO_CLASS(TChienFragile, TChien)
 public:
  using TChien::TChien;
  void BeforeDestruction() override {
    inherited::BeforeDestruction();
    throw EAbort("destruction");
  }
};

// Release is noexcept for every interface, so a container's release cannot
// raise; what remains is a failure while freeing at the last release.
TEST_F(ObjetInterfacableTest, FailureWhileFreeingNeverLeavesRelease) {
  TChienFragile* fragile = Create<TChienFragile>(true);
  IPtr<IChien> r = fragile;
  EXPECT_NO_THROW(r = nullptr);
  EXPECT_EQ(gJournal, std::vector<QString>{"~TChien"});
}

}  // namespace
