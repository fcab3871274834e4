#include "core/objects/OptionsLibrairies.h"

namespace kvo {

TOptionsLibrairies& OptionsLibrairies() {
  static TOptionsLibrairies options;
  return options;
}

}  // namespace kvo
