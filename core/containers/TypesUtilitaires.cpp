#include "core/containers/TypesUtilitaires.h"

#include <bit>
#include <utility>

namespace kvo {

uint32_t PGCD(uint32_t A, uint32_t B) {
  if (A == 0) return B;
  if (B == 0) return A;
  // Common factors of 2 first, then halving and subtraction of odd values.
  const int communs = std::countr_zero(A | B);
  A >>= std::countr_zero(A);
  while (B != 0) {
    B >>= std::countr_zero(B);
    if (A > B) std::swap(A, B);
    B -= A;
  }
  return A << communs;
}

TQuotient AjouterQuotients(const TQuotient& A, const TQuotient& B) {
  if (A.denum == 0 && B.denum == 0) return {int32_t(int64_t(A.num) + B.num), 0};
  if (A.denum == 0) return A;
  if (B.denum == 0) return B;
  const uint32_t g = PGCD(A.denum, B.denum);
  // Integer x Cardinal is evaluated in 64 bits, then kept in the fields'
  // widths.
  const int64_t num = int64_t(A.num) * int64_t(B.denum / g) + int64_t(B.num) * int64_t(A.denum / g);
  return {int32_t(num), uint32_t(uint64_t(A.denum) * (B.denum / g))};
}

double ValeurQuotient(const TQuotient& Q) { return Q.denum == 0 ? 0.0 : double(Q.num) / double(Q.denum); }

}  // namespace kvo
