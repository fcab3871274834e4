#pragma once
// The base of the shared school-table services: their proxies are visible to
// the timetable clients and in exclusive mode (mask 10 = 2 + 8).
#include "app/services/ServiceInvocable.h"

namespace kvo {

class TServiceTavrin : public TServicesBaseTransactionnel {
  KVO_CLASS(TServiceTavrin, TServicesBaseTransactionnel)

 public:
  static constexpr uint32_t Visibilite = cVisibiliteServicesTavrin;
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;

 protected:
  ~TServiceTavrin() override = default;
};

}  // namespace kvo
