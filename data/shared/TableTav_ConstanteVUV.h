#pragma once
// The constants of the school year of the national school-administration
// files: weeks, the meal sequence and the day's sequences. Any number of
// articles, no lookup.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_SequencesEtDurees.h"

namespace kvo {

struct TypeConstanteVUV {
  uint32_t Ident;
  uint32_t NombreSemainesAnnuelles;
  uint32_t DebutSequenceRepas;
  uint32_t DureeSequenceRepas;
  TypeSequencesEtDurees SequenceEtDuree;
};
KVO_ARTICLE(TableTav_ConstanteVUV, TypeConstanteVUV, KVO_FIELD(Ident), KVO_FIELD(NombreSemainesAnnuelles), KVO_FIELD(DebutSequenceRepas), KVO_FIELD(DureeSequenceRepas), KVO_FIELD(SequenceEtDuree))

class TXiConstanteVUV_Base : public TXiClientServeur<TypeConstanteVUV> {
  KVO_CLASS(TXiConstanteVUV_Base, TXiClientServeur<TypeConstanteVUV>)

 public:

 protected:
  ~TXiConstanteVUV_Base() override = default;
};

class TXiConstanteVUV : public TXiConstanteVUV_Base {
  KVO_CLASS(TXiConstanteVUV, TXiConstanteVUV_Base)

 public:
  static TXiConstanteVUV* CreerTableIndexee() { return Create<TXiConstanteVUV>(); }

 protected:
  ~TXiConstanteVUV() override = default;
};

}  // namespace kvo
