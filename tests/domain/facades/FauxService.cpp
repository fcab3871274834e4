#include "tests/domain/facades/FauxService.h"

#include <cstring>

namespace kvotest {

namespace {
template <class T>
T Lire(const void* AValeur) {
  T v;
  std::memcpy(&v, AValeur, sizeof(T));
  return v;
}

QString DecrireOrdinal(const void* AValeur, const kvo::TTypeInfo* AInfo) {
  int64_t v = 0;
  switch (AInfo->Size) {
    case 1:
      v = AInfo->MinValue < 0 ? Lire<int8_t>(AValeur) : Lire<uint8_t>(AValeur);
      break;
    case 2:
      v = AInfo->MinValue < 0 ? Lire<int16_t>(AValeur) : Lire<uint16_t>(AValeur);
      break;
    case 4:
      v = AInfo->MinValue < 0 ? Lire<int32_t>(AValeur) : Lire<uint32_t>(AValeur);
      break;
    default:
      v = Lire<int64_t>(AValeur);
      break;
  }
  if (AInfo->Kind == kvo::TTypeKind::tkEnumeration) {
    if (qstrcmp(AInfo->Name, "Boolean") == 0) return v ? QStringLiteral("True") : QStringLiteral("False");
    const int64_t rang = v - AInfo->MinValue;
    if (rang >= 0 && rang < int64_t(AInfo->EnumNames.size()))
      return QString::fromLatin1(AInfo->EnumNames[std::size_t(rang)].data(),
                                 qsizetype(AInfo->EnumNames[std::size_t(rang)].size()));
  }
  return QString::number(v);
}
}  // namespace

QString DecrireMemoire(const void* AValeur, const kvo::TTypeInfo* AInfo) {
  using enum kvo::TTypeKind;
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  switch (AInfo->Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64:
      return DecrireOrdinal(AValeur, AInfo);
    case tkFloat:
      if (AInfo->Size == 4) return QString::number(double(Lire<float>(AValeur)), 'g', 9);
      if (AInfo->Size == 8) return QString::number(Lire<double>(AValeur), 'g', 17);
      break;
    case tkUString:
      return Decrire(*static_cast<const QString*>(AValeur));
    case tkRecord: {
      QStringList champs;
      for (const kvo::TFieldInfo& f : AInfo->Fields) champs << DecrireMemoire(octets + f.Offset, f.Type);
      return QLatin1Char('{') + champs.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case tkArray:
      if (AInfo->ElemType && AInfo->ElemType->Size > 0) {
        QStringList elements;
        for (int i = 0; i < AInfo->NombreElements(); ++i)
          elements << DecrireMemoire(octets + i * AInfo->ElemType->Size, AInfo->ElemType);
        return QLatin1Char('[') + elements.join(QStringLiteral(", ")) + QLatin1Char(']');
      }
      break;
    default:
      break;
  }
  // Anything else by its bytes.
  return QStringLiteral("<%1>").arg(
      QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(octets), AInfo->Size).toHex()));
}

}  // namespace kvotest
