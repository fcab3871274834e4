#include "core/rtl/TypeInfo.h"

#include <limits>

namespace kvo {

namespace {

template <class T>
TTypeInfo Ordinal(TTypeKind AKind, const char* ANom) {
  TTypeInfo t;
  t.Kind = AKind;
  t.Name = ANom;
  t.Size = sizeof(T);
  t.OrdType = detail::OrdTypeDe<T>();
  t.MinValue = int64_t(std::numeric_limits<T>::min());
  t.MaxValue = std::numeric_limits<T>::max() > uint64_t(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : int64_t(std::numeric_limits<T>::max());
  return t;
}

TTypeInfo Simple(TTypeKind AKind, const char* ANom, int ATaille) {
  TTypeInfo t;
  t.Kind = AKind;
  t.Name = ANom;
  t.Size = ATaille;
  return t;
}

TTypeInfo Flottant(TFloatType AType, const char* ANom, int ATaille) {
  TTypeInfo t = Simple(TTypeKind::tkFloat, ANom, ATaille);
  t.FloatType = AType;
  return t;
}

constexpr std::string_view kNomsBooleens[] = {"False", "True"};

TTypeInfo Booleen(int ATaille) {
  TTypeInfo t = Simple(TTypeKind::tkEnumeration, "Boolean", ATaille);
  t.OrdType = TOrdType::otUByte;
  t.MaxValue = 1;
  t.EnumNames = kNomsBooleens;
  return t;
}

}  // namespace

#define KVO_TYPEINFO(Type, Expr)                  \
  const TTypeInfo* KvoTypeInfo(const Type*) {     \
    static const TTypeInfo info = Expr;           \
    return &info;                                 \
  }

KVO_TYPEINFO(bool, Booleen(1))
KVO_TYPEINFO(Bool8, Booleen(1))
KVO_TYPEINFO(int8_t, Ordinal<int8_t>(TTypeKind::tkInteger, "ShortInt"))
KVO_TYPEINFO(int16_t, Ordinal<int16_t>(TTypeKind::tkInteger, "SmallInt"))
KVO_TYPEINFO(int32_t, Ordinal<int32_t>(TTypeKind::tkInteger, "Integer"))
KVO_TYPEINFO(int64_t, Ordinal<int64_t>(TTypeKind::tkInt64, "Int64"))
KVO_TYPEINFO(uint8_t, Ordinal<uint8_t>(TTypeKind::tkInteger, "Byte"))
KVO_TYPEINFO(uint16_t, Ordinal<uint16_t>(TTypeKind::tkInteger, "Word"))
KVO_TYPEINFO(uint32_t, Ordinal<uint32_t>(TTypeKind::tkInteger, "Cardinal"))
KVO_TYPEINFO(uint64_t, Ordinal<uint64_t>(TTypeKind::tkInt64, "UInt64"))
KVO_TYPEINFO(float, Flottant(TFloatType::ftSingle, "Single", 4))
KVO_TYPEINFO(double, Flottant(TFloatType::ftDouble, "Double", 8))
KVO_TYPEINFO(long double, Flottant(TFloatType::ftExtended, "Extended", 10))
KVO_TYPEINFO(char, Ordinal<uint8_t>(TTypeKind::tkChar, "AnsiChar"))
KVO_TYPEINFO(char16_t, Ordinal<uint16_t>(TTypeKind::tkWChar, "Char"))
KVO_TYPEINFO(QString, Simple(TTypeKind::tkUString, "string", sizeof(void*)))
KVO_TYPEINFO(QByteArray, Simple(TTypeKind::tkLString, "AnsiString", sizeof(void*)))
KVO_TYPEINFO(TGUID, Simple(TTypeKind::tkRecord, "TGUID", 16))
KVO_TYPEINFO(void* const, Simple(TTypeKind::tkPointer, "Pointer", sizeof(void*)))
KVO_TYPEINFO(TDateTime, Flottant(TFloatType::ftDouble, "TDateTime", 8))

#undef KVO_TYPEINFO

}  // namespace kvo
