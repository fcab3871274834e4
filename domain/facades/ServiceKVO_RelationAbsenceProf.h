#pragma once
// The service of the teachers of an absence and its facade over the current
// base.
#include <cstdint>

#include "domain/facades/FacadeService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"

namespace kvo {

#define IServiceRelationAbsenceProf_METHODES(M)                                                                 \
  M(void, CreerSurModele, 0, (const, TypeRelationAbsenceProf, ARelationAbsenceProf), (out, uint32_t, ANumeroCree)) \
  M(void, Creer, 0, (val, uint32_t, ANumeroAbsence), (val, uint32_t, ANumeroProf), (out, uint32_t, ANumeroCree)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationAbsenceProf))                                           \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauArticles),                         \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationAbsenceProf, IInvokable, "{71AC478E-A146-4431-98B6-4798DDB1662C}")

// "Service non recensé %s" when nothing is registered; does not catch.
inline IPtr<IServiceRelationAbsenceProf> GetServiceRelationAbsenceProf(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRelationAbsenceProf>(AListe);
}

// The new link becomes the current article of FRelationAbsenceProf.
bool CreerRelationAbsenceProf(uint32_t ANumeroAbsence, uint32_t ANumeroProf);
bool SupprimerRelationAbsenceProf(uint32_t ANumeroRelationAbsenceProf);
bool SupprimerTableauRelationAbsenceProf(const TCardinalDynArray& ATableau);

}  // namespace kvo
