#pragma once
// A (resource kind, article number) pair: ordered by kind, then by number,
// both unsigned. The (kind, number) lists and sets sort and search with it.
#include <compare>
#include <cstddef>
#include <cstdint>

#include "core/rtl/TypeInfo.h"

namespace kvo {

struct TypeGenreRessourceEtNumero {
  uint8_t Genre = 0;
  uint32_t Numero = 0;

  friend constexpr bool operator==(const TypeGenreRessourceEtNumero&, const TypeGenreRessourceEtNumero&) = default;
  friend constexpr std::strong_ordering operator<=>(const TypeGenreRessourceEtNumero& A,
                                                    const TypeGenreRessourceEtNumero& B) {
    if (auto c = A.Genre <=> B.Genre; c != 0) return c;
    return A.Numero <=> B.Numero;
  }
};
static_assert(sizeof(TypeGenreRessourceEtNumero) == 8);
static_assert(offsetof(TypeGenreRessourceEtNumero, Numero) == 4);

KVO_RECORD(TypeGenreRessourceEtNumero, KVO_FIELD(Genre), KVO_FIELD(Numero))

}  // namespace kvo
