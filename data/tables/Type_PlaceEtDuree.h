#pragma once
// A course's place in the grid with its duration, weekly period and weeks
// (the record itself is in core/containers/ListePlaceEtDuree.h), its
// ordering for sorted sequences, and the text of enumeration and set values
// for stream and option code.
#include <QString>
#include <cstdint>

#include "core/containers/ListePlaceEtDuree.h"
#include "core/rtl/TypeInfo.h"

namespace kvo {

// Place 0, duration 0, every week, no week.
inline TypePlaceEtDuree PlaceEtDureeVide() {
  TypePlaceEtDuree r{};
  r.Periode = TypeGenrePeriode::SemaineAB;
  return r;
}
inline TypePlaceEtDuree InitialiserPlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                                const TypeDomaine& ADomaine) {
  TypePlaceEtDuree r{};
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Domaine = TypeDomaine::DepuisMot(ADomaine.EnMot());
  return r;
}
// Equal place, duration and period and the same weeks 1 to 52.
inline bool PlacesEtDureesEgales(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) { return A == B; }
// By place, period, duration, then the weeks 1 to 52 (as one word): -1, 0, 1.
inline int32_t ComparerPlacesEtDurees(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
  if (A.Place != B.Place) return A.Place < B.Place ? -1 : 1;
  if (A.Periode != B.Periode) return uint8_t(A.Periode) < uint8_t(B.Periode) ? -1 : 1;
  if (A.Duree != B.Duree) return A.Duree < B.Duree ? -1 : 1;
  const uint64_t a = A.Domaine.Semaines(), b = B.Domaine.Semaines();
  return a == b ? 0 : (a < b ? -1 : 1);
}
inline bool PlaceEtDureeInferieure(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
  return ComparerPlacesEtDurees(A, B) < 0;
}

// AValeur points at a value of the enumeration or set type AInfo: whether
// each member it holds (its own value for an enumeration) has a name.
bool MembresOntUnNom(const TTypeInfo* AInfo, const void* AValeur);
// The member name of an enumeration value, "[A, B]" for a set, "Unknown
// type" for any other kind.
QString TexteDeValeurEnumereeOuEnsemble(const TTypeInfo* AInfo, const void* AValeur);

}  // namespace kvo
