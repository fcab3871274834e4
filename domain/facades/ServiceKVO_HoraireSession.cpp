#include "domain/facades/ServiceKVO_HoraireSession.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {
using I = IServiceHoraireSession;
constexpr auto cTable = &TBaseXiKVO::FHoraireSession;
}  // namespace

bool CreerSurModeleHoraireSession(const TypeHoraireSession& AHoraireSession) {
  return RoutineCreationCourante<I, cTable>(&I::CreerSurModele, AHoraireSession);
}
bool SupprimerTableauHoraireSession(const TCardinalDynArray& ATableau) {
  return RoutineTableau<I>(ATableau, &I::SupprimerTableau, ATableau, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}
bool ModifierHoraireHoraireSession(uint32_t ANumeroHoraireSession, TDateTime AHoraire) {
  return RoutineAction<I>(&I::ModifierHoraire, ANumeroHoraireSession, AHoraire);
}
bool ModifierHoraireHoraireSessionCourant(TDateTime AHoraire) {
  return ModifierHoraireHoraireSession(NumeroCourant<cTable>(), AHoraire);
}

}  // namespace kvo
