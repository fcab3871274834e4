#pragma once
// A text formatter that writes elements as XML and reads them back. The
// document is UTF-8 and starts with its byte-order mark and declaration;
// a starting block opens an element, an ending block closes the last one
// opened, texts are escaped ("&", "<", ">"), other values take the text
// formatter's forms. Reading loads the whole stream as a document at the
// first read made at position 0 and walks its elements and texts in
// document order.
//
//   f->WriteStartingBlock("CARTE"); f->WriteCardinal(42); f->WriteEndingBlock();
//   -> EF BB BF <?xml version="1.0" encoding="UTF-8"?><CARTE>42</CARTE>
#include <QStringList>

#include "core/objects/FormateurTexte.h"
#include "core/rtl/DocumentXML.h"

namespace kvo {

class TFormateurXml : public TCustomFormateurTexte {
  KVO_CLASS(TFormateurXml, TCustomFormateurTexte)

 public:
  // AEnteteXml is kept; the header written is always the mark and the
  // UTF-8 declaration.
  TFormateurXml(bool AAvecExceptions, QString AEnteteXml, bool AOwnedStream, TStream* AStream);

  // Raises EErreurXML "Des balises XML ouvrantes et fermantes ne concordent
  // pas." when no element is open.
  int32_t WriteStartingBlock(const QString& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t WriteString(const QString& AValeur) override;
  // The node in turn must be the element ANom (EErreurXML "Type de noeud
  // inattendu" otherwise); a stream that does not parse raises EErreurXML
  // "XML mal formé".
  int32_t ReadStartingBlock(const QString& ANom) override;
  int32_t ReadEndingBlock() override { return 0; }
  // The text node in turn, or nothing (0) when the node is not a text.
  int32_t LireTexte(QString& ATexte) override;

  // "&", "<" and ">" as entities; quotation marks stay.
  static QString EchapperTexte(const QString& ATexte);

  const QString& EnteteXml() const { return FEnteteXml; }
  int32_t IndiceNoeud() const { return FIndiceNoeud; }

 protected:
  ~TFormateurXml() override = default;

 private:
  void ChargerSiDebut();

  QString FEnteteXml;
  QStringList FBalisesAFermer;  // the open elements, last opened last
  int32_t FIndiceNoeud = 0;
  TListeNoeudsXML FListeNoeud;
};

}  // namespace kvo
