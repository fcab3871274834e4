#pragma once
// The kinds of course: ordinary teaching, class council, replacement,
// cancelled course, study-hall duty.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeStatutCours, uint8_t, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
         EnseignementPermanence)
using TypeEnsembleStatut = TSet<TypeStatutCours>;

// Kept for callers that call it: it does nothing.
inline void StatutCoursSansEffet() {}

}  // namespace kvo
