#include "data/shared/TableTav_AutorisationProfesseur.h"

namespace kvo {

template class TXiClientServeur<TypeAutorisationProfesseur>;

bool TXiAutorisationProfesseur::EstModifiable(uint32_t ANumero) {
  const TypeAutorisationProfesseur* a = Contenu(ANumero);
  return a && a->OrigineCreation == TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
}

void TXiAutorisationProfesseur::InitialiserArticle(TypeAutorisationProfesseur& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;

  TypeAutorisationOstrel& o = AArticle.AutOstrel;
  o.SaisieNotes = o.CreationSousService = o.AccesAssistantSaisie = o.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& e = AArticle.AutModeEnseignant;
  e.SaisieNotes = e.CreationSousService = e.AccesPhotoEleve = e.AccesAssistantSaisie = true;
  e.AccesCorrecteurOrthographique = e.AccesNotesEtDevoirs = e.ModifierFicheService = true;
  e.AutProfPrincipal.ModifPhotoEleve = true;
  e.AutCahierDeTexte.SaisieCahierDeTexte = e.AutCahierDeTexte.JoindreDocument = true;
  e.AutCahierDeTexte.TailleMaxDocJoint = 5000;

  TypeAutorisationModeEnseignant& i = AArticle.AutInternet;
  i.SaisieNotes = i.AutCahierDeTexte.JoindreDocument = true;
  i.AutCahierDeTexte.TailleMaxDocJoint = 5000;

  AArticle.AutKvo.clear();
  AArticle.DeconnexionAuto = true;
  AArticle.DelaiDeconnexion = 1800;
}

TypeAutorisationCompetence TXiAutorisationProfesseur::InitAutorisationCompetence(
    TypeAutorisationCompetence AAutorisation) {
  TypeAutorisationCompetence& c = AAutorisation;
  c.SaisirCompetences = c.SaisirPilier1 = c.SaisirNiveauA2 = c.SaisirPilier3 = false;
  c.SaisirPilier4 = c.SaisirPilier5 = c.SaisirPilier6 = c.SaisirPilier7 = false;
  return AAutorisation;
}

void TXiAutorisationProfesseur::DroitsProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine,
                                                      TypeAutorisationProfesseur& AArticle) {
  const bool deconnexion = AArticle.DeconnexionAuto;
  const uint32_t delai = AArticle.DelaiDeconnexion;
  AArticle.AutOstrel = {};
  AArticle.AutModeEnseignant = {};
  AArticle.AutInternet = {};
  AArticle.DeconnexionAuto = deconnexion;
  AArticle.DelaiDeconnexion = delai;

  TypeAutorisationOstrel& o = AArticle.AutOstrel;
  TypeAutorisationModeEnseignant& e = AArticle.AutModeEnseignant;
  TypeAutorisationModeEnseignant& i = AArticle.AutInternet;
  o.SaisieNotes = o.CreationSousService = o.AccesAssistantSaisie = o.AccesCorrecteurOrthographique = true;
  e.SaisieNotes = e.CreationSousService = e.AccesAssistantSaisie = e.AccesCorrecteurOrthographique = true;
  e.AutCahierDeTexte.SaisieCahierDeTexte = e.AccesNotesEtDevoirs = e.ModifierFicheService = true;
  i.SaisieNotes = true;
  switch (AOrigine) {
    case TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1:
      e.MasquerAppreciation = i.MasquerAppreciation = true;
      e.AutCahierDeTexte.TailleMaxDocJoint = 5000;
      break;
    case TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2:
      o.AutProfPrincipal.SaisieAppGenerale = o.AutProfPrincipal.ImpressionBulletin = true;
      o.AutProfPrincipal.SaisieOrientation = true;
      e.AccesServiceAutreProfs = e.AccesOrientation = e.AccesPhotoEleve = true;
      e.AutAbsence.AccederToutesAbsences = e.AutAbsence.AccederStatistiqueParClasse = true;
      e.AutCahierDeTexte.TailleMaxDocJoint = 0;
      e.AutProfPrincipal.SaisieAppGenerale = e.AutProfPrincipal.ModifPhotoEleve = true;
      e.AutProfPrincipal.ImpressionBulletin = e.AutProfPrincipal.SaisieOrientation = true;
      e.AutNet.AccesActualites = true;
      break;
    case TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur:
      break;
  }
}

}  // namespace kvo
