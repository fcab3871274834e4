#include "data/objects/RequetesStructuresVUV.h"

namespace kvo {

uint32_t TRequetesStructuresVUV::EffectifDePartieVUVNumero(uint32_t ANumeroPartieVUV, uint32_t ANumeroGroupeVUV) const {
  TypeDivisionVUV partie;
  if (!FXiDivisionVUV->TryGet(ANumeroPartieVUV, partie) || !partie.Partie) return 0;
  if (partie.Effectif != 0 || ANumeroGroupeVUV == 0) return partie.Effectif;
  const uint32_t division = FXiRelationGroupeDivisionVUV->NumeroDivisionVUVDePartieVUVNumero(ANumeroPartieVUV);
  // a part tied to no division would otherwise count the pupils without one
  if (division == 0) return 0;
  uint32_t r = 0;
  for (uint32_t e : FXiRelationGroupeEleveVUV->NumerosElevesVUVDeGroupeVUVNumero(ANumeroGroupeVUV)) {
    const TypeEleveVUV eleve = FXiEleveVUV->Get(e);
    if (!FXiEleveVUV->AQuitteLEtablissement(e, TDateTime()) && eleve.NumeroDivision == division) ++r;
  }
  return r;
}

}  // namespace kvo
