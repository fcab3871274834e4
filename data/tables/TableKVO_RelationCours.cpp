#include "data/tables/TableKVO_RelationCours.h"

#include "core/containers/EnsembleCardinal.h"

namespace kvo {

template class TXiClientServeur<TypeRelationCours>;
template class TXiClientServeur<TypeRelationCoursEtiquette>;
template class TXiClientServeur<TypeRelationCoursSubstitut>;

// --- father and son

using RC = TypeRelationCours;

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* ATableCours)
    : TXiRelation_Base<RC>({ATableCours}), FTableCours(ATableCours) {
  FIndexParPereEtFils = Index(2);
  FIndexParFils = Index(3);
}

TCardinalDynArray TXiRelationCours_Base::NumerosArticlesDeCoursFilsNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParFils, Valeur(&RC::NumeroCoursFils, ANumero));
}
TCardinalDynArray TXiRelationCours_Base::NumerosArticlesDeCoursPereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParPereEtFils, Valeur(&RC::NumeroCoursPere, ANumero));
}

uint32_t TXiRelationCours::NumeroArticleDeCoursFilsNumero(uint32_t ANumeroCoursFils) {
  return NumeroParCle(FIndexParFils, Valeur(&RC::NumeroCoursFils, ANumeroCoursFils));
}
TCardinalDynArray TXiRelationCours::NumerosCoursFilsDeCoursPereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParPereEtFils, Valeur(&RC::NumeroCoursPere, ANumero), &RC::NumeroCoursFils);
}
uint32_t TXiRelationCours::NumeroCoursPereDeCoursNumero(uint32_t ANumeroFils) {
  const uint32_t pere = PremierAutreCote(FIndexParFils, Valeur(&RC::NumeroCoursFils, ANumeroFils), &RC::NumeroCoursPere);
  return pere ? pere : ANumeroFils;
}
uint32_t TXiRelationCours::NombreFilsDeCoursNumero(uint32_t ANumeroPere) {
  return uint32_t(NumerosArticlesDeCoursPereNumero(ANumeroPere).size());
}

// --- labels by week

using RE = TypeRelationCoursEtiquette;

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ATableCours,
                                                               TXiEtiquetteCours* ATableEtiquetteCours)
    : TXiRelation_Base<RE>({ATableCours, ATableEtiquetteCours}),
      FTableCours(ATableCours),
      FTableEtiquetteCours(ATableEtiquetteCours) {
  FIndexParCoursEtiquetteEtSemaine = Index(2);
  FIndexParEtiquetteCoursEtSemaine = Index(3);
  FIndexParCoursEtSemaine = Index(4);
}

TCardinalDynArray TXiRelationCoursEtiquette_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParCoursEtSemaine, Valeur(&RE::NumeroCours, ANumero));
}
TCardinalDynArray TXiRelationCoursEtiquette_Base::NumerosArticlesDEtiquetteCoursNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtiquetteCoursEtSemaine, Valeur(&RE::NumeroEtiquetteCours, ANumero));
}

uint32_t TXiRelationCoursEtiquette::NumeroArticleDeCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine) {
  return NumeroParCle(FIndexParCoursEtSemaine, Valeur(&RE::NumeroCours, ANumeroCours), Valeur(&RE::Semaine, ASemaine));
}

TCardinalDynArray TXiRelationCoursEtiquette::NumerosArticlesDeCoursNumeroSurDomaine(uint32_t ANumero,
                                                                                   const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  RE m{};
  m.NumeroCours = ANumero;
  for (TypeIter<RE> it = FIndexParCoursEtiquetteEtSemaine->InitSearch(m, 1); it.Suivant();) {
    const RE& l = it.FArticle.Contenu();
    if (l.NumeroCours != ANumero) break;
    if (SemaineEtiquetteDansDomaine(l.Semaine, ADomaine)) r.push_back(it.Numero());
  }
  return r;
}

MappingCardinalCardinal TXiRelationCoursEtiquette::GetMapSemaineEtiquetteCours(uint32_t ANumeroCours,
                                                                                const TypeDomaine& ADomaine) {
  MappingCardinalCardinal r;
  for (uint32_t s = 1; s <= cDerniereSemaineEtiquette; ++s) {
    if (!SemaineEtiquetteDansDomaine(s, ADomaine)) continue;
    if (const uint32_t n = NumeroArticleDeCoursEtSemaine(ANumeroCours, s)) r.Affecter(s, Contenu(n)->NumeroEtiquetteCours);
  }
  return r;
}

bool TXiRelationCoursEtiquette::EtiquetteExisteEtEstLaMemeSurToutLeDomaine(uint32_t ANumeroCours,
                                                                           const TypeDomaine& ADomaine,
                                                                           uint32_t& ANumeroEtiquette) {
  ANumeroEtiquette = 0;
  bool r = false;
  uint32_t etiquette = 0;
  for (uint32_t s = 1; s <= cDerniereSemaineEtiquette; ++s) {
    if (!SemaineEtiquetteDansDomaine(s, ADomaine)) continue;
    const uint32_t n = NumeroArticleDeCoursEtSemaine(ANumeroCours, s);
    r = n != 0 && (etiquette == 0 || Contenu(n)->NumeroEtiquetteCours == etiquette);
    if (!r) break;
    etiquette = Contenu(n)->NumeroEtiquetteCours;
  }
  if (r) ANumeroEtiquette = etiquette;
  return r;
}

// --- substitutes

using RS = TypeRelationCoursSubstitut;

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ATableCours)
    : TXiRelation_Base<RS>({ATableCours}), FTableCours(ATableCours) {
  FIndexParNormalEtSubstitut = Index(2);
  FIndexParSubstitutEtNormal = Index(3);
}

TCardinalDynArray TXiRelationCoursSubstitut_Base::NumerosArticlesDeCoursNormalNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParNormalEtSubstitut, Valeur(&RS::NumeroCoursNormal, ANumero));
}
TCardinalDynArray TXiRelationCoursSubstitut_Base::NumerosArticlesDeCoursSubstitutNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSubstitutEtNormal, Valeur(&RS::NumeroCoursSubstitut, ANumero));
}

uint32_t TXiRelationCoursSubstitut::NumeroArticleDeNormalEtSubstitut(uint32_t ANumeroCoursNormal,
                                                                     uint32_t ANumeroCoursSubstitut) {
  return NumeroParCle(FIndexParNormalEtSubstitut, Valeur(&RS::NumeroCoursNormal, ANumeroCoursNormal),
                      Valeur(&RS::NumeroCoursSubstitut, ANumeroCoursSubstitut));
}
TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursSubstitutsDeCoursNormalNumero(uint32_t ANumero) {
  return AutreCote(FIndexParNormalEtSubstitut, Valeur(&RS::NumeroCoursNormal, ANumero), &RS::NumeroCoursSubstitut);
}
TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursNormalsDeCoursSubstitutNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSubstitutEtNormal, Valeur(&RS::NumeroCoursSubstitut, ANumero), &RS::NumeroCoursNormal);
}

TCardinalDynArray TXiRelationCoursSubstitut::GetTableauRelationsCoursSubstitutDeCoursNormalNumero(
    uint32_t ANumero, const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  RS m{};
  m.NumeroCoursNormal = ANumero;
  for (TypeIter<RS> it = FIndexParNormalEtSubstitut->InitSearch(m, 1); it.Suivant();) {
    const RS& l = it.FArticle.Contenu();
    if (l.NumeroCoursNormal != ANumero) break;
    if ((l.Domaine.Semaines() & ADomaine.Semaines()) != 0) r.push_back(it.Numero());
  }
  return r;
}

TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(
    uint32_t ANumero, const TypeDomaine& ADomaine) {
  TCardinalDynArray r = GetTableauRelationsCoursSubstitutDeCoursNormalNumero(ANumero, ADomaine);
  for (uint32_t& n : r) n = Contenu(n)->NumeroCoursSubstitut;
  return r;
}

uint32_t TXiRelationCoursSubstitut::NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution) {
  return PremierAutreCote(FIndexParSubstitutEtNormal, Valeur(&RS::NumeroCoursSubstitut, ANumeroCoursSubstitution),
                          &RS::NumeroCoursNormal);
}

bool TXiRelationCoursSubstitut::LeCoursEstUnCoursExceptionnel(uint32_t ANumeroCours) {
  const TypeCours c = FTableCours->Get(ANumeroCours);
  return c.StatutCours == TypeStatutCours::EnseignementRemplacement && NumeroCoursRemplace(ANumeroCours) == 0;
}

bool TXiRelationCoursSubstitut::LeCoursEstUnCoursDeSubstitut(uint32_t ANumeroCours) {
  using enum TypeStatutCours;
  const TypeCours c = FTableCours->Get(ANumeroCours);
  return (c.StatutCours == EnseignementRemplacement || c.StatutCours == EnseignementAnnule ||
          c.StatutCours == EnseignementPermanence) &&
         NumeroCoursRemplace(ANumeroCours) != 0;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitutionDeCoursNormalNumero(uint32_t ANumeroCours) {
  uint64_t semaines = 0;
  RS m{};
  m.NumeroCoursNormal = ANumeroCours;
  for (TypeIter<RS> it = FIndexParNormalEtSubstitut->InitSearch(m, 1); it.Suivant();) {
    const RS& l = it.FArticle.Contenu();
    if (l.NumeroCoursNormal != ANumeroCours) break;
    semaines |= l.Domaine.Semaines();
  }
  return TypeDomaine::DepuisSemaines(semaines);
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitutionDeSubstitutNumero(uint32_t ANumeroCours) {
  RS m{};
  m.NumeroCoursSubstitut = ANumeroCours;
  TypeIter<RS> it = FIndexParSubstitutEtNormal->InitSearch(m, 1);
  if (it.Suivant() && it.FArticle.Contenu().NumeroCoursSubstitut == ANumeroCours)
    return TypeDomaine::DepuisSemaines(it.FArticle.Contenu().Domaine.Semaines());
  return TypeDomaine();
}

}  // namespace kvo
