#pragma once
// Partial sending, answered by a base file and by each of its stored units.
#include "core/rtl/Interface.h"

namespace kvo {

// Partial sending: only the idents of a chosen set are written.
KVO_INTERFACE(IEnvoiPartiel, IInterface, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}")
  virtual bool GetEnvoiPartiel() = 0;
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

}  // namespace kvo
