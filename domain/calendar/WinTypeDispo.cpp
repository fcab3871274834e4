#include "domain/calendar/WinTypeDispo.h"

namespace kvo {

void OperationIncrementerValeur(uint32_t& ACellule, uint32_t) {
  if (ValeurCellule(ACellule) < cMasqueValeur) ++ACellule;
}

void OperationRemplacerValeur(uint32_t& ACellule, uint32_t AValeur) {
  ACellule = GenresCellule(ACellule) | ValeurCellule(AValeur);
}

namespace {

// Without registered options the normal shades are drawn.
TColor Selon(TColor AAccessible, TColor ANormale) {
  IPtr<IOptionsCouleurs> options = GetOptionsCouleurs();
  return options && options->GetAccessibilite() ? AAccessible : ANormale;
}

}  // namespace

TColor CouleurTypeDispo1() { return Selon(CouleurRGB(153, 0, 0), CouleurRGB(255, 0, 0)); }
TColor CouleurTypeDispo2() { return Selon(CouleurRGB(0, 204, 0), CouleurRGB(0, 128, 0)); }
TColor CouleurTypeDispo3() { return Selon(CouleurRGB(255, 204, 0), CouleurRGB(255, 191, 0)); }
TColor CouleurTypeDispo4() { return Selon(CouleurRGB(153, 0, 0), CouleurRGB(167, 49, 46)); }
TColor CouleurTypeDispo5() { return Selon(CouleurRGB(0, 204, 0), CouleurRGB(46, 90, 48)); }
TColor CouleurTypeDispo6() { return Selon(CouleurRGB(255, 204, 0), CouleurRGB(221, 166, 0)); }
TColor CouleurTypeDispo7() { return Selon(CouleurRGB(153, 0, 0), CouleurRGB(255, 0, 0)); }
TColor CouleurTypeDispo8() { return Selon(CouleurRGB(0, 204, 0), CouleurRGB(0, 255, 0)); }
TColor CouleurTypeDispo9() { return Selon(CouleurRGB(255, 204, 0), CouleurRGB(255, 255, 0)); }

}  // namespace kvo
