#include "core/objects/TypesStandard.h"

namespace kvo {

QString TexteOperation(TypeOperation AOperation) {
  static const QString textes[] = {
      QStringLiteral("NotifGenerique"),    QStringLiteral("AvantCreation"),     QStringLiteral("ApresCreation"),
      QStringLiteral("AvantModification"), QStringLiteral("ApresModification"), QStringLiteral("AvantSuppression"),
      QStringLiteral("ApresSuppression")};
  return textes[std::size_t(AOperation)];
}

QString TexteOperation(TypeOperationOuverture AOperation) {
  static const QString textes[] = {QStringLiteral("NotifAvantOuverture"), QStringLiteral("NotifApresOuverture"),
                                   QStringLiteral("NotifAvantFermeture"), QStringLiteral("NotifApresFermeture")};
  return textes[std::size_t(AOperation)];
}

QString TexteOperation(TypeOperationAPIHebdo AOperation) {
  static const QString textes[] = {QStringLiteral("NotifAnnulation"), QStringLiteral("NotifApModifSubst"),
                                   QStringLiteral("NotifAvSupprSubst"), QStringLiteral("NotifApSupprSubst")};
  return textes[std::size_t(AOperation)];
}

}  // namespace kvo
