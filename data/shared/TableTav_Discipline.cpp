#include "data/shared/TableTav_Discipline.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeDiscipline>;

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineVUV* ATableDisciplineVUV)
    : FTableDisciplineVUV(ATableDisciplineVUV) {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParDisciplineVUV = CreerIndex(false, {"NumeroDisciplineVUV"}, 3);
  FIndexParLibelle = CreerIndex(false, {"Libelle"}, 4);
  FIndexParLibelleEtNom = CreerIndex(false, {"Libelle", "Nom"}, 5);
}

void TXiDiscipline_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroDisciplineVUV"), FTableDisciplineVUV, true);
}

uint32_t TXiDiscipline_Base::NumeroArticleDeNom(const Type_ChaineCourte8& ANom) {
  return NumeroParCle(FIndexParNom, Valeur(&TypeDiscipline::Nom, ANom));
}

TCardinalDynArray TXiDiscipline_Base::NumerosArticlesDeDisciplineVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDisciplineVUV, Valeur(&TypeDiscipline::NumeroDisciplineVUV, ANumero));
}

void TXiDiscipline::InitialiserArticle(TypeDiscipline& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroDisciplineVUV = 0;
}

}  // namespace kvo
