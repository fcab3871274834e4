#include "core/rtl/Encoding.h"

#include <gtest/gtest.h>

#include "core/rtl/Exceptions.h"

using namespace kvo;

TEST(Encoding, Cp1252RoundTripsEveryByte) {
  QByteArray tous(256, Qt::Uninitialized);
  for (int i = 0; i < 256; ++i) tous[i] = char(i);
  const QString texte = TEncodage::ANSI().Decoder(tous);
  ASSERT_EQ(texte.size(), 256);
  EXPECT_EQ(TEncodage::ANSI().Encoder(texte), tous);
  struct Cas {
    uint8_t Octet;
    char16_t Caractere;
  } cas[] = {
      {0x41, u'A'},     {0x80, 0x20AC}, {0x81, 0x0081}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090},   {0x92, 0x2019}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
      {0xE9, u'é'},     {0xFF, 0x00FF},
  };
  for (const Cas& c : cas) EXPECT_EQ(texte[c.Octet].unicode(), c.Caractere) << int(c.Octet);
  // Characters outside the page become "?"; so do C1 controls the page maps elsewhere.
  EXPECT_EQ(TEncodage::ANSI().Encoder(QStringLiteral("€œ→\u0080") + QChar(0x4E2D)), QByteArray("\x80\x9C??\x3F"));
}

TEST(Encoding, UnicodeFormsAndAscii) {
  const QString texte = QStringLiteral("é€") + QString::fromUcs4(U"\U0001F600");
  struct Cas {
    TEncodage Encodage;
    QByteArray Octets;
  } cas[] = {
      {TEncodage::UTF8(), QByteArray("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")},
      {TEncodage::UTF16LE(), QByteArray("\xE9\x00\xAC\x20\x3D\xD8\x00\xDE", 8)},
      {TEncodage::UTF16BE(), QByteArray("\x00\xE9\x20\xAC\xD8\x3D\xDE\x00", 8)},
      {TEncodage::UTF7(), QByteArray("+AOkgrNg93gA-")},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.Encodage.Encoder(texte), c.Octets) << c.Encodage.CodePage();
    EXPECT_EQ(c.Encodage.Decoder(c.Octets), texte) << c.Encodage.CodePage();
  }
  EXPECT_EQ(TEncodage::ASCII().Encoder("aé"), "a?");
  EXPECT_EQ(TEncodage::ASCII().Decoder(QByteArray("a\xE9")), "a?");
  // Bad input decodes to replacement characters, never fails.
  EXPECT_EQ(TEncodage::UTF8().Decoder(QByteArray("a\xFF")), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(TEncodage::UTF16LE().Decoder(QByteArray("a\x00\x62", 3)), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(TEncodage::UTF8().Preambule(), QByteArray("\xEF\xBB\xBF"));
  EXPECT_EQ(TEncodage::UTF16LE().Preambule(), QByteArray("\xFF\xFE"));
  EXPECT_TRUE(TEncodage::ANSI().Preambule().isEmpty());
}

TEST(Encoding, CodePagesThroughIcuAndByNumber) {
  struct Cas {
    int Page;
    TEncodage::TGenre Genre;
  } pages[] = {
      {0, TEncodage::TGenre::ANSI},     {1252, TEncodage::TGenre::ANSI},   {1200, TEncodage::TGenre::UTF16LE},
      {1201, TEncodage::TGenre::UTF16BE}, {20127, TEncodage::TGenre::ASCII}, {65000, TEncodage::TGenre::UTF7},
      {65001, TEncodage::TGenre::UTF8}, {850, TEncodage::TGenre::PageDeCode},
  };
  for (const Cas& c : pages) EXPECT_EQ(EncodageDePage(c.Page).Genre(), c.Genre) << c.Page;
  EXPECT_EQ(EncodageDePage(850), TEncodage::PageDeCode(850));

  EXPECT_EQ(TEncodage::PageDeCode(850).Encoder("é"), QByteArray("\x82"));
  EXPECT_EQ(TEncodage::PageDeCode(850).Decoder(QByteArray("\x82")), "é");
  EXPECT_EQ(TEncodage::PageDeCode(28591).Decoder(QByteArray("\xE9")), "é");
  EXPECT_EQ(TEncodage::PageDeCode(1251).Encoder(QStringLiteral("Жé")), QByteArray("\xC6?"));
  try {
    TEncodage::PageDeCode(12345).Encoder("x");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Page de code 12345 non prise en charge");
  }
}
