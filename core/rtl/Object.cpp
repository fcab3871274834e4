#include "core/rtl/Object.h"

#include <QDebug>

#include "core/rtl/Exceptions.h"

namespace kvo {

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info("TObject", nullptr);
  return info;
}

void TObject::Free() noexcept {
  try {
    BeforeDestruction();
  } catch (const Exception& e) {
    qWarning("%s.BeforeDestruction: %s", ClassType().Nom(), e.what());
  } catch (...) {
    qWarning("%s.BeforeDestruction: exception", ClassType().Nom());
  }
  delete this;
}

bool TObject::ChercherInterface(const TGUID&, void** AObj) {
  *AObj = nullptr;
  return false;
}

}  // namespace kvo
