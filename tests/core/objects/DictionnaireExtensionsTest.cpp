#include "core/objects/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/rtl/Finally.h"

using namespace kvo;

namespace {

KVO_INTERFACE(IInfoTest, IInterface, "{0C1D2E3F-4A5B-4C6D-8E9F-A0B1C2D3E401}")
  virtual int Valeur() = 0;
};
KVO_INTERFACE(IInfoProduitTest, IInfoTest, "{0C1D2E3F-4A5B-4C6D-8E9F-A0B1C2D3E402}")
};
KVO_INTERFACE(IJournalTest, IInterface, "{0C1D2E3F-4A5B-4C6D-8E9F-A0B1C2D3E403}")
};
KVO_INTERFACE(IAbsentTest, IInterface, "{0C1D2E3F-4A5B-4C6D-8E9F-A0B1C2D3E404}")
};

std::vector<int> gLiberes;

class TInfo : public TObjetInterfacable, public IInfoProduitTest {
  KVO_CLASS(TInfo, TObjetInterfacable)
  KVO_IMPLEMENTS(IInfoProduitTest)
 public:
  explicit TInfo(int AValeur) : TObjetInterfacable(true), FValeur(AValeur) {}
  int Valeur() override { return FValeur; }

 protected:
  ~TInfo() override { gLiberes.push_back(FValeur); }

 private:
  int FValeur;
};

class TJournal : public TObjetInterfacable, public IJournalTest {
  KVO_CLASS(TJournal, TObjetInterfacable)
  KVO_IMPLEMENTS(IJournalTest)
 public:
  TJournal() : TObjetInterfacable(true) {}
};

class DictionnaireExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override { gLiberes.clear(); }
  Owned<TDictionnaireExtensions> FDico{Create<TDictionnaireExtensions>()};
};

TEST_F(DictionnaireExtensionsTest, DuplicateIsRefusedAndTheFirstStays) {
  IPtr<IInfoTest> premier = Create<TInfo>(1);
  IPtr<IInfoTest> second = Create<TInfo>(2);
  FDico->AjouterExtension(IInfoTest::IID, premier.get());
  try {
    FDico->AjouterExtension(IInfoTest::IID, second.get());
    FAIL() << "duplicate accepted";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Doublons non autorisés");
  }
  EXPECT_EQ(FDico->GetExtension(IInfoTest::IID).get(), premier.get());
  // The array form keeps what it registered before the duplicate.
  EXPECT_THROW(FDico->AjouterExtension({IJournalTest::IID, IInfoTest::IID, IAbsentTest::IID}, second.get()),
               EListError);
  EXPECT_EQ(FDico->GetExtension(IJournalTest::IID).get(), second.get());
  EXPECT_FALSE(FDico->GetExtension(IAbsentTest::IID));
}

TEST_F(DictionnaireExtensionsTest, RemovingOneGuidRemovesEveryGuidOfTheSameObject) {
  FDico->AjouterExtension({IInfoTest::IID, IInfoProduitTest::IID}, static_cast<IInfoTest*>(Create<TInfo>(1)));
  FDico->AjouterExtension(IJournalTest::IID, static_cast<IJournalTest*>(Create<TJournal>()));
  FDico->SupprimerExtension(IInfoProduitTest::IID);
  EXPECT_FALSE(FDico->GetExtension(IInfoTest::IID));
  EXPECT_FALSE(FDico->GetExtension(IInfoProduitTest::IID));
  EXPECT_TRUE(FDico->GetExtension(IJournalTest::IID));
  EXPECT_EQ(gLiberes, std::vector<int>{1});  // its last reference went with it
  FDico->SupprimerExtension(IAbsentTest::IID);  // nothing registered: nothing happens
  EXPECT_EQ(FDico->Count(), 1);
}

TEST_F(DictionnaireExtensionsTest, RegistrationsAreReleasedWithTheDictionary) {
  FDico->AjouterExtension(IInfoTest::IID, static_cast<IInfoTest*>(Create<TInfo>(3)));
  FDico.reset();
  EXPECT_EQ(gLiberes, std::vector<int>{3});
}

TEST_F(DictionnaireExtensionsTest, SingletonAccessorsAnswerNilOrRaiseAndFinalisationReleases) {
  // The program's registrations are set aside and come back afterwards.
  TDictionnaireExtensions* programme = TSingletonDictionnaireExtensions::EchangerDictionnaire(nullptr);
  auto restaurer = Finally([programme] {
    TSingletonDictionnaireExtensions::FinaliserClasse();
    TSingletonDictionnaireExtensions::EchangerDictionnaire(programme);
  });
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_FALSE(ExtensionDe<IInfoTest>());  // creates the dictionary only
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonDictionnaireExtensions::StaticClass()));

  TSingletonDictionnaireExtensions::AjouterExtension(IInfoTest::IID, static_cast<IInfoTest*>(Create<TInfo>(4)));
  TSingletonDictionnaireExtensions::AjouterExtension(IAbsentTest::IID, static_cast<IInfoTest*>(Create<TInfo>(5)));
  EXPECT_EQ(ExtensionDe<IInfoTest>()->Valeur(), 4);
  try {
    ExtensionDe<IAbsentTest>();
    FAIL() << "cast of an object lacking the interface";
  } catch (const EIntfCastError& e) {
    EXPECT_EQ(e.Message(), "Interface non supportée");
  }
  TSingletonDictionnaireExtensions::FinaliserClasse();
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_EQ(gLiberes.size(), 2u);
}

}  // namespace
