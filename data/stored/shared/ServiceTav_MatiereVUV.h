#pragma once
// The editing service of the nomenclature subjects of the VUV files,
// reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceMatiereVUV_METHODES(M)                                                                          \
  M(void, CreerSurModele, 0, (var, TypeMatiereVUV, AMatiereVUV), (out, uint32_t, ANumeroCree))                  \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroMatiereVUV), (val, bool, ADeleteRelationVUV))                   \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauMatieresVUV),                      \
    (val, bool, ADeleteRelationVUV), (val, TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierMatricule, 0, (val, uint32_t, ANumeroMatiereVUV), (const, QString, AMatricule))               \
  M(void, ModifierCode, 0, (val, uint32_t, ANumeroMatiereVUV), (const, QString, ACode))                         \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroMatiereVUV), (const, QString, ALibelle))                   \
  M(void, ModifierLibelleLong, 0, (val, uint32_t, ANumeroMatiereVUV), (const, QString, ALibelleLong))           \
  M(void, ModifierETP, 0, (val, uint32_t, ANumeroMatiereVUV), (val, bool, AETP))                                \
  M(void, ModifierTraite, 0, (val, uint32_t, ANumeroMatiereVUV), (val, bool, ATraite))                          \
  M(void, ModifierEtablissementBase, 0, (val, uint32_t, ANumeroMatiereVUV), (val, uint32_t, ANumeroEtablissementBase))
KVO_SERVICE(IServiceMatiereVUV, IInvokable, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}")

// Raises "Service non recensé %s" when the list has none.
inline void ProxyServiceMatiereVUV(TListeProxiesServicesInvocables* AListeProxies, IPtr<IServiceMatiereVUV>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
