#include "data/objects/RequetesEtiquetteCours.h"

#include "data/objects/RequetesSubstituts.h"

namespace kvo {

bool TRequetesEtiquetteCours::EstStatutDeSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

TypeOriginesCreationEtiquetteCours TRequetesEtiquetteCours::OriginesPossibles(TypeStatutCours AStatut) {
  return EstStatutDeSubstitut(AStatut) ? OriginesEtiquettesPourCoursModifies : OriginesEtiquettesPourCoursPrevus;
}

TCardinalDynArray TRequetesEtiquetteCours::ListeNumerosNonAffectables(uint32_t ANumeroCours) const {
  TCardinalDynArray r;
  TypeCours cours;
  if (!FXiCours->TryGet(ANumeroCours, cours)) return r;
  const TypeOriginesCreationEtiquetteCours possibles = OriginesPossibles(cours.StatutCours);
  for (uint32_t n : *FXiEtiquetteCours)
    if (!possibles.Contient(FXiEtiquetteCours->Get(n).OrigineCreation)) r.push_back(n);
  return r;
}

TypeDomaine TRequetesEtiquetteCours::DomainePossiblePourEtiquettePourCours(uint32_t ANumeroCours) const {
  TypeCours cours;
  if (!FXiCours->TryGet(ANumeroCours, cours)) return DomaineVide;
  if (EstStatutDeSubstitut(cours.StatutCours)) return cours.DomaineCours;
  return FRequetesSubstituts->DomaineAnnulationCoursNumero(ANumeroCours, cToutesCausesAnnulationCours);
}

}  // namespace kvo
