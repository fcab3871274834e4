#pragma once
// The closing half-days of the school year: for the morning and for the
// afternoon, a sorted array of dates without duplicates. Stored as, for the
// morning then the afternoon, an Integer count followed by that many
// Doubles in ascending order.
//
//   j->ModifierJourFermeture(TypeDemiJournee::Matin, true, date);   // closed that morning
#include <cstdint>

#include "core/containers/ArrayOfDateTime.h"
#include "core/objects/Formatter.h"
#include "core/rtl/DateTime.h"
#include "data/objects/Type_Grille.h"

namespace kvo {

class TArrayDemiJourOfTDateTime : public TObject {
  KVO_CLASS(TArrayDemiJourOfTDateTime, TObject)

 public:
  TArrayDemiJourOfTDateTime();

  TArrayOfDateTime* TableauDuDemiJour(TypeDemiJournee ADemiJournee) const;
  void Assign(const TArrayDemiJourOfTDateTime* ASrc);
  // Adds the date in its sorted place (nothing when it is there), or
  // removes every occurrence of it.
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, bool AOnAjoute, TDateTime AJour);

  // A count that is negative or beyond the bytes left raises
  // EExceptionLectureFichier before anything is allocated; the arrays are
  // replaced only once both half-days were read whole.
  bool Lire(IFormatter* AFormatter);
  bool Ecrire(IFormatter* AFormatter) const;

 protected:
  ~TArrayDemiJourOfTDateTime() override;

 private:
  TEnumArray<TypeDemiJournee, TArrayOfDateTime*> FTableauxDate{};
};

}  // namespace kvo
