#pragma once
// A pupil's birth information, held inline in the pupils' records, and its
// stored form (21 packed bytes, little-endian, references as idents).
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "core/rtl/TypeInfo.h"
#include "core/rtl/Types.h"

namespace kvo {

struct TypeInfoNaissance {
  TDateTime Date;                   // 0: not entered
  uint32_t NumeroVilleNaissance;    // towns; 0 none
  uint32_t NumeroPaysNat;           // countries; 0 none
  uint32_t NumeroPaysNaissance;     // countries; 0 none
  bool Sexe;                        // false male, true female
};
KVO_RECORD(TypeInfoNaissance, KVO_FIELD(Date), KVO_FIELD(NumeroVilleNaissance), KVO_FIELD(NumeroPaysNat),
           KVO_FIELD(NumeroPaysNaissance), KVO_FIELD(Sexe))

#pragma pack(push, 1)
struct TypeNetInfoNaissance {
  TDateTime Date;
  uint32_t IdentVilleNaissance;
  uint32_t IdentPaysNat;
  uint32_t IdentPaysNaissance;
  Bool8 Sexe;
};
#pragma pack(pop)
static_assert(std::endian::native == std::endian::little, "stored records are little-endian images");
static_assert(sizeof(TypeNetInfoNaissance) == 21);
static_assert(offsetof(TypeNetInfoNaissance, Date) == 0 && offsetof(TypeNetInfoNaissance, IdentVilleNaissance) == 8 &&
              offsetof(TypeNetInfoNaissance, IdentPaysNat) == 12 &&
              offsetof(TypeNetInfoNaissance, IdentPaysNaissance) == 16 && offsetof(TypeNetInfoNaissance, Sexe) == 20);

// The stored form with the references as they are: the stored tables turn
// numbers into idents before writing and back after reading.
TypeNetInfoNaissance VersNetInfoNaissance(const TypeInfoNaissance& AInfo);
TypeInfoNaissance DepuisNetInfoNaissance(const TypeNetInfoNaissance& ANet);

}  // namespace kvo
