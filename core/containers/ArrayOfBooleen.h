#pragma once
// Arrays of Booleans (false before true).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesBooleen>;
using TBaseArrayOfBooleen = ARRAY_Classe<TMethodesBooleen>;

class TArrayOfBooleen : public TBaseArrayOfBooleen {
  KVO_CLASS_ARRAY(TArrayOfBooleen, TBaseArrayOfBooleen)

 public:
  TArrayOfBooleen(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfBooleen(ATaille, AIncrementTaille) {}
  explicit TArrayOfBooleen(bool ADetacher) : TBaseArrayOfBooleen(ADetacher) {}

 protected:
  ~TArrayOfBooleen() override = default;
};

}  // namespace kvo
