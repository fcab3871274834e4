#include "core/persistence/ObjetReseau.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"

namespace kvo {
namespace {

using Gestionnaire = TGestionnaireIdentificationReseau;

constexpr TGUID cFixe = "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}"_guid;

// A network object given its identifier before it is registered.
class TObjetReseauFixe : public TObjetReseau {
  KVO_CLASS(TObjetReseauFixe, TObjetReseau)

 public:
  TObjetReseauFixe() : TObjetReseau(false, cFixe) {}
};

class TObjetSansIdentifiant : public TObjetInterfacable {
  KVO_CLASS(TObjetSansIdentifiant, TObjetInterfacable)

 public:
  TObjetSansIdentifiant() : TObjetInterfacable(false) {}
};

TEST(ObjetReseauTest, FreshIdentifiersFoundUntilDestroyed) {
  Owned<TObjetReseau> a(Create<TObjetReseau>(false));
  TObjetReseau* b = Create<TObjetReseau>(false);
  const TGUID idB = b->GetIdentifiantReseau();
  EXPECT_NE(a->GetIdentifiantReseau(), TGUID{});
  EXPECT_NE(a->GetIdentifiantReseau(), idB);
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(a->GetIdentifiantReseau()), a.get());
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(idB), b);
  b->Free();
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(idB), nullptr);
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(a->GetIdentifiantReseau()), a.get());
}

TEST(ObjetReseauTest, FixedIdentifierTakenOnceAndKeptByItsOwner) {
  Owned<TObjetReseauFixe> premier(Create<TObjetReseauFixe>());
  TObjetReseauFixe* second = Create<TObjetReseauFixe>();
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(cFixe), premier.get());
  // the second one is not the registered one: nothing removed, its identifier cleared
  EXPECT_FALSE(Gestionnaire::EnleverObjetReseau(second));
  EXPECT_EQ(second->GetIdentifiantReseau(), TGUID{});
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(cFixe), premier.get());
  second->Free();
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(cFixe), premier.get());

  EXPECT_TRUE(Gestionnaire::EnleverObjetReseau(premier.get()));
  EXPECT_EQ(premier->GetIdentifiantReseau(), TGUID{});
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(cFixe), nullptr);
  // a null identifier is not removed again
  EXPECT_FALSE(Gestionnaire::EnleverObjetReseau(premier.get()));
}

TEST(ObjetReseauTest, RegistrationRefusals) {
  Owned<TObjetSansIdentifiant> simple(Create<TObjetSansIdentifiant>());
  EXPECT_FALSE(Gestionnaire::DeclarerObjetReseau(simple.get()));
  EXPECT_FALSE(Gestionnaire::EnleverObjetReseau(simple.get()));

  Owned<TObjetReseau> o(Create<TObjetReseau>(false));
  EXPECT_FALSE(Gestionnaire::DeclarerObjetReseau(o.get()));  // already there under its GUID
  const TGUID autre = "{00000000-0000-0000-0000-0000000000AB}"_guid;
  EXPECT_TRUE(Gestionnaire::DeclarerObjetReseau(simple.get(), autre));
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(autre), simple.get());
  Gestionnaire::EnleverObjetReseau(autre);
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(autre), nullptr);
  // removing what is not there changes nothing
  Gestionnaire::EnleverObjetReseau(autre);
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(o->GetIdentifiantReseau()), o.get());
}

TEST(ObjetReseauTest, DeclarationIsTheIdentifierAlone) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  Owned<TObjetReseau> source(Create<TObjetReseau>(false));
  TFSDeclarationObjet::Instance()->SerialiserObjet(source.get(), f.get());
  EXPECT_EQ(flux->Size(), 16);

  Owned<TObjetReseau> copie(Create<TObjetReseau>(false));
  flux->SetPosition(0);
  TFSDeclarationObjet::Instance()->DeserialiserObjet(copie.get(), f.get());
  EXPECT_EQ(copie->GetIdentifiantReseau(), source->GetIdentifiantReseau());
  // destroying the copy leaves the source registered
  copie.reset();
  EXPECT_EQ(Gestionnaire::AccederObjetReseau(source->GetIdentifiantReseau()), source.get());
}

TEST(ObjetReseauTest, MutualLinksReachEachOtherAndFreeTheirSet) {
  auto* ensemble = Create<TReferencementMutuelDInterfaces>();
  const TGUID g1 = "{00000000-0000-0000-0000-000000000001}"_guid;
  const TGUID g2 = "{00000000-0000-0000-0000-000000000002}"_guid;
  Owned<TObjetReseau> s1(Create<TObjetReseau>(false)), s2(Create<TObjetReseau>(false));
  IPtr<ILienInterfaces> l1 = ensemble->Lien(g1);
  IPtr<ILienInterfaces> l2 = ensemble->Lien(g2);
  EXPECT_EQ(ensemble->Lien(g1), l1);  // created on first request only
  EXPECT_EQ(ensemble->NombreLiens(), 2);
  l1->SetSource(static_cast<IObjetReseau*>(s1.get()));
  l1->SetSourceDe(g2, static_cast<IObjetReseau*>(s2.get()));
  EXPECT_TRUE(MemeObjet(l2->GetSourceDe(g1).get(), static_cast<IObjetReseau*>(s1.get())));
  EXPECT_TRUE(MemeObjet(l1->GetSourceDe(g2).get(), static_cast<IObjetReseau*>(s2.get())));
  EXPECT_FALSE(l1->GetSourceDe("{00000000-0000-0000-0000-000000000003}"_guid));
  l1 = nullptr;
  EXPECT_EQ(ensemble->NombreLiens(), 1);
  l2 = nullptr;  // the last link frees the set (a leak would show under the sanitizer)
}

}  // namespace
}  // namespace kvo
