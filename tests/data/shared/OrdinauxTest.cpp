#include <gtest/gtest.h>

#include "data/shared/TableTav_AutorisationPersonnel.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_FonctionPersonnel.h"
#include "data/shared/TableTav_FonctionProf.h"
#include "data/shared/TableTav_InternetEvenement.h"
#include "data/shared/TableTav_SequenceGrille.h"

using namespace kvo;

// The stored one-byte ordinals of the kinds and origins.
TEST(OrdinauxTablesTav, OriginsAndKindsKeepTheirOrder) {
  EXPECT_EQ(int(TypeOrigineCreationCivilite::OCC_Utilisateur), 0);
  EXPECT_EQ(int(TypeOrigineCreationCivilite::OCC_Pre_Madame), 3);
  EXPECT_EQ(int(TypeOrigineCreationCivilite::OCC_Pre_MonsieurMadame), 4);
  EXPECT_EQ(int(TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur), 3);
  EXPECT_EQ(int(TypeOrigineCreationFonctionPersonnel::OCFP_CPE), 5);
  EXPECT_EQ(int(TypeGenreFonctionPersonnel::FP_Autre), 4);
  EXPECT_EQ(int(TypeOrigineCreationFonctionProf::OCFP_Pre_Education), 4);
  EXPECT_EQ(int(TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr), 6);
  EXPECT_EQ(int(TypeModeConnectionPersonnel::MCP_Net), 1);
  EXPECT_EQ(int(TypeGenreInternetEvenement::GIE_ConseilDeClasse), 1);
  EXPECT_EQ(int(TypeDestinationLibelle::PourImpression), 1);
  EXPECT_EQ(sizeof(TypeOrigineCreationCivilite), 1u);
}
