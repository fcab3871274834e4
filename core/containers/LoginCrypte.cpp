#include "core/containers/LoginCrypte.h"

#include <cstring>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {
TDecodeurLoginCrypte GDecodeur = nullptr;

int ChiffreHexa(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

int Signe(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }
}  // namespace

void LoginCrypteDepuisHexa(const QString& AText, TypeLoginCrypte& ALogin) {
  if (AText.size() != qsizetype(2 * ALogin.size()))
    throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
  TypeLoginCrypte login;
  for (std::size_t i = 0; i < login.size(); ++i) {
    const int haut = ChiffreHexa(AText[qsizetype(2 * i)]);
    const int bas = ChiffreHexa(AText[qsizetype(2 * i + 1)]);
    if (haut < 0 || bas < 0) throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
    login[i] = uint8_t(haut << 4 | bas);
  }
  ALogin = login;
}

QString LoginCrypteEnHexa(const TypeLoginCrypte& ALogin) {
  static const char chiffres[] = "0123456789ABCDEF";
  QString s;
  s.reserve(qsizetype(2 * ALogin.size()));
  for (uint8_t o : ALogin) {
    s += QLatin1Char(chiffres[o >> 4]);
    s += QLatin1Char(chiffres[o & 15]);
  }
  return s;
}

TDecodeurLoginCrypte DefinirDecodeurLoginsCryptes(TDecodeurLoginCrypte ADecodeur) {
  TDecodeurLoginCrypte ancien = GDecodeur;
  GDecodeur = ADecodeur;
  return ancien;
}

int OrdreLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  if (&A == &B) return 0;
  const int octets = std::memcmp(A.data(), B.data(), A.size());
  if (octets == 0) return 0;
  if (!GDecodeur) return Signe(octets);
  return Signe(AnsiCompareText(GDecodeur(A), GDecodeur(B)));
}

}  // namespace kvo
