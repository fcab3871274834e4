#pragma once
// The editing service of the activities outside teaching; its accessor
// belongs to the service facades.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_AHE.h"

namespace kvo {

#define IServiceAHE_METHODES(M)                                                                              \
  M(void, CreerSurModele, 0, (var, TypeAHE, AAHE), (out, uint32_t, ANumeroCree))                             \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroAHE))                                                         \
  M(void, ModifierCode, 0, (val, uint32_t, ANumeroAHE), (const, QString, ACode))                             \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroAHE), (const, QString, ALibelle))                       \
  M(void, ModifierLibelleLong, 0, (val, uint32_t, ANumeroAHE), (const, QString, ALibelleLong))               \
  M(void, ModifierGenre, 0, (val, uint32_t, ANumeroAHE), (val, TypeGenreAHE, AGenre))                        \
  M(IPtr<IResultat>, ModifierGenreTableau, 0, (const, TCardinalDynArray, ATableauAHE), (val, TypeGenreAHE, AGenre), \
    (val, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierDepuisVUV, 0, (val, uint32_t, ANumeroAHE), (val, bool, ADepuisVUV))                        \
  M(IPtr<IResultat>, ModifierDepuisVUVTableau, 0, (const, TCardinalDynArray, ATableauAHE),                   \
    (val, bool, ADepuisVUV), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceAHE, IInvokable, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}")

}  // namespace kvo
