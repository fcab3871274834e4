#include "core/objects/BinaryFormatter.h"

#include <cstring>

#include "core/rtl/Format.h"

namespace kvo {

namespace {

[[noreturn]] void LeverEtendue(TMessageRtl AMessage) { throw ERangeError(MessageRtl(AMessage)); }

// The ordinal of an enumeration from its storage of 1, 2 or 4 unsigned bytes.
uint32_t LireOrdinal(const void* AValeur, int ATaille) {
  switch (ATaille) {
    case 1: return *static_cast<const uint8_t*>(AValeur);
    case 2: return *static_cast<const uint16_t*>(AValeur);
    default: {
      uint32_t v;
      std::memcpy(&v, AValeur, 4);
      return v;
    }
  }
}

void EcrireOrdinal(void* AValeur, int ATaille, uint32_t AOrdinal) {
  switch (ATaille) {
    case 1: *static_cast<uint8_t*>(AValeur) = uint8_t(AOrdinal); break;
    case 2: *static_cast<uint16_t*>(AValeur) = uint16_t(AOrdinal); break;
    default: std::memcpy(AValeur, &AOrdinal, 4); break;
  }
}

bool OrdinalDansType(uint32_t AOrdinal, const TTypeInfo* ATypeInfo) {
  return int64_t(AOrdinal) >= ATypeInfo->MinValue && int64_t(AOrdinal) <= ATypeInfo->MaxValue;
}

// A set's bytes: (Max div 8) - (Min div 8) + 1.
int TailleEnsemble(const TTypeInfo* ATypeInfo) {
  return int(ATypeInfo->MaxValue / 8 - ATypeInfo->MinValue / 8 + 1);
}

// No member below Min in the first byte nor above Max in the last one.
bool EnsembleDansType(const uint8_t* AOctets, const TTypeInfo* ATypeInfo) {
  const int n = TailleEnsemble(ATypeInfo);
  const uint8_t sousMin = uint8_t((1u << (ATypeInfo->MinValue % 8)) - 1);
  const uint8_t surMax = uint8_t(~((2u << (ATypeInfo->MaxValue % 8)) - 1));
  return (AOctets[0] & sousMin) == 0 && (AOctets[n - 1] & surMax) == 0;
}

}  // namespace

// --- TBinaryFormatter

int32_t TBinaryFormatter::EcrireOctets(const void* AValeur, int32_t ATaille) {
  if (GetStream()->Write(AValeur, ATaille) == ATaille) return ATaille;
  if (FWithExceptions) LeverErreurEcriture();
  return -1;
}

int32_t TBinaryFormatter::LireOctets(void* AValeur, int32_t ATaille) {
  if (GetStream()->Read(AValeur, ATaille) == ATaille) return ATaille;
  if (FWithExceptions) LeverErreurLecture();
  return -1;
}

int32_t TBinaryFormatter::LireCompte(int32_t& ACompte) {
  uint8_t octets[4];
  if (LireOctets(octets, 4) < 0) return -1;
  ACompte = GetLE<int32_t>(octets);
  // A negative count or one beyond what is left means the reader is out of
  // step: never allocate or seek on its word.
  if (ACompte < 0 || ACompte > GetStream()->Restant()) {
    if (FWithExceptions) LeverErreurLecture();
    return -1;
  }
  return 4;
}

int32_t TBinaryFormatter::WriteStream(TStream* AValeur) {
  const int64_t taille = AValeur ? AValeur->Size() : 0;
  if (taille > INT32_MAX) LeverErreurEcriture();
  uint8_t octets[4];
  PutLE<int32_t>(octets, int32_t(taille));
  if (EcrireOctets(octets, 4) < 0) return -1;
  if (taille > 0) {
    const int64_t position = AValeur->Position();
    AValeur->SetPosition(0);
    GetStream()->CopyFrom(*AValeur, taille);
    AValeur->SetPosition(position);
  }
  return int32_t(4 + taille);
}

int32_t TBinaryFormatter::ReadStream(TStream* AValeur) {
  int32_t compte = 0;
  if (LireCompte(compte) < 0) return -1;
  if (compte <= 0) return 4;
  AValeur->CopyFrom(*GetStream(), compte);
  return 4 + compte;
}

int32_t TBinaryFormatter::WriteBool(bool AValeur) {
  const uint8_t octet = AValeur ? 1 : 0;
  return WriteBuffer(&octet, 1);
}

int32_t TBinaryFormatter::ReadBool(bool& AValeur) {
  uint8_t octet = 0;
  const int32_t r = ReadBuffer(&octet, 1);
  if (r >= 0) AValeur = octet != 0;
  return r;
}

int32_t TBinaryFormatter::WriteExtended(long double AValeur) {
  const TExtended80 e = TExtended80::DepuisLongDouble(AValeur);
  return WriteBuffer(e.Octets, 10);
}

int32_t TBinaryFormatter::ReadExtended(long double& AValeur) {
  TExtended80 e;
  const int32_t r = ReadBuffer(e.Octets, 10);
  if (r >= 0) AValeur = e.EnLongDouble();
  return r;
}

int32_t TBinaryFormatter::WriteString(const QString& AValeur) {
  const QByteArray octets = FEncodage.Encoder(AValeur);
  uint8_t compte[4];
  PutLE<int32_t>(compte, int32_t(octets.size()));
  if (EcrireOctets(compte, 4) < 0) return -1;
  if (!octets.isEmpty()) GetStream()->WriteBuffer(octets.constData(), octets.size());
  return int32_t(4 + octets.size());
}

int32_t TBinaryFormatter::ReadString(QString& AValeur) {
  AValeur.clear();
  int32_t compte = 0;
  if (LireCompte(compte) < 0) return -1;
  if (compte <= 0) return 4;
  AValeur = FEncodage.Decoder(GetStream()->ReadBytes(compte));
  return 4 + compte;
}

int32_t TBinaryFormatter::WriteGUID(const TGUID& AValeur) {
  uint8_t octets[16];
  PutLE<uint32_t>(octets, AValeur.D1);
  PutLE<uint16_t>(octets + 4, AValeur.D2);
  PutLE<uint16_t>(octets + 6, AValeur.D3);
  std::memcpy(octets + 8, AValeur.D4.data(), 8);
  return WriteBuffer(octets, 16);
}

int32_t TBinaryFormatter::ReadGUID(TGUID& AValeur) {
  uint8_t octets[16];
  const int32_t r = ReadBuffer(octets, 16);
  if (r < 0) return r;
  AValeur.D1 = GetLE<uint32_t>(octets);
  AValeur.D2 = GetLE<uint16_t>(octets + 4);
  AValeur.D3 = GetLE<uint16_t>(octets + 6);
  std::memcpy(AValeur.D4.data(), octets + 8, 8);
  return r;
}

int32_t TBinaryFormatter::PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case TTypeKind::tkEnumeration: {
      const uint32_t v = LireOrdinal(AValeur, ATypeInfo->Size);
      if (FWithExceptions && !OrdinalDansType(v, ATypeInfo)) LeverEtendue(TMessageRtl::ErreurEcritureFlux);
      return WriteCardinal(v);
    }
    case TTypeKind::tkSet: {
      const auto* octets = static_cast<const uint8_t*>(AValeur);
      if (FWithExceptions && !EnsembleDansType(octets, ATypeInfo)) LeverEtendue(TMessageRtl::ErreurEcritureFlux);
      return WriteBuffer(octets, TailleEnsemble(ATypeInfo));
    }
    case TTypeKind::tkDynArray:
      // The array's storage is only known to its type: PrmWriteTableau<T>.
      throw Exception(Format(QStringLiteral("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution"),
                             {ATypeInfo->NomType()}));
    default: return TCustomFormatter::PrmWrite(AValeur, ATypeInfo);
  }
}

int32_t TBinaryFormatter::PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) {
  switch (ATypeInfo->Kind) {
    case TTypeKind::tkEnumeration: {
      uint32_t v = 0;
      const int32_t r = ReadCardinal(v);
      if (r > 0) {
        if (!OrdinalDansType(v, ATypeInfo)) LeverEtendue(TMessageRtl::ErreurLectureFlux);
        EcrireOrdinal(AValeur, ATypeInfo->Size, v);
      }
      return r;
    }
    case TTypeKind::tkSet: {
      // Read aside and checked before the variable sees it.
      uint8_t octets[32] = {};
      const int n = TailleEnsemble(ATypeInfo);
      const int32_t r = ReadBuffer(octets, n);
      if (r > 0) {
        if (!EnsembleDansType(octets, ATypeInfo)) LeverEtendue(TMessageRtl::ErreurLectureFlux);
        std::memcpy(AValeur, octets, std::size_t(n));
      }
      return r;
    }
    case TTypeKind::tkDynArray:
      throw Exception(Format(QStringLiteral("Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution"),
                             {ATypeInfo->NomType()}));
    default: return TCustomFormatter::PrmRead(AValeur, ATypeInfo);
  }
}

// --- TBinaryFormatterWithSize

TStream* TBinaryFormatterWithSize::GetStream() {
  return FIndiceTampon > 0 ? FTampons[std::size_t(FIndiceTampon - 1)].get() : FStream;
}

TMemoryStream* TBinaryFormatterWithSize::TamponDuNiveau() {
  if (std::size_t(FIndiceTampon) >= FTampons.size()) {
    FTampons.emplace_back(Create<TMemoryStream>());
    return FTampons.back().get();
  }
  TMemoryStream* t = FTampons[std::size_t(FIndiceTampon)].get();
  t->Clear();
  return t;
}

int32_t TBinaryFormatterWithSize::WriteBuffer(const void* AValeur, int32_t ATaille) {
  uint8_t taille[4];
  PutLE<int32_t>(taille, ATaille);
  int32_t total = EcrireOctets(taille, 4);
  if (total < 0) return -1;
  AjouterAuTotal(total, EcrireOctets(AValeur, ATaille));
  return total;
}

int32_t TBinaryFormatterWithSize::ReadBuffer(void* AValeur, int32_t ATaille) {
  uint8_t octets[4];
  int32_t total = LireOctets(octets, 4);
  if (total < 0) return -1;
  const int32_t stockee = GetLE<int32_t>(octets);
  if (stockee == ATaille) {
    AjouterAuTotal(total, LireOctets(AValeur, ATaille));
    return total;
  }
  if (FWithExceptions) LeverErreurLecture();
  // Skip the value, unless the size read cannot be one of this stream's.
  if (stockee > 0 && stockee <= GetStream()->Restant()) GetStream()->Seek(stockee, TSeekOrigin::soCurrent);
  return -1;
}

int32_t TBinaryFormatterWithSize::WriteStartingBlock(const QString&) {
  TamponDuNiveau();
  ++FIndiceTampon;
  return 0;
}

int32_t TBinaryFormatterWithSize::WriteEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  TMemoryStream* tampon = FTampons[std::size_t(FIndiceTampon - 1)].get();
  --FIndiceTampon;
  return WriteStream(tampon);
}

int32_t TBinaryFormatterWithSize::ReadStartingBlock(const QString&) {
  // ReadStream reads from the current level: still the enclosing one here.
  TMemoryStream* tampon = TamponDuNiveau();
  const int32_t r = ReadStream(tampon);
  tampon->SetPosition(0);
  if (r >= 0) ++FIndiceTampon;
  return r;
}

int32_t TBinaryFormatterWithSize::ReadEndingBlock() {
  if (FIndiceTampon <= 0) return -1;
  --FIndiceTampon;
  return 0;
}

}  // namespace kvo
