#pragma once
// Durations: a number of days in a double (1.0 = 24 hours, 1/1440 = one
// minute). NaN is "no duration" (what a failed parse gives); the infinities are
// allowed. Comparisons forgive rounding noise: two durations are equal when
// they differ by at most max(1e-12 x the smaller magnitude, 1e-12) days.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/objects/Comparateurs.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeDuree {
  double FValeur = 0.0;

  constexpr TypeDuree() = default;
  // Implicit from a real: durations and reals mix in arithmetic and comparisons.
  constexpr TypeDuree(double AValeur) : FValeur(AValeur) {}

  constexpr double EnReel() const { return FValeur; }

  friend constexpr TypeDuree operator+(TypeDuree d, TypeDuree e) { return d.FValeur + e.FValeur; }
  friend constexpr TypeDuree operator-(TypeDuree d, TypeDuree e) { return d.FValeur - e.FValeur; }
  constexpr TypeDuree operator-() const { return -FValeur; }
  constexpr TypeDuree& operator+=(TypeDuree e) {
    FValeur += e.FValeur;
    return *this;
  }
  constexpr TypeDuree& operator-=(TypeDuree e) {
    FValeur -= e.FValeur;
    return *this;
  }
  friend constexpr TypeDuree operator*(TypeDuree d, double x) { return d.FValeur * x; }
  friend constexpr TypeDuree operator*(double x, TypeDuree d) { return d.FValeur * x; }
  friend constexpr TypeDuree operator/(TypeDuree d, double x) { return d.FValeur / x; }
  // d / e as a real.
  static constexpr double Rapport(TypeDuree d, TypeDuree e) { return d.FValeur / e.FValeur; }
  // The whole number of e in d (noise forgiven); 2147483647 for a zero e.
  static int32_t IntDivide(TypeDuree d, TypeDuree e);

  // The nearest whole number of units (halves go up) for AUnitesParJour units a day.
  int32_t EnNombreDUnites(int32_t AUnitesParJour) const;
  static TypeDuree DepuisNombreDUnites(double ANombre, int32_t AUnitesParJour) { return ANombre / AUnitesParJour; }

  bool EstNulle() const { return std::isnan(FValeur); }
  bool EstInfinie() const { return std::isinf(FValeur); }

  // A duration measured in minutes re-expressed so that it reads right in
  // hundredths of an hour, three minutes (five hundredths) at a time: 1 min
  // -> 0.02 h, 2 min -> 0.03 h, 3 min -> 0.05 h. NaN and values too large for
  // 32-bit counts are returned unchanged. ConvertirCentiemesEnMinutes undoes it.
  static TypeDuree ConvertirMinutesEnCentiemes(TypeDuree d);
  static TypeDuree ConvertirCentiemesEnMinutes(TypeDuree d);
  // Whole hundredths of an hour, and back.
  int32_t EnCentiemes() const;
  static TypeDuree DepuisCentiemes(double ACentiemes);

  // The tolerant comparison: -1, 0 or 1.
  static int Comparer(TypeDuree d, TypeDuree e);

  friend bool operator==(TypeDuree d, TypeDuree e) { return Comparer(d, e) == 0; }
  friend bool operator<(TypeDuree d, TypeDuree e) { return Comparer(d, e) < 0; }
  friend bool operator<=(TypeDuree d, TypeDuree e) { return Comparer(d, e) <= 0; }
  friend bool operator>(TypeDuree d, TypeDuree e) { return Comparer(d, e) > 0; }
  friend bool operator>=(TypeDuree d, TypeDuree e) { return Comparer(d, e) >= 0; }
};
static_assert(sizeof(TypeDuree) == 8 && std::is_trivially_copyable_v<TypeDuree>);

inline constexpr int32_t kMinutesParJour = 1440;
inline constexpr int32_t kSecondesParJour = 86400;
inline constexpr int32_t kCentiemesParJour = 2400;

// Declares TComparerDuree as the type's comparer.
const TTypeInfo* KvoTypeInfo(const TypeDuree*);

// The comparer declared for the type: identical bytes are equal (so a NaN
// equals itself), otherwise the tolerant comparison.
struct TComparerDuree {
  static int ComparerDurees(TypeDuree a, TypeDuree b) {
    if (std::memcmp(&a, &b, sizeof a) == 0) return 0;
    return TypeDuree::Comparer(a, b);
  }
  static int32_t ComparerDurees(const void* A, const void* B) {
    return ComparerDurees(*static_cast<const TypeDuree*>(A), *static_cast<const TypeDuree*>(B));
  }
  static TComparateur_ GetComparateur() { return static_cast<int32_t (*)(const void*, const void*)>(&ComparerDurees); }
};

}  // namespace kvo
