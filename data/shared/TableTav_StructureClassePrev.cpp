#include "data/shared/TableTav_StructureClassePrev.h"

#include "data/tables/RelationsXi.h"

namespace kvo {

template class TXiClientServeur<TypeStructureClassePrev>;

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ATableDiscipline)
    : FTableDiscipline(ATableDiscipline) {
  FIndexParDiscipline = CreerIndex(false, {"NumeroDiscipline"}, 2);
}

void TXiStructureClassePrev_Base::InitialiserReferencement() {
  inherited::InitialiserReferencement();
  DeclarerReference(QStringLiteral("NumeroDiscipline"), FTableDiscipline, true);
}

TCardinalDynArray TXiStructureClassePrev_Base::NumerosArticlesDeDisciplineNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParDiscipline, Valeur(&TypeStructureClassePrev::NumeroDiscipline, ANumero));
}

void TXiStructureClassePrev::InitialiserArticle(TypeStructureClassePrev& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.NumeroDiscipline = 0;
  AArticle.Effectif = -1;
  AArticle.NombreStructures = cNombreStructuresNonSaisi;
}

}  // namespace kvo
