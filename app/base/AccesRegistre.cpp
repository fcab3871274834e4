#include "app/base/AccesRegistre.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <mutex>

#include "core/rtl/Format.h"

namespace kvo {

namespace {

std::mutex GVerrouFichiers;
QString GFichiers[2];

QString FichierParDefaut(TypeRacineRegistre ARacine) {
  const QString relatif = QStringLiteral("Varnholt/Registre.conf");
  if (ARacine == TypeRacineRegistre::LocalMachine) return QStringLiteral("/etc/xdg/") + relatif;
  QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dossier.isEmpty()) dossier = QDir::homePath() + QStringLiteral("/.config");
  return dossier + u'/' + relatif;
}

// "Software\Varnholt\KVO" -> "Software/Varnholt/KVO".
QString Groupe(const QString& APath) {
  QStringList elements = QString(APath).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
  return elements.join(u'/');
}

// A value name is one element: its separators must not open groups.
QString NomValeur(const QString& ANom) {
  QString r = ANom;
  r.replace(u'%', QStringLiteral("%25")).replace(u'/', QStringLiteral("%2F")).replace(u'\\', QStringLiteral("%5C"));
  return r;
}

QString Cle(const QString& AGroupe, const QString& ANom) {
  return AGroupe.isEmpty() ? NomValeur(ANom) : AGroupe + u'/' + NomValeur(ANom);
}

bool GroupeExiste(QSettings& AReglages, const QString& AGroupe) {
  if (AGroupe.isEmpty()) return true;
  AReglages.beginGroup(AGroupe);
  const bool existe = !AReglages.allKeys().isEmpty();
  AReglages.endGroup();
  return existe;
}

}  // namespace

QString TAccesRegistre::Fichier(TypeRacineRegistre ARacine) {
  std::lock_guard verrou(GVerrouFichiers);
  const QString& f = GFichiers[int(ARacine)];
  return f.isEmpty() ? FichierParDefaut(ARacine) : f;
}

void TAccesRegistre::DefinirFichier(TypeRacineRegistre ARacine, const QString& AFichier) {
  std::lock_guard verrou(GVerrouFichiers);
  GFichiers[int(ARacine)] = AFichier;
}

bool TAccesRegistre::Ecrire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom,
                            const QVariant& AValeur, QString& AErreur) {
  return Ecrire(ARacine, APath, TValeurs{{ANom, AValeur}}, AErreur);
}

bool TAccesRegistre::Ecrire(TypeRacineRegistre ARacine, const QString& APath, const TValeurs& AValeurs,
                            QString& AErreur) {
  QSettings reglages(Fichier(ARacine), QSettings::IniFormat);
  const QString groupe = Groupe(APath);
  for (const auto& [nom, valeur] : AValeurs) reglages.setValue(Cle(groupe, nom), valeur);
  reglages.sync();
  if (reglages.status() != QSettings::NoError) {
    AErreur = Format("CreateKey failed for path \"%s\"", {APath});
    return false;
  }
  return true;
}

bool TAccesRegistre::Lire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, int ATailleMax,
                          QString& AValeur, QString& AErreur) {
  AValeur.clear();
  QSettings reglages(Fichier(ARacine), QSettings::IniFormat);
  const QString groupe = Groupe(APath);
  if (reglages.status() != QSettings::NoError || !GroupeExiste(reglages, groupe)) {
    AErreur = Format("OpenKey failed for path \"%s\"", {APath});
    return false;
  }
  const QVariant v = reglages.value(Cle(groupe, ANom));
  const QString texte = v.isValid() ? v.toString() : QString();
  if (!v.isValid() || texte.size() > ATailleMax) {
    AErreur = Format("Key \"%s\" not found in path \"%s\"", {ANom, APath});
    return false;
  }
  AValeur = texte;
  return true;
}

bool TAccesRegistre::DetruireCle(TypeRacineRegistre ARacine, const QString& APath, const QString& ANomCle,
                                 QString& AErreur) {
  QSettings reglages(Fichier(ARacine), QSettings::IniFormat);
  const QString groupe = Groupe(APath);
  if (reglages.status() != QSettings::NoError || !GroupeExiste(reglages, groupe)) {
    AErreur = Format("OpenKey failed for path \"%s\"", {APath});
    return false;
  }
  const QString sousCle = groupe.isEmpty() ? Groupe(ANomCle) : groupe + u'/' + Groupe(ANomCle);
  if (Groupe(ANomCle).isEmpty() || !GroupeExiste(reglages, sousCle)) {
    AErreur = Format("RegDeleteKey failed for path \"%s\" key \"%s\"", {APath, ANomCle});
    return false;
  }
  reglages.remove(sousCle);
  reglages.sync();
  if (reglages.status() != QSettings::NoError) {
    AErreur = Format("RegDeleteKey failed for path \"%s\" key \"%s\"", {APath, ANomCle});
    return false;
  }
  return true;
}

}  // namespace kvo
