#include "core/rtl/DocumentXML.h"

#include <libxml/parser.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <QFile>
#include <mutex>

#include "core/rtl/Format.h"

namespace kvo {

namespace detail {

// The libxml2 tree behind every handle. Nodes taken out of the tree (a removed
// attribute, a replaced root) are kept until the tree ends, so that a handle
// still pointing at one never dangles.
struct TArbreXML {
  xmlDocPtr Doc;
  std::vector<xmlNodePtr> Detaches;

  explicit TArbreXML(xmlDocPtr ADoc) : Doc(ADoc) {}
  TArbreXML(const TArbreXML&) = delete;
  TArbreXML& operator=(const TArbreXML&) = delete;
  ~TArbreXML() {
    for (xmlNodePtr n : Detaches) {
      if (n->type == XML_ATTRIBUTE_NODE) xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
      else xmlFreeNode(n);
    }
    xmlFreeDoc(Doc);
  }
};

}  // namespace detail

namespace {

void InitialiserLibxml() {
  // libxml2 wants its first initialisation done once, before any other call.
  static std::once_flag fait;
  std::call_once(fait, [] { xmlInitParser(); });
}

const xmlChar* X(const QByteArray& AUtf8) { return reinterpret_cast<const xmlChar*>(AUtf8.constData()); }

QString DepuisXml(const xmlChar* ATexte) {
  return ATexte ? QString::fromUtf8(reinterpret_cast<const char*>(ATexte)) : QString();
}

// Texts libxml2 allocates for the caller.
QString Prendre(xmlChar* ATexte) {
  QString r = DepuisXml(ATexte);
  xmlFree(ATexte);
  return r;
}

QByteArray NomValide(const QString& ANom) {
  QByteArray nom = ANom.toUtf8();
  if (nom.isEmpty() || xmlValidateName(X(nom), 0) != 0)
    throw EErreurXML(Format(QStringLiteral("Nom XML incorrect : \"%s\""), {ANom}));
  return nom;
}

// The handler's argument became const in libxml2 2.12.
#if LIBXML_VERSION >= 21200
void IgnorerErreur(void*, const xmlError*) {}
#else
void IgnorerErreur(void*, xmlErrorPtr) {}
#endif

std::shared_ptr<detail::TArbreXML> NouvelArbre(xmlDocPtr ADoc) {
  if (!ADoc) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  return std::make_shared<detail::TArbreXML>(ADoc);
}

}  // namespace

// --- TNoeudXML ---

TNoeudXML::TGenre TNoeudXML::Genre() const {
  if (!FNoeud) return TGenre::Autre;
  switch (FNoeud->type) {
    case XML_ELEMENT_NODE: return TGenre::Element;
    case XML_ATTRIBUTE_NODE: return TGenre::Attribut;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE: return TGenre::Texte;
    case XML_COMMENT_NODE: return TGenre::Commentaire;
    case XML_DOCUMENT_NODE: return TGenre::Document;
    default: return TGenre::Autre;
  }
}

QString TNoeudXML::Nom() const {
  if (!FNoeud || FNoeud->type == XML_DOCUMENT_NODE) return {};
  return DepuisXml(FNoeud->name);
}

QString TNoeudXML::Valeur() const {
  if (!FNoeud) return {};
  switch (FNoeud->type) {
    case XML_ATTRIBUTE_NODE: return Prendre(xmlNodeGetContent(FNoeud));
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return DepuisXml(FNoeud->content);
    default: return {};
  }
}

QString TNoeudXML::Texte() const {
  if (!FNoeud) return {};
  if (FNoeud->type == XML_DOCUMENT_NODE) {
    xmlNodePtr racine = xmlDocGetRootElement(FNoeud->doc);
    return racine ? Prendre(xmlNodeGetContent(racine)) : QString();
  }
  return Prendre(xmlNodeGetContent(FNoeud));
}

bool TNoeudXML::AAttribut(const QString& ANom) const {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return false;
  return xmlHasProp(FNoeud, X(ANom.toUtf8())) != nullptr;
}

QString TNoeudXML::Attribut(const QString& ANom) const {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return {};
  return Prendre(xmlGetProp(FNoeud, X(ANom.toUtf8())));
}

void TNoeudXML::SetAttribut(const QString& ANom, const QString& AValeur) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return;
  // The value is stored as it is and escaped when the document is written.
  if (!xmlSetProp(FNoeud, X(NomValide(ANom)), X(AValeur.toUtf8())))
    throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
}

void TNoeudXML::SupprimerAttribut(const QString& ANom) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return;
  xmlAttrPtr a = xmlHasProp(FNoeud, X(ANom.toUtf8()));
  if (!a || a->type != XML_ATTRIBUTE_NODE) return;  // absent, or a DTD default
  xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(a));
  FArbre->Detaches.push_back(reinterpret_cast<xmlNodePtr>(a));
}

TNoeudXML TNoeudXML::AjouterElement(const QString& ANom) {
  if (!FNoeud) throw EErreurXML(QStringLiteral("Ajout d'un élément à un nœud nil"));
  if (FNoeud->type != XML_ELEMENT_NODE && FNoeud->type != XML_DOCUMENT_NODE)
    throw EErreurXML(Format(QStringLiteral("Un nœud \"%s\" ne peut pas recevoir d'élément"), {Nom()}));
  if (FNoeud->type == XML_DOCUMENT_NODE && xmlDocGetRootElement(FNoeud->doc))
    throw EErreurXML(QStringLiteral("Le document a déjà un élément racine"));
  xmlNodePtr e = xmlNewDocNode(FNoeud->doc, nullptr, X(NomValide(ANom)), nullptr);
  if (!e) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  xmlAddChild(FNoeud, e);
  return Voisin(e);
}

void TNoeudXML::AjouterTexte(const QString& ATexte) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE || ATexte.isEmpty()) return;
  // A text node holds its text raw (xmlNewDocNode's content would read entities).
  QByteArray t = ATexte.toUtf8();
  xmlNodePtr n = xmlNewDocTextLen(FNoeud->doc, X(t), int(t.size()));
  if (!n) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  // xmlAddChild merges adjacent texts and may free n: its answer is the node kept.
  xmlAddChild(FNoeud, n);
}

TNoeudXML TNoeudXML::PremierElement() const {
  if (!FNoeud || (FNoeud->type != XML_ELEMENT_NODE && FNoeud->type != XML_DOCUMENT_NODE)) return {};
  xmlNodePtr n = FNoeud->children;
  while (n && n->type != XML_ELEMENT_NODE) n = n->next;
  return Voisin(n);
}

TNoeudXML TNoeudXML::ElementSuivant() const {
  if (!FNoeud || FNoeud->type == XML_ATTRIBUTE_NODE) return {};
  xmlNodePtr n = FNoeud->next;
  while (n && n->type != XML_ELEMENT_NODE) n = n->next;
  return Voisin(n);
}

TListeNoeudsXML TNoeudXML::Selectionner(const QString& AChemin) const {
  TListeNoeudsXML r;
  if (!FNoeud) return r;
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(FNoeud->doc),
                                                                       &xmlXPathFreeContext);
  if (!ctx) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  ctx->error = &IgnorerErreur;  // reported below, not on the standard error
  QByteArray chemin = AChemin.toUtf8();
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> res(xmlXPathNodeEval(FNoeud, X(chemin), ctx.get()),
                                                                     &xmlXPathFreeObject);
  if (!res) throw EErreurXML(Format(QStringLiteral("Expression XPath incorrecte : \"%s\""), {AChemin}));
  if (res->type != XPATH_NODESET || !res->nodesetval) return r;
  r.reserve(std::size_t(res->nodesetval->nodeNr));
  for (int i = 0; i < res->nodesetval->nodeNr; ++i) {
    xmlNodePtr n = res->nodesetval->nodeTab[i];
    // Namespace nodes of a node set are not tree nodes.
    if (n && n->type != XML_NAMESPACE_DECL) r.push_back(Voisin(n));
  }
  return r;
}

// --- TDocumentXML ---

TDocumentXML::TDocumentXML() {
  InitialiserLibxml();
  FArbre = NouvelArbre(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
}

TDocumentXML TDocumentXML::DepuisTexte(const QByteArray& ATexte) {
  InitialiserLibxml();
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctx(xmlNewParserCtxt(), &xmlFreeParserCtxt);
  if (!ctx) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  // No network, no entity substitution, no external DTD: a document read here
  // cannot make the program fetch or expand anything. Errors are reported by
  // the exception only.
  const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr doc = xmlCtxtReadMemory(ctx.get(), ATexte.constData(), int(ATexte.size()), nullptr, nullptr, options);
  if (!doc || !ctx->wellFormed) {
    if (doc) xmlFreeDoc(doc);
    const xmlError* e = xmlCtxtGetLastError(ctx.get());
    QString message = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("document vide");
    throw EErreurXML(Format(QStringLiteral("Document XML incorrect (ligne %d) : %s"), {e ? e->line : 0, message}));
  }
  return TDocumentXML(NouvelArbre(doc));
}

TDocumentXML TDocumentXML::DepuisFichier(const QString& ANomFichier) {
  QFile f(ANomFichier);
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(Format(MessageRtl(TMessageRtl::OuvertureFichier), {ANomFichier}));
  return DepuisTexte(f.readAll());
}

QByteArray TDocumentXML::EnTexte(bool AIndenter) const {
  xmlChar* texte = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(FArbre->Doc, &texte, &taille, "UTF-8", AIndenter ? 1 : 0);
  if (!texte) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  QByteArray r(reinterpret_cast<const char*>(texte), taille);
  xmlFree(texte);
  return r;
}

TNoeudXML TDocumentXML::Noeud() const { return TNoeudXML(FArbre, reinterpret_cast<xmlNodePtr>(FArbre->Doc)); }

TNoeudXML TDocumentXML::Racine() const {
  xmlNodePtr r = xmlDocGetRootElement(FArbre->Doc);
  return r ? TNoeudXML(FArbre, r) : TNoeudXML();
}

TNoeudXML TDocumentXML::CreerRacine(const QString& ANom) {
  xmlNodePtr e = xmlNewDocNode(FArbre->Doc, nullptr, X(NomValide(ANom)), nullptr);
  if (!e) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  if (xmlNodePtr ancienne = xmlDocSetRootElement(FArbre->Doc, e)) FArbre->Detaches.push_back(ancienne);
  return TNoeudXML(FArbre, e);
}

}  // namespace kvo
