#include "core/objects/Duree.h"

#include <algorithm>
#include <limits>

#include "core/objects/AttributsType.h"
#include "core/objects/MethodesMathematique.h"

namespace kvo {

namespace {
// Beyond these magnitudes the quarter-minute and quarter-hundredth counts of
// the two conversions would leave the 32-bit range.
constexpr double kLimiteMinutesEnCentiemes = 372827.0220486111;
constexpr double kLimiteCentiemesEnMinutes = 223696.21322916666;
}  // namespace

int TypeDuree::Comparer(TypeDuree d, TypeDuree e) {
  // Equal values first: two equal infinities differ by NaN, not by zero.
  if (d.FValeur == e.FValeur) return 0;
  return ComparerDoublesTolerant(d.FValeur, e.FValeur);
}

int32_t TypeDuree::IntDivide(TypeDuree d, TypeDuree e) {
  if (e.FValeur == 0.0) return 2147483647;
  return TMethodesMathematique::PartieEntiere(d.FValeur / e.FValeur);
}

int32_t TypeDuree::EnNombreDUnites(int32_t AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(FValeur * AUnitesParJour, TypeArrondi::ArrondiAuPlusProche);
}

TypeDuree TypeDuree::ConvertirMinutesEnCentiemes(TypeDuree d) {
  if (std::isnan(d.FValeur) || std::fabs(d.FValeur) > kLimiteMinutesEnCentiemes) return d;
  // Quarters of a minute, by groups of 12 (three minutes = five hundredths =
  // 20 quarters of a hundredth); the rest is mapped piecewise onto 0..20.
  const double q = d.FValeur * 5760;
  const int32_t g = TMethodesMathematique::PartieEntiere(q / 12);
  const double r = q - 12.0 * g;
  double m;
  if (r < 3) m = r;
  else if (r < 4) m = 5 * r - 12;
  else if (r < 8) m = r + 4;
  else if (r < 9) m = 5 * r - 28;
  else m = r + 8;
  return (20.0 * g + m) / 9600;
}

TypeDuree TypeDuree::ConvertirCentiemesEnMinutes(TypeDuree d) {
  if (std::isnan(d.FValeur) || std::fabs(d.FValeur) > kLimiteCentiemesEnMinutes) return d;
  const double q = d.FValeur * 9600;
  const int32_t g = TMethodesMathematique::PartieEntiere(q / 20);
  const double r = q - 20.0 * g;
  double m;
  if (r < 3) m = r;
  else if (r < 8) m = (r + 12) / 5;
  else if (r < 12) m = r - 4;
  else if (r < 17) m = (r + 28) / 5;
  else m = r - 8;
  return (12.0 * g + m) / 5760;
}

int32_t TypeDuree::EnCentiemes() const { return ConvertirMinutesEnCentiemes(*this).EnNombreDUnites(kCentiemesParJour); }

TypeDuree TypeDuree::DepuisCentiemes(double ACentiemes) {
  return ConvertirCentiemesEnMinutes(ACentiemes / kCentiemesParJour);
}

const TTypeInfo* KvoTypeInfo(const TypeDuree*) {
  using Self = TypeDuree;
  static const TFieldInfo champs[] = {KVO_FIELD(FValeur)};
  static const TTypeInfo info = detail::InfoRecord<Self>("TypeDuree", champs);
  static const TTypeInfo* const declare = AvecAttributs(&info, {.Comparateur = DefaultComparer<TComparerDuree>()});
  return declare;
}

}  // namespace kvo
