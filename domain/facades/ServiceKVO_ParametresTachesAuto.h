#pragma once
// The service of the automatic-tasks settings block (TParametresTachesAuto):
// exports, backup and archiving. The first argument of each method says
// whether the client/server copy of the settings is meant. Callers fetch it
// with the getter and call it inside their own guard.
#include "data/params/ParametresTachesAuto.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceParametresTachesAuto_METHODES(M)                                                                     \
  M(void, ModifierExportationQuirane, 0, (val, bool, ASurParametresClientServeur), (val, bool, AActiver),            \
    (val, TypeModificationsExportAutoWQ, ATypeModif), (val, bool, AExportOnSave), (val, bool, AExportPourTousEtabs), \
    (val, uint32_t, AHeureExport), (val, bool, AHeureFixe), (val, double, APeriodeExport))                           \
  M(void, ModifierSauvegarde, 0, (val, bool, ASurParametresClientServeur), (val, bool, ASauvegardeActive),           \
    (val, int32_t, AFrequenceSauvegarde), (val, QString, ARepertoireSauvegarde),                                     \
    (val, int32_t, ACompteurDerniereSauvegarde), (val, TDateTime, ADateDerniereSauvegarde))                          \
  M(void, ModifierSauvegardeCompteur, 0, (val, bool, ASurParametresClientServeur),                                   \
    (val, int32_t, ACompteurDerniereSauvegarde))                                                                     \
  M(void, ModifierArchivage, 0, (val, bool, ASurParametresClientServeur), (val, bool, AActivation),                  \
    (val, TypeOptionsArchivage, AOptionsArchivage), (val, uint32_t, AHeureArchivage), (val, QString, ARepertoire),   \
    (val, uint32_t, ANombreMax))                                                                                     \
  M(void, ModifierExportationSocleEnt, 0, (val, bool, ASurParametresClientServeur), (val, bool, AActiver),           \
    (val, TypeModificationsExportAutoWQ, ATypeModif), (val, bool, AExportOnSave), (val, bool, AExportPourTousEtabs), \
    (val, uint32_t, AHeureExport), (val, bool, AHeureFixe), (val, double, APeriodeExport),                           \
    (val, TypeSocleEntPartenaire, ASocleEntPartenaire))
KVO_SERVICE(IServiceParametresTachesAuto, IInvokable, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}")

inline IPtr<IServiceParametresTachesAuto> GetServiceParametresTachesAuto(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceParametresTachesAuto>(AListe);
}

}  // namespace kvo
