#include "core/containers/Type_Collections_GenreRessource.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

using GN = TypeGenreRessourceEtNumero;

std::vector<GN> V(std::initializer_list<GN> l) { return l; }

}  // namespace

TEST(CollectionsGenreRessource, SetsOrderByKindThenNumberBothUnsigned) {
  struct TCas {
    std::initializer_list<GN> Entree;
    std::vector<GN> Attendu;
  };
  const TCas cas[] = {
      {{{2, 1}, {1, 9}, {1, 3}}, V({{1, 3}, {1, 9}, {2, 1}})},
      {{{1, 4000000000u}, {1, 1}, {1, 4000000000u}}, V({{1, 1}, {1, 4000000000u}})},  // unsigned number, no duplicate
      {{{200, 0}, {3, 7}}, V({{3, 7}, {200, 0}})},                                    // unsigned kind
      {{}, V({})},
  };
  for (const TCas& c : cas) {
    EnsembleGenreRessource e;
    e.AddArray(c.Entree);
    EXPECT_EQ(e.Items(), c.Attendu);
  }

  EnsembleGenreRessource e{{1, 3}, {2, 1}};
  int32_t pos = -1;
  EXPECT_TRUE(e.Chercher({2, 1}, pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(e.Chercher({1, 5}, pos));
  EXPECT_EQ(pos, 1);  // insertion position
  EXPECT_TRUE(e.Contains({1, 3}));
  EXPECT_FALSE(e.Contains({3, 1}));
  EXPECT_EQ(e.GetItem(-1), (GN{2, 1}));
}

TEST(CollectionsGenreRessource, SetUnionAssignmentsAndIteration) {
  EnsembleGenreRessource a{{1, 3}, {2, 1}};
  EnsembleGenreRessource b{{1, 3}, {1, 4}, {5, 0}};
  EXPECT_EQ((a + b).Items(), V({{1, 3}, {1, 4}, {2, 1}, {5, 0}}));
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(a.Union(b), 2);
  EXPECT_TRUE(a == (EnsembleGenreRessource{{5, 0}, {2, 1}, {1, 4}, {1, 3}}));

  EnsembleGenreRessource c;
  a.AssignTo(true, c);
  auto it = c.GetEnumerator();
  c.AssignArray({{9, 9}});
  EXPECT_EQ(c.Items(), V({{9, 9}}));
  std::vector<GN> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, a.Items());  // the iterator keeps its snapshot

  c.AssignEnsemble(b);
  EXPECT_TRUE(c == b);
  c.Reset();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.Capacite(), 0);
}

TEST(CollectionsGenreRessource, ListsKeepOrderAndDuplicates) {
  ListeGenreRessource l{{2, 1}, {1, 3}, {2, 1}};
  struct TCas {
    GN Valeur;
    int32_t Indice;
  };
  const TCas cas[] = {{{2, 1}, 0}, {{1, 3}, 1}, {{1, 1}, -4}, {{3, 1}, -4}};
  for (const TCas& c : cas) {
    EXPECT_EQ(l.IndexOf(c.Valeur), c.Indice);
    EXPECT_EQ(l.Contains(c.Valeur), c.Indice >= 0);
  }
  EXPECT_EQ(l.IndexOf({2, 1}, 1), 2);

  ListeGenreRessource m{{7, 7}};
  const ListeGenreRessource somme = ListeGenreRessource::Concat(l, m);
  EXPECT_EQ(somme.Items(), V({{2, 1}, {1, 3}, {2, 1}, {7, 7}}));
  EXPECT_TRUE(somme != l);
  l.AddListe(m);
  EXPECT_TRUE(somme == l);
  EXPECT_EQ(l.GetItem(-1), (GN{7, 7}));

  std::vector<GN> vus;
  auto it = l.GetEnumerator();
  l.Clear();
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, somme.Items());
  try {
    l.GetItem(0);
    ADD_FAILURE() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "Erreur de vérification d'étendue");
  }
}
