#include "app/base/VHStream.h"

#include <QtEndian>
#include <cstring>

namespace kvo {

namespace {

int64_t LireOrdinal(const void* AValeur, int ATaille) {
  switch (ATaille) {
    case 1: return *static_cast<const uint8_t*>(AValeur);
    case 2: return qFromUnaligned<uint16_t>(AValeur);
    case 4: return qFromUnaligned<uint32_t>(AValeur);
    default: return -1;
  }
}

bool OrdinalNomme(int64_t AOrdinal, const TTypeInfo& AEnum) {
  if (AOrdinal < AEnum.MinValue || AOrdinal > AEnum.MaxValue) return false;
  const int64_t i = AOrdinal - AEnum.MinValue;
  return AEnum.EnumNames.empty() || (i < int64_t(AEnum.EnumNames.size()) && !AEnum.EnumNames[size_t(i)].empty());
}

}  // namespace

bool ValeurTypeeValide(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (!ATypeInfo || !AValeur) return true;
  if (ATypeInfo->Kind == TTypeKind::tkEnumeration) return OrdinalNomme(LireOrdinal(AValeur, ATypeInfo->Size), *ATypeInfo);
  if (ATypeInfo->Kind == TTypeKind::tkSet && ATypeInfo->ElemType &&
      ATypeInfo->ElemType->Kind == TTypeKind::tkEnumeration) {
    const TTypeInfo& e = *ATypeInfo->ElemType;
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    const int64_t premier = (e.MinValue / 8) * 8;
    for (int o = 0; o < ATypeInfo->Size; ++o)
      for (int b = 0; b < 8; ++b)
        if ((octets[o] >> b) & 1)
          if (!OrdinalNomme(premier + o * 8 + b, e)) return false;
  }
  return true;
}

bool TVHStream::LireDansStream(TStream& AStream, void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo) {
  uint8_t entete[4];
  if (AStream.Read(entete, 4) != 4) return false;
  if (qFromLittleEndian<int32_t>(entete) != ATaille || ATaille < 0) return false;
  if (ATaille > 0 && AStream.Read(ABuffer, ATaille) != ATaille) return false;
  return ValeurTypeeValide(ABuffer, ATypeInfo);
}

bool TVHStream::EcrireDansStream(TStream& AStream, const void* ABuffer, int32_t ATaille) {
  if (ATaille < 0) return false;
  uint8_t entete[4];
  qToLittleEndian<int32_t>(ATaille, entete);
  if (AStream.Write(entete, 4) != 4) return false;
  return ATaille == 0 || AStream.Write(ABuffer, ATaille) == ATaille;
}

bool TVHStreamInfo::LireDansStream(void* ABuffer, int32_t ATaille, const TTypeInfo* ATypeInfo) {
  return TVHStream::LireDansStream(*GetStream(), ABuffer, ATaille, ATypeInfo);
}

bool TVHStreamInfo::EcrireDansStream(const void* ABuffer, int32_t ATaille) {
  return TVHStream::EcrireDansStream(*GetStream(), ABuffer, ATaille);
}

bool TVHStreamInfo::LireBooleanDansStream(bool& ABuffer) {
  uint8_t octet = 0;
  if (!LireDansStream(&octet, 1) || octet > 1) return false;
  ABuffer = octet == 1;
  return true;
}

}  // namespace kvo
