#pragma once
// Arrays of object references. An owning array (LibererElements) frees the objects it removes, replaces or empties; its copies never own them.
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesObject>;
using TBaseArrayOfObject = ARRAY_Classe<TMethodesObject>;

class TArrayOfObject : public TBaseArrayOfObject {
  KVO_CLASS_ARRAY(TArrayOfObject, TBaseArrayOfObject)

 public:
  TArrayOfObject(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfObject(ATaille, AIncrementTaille) {}
  explicit TArrayOfObject(bool ADetacher) : TBaseArrayOfObject(ADetacher) {}

 protected:
  ~TArrayOfObject() override = default;
};

}  // namespace kvo
