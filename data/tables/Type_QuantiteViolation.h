#pragma once
// How much a violation exceeds its constraint, and the per-week arrays of a
// violation. A quantity is one of five alternatives sharing 21 bytes (which
// one goes with which diagnostic is the constraint engine's business): it is
// kept as bytes and read or written through typed accessors, never through
// another alternative's member.
#include <array>
#include <cstdint>
#include <cstring>

#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Set.h"
#include "core/rtl/TypeInfo.h"
#include "data/tables/Type_IdentiteViolation.h"

namespace kvo {

struct TypeNbCoursDemiJour {
  int8_t TotalMatin;
  int8_t TotalMidi;
  int8_t TotalSoir;
};
using TypeNbCoursParJour = std::array<TypeNbCoursDemiJour, cNombreJoursViole>;
struct TypeNbCoursLimiteAuPlus {
  int8_t TotalAuPlusTot;
  int8_t TotalAuPlusTard;
};
using TypeNbCoursParJourParlimiteAuPlus = std::array<TypeNbCoursLimiteAuPlus, cNombreJoursViole>;
// The occupied services, 0 to 31.
using TypeBitSetServices = TSet<uint8_t, 0, 31>;
static_assert(sizeof(TypeNbCoursParJour) == 21 && sizeof(TypeNbCoursParJourParlimiteAuPlus) == 14 &&
              sizeof(TypeBitSetServices) == 4);

struct TypeQuantiteViolation {
  static constexpr std::size_t cTaille = sizeof(TypeNbCoursParJour);
  std::array<uint8_t, cTaille> FOctets{};

  int8_t Places() const { return Lire<int8_t>(); }
  void SetPlaces(int8_t AValeur) { Ecrire(AValeur); }
  int8_t Couples() const { return Lire<int8_t>(); }
  void SetCouples(int8_t AValeur) { Ecrire(AValeur); }
  TypeNbCoursParJour DemiJours() const { return Lire<TypeNbCoursParJour>(); }
  void SetDemiJours(const TypeNbCoursParJour& AValeur) { Ecrire(AValeur); }
  TypeBitSetServices ServicesOqp() const { return Lire<TypeBitSetServices>(); }
  void SetServicesOqp(const TypeBitSetServices& AValeur) { Ecrire(AValeur); }
  TypeNbCoursParJourParlimiteAuPlus LimitesAuPlus() const { return Lire<TypeNbCoursParJourParlimiteAuPlus>(); }
  void SetLimitesAuPlus(const TypeNbCoursParJourParlimiteAuPlus& AValeur) { Ecrire(AValeur); }

  friend bool operator==(const TypeQuantiteViolation&, const TypeQuantiteViolation&) = default;

 private:
  template <class T>
  T Lire() const {
    static_assert(sizeof(T) <= cTaille && std::is_trivially_copyable_v<T>);
    T r;
    std::memcpy(&r, FOctets.data(), sizeof(T));
    return r;
  }
  template <class T>
  void Ecrire(const T& AValeur) {
    static_assert(sizeof(T) <= cTaille && std::is_trivially_copyable_v<T>);
    std::memcpy(FOctets.data(), &AValeur, sizeof(T));
  }
};
static_assert(sizeof(TypeQuantiteViolation) == 21);

// A value per week 1 to 52; another week raises ERangeError.
template <class T>
struct TTableauHebdomadaire {
  std::array<T, kDerniereSemaine> FValeurs{};
  T& operator[](TypeIntervalleDomaineHebdomadaire ASemaine) { return FValeurs[Indice(ASemaine)]; }
  const T& operator[](TypeIntervalleDomaineHebdomadaire ASemaine) const { return FValeurs[Indice(ASemaine)]; }
  friend bool operator==(const TTableauHebdomadaire&, const TTableauHebdomadaire&) = default;

 private:
  static std::size_t Indice(TypeIntervalleDomaineHebdomadaire ASemaine) {
    if (!TypeDomaine::EstSemaine(ASemaine)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return std::size_t(ASemaine - kPremiereSemaine);
  }
};
using TypeQuantiteViolationHebdo = TTableauHebdomadaire<TypeQuantiteViolation>;
using TypeValeursHebdomadaires = TTableauHebdomadaire<int32_t>;

const TTypeInfo* KvoTypeInfo(const TypeQuantiteViolation*);
const TTypeInfo* KvoTypeInfo(const TypeQuantiteViolationHebdo*);
const TTypeInfo* KvoTypeInfo(const TypeValeursHebdomadaires*);
// A date-time per week (the publications' and modifications' dates; 0: never).
const TTypeInfo* KvoTypeInfo(const TTableauHebdomadaire<TDateTime>*);

struct TypeContributionViolation {
  uint32_t FNumeroCompliceEsclave;        // 0: none
  uint32_t FNumeroPereDeCompliceEsclave;  // 0: none
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
KVO_RECORD(TypeContributionViolation, KVO_FIELD(FNumeroCompliceEsclave), KVO_FIELD(FNumeroPereDeCompliceEsclave),
           KVO_FIELD(FDomaineContribue), KVO_FIELD(FQuantiteContribuee))

}  // namespace kvo
