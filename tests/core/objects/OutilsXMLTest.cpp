#include <gtest/gtest.h>

#include "core/objects/OutilsXML.h"

using namespace kvo;

namespace {
class OutilsXML : public ::testing::Test {
 protected:
  TDocumentXML doc = TDocumentXML::DepuisTexte(
      "<COULEURS><C NOM='fond' TCOLOR='12'>42</C><C NOM='texte'>12a</C><V> 7</V><M>un<b>deux</b></M></COULEURS>");
  TNoeudXML racine = doc.Racine();
};
}  // namespace

TEST_F(OutilsXML, EntierDuNoeudFallsBackOnTheDefault) {
  struct Cas {
    const char* chemin;
    int32_t attendu;
  } cas[] = {
      {"C[1]", 42},         // "42"
      {"C[2]", -1},         // "12a"
      {"absent", -1},       // no node
      {"C[1]/@TCOLOR", 12}, // an attribute's value
      {"V", 7},             // leading blanks are allowed
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin);
    EXPECT_EQ(EntierDuNoeud(racine, c.chemin, -1), c.attendu);
  }
}

TEST_F(OutilsXML, ReadsValuesAndTexts) {
  TListeNoeudsXML couleurs = SelectionnerNoeuds(racine, "*");
  ASSERT_EQ(couleurs.size(), 4u);
  EXPECT_EQ(ValeurNoeud(couleurs[1], "@NOM"), "texte");
  EXPECT_EQ(ValeurNoeud(couleurs[1], "@TCOLOR"), "");
  EXPECT_EQ(ValeurNoeud(racine, "C"), "");  // an element has no node value
  EXPECT_EQ(TexteNoeud(couleurs[0]), "42");
  EXPECT_EQ(TexteNoeud(SelectionnerNoeud(racine, "M")), "un");  // the text() child only
  EXPECT_EQ(TexteDuNoeud(racine, "M"), "undeux");               // the whole text content
  EXPECT_EQ(TexteDuNoeud(racine, "absent"), "");
  EXPECT_TRUE(ExisteNoeud(racine, "C[@NOM='fond']"));
  EXPECT_FALSE(ExisteNoeud(racine, "C[@NOM='bord']"));
  EXPECT_FALSE(SelectionnerNoeud(racine, "absent"));
}

TEST_F(OutilsXML, AffecterAttributSetsOrRemoves) {
  TNoeudXML c = SelectionnerNoeud(racine, "C[1]");
  const QByteArray avant = doc.EnTexte();
  TNoeudXML v = SelectionnerNoeud(racine, "V");
  AffecterAttribut(v, "absent", QVariant());  // nothing to remove: nothing changes
  EXPECT_EQ(doc.EnTexte(), avant);

  AffecterAttribut(c, "TCOLOR", QVariant());
  EXPECT_FALSE(ExisteNoeud(c, "@TCOLOR"));
  AffecterAttribut(c, "LARGEUR", 120);
  AffecterAttribut(c, "VISIBLE", true);
  AffecterAttribut(c, "VIDE", QString());
  EXPECT_EQ(ValeurNoeud(c, "@LARGEUR"), "120");
  EXPECT_EQ(ValeurNoeud(c, "@VISIBLE"), "True");
  EXPECT_TRUE(ExisteNoeud(c, "@VIDE"));  // an empty text is a value, not null

  TNoeudXML texte = SelectionnerNoeud(c, "text()");
  AffecterAttribut(texte, "x", 1);  // a text node has no attributes
  EXPECT_EQ(texte.Valeur(), "42");
}

TEST_F(OutilsXML, AjouterElementAppendsWithOrWithoutText) {
  TNoeudXML produit, version, vide;
  AjouterElement(racine, "Produit", "KVO", produit);
  AjouterElementEntier(racine, "Version", 16, version);
  AjouterElement(racine, "Composant", "", vide);
  EXPECT_EQ(TexteDuNoeud(racine, "Produit"), "KVO");
  EXPECT_EQ(EntierDuNoeud(racine, "Version", 0), 16);
  EXPECT_TRUE(SelectionnerNoeuds(vide, "node()").empty());
  EXPECT_EQ(SelectionnerNoeuds(racine, "*").back(), vide);
}
