#pragma once
// A stand-in of the external-files service that records its calls, for the
// tests of the tables that ask it to replay or to clear the pending file
// operations. Registered in a proxy list under the service's GUID; the list
// keeps it alive.
//
//   auto* s = EnregistrerServiceFichierExterne(b.Proxies());
//   ... read or write the unit ...
//   EXPECT_EQ(QStringList{"Rejouer"}, s->FAppels);
#include <QStringList>

#include "app/services/ServiceInvocable.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/shared/I_ServiceFichierExterne.h"

namespace kvotest {

class TServiceFichierExterneEnregistreur : public kvo::TObjetInterfacable, public kvo::IServiceFichierExterne {
  KVO_CLASS(TServiceFichierExterneEnregistreur, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IServiceFichierExterne)

 public:
  TServiceFichierExterneEnregistreur() : kvo::TObjetInterfacable(true) {}
  void RejouerOperationsEnAttente() override { FAppels << QStringLiteral("Rejouer"); }
  void ViderOperationsEnAttente() override { FAppels << QStringLiteral("Vider"); }
  QStringList FAppels;

 protected:
  ~TServiceFichierExterneEnregistreur() override = default;
};

inline TServiceFichierExterneEnregistreur* EnregistrerServiceFichierExterne(kvo::TListeProxiesServicesInvocables* AListe) {
  auto* service = kvo::Create<TServiceFichierExterneEnregistreur>();
  kvo::IPtr<kvo::IServiceFichierExterne> garde(static_cast<kvo::IServiceFichierExterne*>(service));
  kvo::RecenserProxy(AListe, kvo::IPtr<kvo::IProxyServiceInvocable>(kvo::Create<kvo::TProxyServiceLocal>()).get(),
                     kvo::IServiceFichierExterne::IID, static_cast<kvo::IServiceFichierExterne*>(service), -1);
  return service;
}

}  // namespace kvotest
