#pragma once
// The editing service of the establishments, and the deletion check the
// same service object answers in process only, both reached through the
// base's proxy list.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/RequetesEtablissement.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

// What the establishment screens edit of an establishment's contact record.
KVO_RECORD(TypeCoordonneesEtablissement, KVO_FIELD(Adresse1), KVO_FIELD(Adresse2), KVO_FIELD(Adresse3),
           KVO_FIELD(Adresse4), KVO_FIELD(CodePostal), KVO_FIELD(NumeroVille), KVO_FIELD(NumeroDepartement),
           KVO_FIELD(NumeroPays), KVO_FIELD(TelSecretariat), KVO_FIELD(TelScolarite), KVO_FIELD(Fax),
           KVO_FIELD(SiteInternet), KVO_FIELD(EMail))

#define IServiceEtablissement_METHODES(M)                                                                      \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeEtablissement, AEtablissement), (out, uint32_t, ANumeroCree)) \
  M(IPtr<IResultat>, Creer, 0, (val, QString, ANom), (val, QString, ANumeroRNE),                               \
    (val, TypeUtilisationsEtablissement, AUtilisation), (out, uint32_t, ANumeroCree))                          \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroEtablissement))                                      \
  M(IPtr<IResultat>, ModifierSurModele, 0, (val, uint32_t, ANumeroEtablissement),                              \
    (val, TypeEtablissement, AEtablissement))                                                                  \
  M(IPtr<IResultat>, ModifierNom, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, ANom))              \
  M(IPtr<IResultat>, ModifierAbreviation, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAbreviation)) \
  M(IPtr<IResultat>, ModifierSigle, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, ASigle))          \
  M(IPtr<IResultat>, ModifierGenreEtablissement, 0, (val, uint32_t, ANumeroEtablissement),                     \
    (val, uint32_t, ANumeroGenreEtablissement))                                                                \
  M(IPtr<IResultat>, ModifierAcademie, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAcademie))    \
  M(IPtr<IResultat>, ModifierZone, 0, (val, uint32_t, ANumeroEtablissement), (val, uint32_t, ANumeroZone))     \
  M(IPtr<IResultat>, ModifierStatut, 0, (val, uint32_t, ANumeroEtablissement),                                 \
    (val, TypeStatutEtablissement, AStatut))                                                                   \
  M(IPtr<IResultat>, ModifierUtilisation, 0, (val, uint32_t, ANumeroEtablissement),                            \
    (val, TypeUtilisationsEtablissement, AUtilisation))                                                        \
  M(IPtr<IResultat>, ModifierNumeroRNE, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, ANumeroRNE))  \
  M(IPtr<IResultat>, ModifierCoordonnees, 0, (val, uint32_t, ANumeroEtablissement),                            \
    (val, TypeCoordonneesEtablissement, ACoordonnees))                                                         \
  M(IPtr<IResultat>, ModifierAdresse1, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAdresse1))    \
  M(IPtr<IResultat>, ModifierAdresse2, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAdresse2))    \
  M(IPtr<IResultat>, ModifierAdresse3, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAdresse3))    \
  M(IPtr<IResultat>, ModifierAdresse4, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AAdresse4))    \
  M(IPtr<IResultat>, ModifierCodePostal, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, ACodePostal)) \
  M(IPtr<IResultat>, ModifierVille, 0, (val, uint32_t, ANumeroEtablissement), (val, uint32_t, ANumeroVille))   \
  M(IPtr<IResultat>, ModifierDepartement, 0, (val, uint32_t, ANumeroEtablissement),                            \
    (val, uint32_t, ANumeroDepartement))                                                                       \
  M(IPtr<IResultat>, ModifierPays, 0, (val, uint32_t, ANumeroEtablissement), (val, uint32_t, ANumeroPays))     \
  M(IPtr<IResultat>, ModifierTelSecretariat, 0, (val, uint32_t, ANumeroEtablissement),                         \
    (val, QString, ATelephoneSecretariat))                                                                     \
  M(IPtr<IResultat>, ModifierTelScolarite, 0, (val, uint32_t, ANumeroEtablissement),                           \
    (val, QString, ATelephoneScolarite))                                                                       \
  M(IPtr<IResultat>, ModifierFax, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AFax))              \
  M(IPtr<IResultat>, ModifierEmail, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, AEmail),          \
    (val, bool, ACorrDefautEmailAutorise))                                                                     \
  M(IPtr<IResultat>, ModifierSiteInternet, 0, (val, uint32_t, ANumeroEtablissement), (val, QString, ASiteInternet))
KVO_SERVICE(IServiceEtablissement, IInvokable, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}")

// Whether an establishment may be deleted: the table allows it and neither
// an establishment of the base nor a teacher names it. The establishment
// service answers it, registered as an in-process proxy only.
KVO_INTERFACE(IServiceEtablissementSuppression, IInterface, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")
  virtual bool EtablissementSupprimable(uint32_t ANumeroEtablissement) = 0;
};

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceEtablissement> ProxyServiceEtablissement(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceEtablissement>(AListe);
}
inline IPtr<IServiceEtablissementSuppression> ProxyServiceEtablissementSuppression(
    TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceEtablissementSuppression>(AListe);
}

}  // namespace kvo
