#include "core/containers/TypeTableau10Entiers.h"

namespace kvo {

int32_t RangPlusGrandInferieurOuEgal(const TypeTableau10Entiers& ATableau, int32_t ABorne) {
  int32_t rang = 0;
  int32_t meilleure = 0;
  for (int32_t i = 0; i < int32_t(ATableau.size()); ++i) {
    const int32_t v = ATableau[std::size_t(i)];
    if (v >= 0 && v <= ABorne && (rang == 0 || v >= meilleure)) {
      rang = i + 1;
      meilleure = v;
    }
  }
  return rang;
}

}  // namespace kvo
