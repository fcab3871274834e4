#pragma once
// Small helpers over the XML document model shared by the readers and writers
// of XML settings and caches. Paths are XPath expressions relative to the node
// given; a nil node selects nothing.
#include <QString>
#include <QVariant>

#include "core/rtl/DocumentXML.h"

namespace kvo {

TListeNoeudsXML SelectionnerNoeuds(const TNoeudXML& ANoeud, const QString& AChemin);
bool ExisteNoeud(const TNoeudXML& ANoeud, const QString& AChemin);
// The first matching node, nil when none.
TNoeudXML SelectionnerNoeud(const TNoeudXML& ANoeud, const QString& AChemin);
// The value of the first matching node (an attribute's value, a text node's
// text); empty when none.
QString ValeurNoeud(const TNoeudXML& ANoeud, const QString& AChemin);
// The value of the node's "text()" child; empty when it has none.
QString TexteNoeud(const TNoeudXML& ANoeud);
// The text content of the first matching node; empty when none.
QString TexteDuNoeud(const TNoeudXML& ANoeud, const QString& AChemin);
// That text as an integer; ADefaut when there is no node or no integer.
int32_t EntierDuNoeud(const TNoeudXML& ANoeud, const QString& AChemin, int32_t ADefaut);

// A null AValeur removes the attribute ANom, any other value sets it to the
// value's text. Only elements carry attributes: other nodes are left alone.
void AffecterAttribut(TNoeudXML& ANoeud, const QString& ANom, const QVariant& AValeur);

// Appends an element ANom to AParent, with a text child when ATexte is not empty.
void AjouterElement(TNoeudXML& AParent, const QString& ANom, const QString& ATexte, TNoeudXML& ANoeud);
void AjouterElementEntier(TNoeudXML& AParent, const QString& ANom, int32_t AValeur, TNoeudXML& ANoeud);

}  // namespace kvo
