#include "data/tables/TableKVO_RelationRencontreResponsable.h"

namespace kvo {

template class TXiClientServeur<TypeRelationRencontreResponsable>;

using R = TypeRelationRencontreResponsable;

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(TXiRencontre* ATableRencontre,
                                                                           TXiResponsable* ATableResponsable)
    : TXiRelation_Base<R>({ATableRencontre, ATableResponsable}),
      FTableRencontre(ATableRencontre),
      FTableResponsable(ATableResponsable) {
  FIndexParRencontre = Index(2);
  FIndexParResponsable = Index(3);
}

uint32_t TXiRelationRencontreResponsable_Base::NumeroArticleDeRencontre(uint32_t ANumeroRencontre,
                                                                        uint32_t ANumeroResponsable) {
  return NumeroParCle(FIndexParRencontre, Valeur(&R::NumeroRencontre, ANumeroRencontre),
                      Valeur(&R::NumeroResponsable, ANumeroResponsable));
}
TCardinalDynArray TXiRelationRencontreResponsable_Base::NumerosArticlesDeRencontreNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParRencontre, Valeur(&R::NumeroRencontre, ANumero));
}
TCardinalDynArray TXiRelationRencontreResponsable_Base::NumerosArticlesDeResponsableNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParResponsable, Valeur(&R::NumeroResponsable, ANumero));
}
TCardinalDynArray TXiRelationRencontreResponsable_Base::NumerosResponsablesDeRencontreNumero(uint32_t ANumero) {
  return AutreCote(FIndexParRencontre, Valeur(&R::NumeroRencontre, ANumero), &R::NumeroResponsable);
}
TCardinalDynArray TXiRelationRencontreResponsable_Base::NumerosRencontresDeResponsableNumero(uint32_t ANumero) {
  return AutreCote(FIndexParResponsable, Valeur(&R::NumeroResponsable, ANumero), &R::NumeroRencontre);
}

TCardinalDynArray TXiRelationRencontreResponsable::NumerosRencontresDeResponsableEtSessionRencontre(
    uint32_t ANumeroResponsable, uint32_t ANumeroSessionRencontre) {
  TCardinalDynArray r;
  for (uint32_t rencontre : NumerosRencontresDeResponsableNumero(ANumeroResponsable))
    if (FTableRencontre->Get(rencontre).NumeroSessionRencontre == ANumeroSessionRencontre) r.push_back(rencontre);
  return r;
}

TCardinalDynArray TXiRelationRencontreResponsable::NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(
    uint32_t ANumeroResponsable, uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  TCardinalDynArray r;
  for (uint32_t rencontre : NumerosRencontresDeResponsableNumero(ANumeroResponsable)) {
    const TypeRencontre m = FTableRencontre->Get(rencontre);
    if (m.NumeroSessionRencontre == ANumeroSession && m.NumeroEleve == ANumeroEleve) r.push_back(rencontre);
  }
  return r;
}

bool TXiRelationRencontreResponsable::IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(
    uint32_t ANumeroProfesseur, uint32_t ANumeroResponsable, uint32_t ANumeroSessionRencontre) {
  for (uint32_t rencontre : NumerosRencontresDeResponsableNumero(ANumeroResponsable)) {
    const TypeRencontre* m = FTableRencontre->Contenu(rencontre);
    if (m && m->NumeroSessionRencontre == ANumeroSessionRencontre && m->NumeroProfesseur == ANumeroProfesseur)
      return true;
  }
  return false;
}

uint32_t TXiRelationRencontreResponsable::NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(
    uint32_t ANumeroSession, uint32_t ANumeroResponsable, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  for (uint32_t rencontre : FTableRencontre->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(
           ANumeroSession, ANumeroEleve, ANumeroProfesseur))
    if (NumeroArticleDeRencontre(rencontre, ANumeroResponsable)) return rencontre;
  return 0;
}

bool TXiRelationRencontreResponsable::LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(
    uint32_t ANumeroSession, uint32_t ANumeroResponsable, uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  for (uint32_t rencontre : NumerosRencontresDeResponsableNumero(ANumeroResponsable)) {
    const TypeRencontre* m = FTableRencontre->Contenu(rencontre);
    if (m && m->NumeroSessionRencontre == ANumeroSession && m->NumeroProfesseur == ANumeroProfesseur &&
        m->NumeroEleve == ANumeroEleve)
      return true;
  }
  return false;
}

void TXiRelationRencontreResponsable::InitialiserArticle(TypeRelationRencontreResponsable& ARelation) {
  inherited::InitialiserArticle(ARelation);
  ARelation.NumeroRencontre = 0;
  ARelation.NumeroResponsable = 0;
}

}  // namespace kvo
