#pragma once
// Cardinal keys to sets of the numbers 0..255 (the empty set by default).
// Inclure, Exclure, AjouterSet and EnleverSet change a key's set and store it
// back: a set that becomes empty removes the key.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"
#include "core/rtl/Set.h"

namespace kvo {

// Equal when all 256 members are; otherwise the lowest number held by exactly
// one of the two decides, and the set holding it comes first.
struct TTraitsByteSetAssoc {
  static int Comparer(const TypeByteSet& A, const TypeByteSet& B) {
    for (int i = 0; i < TypeByteSet::kOctets; ++i) {
      const uint8_t diff = A.Octets[std::size_t(i)] ^ B.Octets[std::size_t(i)];
      if (diff) return (A.Octets[std::size_t(i)] & diff & -diff) ? -1 : 1;
    }
    return 0;
  }
  static bool Egal(const TypeByteSet& A, const TypeByteSet& B) { return A == B; }
  static void Liberer(TypeByteSet&) {}
};

extern template class TEMPLATE_ASSOC<uint32_t, TypeByteSet, TTraitsElement<uint32_t>, TTraitsByteSetAssoc>;
using TBaseAssociationCardinalSet =
    TEMPLATE_ASSOC<uint32_t, TypeByteSet, TTraitsElement<uint32_t>, TTraitsByteSetAssoc>;

class TAssociationCardinalSet : public TBaseAssociationCardinalSet {
  KVO_CLASS(TAssociationCardinalSet, TBaseAssociationCardinalSet)

 public:
  TAssociationCardinalSet() : inherited(TypeByteSet(), false, false, true) {}

  // A number outside 0..255 changes nothing. Each answers the key's new set.
  TypeByteSet Inclure(uint32_t ACle, int32_t AByte);
  TypeByteSet Exclure(uint32_t ACle, int32_t AByte);
  TypeByteSet AjouterSet(uint32_t ACle, const TypeByteSet& ASet);
  TypeByteSet EnleverSet(uint32_t ACle, const TypeByteSet& ASet);

 protected:
  ~TAssociationCardinalSet() override = default;

 private:
  TypeByteSet Ranger(uint32_t ACle, const TypeByteSet& ASet);
};

}  // namespace kvo
