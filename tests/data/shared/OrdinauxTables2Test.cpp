#include <gtest/gtest.h>

#include "data/shared/TableTav_ActeurDossier.h"
#include "data/shared/TableTav_AHE.h"
#include "data/shared/TableTav_ControleDemiPension.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/shared/TableTav_ExamenScolaire.h"
#include "data/shared/TableTav_InfoMedicale.h"
#include "data/shared/TableTav_Orientation.h"
#include "data/shared/TableTav_PilierDeCompetence.h"
#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"

using namespace kvo;

namespace {

// The count of an enumeration and the name of its last value.
template <class E>
void VerifierEnum(int ANombre, const char* ADernier) {
  EXPECT_EQ(EnumTraits<E>::Count, ANombre) << ADernier;
  EXPECT_EQ(EnumTraits<E>::Nom(static_cast<E>(ANombre - 1)), ADernier);
  EXPECT_EQ(sizeof(E), 1u);
}

}  // namespace

// The stored one-byte ordinals of the kinds and origins of these tables.
TEST(OrdinauxTablesTav, CalendarSchoolingAndMedicalEnumerations) {
  VerifierEnum<TypeFrequencePlace>(3, "QZ2");
  VerifierEnum<TypeOrigineCreationAlternance>(15, "OCA_Expl_Hebdo");
  EXPECT_EQ(int(TypeOrigineCreationAlternance::OCA_PreSiTrim_T1), 6);
  EXPECT_EQ(int(TypeOrigineCreationAlternance::OCA_PreSiSem_S1), 12);
  VerifierEnum<TypeModeleCalendrier>(4, "Personnalise");
  VerifierEnum<TypeOrigineCreationPeriodeCalendrier>(5, "OCPC_Expl_Hebdo");
  VerifierEnum<TypeOrigineCreationRAPCC>(8, "OCRAPCC_Expl_Hebdo");
  EXPECT_EQ(int(TypeOrigineCreationRAPCC::OCRAPCC_Expl_AltAnnuellesPeAnnuelle), 4);
  VerifierEnum<TypeOrigineCreationEtiquetteCours>(17, "OCEC_Pre_ReservationSalle");
  EXPECT_EQ(int(TypeOrigineCreationEtiquetteCours::OCEC_Pre_ATraiter), 13);
  VerifierEnum<TypeStatutMotif>(5, "AbsEleve");
  VerifierEnum<TypeGenreAHE>(2, "Academie");
  VerifierEnum<TypeCycle>(3, "CycleLong");
  VerifierEnum<TypeGenreRepasEleve>(2, "RepasSoir");
  VerifierEnum<TypeOrigineCreationExamenScolaire>(21, "OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS");
  EXPECT_EQ(int(TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSCLV2_SANSOPTION), 11);
  VerifierEnum<TypeOrigineCreationPilier>(8, "OCPIL_AUTOINI");
  VerifierEnum<TTypeB2I>(3, "tb2iAucun");
  VerifierEnum<TypeGenreInfoMedicale>(3, "IFM_Restriction");
  VerifierEnum<TypeOrigineCreationInfoMedicale>(24, "OCIFM_Pre_Restriction_Vegetarien");
  EXPECT_EQ(int(TypeOrigineCreationInfoMedicale::OCIFM_Pre_Allergene_Acariens), 14);
  VerifierEnum<TypeOrigineCreationActeurDossier>(4, "OCAD_Expl_UnAutreEleve");
  EXPECT_EQ(sizeof(TypeRepasEleve), 1u);
}
