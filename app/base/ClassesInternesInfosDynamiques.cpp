#include "app/base/ClassesInternesInfosDynamiques.h"

#include "core/objects/OutilsXML.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString cAnomalieMessage = QStringLiteral("Données insuffisantes pour afficher le message correctement");
const QString cAnomalieMenu = QStringLiteral("Données insuffisantes pour afficher le menu correctement");
const QString cAnomalieUtilisateur = QStringLiteral("Données insuffisantes pour stocker une information correctement");

void Noter(QStringList* AAnomalies, const QString& ATexte) {
  if (AAnomalies) AAnomalies->append(ATexte);
}

TNoeudXML Fils(const TNoeudXML& AElement, const QString& ANom) {
  for (TNoeudXML e = AElement.PremierElement(); e; e = e.ElementSuivant())
    if (e.Nom() == ANom) return e;
  return {};
}

TMenusRSS LireMenus(const TNoeudXML& AConteneur, QStringList* AAnomalies) {
  TMenusRSS menus;
  for (TNoeudXML e = AConteneur.PremierElement(); e; e = e.ElementSuivant()) {
    if (e.Nom() != u"menu") continue;
    const TNoeudXML titre = Fils(e, QStringLiteral("title"));
    const TNoeudXML sousMenus = Fils(e, QStringLiteral("menus"));
    const TNoeudXML lien = Fils(e, QStringLiteral("link"));
    if (!titre || (!sousMenus && !lien)) {
      Noter(AAnomalies, cAnomalieMenu);
      continue;
    }
    TMenuRSS m;
    m.FCaption = titre.Texte();
    if (sousMenus) {
      m.FMenus = std::make_shared<TMenusRSS>(LireMenus(sousMenus, AAnomalies));
      m.FCibles.Inclure(TypeCibleInfosDyn::CID_Tous);  // a sub-menu is for every target
    } else {
      m.FURL = lien.Texte().trimmed();
      const TNoeudXML cible = Fils(e, QStringLiteral("target"));
      if (!cible || !ConvertStrToEnsCibleInfosDyn(cible.Texte(), m.FCibles)) {
        m.FCibles = {};
        m.FCibles.Inclure(TypeCibleInfosDyn::CID_Tous);
      }
    }
    menus.push_back(std::move(m));
  }
  return menus;
}

}  // namespace

QString CodeCibleInfosDyn(TypeCibleInfosDyn ACible) {
  using enum TypeCibleInfosDyn;
  switch (ACible) {
    case CID_Tous: return QStringLiteral("tous");
    case CID_Professeur: return QStringLiteral("prof");
    case CID_Administrateur: return QStringLiteral("admin");
    case CID_SPR: return QStringLiteral("spr");
    case CID_Consultant: return QStringLiteral("consultant");
    case CID_Autre: return QStringLiteral("autre");
  }
  return {};
}

bool ConvertStrToEnsCibleInfosDyn(const QString& AStrValue, TypeEnsCibleInfosDyn& ACibles) {
  ACibles = {};
  bool reconnu = false;
  for (const QString& mot : AStrValue.split(u',')) {
    const QString m = mot.trimmed();
    for (TypeCibleInfosDyn c : ToutesLesValeurs<TypeCibleInfosDyn>{}) {
      if (m.compare(CodeCibleInfosDyn(c), Qt::CaseInsensitive) == 0) {
        ACibles.Inclure(c);
        reconnu = true;
      }
    }
  }
  return reconnu;
}

bool PourLesCibles(TypeEnsCibleInfosDyn ACiblesElement, TypeEnsCibleInfosDyn ACiblesUtilisateur) {
  ACiblesUtilisateur.Inclure(TypeCibleInfosDyn::CID_Tous);
  return (ACiblesElement * ACiblesUtilisateur) != TypeEnsCibleInfosDyn{};
}

TFeuilleDeStyle LireFeuilleDeStyle(const TDocumentXML& ACache) {
  TFeuilleDeStyle f;
  const TNoeudXML style = SelectionnerNoeud(ACache.Noeud(), QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/style"));
  f.FVersion = style.Attribut(QStringLiteral("version"));
  f.FHTML = style.Texte();
  return f;
}

TMessagesRSS LireMessagesRSS(const TDocumentXML& ACache, QStringList* AAnomalies) {
  TMessagesRSS messages;
  for (const TNoeudXML& e : ACache.Noeud().Selectionner(QStringLiteral("/cache_infosdyn/InfosDynamiques/channel/item"))) {
    const TNoeudXML guid = Fils(e, QStringLiteral("guid"));
    const TNoeudXML description = Fils(e, QStringLiteral("description"));
    const TNoeudXML cible = Fils(e, QStringLiteral("target"));
    TMessageRSS m;
    if (!guid || !description || !cible || !ConvertStrToEnsCibleInfosDyn(cible.Texte(), m.FCibles)) {
      Noter(AAnomalies, cAnomalieMessage);
      continue;
    }
    m.FGUID = guid.Texte().trimmed();
    m.FHTML = description.Texte();
    m.FCategorie = Fils(e, QStringLiteral("category")).Texte();
    m.FPriorite = StrToIntDef(Fils(e, QStringLiteral("priority")).Texte().trimmed(), 0);
    messages.push_back(std::move(m));
  }
  return messages;
}

TMenusRSS LireMenusRSS(const TDocumentXML& ACache, QStringList* AAnomalies) {
  const TNoeudXML menus = SelectionnerNoeud(ACache.Noeud(), QStringLiteral("/cache_infosdyn/InfosDynamiques/menus"));
  return menus ? LireMenus(menus, AAnomalies) : TMenusRSS();
}

TUsersMessagesLus LireMessagesLus(const TDocumentXML& ACache, QStringList* AAnomalies) {
  TUsersMessagesLus lus;
  for (const TNoeudXML& u : ACache.Noeud().Selectionner(QStringLiteral("/cache_infosdyn/users/user"))) {
    TUserMessagesLus user;
    user.FLogin = u.Attribut(QStringLiteral("login")).toUpper();
    for (TNoeudXML e = u.PremierElement(); e; e = e.ElementSuivant())
      if (e.Nom() == u"item_guid" && !e.Texte().trimmed().isEmpty()) user.FMessages.append(e.Texte().trimmed());
    if (user.FLogin.isEmpty() || user.FMessages.isEmpty()) {
      Noter(AAnomalies, cAnomalieUtilisateur);
      continue;
    }
    TUserMessagesLus& existant = lus[user.FLogin];
    existant.FLogin = user.FLogin;
    existant.FMessages += user.FMessages;
  }
  return lus;
}

TNoeudXML ElementUtilisateur(const TDocumentXML& ACache, const QString& ALogin) {
  const QString login = ALogin.toUpper();
  for (const TNoeudXML& u : ACache.Noeud().Selectionner(QStringLiteral("/cache_infosdyn/users/user")))
    if (u.Attribut(QStringLiteral("login")).toUpper() == login) return u;
  return {};
}

}  // namespace kvo
