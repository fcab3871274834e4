#pragma once
// The screens that offer a message model; stored as an integer (the set's byte).
#include <cstdint>

#include "core/objects/Type_ProduitVarnholt.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeOptionVisibiliteMessage, uint8_t, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS)
using TypeOptionsVisibiliteMessage = TSet<TypeOptionVisibiliteMessage>;
static_assert(sizeof(TypeOptionsVisibiliteMessage) == 1 && sizeof(TypeProduitsMessage) == 1);

// A set held as an integer: its byte.
inline int32_t OptionsVisibiliteMessageEnEntier(TypeOptionsVisibiliteMessage AOptions) {
  return int32_t(*reinterpret_cast<const uint8_t*>(&AOptions));
}

}  // namespace kvo
