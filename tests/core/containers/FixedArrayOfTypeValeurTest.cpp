#include "core/containers/FixedArrayOfTypeValeur.h"

#include <gtest/gtest.h>

using namespace kvo;

struct FixedArrayOfTypeValeurTest : ::testing::Test {
  Owned<TFixedArrayOfTypeValeur> T{Create<TFixedArrayOfTypeValeur>()};
};

TEST_F(FixedArrayOfTypeValeurTest, AdditionsSaturate) {
  T->SetValeur(1, 2147483647);
  T->Ajouter(1, 1);
  EXPECT_EQ(T->GetValeur(1), 2147483647);
  T->SetValeur(2, 2147483640);
  T->Ajouter(100, 2);
  EXPECT_EQ(T->GetValeur(2), 2147483647);
  T->Initialiser(int16_t(32760), int16_t(-5), TypeDomaine{3});
  T->Ajouter(int16_t(100), int16_t(-3), 3);
  EXPECT_EQ(T->GetValeurMot1(3), 32767);
  EXPECT_EQ(T->GetValeurMot2(3), -8);
  EXPECT_EQ(T->GetValeur(1), 0);  // Initialiser cleared the other weeks
  EXPECT_THROW(T->GetValeur(53), ERangeError);
}

struct CasEnlever {
  int32_t avant;
  int32_t enleve;
  int32_t apres;
  bool reponse;
};

TEST_F(FixedArrayOfTypeValeurTest, EnleverForms) {
  const CasEnlever cas[] = {{3, 5, 0, false}, {5, 5, 0, false}, {8, 5, 3, true}, {-1, 5, -1, true}, {0, 5, 0, true}};
  for (const auto& c : cas) {
    T->SetValeur(10, c.avant);
    EXPECT_EQ(T->Enlever(c.enleve, 10), c.reponse) << c.avant;
    EXPECT_EQ(T->GetValeur(10), c.apres) << c.avant;
  }
  T->Initialiser(8, TypeDomaine{1, 2, 3});
  T->SetValeur(2, 3);
  EXPECT_EQ(T->Enlever(5, TypeDomaine{1, 2, 3}), TypeDomaine{2});

  // Bits: the answer is whether bits remain.
  T->SetValeur(4, 0b1011);
  EXPECT_TRUE(T->Enlever(0b0011u, 4));
  EXPECT_EQ(T->GetValeur(4), 0b1000);
  EXPECT_FALSE(T->Enlever(0b1000u, 4));
  EXPECT_TRUE(T->Enlever(0b1000u, 4));  // 0 answers true
  T->Initialiser(0b11, TypeDomaine{5, 6});
  T->SetValeur(6, 0b111);
  EXPECT_EQ(T->Enlever(0b11u, TypeDomaine{5, 6}), TypeDomaine{5});

  // Halves: the high half is touched only when the low one did not reach 0.
  T->Initialiser(int16_t(2), int16_t(7), TypeDomaine{8});
  T->SetValeur(9, int32_t((uint32_t(7) << 16) | 9u));
  EXPECT_EQ(T->Enlever(int16_t(3), int16_t(4), TypeDomaine{8, 9}), TypeDomaine{8});
  EXPECT_EQ(T->GetValeurMot1(8), 0);
  EXPECT_EQ(T->GetValeurMot2(8), 7);
  EXPECT_EQ(T->GetValeurMot1(9), 6);
  EXPECT_EQ(T->GetValeurMot2(9), 3);
  EXPECT_FALSE(T->Enlever(int16_t(1), int16_t(9), 9));
  EXPECT_EQ(T->GetValeurMot1(9), 5);
  EXPECT_EQ(T->GetValeurMot2(9), 0);
}

TEST_F(FixedArrayOfTypeValeurTest, CopiesMaximaAndExtremes) {
  Owned<TFixedArrayOfTypeValeur> s(Create<TFixedArrayOfTypeValeur>());
  s->Initialiser(4, TypeDomaine{1, 2, 3});
  s->SetValeur(3, -9);
  T->Copier(*s, TypeDomaine{1, 2, 3}, 4);
  EXPECT_EQ(T->GetValeur(2), 4);
  EXPECT_EQ(T->GetValeur(3), 0);
  T->Copier(*s, TypeDomaine{3}, TFixedArrayOfTypeValeur::cValeurToutes);
  EXPECT_EQ(T->GetValeur(3), -9);
  T->RemplacerValeurEntiere(4, 6, TypeDomaine{1});
  EXPECT_EQ(T->GetValeur(1), 6);
  EXPECT_EQ(T->GetValeur(2), 4);
  T->PrendreMaxValeurEntiere(*s, TypeDomaine{1, 3});
  EXPECT_EQ(T->GetValeur(1), 6);
  EXPECT_EQ(T->GetValeur(3), -9);
  T->Ajouter(*s, TypeDomaine{2});
  EXPECT_EQ(T->GetValeur(2), 8);
  EXPECT_EQ(T->ValeurExtreme(TypeDomaine{1, 2, 3}, 0), -9);
  EXPECT_EQ(T->ValeurExtreme(TypeDomaine{1, 2, 3}, 1), 8);
  EXPECT_EQ(T->ValeurExtreme(DomaineVide, 0), 2147483647);
  EXPECT_EQ(T->ValeurExtreme(DomaineVide, 1), -2147483647);
  EXPECT_EQ(T->ValeurExtreme(TypeDomaine{1}, 2), 0);
  T->Copier(*s);
  EXPECT_EQ(T->GetValeur(2), 4);
}
