#include <gtest/gtest.h>

#include "core/objects/MetaInfo.h"

using namespace kvo;

namespace {

class TMetaTestParent : public TObjetInterfacable {
  KVO_CLASS(TMetaTestParent, TObjetInterfacable)
};
class TMetaTestEnfant : public TMetaTestParent {
  KVO_CLASS(TMetaTestEnfant, TMetaTestParent)
};

KVO_INTERFACE(IExtensionTest, IInterface, "{6A0C9D51-1B7E-4F52-A1D0-3C2B9E8F7A61}")
  virtual int Valeur() = 0;
};
class TExtensionTest : public TObjetInterfacable, public IExtensionTest {
  KVO_CLASS(TExtensionTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IExtensionTest)
 public:
  TExtensionTest() : TObjetInterfacable(true) {}
  int Valeur() override { return 7; }
};

IPtr<IMetaInfo> ParNom(const QString& ANom) {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfoParNom(ANom, m);
  return m;
}

}  // namespace

TEST(MetaInfo, SimpleTypesAreFoundByGuidNameAndAlias) {
  const TGUID guid = "{0D3B5F1E-2A44-4C6B-9E71-5A8C2D3E4F01}"_guid;
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo(guid, QStringLiteral("TestCardinal"), m,
                                  {QStringLiteral("TestLongWord"), QStringLiteral("TestDWord")});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetNom(), "TestCardinal");
  EXPECT_TRUE(MemeObjet(ParNom(QStringLiteral("TESTCARDINAL")).get(), m.get()));
  EXPECT_TRUE(MemeObjet(ParNom(QStringLiteral("testdword")).get(), m.get()));
  IPtr<IMetaInfoGuid> g = Supports<IMetaInfoGuid>(m);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->GetGuidAffecte());
  EXPECT_EQ(g->GetGuid(), guid);

  // the same GUID again: the first object, the new name not registered
  IPtr<IMetaInfo> encore;
  TSingletonMetaInfo::GetMetaInfo(guid, QStringLiteral("TestAutreNom"), encore);
  EXPECT_TRUE(MemeObjet(encore.get(), m.get()));
  EXPECT_FALSE(ParNom(QStringLiteral("TestAutreNom")));

  EXPECT_FALSE(ParNom(QStringLiteral("TestInconnu")));

  // two meta-informations under one name: ambiguous
  IPtr<IMetaInfo> a, b;
  TSingletonMetaInfo::GetMetaInfo("{0D3B5F1E-2A44-4C6B-9E71-5A8C2D3E4F02}"_guid, QStringLiteral("TestDouble"), a);
  EXPECT_TRUE(ParNom(QStringLiteral("TestDouble")));
  TSingletonMetaInfo::GetMetaInfo("{0D3B5F1E-2A44-4C6B-9E71-5A8C2D3E4F03}"_guid, QStringLiteral("TestDouble"), b);
  EXPECT_FALSE(ParNom(QStringLiteral("TestDouble")));
}

TEST(MetaInfo, ClassesRegisterTheirParentChain) {
  IPtr<IMetaInfoClasse> enfant;
  TSingletonMetaInfo::GetMetaInfoClasse(&TMetaTestEnfant::StaticClass(), enfant);
  ASSERT_TRUE(enfant);
  EXPECT_EQ(enfant->GetNom(), "TMETATESTENFANT");
  EXPECT_EQ(enfant->GetClasse(), &TMetaTestEnfant::StaticClass());

  IPtr<IMetaInfo> parent = ParNom(QStringLiteral("TMetaTestParent"));
  ASSERT_TRUE(parent);
  EXPECT_TRUE(MemeObjet(parent.get(), enfant->GetMetaInfoClasseMere().get()));

  IPtr<IMetaInfoClasse> racine = enfant;
  while (racine->GetMetaInfoClasseMere()) racine = racine->GetMetaInfoClasseMere();
  EXPECT_EQ(racine->GetClasse(), &TObject::StaticClass());

  IPtr<IMetaInfoClasse> encore;
  TSingletonMetaInfo::GetMetaInfoClasse(&TMetaTestEnfant::StaticClass(), encore);
  EXPECT_TRUE(MemeObjet(encore.get(), enfant.get()));
  TSingletonMetaInfo::GetMetaInfoClasse(nullptr, encore);
  EXPECT_FALSE(encore);

  // a meta-information knows its own class's meta-information
  IPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(enfant);
  ASSERT_TRUE(avec);
  EXPECT_EQ(avec->GetMetaInfoClasse()->GetNom(), "TMETAINFOCLASSE");

  // two classes of one name: the name becomes ambiguous
  static const TClassInfo homonyme1("TMetaTestHomonyme", &TObject::StaticClass());
  static const TClassInfo homonyme2("TMetaTestHomonyme", &TObject::StaticClass());
  IPtr<IMetaInfoClasse> h1, h2;
  TSingletonMetaInfo::GetMetaInfoClasse(&homonyme1, h1);
  EXPECT_TRUE(ParNom(QStringLiteral("TMetaTestHomonyme")));
  TSingletonMetaInfo::GetMetaInfoClasse(&homonyme2, h2);
  EXPECT_FALSE(MemeObjet(h1.get(), h2.get()));
  EXPECT_FALSE(ParNom(QStringLiteral("TMetaTestHomonyme")));
}

TEST(MetaInfo, AClassGetsAGuidWhenAskedAndIsThenFoundByIt) {
  IPtr<IMetaInfoClasse> c;
  TSingletonMetaInfo::GetMetaInfoClasse(&TMetaTestParent::StaticClass(), c);
  IPtr<IMetaInfoGuid> g = Supports<IMetaInfoGuid>(c);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->GetGuidAffecte());
  EXPECT_TRUE(g->GetGuid().EstNul());

  TGUID premier, second;
  TSingletonMetaInfo::GetGuidMetaInfo(c.get(), premier);
  EXPECT_FALSE(premier.EstNul());
  TSingletonMetaInfo::GetGuidMetaInfo(c.get(), second);
  EXPECT_EQ(premier, second);

  IPtr<IMetaInfo> parGuid;
  TSingletonMetaInfo::GetMetaInfo(premier, QStringLiteral("SansImportance"), parGuid);
  EXPECT_TRUE(MemeObjet(parGuid.get(), c.get()));
}

TEST(MetaInfo, ExtensionsAttachToMetaInformation) {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo("{0D3B5F1E-2A44-4C6B-9E71-5A8C2D3E4F04}"_guid, QStringLiteral("TestExtension"), m);
  EXPECT_FALSE(Supports<IExtensionTest>(m));
  ASSERT_TRUE(m->AjouterInterface(IExtensionTest::IID, Create<TExtensionTest>()));
  IPtr<IExtensionTest> e = Supports<IExtensionTest>(m);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Valeur(), 7);
  EXPECT_TRUE(Supports<IInterfaceExtensible>(m));
}

TEST(MetaInfo, TheLockIsReentrant) {
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::EntrerSectionCritique();
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TestCardinal"), m);  // takes it a third time
  TSingletonMetaInfo::SortirSectionCritique();
  TSingletonMetaInfo::SortirSectionCritique();
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonMetaInfo::StaticClass()));
}
