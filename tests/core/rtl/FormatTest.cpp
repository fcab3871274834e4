#include "core/rtl/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>

#include "core/rtl/Exceptions.h"

using namespace kvo;

namespace {
const QChar kNbsp(0x00A0);
}

TEST(Format, DelphiSyntaxTable) {
  const int i = 0;
  struct Cas {
    QString Resultat;
    QString Attendu;
  } cas[] = {
      {Format("%0:d-%1:s", {7, "x"}), "7-x"},
      {Format("%.2x_%.8x", {3, 42}), "03_0000002A"},
      {Format("%5d|%-5d|", {42, 42}), "   42|42   |"},
      {Format("%d %d %d", {-7, int64_t(-9000000000), 4000000000u}), "-7 -9000000000 4000000000"},
      {Format("%.3d|%5.3d|%-6.3d|", {-5, 7, 8}), "-005|  007|008   |"},
      {Format("%u %u", {-1, int64_t(-1)}), "4294967295 18446744073709551615"},
      {Format("%x %x %X", {-1, int64_t(-1), 255u}), "FFFFFFFF FFFFFFFFFFFFFFFF FF"},
      {Format("%s|%.3s|%6s|%-6s|", {"abc", QStringLiteral("élève"), "ab", "ab"}), "abc|élè|    ab|ab    |"},
      {Format("%1:s %0:s %s", {"a", "b", "c"}), "b a b"},  // after an index the next argument follows it
      {Format("%*d|%-*d|%.*f", {4, 1, 3, 2, 1, 2.25}), "   1|2  |2,3"},
      {Format("100%% %s", {"sûr"}), "100% sûr"},
      {Format("%s", {QChar(u'é')}), "é"},
      {Format("%p", {static_cast<const void*>(nullptr)}), "0000000000000000"},
      {Format("%p", {&i}).size() == 16 ? QStringLiteral("ok") : QStringLiteral("mauvaise largeur"), "ok"},
      {Format("sans argument", {}), "sans argument"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Resultat, c.Attendu);
}

TEST(Format, RealsUseTheSettings) {
  const TFormatSettings& fr = ReglagesFrancais();
  const TFormatSettings& inv = ReglagesInvariants();
  struct Cas {
    QString Resultat;
    QString Attendu;
  } cas[] = {
      {Format("%f", {1.5}), "1,50"},
      {Format("%.2f", {1.5}, inv), "1.50"},
      {Format("%.0f|%.1f|%.2f", {2.5, 0.25, 0.125}, inv), "3|0.3|0.13"},  // exact ties away from zero
      {Format("%.2f", {1.005}, inv), "1.00"},                             // 1.005 is 1.00499999... in binary
      {Format("%.2f", {-0.001}, inv), "0.00"},                            // no "-0.00"
      {Format("%8.2f|", {-3.14159}, inv), "   -3.14|"},
      {Format("%e", {1234.5}), "1,23450000000000E+003"},
      {Format("%.3e", {-0.00012345}, inv), "-1.23E-004"},
      {Format("%g|%g", {0.5, 1e20}, inv), "0.5|1E020"},
      {Format("%n", {1234567.891}), QStringLiteral("1") + kNbsp + "234" + kNbsp + "567,89"},
      {Format("%.0n", {-999.5}, inv), "-1,000"},
      {Format("%m", {1234.5}), QStringLiteral("1") + kNbsp + "234,50 €"},
      {Format("%m", {-2.0}), "-2,00 €"},
      {Format("%f|%e", {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}),
       "NAN|-INF"},
      {Format("%.2f", {2.675L}, inv), "2.67"},  // the extended 2.675 is 2.67499999...
  };
  (void)fr;
  for (const auto& c : cas) EXPECT_EQ(c.Resultat, c.Attendu);
}

TEST(Format, BadFormatsRaiseConvertErrorNamingTheFormat) {
  struct Cas {
    const char* Format;
    std::initializer_list<TFormatArg> Args;
  };
  const Cas cas[] = {
      {"%d et %d", {1}},      // missing argument
      {"%s", {}},             // no argument at all
      {"%d", {"x"}},          // text for an integer
      {"%s", {42}},           // integer for a text
      {"%f", {42}},           // integer for a real
      {"%d", {1.5}},          // real for an integer
      {"%p", {1}},            // integer for a pointer
      {"fin %", {1}},         // dangling "%"
      {"%5", {1}},            // no type
      {"%y", {1}},            // unknown type
      {"%2:d", {1, 2}},       // index past the arguments
      {"%99999999999d", {1}}, // width that overflows
  };
  for (const Cas& c : cas) {
    try {
      Format(QString::fromUtf8(c.Format), c.Args);
      ADD_FAILURE() << c.Format;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Format '%1' incorrect ou incompatible avec l'argument").arg(c.Format));
    }
  }
}

TEST(FloatToStr, GeneralFormTable) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas {
    double Valeur;
    const char* Invariant;
  } cas[] = {
      {0.5, "0.5"},
      {1e-5, "1E-5"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1e20, "1E20"},
      {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},
      {-0.0, "0"},
      {0.0, "0"},
      {std::nan(""), "NAN"},
      {inf, "INF"},
      {-inf, "-INF"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.5e-7, "-2.5E-7"},
      {100.0, "100"},
      {1.5, "1.5"},
      {0.9999999999999999, "1"},
      {4.9406564584124654e-324, "4.94065645841247E-324"},
      {1.7976931348623157e308, "1.79769313486232E308"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(FloatToStrGeneral(c.Valeur, 15, ReglagesInvariants()), QString::fromLatin1(c.Invariant)) << c.Invariant;
    // The French form differs only by its decimal separator.
    EXPECT_EQ(FloatToStr(c.Valeur), QString::fromLatin1(c.Invariant).replace(u'.', u',')) << c.Invariant;
  }
  EXPECT_EQ(FloatToStrGeneral(2.0 / 3.0, 4, ReglagesInvariants()), "0.6667");
  EXPECT_EQ(FloatToStrGeneral(12345.0, 4, ReglagesInvariants()), "1.235E4");
}

TEST(FloatToStr, FloatToStrFForms) {
  const TFormatSettings& inv = ReglagesInvariants();
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffFixed, 15, 3, inv), "1234.500");
  EXPECT_EQ(FloatToStrF(1234.5, TFloatFormat::ffNumber, 15, 1, inv), "1,234.5");
  EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffCurrency, 15, 2, inv), "-" + QString(QChar(0x00A4)) + "1,234.50");
  EXPECT_EQ(FloatToStrF(1e20, TFloatFormat::ffFixed, 15, 2, inv), "1.00000000000000E+020");  // too wide for fixed
  EXPECT_EQ(FloatToStrF(0, TFloatFormat::ffExponent, 4, 2, inv), "0.000E+00");
}

TEST(FormatFloat, MaskTable) {
  const TFormatSettings& inv = ReglagesInvariants();
  struct Cas {
    const char* Masque;
    double Valeur;
    const char* Attendu;
  } cas[] = {
      {"0.00", 1.5, "1.50"},
      {"0.00", 36.0 / 24.0 * 24.0, "36.00"},
      {"0.00", -0.004, "0.00"},
      {"0.00", 2.675, "2.67"},  // 2.67499999... in binary
      {"0.00", 0.125, "0.13"},
      {"#.##", 0.5, ".5"},
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0", -1234.0, "-1,234"},
      {"000", 7.0, "007"},
      {"0.###", 2.5, "2.5"},
      {"0.0#", 2.0, "2.0"},
      {"0.00E+00", 1234.0, "1.23E+03"},
      {"0.00E-00", 0.0001234, "1.23E-04"},
      {"0.00E-00", 1234.0, "1.23E03"},
      {"0.0;(0.0);'zéro'", -2.25, "(2.3)"},
      {"0.0;(0.0);'zéro'", 0.0, "zéro"},
      {"0.0;;'zéro'", -2.25, "-2.3"},
      {"'Total : '0.00' h'", 3.0, "Total : 3.00 h"},
      {"", 0.5, "0.5"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.Masque), c.Valeur, inv), QString::fromUtf8(c.Attendu)) << c.Masque;
  EXPECT_EQ(FormatFloat("0.00", 1.5), "1,50");
}

TEST(IntegerTexts, ParseTable) {
  struct Cas {
    const char* Texte;
    bool Valide;
    int32_t Valeur;
  } cas[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"  42", true, 42},
      {"+42", true, 42},
      {"-42", true, -42},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, int32_t(-2147483647 - 1)},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"$1F", true, 31},
      {"0x1f", true, 31},
      {"$FFFFFFFF", true, -1},
      {"$100000000", false, 0},
      {"42 ", false, 0},
      {"4 2", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"1.0", false, 0},
      {"abc", false, 0},
      {"99999999999999999999999", false, 0},
  };
  for (const Cas& c : cas) {
    int32_t v = 12345;
    EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.Texte), v), c.Valide) << c.Texte;
    if (c.Valide) {
      EXPECT_EQ(v, c.Valeur) << c.Texte;
    }
    EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.Texte), -99), c.Valide ? c.Valeur : -99) << c.Texte;
  }
  int64_t w;
  EXPECT_TRUE(TryStrToInt64("-9223372036854775808", w));
  EXPECT_EQ(w, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(TryStrToInt64("9223372036854775808", w));
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(int32_t(-1), 2), "FFFFFFFF");
  try {
    StrToInt("douze");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'douze' n'est pas une valeur entière correcte");
  }
}

TEST(RealTexts, ParseTableWithSettings) {
  struct Cas {
    const char* Texte;
    bool FrancaisValide;
    bool InvariantValide;
    double Valeur;
  } cas[] = {
      {"0,5", true, false, 0.5},
      {"0.5", false, true, 0.5},
      {" -1,25E2 ", true, false, -125},
      {"1e-3", true, true, 0.001},
      {",5", true, false, 0.5},
      {"3,", true, false, 3},
      {"12", true, true, 12},
      {"1,2,3", false, false, 0},
      {"1 000,5", false, false, 0},
      {"1e", false, false, 0},
      {"e5", false, false, 0},
      {"", false, false, 0},
      {"NAN", false, false, 0},
      {"1e999", false, false, 0},
  };
  for (const Cas& c : cas) {
    double v = -1;
    EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.Texte), v), c.FrancaisValide) << c.Texte;
    if (c.FrancaisValide) {
      EXPECT_DOUBLE_EQ(v, c.Valeur) << c.Texte;
    }
    EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.Texte), v, ReglagesInvariants()), c.InvariantValide) << c.Texte;
  }
  // Text and back gives the same double for the 15-digit values the program writes.
  for (double x : {0.1, 123.456, -7.25e-9, 1e300})
    EXPECT_EQ(StrToFloat(FloatToStr(x)), x);
  try {
    StrToFloat("1.5");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1.5' n'est pas une valeur en virgule flottante correcte");
  }
}

// The quick 17-digit reading must round exactly as the full expansion does.
TEST(FloatToStr, RoundingAgreesWithTheFullExpansion) {
  auto reference = [](double x, int p) {
    // p significant digits of |x| from 100 digits of its expansion, halves up.
    char t[160];
    auto r = std::to_chars(t, t + sizeof t, std::fabs(x), std::chars_format::scientific, 99);
    std::string chiffres;
    const char* c = t;
    for (; c < r.ptr && *c != 'e'; ++c)
      if (*c != '.') chiffres.push_back(*c);
    // The exponent ends the text, which to_chars does not terminate.
    int e = 0;
    const char* d = c + 1;
    if (d < r.ptr && *d == '+') ++d;
    std::from_chars(d, r.ptr, e);
    const bool haut = chiffres[std::size_t(p)] >= '5';
    chiffres.resize(std::size_t(p));
    if (haut) {
      std::size_t i = chiffres.size();
      while (i > 0 && chiffres[i - 1] == '9') chiffres[--i] = '0';
      if (i == 0) {
        chiffres.insert(chiffres.begin(), '1');
        chiffres.pop_back();
        ++e;
      } else {
        ++chiffres[i - 1];
      }
    }
    QString s = (x < 0 ? "-" : "") + QString(QLatin1Char(chiffres[0]));
    if (p > 1) s += "." + QString::fromLatin1(chiffres.data() + 1, p - 1);
    return s + QStringLiteral("E%1%2").arg(e < 0 ? "-" : "+").arg(std::abs(e), 3, 10, QLatin1Char('0'));
  };
  uint64_t graine = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 5000; ++i) {
    graine = graine * 6364136223846793005ull + 1442695040888963407ull;
    // Short decimals (ties and near-ties are common among them) and arbitrary bit patterns.
    const double x = i % 2 ? double(int64_t(graine >> 40) - (1 << 23)) / 1000.0 : std::bit_cast<double>(graine >> 2);
    if (!std::isfinite(x) || x == 0) continue;
    const int p = 1 + int(graine % 17);
    ASSERT_EQ(FloatToStrF(x, TFloatFormat::ffExponent, p, 3, ReglagesInvariants()), reference(x, p)) << x << " " << p;
  }
}
