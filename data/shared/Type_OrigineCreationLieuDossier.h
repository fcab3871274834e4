#pragma once
// Which built-in place of pupils' files an article is (0: a user's).
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationLieuDossier, uint8_t, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
         OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse, OCLD_Expl_VieScolaire_Gymnase,
         OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison, OCLD_Expl_Stage_College,
         OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)

}  // namespace kvo
