#pragma once
// The editing service of the pedagogical inspectors and their deletion
// check, reached by their GUIDs.
#include "data/objects/RequetesAuthentifiant.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceInspecteurPedagogique_METHODES(M)                                                               \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeInspecteurPedagogique, AInspecteurPedagogique),              \
    (out, uint32_t, ANumeroCree))                                                                               \
  M(IPtr<IResultat>, CreerSurModeleAvecCoordonnees, 0, (var, TypeInspecteurPedagogique, AInspecteurPedagogique), \
    (var, TypeCoordonnees, ACoordonnees), (out, uint32_t, ANumeroCree))                                         \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ANom), (val, QString, APrenom), (out, uint32_t, ANumeroCree))    \
  M(IPtr<IResultat>, ModifierCivilite, 0, (val, uint32_t, ANumeroInspecteurPedagogique),                       \
    (val, uint32_t, ANumeroCivilite))                                                                           \
  M(IPtr<IResultat>, ModifierCiviliteTableau, 0, (const, TCardinalDynArray, ATableauInspecteurPedagogique),    \
    (val, uint32_t, ANumeroCivilite), (val, TypeOptionOperationTableau, AOption))                               \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroInspecteurPedagogique), (val, QString, ANom))      \
  M(IPtr<IResultat>, ModifierPrenom, 0, (val, uint32_t, ANumeroInspecteurPedagogique), (val, QString, APrenom)) \
  M(IPtr<IResultat>, ModifierLoginSelonModeTableau, 0, (const, TCardinalDynArray, ATableauInspecteurPedagogique), \
    (val, TypeModeCalculLogin, AMode), (val, TypeOptionOperationTableau, AOption))                              \
  M(IPtr<IResultat>, AffecterMotDePasseAleatoireTableau, 0,                                                     \
    (const, TCardinalDynArray, ATableauInspecteurPedagogique), (val, TypeOptionOperationTableau, AOption))      \
  M(IPtr<IResultat>, ModifierCoordonnees, 0, (val, uint32_t, ANumeroInspecteurPedagogique),                    \
    (var, TypeCoordonnees, ACoordonnees))                                                                       \
  M(IPtr<IResultat>, ModifierAuthentifiant, 0, (val, uint32_t, ANumeroInspecteurPedagogique),                  \
    (var, TypeAuthentifiant, AAuthentifiant), (val, bool, AActualiserDate))                                     \
  M(IPtr<IResultat>, ModifierAuthentifiantCAS, 0, (val, uint32_t, ANumeroInspecteurPedagogique),               \
    (var, TypeAuthentifiant, AAuthentifiantCAS), (val, bool, AActualiserDate))                                  \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroInspecteurPedagogique))                              \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauInspecteurPedagogique),           \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceInspecteurPedagogique, IInvokable, "{73D19CB4-A67B-4991-850F-D4416ACB46E9}")

inline void ProxyServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListeProxies,
                                              IPtr<IServiceInspecteurPedagogique>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

// Whether an inspector may be deleted (the table's own test), whether a
// teacher names it, and the refusal (the opposite of the result); asked for
// each selected inspector before a deletion. Registered with a local proxy only.
#define IServiceInspecteurPedagogiqueSuppression_METHODES(M)                                              \
  M(bool, EstSupprimable, 0, (val, uint32_t, ANumero), (out, bool, AEstReferenceParProfesseur),          \
    (out, bool, ANonSupprimable))
KVO_SERVICE(IServiceInspecteurPedagogiqueSuppression, IInvokable, "{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}")

inline void ProxyServiceInspecteurPedagogiqueSuppression(TListeProxiesServicesInvocables* AListeProxies,
                                                         IPtr<IServiceInspecteurPedagogiqueSuppression>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
