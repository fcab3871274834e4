#include "core/tables/IndexXi.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/objects/Comparateurs.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Strings.h"
#include "harness/MessageDe.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct IndexXiTest : ::testing::Test {
  Table<TXiTest> t{Create<TXiTest>(false)};
  uint32_t Creer(const QString& ANom, uint32_t AClasse = 0) { return t->CreerArticle(Article(ANom, AClasse)); }
};

TEST_F(IndexXiTest, CreationIndexRanksThroughHoles) {
  for (int i = 1; i <= 7; ++i) Creer(QStringLiteral("a%1").arg(i));
  t->DetruireArticle(2);
  t->DetruireArticle(5);
  TIndexCreation_* c = t->IndexCreation_();
  const uint32_t numeros[] = {1, 3, 4, 6, 7};
  for (uint32_t r = 1; r <= 5; ++r) {
    EXPECT_EQ(c->NumeroDuRang(r), numeros[r - 1]) << r;
    EXPECT_EQ(c->RangDuNumero(numeros[r - 1]), r);
  }
  EXPECT_EQ(c->NumeroDuRang(0), 0u);
  EXPECT_EQ(c->NumeroDuRang(6), 0u);
  EXPECT_EQ(c->RangDuNumero(5), 0u);
  EXPECT_EQ(c->RangDuNumero(8), 0u);
  EXPECT_EQ(c->NumerosArticles(), (std::vector<uint32_t>{1, 3, 4, 6, 7}));
}

// From 8 holes on the rank is found by bisection: it must agree with the scan.
TEST_F(IndexXiTest, CreationIndexBisectionAgreesWithScan) {
  std::mt19937 alea(17);
  Table<TXiSimple> s(Create<TXiSimple>());
  for (int i = 0; i < 400; ++i) EXPECT_NE(0u, s->CreerArticle(Article("x")));
  std::vector<uint32_t> vivants(400);
  for (uint32_t i = 0; i < 400; ++i) vivants[i] = i + 1;
  std::shuffle(vivants.begin(), vivants.end(), alea);
  TIndexCreation_* c = s->IndexCreation_();
  for (int tour = 0; tour < 350; ++tour) {
    s->DetruireArticle(vivants.back());
    vivants.pop_back();
    const std::vector<uint32_t> attendus = s->NumerosArticles();
    for (uint32_t r = 1; r <= s->NombreArticles(); ++r) {
      ASSERT_EQ(c->NumeroDuRangParDichotomie(r), c->NumeroDuRangParParcours(r));
      ASSERT_EQ(c->NumeroDuRang(r), attendus[r - 1]);
      ASSERT_EQ(c->RangDuNumero(attendus[r - 1]), r);
    }
  }
}

TEST_F(IndexXiTest, UniqueAndNonUniqueOrders) {
  Table<TXiTest> u(Create<TXiTest>(true));
  EXPECT_NE(u->CreerArticle(Article("Dupont")), 0u);
  EXPECT_EQ(u->CreerArticle(Article("dupont")), 0u);  // case does not count
  EXPECT_NE(u->CreerArticle(Article("Dupond")), 0u);

  for (const char* n : {"b", "a", "b", "a", "c"}) Creer(n);
  EXPECT_EQ(t->FIndexParNom->NumerosArticles(), (std::vector<uint32_t>{2, 4, 1, 3, 5}));
  TypeArticleTest m = Article("b");
  EXPECT_EQ(t->FIndexParNom->TrouverNumero(m), 1u);
  EXPECT_EQ(t->FIndexParNom->TrouverNumeros(m), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(t->FIndexParNom->NombreArticlesEgaux(m), 2u);
  EXPECT_EQ(t->FIndexParNom->TrouverNumero(Article("bb")), 0u);
  TypeArticleTest trouve = Article("c");
  EXPECT_EQ(t->FIndexParNom->TrouverArticle(trouve), 5u);
  EXPECT_EQ(t->FIndexParNom->RangDuNumero(3), 4u);
  EXPECT_EQ(t->FIndexParNom->TrierNumeros(std::vector<uint32_t>{5, 3, 99, 2}), (std::vector<uint32_t>{2, 3, 5}));

  // Class then name; level 1 compares the class only.
  t->ModifierArticle(5, Article("c", 1));
  t->ModifierArticle(2, Article("a", 1));
  EXPECT_EQ(t->FIndexParClasse->NumerosArticles(), (std::vector<uint32_t>{4, 1, 3, 2, 5}));
  EXPECT_EQ(t->FIndexParClasse->TrouverNumeros(Article("", 1), 1), (std::vector<uint32_t>{2, 5}));
}

// Unique before non-unique for equal keys, then numbers; non-indexed articles
// are left out and never refused.
TEST_F(IndexXiTest, NonUniformIndex) {
  auto* idx = t->CreerIndexNonUniforme({QStringLiteral("Nom")}, 4, [](const TypeArticleTest& A) {
    return A.NumeroClasse == 0   ? TypeModeIndexation::modeNonIndexe
           : A.NumeroClasse == 1 ? TypeModeIndexation::modeUnique
                                 : TypeModeIndexation::modeNonUnique;
  });
  EXPECT_FALSE(idx->EstUniforme());
  Creer("x", 1);  // 1: unique
  Creer("x", 2);  // 2
  Creer("x", 2);  // 3: non-unique ones come after it, by number
  Creer("w", 0);  // 4: not indexed
  Creer("w", 0);  // 5: never refused
  EXPECT_EQ(Creer("x", 1), 0u);  // a unique "x" meets the others
  EXPECT_EQ(t->IndexErreur(), idx);
  EXPECT_EQ(idx->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(idx->RangDuNumero(4), 0u);
  t->ModifierArticle(4, Article("a", 2));
  t->ModifierArticle(2, Article("x", 0));
  EXPECT_EQ(idx->NumerosArticles(), (std::vector<uint32_t>{4, 1, 3}));
  EXPECT_EQ(t->IndexDeNumero(4), idx);
}

// A unique-mode write meets every other indexed article of equal key,
// whatever the numbering puts around them: before each table of articles,
// some others sort before and after the run of equal keys.
TEST_F(IndexXiTest, NonUniformIndexRefusesEveryDuplicateOfAUniqueWrite) {
  auto mode = [](const TypeArticleTest& A) {
    return A.NumeroClasse == 0   ? TypeModeIndexation::modeNonIndexe
           : A.NumeroClasse == 1 ? TypeModeIndexation::modeUnique
                                 : TypeModeIndexation::modeNonUnique;
  };
  // The classes of the articles named "b", in number order.
  const std::vector<uint32_t> cas[] = {{2}, {0}, {0, 2}, {2, 0}, {0, 0}, {2, 2}, {2, 2, 2}, {1, 2}, {2, 1}, {0, 2, 2}, {2, 0, 2}};
  for (const std::vector<uint32_t>& c : cas)
    for (int avant = 0; avant <= 4; ++avant)
      for (int apres = 0; apres <= 4; ++apres)
        for (bool bAuDebut : {false, true}) {
          Table<TXiTest> u(Create<TXiTest>(false));
          auto* idx = u->CreerIndexNonUniforme({QStringLiteral("Nom")}, 4, mode);
          // The "b" articles made (a unique one meeting an indexed one is refused).
          std::vector<std::pair<uint32_t, uint32_t>> b;
          auto creerAutres = [&] {
            for (int i = 0; i < avant; ++i) EXPECT_NE(0u, u->CreerArticle(Article(QStringLiteral("a%1").arg(i), 2)));
            for (int i = 0; i < apres; ++i) EXPECT_NE(0u, u->CreerArticle(Article(QStringLiteral("c%1").arg(i), 2)));
          };
          if (!bAuDebut) creerAutres();
          for (uint32_t classe : c)
            if (uint32_t n = u->CreerArticle(Article("b", classe))) b.emplace_back(n, classe);
          if (bAuDebut) creerAutres();
          const std::vector<uint32_t> ordre = idx->NumerosArticles();
          for (const auto& [n, classe] : b) {
            if (classe == 1) continue;  // already unique: nothing changes
            bool autreIndexe = false;  // refused exactly when another "b" is in the index
            for (const auto& [m, k] : b) autreIndexe |= m != n && k != 0;
            const std::string contexte = "cas " + std::to_string(&c - cas) + " avant " + std::to_string(avant) +
                                         " après " + std::to_string(apres) + " article " + std::to_string(n);
            u->InitTransaction();
            TypeArticleTest a = u->Get(n);
            a.NumeroClasse = 1;
            const bool fait = u->ModifierArticle(n, a);
            EXPECT_EQ(fait, !autreIndexe) << contexte;
            if (!fait) {
              EXPECT_EQ(u->IndexErreur(), idx) << contexte;
              EXPECT_EQ(idx->NumerosArticles(), ordre) << contexte;
            }
            u->Rollback();
          }
          // Creating a unique "b" is refused as soon as an indexed "b" exists.
          const bool unIndexe = std::any_of(b.begin(), b.end(), [](const auto& B) { return B.second != 0; });
          EXPECT_EQ(u->CreerArticle(Article("b", 1)) == 0, unIndexe);
        }
}

TEST_F(IndexXiTest, AModificationOfNoKeyFieldLeavesTheIndexesUntouched) {
  Table<TXiTest> u(Create<TXiTest>(true));
  for (const char* n : {"b", "a", "c"}) EXPECT_NE(0u, u->CreerArticle(Article(n)));
  (void)u->FIndexParClasse->NumerosArticles();
  u->InitTransaction();
  TypeArticleTest a = u->Get(2);
  a.Reference = 42;  // no index compares it
  ASSERT_TRUE(u->ModifierArticle(2, a));
  EXPECT_EQ(u->FIndexParNom->ArticlesTries().Journal()->NbTrans(), 1);
  EXPECT_EQ(u->FIndexParNom->ArticlesTries().Journal()->Op(),
            u->FIndexParNom->ArticlesTries().Journal()->TransactionCourante());  // nothing journalled
  EXPECT_EQ(u->FIndexParClasse->ArticlesModifies().Count(), 0);
  u->Commit();
}

TEST_F(IndexXiTest, KeyedCursorVisitsEqualKeysThenGoesOn) {
  for (const char* n : {"m", "k", "m", "z"}) Creer(n);
  TypeArticleTest masque = Article("m");
  TypeXiSearch_ s = TypeXiSearch_::InitialiserParCle(t->FIndexParNom, &masque, 0);
  std::vector<uint32_t> vus;
  TypeArticleTest a{};
  while (s.SuivantAvecContenu(&a)) vus.push_back(s.FNumero);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_FALSE(s.Suivant());

  TypeXiSearch_ vide = TypeXiSearch_::InitialiserParCle(t->FIndexParNom, &(masque = Article("zz")), 0);
  EXPECT_FALSE(vide.Suivant());
  TypeXiSearch_ tout = TypeXiSearch_::InitialiserParIndex(t->IndexCreation_());
  int n = 0;
  while (tout.Suivant()) ++n;
  EXPECT_EQ(n, 4);
}

// The index changed under the cursor: the walk goes on after the cursor's
// article when it moved further, and ends when it moved back.
TEST_F(IndexXiTest, SuivantAfterTheIndexChanged) {
  for (const char* n : {"a", "b", "c", "d"}) Creer(n);
  TIndexXi* idx = t->FIndexParNom;
  uint32_t rang = 2, numero = 2;  // on "b"
  Creer("aa");                    // before it: "b" is now at rank 3
  idx->Suivant(rang, numero);
  EXPECT_EQ(rang, 4u);
  EXPECT_EQ(numero, 3u);  // "c"

  t->ModifierArticle(3, Article("0"));  // "c" moves to the front
  idx->Suivant(rang, numero);
  EXPECT_EQ(numero, 0u);
}

TEST_F(IndexXiTest, FieldErrorsWhenMakingAnIndex) {
  EXPECT_EQ(MessageDe([&] { t->CreerIndex(false, {QStringLiteral("Inconnu")}, 0); }),
            "Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : ");
  EXPECT_THROW(t->CreerIndex(false, {QStringLiteral("Inconnu")}, 0), EExceptionErreurCreationIndex);
  EXPECT_EQ(t->Hooks().size(), 3u);  // nothing registered
}

// A method index whose order can be broken after its articles were placed.
struct OrdreCasse {
  bool Inverse = false;
  bool ToutEgal = false;
};

TEST_F(IndexXiTest, VerifierIndexMessages) {
  OrdreCasse o;
  auto compare = [&o](const TypeArticleTest& A, const TypeArticleTest& B, int32_t) {
    if (o.ToutEgal) return 0;
    const int c = CompareStr(QString(A.Nom), QString(B.Nom));
    return o.Inverse ? -c : c;
  };
  auto* unique = t->CreerIndex(true, compare, 0);
  auto* multiple = t->CreerIndex(false, compare, 0);
  Creer("b");
  Creer("a");
  (void)multiple->NumerosArticles();
  EXPECT_EQ(MessageDe([&] { unique->VerifierIndex(); }), "(rien)");
  o.Inverse = true;
  EXPECT_EQ(MessageDe([&] { unique->VerifierIndex(); }), "Erreur de tri !");
  o = {false, true};
  EXPECT_EQ(MessageDe([&] { unique->VerifierIndex(); }), "Erreur de tri (doublon) !");
  EXPECT_EQ(MessageDe([&] { multiple->VerifierIndex(); }), "Erreur de tri (numéros articles sur tri non unique)");

  int mode = 1;
  auto* mixte = t->CreerIndexNonUniforme({QStringLiteral("Nom")}, 0, [&mode](const TypeArticleTest& A) {
    return A.NumeroClasse == 0 ? TypeModeIndexation(mode) : TypeModeIndexation(3 - mode);
  });
  (void)mixte->NumerosArticles();
  t->ModifierArticle(2, Article("b", 1));  // "b" twice: unique (class 0) then non-unique
  (void)mixte->NumerosArticles();
  EXPECT_EQ(MessageDe([&] { mixte->VerifierIndex(); }), "(rien)");
  mode = 2;
  EXPECT_EQ(MessageDe([&] { mixte->VerifierIndex(); }), "Erreur de tri (mode indexation) !");
}

// With "xi.checkIndexes" every placing checks the order.
TEST_F(IndexXiTest, CheckIndexesOptionChecksEveryPlacing) {
  bool inverse = false;
  t->CreerIndex(true, [&inverse](const TypeArticleTest& A, const TypeArticleTest& B, int32_t) {
    const int c = CompareStr(QString(A.Nom), QString(B.Nom));
    return inverse ? -c : c;
  }, 0);
  Creer("a");
  Creer("b");
  inverse = true;
  auto fin = Finally([] { OptionsLibrairies().XiCheckIndexes = false; });
  EXPECT_EQ(MessageDe([&] { Creer("c"); }), "(rien)");
  OptionsLibrairies().XiCheckIndexes = true;
  EXPECT_EQ(MessageDe([&] { Creer("d"); }), "Erreur de tri !");
}

// The fast comparison of short strings gives the collation's answer.
TEST(ComparaisonChainesCourtesTest, SameOrderAsTheFrenchCollation) {
  auto comparer = [](const QString& A, const QString& B) {
    TypeChaineCourte12 a = A, b = B;
    return ComparerChainesCourtesRapide(&a, &b, 12);
  };
  struct Cas {
    const char* a;
    const char* b;
  };
  const Cas cas[] = {{"abc", "ABC"}, {"e", "é"},        {"é", "f"},         {"Émile", "emile"}, {"co-op", "coop"},
                     {"a b", "ab"},  {"6A", "6a"},      {"10", "9"},        {"", "a"},          {"œuf", "oeuf"},
                     {"Zoé", "zoe"}, {"côte", "coté"},  {"a.b", "ab"},      {"ça", "cz"},       {"e\u0301", "é"},
                     {"A1", "a 1"}, {"ÿ", "y"},         {"Ärger", "arger"}, {"ab", "abc"},      {"n\u0303", "ñ"}};
  for (const Cas& c : cas) {
    const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
    EXPECT_EQ(comparer(a, b), AnsiCompareText(a, b)) << c.a << " / " << c.b;
    EXPECT_EQ(comparer(b, a), AnsiCompareText(b, a)) << c.b << " / " << c.a;
  }
  std::mt19937 alea(5);
  const QString alphabet = QString::fromUtf8("aAbBeEéÉèêzZ09 -'.œçÇ\u0301ñ");
  auto tirer = [&] {
    QString s;
    const int n = int(alea() % 6);
    for (int i = 0; i < n; ++i) s += alphabet[int(alea() % uint32_t(alphabet.size()))];
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const QString a = tirer(), b = tirer();
    ASSERT_EQ(comparer(a, b), AnsiCompareText(a, b)) << a.toStdString() << " / " << b.toStdString();
  }
}

// The prefixes of short strings order them as the comparison does: two
// valid prefixes that differ decide, two equal exact ones mean equal strings
// (strings longer than the prefix, accents and characters left to the
// collator included).
TEST(ComparaisonChainesCourtesTest, PrefixesOrderAsTheComparison) {
  std::mt19937 alea(9);
  const QString alphabet = QString::fromUtf8("aAbBzZ09 éÉ-");
  auto tirer = [&] {
    QString s = alea() % 2 ? QStringLiteral("abcdefghij") : QString();
    const int n = int(alea() % 6);
    for (int i = 0; i < n; ++i) s += alphabet[int(alea() % (alea() % 4 == 0 ? 12u : 6u))];
    return s;
  };
  int decides = 0, exacts = 0;
  for (int i = 0; i < 20000; ++i) {
    TypeChaineCourte20 a = tirer(), b = tirer();
    uint64_t ka, kb;
    const uint32_t fa = PrefixeChaineCourte(&a, 20, ka), fb = PrefixeChaineCourte(&b, 20, kb);
    const int32_t c = ComparerChainesCourtesRapide(&a, &b, 20);
    const std::string texte = QString(a).toStdString() + " / " + QString(b).toStdString();
    if (!(fa & fb & kPrefixeValide)) continue;
    if (ka != kb) {
      ++decides;
      ASSERT_EQ(ka < kb ? -1 : 1, c) << texte;
    } else if (fa & fb & kPrefixeExact) {
      ++exacts;
      ASSERT_EQ(c, 0) << texte;
    }
  }
  EXPECT_GT(decides, 5000);
  EXPECT_GT(exacts, 200);
}


// Texts (QString) ignoring case: the fast comparison gives the collation's
// answer, and their prefixes order them alike, over texts of any length
// (longer than the prefix too) with accents, case, hyphens, apostrophes and
// combining accents.
TEST(ComparaisonChainesCourtesTest, TextsCompareAndPrefixLikeTheCollation) {
  std::mt19937 alea(13);
  const QString alphabet = QString::fromUtf8("aAbBzZ09 éÉèœç-'\u0301");
  auto tirer = [&] {
    QString s = alea() % 3 == 0 ? QStringLiteral("Abcdefghijkl") : QString();
    const int n = int(alea() % 7);
    // Mostly plain characters, so that many pairs are decided by the fast path.
    for (int i = 0; i < n; ++i) s += alphabet[int(alea() % (alea() % 4 == 0 ? uint32_t(alphabet.size()) : 8u))];
    return s;
  };
  int decides = 0, exacts = 0;
  for (int i = 0; i < 30000; ++i) {
    const QString a = tirer(), b = i % 10 ? tirer() : a.toUpper();
    const std::string texte = a.toStdString() + " / " + b.toStdString();
    const int32_t c = ComparerTextesRapide(&a, &b);
    ASSERT_EQ(c, TBaseComparer::ComparerTexte(&a, &b)) << texte;
    uint64_t ka, kb;
    const uint32_t fa = PrefixeTexte(&a, ka), fb = PrefixeTexte(&b, kb);
    if (!(fa & fb & kPrefixeValide)) continue;
    if (ka != kb) {
      ++decides;
      ASSERT_EQ(ka < kb ? -1 : 1, c) << texte;
    } else if (fa & fb & kPrefixeExact) {
      ++exacts;
      ASSERT_EQ(c, 0) << texte;
    }
  }
  EXPECT_GT(decides, 5000);
  EXPECT_GT(exacts, 1000);
}

struct TypeArticleTexte {
  uint32_t Ident;
  QString Texte;
};
KVO_RECORD(TypeArticleTexte, KVO_FIELD(Ident), KVO_FIELD(Texte))

class TXiTexte : public TXiClientServeur<TypeArticleTexte> {
  KVO_CLASS(TXiTexte, TXiClientServeur<TypeArticleTexte>)

 public:
  TXiTexte() { FIndexParTexte = CreerIndex(false, {QStringLiteral("Texte")}, 2); }
  TIndexComparaisonRTTI<TypeArticleTexte>* FIndexParTexte;
};

// An index on a text: the collation's order ignoring case (equal texts by
// number), and a lookup finds the first of equal texts.
TEST(ComparaisonChainesCourtesTest, IndexOnATextKeepsTheCollationsOrder) {
  std::mt19937 alea(3);
  Owned<TXiTexte> t(Create<TXiTexte>());
  const QString noms[] = {QStringLiteral("Martin"), QStringLiteral("MARTIN"), QString::fromUtf8("Martín"),
                          QString::fromUtf8("Bérénice-Anne"), QString::fromUtf8("Bérénice Anne"),
                          QStringLiteral("Jean-Baptiste Dupont-Aignan"), QStringLiteral("jean baptiste"),
                          QString::fromUtf8("Zoé"), QStringLiteral("zoe"), QString()};
  std::vector<std::pair<QString, uint32_t>> ref;
  for (uint32_t i = 0; i < 2000; ++i) {
    const TypeArticleTexte a{i + 1, noms[alea() % 10] + (alea() % 2 ? QString::number(alea() % 50) : QString())};
    const uint32_t n = t->CreerArticle(a);
    ASSERT_NE(n, 0u);
    ref.emplace_back(a.Texte, n);
    if (i % 500 == 0) (void)t->FIndexParTexte->Nombre();  // some placed one by one, most in one batch
  }
  std::stable_sort(ref.begin(), ref.end(), [](const auto& A, const auto& B) { return AnsiCompareText(A.first, B.first) < 0; });
  std::vector<uint32_t> attendus;
  for (const auto& r : ref) attendus.push_back(r.second);
  ASSERT_EQ(t->FIndexParTexte->NumerosArticles(), attendus);
  EXPECT_NO_THROW(t->FIndexParTexte->VerifierIndex());
  for (std::size_t i = 0; i < ref.size(); i += 37) {
    std::size_t premier = i;
    while (premier > 0 && AnsiCompareText(ref[premier - 1].first, ref[i].first) == 0) --premier;
    const TypeArticleTexte m{0, ref[i].first.toUpper()};
    EXPECT_EQ(t->FIndexParTexte->TrouverNumero(m), ref[premier].second) << ref[i].first.toStdString();
  }
}

}  // namespace
