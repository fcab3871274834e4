#pragma once
// The placement state of a course, its lock and its state as the screens
// show it.
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeEtatCours, uint8_t, EnEchec, Impose, Pose, APoser)
KVO_ENUM(TypeVerrou, uint8_t, NonVerrouille, VerrouilleMemePlace)
KVO_ENUM(TypeEtatUICours, uint8_t, uiEchec, uiNonPose, uiPose, uiVJaune, uiVRouge)

constexpr TypeVerrou VerrouDEtatCours(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose ? TypeVerrou::VerrouilleMemePlace : TypeVerrou::NonVerrouille;
}

}  // namespace kvo
