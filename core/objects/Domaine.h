#pragma once
// Week domains: the school weeks 1 to 52 on which a course, a booking or an
// absence applies, in the 8-byte form every file and message carries.
//
// Week w is bit (w mod 8) of byte (w div 8) of FSemaines; bit 0 of byte 0 and
// bits 5-7 of byte 6 are not weeks, byte 7 (FEmpty) is not either. The
// placement engine calls the set operations in its inner loops, so they work
// on the 8 bytes as one little-endian word masked to the weeks, inline.
#include <QString>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/objects/AttributsType.h"
#include "core/objects/Comparateurs.h"
#include "core/rtl/Set.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

static_assert(std::endian::native == std::endian::little, "week domains are read as little-endian words");

// School weeks 1..52 and their set (7 bytes); month ranks 1..13 and their set (2 bytes).
using TypeIntervalleDomaineHebdomadaire = int32_t;
inline constexpr int kPremiereSemaine = 1;
inline constexpr int kDerniereSemaine = 52;
using TypeDomaineHebdomadaire = TSet<uint8_t, 1, 52>;
using TypeIntervalleDomaineMensuel = int32_t;
inline constexpr int kPremierMois = 1;
inline constexpr int kDernierMois = 13;
using TypeDomaineMensuel = TSet<uint8_t, 1, 13>;
static_assert(sizeof(TypeDomaineHebdomadaire) == 7 && sizeof(TypeDomaineMensuel) == 2);

using TypeNombreJours = int32_t;  // 1..31
using TypeNombreMois = int32_t;   // 1..13

struct TypeDomaine {
  TypeDomaineHebdomadaire FSemaines;
  uint8_t FEmpty = 0;

  // Weeks 1..52 of the 8-byte word; also DomaineComplet's bytes.
  static constexpr uint64_t kMasqueSemaines = 0x001FFFFFFFFFFFFEull;

  constexpr TypeDomaine() = default;
  // Implicit: the 8 bytes cleared, then the 7 set bytes copied.
  constexpr TypeDomaine(const TypeDomaineHebdomadaire& ASemaines) : FSemaines(ASemaines) {}
  TypeDomaine(std::initializer_list<int> ASemaines) {
    for (int w : ASemaines) Inclure(w);
  }

  // The 8 bytes as stored, non-week bits included.
  uint64_t EnMot() const noexcept {
    uint64_t m;
    std::memcpy(&m, this, sizeof m);
    return m;
  }
  // Weeks 1..52 only: what every comparison and test reads.
  uint64_t Semaines() const noexcept { return EnMot() & kMasqueSemaines; }
  // A new domain: FEmpty cleared, the 7 set bytes from the word's weeks.
  static TypeDomaine DepuisSemaines(uint64_t ASemaines) noexcept {
    TypeDomaine d;
    uint64_t m = ASemaines & kMasqueSemaines;  // byte 7 of the mask is 0: FEmpty stays 0
    std::memcpy(static_cast<void*>(&d), &m, sizeof m);
    return d;
  }
  // The 8 bytes exactly as given (files, DomaineEnInt64's inverse).
  static constexpr TypeDomaine DepuisMot(uint64_t AMot) noexcept {
    TypeDomaine d;
    for (int i = 0; i < 7; ++i) d.FSemaines.Octets[i] = uint8_t(AMot >> (8 * i));
    d.FEmpty = uint8_t(AMot >> 56);
    return d;
  }
  // Changes the weeks in place: only the 7 set bytes are written.
  void EcrireSemaines(uint64_t ASemaines) noexcept {
    uint64_t m = (EnMot() & ~kMasqueSemaines) | (ASemaines & kMasqueSemaines);
    std::memcpy(FSemaines.Octets.data(), &m, FSemaines.Octets.size());
  }
  // Copier: the 7 set bytes of ASource, FEmpty left as it is.
  void Copier(const TypeDomaine& ASource) noexcept { FSemaines = ASource.FSemaines; }

  static constexpr bool EstSemaine(int w) noexcept { return w >= kPremiereSemaine && w <= kDerniereSemaine; }
  static constexpr uint64_t Bit(int w) noexcept { return uint64_t(1) << w; }
  // Weeks a..b as a word (empty when b < a); bounds outside 1..52 are clipped.
  static constexpr uint64_t Intervalle(int a, int b) noexcept {
    if (a < kPremiereSemaine) a = kPremiereSemaine;
    if (b > kDerniereSemaine) b = kDerniereSemaine;
    if (b < a) return 0;
    return (~uint64_t(0) >> (63 - b)) & (~uint64_t(0) << a);
  }

  // The number of bits set. Without the POPCNT instruction std::popcount
  // calls a library routine; the SWAR form stays inline.
  static constexpr int CompterBits(uint64_t x) noexcept {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
#endif
  }

  bool Contient(int w) const noexcept { return EstSemaine(w) && (Semaines() & Bit(w)); }
  bool EstVide() const noexcept { return Semaines() == 0; }
  int Compter() const noexcept { return CompterBits(Semaines()); }
  // 0 when empty.
  int PremiereSemaine() const noexcept {
    uint64_t m = Semaines();
    return m ? std::countr_zero(m) : 0;
  }
  int DerniereSemaine() const noexcept {
    uint64_t m = Semaines();
    return m ? 63 - std::countl_zero(m) : 0;
  }

  // Only weeks 1..52 are ever set here: a number outside leaves the domain as
  // it is, so no domain built by the program carries bits that comparisons ignore.
  TypeDomaine& Inclure(int w) noexcept {
    if (EstSemaine(w)) EcrireSemaines(Semaines() | Bit(w));
    return *this;
  }
  TypeDomaine& Exclure(int w) noexcept {
    if (EstSemaine(w)) EcrireSemaines(Semaines() & ~Bit(w));
    return *this;
  }
  TypeDomaine& InclureIntervalle(int a, int b) noexcept {
    EcrireSemaines(Semaines() | Intervalle(a, b));
    return *this;
  }
  TypeDomaine& ExclureIntervalle(int a, int b) noexcept {
    EcrireSemaines(Semaines() & ~Intervalle(a, b));
    return *this;
  }

  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b) noexcept { return a.Semaines() == b.Semaines(); }
  // Intersection, union, difference, and the weeks in exactly one (inversion).
  friend TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b) noexcept {
    return DepuisSemaines(a.EnMot() & b.EnMot());
  }
  friend TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b) noexcept {
    return DepuisSemaines(a.EnMot() | b.EnMot());
  }
  friend TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b) noexcept {
    return DepuisSemaines(a.EnMot() & ~b.EnMot());
  }
  friend TypeDomaine operator^(const TypeDomaine& a, const TypeDomaine& b) noexcept {
    return DepuisSemaines(a.EnMot() ^ b.EnMot());
  }
  TypeDomaine& operator*=(const TypeDomaine& b) noexcept { return *this = *this * b; }
  TypeDomaine& operator+=(const TypeDomaine& b) noexcept { return *this = *this + b; }
  TypeDomaine& operator-=(const TypeDomaine& b) noexcept { return *this = *this - b; }
  static TypeDomaine Intersection(const TypeDomaine& a, const TypeDomaine& b) noexcept { return a * b; }
  // a is a subset of b.
  friend bool operator<=(const TypeDomaine& a, const TypeDomaine& b) noexcept {
    return (a.Semaines() & ~b.Semaines()) == 0;
  }

  // Weeks in ascending order.
  struct iterator {
    uint64_t reste;
    int operator*() const noexcept { return std::countr_zero(reste); }
    iterator& operator++() noexcept {
      reste &= reste - 1;
      return *this;
    }
    bool operator!=(const iterator& x) const noexcept { return reste != x.reste; }
  };
  iterator begin() const noexcept { return {Semaines()}; }
  iterator end() const noexcept { return {0}; }

  // "[1..3,7,9..10]": runs of consecutive weeks; "[]" when empty.
  QString ToString() const;
  // The inverse of ToString (single weeks and ranges a..b, each in 1..52).
  // False on a malformed text; the weeks read before the bad item stay.
  static bool DepuisChaine(const QString& AChaine, TypeDomaine& ADomaine);
};
static_assert(sizeof(TypeDomaine) == 8 && alignof(TypeDomaine) == 1);
static_assert(std::is_trivially_copyable_v<TypeDomaine>);

using TDomaineDynArray = std::vector<TypeDomaine>;
// One number per school week (index 0 = week 1).
using TypeCardinalParSemaine = std::array<uint32_t, 52>;
static_assert(sizeof(TypeCardinalParSemaine) == 208);

inline constexpr TypeDomaine DomaineVide = TypeDomaine::DepuisMot(0);
inline constexpr TypeDomaine DomaineComplet = TypeDomaine::DepuisMot(TypeDomaine::kMasqueSemaines);

// Declares the comparer, the serialiser and the text form below as the type's.
const TTypeInfo* KvoTypeInfo(const TypeDomaine*);

// The comparer declared for the type: weeks 1..52 read as a number, so the
// domain whose highest differing week is present comes after.
struct TComparerDomaine {
  static int ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B) noexcept {
    uint64_t a = A.Semaines(), b = B.Semaines();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  // The older order: the lowest week held by exactly one decides, and the
  // domain holding it comes first.
  static int ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B) noexcept {
    uint64_t diff = A.Semaines() ^ B.Semaines();
    if (!diff) return 0;
    return (A.Semaines() & (diff & (~diff + 1))) ? -1 : 1;
  }
  static int32_t ComparerDomaines(const void* A, const void* B) {
    return ComparerDomaines(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
  }
  static TComparateur_ GetComparateur() {
    return static_cast<int32_t (*)(const void*, const void*)>(&ComparerDomaines);
  }
};

// The serialiser declared for the type: the 8 bytes as one Int64 (WriteInt64,
// ReadInt64), every bit kept.
struct TSerializerDomaine {
  static int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};

// The text form declared for the type: the members as a set is written, "[1,2,3,7]".
class TStringReprDomaine final : public TStringReprDecl {
 public:
  static QString ToStringRepr(const TypeDomaine& ADomaine) { return ADomaine.FSemaines.ToString(); }
  QString ToStringRepr(const void* AValeur) const override {
    return ToStringRepr(*static_cast<const TypeDomaine*>(AValeur));
  }
};

}  // namespace kvo
