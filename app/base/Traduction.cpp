#include "app/base/Traduction.h"

#include <QHash>
#include <mutex>

namespace kvo {

namespace {
std::mutex gVerrou;
QHash<QString, QString>& Table() {
  static QHash<QString, QString> table;
  return table;
}
QString Cle(const QString& ACle) { return ACle.toCaseFolded(); }
}  // namespace

QString TraduireCle(const QString& ACle) {
  std::lock_guard verrou(gVerrou);
  return Table().value(Cle(ACle));
}

void DefinirTraduction(const QString& ACle, const QString& ATexte) {
  std::lock_guard verrou(gVerrou);
  Table().insert(Cle(ACle), ATexte);
}

void ViderTraductions() {
  std::lock_guard verrou(gVerrou);
  Table().clear();
}

}  // namespace kvo
