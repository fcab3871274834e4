#include "core/containers/TemplateVecteur.h"

#include <gtest/gtest.h>

#include "core/containers/VecteurSemaineCardinal.h"
#include "core/containers/VecteurSemaineInteger.h"

using namespace kvo;

TEST(TemplateVecteur, DecrementWrapsForCardinalsAndGoesNegativeForIntegers) {
  Owned<TVecteurSemaineCardinal> c(Create<TVecteurSemaineCardinal>());
  Owned<TVecteurSemaineInteger> i(Create<TVecteurSemaineInteger>());
  c->Incrementer(3, 2u);
  i->Incrementer(3, 2);
  c->Decrementer(3, 5u);
  i->Decrementer(3, 5);
  EXPECT_EQ(c->Valeur(3), 4294967293u);
  EXPECT_EQ(i->Valeur(3), -3);
  // Unsigned and signed orders.
  EXPECT_EQ(c->OuEstPlusGrand(1u), TypeDomaine{3});
  EXPECT_EQ(i->OuEstPlusPetit(0), TypeDomaine{3});
  // Weeks outside 1..52 are never written; reading one raises.
  c->Incrementer(0, 1u);
  c->Incrementer(53, 1u);
  EXPECT_THROW(c->Valeur(53), ERangeError);
  EXPECT_THROW(i->Valeur(0), ERangeError);
}

TEST(TemplateVecteur, VectorOperationsOnTheWeeksOfASet) {
  Owned<TVecteurSemaineInteger> v(Create<TVecteurSemaineInteger>());
  Owned<TVecteurSemaineInteger> s(Create<TVecteurSemaineInteger>());
  s->AffecterValeur(DomaineComplet, 4);
  s->AffecterValeur(TypeDomaine{52}, 9);
  v->Ajouter(*s, TypeDomaine{2, 5});
  EXPECT_EQ(v->OuEstEgal(4), (TypeDomaine{2, 5}));
  EXPECT_EQ(v->Valeur(1), 0);
  v->Ajouter(*s);
  EXPECT_EQ(v->Valeur(2), 8);
  EXPECT_EQ(v->Valeur(52), 9);
  v->Soustraire(*s, TypeDomaine{2});
  EXPECT_EQ(v->Valeur(2), 4);
  v->GarderMin(*s);
  EXPECT_EQ(v->Valeur(5), 4);
  v->GarderMax(6, TypeDomaine{1, 5});
  EXPECT_EQ(v->Valeur(1), 6);
  EXPECT_EQ(v->Valeur(5), 6);
  v->Multiplier(-2);
  EXPECT_EQ(v->Valeur(1), -12);
  EXPECT_EQ(v->OuEstPlusPetit(*s), DomaineComplet);
  EXPECT_EQ(s->OuEstPlusGrand(*v), DomaineComplet);
  // The general form: week start + i takes the source's week 1 + i.
  Owned<TVecteurSemaineInteger> d(Create<TVecteurSemaineInteger>());
  d->OpererVecteur(TypeOperationVecteur::opAjouter, *s, 50, DomaineComplet, 51);
  EXPECT_EQ(d->Valeur(49), 0);
  EXPECT_EQ(d->Valeur(50), 4);
  EXPECT_EQ(d->Valeur(52), 4);
}

TEST(TemplateVecteur, ThresholdsAndHomogeneity) {
  Owned<TVecteurSemaineCardinal> v(Create<TVecteurSemaineCardinal>());
  v->AffecterValeur(TypeDomaine{1, 2}, 4u);
  v->AffecterValeur(TypeDomaine{3, 4}, 5u);
  EXPECT_EQ(v->OuEstPlusGrand(4u), (TypeDomaine{3, 4}));
  uint32_t val = 99;
  EXPECT_TRUE(v->ValeurHomogene(DomaineVide, val));
  EXPECT_EQ(val, 0u);
  EXPECT_TRUE(v->ValeurHomogene(TypeDomaine{3, 4}, val));
  EXPECT_EQ(val, 5u);
  EXPECT_FALSE(v->ValeurHomogene(TypeDomaine{2, 3}, val));

  Owned<TVecteurSemaineInteger> i(Create<TVecteurSemaineInteger>());
  i->AffecterValeur(TypeDomaine{7}, -5);
  i->AffecterValeur(TypeDomaine{8}, -2);
  EXPECT_EQ(i->ValeurMax(TypeDomaine{7, 8}), -2);
  EXPECT_EQ(i->ValeurMax(DomaineVide), INT32_MIN);
}

TEST(TemplateVecteur, ListsOperateOnEveryVector) {
  Owned<TVecteursSemaineCardinal> l(Create<TVecteursSemaineCardinal>(2));
  Owned<TVecteursSemaineCardinal> autre(Create<TVecteursSemaineCardinal>(3));
  EXPECT_EQ(l->NbVecteurs(), 2);
  l->Incrementer(TypeDomaine{1}, 3u);
  autre->GetVecteur(1)->Incrementer(1, 10u);
  l->Ajouter(*autre);
  EXPECT_EQ(l->GetVecteur(0)->Valeur(1), 3u);
  EXPECT_EQ(l->GetVecteur(1)->Valeur(1), 13u);
  l->Multiplier(2u);
  EXPECT_EQ(l->GetVecteur(1)->Valeur(1), 26u);
  // The other list must hold at least as many vectors.
  EXPECT_THROW(autre->Ajouter(*l), ERangeError);
  EXPECT_THROW(l->GetVecteur(2), ERangeError);
  Owned<TListeVecteursSemaineInteger> li(Create<TListeVecteursSemaineInteger>(1));
  li->Decrementer(TypeDomaine{4}, 1);
  EXPECT_EQ(li->GetVecteur(0)->Valeur(4), -1);
  li->Vider();
  EXPECT_EQ(li->GetVecteur(0)->Valeur(4), 0);
}
