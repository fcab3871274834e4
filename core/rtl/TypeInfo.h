#pragma once
// Run-time type information: TypeInfo<T>() answers one static TTypeInfo per
// type, named with the language's type names ("Cardinal", "Integer", "string",
// "Boolean", "Double", "TDateTime" ...), because parameters and streams find
// types by those names. Records describe their fields with KVO_RECORD.
//
// Every type answers through an overload KvoTypeInfo(const T*) found by
// argument-dependent lookup: built-in types below, enumerations (KVO_ENUM),
// sets, enum-indexed arrays and records here, other types next to their
// declaration.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/rtl/Enums.h"
#include "core/rtl/Guid.h"
#include "core/rtl/Set.h"
#include "core/rtl/Types.h"

namespace kvo {

class TClassInfo;

KVO_ENUM(TTypeKind, uint8_t, tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass,
         tkMethod, tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray,
         tkUString, tkClassRef, tkPointer, tkProcedure)
KVO_ENUM(TOrdType, uint8_t, otSByte, otUByte, otSWord, otUWord, otSLong, otULong)
KVO_ENUM(TFloatType, uint8_t, ftSingle, ftDouble, ftExtended, ftComp, ftCurr)

struct TTypeInfo;

struct TFieldInfo {
  const char* Name;
  int Offset;
  const TTypeInfo* Type;
};

struct TTypeInfo {
  TTypeKind Kind = TTypeKind::tkUnknown;
  const char* Name = "";
  int Size = 0;
  TOrdType OrdType = TOrdType::otSLong;        // ordinals
  TFloatType FloatType = TFloatType::ftDouble;  // floats
  int64_t MinValue = 0, MaxValue = 0;          // ordinals
  std::span<const std::string_view> EnumNames;  // enumerations
  const TTypeInfo* ElemType = nullptr;          // sets, arrays, dynamic arrays
  const TTypeInfo* IndexType = nullptr;         // arrays indexed by an enumeration
  const TClassInfo* ClassType = nullptr;        // classes
  TGUID Guid{};                                 // interfaces
  std::span<const TFieldInfo> Fields;           // records, in declaration order

  QString NomType() const { return QString::fromLatin1(Name); }
  int NombreElements() const { return ElemType && ElemType->Size ? Size / ElemType->Size : 0; }
};

// Built-in types.
const TTypeInfo* KvoTypeInfo(const bool*);
const TTypeInfo* KvoTypeInfo(const Bool8*);
const TTypeInfo* KvoTypeInfo(const int8_t*);
const TTypeInfo* KvoTypeInfo(const int16_t*);
const TTypeInfo* KvoTypeInfo(const int32_t*);
const TTypeInfo* KvoTypeInfo(const int64_t*);
const TTypeInfo* KvoTypeInfo(const uint8_t*);
const TTypeInfo* KvoTypeInfo(const uint16_t*);
const TTypeInfo* KvoTypeInfo(const uint32_t*);
const TTypeInfo* KvoTypeInfo(const uint64_t*);
const TTypeInfo* KvoTypeInfo(const float*);
const TTypeInfo* KvoTypeInfo(const double*);
const TTypeInfo* KvoTypeInfo(const long double*);
const TTypeInfo* KvoTypeInfo(const char*);
const TTypeInfo* KvoTypeInfo(const char16_t*);
const TTypeInfo* KvoTypeInfo(const QString*);
const TTypeInfo* KvoTypeInfo(const QByteArray*);
const TTypeInfo* KvoTypeInfo(const TGUID*);
const TTypeInfo* KvoTypeInfo(const void* const*);
struct TDateTime;
const TTypeInfo* KvoTypeInfo(const TDateTime*);

namespace detail {
template <class U>
constexpr TOrdType OrdTypeDe() {
  if constexpr (sizeof(U) == 1) return std::is_signed_v<U> ? TOrdType::otSByte : TOrdType::otUByte;
  else if constexpr (sizeof(U) == 2) return std::is_signed_v<U> ? TOrdType::otSWord : TOrdType::otUWord;
  else return std::is_signed_v<U> ? TOrdType::otSLong : TOrdType::otULong;
}
template <class E>
struct NomsEnum {
  static constexpr auto Noms = EnumTraits<E>::Description.Noms;
};
}  // namespace detail

template <EnumKvo E>
const TTypeInfo* KvoTypeInfo(const E*) {
  using Tr = EnumTraits<E>;
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkEnumeration;
    t.Name = Tr::NomType.data();  // a string literal: zero-terminated
    t.Size = sizeof(E);
    t.OrdType = detail::OrdTypeDe<typename Tr::Sous>();
    t.MinValue = Tr::Low;
    t.MaxValue = Tr::High;
    t.EnumNames = detail::NomsEnum<E>::Noms;
    return t;
  }();
  return &info;
}

template <class T>
const TTypeInfo* TypeInfo() {
  return KvoTypeInfo(static_cast<const std::remove_cv_t<T>*>(nullptr));
}

template <class E, int64_t Min, int64_t Max>
const TTypeInfo* KvoTypeInfo(const TSet<E, Min, Max>*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkSet;
    t.Name = "Set";
    t.Size = sizeof(TSet<E, Min, Max>);
    t.MinValue = Min;
    t.MaxValue = Max;
    t.ElemType = TypeInfo<E>();
    return t;
  }();
  return &info;
}

template <EnumKvo E, class T>
const TTypeInfo* KvoTypeInfo(const TEnumArray<E, T>*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "Array";
    t.Size = sizeof(TEnumArray<E, T>);
    t.ElemType = TypeInfo<T>();
    t.IndexType = TypeInfo<E>();
    return t;
  }();
  return &info;
}

template <class T>
const TTypeInfo* KvoTypeInfo(const std::vector<T>*) {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkDynArray;
    t.Name = "DynArray";
    t.Size = sizeof(void*);
    t.ElemType = TypeInfo<T>();
    return t;
  }();
  return &info;
}

// A record: the type information of its fields, in declaration order.
// Used as KVO_RECORD(TypeExemple, KVO_FIELD(Ident), KVO_FIELD(Nom)) at
// namespace scope after the struct.
namespace detail {
template <class R>
TTypeInfo InfoRecord(const char* ANom, std::span<const TFieldInfo> AChamps) {
  TTypeInfo t;
  t.Kind = TTypeKind::tkRecord;
  t.Name = ANom;
  t.Size = sizeof(R);
  t.Fields = AChamps;
  return t;
}
}  // namespace detail

}  // namespace kvo

#define KVO_FIELD(Field) \
  ::kvo::TFieldInfo { #Field, int(offsetof(Self, Field)), ::kvo::TypeInfo<decltype(Self::Field)>() }

#define KVO_RECORD(Name, ...)                                                   \
  inline const ::kvo::TTypeInfo* KvoTypeInfo(const Name*) {                     \
    using Self = Name;                                                          \
    static_assert(std::is_standard_layout_v<Self>);                             \
    static const ::kvo::TFieldInfo champs[] = {__VA_ARGS__};                    \
    static const ::kvo::TTypeInfo info = ::kvo::detail::InfoRecord<Self>(#Name, champs); \
    return &info;                                                               \
  }
