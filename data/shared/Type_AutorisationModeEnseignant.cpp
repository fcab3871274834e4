#include "data/shared/Type_AutorisationModeEnseignant.h"

#include <cstring>

namespace kvo::Type_AutorisationModeEnseignant {

namespace {

// The fields both older forms share with the current record, by name.
template <class Ancien>
TypeAutorisationModeEnseignant CopierChampsCommuns(const Ancien& A) {
  TypeAutorisationModeEnseignant r{};
  r.SaisieNotes = A.SaisieNotes;
  r.CreationSousService = A.CreationSousService;
  r.AccesServiceAutreProfs = A.AccesServiceAutreProfs;
  r.MasquerAppreciation = A.MasquerAppreciation;
  r.AccesOrientation = A.AccesOrientation;
  r.AccesDossierEleve = A.AccesDossierEleve;
  r.AccesStage = A.AccesStage;
  r.AccesFicheInfirmerie = A.AccesFicheInfirmerie;
  r.AccesDossierVieScolaire = A.AccesDossierVieScolaire;
  r.AccesPhotoEleve = A.AccesPhotoEleve;
  r.AccesHistorique = A.AccesHistorique;
  r.AccesToutBulletin = A.AccesToutBulletin;
  r.AccesAgenda = A.AccesAgenda;
  r.AccesMenu = A.AccesMenu;
  r.AccesAssistantSaisie = A.AccesAssistantSaisie;
  r.AccesCorrecteurOrthographique = A.AccesCorrecteurOrthographique;

  r.AutAbsence.AccederToutesAbsences = A.AutAbsence.AccederToutesAbsences;
  r.AutAbsence.AccederAbsencesSemaineEnCours = A.AutAbsence.AccederAbsencesSemaineEnCours;
  r.AutAbsence.NbSemainesAvant = A.AutAbsence.NbSemainesAvant;
  r.AutAbsence.NbSemainesApres = A.AutAbsence.NbSemainesApres;
  r.AutAbsence.AccederStatistiqueParClasse = A.AutAbsence.AccederStatistiqueParClasse;
  r.AutAbsence.SaisirAbsenceHorsDeSesCours = A.AutAbsence.SaisirAbsenceHorsDeSesCours;
  r.AutAbsence.SaisieAbsenceOuverte = A.AutAbsence.SaisieAbsenceOuverte;

  r.AutPunition = A.AutPunition;
  r.AutSanction = A.AutSanction;
  r.AutCahierDeTexte.SaisieCahierDeTexte = A.AutCahierDeTexte.SaisieCahierDeTexte;
  r.AutCahierDeTexte.ToutConsulter = A.AutCahierDeTexte.ToutConsulter;
  r.AutCahierDeTexte.JoindreDocument = A.AutCahierDeTexte.JoindreDocument;
  r.AutCahierDeTexte.TailleMaxDocJoint = A.AutCahierDeTexte.TailleMaxDocJoint;
  r.AutProfPrincipal = A.AutProfPrincipal;
  r.ImportOstrel = A.ImportOstrel;
  r.DeciderReceptionMailParents = A.DeciderReceptionMailParents;
  r.AutNet = A.AutNet;
  r.AccesNotesEtDevoirs = A.AccesNotesEtDevoirs;
  r.ModifierFicheService = A.ModifierFicheService;
  r.ModifCoefGeneral = A.ModifCoefGeneral;
  r.AccesTrombinoProf = A.AccesTrombinoProf;
  r.AccesEmploiDuTemps = A.AccesEmploiDuTemps;
  r.AccesFicheResponsables = A.AccesFicheResponsables;

  // The older internship record lacks the session, follow-up and mailing rights.
  r.AutStage.ConsulterStage = A.AutStage.ConsulterStage;
  r.AutStage.SaisieStage = A.AutStage.SaisieStage;
  r.AutStage.AccesOffreDeStage = A.AutStage.AccesOffreDeStage;
  r.AutStage.SaisieOffreDeStage = A.AutStage.SaisieOffreDeStage;
  r.AutStage.AccesEntreprise = A.AutStage.AccesEntreprise;
  r.AutStage.SaisieEntreprise = A.AutStage.SaisieEntreprise;
  r.AutStage.AccesMaitreDeStage = A.AutStage.AccesMaitreDeStage;
  r.AutStage.SaisieMaitreDeStage = A.AutStage.SaisieMaitreDeStage;
  return r;
}

}  // namespace

TypeAutorisationModeEnseignant Convertir(const TypeNetAutorisationModeEnseignantQRNAvant12& AAncien) {
  TypeAutorisationModeEnseignant r = CopierChampsCommuns(AAncien);
  r.AutAbsence.AutoriserSaisie = AAncien.AutAbsence.AutoriserSaisie;
  r.AutAbsence.SaisieNbJoursAvant = AAncien.AutAbsence.SaisieNbJoursAvant;
  r.AutAbsence.SaisieSimplifiee = AAncien.AutAbsence.SaisieSimplifiee;
  const auto& c = AAncien.AutCompetence;
  r.AutCompetence.SaisirCompetences = c.SaisirCompetences;
  r.AutCompetence.SaisirPilier1 = c.SaisirPilier1;
  r.AutCompetence.SaisirNiveauA2 = c.SaisirNiveauA2;
  r.AutCompetence.SaisirPilier3 = c.SaisirPilier3;
  r.AutCompetence.SaisirPilier5 = c.SaisirPilier5;
  r.AutCompetence.SaisirPilier6 = c.SaisirPilier6;
  r.AutCompetence.SaisirPilier7 = c.SaisirPilier7;
  // The fourth pillar is the B2i certificate, which the older form kept apart.
  r.AutCompetence.SaisirPilier4 = AAncien.SaisirB2i;
  r.AccesExportICAL = AAncien.AccesExportICAL;
  return r;
}

TypeAutorisationModeEnseignant Convertir(const TypeNetAutorisationModeEnseignantQRNAvant11& AAncien) {
  TypeAutorisationModeEnseignant r = CopierChampsCommuns(AAncien);
  const bool duJour = AAncien.AutAbsence.SaisirAbsenceDuJour;
  r.AutAbsence.AutoriserSaisie = duJour;
  r.AutAbsence.SaisieNbJoursAvant = duJour ? 1 : 0;
  r.AutCompetence.SaisirNiveauA2 = AAncien.SaisirNiveauA2;
  r.AutCompetence.SaisirPilier4 = AAncien.SaisirB2i;
  return r;
}

TypeAutorisationModeEnseignant Convertir(const TypeAutorisationModeEnseignant10_0_1& AAncien) {
  // The same bytes as the QRNAvant11 form up to its internship rights.
  TypeNetAutorisationModeEnseignantQRNAvant11 a{};
  static_assert(offsetof(TypeNetAutorisationModeEnseignantQRNAvant11, AutStage) <= sizeof(AAncien));
  std::memcpy(&a, &AAncien, offsetof(TypeNetAutorisationModeEnseignantQRNAvant11, AutStage));
  return Convertir(a);
}

TypeAutorisationModeEnseignant Convertir(const TypeAutorisationModeEnseignant9_0& AAncien) {
  TypeNetAutorisationModeEnseignantQRNAvant11 a{};
  a.SaisieNotes = AAncien.SaisieNotes;
  a.CreationSousService = AAncien.CreationSousService;
  a.AccesServiceAutreProfs = AAncien.AccesServiceAutreProfs;
  a.MasquerAppreciation = AAncien.MasquerAppreciation;
  a.AccesOrientation = AAncien.AccesOrientation;
  a.AccesDossierEleve = AAncien.AccesDossierEleve;
  a.AccesPhotoEleve = AAncien.AccesPhotoEleve;
  a.AccesHistorique = AAncien.AccesHistorique;
  a.AccesToutBulletin = AAncien.AccesToutBulletin;
  a.AccesAgenda = AAncien.AccesAgenda;
  a.AccesMenu = AAncien.AccesMenu;
  a.AccesAssistantSaisie = AAncien.AccesAssistantSaisie;
  a.AccesCorrecteurOrthographique = AAncien.AccesCorrecteurOrthographique;
  a.AutAbsence = AAncien.AutAbsence;
  a.AutPunition = AAncien.AutPunition;
  a.AutSanction = AAncien.AutSanction;
  a.AutCahierDeTexte.SaisieCahierDeTexte = AAncien.AutCahierDeTexte.SaisieCahierDeTexte;
  a.AutCahierDeTexte.ToutConsulter = AAncien.AutCahierDeTexte.ToutConsulter;
  const TypeAutorisationProfPrincipal9_0& pp = AAncien.AutProfPrincipal;
  a.AutProfPrincipal.SaisieAppGenerale = pp.SaisieAppGenerale;
  a.AutProfPrincipal.ModifAppAutresProfs = pp.ModifAppAutresProfs;
  a.AutProfPrincipal.ModifPhotoEleve = pp.ModifPhotoEleve;
  a.AutProfPrincipal.ImpressionBulletin = pp.ImpressionBulletin;
  a.AutProfPrincipal.SaisieOrientation = pp.SaisieOrientation;
  a.AutProfPrincipal.ModifierMaquetteReleve = pp.ModifierMaquetteReleve;
  a.ImportOstrel = AAncien.ImportOstrel;
  a.DeciderReceptionMailParents = AAncien.DeciderReceptionMailParents;
  a.AutNet.AccesActualites = AAncien.AutNet.AccesActualites;
  a.AutNet.SaisirActualites = AAncien.AutNet.SaisirActualites;
  a.AutNet.SaisirFournituresScolaires = AAncien.AutNet.SaisirFournituresScolaires;
  return Convertir(a);
}

}  // namespace kvo::Type_AutorisationModeEnseignant
