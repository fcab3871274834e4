#pragma once
// Arrays of strings (French collation ignoring case).
#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesString>;
using TBaseArrayOfString = ARRAY_Classe<TMethodesString>;

class TArrayOfString : public TBaseArrayOfString {
  KVO_CLASS_ARRAY(TArrayOfString, TBaseArrayOfString)

 public:
  TArrayOfString(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfString(ATaille, AIncrementTaille) {}
  explicit TArrayOfString(bool ADetacher) : TBaseArrayOfString(ADetacher) {}

 protected:
  ~TArrayOfString() override = default;
};

}  // namespace kvo
