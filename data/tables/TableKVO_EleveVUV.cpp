#include "data/tables/TableKVO_EleveVUV.h"

namespace kvo {

template class TXiClientServeur<TypeEleveVUV>;
template class TXiClientServeur<TypeResponsablesEleveVUV>;
template class TXiClientServeur<TypeRelationGroupeEleveVUV>;
template class TXiClientServeur<TypeRelationMatiereEleveVUV>;

// --- guardians records

using RE = TypeResponsablesEleveVUV;

TXiResponsablesEleveVUV_Base::TXiResponsablesEleveVUV_Base(TXiLienParente* ATableLienParente,
                                                           TXiResponsableVUV* ATableResponsableVUV)
    : TXiRelation_Base<RE>({ATableLienParente, ATableResponsableVUV}),
      FTableLienParente(ATableLienParente),
      FTableResponsableVUV(ATableResponsableVUV) {
  FIndexParNumeroEREGEP = Index(2);
  FIndexParResponsableVUV1 = Index(3);
  FIndexParResponsableVUV2 = Index(4);
}

uint32_t TXiResponsablesEleveVUV_Base::NumeroArticleDEREGEPNumero(uint32_t ANumeroEREGEP) {
  return NumeroParCle(FIndexParNumeroEREGEP, Valeur(&RE::NumeroEREGEP, ANumeroEREGEP));
}
TCardinalDynArray TXiResponsablesEleveVUV_Base::NumerosArticlesDeResponsableVUV1Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParResponsableVUV1, Valeur(&RE::NumeroResponsableVUV1, ANumero));
}
TCardinalDynArray TXiResponsablesEleveVUV_Base::NumerosArticlesDeResponsableVUV2Numero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParResponsableVUV2, Valeur(&RE::NumeroResponsableVUV2, ANumero));
}
TCardinalDynArray TXiResponsablesEleveVUV_Base::NumerosArticlesDeLienParente1Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RE::NumeroLienParente1, ANumero));
}
TCardinalDynArray TXiResponsablesEleveVUV_Base::NumerosArticlesDeLienParente2Numero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RE::NumeroLienParente2, ANumero));
}

void TXiResponsablesEleveVUV::InitialiserArticle(TypeResponsablesEleveVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroResponsableVUV1 = 0;
  AArticle.NumeroResponsableVUV2 = 0;
}

// --- VUV pupils

using E = TypeEleveVUV;

TXiEleveVUV_Base::TXiEleveVUV_Base(TXiDivisionVUV* ATableDivisionVUV, TXiMEFGEP* ATableMEFGEP,
                                   TXiMotifDeSortie* ATableMotifDeSortie, TXiPays* ATablePays,
                                   TXiProvenance* ATableProvenance, TXiRegimeEleve* ATableRegimeEleve,
                                   TXiRegimeSortie* ATableRegimeSortie,
                                   TXiResponsablesEleveVUV* ATableResponsablesEleveVUV,
                                   TXiStatutEleve* ATableStatutEleve, TXiVille* ATableVille)
    : TXiRelation_Base<E>({ATableDivisionVUV, ATableMEFGEP, ATableMotifDeSortie, ATablePays, ATableProvenance,
                           ATableRegimeEleve, ATableRegimeSortie, ATableResponsablesEleveVUV, ATableStatutEleve,
                           ATableVille}),
      FTableDivisionVUV(ATableDivisionVUV),
      FTableMEFGEP(ATableMEFGEP),
      FTableMotifDeSortie(ATableMotifDeSortie),
      FTablePays(ATablePays),
      FTableProvenance(ATableProvenance),
      FTableRegimeEleve(ATableRegimeEleve),
      FTableRegimeSortie(ATableRegimeSortie),
      FTableResponsablesEleveVUV(ATableResponsablesEleveVUV),
      FTableStatutEleve(ATableStatutEleve),
      FTableVille(ATableVille) {
  FIndexParNomPrenomEtDate = Index(2);
  FIndexParNumeroDansEtablissement = Index(3);
  FIndexParNumeroResponsablesEleveVUV = Index(4);
  FIndexParNumeroNational = Index(5);
}

uint32_t TXiEleveVUV_Base::NumeroArticleDeNomPrenomEtDate(const Type_ChaineCourte25& ANom,
                                                          const Type_ChaineCourte25& APrenom,
                                                          TDateTime ADateNaissance) {
  E m{};
  m.Nom = ANom;
  m.Prenom = APrenom;
  m.InfoNaissance.Date = ADateNaissance;
  return FIndexParNomPrenomEtDate->TrouverNumero(m, 3);
}


TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeDivisionNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroDivision, ANumero));
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeMEFNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroMEF, ANumero, AGenres);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeRegimeEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroRegimeEleve, ANumero, AGenres);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeRegimeSortieNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroRegimeSortie, ANumero, AGenres);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeStatutEleveNumero(uint32_t ANumero, TypeGenresAnnees AGenres) {
  return NumerosParAnnees<E>(this, &TypeInfoAnnee::NumeroStatutEleve, ANumero, AGenres);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeMotifDeSortieNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroMotifDeSortie, ANumero));
}
namespace {
template <class F>
TCardinalDynArray ParNaissance(const TXiEleveVUV_Base* ATable, F&& AChamp, uint32_t ANumero) {
  TCardinalDynArray r;
  for (uint32_t n : *ATable)
    if (AChamp(ATable->Contenu(n)->InfoNaissance) == ANumero) r.push_back(n);
  return r;
}
}  // namespace
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDePaysNaissanceNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroPaysNaissance; }, ANumero);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDePaysNatNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroPaysNat; }, ANumero);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDePaysNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroPays, ANumero));
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeProvenanceNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroProvenance, ANumero));
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeVilleNaissanceNumero(uint32_t ANumero) {
  return ParNaissance(this, [](const TypeInfoNaissance& i) { return i.NumeroVilleNaissance; }, ANumero);
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeVilleNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&E::NumeroVille, ANumero));
}
TCardinalDynArray TXiEleveVUV_Base::NumerosArticlesDeResponsablesEleveVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParNumeroResponsablesEleveVUV, Valeur(&E::NumeroResponsablesEleveVUV, ANumero));
}

void TXiEleveVUV::InitialiserArticle(TypeEleveVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.InfoNaissance.NumeroPaysNat = 0;
  AArticle.InfoNaissance.NumeroPaysNaissance = 0;
  AArticle.InfoNaissance.NumeroVilleNaissance = 0;
  InitialiserInfosAnnees(AArticle.InfosAnnees);
  AArticle.NumeroVille = 0;
  AArticle.NumeroPays = 0;
  AArticle.NumeroProvenance = 0;
  AArticle.NumeroMotifDeSortie = 0;
  AArticle.IdPrv = cIdPrvNonRenseigne;
}
void TXiEleveVUV::InitialiserInfosAnnees(TypeInfosAnnees& AInfos) const {
  for (TypeGenreAnnee g : ToutesLesValeurs<TypeGenreAnnee>{}) InitialiserInfoAnnee(AInfos[g]);
}
void TXiEleveVUV::InitialiserInfoAnnee(TypeInfoAnnee& AInfo) const {
  AInfo = TypeInfoAnnee{};
  AInfo.NumeroRegimeSortie = FTableRegimeSortie ? FTableRegimeSortie->NumeroArticleVide() : 0;
}

bool TXiEleveVUV::AQuitteLEtablissement(uint32_t ANumeroEleveVUV, TDateTime ADate) const {
  if (ADate.Value == 0) ADate = Date();
  const E* e = Contenu(ANumeroEleveVUV);
  return e && e->DateSortieEtablissement.Value != 0 && e->DateSortieEtablissement.Value < ADate.Value;
}

// --- VUV groups

using RG = TypeRelationGroupeEleveVUV;

TXiRelationGroupeEleveVUV_Base::TXiRelationGroupeEleveVUV_Base(TXiEleveVUV* ATableEleveVUV,
                                                               TXiGroupeVUV* ATableGroupeVUV)
    : TXiRelation_Base<RG>({ATableEleveVUV, ATableGroupeVUV}),
      FTableEleveVUV(ATableEleveVUV),
      FTableGroupeVUV(ATableGroupeVUV) {
  FIndexParEleveVUVEtGroupeVUV = Index(2);
  FIndexParGroupeVUVEtEleveVUV = Index(3);
}

uint32_t TXiRelationGroupeEleveVUV_Base::NumeroArticleDEleveVUVEtGroupeVUV(uint32_t ANumeroEleveVUV,
                                                                          uint32_t ANumeroGroupeVUV) {
  return NumeroParCle(FIndexParEleveVUVEtGroupeVUV, Valeur(&RG::NumeroEleveVUV, ANumeroEleveVUV),
                      Valeur(&RG::NumeroGroupeVUV, ANumeroGroupeVUV));
}
TCardinalDynArray TXiRelationGroupeEleveVUV_Base::NumerosArticlesDEleveVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleveVUVEtGroupeVUV, Valeur(&RG::NumeroEleveVUV, ANumero));
}
TCardinalDynArray TXiRelationGroupeEleveVUV_Base::NumerosArticlesDeGroupeVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParGroupeVUVEtEleveVUV, Valeur(&RG::NumeroGroupeVUV, ANumero));
}
TCardinalDynArray TXiRelationGroupeEleveVUV_Base::NumerosGroupesGEPDEleveVUVNumero(uint32_t ANumero) {
  return AutreCote(FIndexParEleveVUVEtGroupeVUV, Valeur(&RG::NumeroEleveVUV, ANumero), &RG::NumeroGroupeVUV);
}
TCardinalDynArray TXiRelationGroupeEleveVUV_Base::NumerosElevesVUVDeGroupeVUVNumero(uint32_t ANumero) {
  return AutreCote(FIndexParGroupeVUVEtEleveVUV, Valeur(&RG::NumeroGroupeVUV, ANumero), &RG::NumeroEleveVUV);
}

void TXiRelationGroupeEleveVUV::InitialiserArticle(TypeRelationGroupeEleveVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroEleveVUV = 0;
  AArticle.NumeroGroupeVUV = 0;
}

// --- options

using RM = TypeRelationMatiereEleveVUV;

TXiRelationMatiereEleveVUV_Base::TXiRelationMatiereEleveVUV_Base(TXiEleveVUV* ATableEleveVUV,
                                                                 TXiMatiereVUV* ATableMatiereVUV)
    : TXiRelation_Base<RM>({ATableEleveVUV, ATableMatiereVUV}),
      FTableEleveVUV(ATableEleveVUV),
      FTableMatiereVUV(ATableMatiereVUV) {
  FIndexParEleveVUVRangEtMatiereVUV = Index(2);
}

uint32_t TXiRelationMatiereEleveVUV_Base::NumeroArticleDEleveVUVRangEtMatiereVUV(uint32_t ANumeroEleveVUV,
                                                                                uint32_t ARang,
                                                                                uint32_t ANumeroMatiereVUV) {
  return NumeroParCle(FIndexParEleveVUVRangEtMatiereVUV, Valeur(&RM::NumeroEleveVUV, ANumeroEleveVUV),
                      Valeur(&RM::Rang, ARang), Valeur(&RM::NumeroMatiereVUV, ANumeroMatiereVUV));
}
TCardinalDynArray TXiRelationMatiereEleveVUV_Base::NumerosArticlesDEleveVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEleveVUVRangEtMatiereVUV, Valeur(&RM::NumeroEleveVUV, ANumero));
}
TCardinalDynArray TXiRelationMatiereEleveVUV_Base::NumerosArticlesDeMatiereVUVNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&RM::NumeroMatiereVUV, ANumero));
}

}  // namespace kvo
