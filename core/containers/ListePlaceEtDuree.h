#pragma once
// Lists of places and durations: a course's place in the grid, its extent in
// places, its weekly period and its weeks. Compared only for equality.
#include <cstddef>
#include <cstdint>

#include "core/containers/TemplateListe.h"
#include "core/objects/Domaine.h"
#include "core/rtl/Enums.h"

namespace kvo {

// The weekly period of a course: week A, week B, every week, fortnightly.
KVO_ENUM(TypeGenrePeriode, uint8_t, SemaineA, SemaineB, SemaineAB, SemaineQ)

struct TypePlaceEtDuree {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode{};
  TypeDomaine Domaine;

  // Same place, duration and period, and the same weeks 1 to 52.
  friend bool operator==(const TypePlaceEtDuree&, const TypePlaceEtDuree&) = default;
};
static_assert(sizeof(TypePlaceEtDuree) == 20);
static_assert(offsetof(TypePlaceEtDuree, Duree) == 4);
static_assert(offsetof(TypePlaceEtDuree, Periode) == 8);
static_assert(offsetof(TypePlaceEtDuree, Domaine) == 9);

KVO_RECORD(TypePlaceEtDuree, KVO_FIELD(Place), KVO_FIELD(Duree), KVO_FIELD(Periode), KVO_FIELD(Domaine))

extern template class TStockagePartage<TypePlaceEtDuree>;
extern template class TEMPLATE_LISTE<TypePlaceEtDuree, TTraitsEgalite<TypePlaceEtDuree>>;
using ListePlaceEtDuree = TEMPLATE_LISTE<TypePlaceEtDuree, TTraitsEgalite<TypePlaceEtDuree>>;

}  // namespace kvo
