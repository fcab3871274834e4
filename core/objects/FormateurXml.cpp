#include "core/objects/FormateurXml.h"

namespace kvo {

namespace {
const QString kEnteteDocument = QStringLiteral("\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

TFormateurXml::TFormateurXml(bool AAvecExceptions, QString AEnteteXml, bool AOwnedStream, TStream* AStream)
    : TCustomFormateurTexte(TEncodage::UTF8(), AAvecExceptions, AStream, AOwnedStream, kEnteteDocument),
      FEnteteXml(std::move(AEnteteXml)) {}

QString TFormateurXml::EchapperTexte(const QString& ATexte) {
  QString r;
  r.reserve(ATexte.size());
  for (QChar c : ATexte) {
    if (c == u'&')
      r += QStringLiteral("&amp;");
    else if (c == u'<')
      r += QStringLiteral("&lt;");
    else if (c == u'>')
      r += QStringLiteral("&gt;");
    else
      r += c;
  }
  return r;
}

int32_t TFormateurXml::WriteStartingBlock(const QString& ANom) {
  const int32_t r = EcrireTexte(u'<' + ANom + u'>');
  FBalisesAFermer.append(ANom);
  return r;
}

int32_t TFormateurXml::WriteEndingBlock() {
  if (FBalisesAFermer.isEmpty())
    throw EErreurXML(QStringLiteral("Des balises XML ouvrantes et fermantes ne concordent pas."));
  return EcrireTexte(QStringLiteral("</") + FBalisesAFermer.takeLast() + u'>');
}

int32_t TFormateurXml::WriteString(const QString& AValeur) { return EcrireTexte(EchapperTexte(AValeur)); }

void TFormateurXml::ChargerSiDebut() {
  TStream* flux = GetStream();
  if (flux->Position() != 0) return;
  TDocumentXML document;
  try {
    document = TDocumentXML::DepuisTexte(flux->ReadBytes(flux->Size()));
  } catch (const EErreurXML&) {
    throw EErreurXML(QStringLiteral("XML mal formé"));
  }
  FListeNoeud = document.Racine().Selectionner(QStringLiteral("//*|//text()"));
  FIndiceNoeud = 0;
}

int32_t TFormateurXml::ReadStartingBlock(const QString& ANom) {
  ChargerSiDebut();
  if (FIndiceNoeud >= int32_t(FListeNoeud.size())) throw EErreurXML(QStringLiteral("Type de noeud inattendu"));
  const TNoeudXML& n = FListeNoeud[size_t(FIndiceNoeud)];
  if (n.Genre() != TNoeudXML::TGenre::Element || n.Nom() != ANom)
    throw EErreurXML(QStringLiteral("Type de noeud inattendu"));
  ++FIndiceNoeud;
  return 1;
}

int32_t TFormateurXml::LireTexte(QString& ATexte) {
  ChargerSiDebut();
  ATexte.clear();
  if (FIndiceNoeud >= int32_t(FListeNoeud.size())) return 0;
  const TNoeudXML& n = FListeNoeud[size_t(FIndiceNoeud)];
  if (n.Genre() != TNoeudXML::TGenre::Texte) return 0;
  ATexte = n.Valeur();
  ++FIndiceNoeud;
  return int32_t(std::max<qsizetype>(1, ATexte.size()));
}

}  // namespace kvo
