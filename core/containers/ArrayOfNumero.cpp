#include "core/containers/ArrayOfNumero.h"

namespace kvo {

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(AAvecDoublons);
  SetToujoursTrie(AToujoursTrie);
}

void InitialiserModule_ArrayOfNumero() { DeclarerMetaInfoClasse(&TArrayOfNumero::StaticClass()); }

}  // namespace kvo
