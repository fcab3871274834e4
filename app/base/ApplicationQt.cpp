#include "app/base/ApplicationQt.h"

#include "app/base/ApplicationVarnholt.h"

namespace kvo {

bool TApplicationQt::notify(QObject* AReceveur, QEvent* AEvenement) {
  return NotifyProtege([&] { return QCoreApplication::notify(AReceveur, AEvenement); });
}

bool NotifyProtege(const std::function<bool()>& ANotify) {
  try {
    return ANotify();
  } catch (...) {
    // Nothing may cross the dispatcher, not even a failing handler.
    try {
      TraiterExceptionBoucle();
    } catch (...) {
    }
    return false;
  }
}

}  // namespace kvo
