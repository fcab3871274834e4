#include <gtest/gtest.h>

#include <functional>

#include "core/containers/ListeCardinal.h"
#include "core/containers/ListeDomaine.h"
#include "core/containers/ListeInteger.h"
#include "core/containers/ListeObjet.h"
#include "core/containers/ListeString.h"
#include "core/rtl/Method.h"

using namespace kvo;

namespace {

std::vector<uint32_t> V(std::initializer_list<uint32_t> l) { return l; }

ListeCardinal Liste(std::initializer_list<uint32_t> l) {
  ListeCardinal r;
  r.AddArray(l);
  return r;
}

std::vector<uint32_t> Contenu(const ListeCardinal& l) {
  std::vector<uint32_t> r;
  for (uint32_t v : l) r.push_back(v);
  return r;
}

template <class F>
void ExpectEtendue(F f) {
  try {
    f();
    ADD_FAILURE() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "Erreur de vérification d'étendue");
  }
}

}  // namespace

TEST(TemplateListe, GrowsFrom20ByHalfPlusOne) {
  ListeCardinal l;
  EXPECT_EQ(l.Capacite(), 0);
  l.Add(0);
  EXPECT_EQ(l.Capacite(), 20);
  for (uint32_t i = 1; i < 20; ++i) l.Add(i);
  EXPECT_EQ(l.Capacite(), 20);
  EXPECT_EQ(l.Add(20), 20);  // the 21st item
  EXPECT_EQ(l.Capacite(), 31);
  for (uint32_t i = 21; i < 31; ++i) l.Add(i);
  l.Add(31);  // the 32nd
  EXPECT_EQ(l.Capacite(), 47);

  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 47);  // kept for reuse
  l.Reset();
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(TemplateListe, CopyIsIsolatedFromEveryWrite) {
  const std::vector<std::pair<const char*, std::function<void(ListeCardinal&)>>> ecritures = {
      {"Add", [](ListeCardinal& l) { l.Add(9); }},
      {"Insert", [](ListeCardinal& l) { l.Insert(0, 9); }},
      {"Delete", [](ListeCardinal& l) { l.Delete(1); }},
      {"SetItem", [](ListeCardinal& l) { l.SetItem(0, 9); }},
      {"MovePos", [](ListeCardinal& l) { l.MovePos(0, 2); }},
      {"Sort", [](ListeCardinal& l) { l.Sort(); }},
      {"Remove", [](ListeCardinal& l) { l.Remove(1); }},
      {"RemoveAll", [](ListeCardinal& l) { l.RemoveAll(3); }},
      {"Reorder", [](ListeCardinal& l) { l.Reorder({2, 2}); }},
      {"AddListe", [](ListeCardinal& l) { l.AddListe(l); }},
      {"Clear+Add", [](ListeCardinal& l) { l.Clear(); l.Add(7); }},
  };
  for (const auto& [nom, ecrire] : ecritures) {
    SCOPED_TRACE(nom);
    // writing to the copy leaves the original alone, and the other way round
    ListeCardinal original = Liste({3, 1, 2});
    ListeCardinal copie = original;
    ecrire(copie);
    EXPECT_EQ(Contenu(original), V({3, 1, 2}));

    ListeCardinal original2 = Liste({3, 1, 2});
    ListeCardinal copie2 = original2;
    ecrire(original2);
    EXPECT_EQ(Contenu(copie2), V({3, 1, 2}));
  }
}

TEST(TemplateListe, IteratorsWalkASnapshot) {
  ListeCardinal l = Liste({1, 2, 3});
  auto it = l.GetEnumerator();
  auto rev = l.Reverse();
  l.Clear();
  l.Add(42);
  l.SetItem(0, 43);

  std::vector<uint32_t> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, V({1, 2, 3}));

  vus.clear();
  while (rev.MoveNext()) vus.push_back(rev.GetCurrent());
  EXPECT_EQ(vus, V({3, 2, 1}));

  // a range-for over the list sees the list as it was when the loop started
  ListeCardinal m = Liste({5, 6});
  vus.clear();
  for (uint32_t v : m) {
    vus.push_back(v);
    m.Add(v + 10);
  }
  EXPECT_EQ(vus, V({5, 6}));
  EXPECT_EQ(Contenu(m), V({5, 6, 15, 16}));

  vus.clear();
  for (uint32_t v : Liste({7, 8}).GetEnumerator()) vus.push_back(v);
  EXPECT_EQ(vus, V({7, 8}));
}

TEST(TemplateListe, IndexesCountFromTheEndAndAreChecked) {
  ListeCardinal l = Liste({10, 20, 30});
  EXPECT_EQ(l.GetItem(-1), 30u);
  EXPECT_EQ(l.GetItem(-3), 10u);
  ExpectEtendue([&] { l.GetItem(3); });
  ExpectEtendue([&] { l.GetItem(-4); });
  ExpectEtendue([&] { l.SetItem(3, 0); });
  ExpectEtendue([&] { l.Insert(4, 0); });
  ExpectEtendue([&] { l.Insert(-5, 0); });
  ExpectEtendue([&] { l.Delete(3); });
  ExpectEtendue([&] { l.MovePos(0, 3); });
  ExpectEtendue([&] { l.MovePos(5, 0); });
  ExpectEtendue([&] { l.Reorder({0, 3}); });
  ExpectEtendue([&] { l.Reorder({-1}); });
  ExpectEtendue([&] { l.IndexOf(10, 4); });
  EXPECT_EQ(Contenu(l), V({10, 20, 30}));  // a refused call changes nothing

  ListeCardinal vide;
  ExpectEtendue([&] { vide.Delete(0); });
  ExpectEtendue([&] { vide.GetItem(-1); });

  l.Insert(3, 40);   // count is a valid insertion point
  l.Insert(-1, 35);  // before the last item
  EXPECT_EQ(Contenu(l), V({10, 20, 30, 35, 40}));
  EXPECT_EQ(l.Delete(-1), 40u);
  EXPECT_EQ(l.Delete(0), 10u);
  EXPECT_EQ(Contenu(l), V({20, 30, 35}));
}

TEST(TemplateListe, SearchesAnswerNotFoundAsMinusCountPlusOne) {
  EXPECT_EQ(ListeCardinal().IndexOf(1), -1);
  ListeCardinal l = Liste({4, 5, 4});
  EXPECT_EQ(l.IndexOf(9), -4);
  EXPECT_EQ(l.IndexOf(4), 0);
  EXPECT_EQ(l.IndexOf(4, 1), 2);
  EXPECT_EQ(l.IndexOf(4, -1), 2);
  EXPECT_EQ(l.IndexOf(4, 3), -4);
  EXPECT_TRUE(l.Contains(5));
  EXPECT_EQ(l.Remove(9), -4);
  EXPECT_EQ(l.Remove(4), 0);
  EXPECT_EQ(Contenu(l), V({5, 4}));

  ListeCardinal m = Liste({1, 2, 1, 3, 1});
  EXPECT_EQ(m.RemoveAll(1), 3);
  EXPECT_EQ(Contenu(m), V({2, 3}));
  EXPECT_EQ(m.Capacite(), 20);
  m.RemoveArray({3, 8});
  EXPECT_EQ(Contenu(m), V({2}));
}

TEST(TemplateListe, DeleteClearsTheFreedSlot) {
  ListeString l;
  l.AddArray({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_EQ(l.Delete(0), "a");
  auto stockage = l.ItemsSansCopie();
  EXPECT_EQ(stockage->size(), 1u);
  l.Add(QStringLiteral("c"));  // the next write copies: the view stays as it was
  EXPECT_EQ(stockage->size(), 1u);
  EXPECT_EQ((*stockage)[0], "b");
  EXPECT_EQ(l.Count(), 2);
}

TEST(TemplateListe, MovePosShiftsTheItemsBetween) {
  ListeCardinal l = Liste({0, 1, 2, 3, 4});
  l.MovePos(1, 3);
  EXPECT_EQ(Contenu(l), V({0, 2, 3, 1, 4}));
  l.MovePos(-1, 0);
  EXPECT_EQ(Contenu(l), V({4, 0, 2, 3, 1}));
  l.MovePos(2, 2);
  EXPECT_EQ(Contenu(l), V({4, 0, 2, 3, 1}));
}

TEST(TemplateListe, AssignmentsAndConcat) {
  ListeCardinal a = Liste({1, 2, 3});
  ListeCardinal b;
  b.AssignListe(a);
  EXPECT_EQ(b.Capacite(), 20);  // the other's whole storage
  EXPECT_TRUE(a == b);
  b.SetItem(0, 7);
  EXPECT_FALSE(a == b);

  ListeCardinal c;
  std::vector<uint32_t> tab{4, 5};
  c.AssignArray(tab);
  EXPECT_EQ(c.Capacite(), 2);
  c.Assign({6});
  EXPECT_EQ(c.Capacite(), 20);

  ListeCardinal partage, prive;
  a.AssignTo(true, partage);
  a.AssignTo(false, prive);
  EXPECT_TRUE(partage == a && prive == a);

  ListeCardinal s = ListeCardinal::Concat(a, Liste({8, 9}));
  EXPECT_EQ(Contenu(s), V({1, 2, 3, 8, 9}));
  EXPECT_EQ(s.Capacite(), 5);
  EXPECT_EQ(s.Items(), V({1, 2, 3, 8, 9}));

  a.AddListe(a);
  EXPECT_EQ(Contenu(a), V({1, 2, 3, 1, 2, 3}));
  a.Reorder({5, 0, 0});
  EXPECT_EQ(Contenu(a), V({3, 1, 1}));
}

namespace {
struct TOrdreInverse {
  int Comparer(const uint32_t& a, const uint32_t& b) { return a < b ? 1 : (a > b ? -1 : 0); }
};
}  // namespace

TEST(TemplateListe, SortOrdersByTheElementTypeOrByTheComparison) {
  ListeCardinal l = Liste({4000000000u, 1, 7, 1});
  l.Sort();
  EXPECT_EQ(Contenu(l), V({1, 1, 7, 4000000000u}));  // unsigned

  TOrdreInverse inverse;
  l.Sort(TMethod<int(const uint32_t&, const uint32_t&)>(&inverse, &TOrdreInverse::Comparer));
  EXPECT_EQ(Contenu(l), V({4000000000u, 7, 1, 1}));
  l.Sort(TMethod<int(const uint32_t&, const uint32_t&)>());  // none: natural order
  EXPECT_EQ(Contenu(l), V({1, 1, 7, 4000000000u}));

  ListeInteger e;
  e.AddArray({3, -2, 0, -7});
  e.Sort();
  EXPECT_EQ(e.Items(), (std::vector<int32_t>{-7, -2, 0, 3}));

  // texts by UTF-16 code units: "B" < "a" < "é"
  ListeString s;
  s.AddArray({QStringLiteral("é"), QStringLiteral("a"), QStringLiteral("B")});
  s.Sort();
  EXPECT_EQ(s.Items(), (std::vector<QString>{"B", "a", QStringLiteral("é")}));
}

TEST(TemplateListe, SortedIndexGivesPositionsInItemOrder) {
  ListeInteger l;
  l.AddArray({1, -1});
  EXPECT_EQ(l.SortedIndex(), (TypeIndexListe{1, 0}));

  ListeInteger m;
  m.AddArray({5, -3, 8, 2, -3});
  EXPECT_EQ(m.SortedIndex(nullptr, [](int32_t v) { return v > 0; }), (TypeIndexListe{3, 0, 2}));
  auto decroissant = [](int32_t a, int32_t b) { return b - a; };
  EXPECT_EQ(m.SortedIndex(decroissant, [](int32_t v) { return v > 0; }), (TypeIndexListe{2, 0, 3}));
  EXPECT_TRUE(m.SortedIndex(nullptr, [](int32_t) { return false; }).empty());
}

TEST(TemplateListe, ObjectListsNeverOwnTheirObjects) {
  ListeObjet l;
  int a = 0, b = 0;
  auto* pa = reinterpret_cast<TObject*>(&a);
  auto* pb = reinterpret_cast<TObject*>(&b);
  l.AddArray({pa, pb, pa});
  EXPECT_EQ(l.RemoveAll(pa), 2);
  EXPECT_EQ(l.GetItem(0), pb);
  l.Reset();
  EXPECT_EQ(l.Count(), 0);
}

TEST(TemplateListe, DomainListsCompareByEquality) {
  ListeDomaine l;
  l.Add(TypeDomaine{1, 2});
  l.Add(TypeDomaine{52});
  l.Add(TypeDomaine{1, 2});
  EXPECT_EQ(l.IndexOf(TypeDomaine{2, 1}), 0);
  EXPECT_EQ(l.IndexOf(TypeDomaine{3}), -4);
  EXPECT_EQ(l.Delete(0), (TypeDomaine{1, 2}));
  EXPECT_EQ(l.GetItem(-1), (TypeDomaine{1, 2}));
  l.Sort([](const TypeDomaine& a, const TypeDomaine& b) { return int(a.EnMot() > b.EnMot()) - int(a.EnMot() < b.EnMot()); });
  EXPECT_EQ(l.GetItem(0), (TypeDomaine{1, 2}));
  int n = 0;
  for (const TypeDomaine& d : l) n += d.Contient(52);
  EXPECT_EQ(n, 1);
}
