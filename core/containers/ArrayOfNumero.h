#pragma once
// Arrays of article numbers.
#include "core/containers/ArrayOfCardinal.h"

namespace kvo {

class TArrayOfNumero : public TArrayOfCardinal {
  KVO_CLASS_ARRAY(TArrayOfNumero, TArrayOfCardinal)

 public:
  TArrayOfNumero(int32_t ATaille, int32_t AIncrementTaille) : TArrayOfCardinal(ATaille, AIncrementTaille) {}
  explicit TArrayOfNumero(bool ADetacher) : TArrayOfCardinal(ADetacher) {}
  // Create(0, 100), then the duplicates and always-sorted settings.
  TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie);

 protected:
  ~TArrayOfNumero() override = default;
};

// Declares the class's meta-information, so that streams can name it.
void InitialiserModule_ArrayOfNumero();

}  // namespace kvo
