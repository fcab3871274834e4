#include "data/shared/TableTav_ExamenScolaire.h"

namespace kvo {

namespace {
using enum TypeOrigineCreationExamenScolaire;
}  // namespace

// Row 6's long label ends with a blank; "SC-LV2" and "SC DP6" are written so.
const std::array<TypeExamenScolaireStd, 20> cExamensScolairesStd = {{
    {OCES_Pre_BrevetSCLV2_LATIN, "SC-LV2", "collège option LV2", "collège, option LV2, option facultative Latin",
     "Option facultative Latin"},
    {OCES_Pre_BrevetSCLV2_GREC, "SC-LV2", "collège option LV2", "collège, option LV2, option facultative Grec",
     "Option facultative Grec"},
    {OCES_Pre_BrevetSCLV2_LANGUE, "SC-LV2", "collège option LV2",
     "collège, option LV2, option facultative Langue régionale", "Option facultative Langue régionale"},
    {OCES_Pre_BrevetSCDPRO_LV2, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, option facultative LV2", "Option facultative LV2"},
    {OCES_Pre_BrevetSCDPRO_LANGUE, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, option facultative Langue régionale",
     "Option facultative Langue régionale"},
    {OCES_Pre_BrevetSP_LV1, "SP", "professionnelle sans option", "professionnelle LV1 sans option ",
     "Candidat inscrit en LV1"},
    {OCES_Pre_BrevetSP_SCP, "SP", "professionnelle sans option", "professionnelle Sciences Physiques sans option",
     "Candidat inscrit en Sc. Physiques"},
    {OCES_Pre_BrevetSPA, "SPA", "professionnelle, option agricole", "professionnelle, option agricole", ""},
    {OCES_Pre_BrevetST, "ST", "technologique, sans option", "technologique, sans option", ""},
    {OCES_Pre_BrevetSTA, "STA", "technologique, option agricole", "technologique, option agricole", ""},
    {OCES_Pre_BrevetSCLV2_SANSOPTION, "SC-LV2", "collège option LV2", "collège, option LV2, sans option facultative",
     "Sans option facultative"},
    {OCES_Pre_BrevetSCDPRO_SANSOPTION, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, sans option facultative", "Sans option facultative"},
    {OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, "SC-LV2", "collège option LV2",
     "collège, option LV2, option facultative découverte professionnelle",
     "Option facultative découverte professionnelle 3h"},
    {OCES_Pre_BrevetSCDPRO_LATIN, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, option facultative Latin", "Option facultative Latin"},
    {OCES_Pre_BrevetSCDPRO_GREC, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, option facultative Grec", "Option facultative Grec"},
    {OCES_Pre_BrevetSPDPRO_LV1, "SP DP6", "professionnelle, option découverte professionnelle",
     "professionnelle LV1 option découverte professionnelle", "Candidat inscrit en LV1"},
    {OCES_Pre_BrevetSPDPRO_SCP, "SP DP6", "professionnelle, option découverte professionnelle",
     "professionnelle Sciences Physiques option découverte professionnelle", "Candidat inscrit en Sc. Physiques"},
    {OCES_Pre_BrevetSTDPRO, "ST DP6", "technologique, option découverte professionnelle",
     "technologique, option découverte professionnelle", ""},
    {OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, "SC-LV2", "collège option LV2",
     "collège, option LV2, option facultative Histoire des Arts", "Option facultative Histoire des Arts"},
    {OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, "SC DP6", "collège option découverte professionnelle",
     "collège, option découverte professionnelle, option facultative Histoire des Arts",
     "Option facultative Histoire des Arts"},
}};

TypeExamenScolaire ArticleExamenScolaireStd(const TypeExamenScolaireStd& AModele) {
  TypeExamenScolaire e{};
  e.OrigineCreation = AModele.OrigineCreation;
  e.Abreviation = QString::fromUtf8(AModele.Abreviation);
  e.LibelleCourt = QString::fromUtf8(AModele.LibelleCourt);
  e.LibelleLong = QString::fromUtf8(AModele.LibelleLong);
  e.LibelleOption = QString::fromUtf8(AModele.LibelleOption);
  return e;
}

}  // namespace kvo
