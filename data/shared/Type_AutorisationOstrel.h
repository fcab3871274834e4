#pragma once
// The rights of a teacher in the grade-book product's client, and their older
// stored forms (QRNAvant11 and QRNAvant12: the same 15 bytes; before 10.0.0,
// 13 bytes).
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

// The form before 10.0.0: no A2 / B2i rights of its own, and its principal
// teacher's record of that time.
struct TypeAutorisationOstrel9_0 {
  Bool8 SaisieNotes;
  Bool8 CreationSousService;
  Bool8 AccesOrientation;
  Bool8 AccesHistorique;
  Bool8 AccesAssistantSaisie;
  Bool8 AccesCorrecteurOrthographique;
  TypeAutorisationProfPrincipal9_0 AutProfPrincipal;
};
static_assert(sizeof(TypeAutorisationOstrel9_0) == 13 && offsetof(TypeAutorisationOstrel9_0, AutProfPrincipal) == 6);

inline TypeAutorisationOstrel Convertir(const TypeNetAutorisationOstrelQRNAvant12& AAncien) { return AAncien; }
inline TypeAutorisationOstrel Convertir(const TypeNetAutorisationOstrelQRNAvant11& AAncien) { return AAncien; }
// The rights of the same name; the others False.
inline TypeAutorisationOstrel Convertir(const TypeAutorisationOstrel9_0& AAncien) {
  TypeAutorisationOstrel r{};
  r.SaisieNotes = AAncien.SaisieNotes;
  r.CreationSousService = AAncien.CreationSousService;
  r.AccesOrientation = AAncien.AccesOrientation;
  r.AccesHistorique = AAncien.AccesHistorique;
  r.AccesAssistantSaisie = AAncien.AccesAssistantSaisie;
  r.AccesCorrecteurOrthographique = AAncien.AccesCorrecteurOrthographique;
  const TypeAutorisationProfPrincipal9_0& pp = AAncien.AutProfPrincipal;
  r.AutProfPrincipal.SaisieAppGenerale = pp.SaisieAppGenerale;
  r.AutProfPrincipal.ModifAppAutresProfs = pp.ModifAppAutresProfs;
  r.AutProfPrincipal.ModifPhotoEleve = pp.ModifPhotoEleve;
  r.AutProfPrincipal.ImpressionBulletin = pp.ImpressionBulletin;
  r.AutProfPrincipal.SaisieOrientation = pp.SaisieOrientation;
  r.AutProfPrincipal.ModifierMaquetteReleve = pp.ModifierMaquetteReleve;
  return r;
}

}  // namespace kvo
