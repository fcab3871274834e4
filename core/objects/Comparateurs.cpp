#include "core/objects/Comparateurs.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/rtl/DateTime.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Strings.h"
#include "core/rtl/Types.h"

namespace kvo {

namespace {

template <class T>
int32_t Ordre(const void* A, const void* B) {
  T a = LireOctets<T>(A), b = LireOctets<T>(B);
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t Signe(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// The text of a length-prefixed 8-bit string.
QString TexteCourt(const void* A) {
  const auto* p = static_cast<const uint8_t*>(A);
  return TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(p + 1), p[0]);
}

int64_t Mois(const void* A) {
  int annee, mois, jour;
  DecodeDate(LireOctets<TDateTime>(A), annee, mois, jour);
  return int64_t(annee) * 12 + mois;
}

}  // namespace

int32_t ComparerDoublesTolerant(double A, double B) {
  double tolerance = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
  if (std::fabs(A - B) <= tolerance) return 0;
  return A < B ? -1 : 1;
}

int32_t TBaseComparer::ComparerAnsiChar(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerBoolean(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerByte(const void* A, const void* B) { return Ordre<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerWord(const void* A, const void* B) { return Ordre<uint16_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void* A, const void* B) { return Ordre<char16_t>(A, B); }
int32_t TBaseComparer::ComparerCardinal(const void* A, const void* B) { return Ordre<uint32_t>(A, B); }
int32_t TBaseComparer::ComparerShortInt(const void* A, const void* B) { return Ordre<int8_t>(A, B); }
int32_t TBaseComparer::ComparerSmallInt(const void* A, const void* B) { return Ordre<int16_t>(A, B); }
int32_t TBaseComparer::ComparerInteger(const void* A, const void* B) { return Ordre<int32_t>(A, B); }
int32_t TBaseComparer::ComparerLongInt(const void* A, const void* B) { return Ordre<int32_t>(A, B); }
int32_t TBaseComparer::ComparerDate(const void* A, const void* B) { return Ordre<double>(A, B); }
int32_t TBaseComparer::ComparerDouble(const void* A, const void* B) { return Ordre<double>(A, B); }

int32_t TBaseComparer::ComparerMois(const void* A, const void* B) {
  int64_t a = Mois(A), b = Mois(B);
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t TBaseComparer::ComparerReal(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(double)) == 0) return 0;
  return ComparerDoublesTolerant(LireOctets<double>(A), LireOctets<double>(B));
}

int32_t TBaseComparer::ComparerShortString(const void* A, const void* B) {
  return Signe(AnsiCompareStr(TexteCourt(A), TexteCourt(B)));
}
int32_t TBaseComparer::ComparerShortTexte(const void* A, const void* B) {
  return Signe(AnsiCompareText(TexteCourt(A), TexteCourt(B)));
}
int32_t TBaseComparer::ComparerString(const void* A, const void* B) {
  return Signe(AnsiCompareStr(*static_cast<const QString*>(A), *static_cast<const QString*>(B)));
}
int32_t TBaseComparer::ComparerTexte(const void* A, const void* B) {
  return Signe(AnsiCompareText(*static_cast<const QString*>(A), *static_cast<const QString*>(B)));
}

int32_t TBaseComparer::ComparerOctets(const void* A, const void* B, int32_t ATaille) {
  return ATaille > 0 ? Signe(std::memcmp(A, B, std::size_t(ATaille))) : 0;
}

}  // namespace kvo
