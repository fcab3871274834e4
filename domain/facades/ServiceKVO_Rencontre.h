#pragma once
// The parent-teacher meetings (table FRencontre): their service, reached by
// its GUID in the current base, and the routines of the meeting screens and
// of the meeting calculation, which call it and answer a plain value.
#include "domain/facades/FacadeService.h"

namespace kvo {

#define IServiceRencontre_METHODES(M)                                                                                \
  M(void, CreerSurModele, 0, (val, TypeRencontre, ARencontre), (out, uint32_t, ANumeroCree))                         \
  M(void, Creer, 0, (val, uint32_t, ANumeroSessionRencontre), (val, uint32_t, ANumeroEleve),                         \
    (val, uint32_t, ANumeroProfesseur), (out, uint32_t, ANumeroCree))                                                \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroRencontre))                                                           \
  M(IPtr<IResultat>, SupprimerTableau, 0, (val, TCardinalDynArray, ATableauRencontres),                              \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierMatiere, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, ANumeroMatiere))                    \
  M(IPtr<IResultat>, ModifierMatiereTableau, 0, (val, TCardinalDynArray, ATableauRencontres),                        \
    (val, uint32_t, ANumeroMatiere), (val, TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierClasse, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, ANumeroClasse))                      \
  M(void, ModifierPlace, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, APlace))                              \
  M(void, ModifierDuree, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, ADuree))                              \
  M(IPtr<IResultat>, ModifierDureeTableau, 0, (val, TCardinalDynArray, ATableauRencontres), (val, uint32_t, ADuree), \
    (val, TypeOptionOperationTableau, AOption))                                                                      \
  M(void, ModifierMeilleurePlace, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, AMeilleurePlace))            \
  M(void, ModifierNonUrgence, 0, (val, uint32_t, ANumeroRencontre), (val, int32_t, ANonUrgence))                     \
  M(void, ModifierEtat, 0, (val, uint32_t, ANumeroRencontre), (val, TypeEtatCours, AEtat))                           \
  M(IPtr<IResultat>, ModifierEtatTableau, 0, (val, TCardinalDynArray, ATableauRencontres),                           \
    (val, TypeEtatCours, AEtat), (val, TypeOptionOperationTableau, AOption))                                         \
  M(void, ModifierVoeuEleve, 0, (val, uint32_t, ANumeroRencontre), (val, TypeVoeuRencontre, AVoeuEleve))             \
  M(IPtr<IResultat>, ModifierVoeuEleveTableau, 0, (val, TCardinalDynArray, ATableauRencontres),                      \
    (val, TypeVoeuRencontre, AVoeuEleve), (val, TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierVoeuProfesseur, 0, (val, uint32_t, ANumeroRencontre), (val, TypeVoeuRencontre, AVoeuProfesseur))   \
  M(IPtr<IResultat>, ModifierVoeuProfesseurTableau, 0, (val, TCardinalDynArray, ATableauRencontres),                 \
    (val, TypeVoeuRencontre, AVoeuProfesseur), (val, TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierEstIndispensableDe, 0, (val, uint32_t, ANumeroRencontre), (val, bool, AEstIndispensable))          \
  M(void, ModifierCreationManuelleDe, 0, (val, uint32_t, ANumeroRencontre), (val, bool, ACreationManuelle))          \
  M(void, ModifierMatiereModifieeParUtilisateurDe, 0, (val, uint32_t, ANumeroRencontre),                             \
    (val, bool, AMatiereModifieeParUtilisateur))                                                                     \
  M(void, MAJDElevePourSession, 0, (val, uint32_t, ANumeroEleve), (val, uint32_t, ANumeroSession),                   \
    (val, uint32_t, AChoixResponsable))                                                                              \
  M(void, ActualiserDeClassePourSession, 0, (val, uint32_t, ANumeroClasse), (val, uint32_t, ANumeroSession))         \
  M(void, SeparerResponsablesDElevePourSession, 0, (val, uint32_t, ANumeroEleve), (val, uint32_t, ANumeroSession))   \
  M(void, ReunirResponsablesDElevePourSession, 0, (val, uint32_t, ANumeroEleve), (val, uint32_t, ANumeroSession))    \
  M(void, SupprimerOuDetacherResponsable, 0, (val, uint32_t, ANumeroRencontre), (val, uint32_t, ANumeroResponsable)) \
  M(IPtr<IResultat>, SupprimerOuDetacherResponsableTableau, 0, (val, TCardinalDynArray, ATableauRencontre),          \
    (val, uint32_t, ANumeroResponsable), (val, TypeOptionOperationTableau, AOption))                                 \
  M(void, Dupliquer, 0, (val, uint32_t, ANumeroRencontreSrc), (out, uint32_t, ANumeroCree))                          \
  M(void, ActualiserDeSession, 0, (val, uint32_t, ANumeroSession))                                                   \
  M(void, DepositionnerHorsSession, 0, (val, uint32_t, ANumeroSession))                                              \
  M(void, DepositionnerSession, 0, (val, uint32_t, ANumeroSession))                                                  \
  M(void, RecalerPlaceApresModifDebutSession, 0, (val, uint32_t, ANumeroSession), (val, uint32_t, ADebut))
KVO_SERVICE(IServiceRencontre, IInvokable, "{88B8F93E-CD40-4D06-9F3A-7BF01994287C}")

inline IPtr<IServiceRencontre> GetServiceRencontre(TListeProxiesServicesInvocables* AListe) {
  return GetServiceFacade<IServiceRencontre>(AListe);
}

// The new meeting becomes the current article of FRencontre.
bool CreerRencontre(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur);
bool SupprimerRencontre(uint32_t ANumeroRencontre);
bool SupprimerRencontreCourant();
bool SupprimerTableauRencontre(const TCardinalDynArray& ATableauRencontres);
bool ModifierMatiereRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere);
bool ModifierMatiereTableauRencontre(const TCardinalDynArray& ATableauRencontres, uint32_t ANumeroMatiere);
bool ModifierPlaceRencontre(uint32_t ANumeroRencontre, uint32_t APlace);
bool ModifierPlaceRencontreCourant(uint32_t APlace);
bool ModifierDureeRencontre(uint32_t ANumeroRencontre, uint32_t ADuree);
// ANumeros is emptied, then receives the meetings the returned result names
// (those that failed).
bool ModifierDureeTableauRencontre(const TCardinalDynArray& ATableauRencontres, uint32_t ADuree,
                                   TCardinalDynArray& ANumeros);
bool ModifierMeilleurePlaceRencontre(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace);
bool ModifierMeilleurePlaceRencontreCourant(uint32_t AMeilleurePlace);
bool ModifierNonUrgenceRencontre(uint32_t ANumeroRencontre, int32_t ANonUrgence);
bool ModifierNonUrgenceRencontreCourant(int32_t ANonUrgence);
bool ModifierEtatRencontre(uint32_t ANumeroRencontre, TypeEtatCours AEtat);
bool ModifierEtatRencontreCourant(TypeEtatCours AEtat);
bool ModifierEtatTableauRencontre(const TCardinalDynArray& ATableauRencontres, TypeEtatCours AEtat);
bool ModifierVoeuEleveRencontre(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve);
bool ModifierVoeuEleveTableauRencontre(const TCardinalDynArray& ATableauRencontres, TypeVoeuRencontre AVoeuEleve);
bool ModifierVoeuProfesseurRencontre(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur);
bool ModifierVoeuProfesseurTableauRencontre(const TCardinalDynArray& ATableauRencontres,
                                            TypeVoeuRencontre AVoeuProfesseur);
bool ModifierCreationManuelleDeRencontre(uint32_t ANumeroRencontre, bool ACreationManuelle);
bool ModifierCreationManuelleDeRencontreCourant(bool ACreationManuelle);
bool ModifierMatiereModifieeParUtilisateurDeRencontre(uint32_t ANumeroRencontre, bool AMatiereModifieeParUtilisateur);
bool MAJDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession, uint32_t AChoixResponsable);
bool ActualiserDeClassePourSessionRencontre(uint32_t ANumeroClasse, uint32_t ANumeroSession);
bool SeparerResponsablesDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession);
bool ReunirResponsablesDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession);
bool SupprimerOuDetacherResponsableRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable);
bool ActualiserDeSessionRencontre(uint32_t ANumeroSession);
bool DepositionnerHorsSessionRencontre(uint32_t ANumeroSession);
bool DepositionnerSessionRencontre(uint32_t ANumeroSession);
bool RecalerPlaceApresModifDebutSessionRencontre(uint32_t ANumeroSession, uint32_t ADebut);

}  // namespace kvo
