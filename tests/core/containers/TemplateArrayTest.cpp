#include "core/containers/TemplateArray.h"

#include <gtest/gtest.h>

#include "core/containers/ArrayOfCardinal.h"
#include "core/containers/ArrayOfNumero.h"
#include "core/containers/ArrayOfObject.h"
#include "core/containers/ArrayOfString.h"
#include "core/objects/BinaryFormatter.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;

namespace {

using Valeurs = std::vector<uint32_t>;

Owned<TArrayOfCardinal> Cardinaux(const Valeurs& AValeurs) {
  Owned<TArrayOfCardinal> a(Create<TArrayOfCardinal>(0, 100));
  a->SetItems(AValeurs);
  return a;
}

// Counts its own destructions, to show who frees what.
class TObjetCompte : public TObject {
  KVO_CLASS(TObjetCompte, TObject)

 public:
  explicit TObjetCompte(int* ACompteur) : FCompteur(ACompteur) {}

 protected:
  ~TObjetCompte() override { ++*FCompteur; }

 private:
  int* FCompteur;
};

}  // namespace

TEST(TemplateArray, AlwaysSortedWithoutDuplicates) {
  Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false, true));
  EXPECT_EQ(a->AjouterElement(5), 0);
  EXPECT_EQ(a->AjouterElement(3), 0);
  EXPECT_EQ(a->AjouterElement(5), 1);
  EXPECT_EQ(a->GetItems(), (Valeurs{3, 5}));
  EXPECT_FALSE(a->GetDoublonsAutorises());
  EXPECT_EQ(a->GetIncrementTaille(), 100);
  // Positional writes are refused on an always-sorted array.
  a->SetElement(0, 9);
  a->InsererElement(1, 0);
  EXPECT_EQ(a->GetItems(), (Valeurs{3, 5}));
}

TEST(TemplateArray, NewDuplicateGoesBeforeItsEquals) {
  Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(true, true));
  a->AjouterElements({7, 5, 3, 5});
  EXPECT_EQ(a->GetItems(), (Valeurs{3, 5, 5, 7}));
  EXPECT_EQ(a->AjouterElement(5), 1);  // the first of the equal ones
  EXPECT_EQ(a->GetItems(), (Valeurs{3, 5, 5, 5, 7}));
  EXPECT_EQ(a->SupprimerValeur(5, 2), 2);
  EXPECT_EQ(a->GetItems(), (Valeurs{3, 5, 7}));
}

TEST(TemplateArray, RefusingDuplicatesSortsAndStaysTrueWhileTheyExist) {
  auto a = Cardinaux({2, 1, 2});
  EXPECT_FALSE(a->GetTrie());
  a->SetDoublonsAutorises(false);
  EXPECT_EQ(a->GetItems(), (Valeurs{1, 2, 2}));
  EXPECT_TRUE(a->GetToujoursTrie());
  EXPECT_TRUE(a->GetTrie());
  EXPECT_TRUE(a->GetDoublonsAutorises());
  a->SupprimerValeur(2, 1);
  a->SetDoublonsAutorises(false);
  EXPECT_FALSE(a->GetDoublonsAutorises());
  EXPECT_EQ(a->AjouterElement(2), 1);
  EXPECT_EQ(a->GetItems(), (Valeurs{1, 2}));
}

TEST(TemplateArray, ModeOneSortsDescending) {
  auto a = Cardinaux({4, 9, 1});
  a->SetToujoursTrie(true);
  EXPECT_EQ(a->GetItems(), (Valeurs{1, 4, 9}));
  a->SetModeComparaison(1);
  EXPECT_EQ(a->GetItems(), (Valeurs{9, 4, 1}));
  EXPECT_EQ(a->AjouterElement(5), 1);
  EXPECT_EQ(a->GetItems(), (Valeurs{9, 5, 4, 1}));
}

struct CasRecherche {
  uint32_t valeur;
  int32_t depart;
  bool croissant;
  bool trouve;
  int32_t indice;
};

TEST(TemplateArray, SearchModes) {
  // Sorted: binary searches bounded by the start.
  auto trie = Cardinaux({1, 3, 3, 5, 7});
  trie->Trier();
  ASSERT_TRUE(trie->GetTrie());
  const CasRecherche casTrie[] = {
      {3, 0, true, true, 1},    {4, 0, true, false, 3},  {9, 0, true, false, 5}, {1, 2, true, false, 2},
      {3, 4, false, true, 2},   {4, 4, false, false, 2}, {0, 4, false, false, -1}, {7, 2, false, false, 2},
      {3, 5, true, false, 5},   {3, -1, true, false, -1},
  };
  for (const auto& c : casTrie) {
    int32_t i = -99;
    EXPECT_EQ(trie->ChercherElement(c.valeur, i, c.depart, c.croissant), c.trouve) << c.valeur << " " << c.depart;
    EXPECT_EQ(i, c.indice) << c.valeur << " " << c.depart;
  }
  // Unsorted, or another mode: linear scans.
  auto lineaire = Cardinaux({5, 1, 3, 1});
  const CasRecherche casLineaire[] = {
      {1, 0, true, true, 1}, {1, 2, true, true, 3}, {9, 0, true, false, 4},
      {5, 3, false, true, 0}, {1, 2, false, true, 1}, {9, 3, false, false, -1},
  };
  for (const auto& c : casLineaire) {
    int32_t i = -99;
    EXPECT_EQ(lineaire->ChercherElement(c.valeur, i, c.depart, c.croissant), c.trouve) << c.valeur << " " << c.depart;
    EXPECT_EQ(i, c.indice) << c.valeur << " " << c.depart;
  }
  int32_t i = -99;
  EXPECT_TRUE(trie->ChercherElement(5u, 1, nullptr, i, 0, true));  // another mode than the array's: linear
  EXPECT_EQ(i, 3);
}

TEST(TemplateArray, OutOfRangeAccessesAndPositionalEdits) {
  auto a = Cardinaux({10, 20, 30});
  EXPECT_EQ(a->GetElement(-1), 0u);
  EXPECT_EQ(a->GetElement(3), 0u);
  EXPECT_TRUE(a->EstValeurNulle(3));
  a->SetElement(3, 1);
  a->InsererElement(1, 4);
  a->ExtraireElement(-1);
  EXPECT_EQ(a->GetItems(), (Valeurs{10, 20, 30}));
  a->InsererElement(15, 1);
  a->DeplacerElement(0, 3);
  EXPECT_EQ(a->GetItems(), (Valeurs{15, 20, 30, 10}));
  a->EchangerElements(0, 2);
  EXPECT_EQ(a->GetItems(), (Valeurs{30, 20, 15, 10}));
  a->ExtraireElement(1);
  EXPECT_EQ(a->GetItems(), (Valeurs{30, 15, 10}));

  Owned<TArrayOfObject> o(Create<TArrayOfObject>(0, 10));
  EXPECT_EQ(o->GetElement(-1), nullptr);
}

TEST(TemplateArray, InclusionAndWholeArrays) {
  auto vide = Cardinaux({});
  auto b = Cardinaux({4, 2, 8});
  EXPECT_FALSE(vide->EstInclusDans(*b));
  EXPECT_TRUE(Cardinaux({8, 2})->EstInclusDans(*b));
  EXPECT_FALSE(Cardinaux({8, 3})->EstInclusDans(*b));
  auto a = Cardinaux({1});
  a->Ajouter(b.get());
  EXPECT_EQ(a->GetItems(), (Valeurs{1, 4, 2, 8}));
  a->Enlever(Cardinaux({2, 1}).get());
  EXPECT_EQ(a->GetItems(), (Valeurs{4, 8}));
  EXPECT_TRUE(a->MemesValeursQue(*Cardinaux({4, 8})));
  EXPECT_FALSE(a->MemesValeursQue(*Cardinaux({8, 4})));
  EXPECT_TRUE(vide->MemesValeursQue(*Cardinaux({})));
  Owned<TArrayOfString> s(Create<TArrayOfString>(0, 10));
  EXPECT_THROW(a->Assign(s.get()), EInvalidCast);
  EXPECT_THROW(a->Ajouter(s.get()), EInvalidCast);
}

TEST(TemplateArray, IterationFollowsChanges) {
  auto a = Cardinaux({1, 2});
  Valeurs vus;
  for (uint32_t v : *a) {
    vus.push_back(v);
    if (v == 1) a->AjouterElement(3);
  }
  EXPECT_EQ(vus, (Valeurs{1, 2, 3}));
  Owned<ARRAY_Iterateur<TMethodesCardinal>> it(a->GetEnumerator());
  vus.clear();
  while (it->MoveNext()) vus.push_back(it->GetCurrent());
  EXPECT_EQ(vus, (Valeurs{1, 2, 3}));
}

TEST(TemplateArray, StringsCompareWithoutCase) {
  Owned<TArrayOfString> s(Create<TArrayOfString>(0, 10));
  s->SetDoublonsAutorises(false);
  s->AjouterElement(QStringLiteral("été"));
  s->AjouterElement(QStringLiteral("abc"));
  EXPECT_EQ(s->AjouterElement(QStringLiteral("ABC")), 0);
  EXPECT_EQ(s->GetNombreElements(), 2);
  EXPECT_EQ(s->GetElement(1), QStringLiteral("été"));
  EXPECT_EQ(s->GetElement(5), QString());
}

// The copy of an owning array shares the objects without owning them: each
// object is freed once, by the source.
TEST(TemplateArray, CopiesOfAnOwningArrayDoNotOwn) {
  int liberes = 0;
  Owned<TArrayOfObject> source(Create<TArrayOfObject>(0, 10));
  source->SetLibererElements(true);
  source->AjouterElement(Create<TObjetCompte>(&liberes));
  source->AjouterElement(Create<TObjetCompte>(&liberes));
  {
    Owned<TCustomArray> copie(source->Dupliquer());
    EXPECT_TRUE(copie->Is<TArrayOfObject>());
    EXPECT_FALSE(copie->GetLibererElements());
    EXPECT_EQ(copie->GetNombreElements(), 2);
    Owned<TArrayOfObject> autre(Create<TArrayOfObject>(0, 10));
    autre->Assign(source.get());
    EXPECT_FALSE(autre->GetLibererElements());
  }
  EXPECT_EQ(liberes, 0);
  source->ExtraireElement(0);  // owned: freed on removal
  EXPECT_EQ(liberes, 1);
  source.reset();
  EXPECT_EQ(liberes, 2);
}

TEST(TemplateArray, ElementTypeMetaInformation) {
  IPtr<IMetaInfoClasse> m = DeclarerMetaInfoClasse(&TArrayOfNumero::StaticClass());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetNom(), QStringLiteral("TARRAYOFNUMERO"));
  IPtr<IAvecMetaInfoTypeElements> type = Supports<IAvecMetaInfoTypeElements>(m);
  ASSERT_TRUE(type);
  EXPECT_EQ(type->GetMetaInfoTypeElements()->GetNom(), QStringLiteral("CARDINAL"));
  IPtr<IInstanciateur> inst = Supports<IInstanciateur>(m);
  ASSERT_TRUE(inst);
  Owned<TObject> o(inst->Instancier());
  auto* a = dynamic_cast<TArrayOfNumero*>(o.get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetIncrementTaille(), 100);
  EXPECT_TRUE(a->GetTrie());
}

struct TemplateArrayFlux : ::testing::Test {
  Owned<TMemoryStream> Flux{Create<TMemoryStream>()};
  Owned<TBinaryFormatter> F{Create<TBinaryFormatter>(Flux.get(), false, true)};
};

TEST_F(TemplateArrayFlux, FieldsInOrderThenElements) {
  Owned<TArrayOfCardinal> a(Create<TArrayOfCardinal>(0, 7));
  a->SetItems({4, 2});
  a->SetTaille(9);
  a->SetModeComparaison(1);
  a->SerialiserTout(F.get(), TFSComplet::Instance());
  Flux->SetPosition(0);
  bool b = true;
  int32_t n = 0;
  uint32_t c = 0;
  F->ReadBool(b);
  EXPECT_FALSE(b);  // not temporary
  F->ReadInteger(n);
  EXPECT_EQ(n, 9);  // Taille
  F->ReadInteger(n);
  EXPECT_EQ(n, 7);  // IncrementTaille
  F->ReadBool(b);
  EXPECT_FALSE(b);  // LibererElements
  F->ReadBool(b);
  EXPECT_FALSE(b);  // Trie
  F->ReadInteger(n);
  EXPECT_EQ(n, 1);  // ModeComparaison
  EXPECT_EQ(F->DeserialiserObjet(TFSComplet::Instance()), nullptr);  // ParamComparaison
  F->ReadBool(b);
  EXPECT_FALSE(b);  // ToujoursTrie
  F->ReadBool(b);
  EXPECT_TRUE(b);  // DoublonsAutorises
  F->ReadBool(b);
  EXPECT_TRUE(b);  // TraceActive
  F->ReadInteger(n);
  EXPECT_EQ(n, 2);
  F->ReadCardinal(c);
  EXPECT_EQ(c, 4u);
  F->ReadCardinal(c);
  EXPECT_EQ(c, 2u);
  EXPECT_EQ(Flux->Restant(), 0);

  Flux->SetPosition(0);
  Owned<TArrayOfCardinal> lu(Create<TArrayOfCardinal>(false));
  lu->DeserialiserTout(F.get(), TFSComplet::Instance());
  EXPECT_EQ(lu->GetItems(), (Valeurs{4, 2}));
  EXPECT_EQ(lu->GetTaille(), 9);
  EXPECT_EQ(lu->GetIncrementTaille(), 7);
  EXPECT_EQ(lu->GetModeComparaison(), 1);
}

TEST_F(TemplateArrayFlux, ObjectRoundTripByClassName) {
  Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false, true));
  a->AjouterElements({30, 10, 20});
  F->SerialiserObjet(a.get(), TFSComplet::Instance());
  Flux->SetPosition(0);
  Owned<TObject> o(F->DeserialiserObjet(TFSComplet::Instance(), &TArrayOfNumero::StaticClass()));
  auto* lu = dynamic_cast<TArrayOfNumero*>(o.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->GetItems(), (Valeurs{10, 20, 30}));
  EXPECT_TRUE(lu->GetToujoursTrie());
  EXPECT_FALSE(lu->GetDoublonsAutorises());
}

// Huge capacities and counts in a stream: the capacity is only a number; a
// count beyond the bytes left is refused before allocating.
TEST_F(TemplateArrayFlux, HostileSizesAreHandled) {
  auto ecrire = [&](int32_t ATaille, int32_t ANombre) {
    Flux->SetSize(0);
    F->WriteBool(false);
    F->WriteInteger(ATaille);
    F->WriteInteger(100);
    F->WriteBool(false);
    F->WriteBool(true);
    F->WriteInteger(0);
    F->SerialiserObjet(nullptr, TFSComplet::Instance());
    F->WriteBool(false);
    F->WriteBool(true);
    F->WriteBool(true);
    F->WriteInteger(ANombre);
    F->WriteCardinal(5u);
    Flux->SetPosition(0);
  };
  Owned<TArrayOfCardinal> a(Create<TArrayOfCardinal>(0, 100));
  ecrire(0x7FFFFFFF, 1);
  a->DeserialiserTout(F.get(), TFSComplet::Instance());
  EXPECT_EQ(a->GetItems(), (Valeurs{5}));
  EXPECT_EQ(a->GetTaille(), 0x7FFFFFFF);
  for (int32_t n : {-3, 5, 0x7FFFFFFF}) {
    ecrire(1, n);
    EXPECT_EQ(MessageDe([&] { a->DeserialiserTout(F.get(), TFSComplet::Instance()); }), "Erreur de lecture du flux")
        << n;
    EXPECT_EQ(a->GetNombreElements(), 0);
  }
}

TEST(TemplateArray, TypedParameterForms) {
  Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false, true));
  Owned<TParametreCardinal> p(CreerParametreParNom<TParametreCardinal>(QStringLiteral("n"), false));
  for (uint32_t v : {8u, 2u, 8u}) {
    p->SetValeur(v);
    a->AjouterElementParam(p.get());
  }
  EXPECT_EQ(a->GetItems(), (Valeurs{2, 8}));
  EXPECT_TRUE(a->ElementParamExiste(p.get()));
  a->GetElementParam(0, p.get());
  EXPECT_EQ(p->GetValeur(), 2u);
  EXPECT_TRUE(a->SupprimerElementParam(p.get()));
  EXPECT_EQ(a->GetItems(), (Valeurs{8}));
  Owned<TParametreString> s(CreerParametreParNom<TParametreString>(QStringLiteral("s"), false));
  EXPECT_THROW(a->AjouterElementParam(s.get()), EInvalidCast);
}

TEST(TemplateArray, TraceNamesTheClassAndEachElement) {
  auto a = Cardinaux({7});
  Owned<TTraceurTexte> t(Create<TTraceurTexte>(QString()));
  const QString trace = a->Tracer(true, t.get());
  for (const char* attendu : {"TArrayOfCardinal\r\n", "  NombreElements = 1", "  DoublonsAutorises = 1",
                              "  ParamComparaison\r\n", "  Elements\r\n    0\r\n      CARDINAL\r\n        Valeur = 7"})
    EXPECT_TRUE(trace.contains(QLatin1String(attendu))) << attendu << "\n" << trace.toStdString();
  a->SetTraceActive(false);
  EXPECT_TRUE(a->Tracer(true, t.get()).isEmpty());
}
