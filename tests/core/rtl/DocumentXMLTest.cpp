#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/rtl/DocumentXML.h"

using namespace kvo;

TEST(DocumentXML, TextsAndAttributesSurviveWritingAndReading) {
  TDocumentXML doc;
  TNoeudXML racine = doc.CreerRacine("ROOT");
  TNoeudXML e = racine.AjouterElement("Option");
  const QString special = QStringLiteral("a < b & \"c\" > 'd' été\ttab");
  e.SetAttribut("nom", special);
  e.AjouterTexte(special);
  e.AjouterTexte("&amp;");  // raw text, not an entity reference

  TDocumentXML relu = TDocumentXML::DepuisTexte(doc.EnTexte(true));
  TNoeudXML o = relu.Racine().PremierElement();
  ASSERT_TRUE(o);
  EXPECT_EQ(o.Nom(), "Option");
  EXPECT_EQ(o.Attribut("nom"), special);
  EXPECT_EQ(o.Texte(), special + "&amp;");
  EXPECT_FALSE(o.ElementSuivant());
}

TEST(DocumentXML, MalformedTextRaisesWithTheLine) {
  for (const char* texte : {"", "<a>", "<a></b>", "<a x='1' x='2'/>", "texte"}) {
    SCOPED_TRACE(texte);
    EXPECT_THROW(TDocumentXML::DepuisTexte(texte), EErreurXML);
  }
  try {
    TDocumentXML::DepuisTexte("<a>\n<b>\n</a>");
    FAIL();
  } catch (const EErreurXML& e) {
    EXPECT_TRUE(e.Message().startsWith("Document XML incorrect (ligne 3)")) << e.Message().toStdString();
  }
}

TEST(DocumentXML, ExternalEntitiesAreNeverLoaded) {
  QTemporaryDir dossier;
  const QString secret = dossier.filePath("secret.txt");
  QFile f(secret);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("SECRET");
  f.close();
  const QByteArray texte = "<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() +
                           "\">]>\n<a>&x;</a>";
  try {
    TDocumentXML doc = TDocumentXML::DepuisTexte(texte);
    EXPECT_FALSE(doc.Racine().Texte().contains("SECRET"));
  } catch (const EErreurXML&) {
    // refusing the document is as good
  }
}

TEST(DocumentXML, XPathSelectsFromTheNodeInDocumentOrder) {
  TDocumentXML doc = TDocumentXML::DepuisTexte("<r><c n='1'>x</c><d/><c n='2'>y</c></r>");
  TListeNoeudsXML c = doc.Racine().Selectionner("c");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1].Texte(), "y");
  TListeNoeudsXML a = c[0].Selectionner("@n");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Genre(), TNoeudXML::TGenre::Attribut);
  EXPECT_EQ(a[0].Valeur(), "1");
  EXPECT_TRUE(doc.Racine().Selectionner("count(c)").empty());  // a number, no nodes
  EXPECT_THROW(doc.Racine().Selectionner("c[["), EErreurXML);
  EXPECT_TRUE(TNoeudXML().Selectionner("c").empty());
}

TEST(DocumentXML, HandlesKeepTheirNodesAlive) {
  TNoeudXML attribut, element;
  {
    TDocumentXML doc = TDocumentXML::DepuisTexte("<r a='v'><e>t</e></r>");
    element = doc.Racine().PremierElement();
    attribut = doc.Racine().Selectionner("@a").front();
    TNoeudXML r = doc.Racine();
    r.SupprimerAttribut("a");
    EXPECT_FALSE(r.AAttribut("a"));
    doc.CreerRacine("autre");  // the former root leaves the tree
  }
  EXPECT_EQ(attribut.Valeur(), "v");
  EXPECT_EQ(element.Texte(), "t");
}

TEST(DocumentXML, RefusesWhatWouldWriteBadXml) {
  TDocumentXML doc;
  EXPECT_THROW(doc.CreerRacine("a b"), EErreurXML);
  TNoeudXML r = doc.Noeud().AjouterElement("r");  // the document node takes its root
  EXPECT_EQ(doc.Racine(), r);
  EXPECT_THROW(doc.Noeud().AjouterElement("s"), EErreurXML);
  EXPECT_THROW(r.AjouterElement("1x"), EErreurXML);
  EXPECT_THROW(r.SetAttribut("", "v"), EErreurXML);
  EXPECT_THROW(TNoeudXML().AjouterElement("x"), EErreurXML);
}
