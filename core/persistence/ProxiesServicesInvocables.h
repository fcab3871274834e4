#pragma once
// Service proxies and the proxy list of a base. Every data service is reached
// by the GUID of its interface through a proxy, which holds the service's
// implementation when it lives in this process (always, in this edition), a
// visibility mask and, for a service of another process, an invoker.
//
//   RecenserProxy(liste, proxy, IServiceLettres::IID, service, 2);
//   IPtr<IInterface> s;  liste->GetService(IServiceLettres::IID, s);   // the implementation
//   liste->GetService(inconnu, s);   // Exception "Service non recensé {...}"
#include <unordered_map>
#include <vector>

#include "core/objects/Resultat.h"
#include "core/persistence/ObjetReseau.h"

namespace kvo {

// Carries a packed call to a service of another process: the stream holds the
// inputs on the way in and is replaced by the outputs on the way back.
KVO_INTERFACE(IInvocateurService, IInterface, "{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}")
  virtual void InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                               TStream* ADonnees) = 0;
  // The context of the formatters of the calls it carries (nil: none).
  virtual IPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
};

KVO_INTERFACE(IProxyServiceInvocable, IInterface, "{B670E164-117C-42AD-A167-7BED7ED77EDA}")
  virtual TGUID GetService() = 0;
  virtual void SetService(const TGUID& AService) = 0;
  virtual IPtr<IInterface> GetServiceImpl() = 0;
  virtual void SetServiceImpl(IInterface* AServiceImpl) = 0;
  virtual int32_t GetVisibilite() = 0;
  virtual void SetVisibilite(int32_t AVisibilite) = 0;
  virtual IPtr<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(IInvocateurService* AInvocateur) = 0;
  // A call that came packed in ADonnees, made on the implementation; the
  // outputs replace the inputs in the same stream.
  virtual void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexteSerialisation,
                                  TStream* ADonnees) = 0;
};

// Always detached, whatever ADetacher says: a proxy lives as long as a
// reference to it (the list holds one).
class TProxyServiceInvocable : public TObjetSerialisable,
                               public IProxyServiceInvocable,
                               public ISerialisableTraceInvocation {
  KVO_CLASS_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)
  KVO_IMPLEMENTS(IProxyServiceInvocable, ISerialisableTraceInvocation)

 public:
  explicit TProxyServiceInvocable(bool ADetacher = true) : TObjetSerialisable(true) { (void)ADetacher; }

  TGUID GetService() override { return FService; }
  void SetService(const TGUID& AService) override { FService = AService; }
  IPtr<IInterface> GetServiceImpl() override { return FServiceImpl; }
  void SetServiceImpl(IInterface* AServiceImpl) override { FServiceImpl = AServiceImpl; }
  int32_t GetVisibilite() override { return FVisibilite; }
  void SetVisibilite(int32_t AVisibilite) override { FVisibilite = AVisibilite; }
  IPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(IInvocateurService* AInvocateur) override { FInvocateur = AInvocateur; }

  // What the trace of an invocation shows: the proxy's class, then the service.
  void SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTraceInvocation(IFormatter*, TFormatSerialisation) override {}

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TProxyServiceInvocable() override = default;

  TGUID FService{};
  IPtr<IInterface> FServiceImpl;
  int32_t FVisibilite = -1;
  IPtr<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

// Attached: the base owns its lists.
class TListeProxiesServicesInvocables : public TObjetReseau {
  KVO_CLASS_SERIALISABLE(TListeProxiesServicesInvocables, TObjetReseau)

 public:
  explicit TListeProxiesServicesInvocables(bool ADetacher = false) : TObjetReseau(ADetacher) {}

  // Replaces any proxy registered under AService; nil removes the GUID.
  void SetProxy(const TGUID& AService, IProxyServiceInvocable* AProxy);
  bool ProxyRecense(const TGUID& AService) const;
  // Raises Exception "Service non recensé {GUID}" when none is registered.
  void GetProxy(const TGUID& AService, IPtr<IProxyServiceInvocable>& AProxy) const;
  // The proxy's implementation, or the proxy itself when it has none.
  void GetService(const TGUID& AService, IPtr<IInterface>& AInterface) const;
  void Vider() { FProxies.clear(); }
  int32_t NombreProxies() const { return int32_t(FProxies.size()); }
  // The proxies whose mask shares a bit with ATypeDeClient, in no defined order.
  TypeTableauProxies TableauProxies(int32_t ATypeDeClient) const;

 protected:
  TListeProxiesServicesInvocables(bool ADetacher, const TGUID& AIdentifiant) : TObjetReseau(ADetacher, AIdentifiant) {}
  ~TListeProxiesServicesInvocables() override = default;

 private:
  std::unordered_map<TGUID, IPtr<IProxyServiceInvocable>, TGUIDHash> FProxies;
};

// The process-wide list, under its fixed network identifier.
class TListeProxiesExecutable : public TListeProxiesServicesInvocables {
  KVO_CLASS_SERIALISABLE(TListeProxiesExecutable, TListeProxiesServicesInvocables)

 public:
  static constexpr TGUID IdentifiantReseau = "{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}"_guid;
  explicit TListeProxiesExecutable(bool ADetacher = false)
      : TListeProxiesServicesInvocables(ADetacher, IdentifiantReseau) {}

 protected:
  ~TListeProxiesExecutable() override = default;
};

class TSingletonProxiesServicesInvocables : public TClasseFinalisable {
  KVO_CLASS(TSingletonProxiesServicesInvocables, TClasseFinalisable)

 public:
  // Created on first call, freed at program end.
  static TListeProxiesExecutable* ListeProxiesExecutable();
  static void FinaliserClasse();
};

// The registration of a service's proxy by the service framework: the
// service GUID, the implementation and the visibility are set on the proxy,
// which is then registered in the list.
void RecenserProxy(TListeProxiesServicesInvocables* AListe, IProxyServiceInvocable* AProxy, const TGUID& AService,
                   IInterface* AServiceImpl, int32_t AVisibilite);

void InitialiserModule_ProxiesServicesInvocables();

}  // namespace kvo
