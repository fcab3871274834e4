#include "core/containers/ArrayOfCardinal.h"

namespace kvo {

template class ARRAY_Classe<TMethodesCardinal>;

std::vector<uint32_t> TArrayOfCardinal::GetItems() const {
  std::vector<uint32_t> r;
  r.reserve(FElements.size());
  for (const TCase& c : FElements) r.push_back(c.v);
  return r;
}

void TArrayOfCardinal::SetItems(std::initializer_list<uint32_t> AValeurs) {
  SetItems(std::vector<uint32_t>(AValeurs));
}

void TArrayOfCardinal::SetItems(const std::vector<uint32_t>& AValeurs) {
  FElements.clear();
  FElements.reserve(AValeurs.size());
  for (uint32_t v : AValeurs) FElements.push_back(TCase{v});
  FTaille = GetNombreElements();
  FTrie = false;
}

void TArrayOfCardinal::AjouterElements(const std::vector<uint32_t>& AValeurs) {
  for (uint32_t v : AValeurs) AjouterElement(v);
}

bool TArrayOfCardinal::MemesValeursQue(const TArrayOfCardinal& ATableau) const {
  if (GetNombreElements() != ATableau.GetNombreElements()) return false;
  for (int32_t i = 0; i < GetNombreElements(); ++i)
    if (At(i) != ATableau.At(i)) return false;
  return true;
}

}  // namespace kvo
