#pragma once
// Arrays of durations (tolerant order).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesDuree>;
using TBaseArrayOfDuree = ARRAY_Classe<TMethodesDuree>;

class TArrayOfDuree : public TBaseArrayOfDuree {
  KVO_CLASS_ARRAY(TArrayOfDuree, TBaseArrayOfDuree)

 public:
  TArrayOfDuree(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfDuree(ATaille, AIncrementTaille) {}
  explicit TArrayOfDuree(bool ADetacher) : TBaseArrayOfDuree(ADetacher) {}

 protected:
  ~TArrayOfDuree() override = default;
};

}  // namespace kvo
