#pragma once
// How the son courses of a complex course share the weeks: the mode chosen
// for a course and the family of modes the distribution works with.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeModeRepartition, uint8_t, Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise, QUnProf, AUnProf)
KVO_ENUM(TypeModeRepartitionCours, uint8_t, rModeRepartitionQuelconque, rModeRepartitionStd,
         rModeRepartitionQuinzaines, rModeRepartitionAlternance, rModeRepartitionAlternanceQuinzaines)
using TypeModesRepartitionCours = TSet<TypeModeRepartitionCours>;

constexpr TypeModeRepartition ModeRepartitionDeModeRepartitionCours(TypeModeRepartitionCours AMode) {
  switch (AMode) {
    case TypeModeRepartitionCours::rModeRepartitionStd: return TypeModeRepartition::Simple;
    case TypeModeRepartitionCours::rModeRepartitionQuinzaines: return TypeModeRepartition::SimpleQ;
    case TypeModeRepartitionCours::rModeRepartitionAlternance: return TypeModeRepartition::Alterne;
    case TypeModeRepartitionCours::rModeRepartitionAlternanceQuinzaines: return TypeModeRepartition::AlterneQ;
    default: return TypeModeRepartition::Personnalise;
  }
}

// False for Aucun only (which still gives the standard mode).
constexpr bool ModeRepartitionCoursDeModeRepartition(TypeModeRepartition AMode, TypeModeRepartitionCours& AModeCours) {
  using enum TypeModeRepartition;
  switch (AMode) {
    case Alterne:
    case AUnProf: AModeCours = TypeModeRepartitionCours::rModeRepartitionAlternance; break;
    case SimpleQ:
    case QUnProf: AModeCours = TypeModeRepartitionCours::rModeRepartitionQuinzaines; break;
    case AlterneQ: AModeCours = TypeModeRepartitionCours::rModeRepartitionAlternanceQuinzaines; break;
    case Personnalise: AModeCours = TypeModeRepartitionCours::rModeRepartitionQuelconque; break;
    default: AModeCours = TypeModeRepartitionCours::rModeRepartitionStd; break;
  }
  return AMode != Aucun;
}

}  // namespace kvo
