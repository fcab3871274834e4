#pragma once
// Comparers of untyped values: the comparison routines that record fields,
// table indexes and typed parameters use, chosen by a field's type. Each
// answers -1, 0 or 1.
//
// A type that compares in its own way names a comparer class (a struct with
// a static GetComparateur(), the "TComparerDecl" family) in its attributes
// (AttributsType.h):
//
//   struct TComparerDuree { static TComparateur_ GetComparateur() { return &ComparerDurees; } ... };
#include <concepts>
#include <cstdint>

namespace kvo {

using TComparateur_ = int32_t (*)(const void* A, const void* B);

// A comparer class: a struct whose GetComparateur() answers its routine.
template <class C>
concept TComparerDecl = requires {
  { C::GetComparateur() } -> std::convertible_to<TComparateur_>;
};

// Equal when A and B differ by at most max(1e-12, 1e-12 × the smaller of the
// two magnitudes); else -1 or 1. Shared by every tolerant comparison of
// doubles, dates and durations.
int32_t ComparerDoublesTolerant(double A, double B);

// The built-in comparers of simple types.
struct TBaseComparer {
  // Unsigned numbers and characters.
  static int32_t ComparerAnsiChar(const void* A, const void* B);  // 1 byte
  static int32_t ComparerBoolean(const void* A, const void* B);   // 1 byte
  static int32_t ComparerByte(const void* A, const void* B);
  static int32_t ComparerWord(const void* A, const void* B);
  static int32_t ComparerChar(const void* A, const void* B);  // one UTF-16 unit
  static int32_t ComparerCardinal(const void* A, const void* B);
  // Signed numbers.
  static int32_t ComparerShortInt(const void* A, const void* B);
  static int32_t ComparerSmallInt(const void* A, const void* B);
  static int32_t ComparerInteger(const void* A, const void* B);
  static int32_t ComparerLongInt(const void* A, const void* B);
  // Doubles and dates, exactly.
  static int32_t ComparerDate(const void* A, const void* B);
  static int32_t ComparerDouble(const void* A, const void* B);
  // Two dates by year × 12 + month.
  static int32_t ComparerMois(const void* A, const void* B);
  // Doubles: 0 when the 8 bytes are identical, else the tolerant comparison.
  static int32_t ComparerReal(const void* A, const void* B);
  // Length-prefixed 8-bit strings (the system code page), French collation;
  // ComparerShortTexte ignores case.
  static int32_t ComparerShortString(const void* A, const void* B);
  static int32_t ComparerShortTexte(const void* A, const void* B);
  // Strings (QString), French collation; ComparerTexte ignores case.
  static int32_t ComparerString(const void* A, const void* B);
  static int32_t ComparerTexte(const void* A, const void* B);
  // ATaille bytes as unsigned; the first difference decides.
  static int32_t ComparerOctets(const void* A, const void* B, int32_t ATaille);
};

}  // namespace kvo
