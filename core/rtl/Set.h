#pragma once
// TSet<E, Min, Max>: a set of ordinal values with the byte layout of the
// original files: (Max div 8) - (Min div 8) + 1 bytes, member v at bit
// (v mod 8) of byte (v div 8) - (Min div 8). Trivially copyable, so records
// holding sets are copied, written and compared as bytes.
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "core/rtl/Enums.h"

namespace kvo {

namespace detail {
template <class E>
constexpr int64_t BorneBasse() {
  if constexpr (std::is_enum_v<E>) return EnumTraits<E>::Low;
  else return 0;
}
template <class E>
constexpr int64_t BorneHaute() {
  if constexpr (std::is_enum_v<E>) return EnumTraits<E>::High;
  else return int64_t(std::numeric_limits<E>::max());
}
}  // namespace detail

template <class E, int64_t Min = detail::BorneBasse<E>(), int64_t Max = detail::BorneHaute<E>()>
struct TSet {
  static_assert(Min >= 0 && Max >= Min && Max <= 255, "a set holds ordinals 0..255");
  static constexpr int64_t kMin = Min;
  static constexpr int64_t kMax = Max;
  static constexpr int kOctets = int(Max / 8 - Min / 8 + 1);
  std::array<uint8_t, kOctets> Octets{};

  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> AValeurs) {
    for (E v : AValeurs) Inclure(v);
  }
  static constexpr TSet De(std::initializer_list<E> AValeurs) { return TSet(AValeurs); }

  static constexpr int64_t OrdDe(E v) {
    if constexpr (std::is_enum_v<E>) return int64_t(static_cast<std::underlying_type_t<E>>(v));
    else return int64_t(v);
  }
  static constexpr bool DansBornes(int64_t o) { return o >= Min && o <= Max; }

  constexpr bool Contient(E v) const {
    int64_t o = OrdDe(v);
    if (!DansBornes(o)) return false;
    return (Octets[std::size_t(o / 8 - Min / 8)] >> (o % 8)) & 1;
  }
  // Out-of-range members raise ERangeError, as a checked set assignment does.
  constexpr TSet& Inclure(E v) {
    int64_t o = OrdDe(v);
    if (!DansBornes(o)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    Octets[std::size_t(o / 8 - Min / 8)] |= uint8_t(1u << (o % 8));
    return *this;
  }
  constexpr TSet& Exclure(E v) {
    int64_t o = OrdDe(v);
    if (DansBornes(o)) Octets[std::size_t(o / 8 - Min / 8)] &= uint8_t(~(1u << (o % 8)));
    return *this;
  }
  constexpr bool EstVide() const {
    for (uint8_t b : Octets)
      if (b) return false;
    return true;
  }
  int Compter() const {
    int n = 0;
    for (int64_t o = Min; o <= Max; ++o) n += Contient(static_cast<E>(o));
    return n;
  }

  friend constexpr TSet operator+(TSet a, const TSet& b) {
    for (int i = 0; i < kOctets; ++i) a.Octets[i] |= b.Octets[i];
    return a;
  }
  friend constexpr TSet operator-(TSet a, const TSet& b) {
    for (int i = 0; i < kOctets; ++i) a.Octets[i] &= uint8_t(~b.Octets[i]);
    return a;
  }
  friend constexpr TSet operator*(TSet a, const TSet& b) {
    for (int i = 0; i < kOctets; ++i) a.Octets[i] &= b.Octets[i];
    return a;
  }
  TSet& operator+=(const TSet& b) { return *this = *this + b; }
  TSet& operator-=(const TSet& b) { return *this = *this - b; }
  TSet& operator*=(const TSet& b) { return *this = *this * b; }
  friend constexpr bool operator==(const TSet&, const TSet&) = default;
  // Subset and superset, as the language's <= and >= on sets.
  friend constexpr bool operator<=(const TSet& a, const TSet& b) { return (a - b).EstVide(); }
  friend constexpr bool operator>=(const TSet& a, const TSet& b) { return (b - a).EstVide(); }

  // Members in ascending order.
  struct iterator {
    const TSet* s;
    int64_t o;
    void avancer() {
      while (o <= Max && !s->Contient(static_cast<E>(o))) ++o;
    }
    E operator*() const { return static_cast<E>(o); }
    iterator& operator++() {
      ++o;
      avancer();
      return *this;
    }
    bool operator!=(const iterator& x) const { return o != x.o; }
  };
  iterator begin() const {
    iterator i{this, Min};
    i.avancer();
    return i;
  }
  iterator end() const { return {this, Max + 1}; }

  // "[1,2,3,7]" for ordinals, "[A,B]" with identifiers for enumerations.
  QString ToString() const {
    QString s = QStringLiteral("[");
    bool premier = true;
    for (E v : *this) {
      if (!premier) s += QLatin1Char(',');
      premier = false;
      if constexpr (std::is_enum_v<E>) s += EnumTraits<E>::Nom(v);
      else s += QString::number(int64_t(v));
    }
    return s + QLatin1Char(']');
  }
};

// The set of bytes, 32 bytes.
using TypeSetOfByte = TSet<uint8_t, 0, 255>;
using TypeByteSet = TypeSetOfByte;
static_assert(sizeof(TypeSetOfByte) == 32);

}  // namespace kvo
