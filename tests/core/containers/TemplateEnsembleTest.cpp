#include <gtest/gtest.h>

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/EnsembleInteger.h"
#include "core/containers/EnsembleString.h"

using namespace kvo;

namespace {
std::vector<uint32_t> V(std::initializer_list<uint32_t> l) { return l; }
}  // namespace

TEST(TemplateEnsemble, KeepsValuesAscendingWithoutDuplicatesAndGrowsBySix) {
  EnsembleCardinal e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_EQ(e.Capacite(), 6);
  EXPECT_FALSE(e.Add(5));
  e.AddArray({4000000000u, 3, 9, 3, 1, 2});
  EXPECT_EQ(e.Items(), V({1, 2, 3, 5, 9, 4000000000u}));
  EXPECT_EQ(e.Capacite(), 6);
  e.Add(0);
  EXPECT_EQ(e.Capacite(), 12);

  EXPECT_TRUE(e.Remove(3));
  EXPECT_FALSE(e.Remove(3));
  EXPECT_EQ(e.Find(9), 4);
  EXPECT_EQ(e.Find(4), -7);
  int32_t pos = -1;
  EXPECT_FALSE(e.Chercher(4, pos));
  EXPECT_EQ(pos, 3);  // the insertion position
  EXPECT_TRUE(e.Chercher(9, pos, 2));
  EXPECT_EQ(pos, 4);
  EXPECT_FALSE(EnsembleCardinal().Contains(0));
  EXPECT_EQ(e.GetItem(-1), 4000000000u);
  EXPECT_THROW(e.GetItem(6), ERangeError);
}

TEST(TemplateEnsemble, AssignSortedRefusesADescendingStep) {
  EnsembleCardinal e;
  e.AssignSorted({1, 2, 2, 5});
  EXPECT_EQ(e.Items(), V({1, 2, 5}));
  try {
    e.AssignSorted({3, 1});
    ADD_FAILURE();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted");
  }
  EXPECT_EQ(e.Count(), 0);
  e.Add(4);
  EXPECT_EQ(e.Items(), V({4}));
}

TEST(TemplateEnsemble, UnionDifferenceIntersection) {
  EnsembleCardinal a{1, 3};
  EXPECT_EQ(a.Union(EnsembleCardinal{2, 3, 4}), 2);
  EXPECT_EQ(a.Items(), V({1, 2, 3, 4}));

  EnsembleCardinal b{1, 2, 3};
  EXPECT_EQ(b.Difference(EnsembleCardinal{2}), 1);
  EXPECT_EQ(b.Items(), V({1, 3}));

  EnsembleCardinal c{1, 2, 3, 7};
  c.Intersect(EnsembleCardinal{0, 2, 7, 9});
  EXPECT_EQ(c.Items(), V({2, 7}));
  c.IntersectArray({7, 8});
  EXPECT_EQ(c.Items(), V({7}));
  EXPECT_EQ(c.UnionArray({9, 7, 8}), 2);
  EXPECT_EQ(c.Items(), V({7, 8, 9}));

  EnsembleCardinal x{1, 5, 9}, y{5, 6};
  EXPECT_EQ((x + y).Items(), V({1, 5, 6, 9}));
  EXPECT_EQ((x - y).Items(), V({1, 9}));
  EXPECT_EQ((x * y).Items(), V({5}));
  EXPECT_EQ(x.Items(), V({1, 5, 9}));  // operators leave their operands alone
  EXPECT_EQ((EnsembleCardinal() + EnsembleCardinal()).Count(), 0);
}

TEST(TemplateEnsemble, EqualityInclusionAndCompare) {
  EnsembleCardinal a{1, 2, 3};
  EXPECT_TRUE(a == (EnsembleCardinal{3, 2, 1}));
  EXPECT_TRUE(a != (EnsembleCardinal{1, 2}));
  EXPECT_TRUE((EnsembleCardinal{1, 3}) <= a);
  EXPECT_FALSE((EnsembleCardinal{1, 4}) <= a);
  EXPECT_FALSE((EnsembleCardinal{0, 1, 2, 3}) <= a);
  EXPECT_TRUE(a >= (EnsembleCardinal{2}));
  EXPECT_TRUE(EnsembleCardinal() <= a);
  EXPECT_TRUE(a.IsEqualArray({1, 2, 3}));
  EXPECT_FALSE(a.IsEqualArray({1, 3, 2}));

  struct Cas {
    std::initializer_list<uint32_t> a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {{5}, {1, 2}, 1},  // the larger set orders first
      {{1, 3}, {1, 2}, 1},
      {{1, 2}, {1, 3}, -1},
      {{1, 2}, {1, 2}, 0},
      {{}, {}, 0},
      {{1, 2, 3}, {9}, -2},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EnsembleCardinal::Compare(EnsembleCardinal(c.a), EnsembleCardinal(c.b)), c.attendu);
}

TEST(TemplateEnsemble, CopiesAndIteratorsAreIsolated) {
  EnsembleCardinal a{1, 2};
  EnsembleCardinal b = a;
  auto it = a.GetEnumerator();
  a.Add(3);
  b.Remove(1);
  EXPECT_EQ(a.Items(), V({1, 2, 3}));
  EXPECT_EQ(b.Items(), V({2}));
  std::vector<uint32_t> vus;
  for (uint32_t v : it) vus.push_back(v);
  EXPECT_EQ(vus, V({1, 2}));

  EnsembleCardinal c;
  a.AssignTo(false, c);
  c.Add(0);
  EXPECT_EQ(a.Count(), 3);
  c.AssignEnsemble(a);
  EXPECT_TRUE(c == a);
}

TEST(TemplateEnsemble, OrdersOfIntegersAndTexts) {
  EnsembleInteger e{3, -1, 0};
  EXPECT_EQ(e.Items(), (std::vector<int32_t>{-1, 0, 3}));
  EnsembleString s{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")};
  EXPECT_EQ(s.Items(), (std::vector<QString>{"B", "a", "b"}));
  EXPECT_TRUE(s.Contains(QStringLiteral("a")));
  EXPECT_FALSE(s.Contains(QStringLiteral("A")));
}
