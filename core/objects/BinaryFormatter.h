#pragma once
// The compact binary formatter: every value as its little-endian bytes, with
// no names, tags or separators, so a reader calls exactly the writer's
// sequence of operations. Strings and streams are a 4-byte byte count then
// the bytes; a count read back is checked against the bytes left before
// anything is allocated.
//
// TBinaryFormatterWithSize prefixes every fixed-size value with its byte count
// and writes each block as a sized sub-stream, so that a reader can check and
// skip values whose size changed:
//
//   WriteBool(true)  -> 01                 (TBinaryFormatter)
//                    -> 01 00 00 00 01     (TBinaryFormatterWithSize)
#include <vector>

#include "core/objects/Formatter.h"

namespace kvo {

KVO_INTERFACE(IBinaryFormatter, IFormatter, "{3E2B7D41-9A6C-4F58-B1D3-7C0E8F2A5B96}")
  virtual int32_t WriteBuffer(const void* AValeur, int32_t ATaille) = 0;
  virtual int32_t ReadBuffer(void* AValeur, int32_t ATaille) = 0;
  // The whole source from its first byte, after its 4-byte size.
  virtual int32_t WriteStream(TStream* AValeur) = 0;
  // Appends the bytes read at the destination's position.
  virtual int32_t ReadStream(TStream* AValeur) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public virtual IBinaryFormatter {
  KVO_CLASS(TBinaryFormatter, TCustomFormatter)
  KVO_IMPLEMENTS(IBinaryFormatter)

 public:
  explicit TBinaryFormatter(TStream* AStream = nullptr, bool AOwnedStream = false, bool AAvecExceptions = false,
                            TEncodage AEncodage = TEncodage::UTF8(), IInterface* AConteneur = nullptr)
      : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur) {}

  // ATaille bytes, or -1 (or EWriteError / EReadError with exceptions on)
  // when the stream moves fewer.
  virtual int32_t EcrireOctets(const void* AValeur, int32_t ATaille);
  virtual int32_t LireOctets(void* AValeur, int32_t ATaille);

  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override { return EcrireOctets(AValeur, ATaille); }
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) override { return LireOctets(AValeur, ATaille); }
  int32_t WriteStream(TStream* AValeur) override;
  int32_t ReadStream(TStream* AValeur) override;

  int32_t WriteBool(bool AValeur) override;
  int32_t ReadBool(bool& AValeur) override;
  int32_t WriteChar(char16_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadChar(char16_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteShortInt(int8_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadShortInt(int8_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteSmallInt(int16_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadSmallInt(int16_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteLongInt(int32_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadLongInt(int32_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteInt64(int64_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadInt64(int64_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteByte(uint8_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadByte(uint8_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteWord(uint16_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadWord(uint16_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteLongWord(uint32_t AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadLongWord(uint32_t& AValeur) override { return LireLE(AValeur); }
  int32_t WriteSingle(float AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadSingle(float& AValeur) override { return LireLE(AValeur); }
  int32_t WriteDouble(double AValeur) override { return EcrireLE(AValeur); }
  int32_t ReadDouble(double& AValeur) override { return LireLE(AValeur); }
  int32_t WriteExtended(long double AValeur) override;
  int32_t ReadExtended(long double& AValeur) override;
  int32_t WriteTDateTime(TDateTime AValeur) override { return WriteDouble(AValeur.Value); }
  int32_t ReadTDateTime(TDateTime& AValeur) override { return ReadDouble(AValeur.Value); }
  int32_t WriteString(const QString& AValeur) override;
  int32_t ReadString(QString& AValeur) override;
  int32_t WriteGUID(const TGUID& AValeur) override;
  int32_t ReadGUID(TGUID& AValeur) override;

  // Enumerations, sets and dynamic arrays here; other kinds by the shared dispatch.
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) override;

  int32_t WriteStartingBlock(const QString&) override { return 0; }
  int32_t ReadStartingBlock(const QString&) override { return 0; }
  int32_t WriteEndingBlock() override { return 0; }
  int32_t ReadEndingBlock() override { return 0; }

 protected:
  ~TBinaryFormatter() override = default;

  // The 4-byte count in front of a string or stream; -1 when unreadable, and
  // -1 (or EReadError) when it is beyond the bytes left.
  int32_t LireCompte(int32_t& ACompte);

 private:
  template <class T>
  int32_t EcrireLE(T AValeur) {
    uint8_t octets[sizeof(T)];
    PutLE<T>(octets, AValeur);
    return WriteBuffer(octets, sizeof(T));
  }
  // The variable is written only after a complete read.
  template <class T>
  int32_t LireLE(T& AValeur) {
    uint8_t octets[sizeof(T)];
    const int32_t r = ReadBuffer(octets, sizeof(T));
    if (r >= 0) AValeur = GetLE<T>(octets);
    return r;
  }
};

// Adds the part count AValeur to a running total; -1 sticks.
inline void AjouterAuTotal(int32_t& ATotal, int32_t AValeur) {
  if (ATotal < 0 || AValeur < 0)
    ATotal = -1;
  else
    ATotal += AValeur;
}

// Dynamic arrays: a 4-byte element count, then each element by PrmWrite with
// its type information. A count read back that is negative or larger than the
// bytes left empties the array and fails as a short read.
template <class T>
int32_t PrmWriteTableau(IFormatterTypesSimples* AFormatter, const std::vector<T>& AValeur) {
  int32_t total = AFormatter->WriteInteger(int32_t(AValeur.size()));
  for (const T& e : AValeur) AjouterAuTotal(total, AFormatter->PrmWrite(&e, TypeInfo<T>()));
  return total;
}

template <class T>
int32_t PrmReadTableau(IFormatterTypesSimples* AFormatter, std::vector<T>& AValeur) {
  int32_t compte = 0;
  int32_t total = AFormatter->ReadInteger(compte);
  if (total < 0) return total;
  if (compte < 0 || compte > AFormatter->GetStream()->Restant()) {
    AValeur.clear();
    if (AFormatter->GetWithExceptions()) TCustomFormatter::LeverErreurLecture();
    return -1;
  }
  AValeur.assign(std::size_t(compte), T{});
  for (T& e : AValeur) AjouterAuTotal(total, AFormatter->PrmRead(&e, TypeInfo<T>()));
  return total;
}

class TBinaryFormatterWithSize : public TBinaryFormatter {
  KVO_CLASS(TBinaryFormatterWithSize, TBinaryFormatter)

 public:
  using TBinaryFormatter::TBinaryFormatter;

  // The buffer of the innermost open block, else the formatter's stream.
  TStream* GetStream() override;
  int32_t GetTaillePreambule() override { return 4; }
  int32_t WriteBuffer(const void* AValeur, int32_t ATaille) override;
  int32_t ReadBuffer(void* AValeur, int32_t ATaille) override;
  int32_t WriteStartingBlock(const QString& ANom) override;
  int32_t ReadStartingBlock(const QString& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override;

  int32_t NiveauBlocs() const { return FIndiceTampon; }

 protected:
  ~TBinaryFormatterWithSize() override = default;

 private:
  TMemoryStream* TamponDuNiveau();

  std::vector<Owned<TMemoryStream>> FTampons;
  int32_t FIndiceTampon = 0;
};

}  // namespace kvo
