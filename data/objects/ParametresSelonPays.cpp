#include "data/objects/ParametresSelonPays.h"

#include "app/base/PaysDistribution.h"

namespace kvo {

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
  AParametres = {};
  switch (GetPaysDistribution()) {
    using enum TypePaysDistribution;
    case ITALIE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+39"); break;
    case BELGIQUE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+32"); break;
    case SUISSE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+41"); break;
    case PAYSBAS: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+31"); break;
    case ALLEMAGNE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+49"); break;
    case ANGLETERRE: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+44"); break;
    case MAROC: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+212"); break;
    default: AParametres.IndicatifTelephoniqueDef = QStringLiteral("+33"); break;
  }
}

}  // namespace kvo
