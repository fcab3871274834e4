#pragma once
// The editing service of the school exams, reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_ExamenScolaire.h"

namespace kvo {

#define IServiceExamenScolaire_METHODES(M)                                                                      \
  M(IPtr<IResultat>, Creer, 0, (val, TypeOrigineCreationExamenScolaire, AOrigineCreation),                      \
    (const, QString, AAbreviation), (const, QString, ALibelleCourt), (const, QString, ALibelleLong),            \
    (const, QString, ALibelleOption), (out, uint32_t, ANumeroCree))                                             \
  M(IPtr<IResultat>, ModifierOrigineCreation, 0, (val, uint32_t, ANumeroExamenScolaire),                        \
    (val, TypeOrigineCreationExamenScolaire, AOrigineCreation))                                                 \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroExamenScolaire))                                      \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauExamenScolaire),                   \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceExamenScolaire, IInvokable, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}")

// "Service non recensé %s" when the list has none.
IPtr<IServiceExamenScolaire> ProxyServiceExamenScolaire(TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
