#pragma once
// Short sequence names with whether each is shown on screen and in print.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeDestinationLibelle, uint8_t, PourEcran, PourImpression)
using TypeTableauAffichageSequence = TEnumArray<TypeDestinationLibelle, bool>;

struct TypeSequenceGrille {
  uint32_t Ident;
  Type_ChaineCourte3 Nom;
  TypeTableauAffichageSequence AffichageSequence;
};
KVO_ARTICLE(TableTav_SequenceGrille, TypeSequenceGrille, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(AffichageSequence))

class TXiSequenceGrille_Base : public TXiClientServeur<TypeSequenceGrille> {
  KVO_CLASS(TXiSequenceGrille_Base, TXiClientServeur<TypeSequenceGrille>)

 protected:
  ~TXiSequenceGrille_Base() override = default;
};

class TXiSequenceGrille : public TXiSequenceGrille_Base {
  KVO_CLASS(TXiSequenceGrille, TXiSequenceGrille_Base)

 public:
  static TXiSequenceGrille* CreerTableIndexee() { return Create<TXiSequenceGrille>(); }

 protected:
  ~TXiSequenceGrille() override = default;
};

}  // namespace kvo
