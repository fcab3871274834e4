#include "domain/calendar/OutilBaseCourante.h"

#include <cmath>
#include <utility>

#include "app/base/Stockage.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "domain/calendar/OutilDuree.h"

namespace kvo {

namespace {

TPile* gPile = nullptr;

TPile* Pile() {
  if (!gPile) {
    gPile = Create<TPile>();
    if (!TClasseFinalisable::EstEnregistree(&TPileBasesCourantes::StaticClass()))
      TClasseFinalisable::AjouterClasse(&TPileBasesCourantes::StaticClass());
  }
  return gPile;
}

}  // namespace

void EmpilerBaseCourante() { Pile()->Add(int32_t(RangBaseCourante())); }

void DepilerBaseCourante() {
  if (gPile && gPile->Encore()) SetRangBaseCourante(uint32_t(gPile->Extraire()));
}

int32_t NombreBasesEmpilees() { return gPile ? gPile->Len() : 0; }

void TPileBasesCourantes::FinaliserClasse() {
  if (TPile* p = std::exchange(gPile, nullptr)) p->Free();
}

bool ArrondirMinutesAuxPlacesDeBase(int32_t& AMinutes, uint32_t AIBase, bool AAuMoinsUnePlace) {
  TParametresGrille* grille = GrilleDeBase(AIBase);
  if (!grille || !std::isfinite(grille->FDureePlace.EnReel())) return false;
  const int64_t m = std::llround(grille->FDureePlace.EnReel() * kMinutesParJour);
  if (m <= 0 || m > 2147483647 || AMinutes % m == 0) return false;
  int64_t r = int64_t(AMinutes) - ((int64_t(AMinutes) % m) + m) % m;  // down, also below 0
  if (r == 0 && AAuMoinsUnePlace) r = m;
  const bool change = r != AMinutes;
  AMinutes = int32_t(r);
  return change;
}

bool ArrondirDureeAuxPlacesDeBase(TypeDuree& ADuree, uint32_t AIBase, bool AAuMoinsUnePlace) {
  const double minutes = ADuree.EnReel() * kMinutesParJour;
  if (!std::isfinite(minutes) || std::fabs(minutes) >= 2147483647.0) return false;
  int32_t n = int32_t(std::llround(minutes));
  if (!ArrondirMinutesAuxPlacesDeBase(n, AIBase, AAuMoinsUnePlace)) return false;
  ADuree = TypeDuree::DepuisNombreDUnites(n, kMinutesParJour);
  return true;
}

int32_t ConvertirNombrePlacesEntreBases(double ANombrePlaces, uint32_t AIBaseSource, uint32_t AIBaseDestination) {
  TParametresGrille* source = GrilleDeBase(AIBaseSource);
  TParametresGrille* destination = GrilleDeBase(AIBaseDestination);
  if (!source || !destination) return 0;
  return TOutilDuree::DureeEnNombrePlaces(TOutilDuree::NombrePlacesEnDuree(source->FDureePlace, ANombrePlaces),
                                          destination->FDureePlace);
}

}  // namespace kvo
