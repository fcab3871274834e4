#include "ui/appbase/ApplicationWidgets.h"

#include "app/base/ApplicationQt.h"

namespace kvo {

bool TApplicationWidgets::notify(QObject* AReceveur, QEvent* AEvenement) {
  return NotifyProtege([&] { return QApplication::notify(AReceveur, AEvenement); });
}

}  // namespace kvo
