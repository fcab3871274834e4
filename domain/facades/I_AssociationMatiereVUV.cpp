#include "domain/facades/I_AssociationMatiereVUV.h"

#include "data/objects/BaseXiKVO.h"
#include "data/shared/TableTav_RelationMatiereMatiereVUV.h"

namespace kvo {

uint32_t NumeroMatiereAssocieeALaMatiereVUVNumero(uint32_t ANumeroMatiereVUV) {
  if (IPtr<IAssociationMatiereVUV> a = GetAssociationMatiereVUV())
    return a->NumeroMatiereAssocieeALaMatiereVUVNumero(ANumeroMatiereVUV);
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FRelationMatiereMatiereVUV) return 0;
  const TCardinalDynArray matieres =
      base->FRelationMatiereMatiereVUV->NumerosMatieresDeMatiereVUVNumero(ANumeroMatiereVUV);
  return matieres.empty() ? 0 : matieres.front();
}

}  // namespace kvo
