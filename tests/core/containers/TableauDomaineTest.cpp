#include "core/containers/TableauDomaine.h"

#include <gtest/gtest.h>

#include "core/containers/TypeTableau10Entiers.h"

using namespace kvo;

TEST(TableauDomaine, SetsByIndex) {
  Owned<TTableauDomaine> t(Create<TTableauDomaine>(3));
  EXPECT_EQ(t->GetNombreElements(), 3);
  t->Ajouter(5, 1);
  t->Ajouter(TypeDomaine{5, 6}, 2);
  t->Ajouter(56, 0);  // not a week: ignored
  EXPECT_TRUE(t->Present(1, 5));
  EXPECT_FALSE(t->Present(1, 6));
  EXPECT_TRUE(t->Present(2, TypeDomaine{6, 9}));
  EXPECT_FALSE(t->Present(0, DomaineComplet));
  Owned<TTableauIndices> i(t->IndicesDeLaSemaine(5));
  EXPECT_EQ(i->Items(), (std::vector<uint32_t>{1, 2}));
  Owned<TTableauIndices> j(t->IndicesAuDomaine(TypeDomaine{6}));
  EXPECT_EQ(j->Items(), (std::vector<uint32_t>{2}));
  Owned<TTableauIndices> k(t->IndicesAuDomaine(DomaineVide));
  EXPECT_EQ(k->NombreElements(), 0);
  EXPECT_EQ(t->DomaineAuxIndices(*i), (TypeDomaine{5, 6}));
  EXPECT_EQ(t->DomaineSansIndice(), (DomaineComplet - TypeDomaine{5, 6}));
  EXPECT_EQ(t->IntersectionElements(), DomaineVide);
  EXPECT_THROW(t->Ajouter(5, 3), ERangeError);
  EXPECT_THROW(t->GetDomaine(-1), ERangeError);

  t->Enlever(TypeDomaine{5}, *i);
  EXPECT_EQ(t->GetDomaine(1), DomaineVide);
  EXPECT_EQ(t->GetDomaine(2), TypeDomaine{6});
  Owned<TTableauIndices> hors(Create<TTableauIndices>());
  hors->AjouterIndices({0, 7});
  EXPECT_THROW(t->Ajouter(9, *hors), ERangeError);
  EXPECT_FALSE(t->Present(0, 9));  // nothing changed
}

TEST(TableauDomaine, WholeArrays) {
  Owned<TTableauDomaine> a(Create<TTableauDomaine>(2));
  Owned<TTableauDomaine> b(Create<TTableauDomaine>(3));
  a->Initialiser(TypeDomaine{1, 2, 3});
  b->Initialiser(TypeDomaine{2, 3, 4});
  a->CalculerIntersection(*b);
  EXPECT_EQ(a->GetDomaine(1), (TypeDomaine{2, 3}));
  EXPECT_EQ(a->IntersectionElements(), (TypeDomaine{2, 3}));
  a->Inverser();
  EXPECT_EQ(a->GetDomaine(0), (DomaineComplet - TypeDomaine{2, 3}));
  a->Copier(*b, TypeDomaine{4, 10});
  EXPECT_EQ(a->GetDomaine(0), TypeDomaine{4});
  a->Ajouter(TypeDomaine{8});
  a->Enlever(*b);
  EXPECT_EQ(a->GetDomaine(1), TypeDomaine{8});
  b->Copier(*a);
  EXPECT_EQ(b->GetDomaine(0), TypeDomaine{8});
  EXPECT_EQ(b->GetDomaine(2), (TypeDomaine{2, 3, 4}));
  b->Vider();
  EXPECT_EQ(b->DomaineSansIndice(), DomaineComplet);
}

TEST(TypeTableau10Entiers, RangPlusGrandInferieurOuEgal) {
  const TypeTableau10Entiers t{100, 200, 300, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(RangPlusGrandInferieurOuEgal(t, 250), 2);
  EXPECT_EQ(RangPlusGrandInferieurOuEgal(t, 50), 10);
  EXPECT_EQ(RangPlusGrandInferieurOuEgal(t, 300), 3);
  const TypeTableau10Entiers negatifs{-1, -2, 500, -4, -5, -6, -7, -8, -9, -10};
  EXPECT_EQ(RangPlusGrandInferieurOuEgal(negatifs, 100), 0);
  const TypeTableau10Entiers egaux{7, 3, 7, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(RangPlusGrandInferieurOuEgal(egaux, 7), 3);
}
