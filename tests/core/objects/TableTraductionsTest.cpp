#include "core/objects/TableTraductions.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

TEST(TableTraductions, KeysFoldedAndResourcePairsMoved) {
  Owned<TTableTraductions> t(Create<TTableTraductions>());
  EXPECT_TRUE(t->CreerTraduction("EcranPriBases", 0, 0, "Bases"));
  EXPECT_FALSE(t->CreerTraduction("ECRANPRIBASES", 0, 0, "Autre"));  // the first stays
  EXPECT_TRUE(t->CreerTraduction(QString::fromUtf16(u"Clé"), 0, 0, "accent"));
  EXPECT_TRUE(t->CreerTraduction("Unite_SNom", 65535, 1, "nom"));
  struct Cas {
    const char16_t* Cle;
    const char* Valeur;
  } cas[] = {{u"ecranpribases", "Bases"}, {u"ÉCRANPRIBASES", nullptr}, {u"CLÉ", "accent"},
             {u"clé", "accent"}, {u"EcranPriBases ", nullptr}, {u"unite_snom", "nom"}};
  for (const Cas& c : cas) {
    const TypeTraduction* a = t->ChercherTraduction(QString::fromUtf16(c.Cle));
    if (c.Valeur) {
      ASSERT_TRUE(a) << QString::fromUtf16(c.Cle).toStdString();
      EXPECT_EQ(a->Valeur, c.Valeur);
    } else {
      EXPECT_FALSE(a) << QString::fromUtf16(c.Cle).toStdString();
    }
  }
  EXPECT_EQ(TTableTraductions::CleDeRecherche("abc"), "abc");
  EXPECT_EQ(TTableTraductions::CleDeRecherche("aBC"), "abc");

  ASSERT_TRUE(t->ChercherTraduction(65535, 1));
  const int32_t n = t->NumeroDeCle("Unite_SNom");
  EXPECT_TRUE(t->ModifierTraduction(n, 65534, 1));
  EXPECT_FALSE(t->ChercherTraduction(65535, 1));  // the former pair is gone
  EXPECT_EQ(t->ChercherTraduction(65534, 1)->Cle, "Unite_SNom");
  EXPECT_TRUE(t->ModifierTraduction(t->NumeroDeCle("EcranPriBases"), 7, 2));
  EXPECT_EQ(t->ChercherTraduction(7, 2)->Valeur, "Bases");
  EXPECT_TRUE(t->ModifierTraduction(t->NumeroDeCle("EcranPriBases"), 0, 0));
  EXPECT_FALSE(t->ChercherTraduction(7, 2));
  EXPECT_FALSE(t->ChercherTraduction(0, 0));
  EXPECT_FALSE(t->ModifierTraduction(99, 1, 1));
  t->DefinirValeur("ecranPRIbases", "Nouveau");
  EXPECT_EQ(t->ChercherTraduction("EcranPriBases")->Valeur, "Nouveau");
  EXPECT_EQ(t->NombreArticles(), 3);
}

}  // namespace
