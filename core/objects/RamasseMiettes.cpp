#include "core/objects/RamasseMiettes.h"

#include "core/objects/Collectable.h"
#include "core/objects/ObjetSerialisable.h"

namespace kvo {

namespace {
void Marquer(TObject* AObjet, bool AValeur) {
  if (auto* m = dynamic_cast<IMarquageTemporaire*>(AObjet)) m->MarquerTemporaire(AValeur);
}
}  // namespace

bool TServiceRamasseMiettes::Ajouter(TObject* AObjet) {
  if (!AObjet) return false;
  if (auto* c = dynamic_cast<ICollectable*>(AObjet)) c->SetCollecteActive(false);
  if (!TServiceObjets::Ajouter(AObjet)) return false;
  Marquer(AObjet, true);
  return true;
}

bool TServiceRamasseMiettes::Enlever(TObject* AObjet) {
  if (!TServiceObjets::Enlever(AObjet)) return false;
  Marquer(AObjet, false);
  return true;
}

void TServiceRamasseMiettes::TraiterService(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TObjectList* liste = Objets();
  while (liste->Count() > 0) {
    TObject* o = liste->Extract(liste->Items(liste->Count() - 1));
    Marquer(o, false);
    // The temporary flag may come from a stream: an object someone still
    // references is left to its references (a detached one goes with the
    // last release; an attached one with its owner).
    if (auto* oi = dynamic_cast<TObjetInterfacable*>(o); oi && oi->CompteurReferences() > 0) continue;
    o->Free();
  }
}

}  // namespace kvo
