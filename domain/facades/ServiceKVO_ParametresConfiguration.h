#pragma once
// The service of the configuration settings block (TParametresConfiguration).
// Callers fetch it with the getter and call it inside their own guard.
#include "data/params/ParametresConfiguration.h"
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceParametresConfiguration_METHODES(M)                                                                   \
  M(void, ModifierGestionParEleves, 0, (val, bool, AGestionParEleves))                                                \
  M(void, ModifierGenreAffichageEtRangRessourceEleve, 0,                                                              \
    (val, TypeGenreAffichageRessourceEleve, AGenreAffichageRessourceEleve), (val, int32_t, ARangRessourceEleve))      \
  M(void, ModifierAffichageRessourceEleve, 0, (val, TypeGenreAffichageRessourceEleve, AGenreAffichageRessourceEleve)) \
  M(void, ModifierRangRessourceEleve, 0, (val, int32_t, ARangRessourceEleve))                                         \
  M(void, ModifierAfficherSequences, 0, (val, bool, AAfficherSequences))                                              \
  M(void, ModifierDisciplineProfesseurAffichee, 0, (val, bool, ADisciplineProfesseurAffichee))                        \
  M(void, ModifierCommentaireBase, 0, (val, QString, ACommentaireBase))                                               \
  M(void, ModifierDeclencherAlerteImpression, 0, (val, bool, AValue))                                                 \
  M(void, ModifierLimiteAlerteImpression, 0, (val, int32_t, AValue))
KVO_SERVICE(IServiceParametresConfiguration, IInvokable, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}")

inline IPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(
    TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceParametresConfiguration>(AListe);
}

}  // namespace kvo
