#include "app/services/ServiceGestionProxies.h"

#include <algorithm>

namespace kvo {

void TServiceGestionProxies::DefinirProxies() { RecenserProxyAuto<IServiceGestionProxies>(cVisibiliteLocale); }

TypeTableauProxies TServiceGestionProxies::TableauProxies(uint32_t ATypeDeClient) {
  return FListeProxies->TableauProxies(int32_t(ATypeDeClient));
}

void EcrireListeProxies(TListeProxiesServicesInvocables* AListe, IFormatter* AFormatter) {
  TypeTableauProxies proxies = AListe->TableauProxies(-1);
  // The list has no order of its own: the listing takes the GUIDs' text.
  std::sort(proxies.begin(), proxies.end(), [](const auto& a, const auto& b) {
    return GUIDToString(a->GetService()) < GUIDToString(b->GetService());
  });
  AFormatter->WriteStartingBlock(QStringLiteral("Proxies"));
  for (const IPtr<IProxyServiceInvocable>& p : proxies) {
    AFormatter->WriteStartingBlock(QStringLiteral("Proxy"));
    TFSTraceInfoInvocation::Instance()->SerialiserInterface(p.get(), AFormatter);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteEndingBlock();
}

}  // namespace kvo
