#include "data/objects/RequetesDomaines.h"

namespace kvo {

TypeDomaine TRequetesDomaines::DomaineDesPeriodesCalendrierConcerneesParLeDomaine(const TypeDomaine& ADomaine,
                                                                                   uint32_t ANumeroCalendrier) const {
  const TypeDomaine d = ADomaine * DomaineComplet;
  TypeDomaine r;
  if (d.EstVide()) return r;
  const uint32_t anneeComplete = FXiPeriodeCalendrier->NumeroAnneeComplete();
  const auto ajouter = [&](uint32_t APeriode) {
    if (APeriode == anneeComplete) return;
    if (const TypePeriodeCalendrier* p = FXiPeriodeCalendrier->Contenu(APeriode))
      if (!(p->DomainePeriode * d).EstVide()) r += p->DomainePeriode;
  };
  if (ANumeroCalendrier != 0) {
    const std::vector<uint32_t> periodes =
        FXiRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, true);
    if (periodes.size() == 1) {
      if (FXiPeriodeCalendrier->Existe(anneeComplete)) r = DomaineComplet;
    } else {
      for (uint32_t p : periodes) ajouter(p);
    }
  } else if (FXiPeriodeCalendrier->NombreArticles() == 1) {
    if (FXiPeriodeCalendrier->Existe(anneeComplete)) r = DomaineComplet;
  } else {
    for (uint32_t p : *FXiPeriodeCalendrier) ajouter(p);
  }
  // an empty result stays empty whatever the school year holds
  if (!r.EstVide() && FParametresAnnee->FDomaineAnneeScolaire <= r) r = DomaineComplet;
  return r * DomaineComplet;
}

void TRequetesDomaines::InitialiserDomainesClotures() {
  FDomaineClotureParCalendrier.assign(1, {0u, DomaineVide});
  const uint32_t n = FXiCalendrier->NombreArticles();
  for (uint32_t rang = 1; rang <= n; ++rang) {
    const uint32_t calendrier = FXiCalendrier->NumeroDuCalendrierDeRang(rang);
    TypeDomaine clotures;
    if (calendrier != 0)
      for (uint32_t p :
           FXiRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(calendrier, false))
        if (const TypePeriodeCalendrier* periode = FXiPeriodeCalendrier->Contenu(p))
          if (periode->EstCloturee) clotures += periode->DomainePeriode;
    clotures *= DomaineComplet;
    FDomaineClotureParCalendrier.emplace_back(calendrier, clotures);
    FDomaineClotureParCalendrier[0].second += clotures;
  }
}

TypeDomaine TRequetesDomaines::DomaineClotureDuCalendrier(uint32_t ANumeroCalendrier) const {
  if (ANumeroCalendrier != 0 && FXiCalendrier->RangDuCalendrierOuZero(ANumeroCalendrier) != 0)
    for (std::size_t i = 1; i < FDomaineClotureParCalendrier.size(); ++i)
      if (FDomaineClotureParCalendrier[i].first == ANumeroCalendrier) return FDomaineClotureParCalendrier[i].second;
  return FDomaineClotureParCalendrier[0].second;
}

TypeDomaine TRequetesDomaines::DomaineTraitementCalendrierNumero(uint32_t ANumeroCalendrier,
                                                                 const TypeDomaine& ADomaine,
                                                                 bool ASaufDomaineCloture) const {
  const TypeDomaine p = DomaineDesPeriodesCalendrierConcerneesParLeDomaine(ADomaine, ANumeroCalendrier);
  if (!ASaufDomaineCloture) return p;
  TypeDomaine clotures;
  if (ANumeroCalendrier != 0) {
    clotures = DomaineClotureDuCalendrier(ANumeroCalendrier);
  } else if (FDomaineClotureParCalendrier.size() > 1) {
    // the weeks closed in every calendar
    clotures = DomaineComplet;
    for (std::size_t i = 1; i < FDomaineClotureParCalendrier.size(); ++i) clotures *= FDomaineClotureParCalendrier[i].second;
  }
  return p - clotures;
}

}  // namespace kvo
