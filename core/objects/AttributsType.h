#pragma once
// Attributes of a type: the comparer, serialiser and text form that fields of
// that type use (DefaultComparer, DefaultSerializer, DefaultStringRepr). They
// hang off the type's run-time information and are declared when that
// information is made, so they are there before anyone can ask:
//
//   KVO_RECORD_ATTRIBUTS(TypeDuree,
//       (TAttributsType{.Comparateur = DefaultComparer<TComparerDuree>()}),
//       KVO_FIELD(FValeur))
//
// A type whose information is written by hand calls AvecAttributs(&info, ...)
// once, when it makes it.
#include <QString>
#include <concepts>
#include <cstdint>

#include "core/objects/Comparateurs.h"
#include "core/rtl/Enums.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

// The formatter operations on simple types (declared with the formatters).
struct IFormatterTypesSimples;

KVO_ENUM(TypeModeSerialisation, uint8_t, mSerialise, mDeserialise)

// Writes (mSerialise) or reads (mDeserialise) one value through a formatter;
// answers the formatter's byte count, -1 on failure when its exceptions are off.
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation AMode, void* AValeur, IFormatterTypesSimples* AFormatter);

// A serialiser class: a struct whose GetSerialiseur() answers its routine.
template <class S>
concept TSerializerDecl = requires {
  { S::GetSerialiseur() } -> std::convertible_to<TSerialiseur_>;
};

// The serialisers of simple types, each through the formatter's operation of
// the same type. The formatter unit fills this table when it starts; until
// then the entries are nil and no field gets a default serialiser.
struct TBaseSerialiseur {
  static inline TSerialiseur_ SerialiserBool = nullptr;
  static inline TSerialiseur_ SerialiserChar = nullptr;
  static inline TSerialiseur_ SerialiserShortInt = nullptr;
  static inline TSerialiseur_ SerialiserSmallInt = nullptr;
  static inline TSerialiseur_ SerialiserLongInt = nullptr;
  static inline TSerialiseur_ SerialiserInt64 = nullptr;
  static inline TSerialiseur_ SerialiserInteger = nullptr;
  static inline TSerialiseur_ SerialiserByte = nullptr;
  static inline TSerialiseur_ SerialiserWord = nullptr;
  static inline TSerialiseur_ SerialiserLongWord = nullptr;
  static inline TSerialiseur_ SerialiserCardinal = nullptr;
  static inline TSerialiseur_ SerialiserSingle = nullptr;
  static inline TSerialiseur_ SerialiserDouble = nullptr;
  static inline TSerialiseur_ SerialiserExtended = nullptr;
  static inline TSerialiseur_ SerialiserReal = nullptr;
  static inline TSerialiseur_ SerialiserTDateTime = nullptr;
  static inline TSerialiseur_ SerialiserString = nullptr;
  static inline TSerialiseur_ SerialiserShortString = nullptr;
  static inline TSerialiseur_ SerialiserTClass = nullptr;
  static inline TSerialiseur_ SerialiserGUID = nullptr;
};

// A text form: the value as text, and (optionally) back.
class TStringReprDecl {
 public:
  virtual QString ToStringRepr(const void* AValeur) const = 0;
  virtual bool FromStrinRepr(void* AValeur, const QString& ATexte) const { return false; }

 protected:
  ~TStringReprDecl() = default;
};
// The text form classes are used through one constant instance each.
using TClassStringReprDecl = const TStringReprDecl*;

struct TAttributsType {
  TComparateur_ Comparateur = nullptr;        // DefaultComparer
  TSerialiseur_ Serialiseur = nullptr;        // DefaultSerializer
  TClassStringReprDecl StringRepr = nullptr;  // DefaultStringRepr
};

template <TComparerDecl C>
TComparateur_ DefaultComparer() {
  return C::GetComparateur();
}
template <TSerializerDecl S>
TSerialiseur_ DefaultSerializer() {
  return S::GetSerialiseur();
}
template <std::derived_from<TStringReprDecl> R>
TClassStringReprDecl DefaultStringRepr() {
  static const R instance;
  return &instance;
}

// Attaches attributes to a type's information (a second declaration replaces
// the first); answers AInfos.
const TTypeInfo* AvecAttributs(const TTypeInfo* AInfos, const TAttributsType& AAttributs);
// The attributes of a type; nil when it has none.
const TAttributsType* AttributsType(const TTypeInfo* AInfos);

}  // namespace kvo

// KVO_RECORD with attributes: (TAttributsType{...}) in parentheses, then the fields.
#define KVO_RECORD_ATTRIBUTS(Name, Attributs, ...)                                              \
  inline const ::kvo::TTypeInfo* KvoTypeInfo(const Name*) {                                     \
    using Self = Name;                                                                          \
    static_assert(std::is_standard_layout_v<Self>);                                             \
    static const ::kvo::TFieldInfo champs[] = {__VA_ARGS__};                                    \
    static const ::kvo::TTypeInfo info = ::kvo::detail::InfoRecord<Self>(#Name, champs);        \
    static const ::kvo::TTypeInfo* const declare = ::kvo::AvecAttributs(&info, Attributs);      \
    return declare;                                                                             \
  }
