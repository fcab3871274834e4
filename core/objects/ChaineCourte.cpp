#include "core/objects/ChaineCourte.h"

#include <algorithm>
#include <cstring>

#include "core/objects/Formatter.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace detail {

QString ChaineCourteEnChaine(uint16_t ALongueur, const char16_t* ACaracteres, int ACapacite) {
  if (ALongueur > ACapacite)
    throw EConvertError(
        Format(QStringLiteral("Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d"),
               {int(ALongueur), ACapacite}));
  return QString(reinterpret_cast<const QChar*>(ACaracteres), ALongueur);
}

void ChaineEnChaineCourte(const QString& ATexte, uint16_t& ALongueur, char16_t* ACaracteres, int ACapacite) {
  qsizetype n = std::min<qsizetype>(ATexte.size(), ACapacite);
  // A cut between the two halves of a surrogate pair drops the whole character.
  if (n < ATexte.size() && n > 0 && ATexte[n - 1].isHighSurrogate() && ATexte[n].isLowSurrogate()) --n;
  std::memcpy(ACaracteres, ATexte.utf16(), std::size_t(n) * sizeof(char16_t));
  std::fill(ACaracteres + n, ACaracteres + ACapacite, u'\0');
  ALongueur = uint16_t(n);
}

QString ChaineCourteAnsiEnChaine(uint8_t ALongueur, const char* ACaracteres, int ACapacite) {
  if (ALongueur > ACapacite)
    throw EConvertError(Format(
        QStringLiteral("Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi"),
        {int(ALongueur), ACapacite}));
  return TEncodage::ANSI().Decoder(ACaracteres, ALongueur);
}

void ChaineEnChaineCourteAnsi(const QString& ATexte, uint8_t& ALongueur, char* ACaracteres, int ACapacite) {
  // one byte per character in the code page: cutting the bytes cuts no character
  QByteArray octets = TEncodage::ANSI().Encoder(ATexte);
  qsizetype n = std::min<qsizetype>(octets.size(), ACapacite);
  std::memcpy(ACaracteres, octets.constData(), std::size_t(n));
  std::fill(ACaracteres + n, ACaracteres + ACapacite, '\0');
  ALongueur = uint8_t(n);
}

void LeverIndiceChaineCourte() { throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue)); }

}  // namespace detail

QString ChaineCourteEnChaineParTaille(const void* AValeur, int ATaille) {
  if (ATaille % 2 != 0 || ATaille < 4 || ATaille > 512)
    throw EConvertError(Format(QStringLiteral("Taille incorrecte pour une chaîne courte (%d)"), {ATaille}));
  const auto* octets = static_cast<const std::byte*>(AValeur);
  auto longueur = LireOctets<uint16_t>(octets);
  const int capacite = ATaille / 2 - 1;
  if (longueur > capacite)
    return detail::ChaineCourteEnChaine(longueur, nullptr, capacite);  // raises
  QString r(longueur, Qt::Uninitialized);
  std::memcpy(r.data(), octets + 2, std::size_t(longueur) * 2);
  return r;
}

int32_t SerialiserChaineCourte(int ACapacite, TypeModeSerialisation AMode, uint16_t& ALongueur,
                               char16_t* ACaracteres, IFormatterTypesSimples* AFormatter) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormatter->WriteString(detail::ChaineCourteEnChaine(ALongueur, ACaracteres, ACapacite));
  QString texte;
  int32_t r = AFormatter->ReadString(texte);
  if (r >= 0) detail::ChaineEnChaineCourte(texte, ALongueur, ACaracteres, ACapacite);
  return r;
}

int32_t SerialiserChaineCourteAnsi(int ACapacite, TypeModeSerialisation AMode, uint8_t& ALongueur, char* ACaracteres,
                                   IFormatterTypesSimples* AFormatter) {
  if (AMode == TypeModeSerialisation::mSerialise)
    return AFormatter->WriteString(detail::ChaineCourteAnsiEnChaine(ALongueur, ACaracteres, ACapacite));
  QString texte;
  int32_t r = AFormatter->ReadString(texte);
  if (r >= 0) detail::ChaineEnChaineCourteAnsi(texte, ALongueur, ACaracteres, ACapacite);
  return r;
}

void InitialiserModule_ChaineCourte() {
  TBaseSerialiseur::SerialiserShortString = TSerializerChaineCourteAnsi<255>::GetSerialiseur();
}

int32_t ComparerTextesChainesCourtes(const QString& A, const QString& B) {
  int c = AnsiCompareText(A, B);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace kvo
