#pragma once
// The flat image button of the program's windows; the form interfacers find
// it by its name.
#include <QToolButton>

namespace kvo {

class TVHFlatBoutonImage : public QToolButton {
 public:
  explicit TVHFlatBoutonImage(QWidget* AParent = nullptr) : QToolButton(AParent) { setAutoRaise(true); }
};

}  // namespace kvo
