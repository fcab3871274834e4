#include "app/base/ServiceNT.h"

namespace kvo {

TServiceNTVarnholt& TServiceNTVarnholt::Instance() {
  // Lives until the process ends: nothing of it needs releasing.
  static TServiceNTVarnholt* instance = Create<TServiceNTVarnholt>();
  return *instance;
}

}  // namespace kvo
