#include "core/objects/FormateurXml.h"

#include <gtest/gtest.h>

#include "core/objects/FluxTexte.h"

using namespace kvo;

TEST(FormateurXml, ElementsTextsAndUnbalancedEnds) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TFormateurXml> f(Create<TFormateurXml>(true, QStringLiteral("gardée"), false, flux.get()));
  EXPECT_EQ(f->EnteteXml(), "gardée");
  f->WriteStartingBlock("A");
  f->WriteCardinal(42);
  f->WriteStartingBlock("B");
  f->WriteString("x<y>&\"z\"");
  f->WriteEndingBlock();
  f->WriteBool(true);
  f->WriteEndingBlock();
  EXPECT_EQ(flux->Bytes(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                      "<A>42<B>x&lt;y&gt;&amp;\"z\"</B>true</A>"));
  try {
    f->WriteEndingBlock();
    ADD_FAILURE() << "one end too many";
  } catch (const EErreurXML& e) {
    EXPECT_EQ(e.Message(), "Des balises XML ouvrantes et fermantes ne concordent pas.");
  }

  // Read back in document order; a text read where an element stands gives
  // nothing and does not move.
  flux->SetPosition(0);
  Owned<TFormateurXml> l(Create<TFormateurXml>(true, QString(), false, flux.get()));
  uint32_t n = 0;
  QString s;
  bool b = false;
  l->ReadStartingBlock("A");
  l->ReadCardinal(n);
  EXPECT_EQ(n, 42u);
  EXPECT_EQ(l->ReadString(s), 0);
  EXPECT_EQ(s, QString());
  l->ReadStartingBlock("B");
  l->ReadString(s);
  EXPECT_EQ(s, "x<y>&\"z\"");
  l->ReadEndingBlock();
  l->ReadBool(b);
  EXPECT_TRUE(b);
  EXPECT_EQ(l->ReadString(s), 0);  // past the end
  try {
    l->ReadStartingBlock("C");
    ADD_FAILURE() << "no element left";
  } catch (const EErreurXML& e) {
    EXPECT_EQ(e.Message(), "Type de noeud inattendu");
  }

  Owned<TMemoryStream> casse(Create<TMemoryStream>(QByteArray("<A><B></A>")));
  Owned<TFormateurXml> m(Create<TFormateurXml>(true, QString(), false, casse.get()));
  try {
    m->ReadStartingBlock("A");
    ADD_FAILURE() << "read";
  } catch (const EErreurXML& e) {
    EXPECT_EQ(e.Message(), "XML mal formé");
  }
}

TEST(FluxTexte, ContentByByteOrderMarkAndDefault) {
  const struct {
    QByteArray Octets;
    TEncodage Defaut;
    QString Texte;
  } cas[] = {
      {QByteArray("\xEF\xBB\xBF" "abc"), TEncodage::UTF16LE(), "abc"},
      {QByteArray("\xFF\xFE" "a\0\xE9\0", 6), TEncodage::UTF8(), "aé"},
      {QByteArray("\xFE\xFF\0a\0\xE9", 6), TEncodage::UTF8(), "aé"},
      {QByteArray("a\xE9"), TEncodage::ANSI(), "aé"},
      {QByteArray(), TEncodage::UTF8(), ""},
  };
  for (const auto& c : cas) {
    Owned<TRessourceTexte> r(Create<TRessourceTexte>(c.Octets));
    QString s = "avant";
    EXPECT_EQ(r->LireContenu(s, c.Defaut), c.Octets.size()) << c.Octets.toHex().toStdString();
    EXPECT_EQ(s, c.Texte) << c.Octets.toHex().toStdString();
  }

  Owned<TFluxMemoireTexte> m(Create<TFluxMemoireTexte>());
  EXPECT_EQ(m->EcrireContenu("aé", TEncodage::UTF16BE()), 6);
  EXPECT_EQ(m->Bytes(), QByteArray("\xFE\xFF\0a\0\xE9", 6));
  EXPECT_EQ(m->EcrireContenu("aé", TEncodage::ANSI()), 2);  // no mark; the former content goes
  EXPECT_EQ(m->Bytes(), QByteArray("a\xE9"));
  EXPECT_EQ(m->EcrireContenu(QString(), TEncodage::UTF8()), 0);
  EXPECT_EQ(m->Size(), 0);
}
