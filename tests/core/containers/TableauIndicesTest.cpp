#include "core/containers/TableauIndices.h"

#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;

namespace {

using Valeurs = std::vector<uint32_t>;

Owned<TTableauIndices> Tableau(const Valeurs& AValeurs, int32_t APage = 16) {
  Owned<TTableauIndices> t(Create<TTableauIndices>(APage));
  for (uint32_t v : AValeurs) t->AjouterUnIndiceNonTrie(v);
  return t;
}

}  // namespace

TEST(TableauIndices, CapacityChangesByWholePages) {
  Owned<TTableauIndices> t(Create<TTableauIndices>(16));
  for (uint32_t v = 1; v <= 16; ++v) t->AjouterUnIndice(v);
  EXPECT_EQ(t->NombreMaxElements(), 16);
  t->AjouterUnIndice(17);
  EXPECT_EQ(t->NombreMaxElements(), 32);
  EXPECT_TRUE(t->SupprimerUnIndice(4));
  EXPECT_EQ(t->NombreMaxElements(), 16);
  EXPECT_EQ(t->NombreElements(), 16);
  for (uint32_t v : t->Items()) t->SupprimerUnIndice(v);
  EXPECT_EQ(t->NombreMaxElements(), 0);
  EXPECT_TRUE(t->Items().empty());
}

TEST(TableauIndices, SortedAdditionsAndSearches) {
  Owned<TTableauIndices> t(Create<TTableauIndices>(4));
  t->AjouterIndices({9, 3, 7, 3, 0xFFFFFFFFu});
  EXPECT_EQ(t->Items(), (Valeurs{3, 7, 9, 0xFFFFFFFFu}));  // unsigned order, no duplicate
  EXPECT_FALSE(t->AjouterUnIndice(7));
  t->AjouterUnIndiceAvecDoublon(7);
  EXPECT_EQ(t->Items(), (Valeurs{3, 7, 7, 9, 0xFFFFFFFFu}));
  EXPECT_EQ(t->RangIndice(7), 3);  // a position holding the value
  EXPECT_EQ(t->RangIndice(8), 4);
  EXPECT_EQ(t->RangIndice(1), 1);
  int32_t pos = 0;
  EXPECT_TRUE(t->TrouverIndice(9, pos));
  EXPECT_EQ(pos, 4);
  EXPECT_FALSE(t->TrouverIndice(10, pos));
  EXPECT_EQ(pos, 5);
  EXPECT_TRUE(t->TrouverIndiceNonTrie(0xFFFFFFFFu, pos));
  EXPECT_EQ(pos, 5);

  Owned<TTableauIndices> vide(Create<TTableauIndices>());
  EXPECT_FALSE(vide->TrouverIndice(5, pos));
  EXPECT_EQ(pos, 1);
}

TEST(TableauIndices, AjouterEnIemePosition) {
  Owned<TTableauIndices> t(Create<TTableauIndices>(2));
  EXPECT_FALSE(t->AjouterEnIemePosition(5, 0));
  EXPECT_EQ(t->NombreElements(), 0);
  EXPECT_TRUE(t->AjouterEnIemePosition(7, 3));
  EXPECT_EQ(t->Items(), (Valeurs{0, 0, 7}));
  EXPECT_EQ(t->NombreMaxElements(), 4);
  EXPECT_TRUE(t->AjouterEnIemePosition(4, 2));
  EXPECT_EQ(t->Items(), (Valeurs{0, 4, 0, 7}));
  EXPECT_TRUE(t->AjouterEnIemePosition(1, 1));
  EXPECT_EQ(t->Items(), (Valeurs{1, 0, 4, 0, 7}));
  EXPECT_EQ(t->NombreMaxElements(), 6);
}

// Positions are checked: a wrong one raises and changes nothing.
TEST(TableauIndices, PositionsOutsideTheCountRaise) {
  auto t = Tableau({5, 6});
  for (int32_t rang : {0, -1, 3}) {
    EXPECT_EQ(MessageDe([&] { t->IndiceDeRang(rang); }), "Erreur de vérification d'étendue") << rang;
    EXPECT_THROW(t->SupprimerIemeElement(rang), ERangeError) << rang;
  }
  EXPECT_EQ(t->Items(), (Valeurs{5, 6}));
  EXPECT_EQ(t->IndiceDeRang(2), 6u);
  t->SupprimerIemeElement(1);
  EXPECT_EQ(t->Items(), (Valeurs{6}));
}

TEST(TableauIndices, Sommer) {
  auto a = Tableau({1, 2});
  auto court = Tableau({3});
  a->Sommer(court.get());
  EXPECT_EQ(a->Items(), (Valeurs{1, 2}));
  auto b = Tableau({10, 0xFFFFFFFFu});
  a->Sommer(b.get());
  EXPECT_EQ(a->Items(), (Valeurs{11, 1}));  // Cardinal wrap-around
  Owned<TTableauIndices> vide(Create<TTableauIndices>());
  vide->Sommer(b.get());  // no capacity: becomes a copy
  EXPECT_EQ(vide->Items(), b->Items());
}

TEST(TableauIndices, SetOperations) {
  auto a = Tableau({2, 5, 9});
  auto b = Tableau({1, 5, 7, 12, 12});
  a->Add(b.get());
  EXPECT_EQ(a->Items(), (Valeurs{1, 2, 5, 7, 9, 12, 12}));
  a->Sub(Tableau({5, 12, 40}).get());
  EXPECT_EQ(a->Items(), (Valeurs{1, 2, 7, 9, 12}));
  a->AddNonTries(Tableau({3, 1}).get());
  EXPECT_EQ(a->Items(), (Valeurs{1, 2, 7, 9, 12, 3, 1}));
  a->SupprimerDoublons();
  EXPECT_EQ(a->Items(), (Valeurs{1, 2, 7, 9, 12, 3}));

  auto x = Tableau({2, 4, 6});
  EXPECT_TRUE(Tableau({})->EstInclusDans(x.get()));
  EXPECT_TRUE(Tableau({2, 6})->EstInclusDans(x.get()));
  EXPECT_FALSE(Tableau({2, 5})->EstInclusDans(x.get()));
  EXPECT_TRUE(Tableau({1, 6, 9})->AUnIndiceEnCommun(x.get()));
  EXPECT_FALSE(Tableau({1, 3, 9})->AUnIndiceEnCommun(x.get()));
  Owned<TTableauIndices> inter(Tableau({1, 4, 6, 8}, 4)->Intersection(x.get()));
  EXPECT_EQ(inter->Items(), (Valeurs{4, 6}));
  EXPECT_EQ(inter->TaillePage(), 16);  // the argument's page
}

TEST(TableauIndices, Sorts) {
  const Valeurs cas[] = {{}, {1}, {3, 1, 2}, {5, 5, 1, 0xFFFFFFFFu, 0, 5}, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const Valeurs& v : cas) {
    Valeurs attendu = v;
    std::sort(attendu.begin(), attendu.end());
    auto r = Tableau(v);
    r->TrierRapidement();
    EXPECT_EQ(r->Items(), attendu);
    auto b = Tableau(v);
    b->TrierABulle();
    EXPECT_EQ(b->Items(), attendu);
  }
}

namespace {
struct TCompteur {
  Valeurs vus;
  uint32_t arret = 0;
  bool Traiter(TTableauIndices*, uint32_t AIndice, TObject*) {
    vus.push_back(AIndice);
    return AIndice == arret;
  }
};
}  // namespace

TEST(TableauIndices, Parcourir) {
  auto t = Tableau({4, 8, 15});
  TCompteur c;
  c.arret = 8;
  int32_t retour = -1;
  EXPECT_TRUE(t->Parcourir(TypeMethodeParcoursIndice(&c, &TCompteur::Traiter), nullptr, retour));
  EXPECT_EQ(retour, 2);
  EXPECT_EQ(c.vus, (Valeurs{4, 8}));
  c.arret = 99;
  EXPECT_FALSE(t->Parcourir(TypeMethodeParcoursIndice(&c, &TCompteur::Traiter), nullptr, retour));
  EXPECT_EQ(retour, 3);
  EXPECT_FALSE(Tableau({})->Parcourir(TypeMethodeParcoursIndice(&c, &TCompteur::Traiter), nullptr, retour));
  EXPECT_EQ(retour, 0);
}

struct TableauIndicesFlux : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, true)};
};

TEST_F(TableauIndicesFlux, CountThenValuesAndBack) {
  auto t = Tableau({3, 1, 70000});
  t->SerialiserTout(F.get(), TFSComplet::Instance());
  EXPECT_EQ(Flux->Size(), 16);
  Flux->SetPosition(0);
  int32_t n = 0;
  F->ReadInteger(n);
  EXPECT_EQ(n, 3);
  Flux->SetPosition(0);
  Owned<TTableauIndices> lu(Create<TTableauIndices>(0));
  lu->DeserialiserTout(F.get(), TFSComplet::Instance());
  EXPECT_EQ(lu->Items(), (Valeurs{3, 1, 70000}));
  EXPECT_EQ(lu->TaillePage(), 16);
  EXPECT_EQ(lu->NombreMaxElements(), 16);
}

// A count the stream cannot hold is refused before anything is allocated.
TEST_F(TableauIndicesFlux, HostileCountIsAReadError) {
  for (int32_t n : {-1, 5, 0x7FFFFFFF}) {
    Flux->SetSize(0);
    F->WriteInteger(n);
    F->WriteCardinal(9u);
    Flux->SetPosition(0);
    auto t = Tableau({1});
    EXPECT_EQ(MessageDe([&] { t->DeserialiserTout(F.get(), TFSComplet::Instance()); }), "Erreur de lecture du flux")
        << n;
    EXPECT_EQ(t->NombreElements(), 0);
  }
}
