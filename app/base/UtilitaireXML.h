#pragma once
// What the XML imports and exports need of the document layer: loading a file
// with the parser's line and reason in the error, validating against an XSD
// file, the header of an export document, adding and removing nodes,
// counting nodes, reading attributes. Every operation answers nil on success
// or an error with statuses (TS_TRACEUSER for what the user must see: missing
// file, parse and validation errors; TS_TRACEDEBUG for technical ones), and
// writes one line per diagnostic to the tracer when one is given.
//
//   TDocumentXML doc;
//   if (IPtr<IErreurStatut> e = TUtilitaireXML::ChargerXML(fichier, doc, traceur)) return e;
//   if (IPtr<IErreurStatut> e = TUtilitaireXML::ValiderXML(doc, "/chemin/schema.xsd", traceur)) return e;
#include <QString>

#include "core/objects/Resultat.h"
#include "core/objects/Trace.h"
#include "core/rtl/DocumentXML.h"

namespace kvo {

class TUtilitaireXML : public TClasseNonInstanciable {
  KVO_CLASS(TUtilitaireXML, TClasseNonInstanciable)

 public:
  // A new empty document.
  static IPtr<IErreurStatut> GetXMLDocument(TDocumentXML& AXMLDocument);
  static IPtr<IErreurStatut> VerifierExistanceFichier(const QString& AFileName);
  // On failure the document is left as it was.
  static IPtr<IErreurStatut> ChargerXML(const QString& AFileName, TDocumentXML& AXMLDocument,
                                        TCustomTraceur* ATraceur = nullptr);
  // Validates a copy (the document is untouched) against the schema file;
  // the copy's root gets the schema's namespace and location first.
  static IPtr<IErreurStatut> ValiderXML(const TDocumentXML& AXMLDoc, const QString& ASchemaFileName,
                                        TCustomTraceur* ATraceur = nullptr);
  static TNoeudXML InitialiserEnteteFichierExport(TDocumentXML& AXMLDoc, const QString& ANomRoot,
                                                  const QString& AVersionXML, const QString& AEncoding);
  static IPtr<IErreurStatut> AjouterXMLNode(TNoeudXML ANoeudXML, const QString& ANom, TNoeudXML& ANoeudResultat);
  static IPtr<IErreurStatut> AjouterXMLNodeAttribut(TNoeudXML ANoeudXML, const QString& ANom, const QString& AValeur);
  static IPtr<IErreurStatut> AjouterXMLNodeElement(TNoeudXML ANoeudXML, const QString& ANom, const QString& AValeur);
  static IPtr<IErreurStatut> SupprimerNode(TNoeudXML ANoeudXML);
  // Empty when absent.
  static QString GetXMLAttributValue(TNoeudXML AXMLNode, const QString& AXMLNodeName);
  // Adds to ANombre the nodes below AXMLNode: its attributes, and unless its
  // only child is a text, its children and their own totals.
  static IPtr<IErreurStatut> GetNombreTotalNoeudFils(TNoeudXML AXMLNode, int& ANombre);
  // "file:///" and the path with each element percent-encoded (every byte
  // but ASCII letters and digits), the extension kept as it is.
  static QString Fichier2Url(const QString& AChaine);
};

}  // namespace kvo
