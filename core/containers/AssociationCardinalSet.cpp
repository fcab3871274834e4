#include "core/containers/AssociationCardinalSet.h"

namespace kvo {

template class TEMPLATE_ASSOC<uint32_t, TypeByteSet, TTraitsElement<uint32_t>, TTraitsByteSetAssoc>;

TypeByteSet TAssociationCardinalSet::Ranger(uint32_t ACle, const TypeByteSet& ASet) {
  SetValeur(ACle, ASet);
  return ASet;
}

TypeByteSet TAssociationCardinalSet::Inclure(uint32_t ACle, int32_t AByte) {
  TypeByteSet s = GetValeur(ACle);
  if (AByte >= 0 && AByte <= 255) s.Inclure(uint8_t(AByte));
  return Ranger(ACle, s);
}

TypeByteSet TAssociationCardinalSet::Exclure(uint32_t ACle, int32_t AByte) {
  TypeByteSet s = GetValeur(ACle);
  if (AByte >= 0 && AByte <= 255) s.Exclure(uint8_t(AByte));
  return Ranger(ACle, s);
}

TypeByteSet TAssociationCardinalSet::AjouterSet(uint32_t ACle, const TypeByteSet& ASet) {
  return Ranger(ACle, GetValeur(ACle) + ASet);
}

TypeByteSet TAssociationCardinalSet::EnleverSet(uint32_t ACle, const TypeByteSet& ASet) {
  return Ranger(ACle, GetValeur(ACle) - ASet);
}

}  // namespace kvo
