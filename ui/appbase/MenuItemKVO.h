#pragma once
// A menu command of the program: a QAction whose click handler takes a
// sender, so that the main interfacer can call it at once or later with an
// argument of its own. A click calls it with the command's object face.
#include <QAction>

#include "core/rtl/Object.h"
#include "ui/appbase/Interfaceurs.h"

namespace kvo {

class TMenuItemKVO : public QAction {
 public:
  TMenuItemKVO(const QString& ANom, const QString& ATexte, QObject* AParent = nullptr);
  ~TMenuItemKVO() override;

  TProcedureTraitement OnClick;
  TObjetCommande* ObjetCommande() const { return FObjet.get(); }

 private:
  Owned<TObjetCommande> FObjet;
};

}  // namespace kvo
