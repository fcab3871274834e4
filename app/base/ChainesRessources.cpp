#include "app/base/ChainesRessources.h"

#include <atomic>

#include "app/base/ModulesRessources.h"

namespace kvo {

namespace {

struct TEntree {
  const char* Nom;
  const char* Texte;
};

constexpr TEntree gChaines[] = {
#define KVO_CHAINE(Nom, Texte) {#Nom, Texte},
#include "app/base/ChainesRessources.def"
#undef KVO_CHAINE
};

std::atomic<TTraducteurRessource> gTraducteur{nullptr};
// Set while this thread asks the dictionary: a resource string needed by the
// dictionary's own construction is read from the built-in table.
thread_local bool tEnCours = false;

}  // namespace

int32_t NombreChainesRessources() { return int32_t(std::size(gChaines)); }

QString NomChaineRessource(TChaineRessource AChaine) {
  return QString::fromLatin1(gChaines[int32_t(AChaine)].Nom);
}

QString TexteIntegreChaineRessource(TChaineRessource AChaine) {
  return QString::fromUtf8(gChaines[int32_t(AChaine)].Texte);
}

QString TexteIntegreDeIdentifiant(int32_t AIdRessource) {
  const int32_t i = IdPremiereChaineRessource - AIdRessource;
  if (i < 0 || i >= NombreChainesRessources()) return {};
  return QString::fromUtf8(gChaines[i].Texte);
}

QString ChaineRessource(TChaineRessource AChaine) {
  TTraducteurRessource t = gTraducteur.load();
  if (!t || tEnCours) return TexteIntegreChaineRessource(AChaine);
  tEnCours = true;
  struct TFin {
    ~TFin() { tEnCours = false; }
  } fin;
  // A table without the string (emptied by a test, an incomplete listing)
  // still gives a message.
  const QString texte = t(IdChaineRessource(AChaine), HandleModulePrincipal());
  return texte.isEmpty() ? TexteIntegreChaineRessource(AChaine) : texte;
}

void InstallerTraducteurRessource(TTraducteurRessource ATraducteur) { gTraducteur.store(ATraducteur); }

}  // namespace kvo
