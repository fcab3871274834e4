#include "ui/appbase/ApplicationWidgets.h"

#include "app/base/ApplicationVarnholt.h"

namespace kvo {

bool TApplicationWidgets::notify(QObject* AReceveur, QEvent* AEvenement) {
  try {
    return QApplication::notify(AReceveur, AEvenement);
  } catch (...) {
    // As TApplicationQt: nothing may cross the dispatcher.
    try {
      TraiterExceptionBoucle();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace kvo
