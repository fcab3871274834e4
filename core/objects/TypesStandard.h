#pragma once
// The vocabulary of event paths: the first elements of the paths of the
// system and the operations, as they are written in paths.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeOperation, uint8_t, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation, cNotifAvantModification,
         cNotifApresModification, cNotifAvantSuppression, cNotifApresSuppression)
KVO_ENUM(TypeOperationOuverture, uint8_t, cNotifAvantOuverture, cNotifApresOuverture, cNotifAvantFermeture,
         cNotifApresFermeture)
KVO_ENUM(TypeOperationAPIHebdo, uint8_t, cNotifAnnulationCours, cNotifApresModifSubstitut, cNotifAvantSupprSubstitut,
         cNotifApresSupprSubstitut)

// "NotifGenerique", "AvantCreation", ... "ApresSuppression".
QString TexteOperation(TypeOperation AOperation);
// "NotifAvantOuverture", ... "NotifApresFermeture".
QString TexteOperation(TypeOperationOuverture AOperation);
// "NotifAnnulation", "NotifApModifSubst", "NotifAvSupprSubst", "NotifApSupprSubst".
QString TexteOperation(TypeOperationAPIHebdo AOperation);

// First elements of the event paths.
inline const QString cEvenementApplication = QStringLiteral("APPLICATION");
inline const QString cEvenementBase = QStringLiteral("BASE");
inline const QString cEvenementXics = QStringLiteral("XICS");
inline const QString cEvenementParametresBase = QStringLiteral("PARAMBASE");
inline const QString cEvenementApi = QStringLiteral("API");
inline const QString cEvenementHebdo = QStringLiteral("HEBDO");
inline const QString cEvenementRessource = QStringLiteral("RESSOURCE");

}  // namespace kvo
