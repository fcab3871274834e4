#include "ui/appbase/MenuItemKVO.h"

#include "app/base/ApplicationVarnholt.h"

namespace kvo {

TMenuItemKVO::TMenuItemKVO(const QString& ANom, const QString& ATexte, QObject* AParent)
    : QAction(ATexte, AParent), FObjet(Create<TObjetCommande>(this)) {
  setObjectName(ANom);
  connect(this, &QAction::triggered, this, [this] {
    if (!OnClick) return;
    try {
      OnClick(FObjet.get());
    } catch (...) {
      TraiterExceptionBoucle();
    }
  });
}

TMenuItemKVO::~TMenuItemKVO() = default;

}  // namespace kvo
