#pragma once
// Arrays of Cardinals (unsigned order), with whole-array access.
#include <initializer_list>
#include <vector>

#include "core/containers/TemplateArray.h"
#include "core/objects/MethodesValeurs.h"

namespace kvo {

extern template class ARRAY_Classe<TMethodesCardinal>;
using TBaseArrayOfCardinal = ARRAY_Classe<TMethodesCardinal>;

class TArrayOfCardinal : public TBaseArrayOfCardinal {
  KVO_CLASS_ARRAY(TArrayOfCardinal, TBaseArrayOfCardinal)

 public:
  TArrayOfCardinal(int32_t ATaille, int32_t AIncrementTaille) : TBaseArrayOfCardinal(ATaille, AIncrementTaille) {}
  explicit TArrayOfCardinal(bool ADetacher) : TBaseArrayOfCardinal(ADetacher) {}

  // A copy of the elements.
  std::vector<uint32_t> GetItems() const;
  // Capacity and count become exactly the values (no longer known sorted).
  void SetItems(std::initializer_list<uint32_t> AValeurs);
  void SetItems(const std::vector<uint32_t>& AValeurs);
  // AjouterElement of each value.
  void AjouterElements(const std::vector<uint32_t>& AValeurs);
  // Same count and the same values in the same order.
  bool MemesValeursQue(const TArrayOfCardinal& ATableau) const;

 protected:
  ~TArrayOfCardinal() override = default;
};

}  // namespace kvo
