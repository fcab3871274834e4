#pragma once
// Head counts of the parts of the VUV divisions: the count the national
// data gives, or else the present pupils of a VUV group who belong to the
// part's division. Nothing here writes.
#include <cstdint>

#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/tables/TableKVO_EleveVUV.h"
#include "data/tables/TableKVO_ServiceVUV.h"

namespace kvo {

class TRequetesStructuresVUV : public TRequetesXi {
  KVO_CLASS(TRequetesStructuresVUV, TRequetesXi)

 public:
  // The tables are the base's; none is owned.
  TRequetesStructuresVUV(TXiDivisionVUV* AXiDivisionVUV, TXiRelationGroupeDivisionVUV* AXiRelationGroupeDivisionVUV,
                         TXiRelationGroupeEleveVUV* AXiRelationGroupeEleveVUV, TXiEleveVUV* AXiEleveVUV)
      : FXiDivisionVUV(AXiDivisionVUV),
        FXiRelationGroupeDivisionVUV(AXiRelationGroupeDivisionVUV),
        FXiRelationGroupeEleveVUV(AXiRelationGroupeEleveVUV),
        FXiEleveVUV(AXiEleveVUV) {}

  // 0 unless ANumeroPartieVUV is a part. Its own head count when not 0;
  // otherwise, with a VUV group (not 0), the group's pupils who have not
  // left the establishment today and belong to the division holding the
  // part (none while the part belongs to no division). A pupil of the group that does not exist raises
  // EExceptionArticleInexistant.
  uint32_t EffectifDePartieVUVNumero(uint32_t ANumeroPartieVUV, uint32_t ANumeroGroupeVUV) const;

 protected:
  ~TRequetesStructuresVUV() override = default;

 private:
  TXiDivisionVUV* FXiDivisionVUV;
  TXiRelationGroupeDivisionVUV* FXiRelationGroupeDivisionVUV;
  TXiRelationGroupeEleveVUV* FXiRelationGroupeEleveVUV;
  TXiEleveVUV* FXiEleveVUV;
};

}  // namespace kvo
