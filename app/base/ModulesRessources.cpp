#include "app/base/ModulesRessources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QResource>
#include <QtEndian>
#include <mutex>

#include "core/objects/Trace.h"

namespace kvo {

namespace {

// A language module is a few hundred kilobytes; anything far beyond is no module.
constexpr qint64 kTailleMaxModule = 64 * 1024 * 1024;

struct TModuleCharge {
  QString Fichier;
  QString Racine;
  QByteArray Octets;  // registered with Qt from memory: kept alive while registered
};

std::mutex gVerrou;
QHash<uint32_t, TModuleCharge*>& Modules() {
  static QHash<uint32_t, TModuleCharge*> modules;
  return modules;
}
uint32_t gDernierHandle = kHandleExecutable;
uint32_t gAttache = kHandleExecutable;

uint32_t Lire32(const QByteArray& A, qint64 APos) { return qFromBigEndian<quint32>(A.constData() + APos); }
uint16_t Lire16(const QByteArray& A, qint64 APos) { return qFromBigEndian<quint16>(A.constData() + APos); }

void Liberer(TModuleCharge* AModule) {
  QResource::unregisterResource(reinterpret_cast<const uchar*>(AModule->Octets.constData()), AModule->Racine);
  delete AModule;
}

}  // namespace

bool VerifierFichierRessources(const QByteArray& AOctets, QString& AErreur) {
  const qint64 taille = AOctets.size();
  if (taille < 20 || !AOctets.startsWith("qres")) {
    AErreur = QStringLiteral("ce n'est pas un fichier de ressources");
    return false;
  }
  const uint32_t version = Lire32(AOctets, 4);
  if (version < 1 || version > 3 || (version >= 3 && taille < 24)) {
    AErreur = QStringLiteral("version de fichier de ressources inconnue");
    return false;
  }
  const qint64 arbre = Lire32(AOctets, 8), donnees = Lire32(AOctets, 12), noms = Lire32(AOctets, 16);
  if (arbre >= taille || donnees >= taille || noms >= taille) {
    AErreur = QStringLiteral("fichier de ressources tronqué");
    return false;
  }
  const qint64 tailleNoeud = version >= 2 ? 22 : 14;
  const qint64 nombreNoeuds = (taille - arbre) / tailleNoeud;
  // Every node once at most: children always come after their directory.
  std::vector<std::pair<qint64, int>> pile{{0, 0}};
  qint64 vus = 0;
  while (!pile.empty()) {
    const auto [indice, profondeur] = pile.back();
    pile.pop_back();
    if (indice >= nombreNoeuds || ++vus > nombreNoeuds || profondeur > 64) {
      AErreur = QStringLiteral("arbre de ressources incorrect");
      return false;
    }
    const qint64 noeud = arbre + indice * tailleNoeud;
    const qint64 nom = noms + qint64(Lire32(AOctets, noeud));
    if (indice > 0 && (nom + 6 > taille || nom + 6 + 2 * qint64(Lire16(AOctets, nom)) > taille)) {
      AErreur = QStringLiteral("nom de ressource hors du fichier");
      return false;
    }
    const uint16_t drapeaux = Lire16(AOctets, noeud + 4);
    if (drapeaux & 0x02) {  // a directory
      const qint64 nombre = Lire32(AOctets, noeud + 6), premier = Lire32(AOctets, noeud + 10);
      if (nombre > 0 && (premier <= indice || premier + nombre > nombreNoeuds)) {
        AErreur = QStringLiteral("arbre de ressources incorrect");
        return false;
      }
      for (qint64 i = 0; i < nombre; ++i) pile.push_back({premier + i, profondeur + 1});
    } else {
      if (drapeaux & (0x01 | 0x04)) {
        AErreur = QStringLiteral("ressource compressée");
        return false;
      }
      const qint64 contenu = donnees + qint64(Lire32(AOctets, noeud + 10));
      if (contenu + 4 > taille || contenu + 4 + qint64(Lire32(AOctets, contenu)) > taille) {
        AErreur = QStringLiteral("contenu de ressource hors du fichier");
        return false;
      }
    }
  }
  return true;
}

uint32_t ChargerModuleRessources(const QString& AFichier, TCustomTraceur* ATraceur) {
  auto echec = [&](const QString& ARaison) -> uint32_t {
    if (ATraceur) ATraceur->TracerChaine(QStringLiteral("Chargement de ") + AFichier + QStringLiteral(" : ") + ARaison);
    return 0;
  };
  QFile f(AFichier);
  if (!f.open(QIODevice::ReadOnly)) return echec(QStringLiteral("fichier illisible"));
  if (f.size() > kTailleMaxModule) return echec(QStringLiteral("fichier trop grand"));
  auto* module = new TModuleCharge{AFichier, QString(), f.read(kTailleMaxModule + 1)};
  QString erreur;
  if (!VerifierFichierRessources(module->Octets, erreur)) {
    delete module;
    return echec(erreur);
  }
  std::lock_guard verrou(gVerrou);
  const uint32_t handle = ++gDernierHandle;
  module->Racine = QStringLiteral("/kvo-module-%1").arg(handle);
  if (!QResource::registerResource(reinterpret_cast<const uchar*>(module->Octets.constData()), module->Racine)) {
    delete module;
    --gDernierHandle;
    return echec(QStringLiteral("refusé"));
  }
  Modules().insert(handle, module);
  return handle;
}

void LibererModuleRessources(uint32_t AHandle) {
  std::lock_guard verrou(gVerrou);
  if (TModuleCharge* m = Modules().take(AHandle)) Liberer(m);
  if (gAttache == AHandle) gAttache = kHandleExecutable;
}

bool LireRessource(uint32_t AModule, const QString& ANom, QByteArray& AContenu) {
  // Under the lock: the module cannot be unloaded while it is read.
  std::lock_guard verrou(gVerrou);
  QString chemin;
  if (AModule == kHandleExecutable) chemin = QStringLiteral(":/kvo/") + ANom;
  else if (TModuleCharge* m = Modules().value(AModule)) chemin = u':' + m->Racine + u'/' + ANom;
  else return false;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return false;
  AContenu = f.readAll();
  return true;
}

QString NomFichierModule(uint32_t AModule) {
  std::lock_guard verrou(gVerrou);
  if (AModule == kHandleExecutable) return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  TModuleCharge* m = Modules().value(AModule);
  return m ? m->Fichier : QString();
}

QList<uint32_t> ModulesCharges() { return {kHandleExecutable}; }

uint32_t ModuleRessourcesPrincipal() {
  std::lock_guard verrou(gVerrou);
  return gAttache;
}

void AttacherModuleRessources(uint32_t AHandle) {
  std::lock_guard verrou(gVerrou);
  if (gAttache == AHandle) return;
  if (TModuleCharge* m = Modules().take(gAttache)) Liberer(m);
  gAttache = AHandle;
}

}  // namespace kvo
