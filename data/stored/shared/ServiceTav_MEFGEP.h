#pragma once
// The editing service of the training modules of the VUV files, reached
// through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_MEFGEP.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceMEFGEP_METHODES(M)                                                                             \
  M(void, CreerSurModele, 0, (var, TypeMEFGEP, AMEFGEP), (out, uint32_t, ANumeroCree))                         \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroMEFGEP))                                                        \
  M(IPtr<IResultat>, SupprimerTableauDeMEFsVUV, 0, (const, TCardinalDynArray, ATableauMEFsVUV),                \
    (val, TypeOptionOperationTableau, AOption))                                                                \
  M(void, ModifierMatricule, 0, (val, uint32_t, ANumeroMEFGEP), (const, QString, AMatricule))                  \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroMEFGEP), (const, QString, ALibelle))                      \
  M(void, ModifierLibelleLong, 0, (val, uint32_t, ANumeroMEFGEP), (const, QString, ALibelleLong))              \
  M(void, ModifierEffectif, 0, (val, uint32_t, ANumeroMEFGEP), (val, uint32_t, AEffectif))                     \
  M(void, ModifierNumeroMEFStat4, 0, (val, uint32_t, ANumeroMEFGEP), (val, uint32_t, ANumeroMEFStat4))         \
  M(IPtr<IResultat>, ModifierNumeroMEFStat4TableauMEFsVUV, 0, (const, TCardinalDynArray, ATableauMEFsVUV),     \
    (val, uint32_t, ANumeroMEFStat4), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceMEFGEP, IInvokable, "{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceMEFGEP> ProxyServiceMEFGEP(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceMEFGEP>(AListe);
}

}  // namespace kvo
