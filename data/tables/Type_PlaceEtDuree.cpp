#include "data/tables/Type_PlaceEtDuree.h"

#include <QStringList>
#include <algorithm>
#include <cstring>

namespace kvo {

namespace {
// The ordinal held in the first ASize bytes (little-endian, at most 8).
int64_t OrdinalDe(const void* AValeur, int ASize) {
  uint64_t v = 0;
  std::memcpy(&v, AValeur, std::size_t(std::min(ASize, 8)));
  return int64_t(v);
}
QString NomMembre(const TTypeInfo* AEnum, int64_t AOrdinal) {
  if (!AEnum) return QString::number(AOrdinal);
  const int64_t rang = AOrdinal - AEnum->MinValue;
  if (rang < 0 || rang >= int64_t(AEnum->EnumNames.size())) return QString();
  const std::string_view n = AEnum->EnumNames[std::size_t(rang)];
  return QString::fromLatin1(n.data(), qsizetype(n.size()));
}
// Calls AVisiteur(ordinal) for each member of the set value.
template <class F>
void PourChaqueMembre(const TTypeInfo* AInfo, const void* AValeur, F&& AVisiteur) {
  const auto* octets = static_cast<const uint8_t*>(AValeur);
  const int64_t premier = AInfo->ElemType ? (AInfo->ElemType->MinValue / 8) * 8 : 0;
  for (int i = 0; i < AInfo->Size; ++i)
    for (int b = 0; b < 8; ++b)
      if ((octets[i] >> b) & 1) AVisiteur(premier + i * 8 + b);
}
}  // namespace

bool MembresOntUnNom(const TTypeInfo* AInfo, const void* AValeur) {
  if (!AInfo || !AValeur) return false;
  if (AInfo->Kind == TTypeKind::tkEnumeration) return !NomMembre(AInfo, OrdinalDe(AValeur, AInfo->Size)).isEmpty();
  if (AInfo->Kind != TTypeKind::tkSet) return false;
  const TTypeInfo* e = AInfo->ElemType;
  if (!e || e->Kind != TTypeKind::tkEnumeration) return false;
  bool tous = true;
  PourChaqueMembre(AInfo, AValeur, [&](int64_t o) { tous = tous && !NomMembre(e, o).isEmpty(); });
  return tous;
}

QString TexteDeValeurEnumereeOuEnsemble(const TTypeInfo* AInfo, const void* AValeur) {
  if (AInfo && AValeur && AInfo->Kind == TTypeKind::tkEnumeration)
    return NomMembre(AInfo, OrdinalDe(AValeur, AInfo->Size));
  if (AInfo && AValeur && AInfo->Kind == TTypeKind::tkSet) {
    QStringList noms;
    const TTypeInfo* e = AInfo->ElemType && AInfo->ElemType->Kind == TTypeKind::tkEnumeration ? AInfo->ElemType : nullptr;
    PourChaqueMembre(AInfo, AValeur, [&](int64_t o) { noms << NomMembre(e, o); });
    return QStringLiteral("[") + noms.join(QStringLiteral(", ")) + QStringLiteral("]");
  }
  return QStringLiteral("Unknown type");
}

}  // namespace kvo
