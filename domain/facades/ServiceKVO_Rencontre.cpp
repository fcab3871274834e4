#include "domain/facades/ServiceKVO_Rencontre.h"

namespace kvo {

namespace {
using I = IServiceRencontre;
constexpr auto cTable = &TBaseXiKVO::FRencontre;
constexpr auto cContinuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;
}  // namespace

bool CreerRencontre(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur) {
  return RoutineCreationCourante<I, cTable>(&I::Creer, ANumeroSessionRencontre, ANumeroEleve, ANumeroProfesseur);
}

bool SupprimerRencontre(uint32_t ANumeroRencontre) { return RoutineAction<I>(&I::Supprimer, ANumeroRencontre); }

bool SupprimerRencontreCourant() { return SupprimerRencontre(NumeroCourant<cTable>()); }

bool ModifierMatiereRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) {
  return RoutineAction<I>(&I::ModifierMatiere, ANumeroRencontre, ANumeroMatiere);
}

bool ModifierPlaceRencontre(uint32_t ANumeroRencontre, uint32_t APlace) {
  return RoutineAction<I>(&I::ModifierPlace, ANumeroRencontre, APlace);
}

bool ModifierPlaceRencontreCourant(uint32_t APlace) { return ModifierPlaceRencontre(NumeroCourant<cTable>(), APlace); }

bool ModifierDureeRencontre(uint32_t ANumeroRencontre, uint32_t ADuree) {
  return RoutineAction<I>(&I::ModifierDuree, ANumeroRencontre, ADuree);
}

bool ModifierMeilleurePlaceRencontre(uint32_t ANumeroRencontre, uint32_t AMeilleurePlace) {
  return RoutineAction<I>(&I::ModifierMeilleurePlace, ANumeroRencontre, AMeilleurePlace);
}

bool ModifierMeilleurePlaceRencontreCourant(uint32_t AMeilleurePlace) {
  return ModifierMeilleurePlaceRencontre(NumeroCourant<cTable>(), AMeilleurePlace);
}

bool ModifierNonUrgenceRencontre(uint32_t ANumeroRencontre, int32_t ANonUrgence) {
  return RoutineAction<I>(&I::ModifierNonUrgence, ANumeroRencontre, ANonUrgence);
}

bool ModifierNonUrgenceRencontreCourant(int32_t ANonUrgence) {
  return ModifierNonUrgenceRencontre(NumeroCourant<cTable>(), ANonUrgence);
}

bool ModifierEtatRencontre(uint32_t ANumeroRencontre, TypeEtatCours AEtat) {
  return RoutineAction<I>(&I::ModifierEtat, ANumeroRencontre, AEtat);
}

bool ModifierEtatRencontreCourant(TypeEtatCours AEtat) { return ModifierEtatRencontre(NumeroCourant<cTable>(), AEtat); }

bool ModifierVoeuEleveRencontre(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) {
  return RoutineAction<I>(&I::ModifierVoeuEleve, ANumeroRencontre, AVoeuEleve);
}

bool ModifierVoeuProfesseurRencontre(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuProfesseur) {
  return RoutineAction<I>(&I::ModifierVoeuProfesseur, ANumeroRencontre, AVoeuProfesseur);
}

bool ModifierCreationManuelleDeRencontre(uint32_t ANumeroRencontre, bool ACreationManuelle) {
  return RoutineAction<I>(&I::ModifierCreationManuelleDe, ANumeroRencontre, ACreationManuelle);
}

bool ModifierCreationManuelleDeRencontreCourant(bool ACreationManuelle) {
  return ModifierCreationManuelleDeRencontre(NumeroCourant<cTable>(), ACreationManuelle);
}

bool ModifierMatiereModifieeParUtilisateurDeRencontre(uint32_t ANumeroRencontre, bool AMatiereModifieeParUtilisateur) {
  return RoutineAction<I>(&I::ModifierMatiereModifieeParUtilisateurDe, ANumeroRencontre,
                          AMatiereModifieeParUtilisateur);
}

bool MAJDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession, uint32_t AChoixResponsable) {
  return RoutineAction<I>(&I::MAJDElevePourSession, ANumeroEleve, ANumeroSession, AChoixResponsable);
}

bool ActualiserDeClassePourSessionRencontre(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::ActualiserDeClassePourSession, ANumeroClasse, ANumeroSession);
}

bool SeparerResponsablesDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::SeparerResponsablesDElevePourSession, ANumeroEleve, ANumeroSession);
}

bool ReunirResponsablesDElevePourSessionRencontre(uint32_t ANumeroEleve, uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::ReunirResponsablesDElevePourSession, ANumeroEleve, ANumeroSession);
}

bool SupprimerOuDetacherResponsableRencontre(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  return RoutineAction<I>(&I::SupprimerOuDetacherResponsable, ANumeroRencontre, ANumeroResponsable);
}

bool ActualiserDeSessionRencontre(uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::ActualiserDeSession, ANumeroSession);
}

bool DepositionnerHorsSessionRencontre(uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::DepositionnerHorsSession, ANumeroSession);
}

bool DepositionnerSessionRencontre(uint32_t ANumeroSession) {
  return RoutineAction<I>(&I::DepositionnerSession, ANumeroSession);
}

bool RecalerPlaceApresModifDebutSessionRencontre(uint32_t ANumeroSession, uint32_t ADebut) {
  return RoutineAction<I>(&I::RecalerPlaceApresModifDebutSession, ANumeroSession, ADebut);
}

bool SupprimerTableauRencontre(const TCardinalDynArray& ATableauRencontres) {
  return RoutineTableau<I>(ATableauRencontres, &I::SupprimerTableau, ATableauRencontres, cContinuer);
}

bool ModifierMatiereTableauRencontre(const TCardinalDynArray& ATableauRencontres, uint32_t ANumeroMatiere) {
  return RoutineTableau<I>(ATableauRencontres, &I::ModifierMatiereTableau, ATableauRencontres, ANumeroMatiere,
                           cContinuer);
}

bool ModifierEtatTableauRencontre(const TCardinalDynArray& ATableauRencontres, TypeEtatCours AEtat) {
  return RoutineTableau<I>(ATableauRencontres, &I::ModifierEtatTableau, ATableauRencontres, AEtat, cContinuer);
}

bool ModifierVoeuEleveTableauRencontre(const TCardinalDynArray& ATableauRencontres, TypeVoeuRencontre AVoeuEleve) {
  return RoutineTableau<I>(ATableauRencontres, &I::ModifierVoeuEleveTableau, ATableauRencontres, AVoeuEleve,
                           cContinuer);
}

bool ModifierVoeuProfesseurTableauRencontre(const TCardinalDynArray& ATableauRencontres,
                                            TypeVoeuRencontre AVoeuProfesseur) {
  return RoutineTableau<I>(ATableauRencontres, &I::ModifierVoeuProfesseurTableau, ATableauRencontres, AVoeuProfesseur,
                           cContinuer);
}

bool ModifierDureeTableauRencontre(const TCardinalDynArray& ATableauRencontres, uint32_t ADuree,
                                   TCardinalDynArray& ANumeros) {
  ANumeros.clear();
  if (ATableauRencontres.empty()) return true;
  try {
    IPtr<IServiceRencontre> service = GetServiceRencontre(BaseCouranteFacade<TBaseXiKVO>()->ListeProxies());
    IPtr<IResultat> resultat = service->ModifierDureeTableau(ATableauRencontres, ADuree, cContinuer);
    // under OOT_ContinuerSiErreur a batch result names only the articles that failed
    ANumeros = NumerosEnEchecDuResultat(resultat.get());
    return facade::SansErreur(resultat);
  } catch (...) {
    return false;
  }
}

}  // namespace kvo
