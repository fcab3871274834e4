#pragma once
// Messages and numbers as text.
//
// Format implements the Delphi format syntax so that message texts are pasted
// verbatim: "%[index:][-][width][.prec]type" with the types d u x (integers),
// e f g n m (reals), s (texts and characters), p (pointers), and "%%". Width
// and precision may be "*" (taken from the arguments). A missing argument, an
// argument of the wrong kind, an unknown type or a dangling "%" raises
// EConvertError "Format '...' incorrect ou incompatible avec l'argument".
//
//   Format("%0:d-%1:s", {7, "x"})        == "7-x"
//   Format("%.2x_%.8x", {3, 42})          == "03_0000002A"
//   Format("%5d|%-5d|", {42, 42})         == "   42|42   |"
//   Format("%.2f", {1.005}, ReglagesInvariants()) == "1.00"   (the double is 1.00499...)
//
// Reals are rounded to at most 15 significant digits, exact ties away from
// zero; -0 prints as 0; NaN and the infinities print as "NAN", "INF", "-INF".
#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "core/rtl/FormatSettings.h"

namespace kvo {

// One argument of Format. It refers to texts without copying them, so an
// argument list lives only for the call it is written in.
class TFormatArg {
 public:
  enum class TGenre : uint8_t { Entier32, Entier64, NonSigne32, NonSigne64, Reel, Texte, TexteUtf8, Pointeur };

  TFormatArg(int v) : FGenre(TGenre::Entier32) { FValeur.Entier = v; }
  TFormatArg(long v) : FGenre(TGenre::Entier64) { FValeur.Entier = v; }
  TFormatArg(long long v) : FGenre(TGenre::Entier64) { FValeur.Entier = v; }
  TFormatArg(unsigned v) : FGenre(TGenre::NonSigne32) { FValeur.NonSigne = v; }
  TFormatArg(unsigned long v) : FGenre(TGenre::NonSigne64) { FValeur.NonSigne = v; }
  TFormatArg(unsigned long long v) : FGenre(TGenre::NonSigne64) { FValeur.NonSigne = v; }
  TFormatArg(double v) : FGenre(TGenre::Reel) { FValeur.Reel = v; }
  TFormatArg(long double v) : FGenre(TGenre::Reel) { FValeur.Reel = v; }
  TFormatArg(const QString& v) : FGenre(TGenre::Texte) { DefinirTexte(v.constData(), v.size()); }
  TFormatArg(QStringView v) : FGenre(TGenre::Texte) { DefinirTexte(v.data(), v.size()); }
  TFormatArg(const QChar& v) : FGenre(TGenre::Texte) { DefinirTexte(&v, 1); }
  TFormatArg(const char* v) : FGenre(TGenre::TexteUtf8) { FValeur.Utf8 = v; }
  TFormatArg(std::nullptr_t) : FGenre(TGenre::Pointeur) { FValeur.Pointeur = nullptr; }
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
  TFormatArg(T* v) : FGenre(TGenre::Pointeur) {
    FValeur.Pointeur = const_cast<const void*>(static_cast<const volatile void*>(v));
  }
  // A Boolean or a lone char is a mistake in a message argument, not a number.
  TFormatArg(bool) = delete;
  TFormatArg(char) = delete;

  TGenre Genre() const { return FGenre; }
  int64_t Entier() const { return FValeur.Entier; }
  uint64_t NonSigne() const { return FValeur.NonSigne; }
  long double Reel() const { return FValeur.Reel; }
  const void* Pointeur() const { return FValeur.Pointeur; }
  // The text of a Texte or TexteUtf8 argument.
  QString Texte() const;

 private:
  void DefinirTexte(const QChar* ADonnees, qsizetype ALongueur) {
    FValeur.Texte.Donnees = ADonnees;
    FValeur.Texte.Longueur = ALongueur;
  }
  TGenre FGenre;
  union {
    int64_t Entier;
    uint64_t NonSigne;
    long double Reel;
    const void* Pointeur;
    const char* Utf8;
    struct {
      const QChar* Donnees;
      qsizetype Longueur;
    } Texte;
  } FValeur;
};

using TFormatArgs = std::span<const TFormatArg>;

// With the French settings (decimal ","), or the settings given.
QString Format(const QString& AFormat, std::initializer_list<TFormatArg> AArgs);
QString Format(const QString& AFormat, std::initializer_list<TFormatArg> AArgs, const TFormatSettings& AReglages);
QString Format(const QString& AFormat, TFormatArgs AArgs, const TFormatSettings& AReglages = ReglagesFrancais());

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Delphi's FloatToStrF: general (shorter of fixed and scientific, APrecision
// significant digits, exponent of at least ADigits digits), exponent
// ("1,23450000000000E+003"), fixed (ADigits decimals), number (fixed with
// thousands separators), currency (number with the currency string).
QString FloatToStrF(long double AValeur, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings& AReglages = ReglagesFrancais());

// The general form used by every text output: at most APrecision significant
// digits, trailing zeros dropped; fixed notation when the value is at least
// 0.0001 and has no more than APrecision integer digits, otherwise
// "d.dddE[-]x" with the shortest exponent. The table:
//   0.5 -> "0,5" (invariant "0.5"); 1e-5 -> "1E-5"; 0.0001 -> "0,0001";
//   123456789012345678 -> "1,23456789012346E17"; 1e20 -> "1E20"; 1e15 -> "1E15";
//   -0.0 -> "0"; NaN -> "NAN"; +inf -> "INF"; -inf -> "-INF".
QString FloatToStrGeneral(long double AValeur, int APrecision = 15, const TFormatSettings& AReglages = ReglagesFrancais());
QString FloatToStr(long double AValeur, const TFormatSettings& AReglages = ReglagesFrancais());

// Delphi's FormatFloat masks: "0" digit, "#" optional digit, "." decimal
// separator, "," thousands, "E+"/"E-"/"e+"/"e-" exponent, quoted literals,
// up to three sections "positive;negative;zero". FormatFloat("0.00", 2.5) == "2,50".
QString FormatFloat(const QString& AFormat, long double AValeur, const TFormatSettings& AReglages = ReglagesFrancais());

QString IntToStr(int64_t AValeur);
// Upper-case hexadecimal, at least ADigits digits; a negative 32-bit value
// shows its 8 two's-complement digits, a negative 64-bit value its 16.
QString IntToHex(int32_t AValeur, int ADigits);
QString IntToHex(int64_t AValeur, int ADigits);

// Integer texts: leading blanks, an optional sign, decimal digits or
// hexadecimal after "$" or "0x"; nothing may follow. Out of range is an error.
// StrToInt raises EConvertError "'%s' n'est pas une valeur entière correcte".
bool TryStrToInt(const QString& ATexte, int32_t& AValeur);
bool TryStrToInt64(const QString& ATexte, int64_t& AValeur);
int32_t StrToInt(const QString& ATexte);
int64_t StrToInt64(const QString& ATexte);
int32_t StrToIntDef(const QString& ATexte, int32_t ADefaut);
int64_t StrToInt64Def(const QString& ATexte, int64_t ADefaut);

// Real texts: blanks around, an optional sign, digits with the settings'
// decimal separator, an optional exponent "E[+-]n"; no thousands separators.
// StrToFloat raises EConvertError "'%s' n'est pas une valeur en virgule flottante correcte".
bool TryStrToFloat(const QString& ATexte, double& AValeur, const TFormatSettings& AReglages = ReglagesFrancais());
double StrToFloat(const QString& ATexte, const TFormatSettings& AReglages = ReglagesFrancais());
double StrToFloatDef(const QString& ATexte, double ADefaut, const TFormatSettings& AReglages = ReglagesFrancais());

}  // namespace kvo
