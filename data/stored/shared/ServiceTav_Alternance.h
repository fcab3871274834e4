#pragma once
// The editing services of the alternations (reached through the base's proxy
// list), of the national alternations and of the calendars (their accessors
// belong to the service facades).
#include <vector>

#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_AlternanceVUV.h"
#include "data/shared/TableTav_Calendrier.h"

namespace kvo {

using TDomaineDynArray = std::vector<TypeDomaine>;

#define IServiceAlternance_METHODES(M)                                                                          \
  M(void, CreerSurModele, 0, (var, TypeAlternance, AAlternance), (out, uint32_t, ANumeroCree))                  \
  M(void, Creer, 0, (val, TypeOrigineCreationAlternance, AOrigineCreation), (const, QString, ACode),            \
    (val, uint32_t, ANumerateur), (val, TypeChoixFrequencePlace, AChoixFrequence),                              \
    (const, TypeDomaineHebdomadaire, ADomaineAlternance), (out, uint32_t, ANumeroCree))                         \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroAlternance))                                                     \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauAlternances),                      \
    (val, TypeOptionOperationTableau, AOption))                                                                 \
  M(void, ModifierCode, 0, (val, uint32_t, ANumeroAlternance), (const, QString, ACode))                         \
  M(void, ModifierNumerateur, 0, (val, uint32_t, ANumeroAlternance), (val, uint32_t, ANumerateur))              \
  M(void, ModifierChoixFrequence, 0, (val, uint32_t, ANumeroAlternance),                                        \
    (val, TypeChoixFrequencePlace, AChoixFrequence))                                                            \
  M(void, ModifierDomaineAlternance, 0, (val, uint32_t, ANumeroAlternance),                                     \
    (const, TypeDomaineHebdomadaire, ADomaineAlternance))                                                       \
  M(void, SupprimerpourCalendrierhebdoInutilisees, 0)
KVO_SERVICE(IServiceAlternance, IInvokable, "{92D53126-5302-44C8-81D9-A0B8C8449B85}")

#define IServiceAlternanceVUV_METHODES(M)                                                                    \
  M(void, CreerSurModele, 0, (var, TypeAlternanceVUV, AAlternanceVUV), (out, uint32_t, ANumeroCree))         \
  M(void, ModifierNumerateur, 0, (val, uint32_t, ANumeroAlternanceVUV), (val, uint32_t, ANumerateur))
KVO_SERVICE(IServiceAlternanceVUV, IInvokable, "{F2BD3487-986A-4126-AC60-7711B886C06A}")

#define IServiceCalendrier_METHODES(M)                                                                        \
  M(void, Creer, 0, (const, QString, ALibelle), (val, TypeModeleCalendrier, AModele), (val, uint32_t, ARang),  \
    (out, uint32_t, ANumeroCree))                                                                              \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroCalendrier))                                                    \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroCalendrier), (const, QString, ALibelle))                  \
  M(void, ModifierRang, 0, (val, uint32_t, ANumeroCalendrier), (val, uint32_t, ARang))                         \
  M(void, ReinitialiserDeModele, 0, (val, TypeModeleCalendrier, AModeleCalendrier), (val, TDateTime, APremiereDate), \
    (val, TDateTime, ADerniereDate), (const, TDomaineDynArray, ADomainesFrequences))                           \
  M(void, MettreAJourhebdomadaireSurChangementFrequences, 0)
KVO_SERVICE(IServiceCalendrier, IInvokable, "{5AF30104-D380-4818-AC2F-8A783B3AC410}")

// "Service non recensé %s" when the list has none.
IPtr<IServiceAlternance> ProxyServiceAlternance(TListeProxiesServicesInvocables* AListe);

}  // namespace kvo
