#include "core/objects/ComparerLibelle.h"

#include "core/rtl/Strings.h"

namespace kvo {

bool ComparerLibelleSansCasse(const QString& A, const QString& B, int32_t& AResultat) {
  AResultat = AnsiCompareText(A, B);
  return AResultat != 0;
}

}  // namespace kvo
