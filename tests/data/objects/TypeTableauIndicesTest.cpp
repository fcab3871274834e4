#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "core/containers/ArrayOfNumero.h"
#include "data/objects/TypeTableauIndices.h"

using namespace kvo;

namespace {

using V = std::vector<uint32_t>;

TypeTableauIndices De(std::initializer_list<uint32_t> AValeurs) {
  TypeTableauIndices t;
  TableauIndicesDepuisTableau(AValeurs, t);
  return t;
}

}  // namespace

TEST(TypeTableauIndices, TwelveBytesOwningItsBlock) {
  static_assert(sizeof(TypeTableauIndices) == 12);
  static_assert(sizeof(TypeTableauDeRessources) == 60);
  TypeTableauIndices a = De({1, 2, 3});
  TypeTableauIndices b = a;  // deep
  AjouterIndiceEnFin(9, b);
  EXPECT_EQ(a.Items(), (V{1, 2, 3}));
  EXPECT_EQ(b.Items(), (V{1, 2, 3, 9}));
  EXPECT_NE(a.Table(), b.Table());
  TypeTableauIndices c = std::move(b);
  EXPECT_EQ(b.Table(), nullptr);
  EXPECT_EQ(c.Items(), (V{1, 2, 3, 9}));
  c = a;
  c = c;  // self-assignment keeps the content
  EXPECT_EQ(c.Items(), (V{1, 2, 3}));
  // Re-initialising or copying over a filled array frees the old block (the
  // sanitizer's leak check would report it).
  InitialiserTableauIndices(c);
  EXPECT_EQ(c.NombreElements, 0u);
  EXPECT_EQ(c.NombreMaxElements(), 5u);
  CopierTableauIndices(a, c);
  TableauIndicesDepuisTableau({4}, c);
  EXPECT_EQ(c.Items(), (V{4}));
  // Arrays inside records copied by value, as article records are.
  std::vector<TypeTableauDeRessources> v(3);
  AjouterIndiceTrieUnique(7, v[0][TypeGenreRessource::Salle]);
  v.push_back(v[0]);
  v.resize(40);
  EXPECT_EQ(v[3][TypeGenreRessource::Salle].Items(), (V{7}));
}

TEST(TypeTableauIndices, CapacityMovesInStepsOfFive) {
  TypeTableauIndices t;
  InitialiserTableauIndices(t);
  for (uint32_t v = 1; v <= 5; ++v) EXPECT_TRUE(AjouterIndiceTrieUnique(v, t));
  EXPECT_EQ(t.NombreMaxElements(), 5u);
  EXPECT_TRUE(AjouterIndiceTrieUnique(6, t));
  EXPECT_EQ(t.NombreMaxElements(), 10u);
  EXPECT_TRUE(SupprimerIndiceTrie(3, t));
  EXPECT_EQ(t.NombreElements, 5u);
  EXPECT_EQ(t.NombreMaxElements(), 5u);
  for (uint32_t v : {1u, 2u, 4u, 5u}) SupprimerIndiceTrie(v, t);
  EXPECT_EQ(t.Items(), (V{6}));
  SupprimerIndiceAPosition(1, t);
  EXPECT_EQ(t.Table(), nullptr);
  EXPECT_EQ(t.NombreMaxElements(), 0u);
  AjouterIndiceTrieUnique(8, t);
  EXPECT_EQ(t.NombreMaxElements(), 5u);
  EXPECT_EQ(t.Items(), (V{8}));
  // Built from n values: (n div 5 + 1) x 5 slots.
  EXPECT_EQ(De({}).NombreMaxElements(), 5u);
  EXPECT_EQ(De({1, 2, 3, 4, 5}).NombreMaxElements(), 10u);
}

TEST(TypeTableauIndices, SortedInsertionsAndSearches) {
  TypeTableauIndices t = De({3, 7});
  EXPECT_FALSE(AjouterIndiceTrieUnique(7, t));
  EXPECT_EQ(t.Items(), (V{3, 7}));
  EXPECT_TRUE(AjouterIndiceTrie(7, t));
  EXPECT_EQ(t.Items(), (V{3, 7, 7}));
  EXPECT_TRUE(AjouterIndiceTrieUniqueDans(t, 1));
  EXPECT_EQ(t.Items(), (V{1, 3, 7, 7}));

  struct Cas {
    TypeTableauIndices Tableau;
    uint32_t Valeur;
    bool Trouve;
    uint32_t Position;
  };
  Cas cas[] = {{TypeTableauIndices(), 5, false, 1}, {De({3, 7}), 5, false, 2}, {De({3, 7}), 9, false, 3},
               {De({3, 7}), 3, true, 1},            {De({3, 7}), 0, false, 1}, {De({0, 0xFFFFFFFF}), 0xFFFFFFFF, true, 2}};
  for (const Cas& c : cas) {
    uint32_t p = 99;
    EXPECT_EQ(ChercherIndiceTrie(c.Valeur, c.Tableau, p), c.Trouve) << c.Valeur;
    EXPECT_EQ(p, c.Position) << c.Valeur;
    EXPECT_EQ(TableauIndicesContient(c.Tableau, c.Valeur), c.Trouve);
  }
  // Linear search: first equal, position untouched when absent.
  uint32_t p = 42;
  EXPECT_TRUE(ChercherIndice(5, De({9, 5, 5}), p));
  EXPECT_EQ(p, 2u);
  p = 42;
  EXPECT_FALSE(ChercherIndice(1, De({9, 5}), p));
  EXPECT_EQ(p, 42u);
  TypeTableauIndices n = De({9, 5, 5, 1});
  EXPECT_TRUE(SupprimerIndice(5, n));
  EXPECT_FALSE(SupprimerIndice(4, n));
  EXPECT_EQ(n.Items(), (V{9, 5, 1}));
  TrierTableauIndices(n);
  EXPECT_EQ(n.Items(), (V{1, 5, 9}));
}

TEST(TypeTableauIndices, PositionsAreChecked) {
  TypeTableauIndices t;
  EXPECT_FALSE(InsererIndiceAPosition(5, 0, t));
  EXPECT_EQ(t.Table(), nullptr);
  EXPECT_TRUE(InsererIndiceAPosition(5, 4, t));
  EXPECT_EQ(t.Items(), (V{0, 0, 0, 5}));
  EXPECT_TRUE(InsererIndiceAPosition(6, 2, t));
  EXPECT_EQ(t.Items(), (V{0, 6, 0, 0, 5}));
  EXPECT_TRUE(InsererIndiceAPosition(7, 12, t));
  EXPECT_EQ(t.NombreElements, 12u);
  EXPECT_EQ(t.NombreMaxElements(), 15u);
  EXPECT_EQ(ElementTableauIndices(t, 12), 7u);
  for (uint32_t position : {0u, 13u, 0xFFFFFFFFu}) {
    EXPECT_THROW(ElementTableauIndices(t, position), ERangeError) << position;
    EXPECT_THROW(SupprimerIndiceAPosition(position, t), ERangeError) << position;
  }
  // A huge position raises before anything is allocated.
  for (uint32_t position : {cPositionMaxTableauIndices + 1, 0xFFFFFFFFu})
    EXPECT_THROW(InsererIndiceAPosition(1, position, t), ERangeError) << position;
  EXPECT_EQ(t.NombreElements, 12u);
  EXPECT_EQ(t.NombreMaxElements(), 15u);
  TypeTableauIndices vide;
  EXPECT_THROW(ElementTableauIndices(vide, 1), ERangeError);
  EXPECT_THROW(SupprimerIndiceAPosition(1, vide), ERangeError);
}

TEST(TypeTableauIndices, MergeRemoveIntersect) {
  struct Cas {
    V Source, Destination, Fusion, Enleve;
  };
  const Cas cas[] = {
      {{2, 5, 9}, {1, 5, 7}, {1, 2, 5, 7, 9}, {1, 7}},
      {{}, {1, 5}, {1, 5}, {1, 5}},
      {{1, 5}, {}, {1, 5}, {}},
      {{8, 9}, {1, 2}, {1, 2, 8, 9}, {1, 2}},
      {{0, 1}, {5, 6}, {0, 1, 5, 6}, {5, 6}},
      {{5, 5}, {1, 7}, {1, 5, 5, 7}, {1, 7}},  // repeats inside the source stay
      {{5, 5}, {5}, {5}, {}},
  };
  for (const Cas& c : cas) {
    TypeTableauIndices s, d, e;
    TableauIndicesDepuisDynArray(c.Source, s);
    TableauIndicesDepuisDynArray(c.Destination, d);
    e = d;
    FusionnerTableauxIndicesTries(s, d);
    EXPECT_EQ(d.Items(), c.Fusion);
    EXPECT_GE(d.NombreMaxElements(), uint32_t(c.Source.size() + c.Destination.size()));
    EXPECT_EQ(d.NombreMaxElements() % 5, 0u);
    EnleverTableauIndices(s, e);
    EXPECT_EQ(e.Items(), c.Enleve);
  }
  TypeTableauIndices sansBloc;
  FusionnerTableauxIndicesTries(De({2, 5, 9}), sansBloc);
  EXPECT_EQ(sansBloc.Items(), (V{2, 5, 9}));
  TypeTableauIndices autre;
  EnleverTableauIndices(De({1}), autre);
  EXPECT_EQ(autre.NombreMaxElements(), 5u);
  TypeTableauIndices lui = De({1, 3});
  FusionnerTableauxIndicesTries(lui, lui);
  ConcatenerTableauxIndices(lui, lui);
  EXPECT_EQ(lui.Items(), (V{1, 3, 1, 3}));
  TypeTableauIndices concat;
  ConcatenerTableauxIndices(De({4, 2}), concat);
  ConcatenerTableauxIndices(De({4}), concat);
  EXPECT_EQ(concat.Items(), (V{4, 2, 4}));

  struct CasInter {
    V A, B, Reste;
    bool NonVide;
  };
  const CasInter inter[] = {{{1, 5, 7}, {5, 7, 8}, {5, 7}, true},
                            {{1, 5, 7}, {2}, {}, false},
                            {{1, 5, 7}, {}, {}, false},
                            {{}, {1}, {}, false},
                            {{2, 4, 6, 8}, {1, 2, 3, 8, 9}, {2, 8}, true}};
  for (const CasInter& c : inter) {
    TypeTableauIndices a, b;
    TableauIndicesDepuisDynArray(c.A, a);
    TableauIndicesDepuisDynArray(c.B, b);
    EXPECT_EQ(IntersecterTableauxIndices(a, b), c.NonVide);
    EXPECT_EQ(a.Items(), c.Reste);
  }
}

TEST(TypeTableauIndices, ComparisonsAndResourceArrays) {
  EXPECT_EQ(ComparaisonTableauxIndices(De({9}), De({1, 2})), -1);
  EXPECT_EQ(ComparaisonTableauxIndices(De({1, 3}), De({1, 2})), 1);
  EXPECT_EQ(ComparaisonTableauxIndices(De({1, 2}), De({1, 3})), -1);
  EXPECT_EQ(ComparerTableauxIndices(De({1, 2}), De({1, 2}), nullptr), 0);
  EXPECT_EQ(ComparaisonTableauxIndices(TypeTableauIndices(), De({})), 0);

  TypeTableauDeRessources a, b;
  InitialiserTableauDeRessources(a);
  AjouterIndiceTrieUnique(4, a[TypeGenreRessource::Classe]);
  AjouterIndiceTrieUnique(2, a[TypeGenreRessource::Salle]);
  CopierTableauDeRessources(a, b);
  EXPECT_EQ(ComparaisonTableauxDeRessources(a, b), 0);
  AjouterIndiceTrieUnique(1, b[TypeGenreRessource::Salle]);
  EXPECT_EQ(ComparerTableauxDeRessources(a, b, nullptr), -1);
  AjouterIndiceTrieUnique(9, a[TypeGenreRessource::Professeur]);
  EXPECT_EQ(ComparaisonTableauxDeRessources(a, b), 1);  // the first kind decides
  FusionnerTableauxDeRessources(a, b);
  EXPECT_EQ(b[TypeGenreRessource::Professeur].Items(), (V{9}));
  EXPECT_EQ(b[TypeGenreRessource::Salle].Items(), (V{1, 2}));
  EnleverTableauxDeRessources(a, b);
  EXPECT_EQ(b[TypeGenreRessource::Salle].Items(), (V{1}));
  EXPECT_EQ(b[TypeGenreRessource::Classe].NombreElements, 0u);

  TypeEnsemblesRessources ensembles;
  ensembles[TypeGenreRessource::Groupe].Add(77);
  TableauDeRessourcesEnEnsembles(a, ensembles);
  EXPECT_EQ(ensembles[TypeGenreRessource::Groupe].Count(), 0);
  EXPECT_TRUE(ensembles[TypeGenreRessource::Classe].Contains(4));
  AjouterIndiceEnFin(1, a[TypeGenreRessource::Salle]);  // [2, 1]: not sorted
  EXPECT_THROW(TableauDeRessourcesEnEnsembles(a, ensembles), ERangeError);

  TypePrecisionsDuCours p;
  AjouterIndiceEnFin(3, p.AutresPrecisions[TypeGenreRecherchePrecision::RP_LibelleCours]);
  AjouterIndiceEnFin(3, p.RessourcesPrecisees[TypeGenreRessource::Groupe]);
  EXPECT_THROW(p.AutresPrecisions[TypeGenreRecherchePrecision::RP_Salle], ERangeError);
  LibererPrecisionsDuCours(p);
  EXPECT_EQ(p.AutresPrecisions[TypeGenreRecherchePrecision::RP_LibelleCours].Table(), nullptr);
  EXPECT_EQ(p.RessourcesPrecisees[TypeGenreRessource::Groupe].Table(), nullptr);
}

TEST(TypeTableauIndices, ConversionsAndIterators) {
  const TypeTableauIndices t = De({4, 8});
  std::vector<uint32_t> dyn{99};
  TableauIndicesEnDynArray(t, dyn);
  EXPECT_EQ(dyn, (V{4, 8}));
  TypeTableauIndices d = De({1});
  TableauIndicesDepuisDynArray({5, 3}, d);
  EXPECT_EQ(d.Items(), (V{5, 3}));
  Owned<TArrayOfCardinal> ac(TableauIndicesEnArrayOfCardinal(t));
  EXPECT_EQ(ac->GetItems(), (V{4, 8}));
  Owned<TArrayOfNumero> an(TableauIndicesEnArrayOfNumero(t));
  EXPECT_EQ(an->GetItems(), (V{4, 8}));
  EXPECT_EQ(an->GetIncrementTaille(), 100);
  RemplirArrayOfNumero(De({2}), an.get());
  EXPECT_EQ(an->GetItems(), (V{2}));
  TableauIndicesDepuisArrayOfNumero(an.get(), d);
  EXPECT_EQ(d.Items(), (V{2}));
  ListeCardinal l{7, 7, 7};
  TableauIndicesEnListe(t, l);
  EXPECT_EQ(l.Items(), (V{4, 8}));

  Owned<TIterateurIndices> avant(CreerIterateurIndices(t));
  V vus;
  while (avant->MoveNext()) vus.push_back(avant->GetCurrent());
  EXPECT_FALSE(avant->MoveNext());
  Owned<TIterateurIndices> arriere(CreerIterateurIndicesInverse(t));
  while (arriere->MoveNext()) vus.push_back(arriere->GetCurrent());
  EXPECT_EQ(vus, (V{4, 8, 8, 4}));
  const TypeTableauIndices trois = De({1, 2, 3});  // outlives its iterator
  Owned<TIterateurIndices> boucle(CreerIterateurIndicesInverse(trois));
  V parBoucle;
  for (uint32_t v : *boucle->GetEnumerator()) parBoucle.push_back(v);
  EXPECT_EQ(parBoucle, (V{3, 2, 1}));
  Owned<TIterateurIndices> vide(CreerIterateurIndicesInverse(TypeTableauIndices()));
  EXPECT_FALSE(vide->MoveNext());
  EXPECT_EQ(vide->GetEnumerator(), vide.get());
}
