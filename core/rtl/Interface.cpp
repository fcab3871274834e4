#include "core/rtl/Interface.h"

#include "core/rtl/Exceptions.h"

namespace kvo {

void LeverInterfaceNonSupportee() { throw EIntfCastError(MessageRtl(TMessageRtl::InterfaceNonSupportee)); }

IPtr<IInterface> Canonique(IInterface* A) { return Supports<IInterface>(A); }

bool MemeObjet(IInterface* A, IInterface* B) {
  if (!A || !B) return A == B;
  return Canonique(A).get() == Canonique(B).get();
}

}  // namespace kvo
