#include "core/persistence/ProxiesServicesInvocables.h"

#include "core/rtl/Format.h"

namespace kvo {

// --- TProxyServiceInvocable

void TProxyServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteStartingBlock(QStringLiteral("Classe"));
  AFormatter->WriteString(ClassName());
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(QStringLiteral("Service"));
  AFormatter->WriteGUID(FService);
  AFormatter->WriteEndingBlock();
}

void TProxyServiceInvocable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteGUID(FService);
}

void TProxyServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadGUID(FService);
}

// --- TListeProxiesServicesInvocables

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AService, IProxyServiceInvocable* AProxy) {
  if (AProxy)
    FProxies[AService] = AProxy;
  else
    FProxies.erase(AService);
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AService) const { return FProxies.contains(AService); }

void TListeProxiesServicesInvocables::GetProxy(const TGUID& AService, IPtr<IProxyServiceInvocable>& AProxy) const {
  auto it = FProxies.find(AService);
  if (it == FProxies.end()) throw Exception(Format("Service non recensé %s", {GUIDToString(AService)}));
  AProxy = it->second;
}

void TListeProxiesServicesInvocables::GetService(const TGUID& AService, IPtr<IInterface>& AInterface) const {
  IPtr<IProxyServiceInvocable> proxy;
  GetProxy(AService, proxy);
  AInterface = proxy->GetServiceImpl();
  if (!AInterface) AInterface = proxy;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const {
  TypeTableauProxies resultat;
  for (const auto& [service, proxy] : FProxies)
    if ((proxy->GetVisibilite() & ATypeDeClient) != 0) resultat.push_back(proxy);
  return resultat;
}

// --- TSingletonProxiesServicesInvocables

namespace {
TListeProxiesExecutable* gListeProxiesExecutable = nullptr;
}

TListeProxiesExecutable* TSingletonProxiesServicesInvocables::ListeProxiesExecutable() {
  if (!gListeProxiesExecutable) {
    gListeProxiesExecutable = Create<TListeProxiesExecutable>(false);
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return gListeProxiesExecutable;
}

void TSingletonProxiesServicesInvocables::FinaliserClasse() {
  if (TListeProxiesExecutable* l = std::exchange(gListeProxiesExecutable, nullptr)) l->Free();
}

void RecenserProxy(TListeProxiesServicesInvocables* AListe, IProxyServiceInvocable* AProxy, const TGUID& AService,
                   IInterface* AServiceImpl, int32_t AVisibilite) {
  AProxy->SetService(AService);
  AProxy->SetServiceImpl(AServiceImpl);
  AProxy->SetVisibilite(AVisibilite);
  AListe->SetProxy(AService, AProxy);
}

void InitialiserModule_ProxiesServicesInvocables() {
  DeclarerMetaInfoClasse(&TListeProxiesServicesInvocables::StaticClass());
  DeclarerMetaInfoClasse(&TListeProxiesExecutable::StaticClass());
}

}  // namespace kvo
