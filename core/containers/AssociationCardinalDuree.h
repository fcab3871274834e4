#pragma once
// Cardinal keys to durations (zero by default). Values compare with the
// durations' tolerance: two values within it are the same value.
#include <cstdint>

#include "core/containers/TemplateAssoc.h"
#include "core/objects/Duree.h"

namespace kvo {

struct TTraitsDureeAssoc {
  static int Comparer(TypeDuree A, TypeDuree B) { return A < B ? -1 : (A == B ? 0 : 1); }
  static bool Egal(TypeDuree A, TypeDuree B) { return A == B; }
  static void Liberer(TypeDuree&) {}
};

extern template class TEMPLATE_ASSOC<uint32_t, TypeDuree, TTraitsElement<uint32_t>, TTraitsDureeAssoc>;
using TBaseAssociationCardinalDuree = TEMPLATE_ASSOC<uint32_t, TypeDuree, TTraitsElement<uint32_t>, TTraitsDureeAssoc>;

class TAssociationCardinalDuree : public TBaseAssociationCardinalDuree {
  KVO_CLASS(TAssociationCardinalDuree, TBaseAssociationCardinalDuree)

 public:
  explicit TAssociationCardinalDuree(bool AAvecLookupInverse)
      : inherited(TypeDuree(0.0), AAvecLookupInverse, false, true) {}

 protected:
  ~TAssociationCardinalDuree() override = default;
};

}  // namespace kvo
