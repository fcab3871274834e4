#pragma once
// A pupil's school-administration data for one school year, held inline in
// the pupils' records for the current and the previous year, and their
// stored forms (67 and 134 packed bytes, little-endian, references as
// idents). The leave regime is never 0: a new yearly record names the empty
// leave regime.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/TypeInfo.h"
#include "core/rtl/Types.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/Type_GenreAnnee.h"

namespace kvo {

struct TypeInfoAnnee {
  uint32_t NumeroMEF;           // 0 none
  bool Redoublant;
  uint32_t NumeroRegimeEleve;   // 0 none
  uint32_t NumeroRegimeSortie;  // never 0
  uint32_t NumeroStatutEleve;   // 0 none
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  Type_ChaineCourte16 NomClasse;
};
KVO_RECORD(TypeInfoAnnee, KVO_FIELD(NumeroMEF), KVO_FIELD(Redoublant), KVO_FIELD(NumeroRegimeEleve),
           KVO_FIELD(NumeroRegimeSortie), KVO_FIELD(NumeroStatutEleve), KVO_FIELD(DateDebutScolarite),
           KVO_FIELD(DateFinScolarite), KVO_FIELD(NomClasse))

// IA_EnCours first.
using TypeInfosAnnees = TEnumArray<TypeGenreAnnee, TypeInfoAnnee>;

#pragma pack(push, 1)
struct TypeNetInfoAnnee {
  uint32_t IdentMEF;
  Bool8 Redoublant;
  uint32_t IdentRegimeEleve;
  uint32_t IdentRegimeSortie;
  uint32_t IdentStatutEleve;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  Type_ChaineCourte16 NomClasse;
};
#pragma pack(pop)
using TypeNetInfosAnnees = TEnumArray<TypeGenreAnnee, TypeNetInfoAnnee>;
static_assert(std::endian::native == std::endian::little, "stored records are little-endian images");
static_assert(sizeof(TypeNetInfoAnnee) == 67 && sizeof(TypeNetInfosAnnees) == 134);
static_assert(offsetof(TypeNetInfoAnnee, IdentMEF) == 0 && offsetof(TypeNetInfoAnnee, Redoublant) == 4 &&
              offsetof(TypeNetInfoAnnee, IdentRegimeEleve) == 5 && offsetof(TypeNetInfoAnnee, IdentRegimeSortie) == 9 &&
              offsetof(TypeNetInfoAnnee, IdentStatutEleve) == 13 &&
              offsetof(TypeNetInfoAnnee, DateDebutScolarite) == 17 &&
              offsetof(TypeNetInfoAnnee, DateFinScolarite) == 25 && offsetof(TypeNetInfoAnnee, NomClasse) == 33);

// The stored forms with the references as they are: the stored tables turn
// numbers into idents before writing and back after reading.
TypeNetInfoAnnee VersNetInfoAnnee(const TypeInfoAnnee& AInfo);
TypeNetInfosAnnees VersNetInfosAnnees(const TypeInfosAnnees& AInfos);
// A class name longer than 16 raises EConvertError and leaves AInfo(s) as
// they were.
void DepuisNetInfoAnnee(const TypeNetInfoAnnee& ANet, TypeInfoAnnee& AInfo);
void DepuisNetInfosAnnees(const TypeNetInfosAnnees& ANet, TypeInfosAnnees& AInfos);

}  // namespace kvo
