#include "data/shared/Type_OrigineCreationNiveau.h"

namespace kvo {

QString LibelleNiveauPredefini(TypeOrigineCreationNiveau AOrigineCreation) {
  static const char* const libelles[] = {"", "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE"};
  const auto o = std::size_t(AOrigineCreation);
  return o < std::size(libelles) ? QString::fromLatin1(libelles[o]) : QString();
}

}  // namespace kvo
