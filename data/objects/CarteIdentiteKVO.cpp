#include "data/objects/CarteIdentiteKVO.h"

#include <QRegularExpression>

#include "core/rtl/DocumentXML.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString kRacine = QStringLiteral("CARTEIDENTITEKVO");
const QString kDate = QStringLiteral("DATEECRITURE");
const QString kNom = QStringLiteral("NOMBASEORIGINAL");

// As the writer puts it, the letter T or a space between the date and the time.
bool LireDateEcriture(const QString& ATexte, TDateTime& ADate) {
  static const QRegularExpression forme(
      QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})[T ](\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
  const QRegularExpressionMatch m = forme.match(ATexte.trimmed());
  TDateTime date, heure;
  if (!m.hasMatch() || !TryEncodeDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), date) ||
      !TryEncodeTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), 0, heure))
    return false;
  ADate = date + heure;
  return true;
}

// The element's own texts: an entity the document declares is left
// unexpanded (the parser has already turned "&amp;" and its kind into text).
QString TexteDirect(const TNoeudXML& AElement) {
  QString r;
  for (TNoeudXML n = AElement.PremierFils(); n; n = n.Suivant())
    if (n.Genre() == TNoeudXML::TGenre::Texte) r += n.Valeur();
  return r;
}

}  // namespace

const std::array<const char*, 16>& TCarteIdentiteKVO::ElementsNombres() {
  static const std::array<const char*, 16> elements = {
      "NBMATIERES", "NBPROFS",        "NBCLASSES",    "NBPARTIES", "NBGROUPES", "NBSALLES",
      "NBSITES",    "NBELEVES",       "NBRESPONSABLES", "NBPERSONNELS", "NBCOURS", "NBCONSEILS",
      "NBRENCONTRES", "NBABSENCES",   "NBMEFS",       "NBSERVICEPREISIONNELS"};
  return elements;
}

std::array<uint32_t*, 16> TCarteIdentiteKVO::Nombres() {
  return {&FNbMatieres, &FNbProfs,        &FNbClasses,    &FNbParties, &FNbGroupes, &FNbSalles,
          &FNbSites,    &FNbEleves,       &FNbResponsables, &FNbPersonnels, &FNbCours, &FNbConseils,
          &FNbRencontres, &FNbAbsences,   &FNbMefs,       &FNbServPrev};
}

void TCarteIdentiteKVO::SerialiserElements(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteStartingBlock(kRacine);
  const std::array<uint32_t*, 16> nombres = Nombres();
  for (size_t i = 0; i < nombres.size(); ++i) {
    AFormatter->WriteStartingBlock(QString::fromLatin1(ElementsNombres()[i]));
    AFormatter->WriteCardinal(*nombres[i]);
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteStartingBlock(kDate);
  AFormatter->WriteTDateTime(FDateEcriture);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(kNom);
  AFormatter->WriteString(FNomBaseOriginal);
  AFormatter->WriteEndingBlock();
  AFormatter->WriteEndingBlock();
}

void TCarteIdentiteKVO::DeserialiserElements(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->ReadStartingBlock(kRacine);
  const std::array<uint32_t*, 16> nombres = Nombres();
  for (size_t i = 0; i < nombres.size(); ++i) {
    AFormatter->ReadStartingBlock(QString::fromLatin1(ElementsNombres()[i]));
    AFormatter->ReadCardinal(*nombres[i]);
    AFormatter->ReadEndingBlock();
  }
  AFormatter->ReadStartingBlock(kDate);
  AFormatter->ReadTDateTime(FDateEcriture);
  AFormatter->ReadEndingBlock();
  AFormatter->ReadStartingBlock(kNom);
  AFormatter->ReadString(FNomBaseOriginal);
  AFormatter->ReadEndingBlock();
  AFormatter->ReadEndingBlock();
}

void TCarteIdentiteKVO::ChargerLaCarteIdentite(const QString& AXmlString) {
  if (AXmlString.isEmpty()) return;
  try {
    TDocumentXML document;
    try {
      document = TDocumentXML::DepuisTexte(AXmlString.toUtf8());
    } catch (const EErreurXML&) {
      throw EErreurXML(QStringLiteral("Erreur Lecture Carte identite XML"));
    }
    const TNoeudXML racine = document.Racine();
    if (racine.Nom() != kRacine) throw EErreurXML(QStringLiteral("Noeud racine invalide"));
    const auto element = [&](const QString& ANom) {
      const TListeNoeudsXML l = racine.Selectionner(u'/' + kRacine + u'/' + ANom);
      return l.empty() ? TNoeudXML() : l.front();
    };
    const std::array<uint32_t*, 16> nombres = Nombres();
    for (size_t i = 0; i < nombres.size(); ++i) {
      const TNoeudXML n = element(QString::fromLatin1(ElementsNombres()[i]));
      *nombres[i] = n ? uint32_t(StrToInt(TexteDirect(n))) : 0;
    }
    const TNoeudXML date = element(kDate);
    TDateTime lue;
    FDateEcriture = date && LireDateEcriture(TexteDirect(date), lue) ? lue : TDateTime();
    const TNoeudXML nom = element(kNom);
    FNomBaseOriginal = nom ? TexteDirect(nom) : QString();
  } catch (const Exception&) {
    // A card that cannot be read describes nothing more: the fields read
    // so far stay.
  }
}

}  // namespace kvo
