#pragma once
// Which course labels may be given to a course, and on which weeks: a
// substitute course takes the labels of changes over its own weeks, a
// planned course those of absences and cancellations over its cancelled
// weeks. Nothing here writes.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/tables/TableKVO_Cours.h"

namespace kvo {

class TRequetesSubstituts;

class TRequetesEtiquetteCours : public TRequetesXi {
  KVO_CLASS(TRequetesEtiquetteCours, TRequetesXi)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesEtiquetteCours(TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours,
                          TRequetesSubstituts* ARequetesSubstituts)
      : FXiEtiquetteCours(AXiEtiquetteCours), FXiCours(AXiCours), FRequetesSubstituts(ARequetesSubstituts) {}

  // The labels, by ascending number, whose origin the course's status does
  // not allow; empty for a missing course. Users' labels always fit.
  TCardinalDynArray ListeNumerosNonAffectables(uint32_t ANumeroCours) const;
  // A substitute's own weeks; the weeks a planned course is cancelled for
  // any cause; no week for a missing course.
  TypeDomaine DomainePossiblePourEtiquettePourCours(uint32_t ANumeroCours) const;

  // The origins a label may have on a course of this status.
  static TypeOriginesCreationEtiquetteCours OriginesPossibles(TypeStatutCours AStatut);
  // Replacement, cancelled and study-hall courses.
  static bool EstStatutDeSubstitut(TypeStatutCours AStatut);

 protected:
  ~TRequetesEtiquetteCours() override = default;

 private:
  TXiEtiquetteCours* FXiEtiquetteCours;
  TXiCours* FXiCours;
  TRequetesSubstituts* FRequetesSubstituts;
};

}  // namespace kvo
