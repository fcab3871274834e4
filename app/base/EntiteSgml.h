#pragma once
// Text conversions for HTML, XML and mail output: entity tables, escaping of
// the markup characters, decoding of named and numeric ("&#233;") entities,
// entities for characters an encoding cannot hold, and line ends.
//
//   Owned<TEntitesXml> xml(Create<TEntitesXml>());
//   DecoderEntites("l&apos;&#233;t&#233;", xml.get(), false);   // "l'été"
//   EncoderEntitesSgml("<a & b>", false);                         // "&lt;a &amp; b&gt;"
//   NormaliserFinsDeLigne("a\nb", TypeFinDeLigne::FDL_CRLF);      // "a\r\nb"
//
// Malformed entities raise EConvertError: unterminated, an invalid number (not
// decimal, 0, above 65535 or a surrogate code) or an unknown name.
#include <QString>

#include "core/containers/AssociationCardinalString.h"
#include "core/rtl/Encoding.h"

namespace kvo {

// Line-end kinds: 0 CR LF, 1 LF, 2 CR.
enum class TypeFinDeLigne : uint8_t { FDL_CRLF, FDL_LF, FDL_CR };
QString SeparateurDeLigne(TypeFinDeLigne AGenre);

// Character code <-> named entity ("&amp;"), both ways.
class TEntitesSgml : public TObject {
  KVO_CLASS(TEntitesSgml, TObject)

 public:
  TEntitesSgml();

  // The named entity of the character, else "&#code;".
  QString EntiteDuCaractere(char16_t ACaractere) const;
  QString RemplacerNomsEntitesParCodes(const QString& AChaine) const;
  QString RemplacerCodesEntitesParNoms(const QString& AChaine) const;
  // The code of a named entity ("&amp;"); false when the table lacks it.
  bool CodeDeLEntite(const QString& AEntite, uint32_t& ACode) const;

 protected:
  ~TEntitesSgml() override = default;
  void Ajouter(uint32_t ACode, const QString& AEntite);

 private:
  Owned<TAssociationCardinalString> FEntites;
};

// The SGML table and "&apos;".
class TEntitesXml : public TEntitesSgml {
  KVO_CLASS(TEntitesXml, TEntitesSgml)

 public:
  TEntitesXml();

 protected:
  ~TEntitesXml() override = default;
};

// The process-wide XML table (read-only, built on first use).
const TEntitesXml& EntitesXml();

// "&" first, then "<" and ">"; with AAvecGuillemets the double quote too.
// Apostrophes are never escaped.
QString EncoderEntitesSgml(const QString& AChaine, bool AAvecGuillemets);
// Named entities to numeric, then numeric entities to their character; with
// AGarderAscii, codes below 128 stay entities (named again when they have a name).
QString DecoderEntites(const QString& AChaine, const TEntitesSgml* AEntites, bool AGarderAscii);
// Every character that AEncodage cannot hold becomes its entity.
QString EncoderEntitesNonRepresentables(const QString& AChaine, const TEncodage& AEncodage, const TEntitesSgml* AEntites);

QString RemplacerFinsDeLigneParBr(const QString& AChaine);
// Every line end (CR LF, lone CR, lone LF) becomes the kind's separator.
QString NormaliserFinsDeLigne(const QString& AChaine, TypeFinDeLigne AGenre);
// Wrapped at AChaine's last blank within ALargeur (the blank ends the line),
// or at ALargeur exactly; existing separators are kept.
QString CouperLignes(const QString& AChaine, const QString& ASeparateur, int ALargeur);
QString CouperLignesSelonFinDeLigne(const QString& AChaine, int ALargeur, TypeFinDeLigne AGenre);
int CompterFinsDeLigne(const QString& AChaine, TypeFinDeLigne AGenre);

}  // namespace kvo
