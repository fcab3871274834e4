#pragma once
// The editing service of the school-year block of a base, reached by its
// GUID in the base's proxy list: dates, week count, frequency weeks and
// colours, open half-days, closing days, grading dates and the year's text.
#include <QString>

#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "data/objects/Type_Grille.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/Type_FrequencePlace.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceParametresAnnee_METHODES(M)                                                                       \
  M(void, ModifierPremiereEtDerniereDate, 0, (val, TDateTime, AValeurPremiere), (val, TDateTime, AValeurDerniere), \
    (val, bool, AForcer))                                                                                          \
  M(void, ModifierNombreSemaines, 0, (val, uint32_t, AValeur))                                                    \
  M(void, ModifierDomainesFrequences, 0, (val, TypeFrequencePlace, AFreqPlace), (const, TypeDomaine, AValeur),    \
    (val, bool, AvecActualisationDomainesCours))                                                                   \
  M(void, ModifierCouleursFrequences, 0, (val, uint32_t, ANumerateur), (val, uint32_t, ANumeroFreq),              \
    (val, int32_t, AValeur))                                                                                       \
  M(void, ModifierFrequencesActives, 0, (val, uint32_t, ANumerateur), (val, bool, AValeur))                       \
  M(void, ModifierNbDemiJourneesOuvrees, 0, (val, int32_t, AValeur))                                              \
  M(void, ModifierJourFermeture, 0, (val, TypeDemiJournee, ADemiJournee), (val, TDateTime, AJour),                \
    (val, bool, AOnAjoute))                                                                                        \
  M(void, ModifierDateFinPeriodeNotationOfficielle, 0,                                                            \
    (val, TypePeriodeNotationOfficielle, APeriodeNotationOfficielle), (val, TDateTime, ADate))                    \
  M(void, ModifierDateNotationDebut, 0, (val, TDateTime, ADateNotationDebut))                                     \
  M(void, ModifierDateNotationFin, 0, (val, TDateTime, ADateNotationFin))                                         \
  M(void, ModifierAnneeScolaire, 0, (const, QString, AAnneeScolaire))                                             \
  M(IPtr<IResultat>, AffecterPremiereDate, 0, (val, TDateTime, APremiereDate), (val, bool, AffecterDerniereDate), \
    (val, bool, AForcerAnneeScolaire), (val, bool, APourConstructionBaseExemple), (val, bool, AForcer))           \
  M(IPtr<IResultat>, AffecterDerniereDate, 0, (val, TDateTime, ADerniereDate))
KVO_SERVICE(IServiceParametresAnnee, IInvokable, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}")

// The service of the list; raises Exception "Service non recensé %s" when
// the list (or the base) has none.
IPtr<IServiceParametresAnnee> GetServiceParametresAnnee(TListeProxiesServicesInvocables* AListe);
// The same for the current base.
IPtr<IServiceParametresAnnee> GetServiceParametresAnnee();

}  // namespace kvo
