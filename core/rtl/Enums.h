#pragma once
// Enumerations with the layout and names the files and texts need.
//
//   KVO_ENUM(TypeProduitVarnholt, uint8_t, PVH_NONASSIGNE, PVH_TAVRIN, PVH_KVO)
//
// declares `enum class TypeProduitVarnholt : uint8_t { ... }` and a description
// found by argument-dependent lookup, read through EnumTraits<E>: Low, High,
// Count, the identifiers (Nom(e)) and Ord/Succ/Pred. Values may carry explicit
// ordinals ("A = 1"); the names are read off the declaration text once, at
// compile time.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/rtl/Exceptions.h"

namespace kvo {

namespace detail {

constexpr std::size_t CompterNoms(std::string_view s) {
  std::size_t n = 1;
  for (char c : s)
    if (c == ',') ++n;
  return n;
}
constexpr bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

template <class E, std::size_t N>
struct TDescriptionEnum {
  std::array<std::string_view, N> Noms{};
  std::array<int64_t, N> Valeurs{};
  std::string_view NomType;

  // Splits "A, B = 3, C" into names and ordinals (an ordinal continues from the
  // previous one as in the language).
  constexpr TDescriptionEnum(std::string_view ANomType, std::string_view ATexte) : NomType(ANomType) {
    int64_t suivante = 0;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < N; ++i) {
      std::size_t fin = ATexte.find(',', debut);
      if (fin == std::string_view::npos) fin = ATexte.size();
      std::string_view element = ATexte.substr(debut, fin - debut);
      std::size_t egal = element.find('=');
      std::string_view nom = element.substr(0, egal);
      while (!nom.empty() && EstBlanc(nom.front())) nom.remove_prefix(1);
      while (!nom.empty() && EstBlanc(nom.back())) nom.remove_suffix(1);
      if (egal != std::string_view::npos) {
        std::string_view v = element.substr(egal + 1);
        while (!v.empty() && EstBlanc(v.front())) v.remove_prefix(1);
        bool negatif = !v.empty() && v.front() == '-';
        if (negatif) v.remove_prefix(1);
        int64_t x = 0;
        while (!v.empty() && v.front() >= '0' && v.front() <= '9') {
          x = x * 10 + (v.front() - '0');
          v.remove_prefix(1);
        }
        suivante = negatif ? -x : x;
      }
      Noms[i] = nom;
      Valeurs[i] = suivante++;
      debut = fin + 1;
    }
  }
};

}  // namespace detail

template <class E>
concept EnumKvo = std::is_enum_v<E> && requires(E e) { KvoDecrireEnum(e); };

template <EnumKvo E>
struct EnumTraits {
  static constexpr auto Description = KvoDecrireEnum(E{});
  static constexpr std::size_t Count = Description.Noms.size();
  using Sous = std::underlying_type_t<E>;

  static constexpr int64_t CalculerLow() {
    int64_t m = Description.Valeurs[0];
    for (int64_t v : Description.Valeurs) m = v < m ? v : m;
    return m;
  }
  static constexpr int64_t CalculerHigh() {
    int64_t m = Description.Valeurs[0];
    for (int64_t v : Description.Valeurs) m = v > m ? v : m;
    return m;
  }
  static constexpr int64_t Low = CalculerLow();
  static constexpr int64_t High = CalculerHigh();
  static constexpr std::string_view NomType = Description.NomType;

  static constexpr int64_t Ord(E e) { return int64_t(static_cast<Sous>(e)); }
  static constexpr bool EstValide(int64_t AOrd) {
    for (int64_t v : Description.Valeurs)
      if (v == AOrd) return true;
    return false;
  }
  // The identifier of a value; empty for an ordinal without a name.
  static constexpr std::string_view NomConst(E e) {
    for (std::size_t i = 0; i < Count; ++i)
      if (Description.Valeurs[i] == Ord(e)) return Description.Noms[i];
    return {};
  }
  static QString Nom(E e) {
    std::string_view n = NomConst(e);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
  }
  // Case-insensitive lookup of an identifier.
  static bool DepuisNom(const QString& ANom, E& AValeur) {
    for (std::size_t i = 0; i < Count; ++i) {
      std::string_view n = Description.Noms[i];
      if (ANom.compare(QLatin1StringView(n.data(), qsizetype(n.size())), Qt::CaseInsensitive) == 0) {
        AValeur = static_cast<E>(Description.Valeurs[i]);
        return true;
      }
    }
    return false;
  }
  // Range-checked conversion from an ordinal (raises ERangeError).
  static E DepuisOrd(int64_t AOrd) {
    if (!EstValide(AOrd)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return static_cast<E>(AOrd);
  }
  static E Succ(E e) { return DepuisOrd(Ord(e) + 1); }
  static E Pred(E e) { return DepuisOrd(Ord(e) - 1); }
  static constexpr E LowValue() { return static_cast<E>(Low); }
  static constexpr E HighValue() { return static_cast<E>(High); }
};

template <EnumKvo E>
constexpr int64_t Ord(E e) { return EnumTraits<E>::Ord(e); }

// Iterates every value from Low to High (contiguous enumerations).
template <EnumKvo E>
struct ToutesLesValeurs {
  struct iterator {
    int64_t v;
    E operator*() const { return static_cast<E>(v); }
    iterator& operator++() { ++v; return *this; }
    bool operator!=(const iterator& o) const { return v != o.v; }
  };
  iterator begin() const { return {EnumTraits<E>::Low}; }
  iterator end() const { return {EnumTraits<E>::High + 1}; }
};

// An array indexed by an enumeration ("array[TypeJour] of Byte"): same layout
// as the plain array, so it may sit in byte-exact records.
template <EnumKvo E, class T>
struct TEnumArray {
  static constexpr std::size_t N = std::size_t(EnumTraits<E>::High - EnumTraits<E>::Low + 1);
  std::array<T, N> Elements{};
  constexpr T& operator[](E e) { return Elements[std::size_t(Ord(e) - EnumTraits<E>::Low)]; }
  constexpr const T& operator[](E e) const { return Elements[std::size_t(Ord(e) - EnumTraits<E>::Low)]; }
  friend constexpr bool operator==(const TEnumArray&, const TEnumArray&) = default;
};

}  // namespace kvo

#define KVO_ENUM(Name, Underlying, ...)                                                           \
  enum class Name : Underlying { __VA_ARGS__ };                                                  \
  constexpr ::kvo::detail::TDescriptionEnum<Name, ::kvo::detail::CompterNoms(#__VA_ARGS__)>      \
  KvoDecrireEnum(Name) {                                                                         \
    return {#Name, #__VA_ARGS__};                                                                \
  }
