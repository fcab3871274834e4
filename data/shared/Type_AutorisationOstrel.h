#pragma once
// The rights of a teacher in the grade-book product's client, and their older
// stored forms (QRNAvant11 and QRNAvant12: the same 15 bytes).
#include <cstddef>

#include "data/shared/Type_AutorisationModeEnseignant.h"

namespace kvo {

#pragma pack(push, 1)
struct TypeAutorisationOstrel {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesOrientation;
  Bool8 AccesHistorique;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  Bool8 SaisirNiveauA2;
  Bool8 SaisirB2i;
  TypeAutorisationProfPrincipal AutProfPrincipal;
};
#pragma pack(pop)
KVO_RECORD(TypeAutorisationOstrel, KVO_FIELD(SaisieNotes), KVO_FIELD(CreationSousService), KVO_FIELD(AccesOrientation),
           KVO_FIELD(AccesHistorique), KVO_FIELD(AccesAssistantSaisie), KVO_FIELD(AccesCorrecteurOrthographique),
           KVO_FIELD(SaisirNiveauA2), KVO_FIELD(SaisirB2i), KVO_FIELD(AutProfPrincipal))
static_assert(sizeof(TypeAutorisationOstrel) == 15 && offsetof(TypeAutorisationOstrel, AutProfPrincipal) == 8);

// The older forms hold the same fields at the same places.
struct TypeNetAutorisationOstrelQRNAvant12 : TypeAutorisationOstrel {};
struct TypeNetAutorisationOstrelQRNAvant11 : TypeAutorisationOstrel {};
static_assert(sizeof(TypeNetAutorisationOstrelQRNAvant12) == 15 && sizeof(TypeNetAutorisationOstrelQRNAvant11) == 15);

inline TypeAutorisationOstrel Convertir(const TypeNetAutorisationOstrelQRNAvant12& AAncien) { return AAncien; }
inline TypeAutorisationOstrel Convertir(const TypeNetAutorisationOstrelQRNAvant11& AAncien) { return AAncien; }

}  // namespace kvo
