#include "data/shared/TableTav_MatiereVUV.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeMatiereVUV>;

using R = TypeMatiereVUV;

TXiMatiereVUV_Base::TXiMatiereVUV_Base(TXiEtablissementBase* ATableEtablissementBase)
    : FTableEtablissementBase(ATableEtablissementBase) {
  FIndexParEtablissementBaseEtCode = CreerIndex(true, {"NumeroEtablissementBase", "Code"}, 2);
  FIndexParEtablissementBaseEtMatricule = CreerIndex(true, {"NumeroEtablissementBase", "Matricule"}, 3);
  FIndexParLibelleLong = CreerIndex(false, {"LibelleLong"}, 4);
  FIndexParLibelle = CreerIndex(false, {"Libelle"}, 5);
}

void TXiMatiereVUV_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroEtablissementBase"), FTableEtablissementBase, false);
}

uint32_t TXiMatiereVUV_Base::NumeroArticleDEtablissementBaseEtCode(uint32_t ANumeroEtablissementBase,
                                                                   const Type_ChaineCourte6& ACode) {
  return NumeroParCle(FIndexParEtablissementBaseEtCode, Valeur(&R::NumeroEtablissementBase, ANumeroEtablissementBase),
                      Valeur(&R::Code, ACode));
}

uint32_t TXiMatiereVUV_Base::NumeroArticleDEtablissementBaseEtMatricule(uint32_t ANumeroEtablissementBase,
                                                                        const Type_ChaineCourte6& AMatricule) {
  return NumeroParCle(FIndexParEtablissementBaseEtMatricule,
                      Valeur(&R::NumeroEtablissementBase, ANumeroEtablissementBase), Valeur(&R::Matricule, AMatricule));
}

TCardinalDynArray TXiMatiereVUV_Base::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParEtablissementBaseEtMatricule, Valeur(&R::NumeroEtablissementBase, ANumero));
}

void TXiMatiereVUV::InitialiserArticle(TypeMatiereVUV& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroEtablissementBase = FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
}

}  // namespace kvo
