#pragma once
// The XML document object model, over libxml2. No other unit includes libxml2:
// everything XML goes through TDocumentXML and TNoeudXML.
//
// Both are handles: copying one shares the same tree, and the tree lives as
// long as any document or node handle refers to it. Parsing never touches the
// network and never loads or expands external entities.
//
//   TDocumentXML doc = TDocumentXML::DepuisTexte(octets);   // raises EErreurXML
//   for (TNoeudXML n = doc.Racine().PremierElement(); n; n = n.ElementSuivant()) ...
//   TNoeudXML e = doc.Racine().AjouterElement("Produit");
//   e.SetAttribut("nom", "KVO");
//   QByteArray texte = doc.EnTexte();
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "core/rtl/Exceptions.h"

struct _xmlNode;

namespace kvo {

// A document that cannot be read, an XPath expression that cannot be
// compiled, a name that is not an XML name.
KVO_EXCEPTION(EErreurXML, Exception)

// A text the parser refused, or a document its schema refused: the parser's
// line (0 when unknown), reason and error code besides the message.
class EErreurAnalyseXML : public EErreurXML {
  KVO_EXCEPTION_BODY(EErreurAnalyseXML, EErreurXML)

 public:
  EErreurAnalyseXML(const QString& AMessage, int ALigne, const QString& ARaison, int ACode)
      : EErreurXML(AMessage), FLigne(ALigne), FRaison(ARaison), FCode(ACode) {}
  int Ligne() const { return FLigne; }
  const QString& Raison() const { return FRaison; }
  int Code() const { return FCode; }

 private:
  int FLigne = 0;
  QString FRaison;
  int FCode = 0;
};

namespace detail {
struct TArbreXML;
}

class TNoeudXML;
using TListeNoeudsXML = std::vector<TNoeudXML>;

class TNoeudXML {
 public:
  enum class TGenre : uint8_t { Element, Attribut, Texte, Commentaire, Document, Autre };

  TNoeudXML() = default;  // nil
  bool EstNul() const { return FNoeud == nullptr; }
  explicit operator bool() const { return FNoeud != nullptr; }
  friend bool operator==(const TNoeudXML& a, const TNoeudXML& b) { return a.FNoeud == b.FNoeud; }

  // Reading a nil node gives nothing (empty texts, nil nodes).
  TGenre Genre() const;
  QString Nom() const;     // tag or attribute name
  // The DOM node value: an attribute's value, the text of a text, CDATA or
  // comment node; empty for an element or a document.
  QString Valeur() const;
  // The text content: all the text below the node, in document order.
  QString Texte() const;

  // Attributes (elements only; nothing on other nodes).
  int NombreAttributs() const;
  bool AAttribut(const QString& ANom) const;
  QString Attribut(const QString& ANom) const;  // empty when absent
  void SetAttribut(const QString& ANom, const QString& AValeur);
  // Nothing when absent. A handle to the removed attribute stays readable.
  void SupprimerAttribut(const QString& ANom);

  // Appends a new element as the last child (on the document node, it becomes
  // the root; a document with a root refuses a second one).
  TNoeudXML AjouterElement(const QString& ANom);
  // Appends a text node (nothing for an empty text).
  void AjouterTexte(const QString& ATexte);

  // Every child node (texts and comments too), in document order.
  TNoeudXML PremierFils() const;
  TNoeudXML Suivant() const;
  TNoeudXML Parent() const;  // nil for the document node
  // Takes the node out of its parent's children (nothing for the document
  // node); a handle kept on it stays readable.
  void Supprimer();

  // The namespace URI of an element, empty when it has none.
  QString EspaceDeNoms() const;
  // Declares a namespace on an element (APrefixe empty: the default one);
  // false when that prefix is already declared there.
  bool DeclarerEspaceDeNoms(const QString& APrefixe, const QString& AUri);

  // Element children in document order.
  TNoeudXML PremierElement() const;
  TNoeudXML ElementSuivant() const;

  // The nodes an XPath expression selects from this node, in document order;
  // an expression that gives no node set gives no node.
  TListeNoeudsXML Selectionner(const QString& AChemin) const;

 private:
  friend class TDocumentXML;
  TNoeudXML(std::shared_ptr<detail::TArbreXML> AArbre, _xmlNode* ANoeud)
      : FArbre(std::move(AArbre)), FNoeud(ANoeud) {}
  TNoeudXML Voisin(_xmlNode* ANoeud) const { return ANoeud ? TNoeudXML(FArbre, ANoeud) : TNoeudXML(); }

  std::shared_ptr<detail::TArbreXML> FArbre;
  _xmlNode* FNoeud = nullptr;
};

class TDocumentXML {
 public:
  TDocumentXML();  // an empty document (no root)
  // Reads an XML text (UTF-8 unless its declaration says otherwise).
  static TDocumentXML DepuisTexte(const QByteArray& ATexte);
  static TDocumentXML DepuisFichier(const QString& ANomFichier);

  // The declaration's version and encoding ("1.0", "UTF-8"; empty encoding
  // when the text declared none). Writing always gives UTF-8.
  QString VersionXML() const;
  QString EncodageXML() const;
  void SetVersionXML(const QString& AVersion);
  void SetEncodageXML(const QString& AEncodage);

  // Validates against the XML schema read from AFichierSchema (never from
  // the network, whatever the document's schemaLocation attributes say).
  // Raises EErreurAnalyseXML naming the first refused line, EErreurXML when
  // the schema itself cannot be read.
  void ValiderParSchema(const QString& AFichierSchema) const;

  // UTF-8 with its declaration (without, when ADeclaration is false: the
  // lines then match those of a text read without one); AIndenter lays
  // elements out one per line.
  QByteArray EnTexte(bool AIndenter = false, bool ADeclaration = true) const;
  // Whether the text this document was read from opened with a declaration.
  bool AvecDeclaration() const;

  TNoeudXML Noeud() const;   // the document node, parent of the root
  TNoeudXML Racine() const;  // nil when none
  // Creates the root element, replacing any former root.
  TNoeudXML CreerRacine(const QString& ANom);

 private:
  explicit TDocumentXML(std::shared_ptr<detail::TArbreXML> AArbre) : FArbre(std::move(AArbre)) {}
  std::shared_ptr<detail::TArbreXML> FArbre;
};

}  // namespace kvo
