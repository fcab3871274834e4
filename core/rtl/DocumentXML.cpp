#include "core/rtl/DocumentXML.h"

#include <libxml/parser.h>
#include <libxml/xmlversion.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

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
  bool AvecDeclaration = true;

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
  std::call_once(fait, [] {
    xmlInitParser();
    // Whatever a document or a schema refers to (a DTD, an imported schema),
    // nothing is fetched from the network.
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
  });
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
using TErreurLibxml = const xmlError*;
#else
using TErreurLibxml = xmlErrorPtr;
#endif
void IgnorerErreur(void*, TErreurLibxml) {}

// The first error a schema parse or validation reports.
struct TPremiereErreur {
  bool Vue = false;
  int Ligne = 0;
  int Code = 0;
  QString Raison;
};
void NoterErreur(void* AContexte, TErreurLibxml AErreur) {
  auto* p = static_cast<TPremiereErreur*>(AContexte);
  if (p->Vue || !AErreur) return;
  p->Vue = true;
  p->Ligne = AErreur->line;
  p->Code = AErreur->code;
  p->Raison = AErreur->message ? QString::fromUtf8(AErreur->message).trimmed() : QString();
}

// The parser's structured handler: its context is the parser's, whose
// private slot holds where the first error goes.
void NoterErreurAnalyse(void* AContexte, TErreurLibxml AErreur) {
  auto* ctx = static_cast<xmlParserCtxtPtr>(AContexte);
  if (ctx && ctx->_private) NoterErreur(ctx->_private, AErreur);
}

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

int TNoeudXML::NombreAttributs() const {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return 0;
  int n = 0;
  for (xmlAttrPtr a = FNoeud->properties; a; a = a->next) ++n;
  return n;
}

TNoeudXML TNoeudXML::PremierFils() const {
  if (!FNoeud || FNoeud->type == XML_ATTRIBUTE_NODE) return {};
  return Voisin(FNoeud->children);
}

TNoeudXML TNoeudXML::Suivant() const {
  if (!FNoeud || FNoeud->type == XML_DOCUMENT_NODE) return {};
  return Voisin(FNoeud->next);
}

TNoeudXML TNoeudXML::Parent() const {
  if (!FNoeud || FNoeud->type == XML_DOCUMENT_NODE) return {};
  return Voisin(FNoeud->parent);
}

void TNoeudXML::Supprimer() {
  if (!FNoeud || FNoeud->type == XML_DOCUMENT_NODE || !FNoeud->parent) return;
  xmlUnlinkNode(FNoeud);
  FArbre->Detaches.push_back(FNoeud);
}

QString TNoeudXML::EspaceDeNoms() const {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE || !FNoeud->ns) return {};
  return DepuisXml(FNoeud->ns->href);
}

bool TNoeudXML::DeclarerEspaceDeNoms(const QString& APrefixe, const QString& AUri) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return false;
  const QByteArray prefixe = APrefixe.toUtf8();
  return xmlNewNs(FNoeud, X(AUri.toUtf8()), APrefixe.isEmpty() ? nullptr : X(prefixe)) != nullptr;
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
  // The first error is the one to report: the parser may go on and add others.
  TPremiereErreur premiere;
  ctx->_private = &premiere;
  ctx->sax->serror = &NoterErreurAnalyse;
  xmlDocPtr doc = xmlCtxtReadMemory(ctx.get(), ATexte.constData(), int(ATexte.size()), nullptr, nullptr, options);
  if (!doc || !ctx->wellFormed) {
    if (doc) xmlFreeDoc(doc);
    const xmlError* e = xmlCtxtGetLastError(ctx.get());
    if (!premiere.Vue && e) NoterErreur(&premiere, const_cast<TErreurLibxml>(e));
    const QString message = premiere.Raison.isEmpty() ? QStringLiteral("document vide") : premiere.Raison;
    throw EErreurAnalyseXML(Format(QStringLiteral("Document XML incorrect (ligne %d) : %s"), {premiere.Ligne, message}),
                            premiere.Ligne, message, premiere.Code);
  }
  TDocumentXML r(NouvelArbre(doc));
  QByteArrayView debut(ATexte);
  if (debut.startsWith("\xEF\xBB\xBF")) debut = debut.sliced(3);
  r.FArbre->AvecDeclaration = debut.startsWith("<?xml");
  return r;
}

bool TDocumentXML::AvecDeclaration() const { return FArbre->AvecDeclaration; }

TDocumentXML TDocumentXML::DepuisFichier(const QString& ANomFichier) {
  QFile f(ANomFichier);
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(Format(MessageRtl(TMessageRtl::OuvertureFichier), {ANomFichier}));
  return DepuisTexte(f.readAll());
}

QString TDocumentXML::VersionXML() const { return DepuisXml(FArbre->Doc->version); }
QString TDocumentXML::EncodageXML() const { return DepuisXml(FArbre->Doc->encoding); }

void TDocumentXML::SetVersionXML(const QString& AVersion) {
  xmlDocPtr d = FArbre->Doc;
  if (d->version) xmlFree(const_cast<xmlChar*>(d->version));
  d->version = AVersion.isEmpty() ? nullptr : xmlStrdup(X(AVersion.toUtf8()));
}

void TDocumentXML::SetEncodageXML(const QString& AEncodage) {
  xmlDocPtr d = FArbre->Doc;
  if (d->encoding) xmlFree(const_cast<xmlChar*>(d->encoding));
  d->encoding = AEncodage.isEmpty() ? nullptr : xmlStrdup(X(AEncodage.toUtf8()));
}

void TDocumentXML::ValiderParSchema(const QString& AFichierSchema) const {
  InitialiserLibxml();
  QFile f(AFichierSchema);
  if (!f.open(QIODevice::ReadOnly))
    throw EFOpenError(Format(MessageRtl(TMessageRtl::OuvertureFichier), {AFichierSchema}));
  const QByteArray texte = f.readAll();
  // The file's own name as base, so that included schemas are read beside it.
  const QByteArray url = QFile::encodeName(AFichierSchema);
  TPremiereErreur erreur;
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> ctx(xmlNewParserCtxt(), &xmlFreeParserCtxt);
  if (!ctx) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  xmlDocPtr docSchema = xmlCtxtReadMemory(ctx.get(), texte.constData(), int(texte.size()), url.constData(), nullptr,
                                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!docSchema || !ctx->wellFormed) {
    if (docSchema) xmlFreeDoc(docSchema);
    const xmlError* e = xmlCtxtGetLastError(ctx.get());
    throw EErreurXML(Format(QStringLiteral("Schéma XML incorrect (ligne %d) : %s"),
                            {e ? e->line : 0, e && e->message ? QString::fromUtf8(e->message).trimmed() : QString()}));
  }
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> gardeDoc(docSchema, &xmlFreeDoc);
  std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> pc(xmlSchemaNewDocParserCtxt(docSchema),
                                                                               &xmlSchemaFreeParserCtxt);
  if (!pc) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  xmlSchemaSetParserStructuredErrors(pc.get(), &NoterErreur, &erreur);
  std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlSchemaParse(pc.get()), &xmlSchemaFree);
  if (!schema)
    throw EErreurXML(Format(QStringLiteral("Schéma XML incorrect (ligne %d) : %s"), {erreur.Ligne, erreur.Raison}));
  std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vc(xmlSchemaNewValidCtxt(schema.get()),
                                                                            &xmlSchemaFreeValidCtxt);
  if (!vc) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  xmlSchemaSetValidStructuredErrors(vc.get(), &NoterErreur, &erreur);
  if (xmlSchemaValidateDoc(vc.get(), FArbre->Doc) != 0) {
    if (!erreur.Vue) erreur.Raison = QStringLiteral("document refusé");
    throw EErreurAnalyseXML(Format(QStringLiteral("Document XML refusé par le schéma (ligne %d) : %s"),
                                   {erreur.Ligne, erreur.Raison}),
                            erreur.Ligne, erreur.Raison, erreur.Code);
  }
}

QByteArray TDocumentXML::EnTexte(bool AIndenter, bool ADeclaration) const {
  xmlChar* texte = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(FArbre->Doc, &texte, &taille, "UTF-8", AIndenter ? 1 : 0);
  if (!texte) throw EOutOfMemory(QStringLiteral("Mémoire insuffisante"));
  QByteArray r(reinterpret_cast<const char*>(texte), taille);
  xmlFree(texte);
  if (!ADeclaration && r.startsWith("<?xml")) {
    // The declaration is written alone on the first line.
    const qsizetype fin = r.indexOf('\n');
    r.remove(0, fin < 0 ? r.size() : fin + 1);
  }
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
