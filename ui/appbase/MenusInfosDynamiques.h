#pragma once
// The dynamic menu items built from the news cache: "Voir les
// informations..." (disabled when no message is for the user) followed by
// the maker's links and sub-menus meant for the user's targets. A link
// opens through the program's opener, http and https only.
//
//   ConstruireMenusStd(cibles, 3, [] { ... }, menuAide);   // replaces the former dynamic items
#include <QAction>
#include <functional>

#include "app/base/ClassesInternesInfosDynamiques.h"

class QMenu;

namespace kvo {

// A menu item made from the news (DetruireMenusDyn removes exactly these).
class TMenuItemDynamique : public QAction {
 public:
  using QAction::QAction;
};

class TMenuItemDynamiqueURL : public TMenuItemDynamique {
 public:
  TMenuItemDynamiqueURL(const QString& ATexte, const QString& AURL, QObject* AParent);
  QString FURL;
};

// Removes and frees the dynamic items directly under the menu; their count.
int32_t DetruireMenusDyn(QMenu* AMenuPere);
// Builds the items from the cache (the file in force unless one is given) at
// APosition among the menu's actions (a position that counted the former
// dynamic items before it is moved back by their number).
void ConstruireMenusStd(TypeEnsCibleInfosDyn ACibles, int32_t APosition, const std::function<void()>& AOnClickNews,
                        QMenu* AMenuPere, const QString& AFichierCache = QString());

}  // namespace kvo
