#pragma once
// Arrays of counted interface references (ordered by address).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesInterface>;
using TBaseArrayOfInterface = ARRAY_Classe<TMethodesInterface>;

class TArrayOfInterface : public TBaseArrayOfInterface {
  KVO_CLASS_ARRAY(TArrayOfInterface, TBaseArrayOfInterface)

 public:
  TArrayOfInterface(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfInterface(ATaille, AIncrementTaille) {}
  explicit TArrayOfInterface(bool ADetacher) : TBaseArrayOfInterface(ADetacher) {}

 protected:
  ~TArrayOfInterface() override = default;
};

}  // namespace kvo
