#include "core/tables/ReferencementsXi.h"

#include <gtest/gtest.h>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Finally.h"
#include "harness/MessageDe.h"
#include "tests/core/tables/TableTest.h"

using namespace kvo;
using namespace kvotest;

namespace {

template <class T>
const T* Adr(const T& AValeur) {
  return &AValeur;
}

class TXiClasses : public TXiClientServeur<TypeArticleTest> {
  KVO_CLASS(TXiClasses, TXiClientServeur<TypeArticleTest>)
};
class TXiGroupes : public TXiClientServeur<TypeArticleTest> {
  KVO_CLASS(TXiGroupes, TXiClientServeur<TypeArticleTest>)
};
class TXiEleves : public TXiTest {
  KVO_CLASS(TXiEleves, TXiTest)
};

struct ReferencementsXiTest : ::testing::Test {
  Table<TXiClasses> classes{Create<TXiClasses>()};
  Table<TXiEleves> eleves{Create<TXiEleves>()};
  void SetUp() override {
    for (int i = 1; i <= 5; ++i) EXPECT_NE(0u, classes->CreerArticle(Article(QStringLiteral("C%1").arg(i), 0, 0, uint32_t(100 + i))));
    eleves->DeclarerReference(QStringLiteral("NumeroClasse"), classes.get(), false);
    eleves->DeclarerReference(QStringLiteral("Reference"), eleves.get(), true);
  }
  uint32_t Eleve(const QString& ANom, uint32_t AClasse, uint32_t AReference = 0) {
    return eleves->CreerCS(Article(ANom, AClasse, AReference, eleves->GetIdentValide()));
  }
};

TEST_F(ReferencementsXiTest, ValidityOfAReference) {
  TReferencement* r = eleves->Referencements()[0];
  EXPECT_EQ(r->ToString(), "TXiEleves : NumeroClasse -> TXiClasses");
  EXPECT_EQ(eleves->Referencements()[1]->ToString(), "TXiEleves : (null_ok) Reference -> TXiEleves");
  EXPECT_TRUE(eleves->EstValide(r, Adr(Article("e", 5))));
  EXPECT_FALSE(eleves->EstValide(r, Adr(Article("e", 6))));
  EXPECT_FALSE(eleves->EstValide(r, Adr(Article("e", 0))));
  eleves->SetAutoriserTousReferencementsNuls(true);
  EXPECT_TRUE(eleves->EstValide(r, Adr(Article("e", 0))));
  eleves->SetAutoriserTousReferencementsNuls(false);

  EXPECT_EQ(MessageDe([&] { Eleve("e", 6, 9); }),
            "Erreur de référencement : TXiEleves : NumeroClasse -> TXiClasses, "
            "TXiEleves : (null_ok) Reference -> TXiEleves");
  try {
    Eleve("e", 6);
    ADD_FAILURE();
  } catch (const EExceptionReferencementInvalide& e) {
    EXPECT_EQ(e.FReferencements, std::vector<TReferencement*>{r});
  }
  EXPECT_EQ(eleves->NombreArticles(), 0u);
  EXPECT_EQ(Eleve("e", 5), 1u);
}

TEST_F(ReferencementsXiTest, InverseLookupsUseAnIndexOfTheOwner) {
  // The class reference reuses the class-then-name index; the self-reference
  // has none and gets an internal one.
  EXPECT_EQ(eleves->Referencements()[0]->IndexRecherche(), eleves->FIndexParClasse);
  TIndexComparaison_* interne = eleves->Referencements()[1]->IndexRecherche();
  ASSERT_TRUE(interne->Is<TIndexComparaisonInterne>());
  EXPECT_EQ(interne->ToString(), "TIndexComparaisonInterne [Reference]");

  Eleve("zoé", 3);
  Eleve("amir", 3);
  Eleve("léo", 2);
  EXPECT_TRUE(classes->ArticleEstReference(3));
  EXPECT_FALSE(classes->ArticleEstReference(4));
  EXPECT_EQ(classes->NombreReferencantsPourArticle(3), 2u);
  EXPECT_EQ(classes->NumerosReferencantsPourArticle(3, eleves.get()), (std::vector<uint32_t>{2, 1}));
  EXPECT_TRUE(classes->NumerosReferencantsPourArticle(3, classes.get()).empty());
  EXPECT_TRUE(classes->ArticleEstReferencePar(2, eleves.get()));
  EXPECT_FALSE(classes->ArticleEstReferencePar(2, classes.get()));
  TXiClientServeur_* sauf[] = {eleves.get()};
  EXPECT_FALSE(classes->ArticleEstReferenceSaufPourTables(3, sauf));

  EXPECT_EQ(MessageDe([&] { classes->DetruireCS(3); }), "Tentative de suppression d'un article référencé");
  EXPECT_TRUE(classes->Existe(3));
  EXPECT_NO_THROW(classes->DetruireCS(4));
  EXPECT_EQ(MessageDe([&] { classes->DetruireCS(4); }), "Article inexistant");
}

TEST_F(ReferencementsXiTest, ASelfReferenceDoesNotCount) {
  const uint32_t a = Eleve("a", 1);
  TypeArticleTest e = eleves->Get(a);
  e.Reference = a;
  eleves->ModifierCS(a, e);
  EXPECT_FALSE(eleves->ArticleEstReference(a));
  EXPECT_NO_THROW(eleves->VerifierSuppression(a));
  const uint32_t b = Eleve("b", 1, a);
  EXPECT_TRUE(eleves->ArticleEstReference(a));
  EXPECT_EQ(eleves->NumerosReferencantsPourArticle(a, eleves.get()), (std::vector<uint32_t>{b}));

  OptionsLibrairies().Debug = true;
  auto fin = Finally([] { OptionsLibrairies().Debug = false; });
  EXPECT_EQ(MessageDe([&] { eleves->DetruireCS(a); }),
            "Tentative de suppression d'un article référencé : TXiEleves : (null_ok) Reference -> TXiEleves[2]");
  EXPECT_EQ(MessageDe([&] { eleves->Get(9); }), "TXiEleves Article inexistant");
}

TEST_F(ReferencementsXiTest, TheIdentNeverChanges) {
  const uint32_t a = Eleve("a", 1);
  TypeArticleTest e = eleves->Get(a);
  e.Ident += 1;
  e.NumeroClasse = 2;
  EXPECT_EQ(MessageDe([&] { eleves->ModifierCS(a, e); }), "Tentative de modification d'un champ protégé (ident)");
  EXPECT_THROW(eleves->ModifierCS(a, e), EExceptionModificationIdent);
  EXPECT_EQ(eleves->Get(a).NumeroClasse, 1u);
  EXPECT_THROW(eleves->ModifierCS(9, e), EExceptionArticleInexistant);
}

TEST_F(ReferencementsXiTest, OnlyChangedReferencesAreChecked) {
  EXPECT_NE(0u, eleves->CreerArticle(Article("a", 9)));  // unguarded: an invalid class
  TypeArticleTest e = eleves->Get(1);
  e.Nom = QStringLiteral("b");
  EXPECT_NO_THROW(eleves->ModifierCS(1, e));
  e.NumeroClasse = 8;
  EXPECT_THROW(eleves->ModifierCS(1, e), EExceptionReferencementInvalide);
  EXPECT_EQ(eleves->Get(1).NumeroClasse, 9u);
  EXPECT_FALSE(eleves->ReferencesExternesValides(1));

  // A unique index refuses the guarded modification.
  Eleve("c", 1);
  e = eleves->Get(1);
  e.Nom = QStringLiteral("C");
  EXPECT_EQ(MessageDe([&] { eleves->ModifierCS(1, e); }), "Erreur : modification de l'article impossible");
  EXPECT_EQ(Nom(eleves->Get(1)), "b");
}

TEST_F(ReferencementsXiTest, ClearingTheNullSwitchChecksEveryArticle) {
  eleves->SetAutoriserTousReferencementsNuls(true);
  Eleve("a", 1);
  Eleve("b", 0);
  EXPECT_EQ(MessageDe([&] { eleves->SetAutoriserTousReferencementsNuls(false); }),
            "Erreur de référencement : TXiEleves : NumeroClasse -> TXiClasses");
  EXPECT_TRUE(eleves->AutoriserTousReferencementsNuls());
  TypeArticleTest e = eleves->Get(2);
  e.NumeroClasse = 2;
  eleves->ModifierCS(2, e);
  EXPECT_NO_THROW(eleves->SetAutoriserTousReferencementsNuls(false));
  EXPECT_FALSE(eleves->AutoriserTousReferencementsNuls());
}

TEST_F(ReferencementsXiTest, ReferencesByIdentAndByKind) {
  Table<TXiGroupes> groupes(Create<TXiGroupes>());
  EXPECT_NE(0u, groupes->CreerArticle(Article("G1", 0, 0, 201)));
  Owned<TAssocParGenreValeurEtTable> genres(Create<TAssocParGenreValeurEtTable>());
  genres->Definir(TypeInfo<TypeGenreTest>(), {nullptr, classes.get(), groupes.get()});

  Table<TXiSimple> liens(Create<TXiSimple>());
  liens->SetInfoParGenre(genres.get());
  liens->DeclarerReferenceDuGenre(TypeInfo<TypeGenreTest>(), false, false, QStringLiteral("Genre"),
                                  QStringLiteral("Reference"));
  liens->DeclarerReferenceParIdent(QStringLiteral("NumeroClasse"), classes.get(), true);
  TReferencement* parGenre = liens->Referencements()[0];
  EXPECT_EQ(parGenre->ToString(), "TXiSimple : Reference -> Table du genre Genre");
  EXPECT_EQ(liens->Referencements()[1]->ToString(), "TXiSimple : (par_ident, null_ok) NumeroClasse -> TXiClasses");

  auto lien = [](TypeGenreTest AGenre, uint32_t ARef, uint32_t AIdentClasse) {
    return Article("l", AIdentClasse, ARef, 0, AGenre);
  };
  EXPECT_TRUE(liens->EstValide(parGenre, Adr(lien(TypeGenreTest::gtAucun, 77, 0))));  // no table: any number
  EXPECT_TRUE(liens->EstValide(parGenre, Adr(lien(TypeGenreTest::gtGroupe, 1, 0))));
  EXPECT_FALSE(liens->EstValide(parGenre, Adr(lien(TypeGenreTest::gtGroupe, 2, 0))));
  EXPECT_TRUE(liens->ReferencesInvalides(Adr(lien(TypeGenreTest::gtClasse, 3, 103))).empty());
  EXPECT_EQ(liens->ReferencesInvalides(Adr(lien(TypeGenreTest::gtClasse, 3, 3))).size(), 1u);

  EXPECT_NE(0u, liens->CreerCS(lien(TypeGenreTest::gtClasse, 1, 0)));   // 1
  EXPECT_NE(0u, liens->CreerCS(lien(TypeGenreTest::gtGroupe, 1, 0)));   // 2
  EXPECT_NE(0u, liens->CreerCS(lien(TypeGenreTest::gtClasse, 4, 104))); // 3
  EXPECT_EQ(classes->NumerosReferencantsPourArticle(1, liens.get()), (std::vector<uint32_t>{1}));
  EXPECT_EQ(groupes->NumerosReferencantsPourArticle(1, liens.get()), (std::vector<uint32_t>{2}));
  EXPECT_TRUE(classes->ArticleEstReference(4));  // by kind, and by ident 104
  EXPECT_EQ(classes->NombreReferencantsPourArticle(4), 2u);
  EXPECT_FALSE(groupes->ArticleEstReference(2));
  EXPECT_THROW(classes->DetruireCS(4), EExceptionReferencementArticleSurSuppression);
}

// Guarded writes of a persisted table go to its stored twin.
class TPersistanceFactice : public TObjetInterfacable, public IPersistanceXi {
  KVO_CLASS(TPersistanceFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IPersistanceXi)

 public:
  TPersistanceFactice() : TObjetInterfacable(true) {}
  int Appels = 0;
  IPtr<IErreur> CreerArticle(const void*, uint32_t& ANumero) override {
    ++Appels;
    ANumero = 42;
    return nullptr;
  }
  IPtr<IErreur> ModifierArticle(uint32_t, const void*) override {
    ++Appels;
    return IPtr<IErreur>(Create<TErreur>(QStringLiteral("refus du stockage")));
  }
  IPtr<IErreur> DetruireArticle(uint32_t) override {
    ++Appels;
    return nullptr;
  }
};

TEST_F(ReferencementsXiTest, GuardedWritesGoThroughThePersistence) {
  IPtr<TPersistanceFactice> p(Create<TPersistanceFactice>());
  Eleve("a", 1);
  eleves->SetPersistance(IPtr<IPersistanceXi>(p.get()));
  EXPECT_EQ(Eleve("b", 1), 42u);
  EXPECT_EQ(MessageDe([&] { eleves->ModifierCS(1, eleves->Get(1)); }), "refus du stockage");
  eleves->DetruireCS(1);
  EXPECT_EQ(p->Appels, 3);
  EXPECT_EQ(eleves->NombreArticles(), 1u);  // the stored table writes, not this one
  EXPECT_THROW(Eleve("c", 9), EExceptionReferencementInvalide);  // checked before
  EXPECT_EQ(p->Appels, 3);
  eleves->SetPersistance(nullptr);
}

// Whichever table goes first, the other forgets it.
TEST(ReferencementsXiDestructionTest, TablesFreedInAnyOrder) {
  for (bool referenceePremiere : {false, true}) {
    auto* c = Create<TXiClasses>();
    auto* e = Create<TXiEleves>();
    e->DeclarerReference(QStringLiteral("NumeroClasse"), c, true);
    if (referenceePremiere) {
      c->Free();
      EXPECT_TRUE(e->EstValide(e->Referencements()[0], Adr(Article("x", 3))));  // no table: valid
      e->Free();
    } else {
      e->Free();
      EXPECT_TRUE(c->ReferencementsInverses().empty());
      c->Free();
    }
  }
}

}  // namespace
