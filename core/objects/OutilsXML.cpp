#include "core/objects/OutilsXML.h"

#include "core/rtl/Format.h"

namespace kvo {

namespace {
// A variant's text as the program's variants gave it: Booleans as "True" and
// "False", reals with the French decimal comma.
QString TexteVariant(const QVariant& AValeur) {
  switch (AValeur.typeId()) {
    case QMetaType::Bool: return AValeur.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return FloatToStr(AValeur.toDouble());
    default: return AValeur.toString();
  }
}
}  // namespace

TListeNoeudsXML SelectionnerNoeuds(const TNoeudXML& ANoeud, const QString& AChemin) {
  return ANoeud.Selectionner(AChemin);
}

bool ExisteNoeud(const TNoeudXML& ANoeud, const QString& AChemin) { return !SelectionnerNoeud(ANoeud, AChemin).EstNul(); }

TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, const QString& AChemin) {
  TListeNoeudsXML noeuds = ANoeud.Selectionner(AChemin);
  return noeuds.empty() ? TNoeudXML() : noeuds.front();
}

QString ValeurNoeud(const TNoeudXML& ANoeud, const QString& AChemin) {
  return SelectionnerNoeud(ANoeud, AChemin).Valeur();
}

QString TexteNoeud(const TNoeudXML& ANoeud) { return ValeurNoeud(ANoeud, QStringLiteral("text()")); }

QString TexteDuNoeud(const TNoeudXML& ANoeud, const QString& AChemin) {
  return SelectionnerNoeud(ANoeud, AChemin).Texte();
}

int32_t EntierDuNoeud(const TNoeudXML& ANoeud, const QString& AChemin, int32_t ADefaut) {
  TNoeudXML n = SelectionnerNoeud(ANoeud, AChemin);
  return n ? StrToIntDef(n.Texte(), ADefaut) : ADefaut;
}

void AffecterAttribut(TNoeudXML& ANoeud, const QString& ANom, const QVariant& AValeur) {
  if (ANoeud.Genre() != TNoeudXML::TGenre::Element) return;
  if (AValeur.isNull()) ANoeud.SupprimerAttribut(ANom);
  else ANoeud.SetAttribut(ANom, TexteVariant(AValeur));
}

void AjouterElement(TNoeudXML& AParent, const QString& ANom, const QString& ATexte, TNoeudXML& ANoeud) {
  TNoeudXML e = AParent.AjouterElement(ANom);
  e.AjouterTexte(ATexte);
  ANoeud = e;
}

void AjouterElementEntier(TNoeudXML& AParent, const QString& ANom, int32_t AValeur, TNoeudXML& ANoeud) {
  AjouterElement(AParent, ANom, IntToStr(AValeur), ANoeud);
}

}  // namespace kvo
