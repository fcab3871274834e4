#pragma once
// The category of a message (letters, SMS, mail merge). Stored tables keep it
// as an integer; the conversion to an integer checks the range.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeCategorieMessage, uint8_t, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue,
         CM_Exclusion, CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas,
         CM_AbsenceInternat, CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil,
         CM_SessionConseil, CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse)

// The ordinal; a value outside the enumeration raises ERangeError "Valeur hors limites".
int32_t CategorieMessageEnEntier(TypeCategorieMessage ACategorie);
// The enumeration of an integer field: its low byte, as stored.
inline TypeCategorieMessage CategorieMessageDEntier(int32_t AValeur) { return TypeCategorieMessage(uint8_t(AValeur)); }

// Display labels; '' for a value outside the enumeration.
QString LibelleCategorieMessage(TypeCategorieMessage ACategorie);

}  // namespace kvo
