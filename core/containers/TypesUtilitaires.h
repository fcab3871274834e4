#pragma once
// Small shared types beside the containers: object arrays, fractions, the
// ways a file is opened, and Cardinal arrays built from literals. The set of
// bytes is TypeByteSet (core/rtl/Set.h).
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

class TObject;

using TObjectDynArray = std::vector<TObject*>;

// A fraction; a zero denominator marks a quotient that absorbs any other in
// an addition.
struct TQuotient {
  int32_t num = 0;
  uint32_t denum = 0;
  friend bool operator==(const TQuotient&, const TQuotient&) = default;
};

// Greatest common divisor (binary method); PGCD(A, 0) = A, PGCD(0, B) = B.
uint32_t PGCD(uint32_t A, uint32_t B);
// Over the common denominator lcm-wise, not reduced further:
// 1/4 + 1/4 = 2/4.
TQuotient AjouterQuotients(const TQuotient& A, const TQuotient& B);
// num / denum, 0 for a zero denominator.
double ValeurQuotient(const TQuotient& Q);

// A Cardinal array holding a copy of the values.
template <class T>
  requires std::is_integral_v<T>
std::vector<uint32_t> TableauCardinaux(std::span<const T> AValeurs) {
  std::vector<uint32_t> r;
  r.reserve(AValeurs.size());
  for (T v : AValeurs) r.push_back(uint32_t(v));
  return r;
}
template <class T>
  requires std::is_integral_v<T>
std::vector<uint32_t> TableauCardinaux(std::initializer_list<T> AValeurs) {
  return TableauCardinaux(std::span<const T>(AValeurs.begin(), AValeurs.size()));
}

KVO_ENUM(TypeModeOuvertureFichier, uint8_t, GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
         GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive)
using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

}  // namespace kvo
