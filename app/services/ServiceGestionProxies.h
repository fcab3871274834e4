#pragma once
// The proxy-management service of a base: it lists the registered proxies
// (visible to local clients only), and the listing of a base's proxies in
// their description form ("Proxies", one "Proxy" each) through any formatter.
#include "app/services/ServiceInvocable.h"

namespace kvo {

#define IServiceGestionProxies_METHODES(M) M(TypeTableauProxies, TableauProxies, 0, (val, uint32_t, ATypeDeClient))
KVO_SERVICE(IServiceGestionProxies, IInvokable, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}")

class TServiceGestionProxies : public TServiceInvocable, public IServiceGestionProxies {
  KVO_CLASS(TServiceGestionProxies, TServiceInvocable)
  KVO_IMPLEMENTS(IServiceGestionProxies)

 public:
  using TServiceInvocable::TServiceInvocable;
  // An automatic proxy of IServiceGestionProxies, mask $80000000.
  void DefinirProxies() override;
  // The proxies of its list whose mask shares a bit with ATypeDeClient.
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient) override;

 protected:
  ~TServiceGestionProxies() override = default;
};

// Every proxy of the list, whatever its mask, ordered by service GUID.
void EcrireListeProxies(TListeProxiesServicesInvocables* AListe, IFormatter* AFormatter);

}  // namespace kvo
