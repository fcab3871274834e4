#include "core/objects/FormateurTexte.h"

#include <QRegularExpression>
#include <limits>

#include "core/objects/MethodesMathematique.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {
const char* const kFormatDate = "yyyy'-'mm'-'dd'T'hh':'nn':'ss";

[[noreturn]] void LeverConversion(const QString& AMessage) { throw EConvertError(AMessage); }

// The enumeration's identifier position for an ordinal, -1 outside the type.
int IndiceEnum(int64_t AOrdinal, const TTypeInfo* ATypeInfo) {
  if (AOrdinal < ATypeInfo->MinValue || AOrdinal > ATypeInfo->MaxValue) return -1;
  const int64_t i = AOrdinal - ATypeInfo->MinValue;
  return i < int64_t(ATypeInfo->EnumNames.size()) ? int(i) : -1;
}
}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TEncodage AEncodage, bool AAvecExceptions, TStream* AStream,
                                             bool AOwnedStream, QString AEntete, IInterface* AConteneur)
    : TCustomFormatter(AEncodage, AAvecExceptions, AStream, AOwnedStream, AConteneur),
      FSettings(ReglagesInvariants()),
      FEntete(std::move(AEntete)) {}

int32_t TCustomFormateurTexte::EcrireTexte(const QString& ATexte) {
  if (ATexte.isEmpty()) return 0;
  const QByteArray octets = FEncodage.Encoder(GetStream()->Position() == 0 ? FEntete + ATexte : ATexte);
  if (GetStream()->Write(octets.constData(), octets.size()) == octets.size()) return int32_t(octets.size());
  if (FWithExceptions) LeverErreurEcriture();
  return -1;
}

int32_t TCustomFormateurTexte::LireTexte(QString& ATexte) {
  ATexte.clear();
  return 0;
}

int32_t TCustomFormateurTexte::WriteBool(bool AValeur) {
  return EcrireTexte(AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

int32_t TCustomFormateurTexte::ReadBool(bool& AValeur) {
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  if (t == QLatin1String("true"))
    AValeur = true;
  else if (t == QLatin1String("false"))
    AValeur = false;
  else
    LeverConversion(Format(QStringLiteral("'%s' n'est pas une valeur booléenne"), {t}));
  return r;
}

int32_t TCustomFormateurTexte::WriteChar(char16_t AValeur) { return EcrireTexte(QString(QChar(AValeur))); }

int32_t TCustomFormateurTexte::ReadChar(char16_t& AValeur) {
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  if (t.size() != 1)
    LeverConversion(Format(QStringLiteral("L'expression \"%s\" n'a pas le nombre de caractères attendu."), {t}));
  AValeur = t.at(0).unicode();
  return r;
}

int32_t TCustomFormateurTexte::WriteInt64(int64_t AValeur) { return EcrireTexte(QString::number(AValeur)); }

int32_t TCustomFormateurTexte::ReadInt64(int64_t& AValeur) {
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  bool ok = false;
  const int64_t v = t.toLongLong(&ok, 10);
  if (!ok) LeverConversion(Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {t}));
  AValeur = v;
  return r;
}

template <class T>
int32_t TCustomFormateurTexte::LireEntier(T& AValeur) {
  int64_t v = 0;
  const int32_t r = ReadInt64(v);
  if (r <= 0) return r;
  AValeur = T(v);  // the truncated value, as the original stores it before the check
  if (v < int64_t(std::numeric_limits<T>::min()) || v > int64_t(std::numeric_limits<T>::max()))
    LeverConversion(MessageRtl(TMessageRtl::DebordementEntier));
  return r;
}
// The widths the inline readers of the header call: defined here only, so
// instantiated here for each of them.
template int32_t TCustomFormateurTexte::LireEntier(int8_t&);
template int32_t TCustomFormateurTexte::LireEntier(int16_t&);
template int32_t TCustomFormateurTexte::LireEntier(int32_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint8_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint16_t&);
template int32_t TCustomFormateurTexte::LireEntier(uint32_t&);

int32_t TCustomFormateurTexte::WriteExtended(long double AValeur) {
  return EcrireTexte(FloatToStrGeneral(AValeur, 15, FSettings));
}

int32_t TCustomFormateurTexte::ReadExtended(long double& AValeur) {
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  AValeur = StrToFloat(t, FSettings);
  return r;
}

int32_t TCustomFormateurTexte::ReadSingle(float& AValeur) {
  long double v = 0;
  const int32_t r = ReadExtended(v);
  if (r > 0) AValeur = ExtendedEnSingle(v);
  return r;
}

int32_t TCustomFormateurTexte::ReadDouble(double& AValeur) {
  long double v = 0;
  const int32_t r = ReadExtended(v);
  if (r > 0) AValeur = ExtendedEnDouble(v);
  return r;
}

int32_t TCustomFormateurTexte::WriteTDateTime(TDateTime AValeur) {
  return EcrireTexte(FormatDateTime(QString::fromLatin1(kFormatDate), AValeur, FSettings));
}

int32_t TCustomFormateurTexte::ReadTDateTime(TDateTime& AValeur) {
  // Reads back the written form, so that a date survives a round trip.
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})$"));
  const QRegularExpressionMatch m = forme.match(t);
  TDateTime date, heure;
  if (!m.hasMatch() || !TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), date) ||
      !TryEncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0, heure))
    LeverConversion(Format(MessageRtl(TMessageRtl::DateIncorrecte), {t}));
  AValeur = date + heure;
  return r;
}

int32_t TCustomFormateurTexte::ReadString(QString& AValeur) {
  AValeur.clear();
  return LireTexte(AValeur);
}

int32_t TCustomFormateurTexte::WriteGUID(const TGUID& AValeur) { return EcrireTexte(GUIDToString(AValeur)); }

int32_t TCustomFormateurTexte::ReadGUID(TGUID& AValeur) {
  QString t;
  const int32_t r = LireTexte(t);
  if (r > 0) AValeur = StringToGUID(t);
  return r;
}

int32_t TCustomFormateurTexte::PrmWrite(const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo->Kind != TTypeKind::tkEnumeration) return TCustomFormatter::PrmWrite(AValeur, ATypeInfo);
  uint32_t v = 0;
  std::memcpy(&v, AValeur, std::size_t(ATypeInfo->Size));  // little-endian storage of 1, 2 or 4 bytes
  const int i = IndiceEnum(v, ATypeInfo);
  if (i < 0) throw ERangeError(MessageRtl(TMessageRtl::ErreurEcritureFlux));
  const std::string_view nom = ATypeInfo->EnumNames[std::size_t(i)];
  return EcrireTexte(QString::fromLatin1(nom.data(), qsizetype(nom.size())));
}

int32_t TCustomFormateurTexte::PrmRead(void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo->Kind != TTypeKind::tkEnumeration) return TCustomFormatter::PrmRead(AValeur, ATypeInfo);
  QString t;
  const int32_t r = LireTexte(t);
  if (r <= 0) return r;
  for (std::size_t i = 0; i < ATypeInfo->EnumNames.size(); ++i) {
    const std::string_view nom = ATypeInfo->EnumNames[i];
    if (t.compare(QLatin1StringView(nom.data(), qsizetype(nom.size())), Qt::CaseInsensitive) == 0) {
      const uint32_t v = uint32_t(ATypeInfo->MinValue + int64_t(i));
      std::memcpy(AValeur, &v, std::size_t(ATypeInfo->Size));
      return r;
    }
  }
  throw ERangeError(MessageRtl(TMessageRtl::ErreurLectureFlux));
}

// --- TFormateurTexte

int32_t TFormateurTexte::EcrireTexte(const QString& ATexte) {
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + ATexte + QStringLiteral("\r\n"));
}

int32_t TFormateurTexte::WriteStartingBlock(const QString& ANom) {
  const int32_t r = EcrireTexte(ANom);
  FIndentationCourante += FIndentation;
  return r;
}

int32_t TFormateurTexte::ReadStartingBlock(const QString&) {
  FIndentationCourante += FIndentation;
  return 0;
}

int32_t TFormateurTexte::WriteEndingBlock() {
  FIndentationCourante.chop(FIndentation.size());
  return 0;
}

int32_t TFormateurTexte::ReadEndingBlock() { return WriteEndingBlock(); }

}  // namespace kvo
