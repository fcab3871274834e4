#pragma once
// The kinds of rules between two subjects of a class, how close an imposed
// succession must follow, the kinds whose order matters or which carry a
// maximum of hours, and which kind displaces which.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeIncompatibiliteMatiereClasse, uint8_t, MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite,
         MaxHDemiJournee, MaxHJournee, OrdreHebdo, SuccessionImposee, Rien)
KVO_ENUM(TypeGenreSuccessionImposee, uint8_t, gsiAucune, gsiDemiJournee, gsiJplus1)

using TypeIncompatibilitesMatiereClasse = TSet<TypeIncompatibiliteMatiereClasse>;
static_assert(sizeof(TypeIncompatibilitesMatiereClasse) == 2);

// No symmetric constraint for these: the order of the two subjects matters.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesOrientees{
    TypeIncompatibiliteMatiereClasse::SuccessionInterdite, TypeIncompatibiliteMatiereClasse::OrdreHebdo};
// The kinds that carry MaxHeures.
inline constexpr TypeIncompatibilitesMatiereClasse IncompatibilitesHoraires{
    TypeIncompatibiliteMatiereClasse::MaxHDemiJournee, TypeIncompatibiliteMatiereClasse::MaxHJournee};

// Translated once, at the first call.
const TEnumArray<TypeGenreSuccessionImposee, QString>& LibellesCourtsSuccessionImposee();
const TEnumArray<TypeGenreSuccessionImposee, QString>& LibellesSuccessionImposee();

// Whether a new constraint of kind ANouvelle displaces an existing one of
// kind AExistante on the same class and subjects; a byte beyond the
// enumeration displaces nothing and is displaced by nothing.
bool IncompatibiliteRemplace(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante);

}  // namespace kvo
