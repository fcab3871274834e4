#pragma once
// Arrays of week sets.
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesValeurDomaine>;
using TBaseArrayOfDomaine = ARRAY_Classe<TMethodesValeurDomaine>;

class TArrayOfDomaine : public TBaseArrayOfDomaine {
  KVO_CLASS_ARRAY(TArrayOfDomaine, TBaseArrayOfDomaine)

 public:
  TArrayOfDomaine(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfDomaine(ATaille, AIncrementTaille) {}
  explicit TArrayOfDomaine(bool ADetacher) : TBaseArrayOfDomaine(ADetacher) {}

 protected:
  ~TArrayOfDomaine() override = default;
};

}  // namespace kvo
