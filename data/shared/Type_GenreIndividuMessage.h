#pragma once
// The kind of person a message is for or about. Stored tables keep it as an
// integer; the conversion to an integer checks the range.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreIndividuMessage, uint8_t, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_PresidentConseil,
         GIM_Personnel, GIM_MaitreDeStage, GIM_IPR)

// The ordinal; a value outside the enumeration raises ERangeError "Valeur hors limites".
int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre);
// The enumeration of an integer field: its low byte, as stored.
inline TypeGenreIndividuMessage GenreIndividuMessageDEntier(int32_t AValeur) {
  return TypeGenreIndividuMessage(uint8_t(AValeur));
}
// Display label; '' for a value outside the enumeration.
QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// The code the SMS sending records per recipient kind (100 ...); 0 outside.
int32_t CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre);

}  // namespace kvo
