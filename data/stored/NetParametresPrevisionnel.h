#pragma once
// The stored forecast block, without guard values: "PRV", then the
// per-class calculation (Boolean), the hidden columns (Cardinal), the date
// of the last retrieval (date-time), services without discipline,
// unavailabilities counted (Booleans), allocated and overtime hours
// (Doubles), pupils per class and per group (Cardinals). Reading applies
// the three preferences as one record, then each value through its setter.
#include "data/params/ParametresPrevisionnel.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresPrevisionnel : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresPrevisionnel, TNetParametresBaseTavrin)

 public:
  TNetParametresPrevisionnel(TNetBase* ANetBase, TParametresPrevisionnel* AParametresPrevisionnel);

  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 protected:
  ~TNetParametresPrevisionnel() override = default;

 private:
  TParametresPrevisionnel* FParametresPrevisionnel;  // not owned
};

}  // namespace kvo
