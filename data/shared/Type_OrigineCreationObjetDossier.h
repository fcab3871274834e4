#pragma once
// Which built-in subject of pupils' file entries an article is (0: a user's).
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationObjetDossier, uint8_t, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
         OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel, OCOD_Expl_Stage_Autres,
         OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie, OCOD_Expl_Social_DecesPArent,
         OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce, OCOD_Expl_Social_MaladieParent,
         OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie, OCOD_Expl_Sante_Hospitalisation,
         OCOD_Expl_Comportement_ViolencePhysique, OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
         OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation)

}  // namespace kvo
