#include "core/persistence/ProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/objects/BinaryFormatter.h"
#include "tests/harness/MessageDe.h"

namespace kvo {
namespace {

class TProxyTest : public TProxyServiceInvocable {
  KVO_CLASS_SERIALISABLE(TProxyTest, TProxyServiceInvocable)

 public:
  explicit TProxyTest(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) {}
  void InvoquerLocalement(int32_t, IContexteSerialisation*, TStream*) override {}
};

// A stand-in service implementation.
class TServiceTest : public TObjetInterfacable {
  KVO_CLASS(TServiceTest, TObjetInterfacable)

 public:
  TServiceTest() : TObjetInterfacable(true) {}
};

constexpr TGUID cServiceA = "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}"_guid;
constexpr TGUID cServiceB = "{11111111-2222-3333-4444-555555555555}"_guid;

struct ProxiesTest : ::testing::Test {
  Owned<TListeProxiesServicesInvocables> Liste{Create<TListeProxiesServicesInvocables>()};

  IPtr<IProxyServiceInvocable> Recenser(const TGUID& AService, IInterface* AImpl, int32_t AVisibilite) {
    IPtr<IProxyServiceInvocable> p(Create<TProxyTest>());
    RecenserProxy(Liste.get(), p.get(), AService, AImpl, AVisibilite);
    return p;
  }
};

TEST_F(ProxiesTest, ReplaceRemoveAndUnknownService) {
  EXPECT_NE(Liste->GetIdentifiantReseau(), TGUID{});  // a network object
  IPtr<IInterface> impl1(Create<TServiceTest>()), impl2(Create<TServiceTest>());
  Recenser(cServiceA, impl1.get(), 2);
  IPtr<IProxyServiceInvocable> second = Recenser(cServiceA, impl2.get(), 2);
  EXPECT_EQ(Liste->NombreProxies(), 1);
  IPtr<IProxyServiceInvocable> p;
  Liste->GetProxy(cServiceA, p);
  EXPECT_EQ(p, second);
  IPtr<IInterface> s;
  Liste->GetService(cServiceA, s);
  EXPECT_TRUE(MemeObjet(s.get(), impl2.get()));

  Liste->SetProxy(cServiceA, nullptr);
  EXPECT_FALSE(Liste->ProxyRecense(cServiceA));
  EXPECT_EQ(MessageDe([&] { Liste->GetService(cServiceA, s); }),
            QStringLiteral("Service non recensé {460FA07D-A477-4DE2-82CE-FE09F1DA631C}"));
  EXPECT_EQ(MessageDe([&] { Liste->GetProxy(cServiceB, p); }),
            QStringLiteral("Service non recensé {11111111-2222-3333-4444-555555555555}"));
}

TEST_F(ProxiesTest, ServiceWithoutImplementationIsTheProxy) {
  IPtr<IProxyServiceInvocable> p = Recenser(cServiceB, nullptr, -1);
  IPtr<IInterface> s;
  Liste->GetService(cServiceB, s);
  EXPECT_TRUE(MemeObjet(s.get(), p.get()));
}

TEST_F(ProxiesTest, TableauProxiesFiltersOnTheMask) {
  const struct {
    TGUID Service;
    int32_t Masque;
  } proxies[] = {
      {"{00000000-0000-0000-0000-000000000001}"_guid, 2},
      {"{00000000-0000-0000-0000-000000000002}"_guid, 10},
      {"{00000000-0000-0000-0000-000000000003}"_guid, -1},
      {"{00000000-0000-0000-0000-000000000004}"_guid, 16},
      {"{00000000-0000-0000-0000-000000000005}"_guid, 0},
  };
  for (const auto& p : proxies) Recenser(p.Service, nullptr, p.Masque);
  auto services = [&](int32_t AType) {
    std::vector<uint32_t> r;
    for (const auto& p : Liste->TableauProxies(AType)) r.push_back(p->GetService().D4[7]);
    std::sort(r.begin(), r.end());
    return r;
  };
  EXPECT_EQ(services(2), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(services(16), (std::vector<uint32_t>{3, 4}));
  EXPECT_EQ(services(-1), (std::vector<uint32_t>{1, 2, 3, 4}));
  Liste->Vider();
  EXPECT_TRUE(Liste->TableauProxies(-1).empty());
}

TEST_F(ProxiesTest, ExecutableListIsOneUnderItsFixedIdentifier) {
  TListeProxiesExecutable* l = TSingletonProxiesServicesInvocables::ListeProxiesExecutable();
  EXPECT_EQ(TSingletonProxiesServicesInvocables::ListeProxiesExecutable(), l);
  EXPECT_EQ(l->GetIdentifiantReseau(), TListeProxiesExecutable::IdentifiantReseau);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(TListeProxiesExecutable::IdentifiantReseau), l);
}

TEST_F(ProxiesTest, TraceAndFullSerialisation) {
  IPtr<IProxyServiceInvocable> p = Recenser(cServiceA, nullptr, 2);
  auto* proxy = dynamic_cast<TProxyServiceInvocable*>(p.get());
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  f->SerialiserObjet(proxy, TFSComplet::Instance());
  flux->SetPosition(0);
  IPtr<IInterface> lu = f->DeserialiserInterface(TFSComplet::Instance());
  IPtr<IProxyServiceInvocable> copie = Supports<IProxyServiceInvocable>(lu);
  ASSERT_TRUE(copie);
  EXPECT_EQ(copie->GetService(), cServiceA);

  // the trace shows the class, then the service
  Owned<TMemoryStream> trace(Create<TMemoryStream>());
  Owned<TBinaryFormatter> t(Create<TBinaryFormatter>(trace.get(), false, true));
  TFSTraceInfoInvocation::Instance()->SerialiserObjet(proxy, t.get());
  trace->SetPosition(0);
  QString classe;
  TGUID service{};
  t->ReadString(classe);
  t->ReadGUID(service);
  EXPECT_EQ(classe, QStringLiteral("TProxyTest"));
  EXPECT_EQ(service, cServiceA);
}

}  // namespace
}  // namespace kvo
