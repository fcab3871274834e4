#include "data/shared/TableTav_AvisOrientation.h"

namespace kvo {

QStringList TXiAvisOrientation::AvisExemples() {
  return {TexteTraduisible("TableTav_AvisOrientation_TresFavorable", "Très favorable"),
          TexteTraduisible("TableTav_AvisOrientation_Favorable", "Favorable"),
          TexteTraduisible("TableTav_AvisOrientation_DoitFaireSesPreuves", "Doit faire ses preuves"),
          TexteTraduisible("TableTav_AvisOrientation_Reserve", "Réservé"),
          TexteTraduisible("TableTav_AvisOrientation_TresReserve", "Très réservé"),
          TexteTraduisible("TableTav_AvisOrientation_Defavorable", "Défavorable")};
}

}  // namespace kvo
