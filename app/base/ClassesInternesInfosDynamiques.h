#pragma once
// What the news cache holds, read for the interface: the style sheet, the
// messages and the menus of the last answer of the maker's news service, and
// the messages each login has read. Elements lacking what they need are
// skipped, never half-read.
//
//   TDocumentXML cache = ...;
//   TMessagesRSS messages = LireMessagesRSS(cache, &anomalies);
//   for (const TMessageRSS& m : messages) if (PourLesCibles(m.FCibles, cibles)) ...
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/rtl/DocumentXML.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeCibleInfosDyn, uint8_t, CID_Tous, CID_Professeur, CID_Administrateur, CID_SPR, CID_Consultant, CID_Autre)
using TypeEnsCibleInfosDyn = TSet<TypeCibleInfosDyn, 0, 7>;

// "tous", "prof", "admin", "spr", "consultant", "autre".
QString CodeCibleInfosDyn(TypeCibleInfosDyn ACible);
// A comma-separated list compared without regard to case; unknown words are
// ignored. True when at least one target was recognised.
bool ConvertStrToEnsCibleInfosDyn(const QString& AStrValue, TypeEnsCibleInfosDyn& ACibles);
// An element is for the user when its targets meet the user's plus "tous".
bool PourLesCibles(TypeEnsCibleInfosDyn ACiblesElement, TypeEnsCibleInfosDyn ACiblesUtilisateur);

struct TFeuilleDeStyle {
  QString FVersion;
  QString FHTML;
};

struct TMessageRSS {
  QString FGUID;
  QString FHTML;
  QString FCategorie;
  int32_t FPriorite = 0;  // 0 when missing or not a number
  TypeEnsCibleInfosDyn FCibles;
};
using TMessagesRSS = std::vector<TMessageRSS>;

struct TMenuRSS;
using TMenusRSS = std::vector<TMenuRSS>;
struct TMenuRSS {
  QString FCaption;
  QString FURL;
  TypeEnsCibleInfosDyn FCibles;
  std::shared_ptr<TMenusRSS> FMenus;  // sub-menus, nil for a link
};

// The messages one login has read; the login is kept upper-cased.
struct TUserMessagesLus {
  QString FLogin;
  QStringList FMessages;
};
// By upper-cased login.
using TUsersMessagesLus = QHash<QString, TUserMessagesLus>;

inline const QString cRacineCacheInfosDyn = QStringLiteral("cache_infosdyn");

// Readers of a cache document; each anomaly met adds its text to AAnomalies.
TFeuilleDeStyle LireFeuilleDeStyle(const TDocumentXML& ACache);
TMessagesRSS LireMessagesRSS(const TDocumentXML& ACache, QStringList* AAnomalies = nullptr);
TMenusRSS LireMenusRSS(const TDocumentXML& ACache, QStringList* AAnomalies = nullptr);
TUsersMessagesLus LireMessagesLus(const TDocumentXML& ACache, QStringList* AAnomalies = nullptr);

// The "user" element of a login (compared upper-cased as an attribute, never
// formatted into a path); nil when none.
TNoeudXML ElementUtilisateur(const TDocumentXML& ACache, const QString& ALogin);

}  // namespace kvo
