#pragma once
// The query test base (a Monday grid of ten one-hour places, open Monday to
// Friday, a school year from Monday 31 August 2026) made the current base of
// rank 0 for the calendar modules, with a proxy list for the services a
// test registers. The former current base comes back afterwards.
#include "core/persistence/ProxiesServicesInvocables.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvotest {

class TBaseCalendrierCourante : public TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    FRangAvant = kvo::RangBaseCourante();
    FBaseAvant = kvo::GBasesXiKVO[0];
    kvo::GBasesXiKVO[0] = B.get();
    kvo::SetRangBaseCourante(0);
    kvo::TSetupBaseXi::SetListeProxies(B.get(), FProxies.get());
  }
  void TearDown() override {
    kvo::TSetupBaseXi::SetListeProxies(B.get(), nullptr);
    kvo::GBasesXiKVO[0] = FBaseAvant;
    kvo::SetRangBaseCourante(FRangAvant);
  }

  kvo::Owned<kvo::TListeProxiesServicesInvocables> FProxies{kvo::Create<kvo::TListeProxiesServicesInvocables>()};
  uint32_t FRangAvant = 0;
  kvo::TBaseXiKVO* FBaseAvant = nullptr;
};

}  // namespace kvotest
