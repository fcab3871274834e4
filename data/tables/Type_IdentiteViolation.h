#pragma once
// What a violation is about: the resource whose constraint is violated, the
// days and range of the day concerned, the diagnostic and, for a class, the
// subject constraint. An identity is one key field of the violations: its
// comparer is the type's attribute.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/AttributsType.h"
#include "data/tables/Type_Diagnostic.h"

namespace kvo {

KVO_ENUM(TypePlageViolation, uint8_t, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee, pvSemaine, pvTransitoire)

// A day of the grid's week, 0 to 6.
using TypeJourViole = uint8_t;
inline constexpr std::size_t cNombreJoursViole = 7;

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource;
  uint32_t FNumeroRessource;
  TypeJourViole FPremierJour;
  TypeJourViole FDernierJour;
  TypePlageViolation FPlage;
  TypeDiagnostic FDiagnostic;
  uint32_t FNumeroContrainteMatiere;  // 0: none

  friend bool operator==(const TypeIdentiteViolation&, const TypeIdentiteViolation&) = default;
};

// Equal exactly when every field is; otherwise ordered field by field in
// declaration order (the order means nothing: the identity index is only
// searched for equal identities). Fields are compared, not bytes, so the
// padding a copy leaves undefined never splits an identity.
struct TComparerIdentiteViolation {
  static int32_t ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B) {
    auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    if (int32_t c = cmp(uint8_t(A.FGenreRessource), uint8_t(B.FGenreRessource))) return c;
    if (int32_t c = cmp(A.FNumeroRessource, B.FNumeroRessource)) return c;
    if (int32_t c = cmp(A.FPremierJour, B.FPremierJour)) return c;
    if (int32_t c = cmp(A.FDernierJour, B.FDernierJour)) return c;
    if (int32_t c = cmp(uint8_t(A.FPlage), uint8_t(B.FPlage))) return c;
    if (int32_t c = cmp(uint8_t(A.FDiagnostic), uint8_t(B.FDiagnostic))) return c;
    return cmp(A.FNumeroContrainteMatiere, B.FNumeroContrainteMatiere);
  }
  static int32_t ComparerIdentitesViolations(const void* A, const void* B) {
    return ComparerIdentitesViolations(*static_cast<const TypeIdentiteViolation*>(A),
                                       *static_cast<const TypeIdentiteViolation*>(B));
  }
  static TComparateur_ GetComparateur() {
    return static_cast<int32_t (*)(const void*, const void*)>(&ComparerIdentitesViolations);
  }
};

KVO_RECORD_ATTRIBUTS(TypeIdentiteViolation,
                     (TAttributsType{.Comparateur = DefaultComparer<TComparerIdentiteViolation>()}),
                     KVO_FIELD(FGenreRessource), KVO_FIELD(FNumeroRessource), KVO_FIELD(FPremierJour),
                     KVO_FIELD(FDernierJour), KVO_FIELD(FPlage), KVO_FIELD(FDiagnostic),
                     KVO_FIELD(FNumeroContrainteMatiere))

}  // namespace kvo
