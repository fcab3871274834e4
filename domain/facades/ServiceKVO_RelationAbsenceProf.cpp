#include "domain/facades/ServiceKVO_RelationAbsenceProf.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {
using I = IServiceRelationAbsenceProf;
}  // namespace

bool CreerRelationAbsenceProf(uint32_t ANumeroAbsence, uint32_t ANumeroProf) {
  return RoutineCreationCourante<I, &TBaseXiKVO::FRelationAbsenceProf>(&I::Creer, ANumeroAbsence, ANumeroProf);
}
bool SupprimerRelationAbsenceProf(uint32_t ANumeroRelationAbsenceProf) {
  return RoutineAction<I>(&I::Supprimer, ANumeroRelationAbsenceProf);
}
bool SupprimerTableauRelationAbsenceProf(const TCardinalDynArray& ATableau) {
  return RoutineTableau<I>(ATableau, &I::SupprimerTableau, ATableau, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

}  // namespace kvo
