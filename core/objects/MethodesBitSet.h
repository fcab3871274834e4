#pragma once
// Bit sets held as arrays of 32-bit words: bit N is bit N mod 32 of word
// N div 32, the form the exchange records and the meeting unavailability maps
// store.
#include <cstdint>
#include <span>

namespace kvo {

struct TMethodesBitSet {
  // The bit AIndiceBit of ABitSet. No range check: the caller passes a bit
  // within the set.
  static bool BitIsIncluded(uint16_t AIndiceBit, std::span<const uint32_t> ABitSet) {
    return (ABitSet[AIndiceBit / 32u] >> (AIndiceBit % 32u)) & 1u;
  }
};

}  // namespace kvo
