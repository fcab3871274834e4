#include <benchmark/benchmark.h>

#include "app/services/ServiceInvocable.h"
#include "domain/facades/ServiceKVO_RelationPartiesDeClasse.h"

using namespace kvo;

namespace {

// A service that does nothing: what is measured is the facade's own work.
class TServiceVide : public TObjetInterfacable, public IServiceRelationPartiesDeClasse {
  KVO_CLASS(TServiceVide, TObjetInterfacable)
  KVO_IMPLEMENTS(IServiceRelationPartiesDeClasse)

 public:
  TServiceVide() : TObjetInterfacable(true) {}
  uint32_t FAppels = 0;
  void CreerSurModele(TypeRelationPartiesDeClasse, uint32_t& ANumeroCree) override { ANumeroCree = 1; }
  void Creer(uint32_t, uint32_t, bool, uint32_t& ANumeroCree) override { ANumeroCree = 1; }
  void Supprimer(uint32_t) override { ++FAppels; }
  IPtr<IResultat> SupprimerTableau(TCardinalDynArray, TypeOptionOperationTableau) override { return nullptr; }
  void ModifierObligatoire(uint32_t, bool) override {}
  IPtr<IResultat> ModifierObligatoireTableau(TCardinalDynArray, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierCreationManuelle(uint32_t, bool) override {}
  IPtr<IResultat> ModifierCreationManuelleTableau(TCardinalDynArray, bool, TypeOptionOperationTableau) override {
    return nullptr;
  }
  void LierLesParties(uint32_t, uint32_t, bool, bool) override {}
  void LierLaPartieAuxParties(uint32_t, TCardinalDynArray, bool, bool) override {}

 protected:
  ~TServiceVide() override = default;
};

// An action routine on a registered service: the current base, the lookup
// by GUID, the cast, the call and the guard.
void BM_RoutineActionSurService(benchmark::State& state) {
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  Owned<TListeProxiesServicesInvocables> liste(Create<TListeProxiesServicesInvocables>());
  TSetupBaseXi::SetListeProxies(base.get(), liste.get());
  TServiceVide* service = Create<TServiceVide>();
  IPtr<IInterface> garde(static_cast<IServiceRelationPartiesDeClasse*>(service));
  RecenserProxy(liste.get(), IPtr<IProxyServiceInvocable>(Create<TProxyServiceLocal>()).get(),
                IServiceRelationPartiesDeClasse::IID, static_cast<IServiceRelationPartiesDeClasse*>(service), -1);
  const uint32_t rang = RangBaseCourante();
  TBaseXiKVO* avant = GBasesXiKVO[rang];
  GBasesXiKVO[rang] = base.get();
  for (auto _ : state) benchmark::DoNotOptimize(SupprimerRelationPartiesDeClasse(7));
  if (service->FAppels != state.iterations()) state.SkipWithError("appels perdus");
  GBasesXiKVO[rang] = avant;
  liste->Vider();
  TSetupBaseXi::SetListeProxies(base.get(), nullptr);
}
BENCHMARK(BM_RoutineActionSurService);

}  // namespace
