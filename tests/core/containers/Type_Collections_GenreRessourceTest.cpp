#include "core/containers/Type_Collections_GenreRessource.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

using GN = TypeGenreRessourceEtNumero;
// Kinds by ordinal, some beyond the five named ones.
GN P(int AGenre, uint32_t ANumero) { return GN{TypeGenreRessource(AGenre), ANumero}; }

std::vector<GN> V(std::initializer_list<GN> l) { return l; }

}  // namespace

TEST(CollectionsGenreRessource, SetsOrderByKindThenNumberBothUnsigned) {
  struct TCas {
    std::initializer_list<GN> Entree;
    std::vector<GN> Attendu;
  };
  const TCas cas[] = {
      {{P(2, 1), P(1, 9), P(1, 3)}, V({P(1, 3), P(1, 9), P(2, 1)})},
      {{P(1, 4000000000u), P(1, 1), P(1, 4000000000u)}, V({P(1, 1), P(1, 4000000000u)})},  // unsigned number, no duplicate
      {{P(200, 0), P(3, 7)}, V({P(3, 7), P(200, 0)})},                                    // unsigned kind
      {{}, V({})},
  };
  for (const TCas& c : cas) {
    EnsembleGenreRessource e;
    e.AddArray(c.Entree);
    EXPECT_EQ(e.Items(), c.Attendu);
  }

  EnsembleGenreRessource e{P(1, 3), P(2, 1)};
  int32_t pos = -1;
  EXPECT_TRUE(e.Chercher(P(2, 1), pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(e.Chercher(P(1, 5), pos));
  EXPECT_EQ(pos, 1);  // insertion position
  EXPECT_TRUE(e.Contains(P(1, 3)));
  EXPECT_FALSE(e.Contains(P(3, 1)));
  EXPECT_EQ(e.GetItem(-1), P(2, 1));
}

TEST(CollectionsGenreRessource, SetUnionAssignmentsAndIteration) {
  EnsembleGenreRessource a{P(1, 3), P(2, 1)};
  EnsembleGenreRessource b{P(1, 3), P(1, 4), P(5, 0)};
  EXPECT_EQ((a + b).Items(), V({P(1, 3), P(1, 4), P(2, 1), P(5, 0)}));
  EXPECT_EQ(a.Count(), 2);
  EXPECT_EQ(a.Union(b), 2);
  EXPECT_TRUE(a == (EnsembleGenreRessource{P(5, 0), P(2, 1), P(1, 4), P(1, 3)}));

  EnsembleGenreRessource c;
  a.AssignTo(true, c);
  auto it = c.GetEnumerator();
  c.AssignArray({P(9, 9)});
  EXPECT_EQ(c.Items(), V({P(9, 9)}));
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
  ListeGenreRessource l{P(2, 1), P(1, 3), P(2, 1)};
  struct TCas {
    GN Valeur;
    int32_t Indice;
  };
  const TCas cas[] = {{P(2, 1), 0}, {P(1, 3), 1}, {P(1, 1), -4}, {P(3, 1), -4}};
  for (const TCas& c : cas) {
    EXPECT_EQ(l.IndexOf(c.Valeur), c.Indice);
    EXPECT_EQ(l.Contains(c.Valeur), c.Indice >= 0);
  }
  EXPECT_EQ(l.IndexOf(P(2, 1), 1), 2);

  ListeGenreRessource m{P(7, 7)};
  const ListeGenreRessource somme = ListeGenreRessource::Concat(l, m);
  EXPECT_EQ(somme.Items(), V({P(2, 1), P(1, 3), P(2, 1), P(7, 7)}));
  EXPECT_TRUE(somme != l);
  l.AddListe(m);
  EXPECT_TRUE(somme == l);
  EXPECT_EQ(l.GetItem(-1), P(7, 7));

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
