#include "app/services/ServiceInvocable.h"

#include "core/persistence/ResultatsBase.h"
#include "core/rtl/Format.h"

namespace kvo {

// --- TServiceInvocable

void TServiceInvocable::AfterConstruction() {
  try {
    DefinirProxies();
  } catch (...) {
    // The proxies registered so far hold this object: take them back so
    // that the aborted construction frees it once.
    if (FListeProxies) {
      IPtr<IInterface> moi(static_cast<IAvecConteneur*>(this));
      for (const IPtr<IProxyServiceInvocable>& p : FListeProxies->TableauProxies(-1))
        if (MemeObjet(p->GetServiceImpl().get(), moi.get())) FListeProxies->SetProxy(p->GetService(), nullptr);
      moi.Detacher();
      RelacherSansLiberer();
    }
    throw;
  }
  inherited::AfterConstruction();
}

void TServiceInvocable::RecenserProxy(IProxyServiceInvocable* AProxy, const TGUID& AService, uint32_t AVisibilite) {
  kvo::RecenserProxy(FListeProxies, AProxy, AService, static_cast<IAvecConteneur*>(this), int32_t(AVisibilite));
}

// --- TServicesBase

void TServicesBase::VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero) {
  ATable->VerifierReference(ANumero, false);
  if (!ATable->EstSupprimable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero) {
  ATable->VerifierReference(ANumero, false);
  if (!ATable->EstModifiable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable) {
  IPtr<IPersistanceXi> persistance = ATable ? ATable->GetPersistance() : IPtr<IPersistanceXi>();
  IPtr<IResultat> r(Create<TResultatBaseArticleParDefaut>(dynamic_cast<TObject*>(persistance.get()), ATable));
  r->DeclencherException();
  // A result always raises; the compiler cannot see it through the interface.
  throw EResultat(r);
}

// --- TServicesBaseTransactionnel

IPtr<ITransactionBase> TServicesBaseTransactionnel::CreerTransaction(bool APourSimulation) {
  return FBaseXi ? FBaseXi->CreerTransaction(APourSimulation) : IPtr<ITransactionBase>();
}

// --- TProxyServiceLocal

void TProxyServiceLocal::InvoquerLocalement(int32_t, IContexteSerialisation*, TStream*) {
  throw Exception(QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
}

void InitialiserModule_ServiceInvocable() { DeclarerMetaInfoClasse(&TProxyServiceLocal::StaticClass()); }

}  // namespace kvo
