#pragma once
// The editing service of the contact details, reached through the base's
// proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define IServiceCoordonnees_METHODES(M)                                                                        \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeCoordonnees, ACoordonnees), (out, uint32_t, ANumeroCree))    \
  M(IPtr<IResultat>, ModifierSurModele, 0, (val, uint32_t, ANumeroCoordonnees),                                \
    (val, TypeCoordonnees, ACoordonnees))                                                                      \
  M(IPtr<IResultat>, ModifierAdresse1, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AAdresse1))      \
  M(IPtr<IResultat>, ModifierAdresse2, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AAdresse2))      \
  M(IPtr<IResultat>, ModifierAdresse3, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AAdresse3))      \
  M(IPtr<IResultat>, ModifierAdresse4, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AAdresse4))      \
  M(IPtr<IResultat>, ModifierCodePostal, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, ACodePostal))  \
  M(IPtr<IResultat>, ModifierNumeroVille, 0, (val, uint32_t, ANumeroCoordonnees), (val, uint32_t, ANumeroVille)) \
  M(IPtr<IResultat>, ModifierNumeroVilleTableau, 0, (const, TCardinalDynArray, ATableauCoordonnees),           \
    (val, uint32_t, ANumeroVille), (val, TypeOptionOperationTableau, AOption))                                 \
  M(IPtr<IResultat>, ModifierNumeroDepartement, 0, (val, uint32_t, ANumeroCoordonnees),                        \
    (val, uint32_t, ANumeroDepartement))                                                                       \
  M(IPtr<IResultat>, ModifierNumeroDepartementTableau, 0, (const, TCardinalDynArray, ATableauCoordonnees),     \
    (val, uint32_t, ANumeroDepartement), (val, TypeOptionOperationTableau, AOption))                           \
  M(IPtr<IResultat>, ModifierNumeroPays, 0, (val, uint32_t, ANumeroCoordonnees), (val, uint32_t, ANumeroPays)) \
  M(IPtr<IResultat>, ModifierNumeroPaysTableau, 0, (const, TCardinalDynArray, ATableauCoordonnees),            \
    (val, uint32_t, ANumeroPays), (val, TypeOptionOperationTableau, AOption))                                  \
  M(IPtr<IResultat>, ModifierAdressePrivee, 0, (val, uint32_t, ANumeroCoordonnees), (val, bool, AAdressePrivee)) \
  M(IPtr<IResultat>, ModifierTelephoneFixe, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, ATelephoneFixe)) \
  M(IPtr<IResultat>, ModifierTelephonePortable, 0, (val, uint32_t, ANumeroCoordonnees),                        \
    (val, TypeTelephonePortable, ATelephonePortable))                                                          \
  M(IPtr<IResultat>, MettreAJourIndicatifsTelephonique, 0, (val, QString, AAncienIndicatif),                   \
    (val, QString, ANouvelIndicatif), (val, TypeOptionOperationTableau, AOption))                              \
  M(IPtr<IResultat>, ModifierSMSAutorise, 0, (val, uint32_t, ANumeroCoordonnees), (val, bool, ASMSAutorise))   \
  M(IPtr<IResultat>, ModifierAutreTelephone, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AAutreTelephone)) \
  M(IPtr<IResultat>, ModifierEMail, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, AEMail),            \
    (val, bool, ACorrDefautEmailAutorise))                                                                     \
  M(IPtr<IResultat>, ModifierEMailAutorise, 0, (val, uint32_t, ANumeroCoordonnees), (val, bool, AEMailAutorise)) \
  M(IPtr<IResultat>, ModifierCourrierPapierAutorise, 0, (val, uint32_t, ANumeroCoordonnees),                   \
    (val, bool, ACourrierPapierAutorise))                                                                      \
  M(IPtr<IResultat>, ModifierSiteInternet, 0, (val, uint32_t, ANumeroCoordonnees), (val, QString, ASiteInternet)) \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroCoordonnees))                                        \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauCoordonnees),                     \
    (val, TypeOptionOperationTableau, AOption))                                                                \
  M(IPtr<IResultat>, FaireSurChangementCoordonnees, 0, (val, uint32_t, AOldNumeroCoordonnees),                 \
    (val, uint32_t, ANewNumeroCoordonnees), (val, bool, AAvecSuppression))
KVO_SERVICE(IServiceCoordonnees, IInvokable, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceCoordonnees> ProxyServiceCoordonnees(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceCoordonnees>(AListe);
}

}  // namespace kvo
