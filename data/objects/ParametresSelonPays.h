#pragma once
// The defaults that depend on the distribution country.
#include <QString>

namespace kvo {

struct TypeParametresSelonPays {
  // The default international prefix of mobile numbers ("+33" in France).
  QString IndicatifTelephoniqueDef;
};

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);

}  // namespace kvo
