#pragma once
// Cardinal keys to week domains (the empty domain by default).
#include <cstdint>

#include "core/containers/TemplateAssoc.h"
#include "core/objects/Domaine.h"

namespace kvo {

// The value order of this association: equal when A and B hold the same weeks
// 1..52 (other bits ignored); otherwise the lowest week held by exactly one of
// them decides, and the domain holding it comes first.
inline int ComparerDomainesAssociation(const TypeDomaine& A, const TypeDomaine& B) {
  return TComparerDomaine::ComparerDomainesCompat(A, B);
}

struct TTraitsDomaineAssoc {
  static int Comparer(const TypeDomaine& A, const TypeDomaine& B) { return ComparerDomainesAssociation(A, B); }
  static bool Egal(const TypeDomaine& A, const TypeDomaine& B) { return A == B; }
  static void Liberer(TypeDomaine&) {}
};

extern template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;
using TBaseAssociationCardinalDomaine =
    TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;

class TAssociationCardinalDomaine : public TBaseAssociationCardinalDomaine {
  KVO_CLASS(TAssociationCardinalDomaine, TBaseAssociationCardinalDomaine)

 public:
  TAssociationCardinalDomaine() : inherited(DomaineVide, false, false, true) {}

 protected:
  ~TAssociationCardinalDomaine() override = default;
};

}  // namespace kvo
