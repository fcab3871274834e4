#pragma once
// The grid settings handed to the creation of a new base: the open days, the
// first day of the week, places per sequence, sequences per day and the
// sequence duration, with the new-base defaults of the country in force.
// Serialised as the serialisable header then 32 little-endian bytes:
// 0-6 open days (0/1), 7 zero, 8 first day, 12 places per sequence,
// 16 sequences per day (u32 each), 20-23 zero, 24 sequence duration (double).
//
//   IPtr<IParametrageCreationBase> p = Create<TParametrageCreationBaseKVO>(true);
//   netBase->CreerBaseMemoire(p.get(), true);
#include <array>

#include "core/objects/ObjetSerialisable.h"
#include "core/persistence/NetControleBase.h"
#include "data/objects/ParametresSelonPays.h"

namespace kvo {

inline constexpr int cTailleParametresGrilleNouvelleBase = 32;
std::array<uint8_t, cTailleParametresGrilleNouvelleBase> OctetsParametresGrille(
    const TypeParametresGrilleNouvelleBase& AParametres);
// Raises EReadError when a flag byte or a padding byte is out of range: a
// record out of step is never taken.
TypeParametresGrilleNouvelleBase ParametresGrilleDepuisOctets(const uint8_t* AOctets);

class TParametrageCreationBaseKVO : public TObjetSerialisable, public IParametrageCreationBase {
  KVO_CLASS_SERIALISABLE(TParametrageCreationBaseKVO, TObjetSerialisable)
  KVO_IMPLEMENTS(IParametrageCreationBase)

 public:
  explicit TParametrageCreationBaseKVO(bool ADetacher);

  // Initialises the new base's grid and site settings from these.
  void ParametrerCreationBase(TNetBase* ANetBase) override;
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  TypeParametresGrilleNouvelleBase FParametresGrilleNouvelleBase;

 protected:
  ~TParametrageCreationBaseKVO() override = default;
};

}  // namespace kvo
