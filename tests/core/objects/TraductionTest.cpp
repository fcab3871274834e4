#include "core/objects/Traduction.h"

#include <gtest/gtest.h>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/OptionsLibrairies.h"

using namespace kvo;

namespace {

TEST(Traduction, KeyCaseIgnoredBlanksKeptMissingKeyEmpty) {
  ViderTraductions();
  DefinirTraduction("TErreurStatutErreurDepuisSystemeBaseDeDonnees", "Erreur de la base : %s");
  EXPECT_EQ(TraduireCle("terreurstatuterreurdepuissystemebasededonnees"), "Erreur de la base : %s");
  EXPECT_EQ(TraduireCle(" TErreurStatutErreurDepuisSystemeBaseDeDonnees"), "");
  EXPECT_EQ(TraduireCle("Inconnue"), "");
  ViderTraductions();
}

TEST(OptionsLibrairies, AllOffByDefault) {
  const TOptionsLibrairies defaut;
  EXPECT_FALSE(defaut.Debug);
  EXPECT_FALSE(defaut.XiCheckIndexes);
  EXPECT_FALSE(defaut.XiVerifXiModifie);
  EXPECT_EQ(defaut.AssertionsAsmInt3, TypeOptionAssert::cAssertStd);
}

TEST(TypeGenreRessourceEtNumero, KindThenNumberBothUnsigned) {
  auto T = [](int AGenre, uint32_t ANumero) { return GenreEtNumero(TypeGenreRessource(AGenre), ANumero); };
  EXPECT_LT(T(1, 0xFFFFFFFFu), T(2, 0));
  EXPECT_LT(T(200, 5), T(201, 0));  // kinds above 127 stay unsigned
  EXPECT_LT(T(3, 7), T(3, 0x80000000u));
  EXPECT_EQ(T(3, 7), T(3, 7));
  EXPECT_NE(T(3, 7), T(4, 7));
}

}  // namespace
