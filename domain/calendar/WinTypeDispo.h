#pragma once
// The per-place arrays of a resource's annual and weekly grids, the packed
// 32-bit cell they hold, the diagnostics of meetings per place, and the
// colours in which unavailabilities, soft unavailabilities and wishes are drawn.
//
// A cell holds in bits 0-23 its value (the number of the course on the place,
// 0 when free, cValeurPlusieursCours when several courses are there; in a
// room-group grid a count of courses) and in bits 24-30 the availability kinds.
#include <array>
#include <cstdint>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Set.h"
#include "core/rtl/Types.h"

namespace kvo {

// The places of a grid week that an array holds.
inline constexpr uint32_t cPlacesMaxGrille = 16384;

inline constexpr uint32_t cMasqueValeur = 0x00FFFFFF;
// The value of a place that several courses occupy, and the highest value a
// cell can hold: course numbers from it on cannot be written.
inline constexpr uint32_t cValeurPlusieursCours = cMasqueValeur;
inline constexpr uint32_t cBitPrioriteToutesSemaines = 1u << 24;  // a priority covers every week folded
inline constexpr uint32_t cBitPriorite2 = 1u << 25;
inline constexpr uint32_t cBitPriorite1 = 1u << 26;
inline constexpr uint32_t cBitComplet = 1u << 27;  // the same kinds on every week (or resource) folded
inline constexpr uint32_t cBitVoeu = 1u << 28;
inline constexpr uint32_t cBitIndispoSouple = 1u << 29;
inline constexpr uint32_t cBitIndispoDure = 1u << 30;
inline constexpr uint32_t cMasqueGenres = 0x7F000000;  // bits 24-30

inline constexpr uint32_t ValeurCellule(uint32_t ACellule) { return ACellule & cMasqueValeur; }
inline constexpr uint32_t GenresCellule(uint32_t ACellule) { return ACellule & cMasqueGenres; }

// One grid week of cells (TypeSimpleKvOJourRessource) and the pair of week A
// and week B of the course grids (TypeKVOCours, TypeOccupation).
using TypeSimpleKvOJourRessource = std::array<uint32_t, cPlacesMaxGrille>;
struct TypeKVOCours {
  TypeSimpleKvOJourRessource* Semaines[2] = {nullptr, nullptr};
};
using TypeOccupation = TypeKVOCours;

// Callbacks that change one packed cell.
using TypeOperationDispo = void (*)(uint32_t& ACellule, uint32_t AValeur);
// Adds 1 to the value, keeping the kinds (a full value stays full).
void OperationIncrementerValeur(uint32_t& ACellule, uint32_t AValeur);
// Replaces the value by the low 24 bits of AValeur, keeping the kinds.
void OperationRemplacerValeur(uint32_t& ACellule, uint32_t AValeur);

// Diagnostics of the meetings of parents and teachers, per place.
KVO_ENUM(TypeDiagnosticRencontre, uint8_t, DRencontre, DRencontreVerrouille, DRencontreObligatoire,
         DIndisponibleRencontre, DRencontreProf, DCoursGenantRencontre, DRencontreAutre)
using TypeDiagnosticsRencontre = TSet<TypeDiagnosticRencontre>;
using TypeSimpleDiagRessourceRencontre = std::array<TypeDiagnosticsRencontre, cPlacesMaxGrille>;
using TypeDiagnosticRessourceRencontre = TypeSimpleDiagRessourceRencontre*;

// The colour options: their accessibility flag picks the shades drawn for
// people who tell red from green badly. Registered by the display layer.
KVO_INTERFACE(IOptionsCouleurs, IInterface, "{2DC114FB-30CC-454C-8FE0-B4AD45F17FB0}")
  virtual bool GetAccessibilite() = 0;
};
inline IPtr<IOptionsCouleurs> GetOptionsCouleurs() { return ExtensionDe<IOptionsCouleurs>(); }

// A colour from its red, green and blue components (red in the low byte).
inline constexpr TColor CouleurRGB(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
  return TColor(uint32_t(ARouge) | (uint32_t(AVert) << 8) | (uint32_t(ABleu) << 16));
}

// Fill shades (legend, cells filling whole places).
TColor CouleurTypeDispo1();  // unavailable
TColor CouleurTypeDispo2();  // wish
TColor CouleurTypeDispo3();  // soft unavailability
// Dark shades (cells of grids drawn over the year).
TColor CouleurTypeDispo4();
TColor CouleurTypeDispo5();
TColor CouleurTypeDispo6();
// Line shades (frames of places of replacement and planning grids).
TColor CouleurTypeDispo7();
TColor CouleurTypeDispo8();
TColor CouleurTypeDispo9();

}  // namespace kvo
