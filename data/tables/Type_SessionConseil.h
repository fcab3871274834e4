#pragma once
// The working record of a change of a council session's dates: the new
// dates, how far they moved, the councils that no longer fit (to unplace,
// or locked and left to the user) and the participants already handled.
#include <cstdint>

#include "core/containers/ArrayOfNumero.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Object.h"
#include "data/tables/Type_GenreParticipantConseil.h"

namespace kvo {

struct TypeInfosModificationDatesSession {
  TDateTime Debut;
  TDateTime Fin;
  int32_t OffsetDateDebut = 0;
  int32_t OffsetDateFin = 0;
  // Arrays of article numbers, each made with room for 100.
  Owned<TArrayOfNumero> ConseilsADepositionner{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> ConseilsVerrouilles{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> ProfesseursTraites{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> PresidentsTraites{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> ElevesTraites{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> ParentsDEleveTraites{Create<TArrayOfNumero>(0, 100)};
  Owned<TArrayOfNumero> AutresParticipantsTraites{Create<TArrayOfNumero>(0, 100)};
  TypeGenreParticipantConseil GenreParticipantCourant = TypeGenreParticipantConseil::pcProfesseur;
};

}  // namespace kvo
