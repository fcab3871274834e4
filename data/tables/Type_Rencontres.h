#pragma once
// Parent-teacher meetings: the priority a meeting gets from the two wishes,
// and the packed 32-bit form in which the meeting placement keeps the reason
// of its last failure.
#include <cstdint>

#include "core/rtl/Enums.h"
#include "data/tables/Type_VoeuRencontre.h"

namespace kvo {

KVO_ENUM(TypePrioriteRencontre, uint8_t, PR1, PR2, PR3, PR4, PR5, PR6, PR7, PR8)

// PR1 (both indispensable) to PR8 (either side wants no meeting, or neither
// side more than optional).
TypePrioriteRencontre PrioriteRencontreDesVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve);

// --- reason of a placement failure

// Byte 0 of the packed form.
KVO_ENUM(TypeGenreRaisonEchecRencontre, uint8_t, rerAucune, rerToutEssaye, rerParSaturation, rerParIndispoCroisee)

// Byte 1 of a saturation: the resource that has no free place left.
inline constexpr uint8_t cRessourceEchecRencontreProfesseur = 0;
inline constexpr uint8_t cRessourceEchecRencontreResponsable = 1;

struct TypeRaisonEchecRencontre {
  TypeGenreRaisonEchecRencontre Genre = TypeGenreRaisonEchecRencontre::rerAucune;
  // Saturation only: the resource's kind (another value: a resource of
  // another kind), and whether the gaps between meetings cause it.
  uint8_t GenreRessource = 0;
  bool ParInterRencontres = false;
  // Never packed: reads back as 0.
  uint32_t NumeroRessource = 0;

  friend bool operator==(const TypeRaisonEchecRencontre&, const TypeRaisonEchecRencontre&) = default;
};

// Little-endian bytes: kind, then for a saturation the resource kind and a
// 16-bit 1 or 0 for the gaps; 0 for the other kinds.
uint32_t CompacterRaisonEchecRencontre(const TypeRaisonEchecRencontre& ARaison);
// Any value decodes: an unknown kind reads as none, bytes 1 to 3 count only
// for a saturation (the gaps when their 16 bits are not 0).
TypeRaisonEchecRencontre DecompacterRaisonEchecRencontre(uint32_t AValeur);

}  // namespace kvo
