#pragma once
// The editing service of the staff authorisation profiles, reached through
// the base's proxy list; each Boolean setter changes one right of the
// profile's rubric for one connection mode.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_AutorisationPersonnel.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

#define KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, Nom, Parametre)                                             \
  M(IPtr<IResultat>, Nom, 0, (val, uint32_t, ANumeroAutorisationPersonnel),                                 \
    (val, TypeModeConnectionPersonnel, AModeConnection), (const, bool, Parametre))

#define IServiceAutorisationPersonnel_METHODES(M)                                                             \
  M(IPtr<IResultat>, CreerSurModele, 0, (var, TypeAutorisationPersonnel, AAutorisationPersonnel),             \
    (out, uint32_t, ANumeroCree))                                                                             \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ALibelle), (out, uint32_t, ANumeroCree))                      \
  M(IPtr<IResultat>, Modifier, 0, (val, uint32_t, ANumeroAutorisationPersonnel),                              \
    (var, TypeAutorisationPersonnel, AAutorisationPersonnel))                                                 \
  M(IPtr<IResultat>, ModifierLibelle, 0, (val, uint32_t, ANumeroAutorisationPersonnel), (const, QString, ALibelle)) \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierSaisieAutorisee, ASaisieAutorisee)                            \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_AutoriserSaisieAbsence, AAutoriserSaisieAbsence)   \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_AutoriserSaisie_FeuilleAppel,                      \
                                     AAutoriserSaisieFeuilleAppel)                                            \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_SaisieSimplifiee, ASaisieSimplifiee)               \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_ModifierMotifs, AModifierMotifs)                   \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_ModifierAbsencesRepas, AModifierAbsencesRepas)     \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_ModifierAbsencesInternat, AModifierAbsencesInternat) \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_AutoriserEnvoiCourrier, AAutoriserEnvoiCourrier)   \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutAbsence_AutoriserEnvoiSMS, AAutoriserEnvoiSMS)             \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutVieEtablissement_ConsulterActualites, AConsulterActualites) \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutVieEtablissement_ConsulterMenus, AConsulterConsulterMenus) \
  KVO_AUTORISATION_PERSONNEL_BOOLEEN(M, ModifierAutVieEtablissement_ConsulterAgenda, AConsulterAgenda)        \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroAutorisationPersonnel))                             \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauAutorisationsPersonnel),         \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceAutorisationPersonnel, IInvokable, "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}")

// "Service non recensé %s" when the list has none.
inline IPtr<IServiceAutorisationPersonnel> ProxyServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListe) {
  return ProxyServiceTav<IServiceAutorisationPersonnel>(AListe);
}

}  // namespace kvo
