#pragma once
// The formatter classes of the user base: the current layout writes; it
// reads its own files, and the older reader takes every other signature.
#include "core/objects/NetFormatter.h"

namespace kvo {

// Detached: freed by its last release.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
  KVO_CLASS(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)

 protected:
  ~TListeNetFormatterClassBaseUtilisateurs() override = default;
  void RemplirListeFormatters() override;
};

}  // namespace kvo
