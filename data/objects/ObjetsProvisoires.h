#pragma once
// Stand-ins for the settings blocks and query objects that a database
// object holds but whose own units do not exist yet: each has the class name
// of the object it stands for, so the creation orders of the database objects
// are complete and checkable now. A block stand-in has no setting; a query
// stand-in keeps the objects it was given. Each one leaves this file when its
// own unit arrives, and the database object then creates the real class.
#include <cstdint>
#include <vector>

#include "core/objects/ParametresBase.h"
#include "core/tables/BaseXi.h"

namespace kvo::provisoire {

// The objects a stand-in was given, in the order of its constructor.
using TypeObjetsDonnes = std::vector<const void*>;

class TParametresProvisoires : public TParametresBase {
  KVO_CLASS(TParametresProvisoires, TParametresBase)

 public:
  explicit TParametresProvisoires(TypeObjetsDonnes ADonnes = {}) : FDonnes(std::move(ADonnes)) {}
  void Initialiser() override {}
  void TraiterCommandeModification(int32_t, TDictionnaireParametres*) override {}
  const TypeObjetsDonnes& Donnes() const { return FDonnes; }

 protected:
  ~TParametresProvisoires() override = default;

 private:
  TypeObjetsDonnes FDonnes;
};

#define KVO_PARAMETRES_PROVISOIRES(Nom)                          \
  class Nom : public TParametresProvisoires {                    \
    KVO_CLASS(Nom, TParametresProvisoires)                       \
                                                                 \
   public:                                                       \
    using TParametresProvisoires::TParametresProvisoires;        \
                                                                 \
   protected:                                                    \
    ~Nom() override = default;                                   \
  };


// The site block's stand-in keeps the places of a day it was started with.
class TParametresSite : public TParametresProvisoires {
  KVO_CLASS(TParametresSite, TParametresProvisoires)
 public:
  using TParametresProvisoires::TParametresProvisoires;
  void InitialiserSite(uint32_t APlacesParJour) { FPlacesParJour = APlacesParJour; }
  uint32_t FPlacesParJour = 0;
 protected:
  ~TParametresSite() override = default;
};

#undef KVO_PARAMETRES_PROVISOIRES

class TRequetesProvisoires : public TRequetesXi {
  KVO_CLASS(TRequetesProvisoires, TRequetesXi)

 public:
  explicit TRequetesProvisoires(TypeObjetsDonnes ADonnes) : FDonnes(std::move(ADonnes)) {}
  const TypeObjetsDonnes& Donnes() const { return FDonnes; }

 protected:
  ~TRequetesProvisoires() override = default;

 private:
  TypeObjetsDonnes FDonnes;
};

class TRequetesVisuProvisoires : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuProvisoires, TRequetesVisu)

 public:
  explicit TRequetesVisuProvisoires(TypeObjetsDonnes ADonnes) : FDonnes(std::move(ADonnes)) {}
  const TypeObjetsDonnes& Donnes() const { return FDonnes; }

 protected:
  ~TRequetesVisuProvisoires() override = default;

 private:
  TypeObjetsDonnes FDonnes;
};

#define KVO_REQUETES_PROVISOIRES(Nom, Parent) \
  class Nom : public Parent {                 \
    KVO_CLASS(Nom, Parent)                    \
                                              \
   public:                                    \
    using Parent::Parent;                     \
                                              \
   protected:                                 \
    ~Nom() override = default;                \
  };

KVO_REQUETES_PROVISOIRES(TRequetesPlaces, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesModificationRessource, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesDomaines, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesCours, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesSessionsConseil, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesConseils, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesContrat, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesDisponibilite, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesAbsenceRessource, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesPrecisions, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesPrevisionnels, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesRencontres, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesEleves, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesSubstituts, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesAnnulationsCours, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesStructuresVUV, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesEtiquetteCours, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesRelationPartiesDeClasse, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesRelationRessourceEleve, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesVisuEtiquetteCours, TRequetesVisuProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesVisuCours, TRequetesVisuProvisoires)

#undef KVO_REQUETES_PROVISOIRES

// Kinds whose own units do not exist yet.

}  // namespace kvo::provisoire
