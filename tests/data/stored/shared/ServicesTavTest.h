#pragma once
// Test services of the shared tables: each writes through the in-memory
// table's guarded writes (CreerCS / ModifierCS / DetruireCS), counts its
// calls, and raises on demand. Registered in a base's proxy list with
// EnregistrerServiceTest; the list (owned by the base) keeps them alive.
//
//   auto* s = EnregistrerServiceTest<TServiceCiviliteTest>(b.Proxies(), b.FBaseXi->FCivilite);
//   s->FLever = true;       // every call raises
#include <QStringList>

#include "app/services/ServiceInvocable.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/stored/shared/ServiceTav_Civilite.h"

namespace kvotest {

// What every test service shares: the table, the calls made, the failure asked for.
template <class Xi>
class TServiceTavTest : public kvo::TObjetInterfacable {
  KVO_CLASS(TServiceTavTest, kvo::TObjetInterfacable)

 public:
  explicit TServiceTavTest(Xi* ATable) : kvo::TObjetInterfacable(true), FTable(ATable) {}
  Xi* FTable;
  QStringList FAppels;
  bool FLever = false;

 protected:
  // Records the call, raising when asked.
  void Appel(const QString& ANom) {
    FAppels << ANom;
    if (FLever) throw kvo::Exception(QStringLiteral("service en échec"));
  }
};

// Registers a new service of class S over ATable under its interface's GUID.
template <class S, class Xi>
S* EnregistrerServiceTest(kvo::TListeProxiesServicesInvocables* AListe, Xi* ATable) {
  S* service = kvo::Create<S>(ATable);
  kvo::IPtr<kvo::IInterface> garde(static_cast<typename S::TInterface*>(service));
  kvo::RecenserProxy(AListe, kvo::IPtr<kvo::IProxyServiceInvocable>(kvo::Create<kvo::TProxyServiceLocal>()).get(),
                     S::TInterface::IID, static_cast<typename S::TInterface*>(service), -1);
  return service;
}

class TServiceCiviliteTest : public TServiceTavTest<kvo::TXiCivilite>, public kvo::IServiceCivilite {
  KVO_CLASS(TServiceCiviliteTest, TServiceTavTest<kvo::TXiCivilite>)
  KVO_IMPLEMENTS(kvo::IServiceCivilite)

 public:
  using TInterface = kvo::IServiceCivilite;
  using TServiceTavTest<kvo::TXiCivilite>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeCivilite& ACivilite, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(ACivilite.Nom));
    ANumeroCree = FTable->CreerCS(ACivilite);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Creer(const QString& ANomCivilite, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ANomCivilite));
    kvo::TypeCivilite c{};
    FTable->InitialiserArticle(c);
    c.Nom = ANomCivilite;
    ANumeroCree = FTable->CreerCS(c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override {
    Appel(QStringLiteral("ModifierNom %1").arg(ANumeroCivilite));
    kvo::TypeCivilite c = FTable->Get(ANumeroCivilite);
    c.Nom = ANom;
    FTable->ModifierCS(ANumeroCivilite, c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                                    kvo::TypeOrigineCreationCivilite AOrigineCreation) override {
    Appel(QStringLiteral("ModifierOrigineCreation %1").arg(ANumeroCivilite));
    kvo::TypeCivilite c = FTable->Get(ANumeroCivilite);
    c.OrigineCreation = AOrigineCreation;
    FTable->ModifierCS(ANumeroCivilite, c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t ANumeroCivilite) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumeroCivilite));
    FTable->DetruireCS(ANumeroCivilite);
    return nullptr;
  }

 protected:
  ~TServiceCiviliteTest() override = default;
};

}  // namespace kvotest
