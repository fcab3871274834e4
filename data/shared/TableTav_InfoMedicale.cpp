#include "data/shared/TableTav_InfoMedicale.h"

namespace kvo {

namespace {
using enum TypeOrigineCreationInfoMedicale;
using enum TypeGenreInfoMedicale;
}  // namespace

const std::array<TypeInfoMedicaleStd, 23> cInfosMedicalesStd = {{
    {OCIFM_Pre_Vaccin_Tetanos, IFM_Vaccination, false, "QrnInfoMedicaleTetanos", "Tétanos"},
    {OCIFM_Pre_Vaccin_BCG, IFM_Vaccination, false, "QrnInfoMedicaleBCG", "BCG"},
    {OCIFM_Pre_Vaccin_HepatiteB, IFM_Vaccination, false, "QrnInfoMedicaleHepatiteB", "Hépatite B"},
    {OCIFM_Pre_Vaccin_ROR, IFM_Vaccination, false, "QrnInfoMedicaleROR", "ROR"},
    {OCIFM_Pre_Vaccin_DTPolio, IFM_Vaccination, false, "QrnInfoMedicaleDTPolio", "DT Polio"},
    {OCIFM_Pre_Allergene_Arachide, IFM_Allergie, true, "QrnInfoMedicaleArachide", "Arachide"},
    {OCIFM_Pre_Allergene_Oeuf, IFM_Allergie, true, "QrnInfoMedicaleOeuf", "Œuf"},
    {OCIFM_Pre_Allergene_Lait, IFM_Allergie, true, "QrnInfoMedicaleLait", "Lait"},
    {OCIFM_Pre_Allergene_Soja, IFM_Allergie, true, "QrnInfoMedicaleSoja", "Soja"},
    {OCIFM_Pre_Allergene_Poisson, IFM_Allergie, true, "QrnInfoMedicalePoisson", "Poisson"},
    {OCIFM_Pre_Allergene_Gluten, IFM_Allergie, true, "QrnInfoMedicaleGluten", "Gluten"},
    {OCIFM_Pre_Allergene_FruitsCoques, IFM_Allergie, true, "QrnInfoMedicaleFruitsCoques", "Fruits à coque"},
    {OCIFM_Pre_Allergene_Crustaces, IFM_Allergie, true, "QrnInfoMedicaleCrustaces", "Crustacés"},
    {OCIFM_Pre_Allergene_Acariens, IFM_Allergie, false, "QrnInfoMedicaleAcariens", "Acariens"},
    {OCIFM_Pre_Allergene_Graminees, IFM_Allergie, false, "QrnInfoMedicaleGraminees", "Graminées"},
    {OCIFM_Pre_Allergene_Pollens, IFM_Allergie, false, "QrnInfoMedicalePollens", "Pollens"},
    {OCIFM_Pre_Allergene_Aspirine, IFM_Allergie, false, "QrnInfoMedicaleAspirine", "Aspirine"},
    {OCIFM_Pre_Allergene_Chlore, IFM_Allergie, false, "QrnInfoMedicaleChlore", "Chlore"},
    {OCIFM_Pre_Allergene_Peniciline, IFM_Allergie, false, "QrnInfoMedicalePeniciline", "Pénicilline"},
    {OCIFM_Pre_Allergene_Cortisone, IFM_Allergie, false, "QrnInfoMedicaleCortisone", "Cortisone"},
    {OCIFM_Pre_Restriction_Casher, IFM_Restriction, false, "QrnInfoMedicaleCasher", "Casher"},
    {OCIFM_Pre_Restriction_Halal, IFM_Restriction, false, "QrnInfoMedicaleHalal", "Halal"},
    {OCIFM_Pre_Restriction_Vegetarien, IFM_Restriction, false, "QrnInfoMedicaleVegetarien", "Végétarien"},
}};

TypeInfoMedicale ArticleInfoMedicaleStd(const TypeInfoMedicaleStd& AModele) {
  TypeInfoMedicale i{};
  i.OrigineCreation = AModele.OrigineCreation;
  i.Libelle = TexteTraduisible(AModele.CleLibelle, AModele.Libelle);
  i.TypeInfo = AModele.TypeInfo;
  i.Alimentaire = AModele.Alimentaire;
  return i;
}

}  // namespace kvo
