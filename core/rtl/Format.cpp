#include "core/rtl/Format.h"

#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/rtl/Exceptions.h"

namespace kvo {

QString TFormatArg::Texte() const {
  if (FGenre == TGenre::TexteUtf8) return QString::fromUtf8(FValeur.Utf8 ? FValeur.Utf8 : "");
  return QString(FValeur.Texte.Donnees, FValeur.Texte.Longueur);
}

// ---------------------------------------------------------------------------
// Decimal digits of a real

namespace {

constexpr int kSansLimite = std::numeric_limits<int>::max() / 4;

// |x| = 0.Chiffres x 10^Exposant; Chiffres has no trailing zero; empty for zero.
struct TDecimal {
  bool Negatif = false;
  std::string Chiffres;
  int Exposant = 0;
  bool EstNul() const { return Chiffres.empty(); }
};

// Rounds |x| to at most AMaxSignificatifs significant digits and at most
// AMaxDecimales digits after the point, ties away from zero as the decimal
// text would round them. 60 significant digits of the binary value are read
// first, far more than a double or an extended holds, so the decimal rounding
// below sees the value's own digits.
// Significant digits of |x| (x != 0) in AChiffres, and the exponent of the first one.
int Chiffres(long double x, int APrecision, std::string& AChiffres) {
  char tampon[128];
  const auto res = [&] {
    const double d = static_cast<double>(x);
    if (static_cast<long double>(d) == x)
      return std::to_chars(tampon, tampon + sizeof tampon, std::fabs(d), std::chars_format::scientific, APrecision - 1);
    return std::to_chars(tampon, tampon + sizeof tampon, std::fabs(x), std::chars_format::scientific, APrecision - 1);
  }();
  const char* p = tampon;
  AChiffres.clear();
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') AChiffres.push_back(*p);
  int exposant = 0;
  if (p < res.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exposant);
  return exposant;
}

// Rounds |x| to at most AMaxSignificatifs significant digits and at most
// AMaxDecimales digits after the point, ties away from zero as the decimal
// text would round them. The digits are first read at 17 significant digits
// (correctly rounded); when more are asked for, or when the digit past the
// rounding place is a 4 or a 5 (a tie could hide there), they are read again at 60 digits, far more than a
// double or an extended holds, so the decimal rounding sees the value's own digits.
TDecimal Decomposer(long double x, int AMaxSignificatifs, int AMaxDecimales) {
  TDecimal d;
  d.Negatif = std::signbit(x);
  if (x == 0) return d;
  std::string chiffres;
  chiffres.reserve(60);
  d.Exposant = Chiffres(x, 17, chiffres) + 1;
  auto place = [&] {
    return std::min<long long>(AMaxSignificatifs, static_cast<long long>(d.Exposant) + AMaxDecimales);
  };
  long long t = place();
  if (t >= static_cast<long long>(chiffres.size()) ||
      (t >= 0 && (chiffres[std::size_t(t)] == '4' || chiffres[std::size_t(t)] == '5'))) {
    d.Exposant = Chiffres(x, 60, chiffres) + 1;
    t = place();
  }
  if (t < 0) return TDecimal{d.Negatif, {}, 0};
  if (t >= static_cast<long long>(chiffres.size())) t = static_cast<long long>(chiffres.size());
  const bool arrondirHaut = t < static_cast<long long>(chiffres.size()) && chiffres[std::size_t(t)] >= '5';
  chiffres.resize(std::size_t(t));
  if (arrondirHaut) {
    std::size_t i = chiffres.size();
    while (i > 0 && chiffres[i - 1] == '9') chiffres[--i] = '0';
    if (i == 0) {  // 0.999.. became 1.000..
      chiffres.assign(1, '1');
      ++d.Exposant;
    } else {
      ++chiffres[i - 1];
    }
  }
  while (!chiffres.empty() && chiffres.back() == '0') chiffres.pop_back();
  if (chiffres.empty()) return TDecimal{d.Negatif, {}, 0};
  d.Chiffres = std::move(chiffres);
  return d;
}

char ChiffreA(const TDecimal& d, long long i) {
  return i >= 0 && i < static_cast<long long>(d.Chiffres.size()) ? d.Chiffres[std::size_t(i)] : '0';
}

void AjouterExposant(QString& r, int e, int AChiffresMin, bool APlus) {
  r += u'E';
  if (e < 0) {
    r += u'-';
    e = -e;
  } else if (APlus) {
    r += u'+';
  }
  QString n = QString::number(e);
  if (n.size() < AChiffresMin) r += QString(AChiffresMin - n.size(), u'0');
  r += n;
}

QString TexteSpecial(long double x) {
  if (std::isnan(x)) return QStringLiteral("NAN");
  return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

QString TexteGeneral(const TDecimal& d, int APrecision, int AChiffresExposant, const TFormatSettings& s) {
  if (d.EstNul()) return QStringLiteral("0");
  QString r;
  if (d.Negatif) r += u'-';
  const int n = int(d.Chiffres.size());
  if (d.Exposant > APrecision || d.Exposant < -3) {
    r += QLatin1Char(d.Chiffres[0]);
    if (n > 1) {
      r += s.DecimalSeparator;
      r += QLatin1String(d.Chiffres.data() + 1, n - 1);
    }
    AjouterExposant(r, d.Exposant - 1, AChiffresExposant, false);
  } else if (d.Exposant <= 0) {
    r += u'0';
    r += s.DecimalSeparator;
    r += QString(-d.Exposant, u'0');
    r += QLatin1String(d.Chiffres.data(), n);
  } else {
    for (int i = 0; i < d.Exposant; ++i) r += QLatin1Char(ChiffreA(d, i));
    if (n > d.Exposant) {
      r += s.DecimalSeparator;
      r += QLatin1String(d.Chiffres.data() + d.Exposant, n - d.Exposant);
    }
  }
  return r;
}

QString TexteExposant(const TDecimal& d, int APrecision, int AChiffresExposant, const TFormatSettings& s) {
  QString r;
  if (d.Negatif && !d.EstNul()) r += u'-';
  r += QLatin1Char(ChiffreA(d, 0));
  if (APrecision > 1) {
    r += s.DecimalSeparator;
    for (int i = 1; i < APrecision; ++i) r += QLatin1Char(ChiffreA(d, i));
  }
  AjouterExposant(r, d.EstNul() ? 0 : d.Exposant - 1, AChiffresExposant, true);
  return r;
}

// Fixed notation of |d| (no sign), ADecimales digits after the separator.
QString TexteFixeAbsolu(const TDecimal& d, int ADecimales, bool AMilliers, const TFormatSettings& s) {
  QString r;
  const int entiers = std::max(d.Exposant, 1);
  for (int i = 0; i < entiers; ++i) {
    r += QLatin1Char(d.Exposant > 0 ? ChiffreA(d, i) : '0');
    const int restants = entiers - 1 - i;
    if (AMilliers && restants > 0 && restants % 3 == 0) r += s.ThousandSeparator;
  }
  if (ADecimales > 0) {
    r += s.DecimalSeparator;
    for (int i = 0; i < ADecimales; ++i) r += QLatin1Char(ChiffreA(d, static_cast<long long>(d.Exposant) + i));
  }
  return r;
}

// Fixed, number and currency forms. Values with more than AMaxEntiers integer
// digits fall back to the exponent form, as Delphi's fixed formats do.
QString TexteFixe(long double x, TFloatFormat f, int APrecision, int ADecimales, int AMaxEntiers,
                  const TFormatSettings& s) {
  ADecimales = std::clamp(ADecimales, 0, 18);
  const TDecimal d = Decomposer(x, APrecision, ADecimales);
  if (d.Exposant > AMaxEntiers) return TexteExposant(Decomposer(x, APrecision, kSansLimite), APrecision, 3, s);
  const bool negatif = d.Negatif && !d.EstNul();
  QString nombre = TexteFixeAbsolu(d, ADecimales, f != TFloatFormat::ffFixed, s);
  if (f != TFloatFormat::ffCurrency) return negatif ? u'-' + nombre : nombre;
  static const char* const kPositifs[] = {"$n", "n$", "$ n", "n $"};
  static const char* const kNegatifs[] = {"($n)", "-$n", "$-n", "$n-", "(n$)", "-n$", "n-$", "n$-",
                                          "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)"};
  const char* modele = negatif ? kNegatifs[std::clamp(s.NegCurrFormat, 0, 15)] : kPositifs[std::clamp(s.CurrencyFormat, 0, 3)];
  QString r;
  for (const char* c = modele; *c; ++c) {
    if (*c == 'n')
      r += nombre;
    else if (*c == '$')
      r += s.CurrencyString;
    else
      r += QLatin1Char(*c);
  }
  return r;
}

}  // namespace

QString FloatToStrF(long double AValeur, TFloatFormat AFormat, int APrecision, int ADigits, const TFormatSettings& s) {
  if (!std::isfinite(AValeur)) return TexteSpecial(AValeur);
  APrecision = std::clamp(APrecision, 1, 40);
  switch (AFormat) {
    case TFloatFormat::ffGeneral:
      return TexteGeneral(Decomposer(AValeur, APrecision, kSansLimite), APrecision, std::clamp(ADigits, 0, 4), s);
    case TFloatFormat::ffExponent:
      return TexteExposant(Decomposer(AValeur, APrecision, kSansLimite), APrecision, std::clamp(ADigits, 0, 4), s);
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency:
      return TexteFixe(AValeur, AFormat, APrecision, ADigits, APrecision, s);
  }
  return {};
}

QString FloatToStrGeneral(long double AValeur, int APrecision, const TFormatSettings& AReglages) {
  return FloatToStrF(AValeur, TFloatFormat::ffGeneral, APrecision, 0, AReglages);
}

QString FloatToStr(long double AValeur, const TFormatSettings& AReglages) {
  return FloatToStrGeneral(AValeur, 15, AReglages);
}

// ---------------------------------------------------------------------------
// Format

namespace {

[[noreturn]] void ErreurFormat(const QString& AFormat) {
  throw EConvertError(MessageRtl(TMessageRtl::FormatInvalide).replace(QStringLiteral("%s"), AFormat));
}

QString ChiffresNonSignes(uint64_t v, int ABase, int APrecision) {
  char tampon[32];
  auto res = std::to_chars(tampon, tampon + sizeof tampon, v, ABase);
  for (char* p = tampon; p < res.ptr; ++p)
    if (*p >= 'a') *p = char(*p - 'a' + 'A');
  const int n = int(res.ptr - tampon);
  if (APrecision <= n) return QString::fromLatin1(tampon, n);
  QString r(APrecision - n, u'0');
  r += QLatin1String(tampon, n);
  return r;
}

class TFormateur {
 public:
  TFormateur(const QString& AFormat, TFormatArgs AArgs, const TFormatSettings& AReglages)
      : FFormat(AFormat), FArgs(AArgs), FReglages(AReglages) {}

  QString Executer() {
    FResultat.reserve(FFormat.size() + 16 * qsizetype(FArgs.size()));
    const QChar* debut = FFormat.constData();
    FP = debut;
    FFin = debut + FFormat.size();
    while (FP < FFin) {
      const QChar* litteral = FP;
      while (FP < FFin && *FP != u'%') ++FP;
      FResultat.append(litteral, FP - litteral);
      if (FP == FFin) break;
      ++FP;
      if (FP == FFin) Erreur();
      if (*FP == u'%') {
        FResultat += u'%';
        ++FP;
        continue;
      }
      Specificateur();
    }
    return FResultat;
  }

 private:
  [[noreturn]] void Erreur() const { ErreurFormat(FFormat); }

  const TFormatArg& ArgumentSuivant() {
    if (FIndice >= FArgs.size()) Erreur();
    return FArgs[FIndice++];
  }

  // Digits or "*"; -1 when neither.
  int Nombre() {
    if (FP < FFin && *FP == u'*') {
      ++FP;
      const TFormatArg& a = ArgumentSuivant();
      if (a.Genre() != TFormatArg::TGenre::Entier32 && a.Genre() != TFormatArg::TGenre::Entier64) Erreur();
      return int(std::clamp<int64_t>(a.Entier(), -1, kMaxLargeur));
    }
    if (FP >= FFin || FP->unicode() < u'0' || FP->unicode() > u'9') return -1;
    int n = 0;
    while (FP < FFin && FP->unicode() >= u'0' && FP->unicode() <= u'9') {
      n = n * 10 + (FP->unicode() - u'0');
      if (n > kMaxLargeur) Erreur();
      ++FP;
    }
    return n;
  }

  void Specificateur() {
    int n = Nombre();
    if (n >= 0 && FP < FFin && *FP == u':') {
      FIndice = std::size_t(n);
      ++FP;
      n = -1;
    }
    bool aGauche = false;
    if (n < 0 && FP < FFin && *FP == u'-') {
      aGauche = true;
      ++FP;
    }
    const int largeur = n >= 0 ? n : Nombre();
    int precision = -1;
    if (FP < FFin && *FP == u'.') {
      ++FP;
      precision = std::max(Nombre(), 0);
    }
    if (FP >= FFin) Erreur();
    const char16_t type = FP->toUpper().unicode();
    ++FP;
    const QString texte = Convertir(type, ArgumentSuivant(), precision);
    const qsizetype blancs = largeur - texte.size();
    if (blancs > 0 && !aGauche) FResultat.append(QString(blancs, u' '));
    FResultat += texte;
    if (blancs > 0 && aGauche) FResultat.append(QString(blancs, u' '));
  }

  QString Convertir(char16_t AType, const TFormatArg& a, int APrecision) {
    using G = TFormatArg::TGenre;
    const G g = a.Genre();
    const bool entier = g == G::Entier32 || g == G::Entier64 || g == G::NonSigne32 || g == G::NonSigne64;
    // Unsigned view of an integer, at the width it was given with.
    auto nonSigne = [&]() -> uint64_t {
      if (g == G::Entier32) return uint32_t(int32_t(a.Entier()));
      if (g == G::Entier64) return uint64_t(a.Entier());
      return a.NonSigne();
    };
    switch (AType) {
      case u'D': {
        if (!entier) Erreur();
        const bool negatif = (g == G::Entier32 || g == G::Entier64) && a.Entier() < 0;
        const uint64_t absolu = negatif ? uint64_t(0) - uint64_t(a.Entier()) : nonSigne();
        const QString chiffres = ChiffresNonSignes(absolu, 10, APrecision);
        return negatif ? u'-' + chiffres : chiffres;
      }
      case u'U':
        if (!entier) Erreur();
        return ChiffresNonSignes(nonSigne(), 10, APrecision);
      case u'X':
        if (!entier) Erreur();
        return ChiffresNonSignes(nonSigne(), 16, APrecision);
      case u'P':
        if (g != G::Pointeur) Erreur();
        return ChiffresNonSignes(reinterpret_cast<uintptr_t>(a.Pointeur()), 16, int(2 * sizeof(void*)));
      case u'S': {
        if (g != G::Texte && g != G::TexteUtf8) Erreur();
        QString t = a.Texte();
        if (APrecision >= 0 && APrecision < t.size()) t.truncate(APrecision);
        return t;
      }
      case u'E':
      case u'F':
      case u'G':
      case u'N':
      case u'M':
        if (g != G::Reel) Erreur();
        return Reel(AType, a.Reel(), APrecision);
      default:
        Erreur();
    }
  }

  QString Reel(char16_t AType, long double x, int APrecision) {
    if (!std::isfinite(x)) return TexteSpecial(x);
    switch (AType) {
      case u'E':
        return FloatToStrF(x, TFloatFormat::ffExponent, APrecision < 0 ? 15 : APrecision, 3, FReglages);
      case u'G':
        return FloatToStrF(x, TFloatFormat::ffGeneral, APrecision < 0 ? 15 : APrecision, 3, FReglages);
      case u'F':
        return TexteFixe(x, TFloatFormat::ffFixed, 15, APrecision < 0 ? 2 : APrecision, 18, FReglages);
      case u'N':
        return TexteFixe(x, TFloatFormat::ffNumber, 15, APrecision < 0 ? 2 : APrecision, 18, FReglages);
      default:
        return TexteFixe(x, TFloatFormat::ffCurrency, 15, APrecision < 0 ? FReglages.CurrencyDecimals : APrecision, 18,
                         FReglages);
    }
  }

  static constexpr int kMaxLargeur = 1 << 20;  // a width beyond this is a typo, not a layout

  const QString& FFormat;
  TFormatArgs FArgs;
  const TFormatSettings& FReglages;
  const QChar* FP = nullptr;
  const QChar* FFin = nullptr;
  std::size_t FIndice = 0;
  QString FResultat;
};

}  // namespace

QString Format(const QString& AFormat, TFormatArgs AArgs, const TFormatSettings& AReglages) {
  return TFormateur(AFormat, AArgs, AReglages).Executer();
}

QString Format(const QString& AFormat, std::initializer_list<TFormatArg> AArgs, const TFormatSettings& AReglages) {
  return Format(AFormat, TFormatArgs(AArgs.begin(), AArgs.size()), AReglages);
}

QString Format(const QString& AFormat, std::initializer_list<TFormatArg> AArgs) {
  return Format(AFormat, TFormatArgs(AArgs.begin(), AArgs.size()), ReglagesFrancais());
}

// ---------------------------------------------------------------------------
// FormatFloat

namespace {

struct TSectionMasque {
  QStringView Texte;
  int Entiers = 0;          // "0" and "#" before the point
  int PremierZero = -1;     // index of the first "0" among them
  int Decimales = 0;        // "0" and "#" after the point
  int DecimalesMin = 0;     // up to the last "0" after the point
  bool Milliers = false;
  bool Scientifique = false;
  int ChiffresExposant = 0;

  explicit TSectionMasque(QStringView t) : Texte(t) {
    bool point = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
      const QChar c = t[i];
      if (c == u'\'' || c == u'"') {
        const qsizetype fin = t.indexOf(c, i + 1);
        i = fin < 0 ? t.size() : fin;
      } else if (c == u'0' || c == u'#') {
        if (point) {
          ++Decimales;
          if (c == u'0') DecimalesMin = Decimales;
        } else {
          if (c == u'0' && PremierZero < 0) PremierZero = Entiers;
          ++Entiers;
        }
      } else if (c == u'.') {
        point = true;
      } else if (c == u',') {
        if (!point) Milliers = true;
      } else if ((c == u'E' || c == u'e') && i + 1 < t.size() && (t[i + 1] == u'+' || t[i + 1] == u'-')) {
        Scientifique = true;
        i += 2;
        while (i < t.size() && t[i] == u'0') {
          ++ChiffresExposant;
          ++i;
        }
        break;
      }
    }
  }
};

QString AppliquerMasque(const TSectionMasque& m, long double x, bool ASigne, const TFormatSettings& s) {
  std::string entiers, decimales;
  int exposant = 0;
  if (m.Scientifique) {
    const TDecimal d = Decomposer(x, std::max(m.Entiers + m.Decimales, 1), kSansLimite);
    exposant = d.EstNul() ? 0 : d.Exposant - m.Entiers;
    for (int i = 0; i < m.Entiers; ++i) entiers.push_back(ChiffreA(d, i));
    for (int i = 0; i < m.Decimales; ++i) decimales.push_back(ChiffreA(d, m.Entiers + i));
    while (!entiers.empty() && entiers.front() == '0') entiers.erase(entiers.begin());
  } else {
    const TDecimal d = Decomposer(x, 18, m.Decimales);
    for (int i = 0; i < d.Exposant; ++i) entiers.push_back(ChiffreA(d, i));
    for (int i = 0; i < m.Decimales; ++i) decimales.push_back(ChiffreA(d, static_cast<long long>(d.Exposant) + i));
  }
  const int minEntiers = m.PremierZero < 0 ? 0 : m.Entiers - m.PremierZero;
  if (int(entiers.size()) < minEntiers) entiers.insert(0, std::size_t(minEntiers) - entiers.size(), '0');
  while (int(decimales.size()) > m.DecimalesMin && decimales.back() == '0') decimales.pop_back();

  QString r;
  if (ASigne) r += u'-';
  const int surplus = int(entiers.size()) - m.Entiers;
  int placeEntier = 0, placeDecimale = 0;
  bool point = false;
  auto emettreChiffre = [&](int i) {
    r += QLatin1Char(entiers[std::size_t(i)]);
    const int restants = int(entiers.size()) - 1 - i;
    if (m.Milliers && restants > 0 && restants % 3 == 0) r += s.ThousandSeparator;
  };
  const QStringView t = m.Texte;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == u'\'' || c == u'"') {
      qsizetype fin = t.indexOf(c, i + 1);
      if (fin < 0) fin = t.size();
      r += t.mid(i + 1, fin - i - 1);
      i = fin;
    } else if ((c == u'0' || c == u'#') && !point) {
      if (placeEntier == 0)
        for (int k = 0; k < surplus; ++k) emettreChiffre(k);
      const int indice = placeEntier + surplus;
      if (indice >= 0) emettreChiffre(indice);
      ++placeEntier;
    } else if ((c == u'0' || c == u'#') && point) {
      if (placeDecimale < int(decimales.size())) r += QLatin1Char(decimales[std::size_t(placeDecimale)]);
      ++placeDecimale;
    } else if (c == u'.' && !point) {
      point = true;
      if (m.Entiers == 0 && surplus > 0)
        for (int k = 0; k < surplus; ++k) emettreChiffre(k);
      if (!decimales.empty()) r += s.DecimalSeparator;
    } else if (c == u',') {
    } else if ((c == u'E' || c == u'e') && m.Scientifique && i + 1 < t.size() && (t[i + 1] == u'+' || t[i + 1] == u'-')) {
      r += c;
      if (exposant < 0)
        r += u'-';
      else if (t[i + 1] == u'+')
        r += u'+';
      const QString n = QString::number(std::abs(exposant));
      if (n.size() < m.ChiffresExposant) r += QString(m.ChiffresExposant - n.size(), u'0');
      r += n;
      i += 2;
      while (i < t.size() && t[i] == u'0') ++i;
      --i;
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace

QString FormatFloat(const QString& AFormat, long double AValeur, const TFormatSettings& s) {
  if (!std::isfinite(AValeur)) return TexteSpecial(AValeur);
  if (AFormat.isEmpty()) return FloatToStrGeneral(AValeur, 15, s);
  QList<QStringView> sections;
  {
    qsizetype debut = 0;
    QChar guillemet;
    for (qsizetype i = 0; i < AFormat.size(); ++i) {
      const QChar c = AFormat[i];
      if (!guillemet.isNull()) {
        if (c == guillemet) guillemet = QChar();
      } else if (c == u'\'' || c == u'"') {
        guillemet = c;
      } else if (c == u';' && sections.size() < 2) {
        sections.append(QStringView(AFormat).mid(debut, i - debut));
        debut = i + 1;
      }
    }
    sections.append(QStringView(AFormat).mid(debut));
  }
  const bool negatif = std::signbit(AValeur);
  const long double absolu = std::fabs(AValeur);
  const bool sectionNegative = negatif && sections.size() > 1 && !sections[1].isEmpty();
  const TSectionMasque masque(sectionNegative ? sections[1] : sections[0]);
  // The zero section applies when the value rounds to zero under the mask.
  const TDecimal arrondi =
      masque.Scientifique ? Decomposer(absolu, std::max(masque.Entiers + masque.Decimales, 1), kSansLimite)
                          : Decomposer(absolu, 18, masque.Decimales);
  if (arrondi.EstNul()) {
    if (sections.size() > 2 && !sections[2].isEmpty()) return AppliquerMasque(TSectionMasque(sections[2]), 0, false, s);
    return AppliquerMasque(TSectionMasque(sections[0]), 0, false, s);
  }
  return AppliquerMasque(masque, absolu, negatif && !sectionNegative, s);
}

// ---------------------------------------------------------------------------
// Integers

QString IntToStr(int64_t AValeur) { return QString::number(AValeur); }

QString IntToHex(int32_t AValeur, int ADigits) { return ChiffresNonSignes(uint32_t(AValeur), 16, ADigits); }

QString IntToHex(int64_t AValeur, int ADigits) { return ChiffresNonSignes(uint64_t(AValeur), 16, ADigits); }

namespace {

// Value and sign of an integer text; AMaxHexa is the largest hexadecimal
// magnitude (hexadecimal texts may spell the two's complement: "$FFFFFFFF" is -1).
bool LireEntier(const QString& s, uint64_t AMaxPositif, uint64_t AMaxNegatif, uint64_t AMaxHexa, bool& ANegatif,
                uint64_t& AMagnitude, bool& AHexa) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i] == u' ') ++i;
  ANegatif = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) ANegatif = s[i++] == u'-';
  AHexa = false;
  if (i < n && s[i] == u'$') {
    AHexa = true;
    ++i;
  } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    AHexa = true;
    i += 2;
  }
  if (i >= n) return false;
  const uint64_t base = AHexa ? 16 : 10;
  const uint64_t max = AHexa ? AMaxHexa : (ANegatif ? AMaxNegatif : AMaxPositif);
  uint64_t v = 0;
  for (; i < n; ++i) {
    const char16_t c = s[i].unicode();
    uint64_t chiffre;
    if (c >= u'0' && c <= u'9')
      chiffre = c - u'0';
    else if (AHexa && c >= u'a' && c <= u'f')
      chiffre = c - u'a' + 10;
    else if (AHexa && c >= u'A' && c <= u'F')
      chiffre = c - u'A' + 10;
    else
      return false;
    if (v > (max - chiffre) / base) return false;
    v = v * base + chiffre;
  }
  AMagnitude = v;
  return true;
}

}  // namespace

bool TryStrToInt(const QString& ATexte, int32_t& AValeur) {
  bool negatif, hexa;
  uint64_t m;
  if (!LireEntier(ATexte, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, negatif, m, hexa)) return false;
  const uint32_t bits = uint32_t(m);
  AValeur = int32_t(negatif ? uint32_t(0) - bits : bits);
  return true;
}

bool TryStrToInt64(const QString& ATexte, int64_t& AValeur) {
  bool negatif, hexa;
  uint64_t m;
  if (!LireEntier(ATexte, 0x7FFFFFFFFFFFFFFFull, 0x8000000000000000ull, ~0ull, negatif, m, hexa)) return false;
  AValeur = int64_t(negatif ? uint64_t(0) - m : m);
  return true;
}

namespace {
[[noreturn]] void ErreurEntier(const QString& ATexte) {
  throw EConvertError(Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {ATexte}));
}
}  // namespace

int32_t StrToInt(const QString& ATexte) {
  int32_t v;
  if (!TryStrToInt(ATexte, v)) ErreurEntier(ATexte);
  return v;
}

int64_t StrToInt64(const QString& ATexte) {
  int64_t v;
  if (!TryStrToInt64(ATexte, v)) ErreurEntier(ATexte);
  return v;
}

int32_t StrToIntDef(const QString& ATexte, int32_t ADefaut) {
  int32_t v;
  return TryStrToInt(ATexte, v) ? v : ADefaut;
}

int64_t StrToInt64Def(const QString& ATexte, int64_t ADefaut) {
  int64_t v;
  return TryStrToInt64(ATexte, v) ? v : ADefaut;
}

// ---------------------------------------------------------------------------
// Reals

bool TryStrToFloat(const QString& ATexte, double& AValeur, const TFormatSettings& AReglages) {
  // The text is rewritten in the C form ("." decimal) and read with
  // from_chars, which ignores the process locale.
  std::string c;
  c.reserve(std::size_t(ATexte.size()));
  qsizetype i = 0, n = ATexte.size();
  while (i < n && ATexte[i] == u' ') ++i;
  while (n > i && ATexte[n - 1] == u' ') --n;
  if (i < n && (ATexte[i] == u'+' || ATexte[i] == u'-')) {
    if (ATexte[i] == u'-') c.push_back('-');
    ++i;
  }
  int chiffres = 0;
  for (; i < n && ATexte[i].unicode() >= u'0' && ATexte[i].unicode() <= u'9'; ++i, ++chiffres)
    c.push_back(char(ATexte[i].unicode()));
  if (i < n && ATexte[i] == AReglages.DecimalSeparator) {
    c.push_back('.');
    for (++i; i < n && ATexte[i].unicode() >= u'0' && ATexte[i].unicode() <= u'9'; ++i, ++chiffres)
      c.push_back(char(ATexte[i].unicode()));
  }
  if (chiffres == 0) return false;
  if (i < n && (ATexte[i] == u'e' || ATexte[i] == u'E')) {
    c.push_back('e');
    ++i;
    if (i < n && (ATexte[i] == u'+' || ATexte[i] == u'-')) c.push_back(char(ATexte[i++].unicode()));
    int chiffresExposant = 0;
    for (; i < n && ATexte[i].unicode() >= u'0' && ATexte[i].unicode() <= u'9'; ++i, ++chiffresExposant)
      c.push_back(char(ATexte[i].unicode()));
    if (chiffresExposant == 0) return false;
  }
  if (i != n) return false;
  double v = 0;
  const auto res = std::from_chars(c.data(), c.data() + c.size(), v);
  if (res.ec != std::errc() || res.ptr != c.data() + c.size()) return false;
  AValeur = v;
  return true;
}

double StrToFloat(const QString& ATexte, const TFormatSettings& AReglages) {
  double v;
  if (!TryStrToFloat(ATexte, v, AReglages))
    throw EConvertError(Format(MessageRtl(TMessageRtl::ValeurFlottanteIncorrecte), {ATexte}));
  return v;
}

double StrToFloatDef(const QString& ATexte, double ADefaut, const TFormatSettings& AReglages) {
  double v;
  return TryStrToFloat(ATexte, v, AReglages) ? v : ADefaut;
}

}  // namespace kvo
