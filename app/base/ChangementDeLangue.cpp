#include "app/base/ChangementDeLangue.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QUrl>
#include <algorithm>
#include <mutex>
#include <vector>

#include "app/base/ApplicationVarnholt.h"
#include "app/base/ModulesRessources.h"
#include "app/base/Telechargement.h"
#include "core/objects/Trace.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Md5.h"

namespace kvo {

namespace {

std::mutex gVerrou;
QString gDossierInstallation;
QString gDossierUtilisateur;
bool gConfigLu = false;
QString gConfig;
// The parties, not counted: each unregisters itself before it ends.
std::vector<INotifiableChangementDeLangue*> gNotifiables;

QString AvecSeparateur(const QString& ADossier) {
  return ADossier.isEmpty() || ADossier.endsWith(u'/') ? ADossier : ADossier + u'/';
}

QString TexteConfig() {
  {
    std::lock_guard verrou(gVerrou);
    if (gConfigLu) return gConfig;
  }
  QFile f(TChangementDeLangue::DossierInstallation() + QStringLiteral("Config.lng"));
  // A missing or unreadable file counts as empty; more than a few kilobytes
  // is no configuration.
  const QString texte = f.open(QIODevice::ReadOnly) ? TEncodage::ANSI().Decoder(f.read(64 * 1024)) : QString();
  std::lock_guard verrou(gVerrou);
  if (!gConfigLu) {
    gConfigLu = true;
    gConfig = texte;
  }
  return gConfig;
}

// The value of an option line, searched with the line break before it: an
// option on the first line does not count.
QString Option(const QString& ANom) {
  const QString config = TexteConfig();
  const QString cle = QStringLiteral("\n") + ANom + u'=';
  const qsizetype p = config.indexOf(cle);
  if (p < 0) return {};
  const qsizetype debut = p + cle.size();
  qsizetype fin = config.indexOf(u'\n', debut);
  if (fin < 0) fin = config.size();
  return config.mid(debut, fin - debut).trimmed();
}

bool EstHexa32(const QByteArray& ATexte) {
  if (ATexte.size() != 32) return false;
  return std::all_of(ATexte.begin(), ATexte.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool EstUrl(const QString& AEmplacement) {
  const QUrl u(AEmplacement);
  return !u.scheme().isEmpty() && u.scheme().size() > 1 && !u.isLocalFile();
}

}  // namespace

// --- TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
  if (FDernierHandle) LibererModuleRessources(FDernierHandle);
}

void TModuleDeRessources::Tracer(const QString& ALigne) {
  if (FTraceur) FTraceur->TracerChaine(ALigne);
}

uint32_t TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  if (!FDernierHandle) FDernierHandle = ChargerModuleRessources(TChangementDeLangue::CheminModule(FNomFichier), FTraceur);
  const uint32_t h = FDernierHandle;
  if (AAppelantProprietaire) FDernierHandle = 0;
  return h;
}

void TModuleDeRessources::AttacherATousLesModules() {
  const uint32_t h = Handle(true);
  if (!h) return;
  Tracer(QStringLiteral("Chargement de ") + TChangementDeLangue::CheminModule(FNomFichier));
  AttacherModuleRessources(h);
}

bool TModuleDeRessources::MettreAJour(const QString& AEmplacement) {
  const QString nom = QFileInfo(FNomFichier).fileName();
  const QString local = TChangementDeLangue::CheminModule(FNomFichier);
  const QString url = EstUrl(AEmplacement) ? AEmplacement + nom : AvecSeparateur(AEmplacement) + nom;
  Tracer(QStringLiteral("Mise à jour de ") + local + QStringLiteral(" depuis ") + url);

  QByteArray texte;
  QString erreur;
  QByteArray attendu;
  if (TelechargerTexte(url + QStringLiteral(".md5"), texte, 1024, erreur)) {
    // The digest, alone or as md5sum writes it (followed by the file's name).
    const QList<QByteArray> mots = texte.simplified().split(' ');
    if (!mots.isEmpty() && EstHexa32(mots[0])) attendu = mots[0].toUpper();
  }
  if (QFileInfo(local).isFile()) {
    if (!attendu.isEmpty() && MD5Fichier(local).toLatin1() == attendu) {
      Tracer(local + QStringLiteral(" MD5 OK, pas de MAJ"));
      return true;
    }
    Tracer(local + QStringLiteral(" MD5 invalide, mise à jour nécessaire"));
  }
  auto echec = [&]() {
    Tracer(QStringLiteral("Échec de la mise à jour de ") + local);
    return false;
  };
  // Without the digest the download could not be checked: the old file stays.
  if (attendu.isEmpty()) return echec();
  const QString dossier = TChangementDeLangue::DossierUtilisateur();
  if (!QDir().mkpath(dossier)) return echec();
  const QString cible = AvecSeparateur(dossier) + nom;
  QTemporaryFile temporaire(cible + QStringLiteral(".XXXXXX"));
  if (!temporaire.open()) return echec();
  if (!TelechargerFichier(url, temporaire, erreur) || ::fsync(temporaire.handle()) != 0) {
    Tracer(erreur);
    return echec();
  }
  if (MD5Fichier(temporaire.fileName()).toLatin1() != attendu) return echec();
  // The checked copy replaces the file in one step; a failure before leaves it.
  if (::rename(QFile::encodeName(temporaire.fileName()).constData(), QFile::encodeName(cible).constData()) != 0)
    return echec();
  temporaire.setAutoRemove(false);
  Tracer(cible + QStringLiteral(" est à jour"));
  return true;
}

// --- TChangementDeLangue

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  if (!ANotifiable) return false;
  std::lock_guard verrou(gVerrou);
  for (INotifiableChangementDeLangue* n : gNotifiables)
    if (MemeObjet(n, ANotifiable)) return false;
  gNotifiables.push_back(ANotifiable);
  return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  std::lock_guard verrou(gVerrou);
  for (auto it = gNotifiables.begin(); it != gNotifiables.end(); ++it)
    if (MemeObjet(*it, ANotifiable)) {
      gNotifiables.erase(it);
      if (gNotifiables.empty()) gNotifiables.shrink_to_fit();
      return true;
    }
  return false;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return Option(QStringLiteral("MenuChangementDeLangue")) == QStringLiteral("Visible");
}

QString TChangementDeLangue::CheminMiseAJour() { return Option(QStringLiteral("CheminMiseAJour")); }

QString TChangementDeLangue::FichierDeLaLocale(const QString& ALocale) {
  const QLocale locale = ALocale.isEmpty() ? QLocale::system() : QLocale(ALocale);
  const QString langue = QLocale::languageToCode(locale.language());
  const QString complete = langue + u'-' + QLocale::territoryToCode(locale.territory());
  const QStringList lignes = TexteConfig().split(u'\n');
  for (QString ligne : lignes) {
    if (ligne.endsWith(u'\r')) ligne.chop(1);
    const qsizetype egal = ligne.indexOf(u'=');
    if (egal < 0) continue;
    const QString nom = ligne.left(egal);
    if (nom == complete || nom == langue || nom == QStringLiteral("Defaut")) return ligne.mid(egal + 1);
  }
  return {};
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& ALocale, TCustomTraceur* ATraceur) {
  const QString fichier = FichierDeLaLocale(ALocale);
  if (fichier.isEmpty()) return false;
  return ChargerModuleDeRessourcesFichier(fichier, ATraceur);
}

bool TChangementDeLangue::ChargerModuleDeRessourcesFichier(const QString& AFichierRessources, TCustomTraceur* ATraceur) {
  Owned<TModuleDeRessources> module(Create<TModuleDeRessources>(AFichierRessources, ATraceur));
  const QString emplacement = CheminMiseAJour();
  if (!emplacement.isEmpty()) module->MettreAJour(emplacement);
  const uint32_t h = module->Handle(false);
  if (!h) return false;
  std::vector<INotifiableChangementDeLangue*> parties;
  {
    std::lock_guard verrou(gVerrou);
    parties = gNotifiables;
  }
  // The first refusal stops the change; the module is unloaded with its object.
  for (INotifiableChangementDeLangue* p : parties)
    if (!p->ChangementDeLanguePossible(h)) return false;
  module->AttacherATousLesModules();
  for (INotifiableChangementDeLangue* p : parties) p->EffectuerChangementDeLangue(h);
  return true;
}

void TChangementDeLangue::DefinirDossiers(const QString& AInstallation, const QString& AUtilisateur) {
  std::lock_guard verrou(gVerrou);
  gDossierInstallation = AInstallation;
  gDossierUtilisateur = AUtilisateur;
  gConfigLu = false;
  gConfig.clear();
}

QString TChangementDeLangue::DossierInstallation() {
  {
    std::lock_guard verrou(gVerrou);
    if (!gDossierInstallation.isEmpty()) return AvecSeparateur(gDossierInstallation);
  }
  // The installation's data: <prefix>/share/kvo beside <prefix>/bin, else the
  // executable's own folder.
  const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
  const QString partage = QDir::cleanPath(exe + QStringLiteral("/../share/kvo"));
  return AvecSeparateur(QFileInfo(partage).isDir() ? partage : exe);
}

QString TChangementDeLangue::DossierUtilisateur() {
  {
    std::lock_guard verrou(gVerrou);
    if (!gDossierUtilisateur.isEmpty()) return AvecSeparateur(gDossierUtilisateur);
  }
  try {
    if (TInstanceApplicationVarnholt::Instance())
      return GetApplicationVarnholt()->RepertoireUserApplicationData() + QStringLiteral("Langues/");
  } catch (const std::exception&) {
  }
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
  return xdg + QStringLiteral("/Varnholt/Langues/");
}

QString TChangementDeLangue::CheminModule(const QString& ANomFichier) {
  const QString utilisateur = DossierUtilisateur() + QFileInfo(ANomFichier).fileName();
  if (QFileInfo(utilisateur).isFile()) return utilisateur;
  if (QFileInfo(ANomFichier).isAbsolute()) return ANomFichier;
  return DossierInstallation() + ANomFichier;
}

QString MD5Fichier(const QString& ANomFichier) {
  QFile f(ANomFichier);
  if (!f.open(QIODevice::ReadOnly)) return {};
  TCalculMd5 md5;
  for (;;) {
    const QByteArray bloc = f.read(102400);
    if (bloc.isEmpty()) break;
    md5.Ajouter(bloc.constData(), std::size_t(bloc.size()));
  }
  if (f.error() != QFileDevice::NoError) return {};
  return md5.ResultatHexa();
}

void FinaliserModule_ChangementDeLangue() {
  std::lock_guard verrou(gVerrou);
  gConfigLu = false;
  gConfig.clear();
}

}  // namespace kvo
