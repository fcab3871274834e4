#pragma once
// The editing service of the classes, reached through the base's proxy
// list: its creation and deletion operations (the modifying ones come with
// the service itself).
#include "app/services/DeclarationService.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/stored/shared/ProxyServiceTav.h"
#include "data/tables/TableKVO_Classe.h"

namespace kvo {

#define IServiceClasse_METHODES(M)                                                                             \
  M(void, CreerInfosCompletAvecContraintes, 0, (const, QString, ANom), (const, QString, AInfos),                \
    (val, uint32_t, AEffectif), (val, uint32_t, ANumeroCalendrier), (val, uint32_t, ANumeroNiveau),            \
    (val, uint32_t, ANumeroProfPrincipal), (val, uint32_t, ANumeroProfPrincipal2),                             \
    (val, uint32_t, ANumeroDivisionVUV), (const, QString, ANomDivisionVUV), (val, bool, AEstExtraite),         \
    (val, uint32_t, ANumeroEtablissement), (val, TColor, ACouleur),                                            \
    (var, TypeContraintesClasse, AContraintesClasse), (out, uint32_t, ANumeroCree))                           \
  M(void, Creer, 0, (const, QString, ANom), (out, uint32_t, ANumeroCree), (val, bool, ACreationClasseParDefaut)) \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroClasse), (val, bool, AGestionParEleve))                         \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauClasses),                          \
    (val, bool, AGestionParEleve), (val, TypeOptionOperationTableau, AOption))                                 \
  M(IPtr<IResultat>, SupprimerToutes, 0, (val, bool, AGestionParEleve), (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceClasse, IInvokable, "{762CCFC5-4394-40AC-970E-2153198B3CDC}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceClasse> ProxyServiceClasse(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceClasse>(AListe);
}

}  // namespace kvo
