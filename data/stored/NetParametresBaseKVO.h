#pragma once
// The stored side of the timetable settings blocks (site, automatic tasks,
// properties, statistics, VUV, configuration, calculator, identity,
// labels): the shared blocks' reading of the code, and the timetable
// database object of the base.
#include "data/objects/BaseXiKVO.h"
#include "data/stored/NetParametresBaseTavrin.h"

namespace kvo {

class TNetParametresBaseKVO : public TNetParametresBaseTavrin {
  KVO_CLASS(TNetParametresBaseKVO, TNetParametresBaseTavrin)

 public:
  TNetParametresBaseKVO(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase)
      : TNetParametresBaseTavrin(ANetBase, std::move(ANom), AParametresBase),
        FBaseXiKVO(dynamic_cast<TBaseXiKVO*>(FBaseXiTav)) {}

  // Nil when the base has no timetable database object.
  TBaseXiKVO* BaseXiKVO() const { return FBaseXiKVO; }

 protected:
  ~TNetParametresBaseKVO() override = default;

  TBaseXiKVO* FBaseXiKVO;  // not owned
};

}  // namespace kvo
