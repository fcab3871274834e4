#pragma once
// The frequency places of a course: every week, or the first or the second
// week of a fortnight; the week set of each is a setting of the school year.
#include "core/containers/ListePlaceEtDuree.h"
#include "core/objects/Domaine.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeFrequencePlace, uint8_t, H, QZ1, QZ2)
// One byte: bit 0 H, bit 1 QZ1, bit 2 QZ2.
using TypeChoixFrequencePlace = TSet<TypeFrequencePlace>;
static_assert(sizeof(TypeChoixFrequencePlace) == 1);
using TypeDomainesFrequences = TEnumArray<TypeFrequencePlace, TypeDomaine>;

// SemaineA gives QZ1, SemaineB QZ2, any other H.
inline TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA: return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB: return TypeFrequencePlace::QZ2;
    default: return TypeFrequencePlace::H;
  }
}

// QZ1 gives SemaineA, QZ2 SemaineB, H SemaineAB.
inline TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::QZ1: return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2: return TypeGenrePeriode::SemaineB;
    default: return TypeGenrePeriode::SemaineAB;
  }
}

}  // namespace kvo
