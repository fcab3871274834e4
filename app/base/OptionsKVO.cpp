#include "app/base/OptionsKVO.h"

namespace kvo {

TOptionsKVO& OptionsKVO() {
  static TOptionsKVO options;
  return options;
}

}  // namespace kvo
