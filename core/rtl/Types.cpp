#include "core/rtl/Types.h"

#include <cmath>
#include <limits>

#include "core/rtl/Exceptions.h"

namespace kvo {

int64_t Round(double x) {
  if (std::isnan(x) || std::fabs(x) >= 9.2233720368547758e18)
    throw EInvalidOp(MessageRtl(TMessageRtl::OperationFlottanteInvalide));
  return static_cast<int64_t>(std::nearbyint(x));  // default mode: to nearest, ties to even
}

int64_t Trunc(double x) {
  if (std::isnan(x) || std::fabs(x) >= 9.2233720368547758e18)
    throw EInvalidOp(MessageRtl(TMessageRtl::OperationFlottanteInvalide));
  return static_cast<int64_t>(x);
}

double Frac(double x) { return x - std::trunc(x); }

}  // namespace kvo
