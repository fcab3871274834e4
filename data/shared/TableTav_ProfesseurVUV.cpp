#include "data/shared/TableTav_ProfesseurVUV.h"

namespace kvo {

template class TXiClientServeur<TypeProfesseurVUV>;

using R = TypeProfesseurVUV;

TXiProfesseurVUV_Base::TXiProfesseurVUV_Base(TXiDisciplineVUV* ATableDisciplineVUV,
                                             TXiEtablissementBase* ATableEtablissementBase)
    : TXiRelation_Base<R>({ATableDisciplineVUV, ATableEtablissementBase}),
      FTableDisciplineVUV(ATableDisciplineVUV),
      FTableEtablissementBase(ATableEtablissementBase) {
  FIndexParEtablissementNomEtPrenom = Index(2);
  FIndexParEtablissementEtNumeroIndividu = Index(3);
}

uint32_t TXiProfesseurVUV_Base::NumeroArticleDEtablissementEtNumeroIndividu(uint32_t ANumeroEtablissementBase,
                                                                            const Type_ChaineCourte10& ANumeroIndividu) {
  return NumeroParCle(FIndexParEtablissementEtNumeroIndividu,
                      Valeur(&R::NumeroEtablissementBase, ANumeroEtablissementBase),
                      Valeur(&R::NumeroIndividu, ANumeroIndividu));
}

TCardinalDynArray TXiProfesseurVUV_Base::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtablissementEtNumeroIndividu, Valeur(&R::NumeroEtablissementBase, ANumero));
}

TCardinalDynArray TXiProfesseurVUV_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParParcours(this, Valeur(&R::NumeroDiscipline, ANumero));
}

void TXiProfesseurVUV::InitialiserArticle(TypeProfesseurVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroDiscipline = 0;
  AArticle.NumeroEtablissementBase = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
  AArticle.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
}

}  // namespace kvo
