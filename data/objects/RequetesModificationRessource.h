#pragma once
// When a resource's timetable last changed over some weeks: the latest of
// the week stamps of the resource and of the resources it shares courses
// with (a class and its parts, a group and its components), or of a pupil's
// classes and parts. Nothing here writes.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesRessource.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_ModificationRessource.h"

namespace kvo {

class TRequetesModificationRessource : public TRequetesXi {
  KVO_CLASS(TRequetesModificationRessource, TRequetesXi)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesModificationRessource(TXiModificationRessource* AXiModificationRessource,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                 TRequetesRessource* ARequeteRessource)
      : FXiModificationRessource(AXiModificationRessource),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FRequeteRessource(ARequeteRessource) {}

  // The latest stamp of that modification kind over the weeks of ADomaine;
  // 0 when nothing is recorded there. A pupil is answered by the classes
  // and parts he belongs to, a guardian always by 0.
  TDateTime DerniereDateDeModificationRessourceNumeroDuGenre(TypeGenreRessourceEx AGenreRessourceEx,
                                                             uint32_t ANumeroRessource,
                                                             TypeGenreModificationRessource AGenreModification,
                                                             const TypeDomaine& ADomaine) const;

 protected:
  ~TRequetesModificationRessource() override = default;

 private:
  TXiModificationRessource* FXiModificationRessource;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TRequetesRessource* FRequeteRessource;
};

}  // namespace kvo
