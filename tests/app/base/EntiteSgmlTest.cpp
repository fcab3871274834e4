#include "app/base/EntiteSgml.h"

#include <gtest/gtest.h>

#include "app/base/ChainesRessources.h"
#include "harness/MessageDe.h"

using namespace kvo;

namespace {

TEST(EntiteSgml, EncodingTheMarkupCharacters) {
  EXPECT_EQ(EncoderEntitesSgml("<&>", false), "&lt;&amp;&gt;");
  EXPECT_EQ(EncoderEntitesSgml("&lt;", false), "&amp;lt;");  // "&" first: nothing escaped twice
  EXPECT_EQ(EncoderEntitesSgml("\"l'a\"", true), "&quot;l'a&quot;");
  EXPECT_EQ(EncoderEntitesSgml("\"l'a\"", false), "\"l'a\"");
}

TEST(EntiteSgml, TablesAnswerBothWays) {
  Owned<TEntitesSgml> sgml(Create<TEntitesSgml>());
  const TEntitesXml& xml = EntitesXml();
  EXPECT_EQ(sgml->EntiteDuCaractere(u'&'), "&amp;");
  EXPECT_EQ(sgml->EntiteDuCaractere(u'\''), "&#39;");  // SGML has no &apos;
  EXPECT_EQ(xml.EntiteDuCaractere(u'\''), "&apos;");
  EXPECT_EQ(xml.EntiteDuCaractere(u'é'), "&#233;");
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes("a&lt;b&#233;&apos;"), "a&#60;b&#233;&#39;");
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms("a&#60;b&#233;&#39;"), "a&lt;b&#233;&apos;");
}

TEST(EntiteSgml, DecodingNamedAndNumericEntities) {
  const TEntitesXml& xml = EntitesXml();
  struct Cas {
    const char16_t* Source;
    bool GarderAscii;
    const char16_t* Attendu;
  } cas[] = {
      {u"l&apos;&#233;t&#233;", false, u"l'été"},
      {u"a &amp; b &#233;", true, u"a &amp; b é"},      // below 128 stays coded, named again
      {u"&#65;&#9;&amp;", true, u"&#65;&#9;&amp;"},
      {u"&#38;lt;", false, u"&lt;"},                    // decoded once, never twice
      {u"sans entité", false, u"sans entité"},
      {u"&#65535;", false, u"\uFFFF"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DecoderEntites(QString::fromUtf16(c.Source), &xml, c.GarderAscii), QString::fromUtf16(c.Attendu))
        << QString::fromUtf16(c.Source).toStdString();
}

TEST(EntiteSgml, MalformedEntitiesRaiseTheirConversionErrors) {
  const TEntitesXml& xml = EntitesXml();
  auto decoder = [&](const char* s) { return MessageDe([&] { DecoderEntites(QString::fromUtf8(s), &xml, false); }); };
  EXPECT_EQ(decoder("ab&amp"), "Une entité n'est pas terminée dans la chaîne 'ab&amp' à la position 3");
  EXPECT_EQ(decoder("x&nbsp;"), "L'entité '&nbsp;' est inconnue");
  EXPECT_EQ(decoder("x&#65536;"), "L'entité '&#65536;' est invalide, chaîne 'x&#65536;', position 2");
  EXPECT_EQ(decoder("&#12a;"), "L'entité '&#12a;' est invalide, chaîne '&#12a;', position 1");
  EXPECT_EQ(decoder("&#;"), "L'entité '&#;' est invalide, chaîne '&#;', position 1");
  // A NUL or half a surrogate pair would break the text: refused the same way.
  EXPECT_EQ(decoder("&#0;"), "L'entité '&#0;' est invalide, chaîne '&#0;', position 1");
  EXPECT_EQ(decoder("&#55357;"), "L'entité '&#55357;' est invalide, chaîne '&#55357;', position 1");
  EXPECT_EQ(decoder("&#57343;"), "L'entité '&#57343;' est invalide, chaîne '&#57343;', position 1");
  EXPECT_EQ(MessageDe([&] { xml.RemplacerCodesEntitesParNoms("a&#60"); }),
            "Une entité n'est pas terminée dans la chaîne 'a&#60' à la position 2");
  try {
    DecoderEntites("&x;", &xml, false);
    FAIL();
  } catch (const EConvertError&) {
  }
}

TEST(EntiteSgml, UnrepresentableCharactersBecomeEntities) {
  const TEntitesXml& xml = EntitesXml();
  EXPECT_EQ(EncoderEntitesNonRepresentables(QString::fromUtf16(u"é€Ωx Ω"), TEncodage::ANSI(), &xml),
            QString::fromUtf16(u"é€&#937;x &#937;"));
  EXPECT_EQ(EncoderEntitesNonRepresentables(QString::fromUtf16(u"café"), TEncodage::ASCII(), &xml), "caf&#233;");
  // A character beyond the basic plane gets one entity, not two halves.
  EXPECT_EQ(EncoderEntitesNonRepresentables(QString::fromUtf16(u"a\U0001F600"), TEncodage::ANSI(), &xml),
            "a&#128512;");
  EXPECT_EQ(EncoderEntitesNonRepresentables("plain", TEncodage::ASCII(), &xml), "plain");
}

TEST(EntiteSgml, LineEnds) {
  EXPECT_EQ(NormaliserFinsDeLigne("a\nb\rc", TypeFinDeLigne::FDL_CRLF), "a\r\nb\r\nc");
  EXPECT_EQ(NormaliserFinsDeLigne("a\r\nb\rc\n", TypeFinDeLigne::FDL_LF), "a\nb\nc\n");
  EXPECT_EQ(NormaliserFinsDeLigne("a\r\n\nb", TypeFinDeLigne::FDL_CR), "a\r\rb");
  EXPECT_EQ(NormaliserFinsDeLigne("sans fin", TypeFinDeLigne::FDL_CRLF), "sans fin");
  EXPECT_EQ(RemplacerFinsDeLigneParBr("a\r\nb\nc"), "a<br>\r\nb\nc");
  EXPECT_EQ(CompterFinsDeLigne("a\r\nb\r\n", TypeFinDeLigne::FDL_CRLF), 2);
  EXPECT_EQ(CompterFinsDeLigne("a\r\n", TypeFinDeLigne::FDL_CRLF), 1);
  EXPECT_EQ(CompterFinsDeLigne("a\r\nb\n", TypeFinDeLigne::FDL_LF), 2);
}

TEST(EntiteSgml, WrappingLines) {
  struct Cas {
    const char* Texte;
    int Largeur;
    const char* Attendu;
  } cas[] = {
      {"abcdefghijkl", 10, "abcdefghij|kl"},          // no blank: cut at the width
      {"court", 10, "court"},
      {"un deux trois quatre", 10, "un deux |trois |quatre"},  // the blank ends the line
      {"abc|defghijklmnop", 5, "abc|defgh|ijklm|nop"},   // existing separators kept
      {"abcdef", 0, "abcdef"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperLignes(c.Texte, "|", c.Largeur), c.Attendu) << c.Texte;
  EXPECT_EQ(CouperLignesSelonFinDeLigne("abcdefghijkl", 10, TypeFinDeLigne::FDL_CRLF), "abcdefghij\r\nkl");
}

}  // namespace
