#include "core/containers/AssociationCardinalDomaine.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, TypeDomaine, TTraitsElement<uint32_t>, TTraitsDomaineAssoc>;

TypeDomaine TAssociationCardinalDomaine::Stocker(uint32_t ACle, const TypeDomaine& ADomaine) {
  // only weeks 1..52 are kept, so an empty set is the default and leaves
  const TypeDomaine d = TypeDomaine::DepuisSemaines(ADomaine.Semaines());
  SetValeur(ACle, d);
  return d;
}

TypeDomaine TAssociationCardinalDomaine::Inclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  return Stocker(ACle, d.Inclure(ASemaine));
}

TypeDomaine TAssociationCardinalDomaine::Exclure(uint32_t ACle, TypeIntervalleDomaineHebdomadaire ASemaine) {
  TypeDomaine d = GetValeur(ACle);
  return Stocker(ACle, d.Exclure(ASemaine));
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  return Stocker(ACle, GetValeur(ACle) + ADomaine);
}

TypeDomaine TAssociationCardinalDomaine::EnleverDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  return Stocker(ACle, GetValeur(ACle) - ADomaine);
}

void TAssociationCardinalDomaine::EnleverDomainePartout(const TypeDomaine& ADomaine) {
  uint32_t cle;
  TypeDomaine d;
  // the new weeks are written after the walk: a write could move the couples it reads
  std::vector<TypeNumeroEtDomaine> restes;
  for (bool encore = PremierCoupleParCle(cle, d); encore; encore = CoupleSuivantParCle(cle, d)) {
    const TypeDomaine reste = d - ADomaine;
    if (reste.EstVide()) MarquerAssoc(cle, d);
    else if (!(reste == d)) restes.push_back({cle, reste, 0});
  }
  BreakParcoursParCle();
  for (const TypeNumeroEtDomaine& r : restes) SetValeur(r.Numero, r.Domaine);
  SupprimerAssocsMarquees();
}

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe() { return GetListe(DomaineComplet); }

TypeNumerosEtDomaines TAssociationCardinalDomaine::GetListe(const TypeDomaine& ADomaineFiltre) {
  TypeNumerosEtDomaines r;
  uint32_t cle;
  TypeDomaine d;
  for (bool encore = PremierCoupleParCle(cle, d); encore; encore = CoupleSuivantParCle(cle, d)) {
    const TypeDomaine filtre = d * ADomaineFiltre;
    if (!filtre.EstVide()) r.push_back({cle, filtre, 0});
  }
  BreakParcoursParCle();
  return r;
}

}  // namespace kvo
