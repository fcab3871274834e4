#include "app/base/UtilitaireXML.h"

#include <QFileInfo>

#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString kEspaceXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

TypeErreurStatuts StatutsUtilisateur() { return TypeErreurStatuts{TypeErreurStatut::TS_ERREUR, TypeErreurStatut::TS_TRACEUSER}; }
TypeErreurStatuts StatutsTechniques() { return TypeErreurStatuts{TypeErreurStatut::TS_ERREUR, TypeErreurStatut::TS_TRACEDEBUG}; }

void Tracer(TCustomTraceur* ATraceur, const QString& ALigne) {
  if (ATraceur) ATraceur->TracerChaine(ALigne);
}

IPtr<IErreurStatut> Erreur(const QString& AMessage, TypeErreurStatuts AStatuts, TCustomTraceur* ATraceur = nullptr) {
  Tracer(ATraceur, AMessage);
  return IPtr<IErreurStatut>(Create<TErreurStatut>(AMessage, AStatuts));
}

// The translated text of a key used as a format. A language module that
// lacks the key, or whose text does not suit the arguments, gives way to the
// built-in French text, so that the error still says what happened.
QString TexteCle(const char* ACle, const char* ADefaut, std::initializer_list<TFormatArg> AArguments) {
  const QString modele = TraduireCle(QString::fromLatin1(ACle));
  try {
    if (!modele.isEmpty()) return Format(modele, AArguments);
  } catch (const EConvertError&) {
  }
  return Format(QString::fromUtf8(ADefaut), AArguments);
}

const char* const kIntrouvable = "Le fichier %s est introuvable";
const char* const kChargement = "Erreur de chargement du fichier XML : %s (ligne %d)";
const char* const kValidation = "Le fichier XML n'est pas conforme au schéma : %s (ligne %d)";

IPtr<IErreurStatut> FichierIntrouvable(const QString& AFichier, TCustomTraceur* ATraceur) {
  return Erreur(TexteCle("UtilitaireXMLFichierIntrouvable", kIntrouvable, {AFichier}), StatutsUtilisateur(), ATraceur);
}

void TracerAnalyse(TCustomTraceur* ATraceur, const char* ALigne, const EErreurAnalyseXML& AErreur) {
  Tracer(ATraceur, Format(QString::fromUtf8(ALigne), {AErreur.Ligne()}));
  Tracer(ATraceur, Format(QStringLiteral("Raison %s"), {AErreur.Raison()}));
  Tracer(ATraceur, Format(QStringLiteral("Code %d "), {AErreur.Code()}));
}

// The reference to a schema carried by an element (either attribute of the
// XML Schema instance namespace), empty when none.
QString ReferenceSchema(const TNoeudXML& ARacine) {
  const QString r = ARacine.Attribut(QStringLiteral("schemaLocation"));
  return r.isEmpty() ? ARacine.Attribut(QStringLiteral("noNamespaceSchemaLocation")) : r;
}

}  // namespace

IPtr<IErreurStatut> TUtilitaireXML::GetXMLDocument(TDocumentXML& AXMLDocument) {
  try {
    AXMLDocument = TDocumentXML();
    return {};
  } catch (const Exception&) {
    return Erreur(QStringLiteral("Impossible de créer un objet IXMLDocument"), StatutsTechniques());
  }
}

IPtr<IErreurStatut> TUtilitaireXML::VerifierExistanceFichier(const QString& AFileName) {
  if (QFileInfo(AFileName).isFile()) return {};
  return FichierIntrouvable(AFileName, nullptr);
}

IPtr<IErreurStatut> TUtilitaireXML::ChargerXML(const QString& AFileName, TDocumentXML& AXMLDocument,
                                               TCustomTraceur* ATraceur) {
  if (!QFileInfo(AFileName).isFile()) return FichierIntrouvable(AFileName, ATraceur);
  try {
    AXMLDocument = TDocumentXML::DepuisFichier(AFileName);
    return {};
  } catch (const EErreurAnalyseXML& e) {
    TracerAnalyse(ATraceur, "ErreurStatut ligne %d", e);
    return Erreur(TexteCle("UtilitaireXMLErreurChargement", kChargement, {e.Raison(), e.Ligne()}), StatutsUtilisateur());
  } catch (const Exception& e) {
    return Erreur(TexteCle("UtilitaireXMLErreurChargement", kChargement, {e.Message(), 0}), StatutsTechniques(), ATraceur);
  }
}

IPtr<IErreurStatut> TUtilitaireXML::ValiderXML(const TDocumentXML& AXMLDoc, const QString& ASchemaFileName,
                                               TCustomTraceur* ATraceur) {
  if (!QFileInfo(ASchemaFileName).isFile()) return FichierIntrouvable(ASchemaFileName, ATraceur);
  QString reference;
  TDocumentXML copie;
  try {
    copie = TDocumentXML::DepuisTexte(AXMLDoc.EnTexte(false, AXMLDoc.AvecDeclaration()));
    TNoeudXML racine = copie.Racine();
    try {
      const QString espace = TDocumentXML::DepuisFichier(ASchemaFileName).Racine().Attribut(QStringLiteral("targetNamespace"));
      reference = espace.isEmpty() ? ASchemaFileName : espace + u' ' + Fichier2Url(ASchemaFileName);
      const QString actuelle = ReferenceSchema(racine);
      if (actuelle != reference) {
        if (actuelle.isEmpty() && !espace.isEmpty() && racine.EspaceDeNoms().isEmpty())
          racine.DeclarerEspaceDeNoms(QString(), espace);
        racine.SupprimerAttribut(QStringLiteral("schemaLocation"));
        racine.SupprimerAttribut(QStringLiteral("noNamespaceSchemaLocation"));
        racine.DeclarerEspaceDeNoms(QStringLiteral("xsi"), kEspaceXsi);
        racine.SetAttribut(espace.isEmpty() ? QStringLiteral("xsi:noNamespaceSchemaLocation")
                                            : QStringLiteral("xsi:schemaLocation"),
                           espace.isEmpty() ? ASchemaFileName : reference);
      }
    } catch (const Exception& e) {
      Tracer(ATraceur, QStringLiteral("Le schéma n'a pas pu étre ajouté"));
      return Erreur(QStringLiteral("Statut dans l'ajout du schema : ") + e.ClassName(), StatutsTechniques());
    }
    // Read again, so that the declarations made above apply to the elements.
    const QString version = copie.VersionXML();
    const QString encodage = copie.EncodageXML();
    copie = TDocumentXML::DepuisTexte(copie.EnTexte(false, copie.AvecDeclaration()));
    copie.ValiderParSchema(ASchemaFileName);
    copie.SetVersionXML(version);
    copie.SetEncodageXML(encodage);
    Tracer(ATraceur, QStringLiteral("Validé par le schéma : ") + reference);
    return {};
  } catch (const EErreurAnalyseXML& e) {
    TracerAnalyse(ATraceur, "Erreur ligne %d", e);
    return Erreur(TexteCle("UtilitaireXMLErreurValidation", kValidation, {e.Raison(), e.Ligne()}), StatutsUtilisateur());
  } catch (const Exception& e) {
    return Erreur(TexteCle("UtilitaireXMLErreurChargement", kChargement, {e.Message(), 0}), StatutsTechniques(), ATraceur);
  }
}

TNoeudXML TUtilitaireXML::InitialiserEnteteFichierExport(TDocumentXML& AXMLDoc, const QString& ANomRoot,
                                                         const QString& AVersionXML, const QString& AEncoding) {
  AXMLDoc.SetVersionXML(AVersionXML);
  AXMLDoc.SetEncodageXML(AEncoding);
  return AXMLDoc.CreerRacine(ANomRoot);
}

IPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNode(TNoeudXML ANoeudXML, const QString& ANom,
                                                   TNoeudXML& ANoeudResultat) {
  try {
    ANoeudResultat = ANoeudXML.AjouterElement(ANom);
    return {};
  } catch (const Exception&) {
    ANoeudResultat = TNoeudXML();
    return Erreur(Format(QStringLiteral("L'ajout du noeud %s à échoué"), {ANom}), StatutsTechniques());
  }
}

IPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNodeAttribut(TNoeudXML ANoeudXML, const QString& ANom,
                                                           const QString& AValeur) {
  try {
    if (ANoeudXML.Genre() != TNoeudXML::TGenre::Element) throw EErreurXML(QString());
    ANoeudXML.SetAttribut(ANom, AValeur);
    return {};
  } catch (const Exception&) {
    return Erreur(Format(QStringLiteral("L'ajout de l'attribut %s à échoué"), {ANom}), StatutsTechniques());
  }
}

IPtr<IErreurStatut> TUtilitaireXML::AjouterXMLNodeElement(TNoeudXML ANoeudXML, const QString& ANom,
                                                          const QString& AValeur) {
  try {
    ANoeudXML.AjouterElement(ANom).AjouterTexte(AValeur);
    return {};
  } catch (const Exception&) {
    return Erreur(Format(QStringLiteral("L'ajout de l'element %s à échoué"), {ANom}), StatutsTechniques());
  }
}

IPtr<IErreurStatut> TUtilitaireXML::SupprimerNode(TNoeudXML ANoeudXML) {
  if (!ANoeudXML || !ANoeudXML.Parent())
    return Erreur(Format(QStringLiteral("La suppression de l'element %s à échoué"), {ANoeudXML.Nom()}),
                  StatutsTechniques());
  ANoeudXML.Supprimer();
  return {};
}

QString TUtilitaireXML::GetXMLAttributValue(TNoeudXML AXMLNode, const QString& AXMLNodeName) {
  return AXMLNode.Attribut(AXMLNodeName);
}

IPtr<IErreurStatut> TUtilitaireXML::GetNombreTotalNoeudFils(TNoeudXML AXMLNode, int& ANombre) {
  ANombre += AXMLNode.NombreAttributs();
  TNoeudXML premier = AXMLNode.PremierFils();
  if (premier && !premier.Suivant() && premier.Genre() == TNoeudXML::TGenre::Texte) return {};
  for (TNoeudXML f = premier; f; f = f.Suivant()) ++ANombre;
  for (TNoeudXML f = premier; f; f = f.Suivant()) GetNombreTotalNoeudFils(f, ANombre);
  return {};
}

QString TUtilitaireXML::Fichier2Url(const QString& AChaine) {
  QString chemin = AChaine;
  chemin.replace(u'\\', u'/');
  // The extension, set aside unencoded: from the last dot of the last element.
  QString extension;
  const qsizetype point = chemin.lastIndexOf(u'.');
  if (point > chemin.lastIndexOf(u'/')) {
    extension = chemin.mid(point);
    chemin.truncate(point);
  }
  QString lecteur;
  if (chemin.size() >= 2 && chemin[1] == u':' && chemin[0].isLetter() && chemin[0].unicode() < 128) {
    lecteur = chemin.left(2) + u'/';
    chemin.remove(0, 2);
  }
  // An absolute path's first "/" is the third one of "file:///".
  while (chemin.startsWith(u'/')) chemin.remove(0, 1);
  QStringList elements;
  for (const QString& element : chemin.split(u'/')) {
    QString code;
    for (unsigned char c : element.toUtf8()) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code += QChar(c);
      else code += QStringLiteral("%%1").arg(uint(c), 2, 16, QChar(u'0')).toUpper();
    }
    elements << code;
  }
  return QStringLiteral("file:///") + lecteur + elements.join(u'/') + extension;
}

}  // namespace kvo
