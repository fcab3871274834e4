#pragma once
// The editing service of the links between a subject and a national
// nomenclature subject, reached through the base's proxy list; an operation
// without a result reports its failure by an exception.
#include "app/services/DeclarationService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_RelationMatiereMatiereVUV.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceRelationMatiereMatiereVUV_METHODES(M)                                                          \
  M(void, CreerSurModele, 0, (var, TypeRelationMatiereMatiereVUV, ARelationMatiereMatiereVUV),                 \
    (out, uint32_t, ANumeroCree))                                                                              \
  M(void, Creer, 0, (val, uint32_t, ANumeroMatiere), (val, uint32_t, ANumeroMatiereVUV),                       \
    (const, QString, ACodeMatiereVUV), (const, QString, AMatriculeMatiereVUV), (out, uint32_t, ANumeroCree))   \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRelationMatiereMatiereVUV))                                     \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauRelationMatiereMatiereGEPs),      \
    (val, TypeOptionOperationTableau, AOption))                                                                \
  M(void, DeferencerVUV, 0, (val, uint32_t, ANumeroRelationMatiereMatiereVUV))                                 \
  M(IPtr<IResultat>, DeferencerVUVTableau, 0, (const, TCardinalDynArray, ATableauRelationMatiereMatiereGEPs),  \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceRelationMatiereMatiereVUV, IInvokable, "{EFF20587-CA7D-4FDF-B798-12C364C6F972}")

// Raises "Service non recensé %s" when the list has none.
inline void ProxyServiceRelationMatiereMatiereVUV(TListeProxiesServicesInvocables* AListeProxies,
                                                  IPtr<IServiceRelationMatiereMatiereVUV>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
