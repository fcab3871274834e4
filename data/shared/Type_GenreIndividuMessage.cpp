#include "data/shared/Type_GenreIndividuMessage.h"

#include "core/rtl/Exceptions.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AGenre) {
  const int32_t v = uint8_t(AGenre);
  if (v > int32_t(EnumTraits<TypeGenreIndividuMessage>::High)) throw ERangeError(QStringLiteral("Valeur hors limites"));
  return v;
}

QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
  static const char* const libelles[] = {"Professeur", "Responsable", "Elève", "Personnel",
                                         "Personnel",  "Maître de stage", "Inspecteur"};
  static_assert(std::size(libelles) == EnumTraits<TypeGenreIndividuMessage>::Count);
  const std::size_t i = uint8_t(AGenre);
  if (i >= std::size(libelles)) return {};
  return TexteTraduisible(QByteArray("Type_GenreIndividuMessage_" + QByteArray::number(qulonglong(i))).constData(),
                          libelles[i]);
}

int32_t CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre) {
  switch (AGenre) {
    using enum TypeGenreIndividuMessage;
    case GIM_Professeur: return 100;
    case GIM_Responsable: return 101;
    case GIM_Eleve: return 102;
    case GIM_PresidentConseil:
    case GIM_Personnel: return 103;
    case GIM_MaitreDeStage: return 104;
    case GIM_IPR: return 105;
  }
  return 0;
}

}  // namespace kvo
