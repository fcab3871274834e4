#include "app/base/BlocsZero.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kvo {

void* AllouerBlocZero(int32_t ATaille) {
  if (ATaille <= 0) return nullptr;
  void* bloc = std::calloc(size_t(ATaille), 1);
  if (!bloc) throw std::bad_alloc();
  return bloc;
}

void* ReallouerBlocZero(void*& ABloc, int32_t AAncienneTaille, int32_t ANouvelleTaille) {
  if (AAncienneTaille == ANouvelleTaille) return ABloc;
  void* nouveau = AllouerBlocZero(ANouvelleTaille);
  const int32_t commun = std::max(0, std::min(AAncienneTaille, ANouvelleTaille));
  if (ABloc && nouveau && commun > 0) std::memcpy(nouveau, ABloc, size_t(commun));
  std::free(ABloc);
  ABloc = nouveau;
  return nouveau;
}

void LibererBloc(void*& ABloc, int32_t) {
  std::free(ABloc);
  ABloc = nullptr;
}

void TraceDebut(const QString&, int32_t) {}
void TraceFin(const QString&, int32_t) {}

}  // namespace kvo
