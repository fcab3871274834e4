#include "data/objects/RequetesRencontres.h"

#include <algorithm>

namespace kvo {

bool TRequetesRencontres::ResponsableNumeroAAutreEleveDansSessionNumero(uint32_t ANumeroResponsable,
                                                                        uint32_t ANumeroEleve,
                                                                        uint32_t ANumeroSession) const {
  TCardinalDynArray autres = FXiResponsablesEleve->NumerosElevesDeResponsableNumero(ANumeroResponsable);
  std::erase(autres, ANumeroEleve);
  if (autres.empty()) return false;
  for (uint32_t n : FXiRencontre->NumerosArticlesDeSessionRencontreNumero(ANumeroSession)) {
    const uint32_t eleve = FXiRencontre->Get(n).NumeroEleve;
    if (std::find(autres.begin(), autres.end(), eleve) != autres.end()) return true;
  }
  return false;
}

TypeDomaine TRequetesRencontres::DomaineDeLaSessionRencontreNumero(uint32_t ANumeroSessionRencontre) const {
  const uint32_t periode = FXiSessionRencontre->Get(ANumeroSessionRencontre).NumeroPeriodeCalendrier;
  return FXiPeriodeCalendrier->Get(periode).DomainePeriode * DomaineComplet;
}

template <class Critere>
bool TRequetesRencontres::UneRencontreDeLEleve(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                                               Critere AAccepte) const {
  if (FXiResponsablesEleve->NombreResponsablesDeEleveNumero(ANumeroEleve,
                                                            TypeIndiceRechercheResponsable::tRechercheTous) < 2)
    return false;
  const TCardinalDynArray rencontres = FXiRencontre->NumerosArticlesDEleveNumeroDeSessionNumero(ANumeroEleve,
                                                                                                ANumeroSession);
  // with no meeting yet, nothing contradicts either way of holding them
  if (rencontres.empty()) return true;
  for (uint32_t n : rencontres)
    if (AAccepte(FXiRelationRencontreResponsable->NumerosArticlesDeRencontreNumero(n).size())) return true;
  return false;
}

bool TRequetesRencontres::LesRencontresDeLEleveNumeroSontCommunesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroSession) const {
  return UneRencontreDeLEleve(ANumeroEleve, ANumeroSession, [](size_t AResponsables) { return AResponsables > 1; });
}

bool TRequetesRencontres::LesRencontresDeLEleveNumeroSontSepareesPourLaSessionNumero(uint32_t ANumeroEleve,
                                                                                     uint32_t ANumeroSession) const {
  return UneRencontreDeLEleve(ANumeroEleve, ANumeroSession, [](size_t AResponsables) { return AResponsables == 1; });
}

}  // namespace kvo
