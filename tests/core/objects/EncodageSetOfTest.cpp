#include <gtest/gtest.h>

#include "core/objects/EncodageSetOf.h"

using namespace kvo;

TEST(EncodageSetOf, EncodesRunsAsRanges) {
  struct Cas {
    std::initializer_list<uint8_t> membres;
    const char* texte;
  } cas[] = {
      {{}, "[]"},
      {{1, 3, 4, 5, 9}, "[1,3..5,9]"},
      {{0, 255}, "[0,255]"},
      {{254, 255}, "[254..255]"},
      {{7}, "[7]"},
  };
  for (const Cas& c : cas) {
    TypeSetOfByte s;
    for (uint8_t m : c.membres) s.Inclure(m);
    QString texte;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, s));
    EXPECT_EQ(texte, c.texte);
    TypeSetOfByte relu;
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
    EXPECT_EQ(relu, s) << c.texte;
  }
  TypeSetOfByte tout;
  for (int m = 0; m <= 255; ++m) tout.Inclure(uint8_t(m));
  QString texte;
  TEncodageSetOf::EncoderSetOfEnCHaine(texte, tout);
  EXPECT_EQ(texte, "[0..255]");
}

TEST(EncodageSetOf, DecodesLenientlyAndStopsAtTheFirstBadPiece) {
  struct Cas {
    const char* texte;
    bool resultat;
    const char* membres;  // TSet::ToString of what was read
  } cas[] = {
      {"  [ 1..3, 7 ]  ", true, "[1,2,3,7]"},
      {"1,2", false, "[]"},
      {"[1,x,3]", false, "[1]"},
      {"[]", true, "[]"},
      {"[", false, "[]"},
      {"[5..2]", true, "[]"},            // a reversed range adds nothing
      {"[256,257..258,-1]", true, "[0,1,2,255]"},  // numbers modulo 256
      {"[1 ..3]", false, "[]"},          // a blank before ".." spoils the first number
      {"[1.. 3]", true, "[1,2,3]"},
      {"[1..2..3]", false, "[]"},
      {"[1,,2]", false, "[1]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TypeSetOfByte s;
    s.Inclure(200);  // whatever was there goes
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, s), c.resultat);
    EXPECT_EQ(s.ToString(), c.membres);
  }
}
