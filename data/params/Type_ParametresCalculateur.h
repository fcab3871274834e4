#pragma once
// The types of the calculator settings block: multi-calculation ranges,
// fortnight options, daily subject-weight limits, constraint relaxations,
// optimiser priorities, and the conversions of their sets to the numbers
// that commands and the stored block carry. The placement weights
// (TypeGenreOption, TypeOptions) are the country defaults' own.
//
//   uint32_t n = TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(options);   // bit n = member n
//   int64_t d = TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(diagnostics);  // five members only
#include <array>
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "data/objects/ParametresSelonPays.h"
#include "data/tables/Type_Diagnostic.h"

namespace kvo {

struct TypeBornesMultiCalcul {
  int32_t Debut = 0;
  int32_t Fin = 0;
  int32_t Pas = 0;
  bool operator==(const TypeBornesMultiCalcul&) const = default;
};
// Criteria 1 to 9 at indexes 0 to 8.
inline constexpr uint32_t cNombreCriteresMultiCalcul = 9;
using TypeOptionsMultiCalcul = std::array<TypeBornesMultiCalcul, cNombreCriteresMultiCalcul>;

KVO_ENUM(TypeOptionCalculQuinzaines, uint8_t, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireMatiereStrictChaqueQuinzaine,
         oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = TSet<TypeOptionCalculQuinzaines>;

struct TypeInfosPoids {
  uint32_t LimiteMax = 0;
  uint32_t LimiteMatin = 0;
  uint32_t LimiteJournee = 0;
  uint32_t LimiteApMidi = 0;
  bool operator==(const TypeInfosPoids&) const = default;
};

// Parent-teacher meetings grouped by teacher, by parent.
KVO_ENUM(TypeRegroupementRencontreElement, uint8_t, rrProfs, rrResponsables)
using TypeRegroupementRencontre = TSet<TypeRegroupementRencontreElement>;

KVO_ENUM(TypeGenreAssouplissement, uint8_t, aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
         aspDemiJourneesTravailleesProf, aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
         aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB, aspPoidsPedagogiqueJournee,
         aspJoursEcourtesGarantisProf, aspJoursEcourtesGarantisClasse)
struct TypeAssouplissement {
  bool Actif = false;
  uint8_t NbViolations = 0;
  int8_t Seuil1 = 0;
  int8_t Seuil2 = 0;
  bool operator==(const TypeAssouplissement&) const = default;
};
using TypeTableauAssouplissements = TEnumArray<TypeGenreAssouplissement, TypeAssouplissement>;

KVO_ENUM(TypeChoixOptim, uint8_t, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
// Three choices in priority order.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
KVO_ENUM(TypeTypeOptim, uint8_t, ttoProfs, ttoClasses)
using TypePrioritesOptimisation = TEnumArray<TypeTypeOptim, TypeListePrioOptim>;

KVO_ENUM(TypeStatutOptionsEtalementCours, uint8_t, cEtalementCoursDefaut, cEtalementCoursSecondaire,
         cEtalementCoursCustom)

using TypeDiagnostics = TSet<TypeDiagnostic>;

// A set of at most 32 members from ordinal 0 as a number, bit n for member
// n; the numbers keep only the bits of existing members.
template <class TEnsemble>
struct TMethodesSetOf {
  static_assert(TEnsemble::kMin == 0 && TEnsemble::kMax < 32);
  static constexpr uint32_t cMasque = uint32_t((uint64_t(1) << (TEnsemble::kMax + 1)) - 1);

  static uint32_t EnsembleEnCardinal(const TEnsemble& AEnsemble) {
    uint32_t r = 0;
    for (int i = 0; i < TEnsemble::kOctets; ++i) r |= uint32_t(AEnsemble.Octets[i]) << (8 * i);
    return r & cMasque;
  }
  static TEnsemble CardinalEnEnsemble(uint32_t AValeur) {
    AValeur &= cMasque;
    TEnsemble r;
    for (int i = 0; i < TEnsemble::kOctets; ++i) r.Octets[i] = uint8_t(AValeur >> (8 * i));
    return r;
  }
  // No bit beyond the members.
  static bool CheckValue(uint32_t AValeur) { return (AValeur & ~cMasque) == 0; }
};

struct TMethodesOptionsCalculQuinzaines : TMethodesSetOf<TypeOptionsCalculQuinzaines> {};
struct TMethodesRegroupementRencontre : TMethodesSetOf<TypeRegroupementRencontre> {};

// The diagnostics not to apply travel as five bits: the soft
// unavailabilities of classes, teachers, rooms and courses, and the breaks.
// Any other member is dropped by the conversion.
struct TMethodesDiagnosticsANePasAppliquer {
  static constexpr int64_t cMasque = 31;
  static int64_t EnsembleEnInt64(const TypeDiagnostics& AEnsemble);
  static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
  static bool CheckValue(int64_t AValeur) { return (AValeur & ~cMasque) == 0; }
};

}  // namespace kvo
