#pragma once
// The country the program is distributed in: it chooses the texts and codes
// that differ between countries (built-in civilities, update language, news
// requests). A value of the process, set at start-up.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypePaysDistribution, uint8_t, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC)

TypePaysDistribution GetPaysDistribution();
// The two-letter code of the distribution country ("fr", "it" ...).
QString CodePaysDistribution();
QString CodePaysDistribution(TypePaysDistribution APays);
// Tests and installations that set another country.
void DefinirPaysDistribution(TypePaysDistribution APays);

// Sets the country of this edition.
void InitialiserModule_PaysDistribution();

}  // namespace kvo
