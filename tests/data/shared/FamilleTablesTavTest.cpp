#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "harness/MessageDe.h"

using namespace kvo;
using namespace kvotest;

namespace {

KVO_ENUM(TypeValeurTest, uint8_t, Premiere, Seconde)

struct TypeAdresseTest {
  uint32_t CodePostal;
  Type_ChaineCourte30 Ville;
};
KVO_RECORD(TypeAdresseTest, KVO_FIELD(CodePostal), KVO_FIELD(Ville))

struct TypeFicheTest {
  uint32_t Ident;
  TypeAdresseTest Adresse;
  TEnumArray<TypeValeurTest, uint32_t> Tab;
  double Date;
  float Poids;
};
KVO_ARTICLE(TableTest_Fiche, TypeFicheTest, KVO_FIELD(Ident), KVO_FIELD(Adresse), KVO_FIELD(Tab), KVO_FIELD(Date),
            KVO_FIELD(Poids))

class TXiFicheTest : public TXiClientServeur<TypeFicheTest> {
  KVO_CLASS(TXiFicheTest, TXiClientServeur<TypeFicheTest>)

 public:
  TXiFicheTest() {
    FParVille = CreerIndex(false, {"Adresse.Ville", "!Tab[Seconde]"}, 2);
    FParDate = CreerIndex(true, {"Date"}, 3);
  }
  TIndexComparaison<TypeFicheTest>* FParVille;
  TIndexComparaison<TypeFicheTest>* FParDate;
};

// Refers to the cards through every value of its array.
struct TypeLienTest {
  uint32_t Ident;
  TEnumArray<TypeValeurTest, uint32_t> Fiches;
};
KVO_ARTICLE(TableTest_Lien, TypeLienTest, KVO_FIELD(Ident), KVO_FIELD(Fiches))

class TXiLienTest : public TXiClientServeur<TypeLienTest> {
  KVO_CLASS(TXiLienTest, TXiClientServeur<TypeLienTest>)

 public:
  explicit TXiLienTest(TXiFicheTest* AFiches) : FFiches(AFiches) {}
  void InitialiserReferencement() override { DeclarerReference("Fiches[*]", FFiches, true); }
  TXiFicheTest* FFiches;
};

TypeFicheTest Fiche(const char* AVille, uint32_t ASeconde, double ADate) {
  static uint32_t ident = 0;
  TypeFicheTest f{};
  f.Ident = ++ident;
  f.Adresse.Ville = QString::fromUtf8(AVille);
  f.Tab[TypeValeurTest::Seconde] = ASeconde;
  f.Date = ADate;
  return f;
}

}  // namespace

TEST(FamilleTablesTav, FieldPathsOrderAnIndex) {
  Owned<TXiFicheTest> t(Create<TXiFicheTest>());
  EXPECT_NE(0u, t->CreerArticle(Fiche("Lyon", 1, 1)));
  EXPECT_NE(0u, t->CreerArticle(Fiche("lyon", 5, 2)));
  EXPECT_NE(0u, t->CreerArticle(Fiche("Arles", 3, 3)));
  EXPECT_NE(0u, t->CreerArticle(Fiche("Lyon", 3, 4)));
  // Town (case ignored), then the second value descending.
  EXPECT_EQ(t->FParVille->NumerosArticles(), (std::vector<uint32_t>{3, 2, 4, 1}));
  EXPECT_EQ(t->FParVille->ToString(), "TIndexComparaisonRTTI<TableTest_Fiche.TypeFicheTest> [Adresse.Ville, !Tab[Seconde]]");
  EXPECT_EQ(t->FParVille->TrouverNumeros(Fiche("LYON", 0, 0), 1), (std::vector<uint32_t>{2, 4, 1}));
}

TEST(FamilleTablesTav, DatesCompareWithTheRelativeTolerance) {
  Owned<TXiFicheTest> t(Create<TXiFicheTest>());
  const double jour = EncodeDate(2011, 9, 5).Value;
  ASSERT_NE(t->CreerArticle(Fiche("a", 0, jour + 0.5)), 0u);
  // Within 1E-12 of the magnitude: the same key, refused.
  EXPECT_EQ(t->CreerArticle(Fiche("b", 0, jour + 0.5 + jour * 1e-13)), 0u);
  EXPECT_NE(t->CreerArticle(Fiche("c", 0, jour + 0.5 + jour * 1e-10)), 0u);
  EXPECT_NE(t->CreerArticle(Fiche("d", 0, jour)), 0u);
  EXPECT_EQ(t->FParDate->TrouverNumero(Fiche("", 0, jour)), 3u);
  EXPECT_EQ(t->FParDate->TrouverNumero(Fiche("", 0, jour + 0.25)), 0u);
  // Near zero the tolerance is 1E-12 itself.
  EXPECT_NE(t->CreerArticle(Fiche("e", 0, 0)), 0u);
  EXPECT_EQ(t->CreerArticle(Fiche("f", 0, 5e-13)), 0u);
}

TEST(FamilleTablesTav, IndexErrorsNameTheField) {
  Owned<TXiFicheTest> t(Create<TXiFicheTest>());
  EXPECT_EQ(MessageDe([&] { t->CreerIndex(false, {"!Adresse.Pays"}, 0); }),
            "Erreur lors de la création de l'index : Champ \"Adresse.Pays\" inexistant ou infos RTTI non renseignées ! : ");
  EXPECT_EQ(MessageDe([&] { t->CreerIndex(false, {"Poids"}, 0); }),
            "Erreur lors de la création de l'index : par de comparateur pour le champ \"Poids\"");
  EXPECT_THROW(t->CreerIndex(false, {"Poids"}, 0), EExceptionErreurCreationIndex);
}

TEST(FamilleTablesTav, AReferenceOverEveryValueOfAnArray) {
  Owned<TXiFicheTest> fiches(Create<TXiFicheTest>());
  Owned<TXiLienTest> liens(Create<TXiLienTest>(fiches.get()));
  liens->InitialiserReferencement();
  EXPECT_EQ(liens->Referencements().size(), 2u);
  const uint32_t f1 = Creer(fiches, Fiche("a", 0, 1));
  const uint32_t f2 = Creer(fiches, Fiche("b", 0, 2));
  TypeLienTest l{};
  l.Fiches[TypeValeurTest::Seconde] = f2;
  ASSERT_NE(Creer(liens, l), 0u);
  l.Fiches[TypeValeurTest::Premiere] = 9;
  EXPECT_THROW(Creer(liens, l), EExceptionReferencementInvalide);
  EXPECT_EQ(liens->ListeReferencesInvalides(l).size(), 1u);
  EXPECT_THROW(fiches->DetruireCS(f2), EExceptionReferencementArticleSurSuppression);
  fiches->DetruireCS(f1);
}

// A non-uniform index: the filter decides per article.
TEST(FamilleTablesTav, NonUniformFilter) {
  Owned<TXiFicheTest> t(Create<TXiFicheTest>());
  auto* pairs = t->CreerIndexNonUniforme({"Tab[Seconde]"}, 4, [](const TypeFicheTest& A) {
    if (A.Tab[TypeValeurTest::Seconde] == 0) return TypeModeIndexation::modeNonIndexe;
    return A.Tab[TypeValeurTest::Seconde] % 2 ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeUnique;
  });
  auto* sansFiltre = t->CreerIndexNonUniforme({"Tab[Seconde]"}, 5, nullptr);
  EXPECT_NE(t->CreerArticle(Fiche("a", 2, 1)), 0u);
  EXPECT_EQ(t->CreerArticle(Fiche("b", 2, 2)), 0u);  // even: unique
  EXPECT_NE(t->CreerArticle(Fiche("c", 3, 3)), 0u);
  EXPECT_NE(t->CreerArticle(Fiche("d", 3, 4)), 0u);  // odd: equal keys allowed
  EXPECT_NE(t->CreerArticle(Fiche("e", 0, 5)), 0u);  // 0: left out
  EXPECT_EQ(pairs->NumerosArticles(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(sansFiltre->NumerosArticles(), (std::vector<uint32_t>{4, 1, 2, 3}));
  EXPECT_EQ(t->IndexDeNumero(4), pairs);
}
