#pragma once
// The garbage collector: objects marked temporary (TObjetTemporaire::
// SetEstTemporaire) are freed at the next idle pass of their thread, unless
// something still holds a reference to them: then the collector only drops
// its hold, and the last release frees them.
//
//   objet->SetEstTemporaire(true);       // TSingletonRamasseMiettes::Ajouter
//   TServicesApplication::Invoquer(TypeGenreService::S_Defaut);   // freed here
#include "core/objects/SingletonService.h"

namespace kvo {

class TServiceRamasseMiettes : public TServiceObjets {
  KVO_CLASS(TServiceRamasseMiettes, TServiceObjets)

 public:
  TServiceRamasseMiettes(const QString& ANom, TStockageDonnees* AStockage) : TServiceObjets(ANom, AStockage) {}
  // Switches a collectable's collection off, then appends the object to the
  // calling thread's list unless there, and marks it temporary; true when
  // appended.
  bool Ajouter(TObject* AObjet) override;
  // Takes it back without freeing it, marked not temporary.
  bool Enlever(TObject* AObjet) override;

 protected:
  ~TServiceRamasseMiettes() override = default;
  void TraiterService(IPtr<IErreur>& AErreur) override;
};

class TSingletonRamasseMiettes : public TSingletonServiceObjets<TSingletonRamasseMiettes> {
  KVO_CLASS(TSingletonRamasseMiettes, TSingletonServiceObjets<TSingletonRamasseMiettes>)

 public:
  static constexpr TypeGenreService Genre = TypeGenreService::S_Defaut;
  static constexpr TypePriorite Priorite = TypePriorite::PS_2;
  static constexpr bool ActifALEnregistrement = true;
  static TStockageDonnees* CreerStockage() { return Create<TStockageObjetsParThread>(nullptr, true); }
  static TServiceVarnholt* CreerService(const QString&, TStockageDonnees* AStockage) {
    return Create<TServiceRamasseMiettes>(QStringLiteral("TSingletonRamasseMiettes"), AStockage);
  }
};

}  // namespace kvo
