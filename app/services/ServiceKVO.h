#pragma once
// The base of the timetable table services: their proxies are visible to the
// timetable clients (mask 2).
#include "app/services/ServiceInvocable.h"

namespace kvo {

class TServiceKVO : public TServicesBaseTransactionnel {
  KVO_CLASS(TServiceKVO, TServicesBaseTransactionnel)

 public:
  static constexpr uint32_t Visibilite = cVisibiliteServicesKVO;
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

 protected:
  ~TServiceKVO() override = default;
};

}  // namespace kvo
