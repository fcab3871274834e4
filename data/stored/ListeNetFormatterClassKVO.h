#pragma once
// The formatter classes of timetable bases: the version-16 writer, and the
// readers tried in the order of the file versions they accept.
#include "core/objects/NetFormatter.h"

namespace kvo {

// Detached: freed by its last release.
class TListeNetFormatterClassKVO : public TListeNetFormatterClass {
  KVO_CLASS(TListeNetFormatterClassKVO, TListeNetFormatterClass)

 protected:
  ~TListeNetFormatterClassKVO() override = default;
  void RemplirListeFormatters() override;
};

}  // namespace kvo
