#pragma once
// The daily half-board control: per date (unique, compared as stored) and
// meal, the lock, the pupils registered, the absences expected, the meals to
// prepare and served with their supplements.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "core/rtl/DateTime.h"
#include "data/shared/Type_TableauBooleanGenreRepasEleve.h"
#include "data/shared/Type_TableauCardinalGenreRepasEleve.h"

namespace kvo {

struct TypeControleDemiPension {
  uint32_t Ident;
  TDateTime Date;
  TDateTime Heure;
  TypeTableauBooleanGenreRepasEleve Verrouille;
  TypeTableauCardinalGenreRepasEleve NombreInscrits;
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
  TypeTableauCardinalGenreRepasEleve NombreRepasServis;
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
KVO_ARTICLE(TableTav_ControleDemiPension, TypeControleDemiPension, KVO_FIELD(Ident), KVO_FIELD(Date), KVO_FIELD(Heure), KVO_FIELD(Verrouille), KVO_FIELD(NombreInscrits), KVO_FIELD(NombreAbsentsPrevus), KVO_FIELD(NombreRepasAPreparer), KVO_FIELD(NombreRepasAPreparerSup), KVO_FIELD(NombreRepasServis), KVO_FIELD(NombreRepasServisSup))

class TXiControleDemiPension_Base : public TXiClientServeur<TypeControleDemiPension> {
  KVO_CLASS(TXiControleDemiPension_Base, TXiClientServeur<TypeControleDemiPension>)

 public:
  TXiControleDemiPension_Base() { FIndexParDate = CreerIndex(true, {"Date"}, 2); }
  TIndexComparaison<TypeControleDemiPension>* IndexParDate() const { return FIndexParDate; }
  uint32_t NumeroArticleDeDate(const TDateTime& ADate) {
    TypeControleDemiPension m{};
    m.Date = ADate;
    return FIndexParDate->TrouverNumero(m);
  }

 protected:
  ~TXiControleDemiPension_Base() override = default;
  TIndexComparaison<TypeControleDemiPension>* FIndexParDate;
};

class TXiControleDemiPension : public TXiControleDemiPension_Base {
  KVO_CLASS(TXiControleDemiPension, TXiControleDemiPension_Base)

 public:
  static TXiControleDemiPension* CreerTableIndexee() { return Create<TXiControleDemiPension>(); }

 protected:
  ~TXiControleDemiPension() override = default;
};

}  // namespace kvo
