#include "data/shared/TableTav_RelationMatiereMatiereVUV.h"

namespace kvo {

template class TXiClientServeur<TypeRelationMatiereMatiereVUV>;

using R = TypeRelationMatiereMatiereVUV;

TXiRelationMatiereMatiereVUV_Base::TXiRelationMatiereMatiereVUV_Base(TXiMatiere* ATableMatiere,
                                                                     TXiMatiereVUV* ATableMatiereVUV)
    : TXiRelation_Base<R>({ATableMatiere, ATableMatiereVUV}),
      FTableMatiere(ATableMatiere),
      FTableMatiereVUV(ATableMatiereVUV) {
  FIndexParMatiereEtMatiereVUV = Index(2);
  FIndexParMatiereVUVEtMatiere = Index(3);
}

uint32_t TXiRelationMatiereMatiereVUV_Base::NumeroArticleDeMatiereEtMatiereVUV(uint32_t ANumeroMatiere,
                                                                               uint32_t ANumeroMatiereVUV) {
  return NumeroParCle(FIndexParMatiereEtMatiereVUV, Valeur(&R::NumeroMatiere, ANumeroMatiere),
                      Valeur(&R::NumeroMatiereVUV, ANumeroMatiereVUV));
}

uint32_t TXiRelationMatiereMatiereVUV_Base::NumeroArticleDeMatiereVUVEtMatiere(uint32_t ANumeroMatiereVUV,
                                                                               uint32_t ANumeroMatiere) {
  return NumeroParCle(FIndexParMatiereVUVEtMatiere, Valeur(&R::NumeroMatiereVUV, ANumeroMatiereVUV),
                      Valeur(&R::NumeroMatiere, ANumeroMatiere));
}

TCardinalDynArray TXiRelationMatiereMatiereVUV_Base::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereEtMatiereVUV, Valeur(&R::NumeroMatiere, ANumero));
}

TCardinalDynArray TXiRelationMatiereMatiereVUV_Base::NumerosArticlesDeMatiereVUVNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParMatiereVUVEtMatiere, Valeur(&R::NumeroMatiereVUV, ANumero));
}

TCardinalDynArray TXiRelationMatiereMatiereVUV_Base::NumerosMatieresVUVDeMatiereNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereEtMatiereVUV, Valeur(&R::NumeroMatiere, ANumero), &R::NumeroMatiereVUV);
}

TCardinalDynArray TXiRelationMatiereMatiereVUV_Base::NumerosMatieresDeMatiereVUVNumero(uint32_t ANumero) {
  return AutreCote(FIndexParMatiereVUVEtMatiere, Valeur(&R::NumeroMatiereVUV, ANumero), &R::NumeroMatiere);
}

uint32_t TXiRelationMatiereMatiereVUV::NumeroMatiereVUVDeMatiereEtDEtablissement(uint32_t ANumeroMatiere,
                                                                                uint32_t ANumeroEtablissement) {
  for (uint32_t n : NumerosMatieresVUVDeMatiereNumero(ANumeroMatiere)) {
    if (n == 0 || !FTableMatiereVUV) continue;
    const TypeMatiereVUV* m = FTableMatiereVUV->Contenu(n);
    if (m && m->NumeroEtablissementBase == ANumeroEtablissement) return n;
  }
  return 0;
}

}  // namespace kvo
