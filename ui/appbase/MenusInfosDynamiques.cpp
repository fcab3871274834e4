#include "ui/appbase/MenusInfosDynamiques.h"

#include <QMenu>
#include <algorithm>

#include "app/base/InfosDynamiques.h"
#include "core/objects/Traduction.h"

namespace kvo {

namespace {

bool AuMoinsUnPourLesCibles(const TMenusRSS& AMenus, TypeEnsCibleInfosDyn ACibles);

bool MenuPourLesCibles(const TMenuRSS& AMenu, TypeEnsCibleInfosDyn ACibles) {
  if (AMenu.FMenus) return AuMoinsUnPourLesCibles(*AMenu.FMenus, ACibles);
  return PourLesCibles(AMenu.FCibles, ACibles);
}

bool AuMoinsUnPourLesCibles(const TMenusRSS& AMenus, TypeEnsCibleInfosDyn ACibles) {
  for (const TMenuRSS& m : AMenus)
    if (MenuPourLesCibles(m, ACibles)) return true;
  return false;
}

// The items of the menus for the targets, in order.
QList<QAction*> CreerItems(const TMenusRSS& AMenus, TypeEnsCibleInfosDyn ACibles, QMenu* AParent) {
  QList<QAction*> items;
  for (const TMenuRSS& m : AMenus) {
    if (!MenuPourLesCibles(m, ACibles)) continue;
    if (m.FMenus) {
      auto* item = new TMenuItemDynamique(m.FCaption, AParent);
      auto* sousMenu = new QMenu(AParent);
      sousMenu->addActions(CreerItems(*m.FMenus, ACibles, sousMenu));
      item->setMenu(sousMenu);
      QObject::connect(item, &QObject::destroyed, sousMenu, &QObject::deleteLater);
      items.append(item);
    } else {
      items.append(new TMenuItemDynamiqueURL(m.FCaption, m.FURL, AParent));
    }
  }
  return items;
}

}  // namespace

TMenuItemDynamiqueURL::TMenuItemDynamiqueURL(const QString& ATexte, const QString& AURL, QObject* AParent)
    : TMenuItemDynamique(ATexte, AParent), FURL(AURL) {
  connect(this, &QAction::triggered, this, [this] { OuvrirLienInfosDynamiques(FURL); });
}

int32_t DetruireMenusDyn(QMenu* AMenuPere) {
  if (!AMenuPere) return 0;
  int32_t n = 0;
  for (QAction* a : AMenuPere->actions()) {
    if (!dynamic_cast<TMenuItemDynamique*>(a)) continue;
    AMenuPere->removeAction(a);
    delete a;
    ++n;
  }
  return n;
}

void ConstruireMenusStd(TypeEnsCibleInfosDyn ACibles, int32_t APosition, const std::function<void()>& AOnClickNews,
                        QMenu* AMenuPere, const QString& AFichierCache) {
  if (!AMenuPere) return;
  // the position counted the former dynamic items that stood before it
  int32_t retiresAvant = 0;
  const QList<QAction*> avantRetrait = AMenuPere->actions();
  for (int32_t i = 0; i < std::min<int32_t>(APosition, int32_t(avantRetrait.size())); ++i)
    if (dynamic_cast<TMenuItemDynamique*>(avantRetrait[i])) ++retiresAvant;
  DetruireMenusDyn(AMenuPere);
  TDocumentXML cache;
  if (!TInfosDynamiques::GetXMLCache(cache, true, AFichierCache)) TInfosDynamiques::GetXMLCache(cache, false, AFichierCache);
  bool messagePourLui = false;
  for (const TMessageRSS& m : LireMessagesRSS(cache)) messagePourLui = messagePourLui || PourLesCibles(m.FCibles, ACibles);

  auto* voir = new TMenuItemDynamique(TraduireCle(QStringLiteral("Voir les informations...")), AMenuPere);
  if (voir->text().isEmpty()) voir->setText(QStringLiteral("Voir les informations..."));
  voir->setEnabled(messagePourLui);
  if (AOnClickNews) QObject::connect(voir, &QAction::triggered, AMenuPere, [AOnClickNews] { AOnClickNews(); });
  QList<QAction*> items{voir};
  items += CreerItems(LireMenusRSS(cache), ACibles, AMenuPere);

  const QList<QAction*> existants = AMenuPere->actions();
  const int32_t position = std::clamp<int32_t>(APosition - retiresAvant, 0, int32_t(existants.size()));
  QAction* avant = position < existants.size() ? existants[position] : nullptr;
  AMenuPere->insertActions(avant, items);
}

}  // namespace kvo
