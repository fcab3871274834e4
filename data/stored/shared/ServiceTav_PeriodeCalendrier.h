#pragma once
// The editing service of the calendar periods, reached by its GUID. Only the
// operations on arrays of periods answer a result.
#include "core/rtl/DateTime.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/shared/Type_ModeleCalendrier.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServicePeriodeCalendrier_METHODES(M)                                                                   \
  M(void, CreerPourCalendrier, 0, (val, TypeModeleCalendrier, AModeleCalendrier), (val, uint32_t, ANumeroCalendrier), \
    (val, TDateTime, APremiereDate), (val, TDateTime, ADerniereDate), (const, TDomaineDynArray, ADomainesFrequences)) \
  M(void, CreerSurModele, 0, (var, TypePeriodeCalendrier, APeriodeCalendrier), (val, uint32_t, ANumeroCalendrier), \
    (out, uint32_t, ANumeroCree))                                                                                \
  M(void, Creer, 0, (val, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation), (const, QString, ALibelle),   \
    (const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier), (val, uint32_t, ANumeroCalendrier),             \
    (out, uint32_t, ANumeroCree))                                                                                \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroPeriodeCalendrier))                                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauPeriodesCalendrier),               \
    (val, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, ModifierOrigineCreation, 0, (val, uint32_t, ANumeroPeriodeCalendrier),                                \
    (val, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation))                                               \
  M(void, ModifierLibelle, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (const, QString, ALibelle))            \
  M(void, ModifierDomaine, 0, (val, uint32_t, ANumeroPeriodeCalendrier),                                        \
    (const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier))                                                 \
  M(void, ModifierAlternance, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (val, uint32_t, ANumeroAlternance)) \
  M(void, ModifierAbreviation, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (const, QString, AAbreviation))    \
  M(void, ModifierLibelleRacine, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (const, QString, ALibelleRacine)) \
  M(void, ModifierCouleur, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (val, TColor, ACouleur))               \
  M(void, ModifierEstCloturee, 0, (val, uint32_t, ANumeroPeriodeCalendrier), (val, bool, AEstCloturee))         \
  M(IPtr<IResultat>, ModifierEstClotureeTableau, 0, (const, TCardinalDynArray, ATableauPeriodesCalendrier),     \
    (val, bool, AEstCloturee), (val, TypeOptionOperationTableau, AOption))                                       \
  M(void, MettreAJourHebdoSelonFrequence, 0, (val, uint32_t, ANumeroPeriodeCalendrier))                         \
  M(void, ActualiserCouleurSurModificationCouleurFrequence, 0, (val, uint32_t, ANumeroPeriodeCalendrier),       \
    (const, TypeDomaineHebdomadaire, ADomaineFrequence), (val, TColor, AAncienneCouleur),                        \
    (val, TColor, ANouvelleCouleur))                                                                             \
  M(IPtr<IResultat>, ActualiserCouleurSurModificationCouleurFrequenceTableau, 0,                                \
    (const, TCardinalDynArray, ATableauPeriodesCalendrier), (const, TypeDomaineHebdomadaire, ADomaineFrequence), \
    (val, TColor, AAncienneCouleur), (val, TColor, ANouvelleCouleur), (val, TypeOptionOperationTableau, AOption)) \
  M(void, MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours, 0,                               \
    (val, int32_t, ASemaineDebutAnnee), (val, int32_t, ASemaineFinAnnee), (val, int32_t, AAncienneSemaineFinAnnee), \
    (val, TDateTime, ANouvellePremiereDate), (val, TDateTime, ANouvelleDerniereDate),                            \
    (const, TDomaineDynArray, ADomainesFrequences))                                                              \
  M(void, ModifierDomaineAvecModificationAlternances, 0, (val, uint32_t, ANumeroPeriodeCalendrier),             \
    (const, TypeDomaineHebdomadaire, ADomainePeriodeCalendrier))                                                 \
  M(void, MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire, 0, (val, bool, AConserverLesPeriodes),    \
    (val, uint32_t, ANombreSemaines), (val, uint32_t, AAncienNombreSemaines),                                   \
    (val, TDateTime, ANouvellePremiereDate), (val, TDateTime, ANouvelleDerniereDate),                            \
    (const, TDomaineDynArray, ADomainesFrequences))                                                              \
  M(void, DetacherDesAutresCalendriers, 0, (val, uint32_t, ANumeroPeriodeCalendrier),                           \
    (val, uint32_t, ANumeroCalendrierDeReference))
KVO_SERVICE(IServicePeriodeCalendrier, IInvokable, "{683BC482-BA4C-4238-B428-23EDF83BD238}")

inline void ProxyServicePeriodeCalendrier(TListeProxiesServicesInvocables* AListeProxies,
                                          IPtr<IServicePeriodeCalendrier>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
