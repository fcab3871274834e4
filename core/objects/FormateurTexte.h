#pragma once
// Text formatters: every value becomes its usual written form, handed to one
// text-writing operation (EcrireTexte); reading builds each value from one
// text fetched by LireTexte. Numbers use "." whatever the locale; dates are
// written and read as 2011-08-30T14:05:09. TFormateurTexte writes one
// indented line per value:
//
//   WriteStartingBlock("Cours"); WriteLongInt(-5); WriteEndingBlock(); WriteBool(true);
//   -> "Cours\r\n  -5\r\ntrue\r\n"
#include "core/objects/Formatter.h"
#include "core/rtl/FormatSettings.h"

namespace kvo {

class TCustomFormateurTexte : public TCustomFormatter {
  KVO_CLASS(TCustomFormateurTexte, TCustomFormatter)

 public:
  TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                        QString AEntete, IInterface* AConteneur = nullptr);

  // Bytes written, 0 for an empty text, -1 on a short write with exceptions off.
  // The header goes in front of the text written at position 0.
  virtual int32_t EcrireTexte(const QString& ATexte);
  // Delivers nothing here (0); readers supply it.
  virtual int32_t LireTexte(QString& ATexte);

  int32_t WriteBool(bool AValeur) override;
  int32_t ReadBool(bool& AValeur) override;
  int32_t WriteChar(char16_t AValeur) override;
  int32_t ReadChar(char16_t& AValeur) override;
  int32_t WriteShortInt(int8_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadShortInt(int8_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteSmallInt(int16_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadSmallInt(int16_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteLongInt(int32_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadLongInt(int32_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteInt64(int64_t AValeur) override;
  int32_t ReadInt64(int64_t& AValeur) override;
  int32_t WriteByte(uint8_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadByte(uint8_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteWord(uint16_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadWord(uint16_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteLongWord(uint32_t AValeur) override { return WriteInt64(AValeur); }
  int32_t ReadLongWord(uint32_t& AValeur) override { return LireEntier(AValeur); }
  int32_t WriteSingle(float AValeur) override { return WriteExtended(AValeur); }
  int32_t ReadSingle(float& AValeur) override;
  int32_t WriteDouble(double AValeur) override { return WriteExtended(AValeur); }
  int32_t ReadDouble(double& AValeur) override;
  int32_t WriteExtended(long double AValeur) override;
  int32_t ReadExtended(long double& AValeur) override;
  int32_t WriteTDateTime(TDateTime AValeur) override;
  int32_t ReadTDateTime(TDateTime& AValeur) override;
  int32_t WriteString(const QString& AValeur) override { return EcrireTexte(AValeur); }
  int32_t ReadString(QString& AValeur) override;
  int32_t WriteGUID(const TGUID& AValeur) override;
  int32_t ReadGUID(TGUID& AValeur) override;
  // Enumerations by identifier; other kinds by the shared dispatch.
  int32_t PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) override;
  int32_t PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) override;

 protected:
  ~TCustomFormateurTexte() override = default;

  TFormatSettings FSettings;
  QString FEntete;

 private:
  // Defined and instantiated for each width in the .cpp.
  template <class T>
  int32_t LireEntier(T& AValeur);
};

class TFormateurTexte : public TCustomFormateurTexte {
  KVO_CLASS(TFormateurTexte, TCustomFormateurTexte)

 public:
  TFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream, bool AOwnedStream, QString AEntete,
                  QString AIndentation)
      : TCustomFormateurTexte(AEncodage, AAvecExceptions, AStream, AOwnedStream, std::move(AEntete)),
        FIndentation(std::move(AIndentation)) {}

  // The current indentation, the text, CR LF.
  int32_t EcrireTexte(const QString& ATexte) override;
  int32_t WriteStartingBlock(const QString& ANom) override;
  int32_t ReadStartingBlock(const QString& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override;

  const QString& IndentationCourante() const { return FIndentationCourante; }

 protected:
  ~TFormateurTexte() override = default;

 private:
  QString FIndentation;
  QString FIndentationCourante;
};

}  // namespace kvo
