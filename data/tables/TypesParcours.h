#pragma once
// A growable list of (number, weeks, occurrences) entries, filled by the
// walks over the courses of a resource. The array grows by 10 entries up to
// 30, then by 100; the items are exactly the entries added.
#include <cstdint>
#include <vector>

#include "core/containers/AssociationCardinalDomaine.h"
#include "core/objects/Domaine.h"

namespace kvo {

// TypeNumeroEtDomaine, the entry, is declared with the association that
// also lists numbers with their weeks.

struct TypeParcoursNumerosEtDomaines {
  TypeNumerosEtDomaines Items;
  int32_t NbItems = 0;

  void Vider() {
    Items.clear();
    NbItems = 0;
  }
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
    if (int64_t(Items.size()) <= NbItems) Items.resize(std::size_t(NbItems) + (NbItems < 30 ? 10 : 100));
    Items[std::size_t(NbItems)] = {ANumero, ADomaine, ANbOccurrences};
    ++NbItems;
  }
  const TypeNumerosEtDomaines& GetItems() {
    Items.resize(std::size_t(NbItems));
    return Items;
  }
};

}  // namespace kvo
