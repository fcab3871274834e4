#pragma once
// The data services of an open base. A service registers, while it is
// constructed, one or more proxies under the GUIDs of the interfaces it
// implements, in the proxy list of its base; callers look the interface up
// there by GUID. The list holds the proxies, the proxies hold the service:
// emptying the list frees the services.
//
//   class TServiceSalles : public TServiceKVO, public IServiceSalles {
//     KVO_CLASS(TServiceSalles, TServiceKVO)
//     KVO_IMPLEMENTS(IServiceSalles)
//    public:
//     using TServiceKVO::TServiceKVO;
//     void DefinirProxies() override {
//       TProxyAutoServiceInvocable* p = RecenserProxyAuto<IServiceSalles>(Visibilite);
//       p->DeclarerParametreNumeroArticle("Supprimer", "ANumeroSalle", FBaseXi->Table<TXiSalles>());
//     }
//     IPtr<IResultat> Supprimer(uint32_t ANumeroSalle) override {
//       VerifierSupprimable(salles, ANumeroSalle);
//       EnTransaction([&] { ... salles->DetruireCS(ANumeroSalle); ... });
//       return nullptr;
//     }
//   };
//   Create<TServiceSalles>(liste, baseXi);   // registered; the list keeps it
#include "app/services/ProxyAutoServiceInvocable.h"
#include "core/tables/BaseXi.h"

namespace kvo {

// Visibility masks of the proxies (kinds of client).
inline constexpr uint32_t cVisibiliteServicesKVO = 2;
inline constexpr uint32_t cVisibiliteServicesTavrin = 10;
inline constexpr uint32_t cVisibiliteServicesUtilisateurs = 16;
inline constexpr uint32_t cVisibiliteLocale = 0x80000000u;

// Always detached: it lives as long as its proxies.
class TServiceInvocable : public TObjetInterfacable {
  KVO_CLASS(TServiceInvocable, TObjetInterfacable)

 public:
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
      : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

  // Registers the proxies before anyone can reach the service; a failure
  // takes back what was registered and aborts the construction.
  void AfterConstruction() override;
  // Creates the service's proxies and registers each with RecenserProxy.
  virtual void DefinirProxies() = 0;

  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

 protected:
  ~TServiceInvocable() override = default;

  // The proxy takes the GUID, this service as its implementation and the
  // mask, then goes into the list (replacing one of the same GUID).
  void RecenserProxy(IProxyServiceInvocable* AProxy, const TGUID& AService, uint32_t AVisibilite);
  // An automatic proxy of I, registered under I's GUID.
  template <class I>
  TProxyAutoServiceInvocable* RecenserProxyAuto(uint32_t AVisibilite) {
    TProxyAutoServiceInvocable* p = TProxyAutoServiceInvocable::Creer<I>();
    RecenserProxy(p, I::IID, AVisibilite);
    return p;
  }

  TListeProxiesServicesInvocables* FListeProxies;  // not owned
};

class TServicesBase : public TServiceInvocable {
  KVO_CLASS(TServicesBase, TServiceInvocable)

 public:
  TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi)
      : TServiceInvocable(AListeProxies), FBaseXi(ABaseXi) {}

  TBaseXi* BaseXi() const { return FBaseXi; }

  // The article must exist (else the missing-article exception), then the
  // table must accept the change (else the default-article result is raised).
  void VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero);
  void VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero);
  // Raises TResultatBaseArticleParDefaut for the table, through EResultat.
  [[noreturn]] void DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable);

 protected:
  ~TServicesBase() override = default;

  TBaseXi* FBaseXi;  // not owned
};

class TServicesBaseTransactionnel : public TServicesBase {
  KVO_CLASS(TServicesBaseTransactionnel, TServicesBase)

 public:
  using TServicesBase::TServicesBase;

  // Nested under any open transaction; nil when the base has none.
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);
  IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }

  // The writing pattern of the services: a transaction, the writes, the
  // commit; on any exception the rollback, then the same exception.
  template <class F>
  void EnTransaction(F&& AEcritures) {
    IPtr<ITransactionBase> t = CreerTransaction(false);
    try {
      AEcritures();
      if (t) t->Commit();
    } catch (...) {
      if (t) t->Rollback();
      throw;
    }
  }

  static bool AutoriseeEnConsultTemporaire(uint32_t AAutorisationsSpeciales) {
    return (AAutorisationsSpeciales & uint32_t(cAutoriseeEnConsultTemporaire)) == uint32_t(cAutoriseeEnConsultTemporaire);
  }
  static bool AutoriseeEnModeExclusif(uint32_t AAutorisationsSpeciales) {
    return (AAutorisationsSpeciales & uint32_t(cAutoriseeEnModeExclusif)) == uint32_t(cAutoriseeEnModeExclusif);
  }

 protected:
  ~TServicesBaseTransactionnel() override = default;
};

// The proxy of a service that may only be called in this process.
class TProxyServiceLocal : public TProxyServiceInvocable {
  KVO_CLASS_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)

 public:
  explicit TProxyServiceLocal(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) {}
  // Always raises "L'invocation à distance n'est pas autorisée pour ce type de service".
  void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexteSerialisation,
                          TStream* ADonnees) override;

 protected:
  ~TProxyServiceLocal() override = default;
};

void InitialiserModule_ServiceInvocable();

}  // namespace kvo
