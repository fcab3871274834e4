#pragma once
// The products of the family that write base files; a base file's reader
// class tells which product it belongs to.
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeProduitVarnholt, uint8_t, PVH_NONASSIGNE, PVH_TAVRIN, PVH_KVO, PVH_QUIRANE, PVH_OX,
         PVH_BASEUTILISATEUR, PVH_TEST, PVH_OUTIL)
static_assert(sizeof(TypeProduitVarnholt) == 1);

// The products that exchange messages: PVH_KVO .. PVH_OX.
using TypeProduitMessage = TypeProduitVarnholt;
using TypeProduitsMessage = TSet<TypeProduitVarnholt, 2, 4>;

}  // namespace kvo
