#include <gtest/gtest.h>

#include "app/base/TraceProtocole.h"

using namespace kvo;

TEST(TraceProtocole, ProcessWideTableIndexedByDate) {
  ASSERT_EQ(TraceProtocole(), nullptr);
  CreerTraceProtocole();
  TXiTraceProtocole* t = TableTraceProtocole();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(TraceProtocole(), &t->ArticleCourant());
  EXPECT_EQ(t->GestionContenu().FTailleContenu, 144);
  for (double d : {3.0, 1.0, 2.0, 1.0}) {
    TypeTraceProtocole e{};
    e.LaDate = TDateTime{d};
    e.OrdreStr = QStringLiteral("Ordre");
    EXPECT_NE(0u, t->CreerArticle(e));
  }
  EXPECT_EQ(t->FIndex1->NumerosArticles(), (std::vector<uint32_t>{2, 4, 3, 1}));
  CreerTraceProtocole();  // a new, empty one
  EXPECT_EQ(TableTraceProtocole()->NombreArticles(), 0u);
  LibererTraceProtocole();
  EXPECT_EQ(TraceProtocole(), nullptr);
  LibererTraceProtocole();
}
