#pragma once
// Stand-ins for the query objects that a database object holds but whose
// own units do not exist yet: each has the class name of the object it
// stands for, so the creation orders of the database objects are complete
// and checkable now. A stand-in keeps the objects it was given. Each one leaves this file when its
// own unit arrives, and the database object then creates the real class.
#include <cstdint>
#include <vector>

#include "core/tables/BaseXi.h"

namespace kvo::provisoire {

// The objects a stand-in was given, in the order of its constructor.
using TypeObjetsDonnes = std::vector<const void*>;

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

KVO_REQUETES_PROVISOIRES(TRequetesEtiquetteCours, TRequetesProvisoires)
KVO_REQUETES_PROVISOIRES(TRequetesVisuEtiquetteCours, TRequetesVisuProvisoires)

#undef KVO_REQUETES_PROVISOIRES

// Kinds whose own units do not exist yet.

}  // namespace kvo::provisoire
