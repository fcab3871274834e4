#include "core/containers/LoginCrypte.h"

#include <algorithm>
#include <cstring>

#include "core/objects/AttributsType.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {
const TChiffrementIdentifiants* GChiffrement = nullptr;

int ChiffreHexa(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

int Signe(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

QString EnHexa(std::span<const uint8_t> AOctets) {
  static const char chiffres[] = "0123456789ABCDEF";
  QString s;
  s.reserve(qsizetype(2 * AOctets.size()));
  for (uint8_t o : AOctets) {
    s += QLatin1Char(chiffres[o >> 4]);
    s += QLatin1Char(chiffres[o & 15]);
  }
  return s;
}

// The record is written only once the whole text is read.
template <class R>
void DepuisHexa(const QString& AText, R& AValeur) {
  if (AText.size() != qsizetype(2 * AValeur.size()))
    throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
  R valeur;
  for (std::size_t i = 0; i < valeur.size(); ++i) {
    const int haut = ChiffreHexa(AText[qsizetype(2 * i)]);
    const int bas = ChiffreHexa(AText[qsizetype(2 * i + 1)]);
    if (haut < 0 || bas < 0) throw EConvertError(QStringLiteral("Valeur héxadécimale incorrecte"));
    valeur[i] = uint8_t(haut << 4 | bas);
  }
  AValeur = valeur;
}

// The text form of password records (parameters and commands carry them so).
class TStringReprMotDePasseCrypte : public TStringReprDecl {
 public:
  QString ToStringRepr(const void* AValeur) const override {
    return EnHexa(static_cast<const TypeMotDePasseCrypte*>(AValeur)->Octets());
  }
  bool FromStrinRepr(void* AValeur, const QString& ATexte) const override {
    DepuisHexa(ATexte, *static_cast<TypeMotDePasseCrypte*>(AValeur));
    return true;
  }
};

bool ToutAZero(std::span<const uint8_t> AOctets) {
  return std::all_of(AOctets.begin(), AOctets.end(), [](uint8_t o) { return o == 0; });
}

void Chiffrer(const QString& AClair, std::span<uint8_t> ABuffer) {
  std::fill(ABuffer.begin(), ABuffer.end(), uint8_t(0));
  if (AClair.isEmpty() && !GChiffrement) return;
  if (!GChiffrement) throw EConvertError(QStringLiteral("Aucun chiffrement des identifiants n'est installé"));
  GChiffrement->Chiffrer(AClair, ABuffer);
}

QString Dechiffrer(std::span<const uint8_t> AOctets) {
  if (!GChiffrement || ToutAZero(AOctets)) return {};
  return GChiffrement->Dechiffrer(AOctets);
}

// Identical bytes are equal; else the clear texts without regard to case,
// wiped once compared; without a cipher, the bytes.
int Ordre(std::span<const uint8_t> A, std::span<const uint8_t> B) {
  const int octets = std::memcmp(A.data(), B.data(), A.size());
  if (octets == 0) return 0;
  if (!GChiffrement) return Signe(octets);
  QString a = Dechiffrer(A), b = Dechiffrer(B);
  const int r = Signe(AnsiCompareText(a, b));
  EffacerTexte(a);
  EffacerTexte(b);
  return r;
}

template <class R>
const TTypeInfo* InfoValeurCryptee(const char* ANom) {
  static const TTypeInfo tableau = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "Array";
    t.Size = R::size();
    t.ElemType = TypeInfo<uint8_t>();
    return t;
  }();
  static const TFieldInfo champs[] = {{"FValeurCryptee", 0, &tableau}};
  static const TTypeInfo info = detail::InfoRecord<R>(ANom, champs);
  return &info;
}
}  // namespace

const TTypeInfo* KvoTypeInfo(const TypeLoginCrypte*) {
  static const TTypeInfo* const info =
      AvecAttributs(InfoValeurCryptee<TypeLoginCrypte>("TypeLoginCrypte"),
                    TAttributsType{.Comparateur = &TComparerLoginCrypte::ComparerLoginsCryptes});
  return info;
}

const TTypeInfo* KvoTypeInfo(const TypeMotDePasseCrypte*) {
  static const TTypeInfo* const info =
      AvecAttributs(InfoValeurCryptee<TypeMotDePasseCrypte>("TypeMotDePasseCrypte"),
                    TAttributsType{.Comparateur = &TComparerLoginCrypte::ComparerMotsDePasseCryptes,
                                     .StringRepr = DefaultStringRepr<TStringReprMotDePasseCrypte>()});
  return info;
}

const TChiffrementIdentifiants* DefinirChiffrementIdentifiants(const TChiffrementIdentifiants* AChiffrement) {
  const TChiffrementIdentifiants* ancien = GChiffrement;
  GChiffrement = AChiffrement;
  return ancien;
}

bool ChiffrementIdentifiantsInstalle() { return GChiffrement != nullptr; }

void EncoderLoginCrypte(TypeLoginCrypte& ALogin, const QString& AClair) {
  QString clair = AnsiUpperCase(Trim(AClair));
  Chiffrer(clair, ALogin.Octets());
  EffacerTexte(clair);
}

void EncoderMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const QString& AClair) {
  if (AClair.isEmpty()) {
    AMotDePasse.FValeurCryptee.fill(0);
    return;
  }
  QString clair = AnsiUpperCase(AClair);
  Chiffrer(clair, AMotDePasse.Octets());
  EffacerTexte(clair);
}

QString DecoderLoginCrypte(const TypeLoginCrypte& ALogin) { return Dechiffrer(ALogin.Octets()); }
QString DecoderMotDePasseCrypte(const TypeMotDePasseCrypte& AMotDePasse) { return Dechiffrer(AMotDePasse.Octets()); }

void EffacerTexte(QString& ATexte) {
  if (ATexte.isEmpty()) return;
  std::fill(ATexte.data(), ATexte.data() + ATexte.size(), QChar(0));
  ATexte.clear();
}

void LoginCrypteDepuisHexa(const QString& AText, TypeLoginCrypte& ALogin) { DepuisHexa(AText, ALogin); }
QString LoginCrypteEnHexa(const TypeLoginCrypte& ALogin) { return EnHexa(ALogin.Octets()); }

void MotDePasseCrypteDepuisHexa(const QString& AText, TypeMotDePasseCrypte& AMotDePasse) {
  DepuisHexa(AText, AMotDePasse);
}
QString MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& AMotDePasse) { return EnHexa(AMotDePasse.Octets()); }

int OrdreLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return &A == &B ? 0 : Ordre(A.Octets(), B.Octets());
}

int OrdreMotsDePasseCryptes(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  return &A == &B ? 0 : Ordre(A.Octets(), B.Octets());
}

int32_t TComparerLoginCrypte::ComparerLoginsCryptes(const void* A, const void* B) {
  return OrdreLoginsCryptes(*static_cast<const TypeLoginCrypte*>(A), *static_cast<const TypeLoginCrypte*>(B));
}

int32_t TComparerLoginCrypte::ComparerMotsDePasseCryptes(const void* A, const void* B) {
  return OrdreMotsDePasseCryptes(*static_cast<const TypeMotDePasseCrypte*>(A),
                                 *static_cast<const TypeMotDePasseCrypte*>(B));
}

}  // namespace kvo
