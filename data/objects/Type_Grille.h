#pragma once
// The records of the weekly grid block: open days, free half-days, the
// half-board period with its four services and their weekly fill tables.
#include <array>
#include <cstdint>

#include "core/rtl/Enums.h"
#include "core/rtl/Exceptions.h"
#include "data/shared/Type_InterClasse.h"
#include "data/shared/Type_JoursSemaine.h"

namespace kvo {

// Days of the grid week from its first day (0 to 6).
using TypeJoursOuvres = TypeTableauJours;

KVO_ENUM(TypeDemiJournee, uint8_t, Matin, ApresMidi)
// [half-day][day 0 to 6]: 14 Booleans, entry = half-day x 7 + day.
using TypeDemiJoursLibres = TEnumArray<TypeDemiJournee, std::array<bool, 7>>;
static_assert(sizeof(TypeDemiJoursLibres) == 14);

inline constexpr uint32_t cNombreServicesDemiPension = 4;
inline constexpr uint32_t cNombreSemainesRemplissage = 52;

// Places taken per week (1 to 52) and day (0 to 6); another week or day
// raises ERangeError.
struct TypeRemplissage {
  std::array<std::array<uint32_t, 7>, cNombreSemainesRemplissage> Valeurs{};
  uint32_t& operator()(uint32_t ASemaine, uint32_t AJour) { return Valeurs[Semaine(ASemaine)][Jour(AJour)]; }
  uint32_t operator()(uint32_t ASemaine, uint32_t AJour) const { return Valeurs[Semaine(ASemaine)][Jour(AJour)]; }
  friend bool operator==(const TypeRemplissage&, const TypeRemplissage&) = default;

 private:
  static std::size_t Semaine(uint32_t ASemaine) {
    if (ASemaine < 1 || ASemaine > cNombreSemainesRemplissage)
      throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return ASemaine - 1;
  }
  static std::size_t Jour(uint32_t AJour) {
    if (AJour > 6) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return AJour;
  }
};

struct TypeServiceDemiPension {
  uint32_t FDebutService = 0;
  uint32_t FFinService = 0;
  uint32_t FEffectifService = 0;
  TypeRemplissage FRemplissage;
  bool FServiceActif = false;
  friend bool operator==(const TypeServiceDemiPension&, const TypeServiceDemiPension&) = default;
};

struct TypeDemiPension {
  bool FActivation = false;
  bool FActivationRepartition = false;
  // The first place of the half-board period in a day and the place after it.
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  std::array<TypeServiceDemiPension, cNombreServicesDemiPension> FServices{};
  friend bool operator==(const TypeDemiPension&, const TypeDemiPension&) = default;
};

}  // namespace kvo
