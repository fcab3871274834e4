#include "ui/appbase/FicheGlobale.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>

#include "app/base/Registre.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

TFicheGlobale* gFicheGlobale = nullptr;

const QString cNombreRepertoiresArchives = QStringLiteral("NombreRepertoiresArchives");
const QString cRepArch = QStringLiteral("RepArch");

QString Cle(const char* ACle, const char* ADefaut) {
  const QString t = TraduireCle(QString::fromLatin1(ACle));
  return t.isEmpty() ? QString::fromUtf8(ADefaut) : t;
}

}  // namespace

TParametresCorrecteur ParametresCorrecteurPourLangue(const QString& ACodeLangue,
                                                     const QStringList& ADossiersDictionnaires) {
  const QString code = ACodeLangue.toLower();
  TParametresCorrecteur p;
  p.LangueEditeur = code == u"it" ? QStringLiteral("IT") : code == u"nl" ? QStringLiteral("NL") : QStringLiteral("FR");
  const QStringList dossiers = ADossiersDictionnaires.isEmpty()
                                   ? QStringList{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell")}
                                   : ADossiersDictionnaires;
  auto trouver = [&](const QString& ANom) {
    for (const QString& d : dossiers)
      if (QFileInfo(QDir(d).filePath(ANom + ".dic")).isFile()) return QDir(d).filePath(ANom + ".dic");
    return QString();
  };
  const QString langue = code == u"it"   ? QStringLiteral("it_IT")
                         : code == u"de" ? QStringLiteral("de_DE")
                         : code == u"nl" ? QStringLiteral("nl_NL")
                                         : QStringLiteral("fr_FR");
  p.Dictionnaire = langue;
  p.FichierDictionnaire = trouver(langue);
  if (p.FichierDictionnaire.isEmpty() && langue != u"fr_FR") {
    p.Dictionnaire = QStringLiteral("fr_FR");
    p.FichierDictionnaire = trouver(p.Dictionnaire);
  }
  return p;
}

TFicheGlobale::TFicheGlobale(QObject* AParent) : QObject(AParent) {
  const QString t = Cle("EcranPriBases", "Bases");
  const QString f = Format("(*%s)|*%s|", {".kvo", ".kvo"});
  FFiltreOuvertureBases = t + " KVO " + f + t + " KVO (*.bak)|*.bak|" + t + " KVO (*.tmp)|*.tmp|" + t +
                          " KVO (*.arch)|*.arch";
  FExtensionParDefautBases = Cle("EcranPriDefautExtKvO", "kvo");
  FFiltreOuvertureCFG = Cle("EcranPriFilterCFG", "Configuration (*.cfg)|*.cfg");
  FFiltreEnregistrementCFG = Cle("EcranPriSFilterCFG", "Configuration (*.cfg)|*.cfg");
  FPopUpDonnees = new QMenu();
  ChargerDossiersArchivage();
  AppliquerLangue();
  TChangementDeLangue::EnregistrerNotifiable(this);
  if (!gFicheGlobale) gFicheGlobale = this;
}

TFicheGlobale::~TFicheGlobale() {
  TChangementDeLangue::DesenregistrerNotifiable(this);
  if (gFicheGlobale == this) gFicheGlobale = nullptr;
  delete FPopUpDonnees;
}

QString TFicheGlobale::FiltreQt(const QString& AFiltre) {
  const QStringList morceaux = AFiltre.split(u'|');
  QStringList filtres;
  for (int i = 0; i + 1 < morceaux.size(); i += 2) {
    QString description = morceaux[i];
    const QString masque = QString(morceaux[i + 1]).replace(u';', u' ');
    if (!description.contains(u'(')) description += " (" + masque + ")";
    filtres << description;
  }
  return filtres.join(QStringLiteral(";;"));
}

void TFicheGlobale::ChargerDossiersArchivage() {
  FListeArchivage.clear();
  int32_t n = 0;
  if (!TryStrToInt(LireValeurSession(cNombreRepertoiresArchives).trimmed(), n)) return;
  n = std::min(n, int32_t(cNombreMaxDossiersArchivage));
  for (int32_t i = 1; i <= n; ++i) {
    const QString dossier = LireValeurSession(cRepArch + QString::number(i));
    if (!dossier.isEmpty() && !FListeArchivage.contains(dossier)) FListeArchivage.append(dossier);
  }
  FListeArchivage.sort();
}

void TFicheGlobale::AjouterUnDossierDArchivage(const QString& ANomDossier) {
  if (FListeArchivage.size() >= cNombreMaxDossiersArchivage) return;
  if (!ANomDossier.isEmpty() && !FListeArchivage.contains(ANomDossier)) {
    FListeArchivage.append(ANomDossier);
    FListeArchivage.sort();
  }
  EcrireValeurSession(cNombreRepertoiresArchives, QString::number(FListeArchivage.size()));
  for (int i = 0; i < FListeArchivage.size(); ++i) EcrireValeurSession(cRepArch + QString::number(i + 1), FListeArchivage[i]);
}

void TFicheGlobale::InitPopMenuFromSkinDataCourant(const TCouleursSkin* ASkinData) {
  if (!ASkinData) return;
  const QString moyen = ASkinData->CouleurMoyen1.name(), fonce = ASkinData->CouleurFoncee.name();
  // no gradient; background and bar in the medium colour, selection in the
  // dark one bordered with the medium one, separators dark
  FPopUpDonnees->setStyleSheet(QStringLiteral("QMenu { background: %1; } QMenu::item:selected { background: %2; "
                                              "border: 1px solid %1; } QMenu::separator { background: %2; }")
                                   .arg(moyen, fonce));
}

bool TFicheGlobale::ChoisirFichierBase(QString& ANomFichier) {
  const QString recente = LireBaseMemorisee(1);
  const bool existe = !recente.isEmpty() && QFileInfo(recente).isFile();
  QFileDialog dialogue(nullptr, QString(), existe ? QFileInfo(recente).absolutePath() : QString(),
                       FiltreQt(FFiltreOuvertureBases));
  dialogue.setFileMode(QFileDialog::ExistingFile);
  dialogue.setDefaultSuffix(FExtensionParDefautBases);
  if (existe) dialogue.selectFile(QFileInfo(recente).fileName());
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  ANomFichier = dialogue.selectedFiles().first();
  return true;
}

QString TFicheGlobale::CodeLangueISO639() {
  // The locale identifier of the program's language, translated per language.
  int32_t lcid = 0;
  const QString texte = TraduireCle(QStringLiteral("CodeLocaleProgramme"));
  if (!TryStrToInt(texte.isEmpty() ? QStringLiteral("1036") : texte, lcid)) lcid = 0;
  switch (lcid & 0x3FF) {
    case 0x0C: return QStringLiteral("fr");
    case 0x10: return QStringLiteral("it");
    case 0x07: return QStringLiteral("de");
    case 0x13: return QStringLiteral("nl");
    case 0x09: return QStringLiteral("en");
    default: return QString();
  }
}

void TFicheGlobale::AppliquerLangue() { FCorrecteur = ParametresCorrecteurPourLangue(CodeLangueISO639()); }

TFicheGlobale* FicheGlobale() { return gFicheGlobale; }

}  // namespace kvo
