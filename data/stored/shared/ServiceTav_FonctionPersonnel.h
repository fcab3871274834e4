#pragma once
// The editing service of the staff functions, reached through the base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_FonctionPersonnel.h"

namespace kvo {

#define IServiceFonctionPersonnel_METHODES(M)                                                                   \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeFonctionPersonnel, AFonctionPersonnel),                       \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ANom), (val, TypeGenreFonctionPersonnel, AGenreFonction),       \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroFonctionPersonnel), (const, QString, ANom))         \
  M(IPtr<IResultat>, ModifierGenre, 0, (val, uint32_t, ANumeroFonctionPersonnel),                               \
    (val, TypeGenreFonctionPersonnel, AGenreFonction))                                                          \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroFonctionPersonnel))                                   \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauFonctionsPersonnel),               \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceFonctionPersonnel, IInvokable, "{349D6FF9-7F23-4731-B64B-477C2D3FA955}")

// "Service non recensé %s" when the list has none.
IPtr<IServiceFonctionPersonnel> ProxyServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
