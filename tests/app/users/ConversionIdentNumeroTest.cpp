// References between stored tables: ident <-> number both ways, with the
// error trees the load and save reports show, at the warning level.
#include <gtest/gtest.h>

#include "app/users/ConversionIdentNumero.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;

namespace kvotest {

namespace {

struct TTables {
  TTables() {
    FNumero = FReferencee->CreerArticle(Article(QStringLiteral("Un"), 0, 0, 12));
  }
  Owned<TXiTest> FReferencee{Create<TXiTest>()};
  Owned<TXiTest> FLue{Create<TXiTest>()};
  uint32_t FNumero = 0;
};

}  // namespace

TEST(ConversionIdentNumero, AKnownValueConvertsAndZeroIsNoneUnlessMandatory) {
  TTables t;
  struct Cas {
    uint32_t Valeur;
    bool Obligatoire;
    bool AvecDefaut;
    bool Trouve;      // the value is the article's
    bool Erreur;
  };
  const Cas cas[] = {
      {12, false, false, true, false},  {12, true, false, true, false}, {0, false, false, false, false},
      {0, true, false, false, true},    {99, false, false, false, true}, {99, false, true, false, false},
      {0, true, true, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Valeur << " " << c.Obligatoire << " " << c.AvecDefaut);
    IPtr<IErreur> e;
    const uint32_t n = IdentEnNumeroAvecErreur(t.FReferencee.get(), c.Valeur, c.Obligatoire, 7, c.AvecDefaut, e,
                                               t.FLue.get());
    EXPECT_EQ(c.Trouve ? t.FNumero : (c.AvecDefaut ? 7u : 0u), n);
    EXPECT_EQ(c.Erreur, bool(e));
    // the mirror: the article's number gives its ident
    IPtr<IErreur> m;
    const uint32_t numero = c.Trouve ? t.FNumero : c.Valeur == 0 ? 0 : 4242;
    const uint32_t ident =
        NumeroEnIdentAvecErreur(t.FReferencee.get(), numero, c.Obligatoire, 7, c.AvecDefaut, m, t.FLue.get());
    EXPECT_EQ(c.Trouve ? 12u : (c.AvecDefaut ? 7u : 0u), ident);
    EXPECT_EQ(c.Erreur, bool(m));
  }
  IPtr<IErreur> aucune;
  EXPECT_EQ(t.FNumero, ConvertirIdentEnNumero(t.FReferencee.get(), 12, true, 0, false, aucune, t.FLue.get()));
  EXPECT_FALSE(aucune);
}

TEST(ConversionIdentNumero, AnUnknownReferenceIsAWarningNamingBothTables) {
  TTables t;
  IPtr<IErreur> e;
  EXPECT_EQ(0u, IdentEnNumeroAvecErreur(t.FReferencee.get(), 99, false, 0, false, e, t.FLue.get()));
  EXPECT_EQ(0u, IdentEnNumeroAvecErreur(t.FReferencee.get(), 0, true, 0, false, e, t.FLue.get()));
  ASSERT_TRUE(e);
  EXPECT_TRUE(EstAvertissement(e.get()));
  EXPECT_FALSE(ContientErreurs(e.get()));
  EXPECT_EQ(QStringLiteral("Erreur conversion déserialisation TXiTest\r\n"
                           "Article inexistant TXiTest - IDENT = 99\r\n"
                           "Article inexistant TXiTest - IDENT = 0"),
            TexteDuResultat(e.get()));

  IPtr<IErreur> s;
  EXPECT_EQ(0u, NumeroEnIdentAvecErreur(t.FReferencee.get(), 5, false, 0, false, s, t.FLue.get()));
  EXPECT_EQ(QStringLiteral("Erreur conversion sérialisation TXiTest\r\nArticle inexistant TXiTest - Numero = 5"),
            TexteDuResultat(s.get()));

  // an error already there takes the child directly
  IPtr<IErreur> existante = TErreur::Creer(QStringLiteral("Article"));
  IdentEnNumeroAvecErreur(t.FReferencee.get(), 98, false, 0, false, existante, t.FLue.get());
  EXPECT_EQ(QStringLiteral("Article\r\nArticle inexistant TXiTest - IDENT = 98"), TexteDuResultat(existante.get()));
}

}  // namespace kvotest
