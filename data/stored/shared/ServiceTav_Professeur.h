#pragma once
// The editing services of the teachers and of the teachers kept only for
// history, reached through the base's proxy list by their GUIDs. The
// teacher service's operations are listed in slot order: proxies and remote
// calls rely on it.
#include "app/services/DeclarationService.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/objects/RequetesAuthentifiant.h"
#include "data/objects/ResultatOperationTableau.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_ProfesseurHistorique.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

// An operation on one teacher takes its number then one value; its twin
// ending in "Tableau" takes the numbers, the value and the batch option.
#define IServiceProfesseur_METHODES(M) \
  M(void, CreerAvecInfosCompletAvecAuthEtContraintesDef, 0, (const, QString, ANom), (const, QString, APrenom),                      \
    (const, QString, AAbreviationNom), (const, QString, AInfos), (val, uint32_t, ANombreDoccurences),                               \
    (val, uint32_t, ANumeroCivilite), (val, uint32_t, ANumeroDiscipline), (val, QString, ANumeroIndividu),                          \
    (val, uint32_t, ANumeroStatut), (const, TypeDuree, AQuotiteAnnuelle), (const, TypeDuree, AQuotiteService),                      \
    (const, TypeDuree, AQuotiteServiceRendu), (const, TypeDuree, AMaxHeuresServices),                                               \
    (const, TypeDuree, AOccupationPonderee), (const, TypeDuree, AAHE), (const, TypeDuree, ADecharge),                               \
    (const, TypeDuree, ADureeRestante), (val, bool, AEstExtrait), (val, bool, ARemplacantPotentiel),                                \
    (val, uint32_t, ANombreHeuresP1), (val, uint32_t, ADemiJourneesAbsence), (val, TDateTime, ADateNaissance),                      \
    (val, QString, ALieuNaissance), (val, QString, ADiplome), (val, uint32_t, ANumeroEtablissementVS),                              \
    (val, QString, ACommentaire), (val, QString, ANumeroInsee), (val, TDateTime, ADateEntreeEchelon),                               \
    (val, double, ANoteInspection), (val, uint32_t, ANumeroInspecteur), (val, uint32_t, ANumeroMatierePref),                        \
    (val, uint32_t, ANumeroAutorisation), (val, uint32_t, ANumeroCoordonnees), (val, QString, ANomJeuneFille),                      \
    (val, uint32_t, ANumeroGrade), (val, uint32_t, AEchelonGrad), (val, uint32_t, ANumeroModaliteAffectation),                      \
    (val, uint32_t, ANumeroModaliteService), (val, uint32_t, ANumeroFonctionProf),                                                  \
    (val, uint32_t, ANumeroNatureSupport), (val, uint32_t, ANumeroDisciplineRecrut),                                                \
    (val, TypeSupport, ASupport), (val, TDateTime, ADateGrade), (val, TDateTime, ADateAffectation),                                 \
    (val, TDateTime, ADateInspection), (val, uint32_t, ANumeroGeneration), (val, QString, ANUMEN),                                  \
    (val, QString, AParametresInternet), (val, bool, AConsultationCDTAutorisee), (val, QString, ACodeProfesseur),                   \
    (val, TDateTime, ADateDerniereTentativeAuthentification),                                                                       \
    (const, TypeTableauTentativeConnexionCompte, ATentativeConnexionCompteAvecEchec),                                               \
    (val, bool, ADestinataireInfosGenerales), (val, bool, ADestinataireInfosParent),                                                \
    (out, uint32_t, ANumeroCree))                                                                                                   \
  M(void, Creer, 0, (const, QString, ANom), (const, QString, APrenom), (out, uint32_t, ANumeroCree))                                \
  M(void, Supprimer, 0, (val, uint32_t, ANumeroProfesseur))                                                                         \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                          \
    (val, TypeOptionOperationTableau, AOption))                                                                                     \
  M(IPtr<IResultat>, SupprimerTous, 0, (val, TypeOptionOperationTableau, AOption))                                                  \
  M(void, ModifierSurModele, 0, (val, uint32_t, ANumeroProfesseur), (var, TypeProfesseur, AProfesseur),                             \
    (val, bool, ATenterDeRestaurer))                                                                                                \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, 0, (val, uint32_t, ANumeroProfesseur),                                   \
    (var, TypeProfesseur, AProfesseur), (var, TypeCoordonnees, ACoordonnees),                                                       \
    (var, TypeAuthentifiant, AAuthentifiant), (val, bool, AActualiserDateAuthentifiant))                                            \
  M(void, ModifierSurModeleAvecAuthentifiant, 0, (val, uint32_t, ANumeroProfesseur),                                                \
    (var, TypeProfesseur, AProfesseur), (var, TypeAuthentifiant, AAuthentifiant),                                                   \
    (val, bool, AActualiserDateAuthentifiant))                                                                                      \
  M(void, ModifierNom, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ANom))                                               \
  M(void, ModifierPrenom, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, APrenom))                                         \
  M(void, ModifierAbreviationNom, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAbreviationNom))                         \
  M(IPtr<IResultat>, ModifierAbreviationNomTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                             \
    (const, QString, AAbreviationNom), (val, TypeOptionOperationTableau, AOption))                                                  \
  M(void, ModifierInfos, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AInfos))                                           \
  M(IPtr<IResultat>, ModifierInfosTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                      \
    (const, QString, AInfos), (val, TypeOptionOperationTableau, AOption))                                                           \
  M(void, ModifierNumeroCoordonnees, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroCoordonnees),                    \
    (val, bool, AAvecSuppression))                                                                                                  \
  M(void, ModifierCoordonnees, 0, (val, uint32_t, ANumeroProfesseur), (var, TypeCoordonnees, ACoordonnees))                         \
  M(void, ModifierAdresse1, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAdresse))                                      \
  M(void, ModifierAdresse2, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAdresse))                                      \
  M(void, ModifierAdresse3, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAdresse))                                      \
  M(void, ModifierAdresse4, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAdresse))                                      \
  M(void, ModifierCodePostal, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ACodePostal))                                 \
  M(void, ModifierVille, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroVille))                                      \
  M(IPtr<IResultat>, ModifierVilleTableau, 0, (const, TCardinalDynArray, ATableauProfesseur),                                       \
    (val, uint32_t, ANumeroVille), (val, TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierPays, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroPays))                                        \
  M(IPtr<IResultat>, ModifierPaysTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                       \
    (val, uint32_t, ANumeroPays), (val, TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierTelephoneFixe, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ATelephoneFixe))                           \
  M(void, ModifierTelephonePortable, 0, (val, uint32_t, ANumeroProfesseur),                                                         \
    (const, QString, ATelephonePortable))                                                                                           \
  M(void, ModifierIndicatif, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AAIndicatif))                                  \
  M(void, ModifierEmail, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AEmail),                                           \
    (val, bool, ACorrDefautEmailAutorise))                                                                                          \
  M(IPtr<IResultat>, ModifierEmailTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                      \
    (const, QString, AEmail), (val, TypeOptionOperationTableau, AOption), (val, bool, ACorrDefautEmailAutorise))                    \
  M(void, ModifierAccepteSMS, 0, (val, uint32_t, ANumeroProfesseur), (val, bool, AAccepteSMS))                                      \
  M(IPtr<IResultat>, ModifierAccepteSMSTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                 \
    (val, bool, AAccepteSMS), (val, TypeOptionOperationTableau, AOption))                                                           \
  M(void, ModifierAccepteEMail, 0, (val, uint32_t, ANumeroProfesseur), (val, bool, AAccepteEMail))                                  \
  M(IPtr<IResultat>, ModifierAccepteEMailTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                               \
    (val, bool, AAccepte), (val, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierAccepteCourrier, 0, (val, uint32_t, ANumeroProfesseur), (val, bool, AAccepteCourrier))                            \
  M(IPtr<IResultat>, ModifierAccepteCourrierTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                            \
    (val, bool, AAccepte), (val, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierDestinataireInfosGenerales, 0, (val, uint32_t, ANumeroProfesseur),                                                \
    (val, bool, ADestinataireInfosGenerales))                                                                                       \
  M(void, ModifierDestinataireInfosParent, 0, (val, uint32_t, ANumeroProfesseur),                                                   \
    (val, bool, ADestinataireInfosParent))                                                                                          \
  M(void, ModifierCivilite, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroCivilite))                                \
  M(IPtr<IResultat>, ModifierCiviliteTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                   \
    (val, uint32_t, ANumeroCivilite), (val, TypeOptionOperationTableau, AOption))                                                   \
  M(void, ModifierDiscipline, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroDiscipline))                            \
  M(IPtr<IResultat>, ModifierDisciplineTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                 \
    (val, uint32_t, ANumeroDiscipline), (val, TypeOptionOperationTableau, AOption))                                                 \
  M(void, ModifierTravailEnDemiJournee, 0, (val, uint32_t, ANumeroProfesseur),                                                      \
    (val, bool, ATravailEnDemiJournee))                                                                                             \
  M(IPtr<IResultat>, ModifierTravailEnDemiJourneeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                       \
    (val, bool, ATravailEnDemiJournee), (val, TypeOptionOperationTableau, AOption))                                                 \
  M(void, ModifierQuotiteAnnuelle, 0, (val, uint32_t, ANumeroProfesseur), (val, double, AQuotiteAnnuelle))                          \
  M(IPtr<IResultat>, ModifierQuotiteAnnuelleTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                            \
    (val, double, AQuotiteAnnuelle), (val, TypeOptionOperationTableau, AOption))                                                    \
  M(void, ModifierQuotiteService, 0, (val, uint32_t, ANumeroProfesseur), (val, double, AQuotiteService))                            \
  M(IPtr<IResultat>, ModifierQuotiteServiceTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                             \
    (val, double, AQuotiteService), (val, TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierQuotiteServiceRendu, 0, (val, uint32_t, ANumeroProfesseur),                                                       \
    (val, double, AQuotiteServiceRendu))                                                                                            \
  M(void, ModifierMaxHeuresParJour, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, AMaxHeuresParJour))                      \
  M(IPtr<IResultat>, ModifierMaxHeuresParJourTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                           \
    (val, uint32_t, AMaxHeuresParJour), (val, TypeOptionOperationTableau, AOption))                                                 \
  M(void, ModifierMaxHeuresMatin, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, AMaxHeuresMatin))                          \
  M(IPtr<IResultat>, ModifierMaxHeuresMatinTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                             \
    (val, uint32_t, AMaxHeuresMatin), (val, TypeOptionOperationTableau, AOption))                                                   \
  M(void, ModifierMaxHeuresApresMidi, 0, (val, uint32_t, ANumeroProfesseur),                                                        \
    (val, uint32_t, AMaxHeuresApresMidi))                                                                                           \
  M(IPtr<IResultat>, ModifierMaxHeuresApresMidiTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                         \
    (val, uint32_t, AMaxHeuresApresMidi), (val, TypeOptionOperationTableau, AOption))                                               \
  M(void, ModifierMaxHeuresServices, 0, (val, uint32_t, ANumeroProfesseur), (val, double, AMaxHeuresServices))                      \
  M(IPtr<IResultat>, ModifierMaxHeuresServicesTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                          \
    (val, double, AMaxHeuresServices), (val, TypeOptionOperationTableau, AOption))                                                  \
  M(void, ModifierMaxMatinsTravailles, 0, (val, uint32_t, ANumeroProfesseur),                                                       \
    (val, uint32_t, AMaxMatinsTravailles))                                                                                          \
  M(IPtr<IResultat>, ModifierMaxMatinsTravaillesTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                        \
    (val, uint32_t, AMaxMatinsTravailles), (val, TypeOptionOperationTableau, AOption))                                              \
  M(void, ModifierMaxApresMidisTravailles, 0, (val, uint32_t, ANumeroProfesseur),                                                   \
    (val, uint32_t, AMaxApresMidisTravailles))                                                                                      \
  M(IPtr<IResultat>, ModifierMaxApresMidisTravaillesTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                    \
    (val, uint32_t, AMaxApresMidisTravailles), (val, TypeOptionOperationTableau, AOption))                                          \
  M(void, ModifierJoursLibresGarantis, 0, (val, uint32_t, ANumeroProfesseur),                                                       \
    (val, uint32_t, AJoursLibresGarantis))                                                                                          \
  M(IPtr<IResultat>, ModifierJoursLibresGarantisTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                        \
    (val, uint32_t, AJoursLibresGarantis), (val, TypeOptionOperationTableau, AOption))                                              \
  M(void, ModifierDemiJoursLibresGarantis, 0, (val, uint32_t, ANumeroProfesseur),                                                   \
    (val, uint32_t, ADemiJoursLibresGarantis))                                                                                      \
  M(IPtr<IResultat>, ModifierDemiJoursLibresGarantisTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                    \
    (val, uint32_t, ADemiJoursLibresGarantis), (val, TypeOptionOperationTableau, AOption))                                          \
  M(void, ModifierStatut, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroStatut))                                    \
  M(IPtr<IResultat>, ModifierStatutTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                     \
    (val, uint32_t, ANumeroStatut), (val, TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierRemplacantPotentiel, 0, (val, uint32_t, ANumeroProfesseur), (val, bool, ARemplacantPotentiel))                    \
  M(IPtr<IResultat>, ModifierRemplacantPotentielTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                        \
    (val, bool, ARemplacantPotentiel), (val, TypeOptionOperationTableau, AOption))                                                  \
  M(void, ModifierNombreHeuresP1, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANombreHeuresP1))                          \
  M(void, ModifierDateNaissance, 0, (val, uint32_t, ANumeroProfesseur), (val, TDateTime, ADateNaissance))                           \
  M(void, ModifierLieuNaissance, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ALieuNaissance))                           \
  M(IPtr<IResultat>, ModifierLieuNaissanceTableau, 0, (const, TCardinalDynArray, ATableauProfesseur),                               \
    (const, QString, ALieuNaissance), (val, TypeOptionOperationTableau, AOption))                                                   \
  M(void, ModifierDiplome, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ADiplome))                                       \
  M(IPtr<IResultat>, ModifierDiplomeTableau, 0, (const, TCardinalDynArray, ATableauProfesseur),                                     \
    (const, QString, ADiplome), (val, TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEtablissementVS, 0, (val, uint32_t, ANumeroProfesseur),                                                           \
    (val, uint32_t, ANumeroEtablissementVS))                                                                                        \
  M(IPtr<IResultat>, ModifierEtablissementVSTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                            \
    (val, uint32_t, ANumeroEtablissementVS), (val, TypeOptionOperationTableau, AOption))                                            \
  M(void, ModifierCommentaire, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ACommentaire))                               \
  M(void, ModifierDateEntreeEchelon, 0, (val, uint32_t, ANumeroProfesseur),                                                         \
    (val, TDateTime, ADateEntreeEchelon))                                                                                           \
  M(IPtr<IResultat>, ModifierDateEntreeEchelonTableau, 0, (const, TCardinalDynArray, ATableauProfesseur),                           \
    (val, TDateTime, ADateEntreeEchelon), (val, TypeOptionOperationTableau, AOption))                                               \
  M(void, ModifierNoteInspection, 0, (val, uint32_t, ANumeroProfesseur), (val, double, ANoteInspection))                            \
  M(void, ModifierInspecteur, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroInspecteur))                            \
  M(void, ModifierNumeroInsee, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AInsee))                                     \
  M(void, ModifierNUMEN, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ANUMEN))                                           \
  M(void, ModifierMatierePref, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroMatiere))                              \
  M(IPtr<IResultat>, ModifierMatierePrefTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                \
    (val, uint32_t, ANumeroMatiere), (val, TypeOptionOperationTableau, AOption))                                                    \
  M(void, ModifierJoursEcourtesMatin, 0, (val, uint32_t, ANumeroProfesseur),                                                        \
    (val, uint32_t, AJoursEcourtesMatin))                                                                                           \
  M(IPtr<IResultat>, ModifierJoursEcourtesMatinTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                         \
    (val, uint32_t, AJoursEcourtesMatin), (val, TypeOptionOperationTableau, AOption))                                               \
  M(void, ModifierHeuresEcourteesMatin, 0, (val, uint32_t, ANumeroProfesseur),                                                      \
    (val, uint32_t, AHeuresEcourteesMatin))                                                                                         \
  M(IPtr<IResultat>, ModifierHeuresEcourteesMatinTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                       \
    (val, uint32_t, AHeuresEcourteesMatin), (val, TypeOptionOperationTableau, AOption))                                             \
  M(void, ModifierJoursEcourtesApresMidi, 0, (val, uint32_t, ANumeroProfesseur),                                                    \
    (val, uint32_t, AJoursEcourtesApresMidi))                                                                                       \
  M(IPtr<IResultat>, ModifierJoursEcourtesApresMidiTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                     \
    (val, uint32_t, AJoursEcourtesApresMidi), (val, TypeOptionOperationTableau, AOption))                                           \
  M(void, ModifierHeuresEcourteesApresMidi, 0, (val, uint32_t, ANumeroProfesseur),                                                  \
    (val, uint32_t, AHeuresEcourteesApresMidi))                                                                                     \
  M(IPtr<IResultat>, ModifierHeuresEcourteesApresMidiTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                   \
    (val, uint32_t, AHeuresEcourteesApresMidi), (val, TypeOptionOperationTableau, AOption))                                         \
  M(IPtr<IResultat>, ReInitialiserContraintesTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                           \
    (val, TypeOptionOperationTableau, AOption))                                                                                     \
  M(void, ModifierJoursConcernesDemiPension, 0, (val, uint32_t, ANumeroProfesseur),                                                 \
    (val, TypeJoursSemaine, AJoursConcernesDemiPension))                                                                            \
  M(IPtr<IResultat>, ModifierJoursConcernesDemiPensionTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                  \
    (val, TypeJoursSemaine, AJoursConcernesDemiPension), (val, TypeOptionOperationTableau, AOption))                                \
  M(void, AjouterOuRetirerJoursDansJoursConcernesDemiPension, 0, (val, uint32_t, ANumeroProfesseur),                                \
    (val, TypeJoursSemaine, AJours), (val, bool, AAjout))                                                                           \
  M(IPtr<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs), \
    (val, TypeJoursSemaine, AJours), (val, bool, AAjout), (val, TypeOptionOperationTableau, AOption))                               \
  M(void, AffecterContraintesInitiales, 0, (val, uint32_t, ANumeroProfesseur))                                                      \
  M(void, ModifierAutorisation, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroAutorisation))                        \
  M(IPtr<IResultat>, ModifierAutorisationTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                               \
    (val, uint32_t, ANumeroAutorisationProfesseur), (val, TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierNumeroGeneration, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroGeneration))                      \
  M(void, ModifierLoginInternet, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ALogin))                                   \
  M(void, ModifierLoginInternetSelonMode, 0, (val, uint32_t, ANumeroProfesseur),                                                    \
    (val, TypeModeCalculLogin, AModeLogin))                                                                                         \
  M(IPtr<IResultat>, ModifierLoginInternetSelonModeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                     \
    (val, TypeModeCalculLogin, AModeLogin), (val, TypeOptionOperationTableau, AOption))                                             \
  M(void, ModifierMotDePasseInternet, 0, (val, uint32_t, ANumeroProfesseur),                                                        \
    (const, QString, AMotDePasseInternet), (val, bool, AMasquerLeMot))                                                              \
  M(IPtr<IResultat>, ModifierMotDePasseInternetTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                         \
    (const, QString, AMotDePasseInternet), (val, bool, AMasquerLeMot),                                                              \
    (val, TypeOptionOperationTableau, AOption))                                                                                     \
  M(void, ModifierAleatoirementMotDePasseInternet, 0, (val, uint32_t, ANumeroProfesseur),                                           \
    (val, bool, AMasquerLeMot), (val, uint32_t, ATailleMotDePasse))                                                                 \
  M(IPtr<IResultat>, ModifierAleatoirementMotDePasseInternetTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),            \
    (val, bool, AMasquerLeMot), (val, uint32_t, ATailleMotDePasse), (val, TypeOptionOperationTableau, AOption))                     \
  M(void, ModifierAuthentifiant, 0, (val, uint32_t, ANumeroProfesseur), (var, TypeAuthentifiant, AAuthentifiant),                   \
    (val, bool, AActualiserDate))                                                                                                   \
  M(void, ModifierMotDePasseOstrel, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, AMotDePasse),                           \
    (val, bool, AMasquerLeMot))                                                                                                     \
  M(IPtr<IResultat>, InitialiserMotDePasseOstrelTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs))                        \
  M(IPtr<IResultat>, ModifierMotDePasseOstrelTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                           \
    (const, QString, AMotDePasse), (val, TypeOptionOperationTableau, AOption))                                                      \
  M(IPtr<IResultat>, AffecterMotDePasseOstrelAleatoireTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                  \
    (val, uint32_t, ATailleMotDePasse), (val, TypeOptionOperationTableau, AOption))                                                 \
  M(void, ModifierLoginENT, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ALogin))                                        \
  M(void, ModifierLoginENTSelonMode, 0, (val, uint32_t, ANumeroProfesseur),                                                         \
    (val, TypeModeCalculLogin, AModeLogin))                                                                                         \
  M(IPtr<IResultat>, ModifierLoginENTSelonModeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                          \
    (val, TypeModeCalculLogin, AModeLogin), (val, TypeOptionOperationTableau, AOption))                                             \
  M(void, ModifierLoginCAS, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ALoginCAS))                                     \
  M(void, AffecterAuthentifiantInitialDeGenre, 0, (val, uint32_t, ANumeroProfesseur),                                               \
    (val, TypeGenreAuthentifiant, AGenreAuthentifiant))                                                                             \
  M(void, ModifierNomJeuneFille, 0, (val, uint32_t, ANumeroProfesseur), (const, QString, ANomJeuneFille))                           \
  M(void, ModifierGrade, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroGrade))                                      \
  M(IPtr<IResultat>, ModifierGradeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                      \
    (val, uint32_t, ANumeroGrade), (val, TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierEchelonGrade, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, AEchelonGrade))                              \
  M(IPtr<IResultat>, ModifierEchelonGradeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                               \
    (val, uint32_t, AEchelonGrade), (val, TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierModaliteAffectation, 0, (val, uint32_t, ANumeroProfesseur),                                                       \
    (val, uint32_t, ANumeroModaliteAffectation))                                                                                    \
  M(IPtr<IResultat>, ModifierModaliteAffectationTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                        \
    (val, uint32_t, ANumeroModaliteAffectation), (val, TypeOptionOperationTableau, AOption))                                        \
  M(void, ModifierModaliteService, 0, (val, uint32_t, ANumeroProfesseur),                                                           \
    (val, uint32_t, ANumeroModaliteService))                                                                                        \
  M(IPtr<IResultat>, ModifierModaliteServiceTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                            \
    (val, uint32_t, ANumeroModaliteService), (val, TypeOptionOperationTableau, AOption))                                            \
  M(void, ModifierFonctionProf, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroFonctionProf))                        \
  M(IPtr<IResultat>, ModifierFonctionProfTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                               \
    (val, uint32_t, ANumeroFonctionProf), (val, TypeOptionOperationTableau, AOption))                                               \
  M(void, ModifierNatureSupport, 0, (val, uint32_t, ANumeroProfesseur), (val, uint32_t, ANumeroNatureSupport))                      \
  M(IPtr<IResultat>, ModifierNatureSupportTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                              \
    (val, uint32_t, ANumeroNatureSupport), (val, TypeOptionOperationTableau, AOption))                                              \
  M(void, ModifierDisciplineRecrut, 0, (val, uint32_t, ANumeroProfesseur),                                                          \
    (val, uint32_t, ANumeroDisciplineRecrut))                                                                                       \
  M(IPtr<IResultat>, ModifierDisciplineRecrutTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                           \
    (val, uint32_t, ANumeroDisciplineRecrut), (val, TypeOptionOperationTableau, AOption))                                           \
  M(void, ModifierSupport, 0, (val, uint32_t, ANumeroProfesseur), (val, TypeSupport, ASupport))                                     \
  M(IPtr<IResultat>, ModifierSupportTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                    \
    (val, TypeSupport, ASupport), (val, TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierDateGrade, 0, (val, uint32_t, ANumeroProfesseur), (val, TDateTime, ADateGrade))                                   \
  M(IPtr<IResultat>, ModifierDateGradeTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                                  \
    (val, TDateTime, ADateGrade), (val, TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierDateAffectation, 0, (val, uint32_t, ANumeroProfesseur), (val, TDateTime, ADateAffectation))                       \
  M(IPtr<IResultat>, ModifierDateAffectationTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                            \
    (val, TDateTime, ADateAffectation), (val, TypeOptionOperationTableau, AOption))                                                 \
  M(void, ModifierDateInspection, 0, (val, uint32_t, ANumeroProfesseur), (val, TDateTime, ADateInspection))                         \
  M(IPtr<IResultat>, ModifierDateInspectionTableau, 0, (const, TCardinalDynArray, ATableauProfesseurs),                             \
    (val, TDateTime, ADateInspection), (val, TypeOptionOperationTableau, AOption))                                                  \
  M(IPtr<IResultat>, RemplirTableauSansPhoto, 0, (out, TCardinalDynArray, ATableauProfesseurs))                                     \
  M(void, ModifierParametresInternet, 0, (val, uint32_t, ANumeroProfesseur),                                                        \
    (const, QString, AParametresInternet))                                                                                          \
  M(void, ModifierAutorisationConsultationCDT, 0, (val, uint32_t, ANumeroProfesseur), (val, bool, AAutoriser))                      \
  M(void, ModifierDateDerniereModificationMotDePasseInternetProfesseur, 0, (val, uint32_t, ANumeroProfesseur),                      \
    (val, TDateTime, ADateDerniereModificationMotDePasse))                                                                          \
  M(void, ModifierDateDerniereConnexionInternet, 0, (val, uint32_t, ANumeroProfesseur), (val, TDateTime, ADate))                    \
  M(void, ModifierDateDerniereTentativeConnexionCompteAvecEchecProfesseur, 0, (val, uint32_t, ANumeroProfesseur),                   \
    (val, TDateTime, ADateDerniereTentative))

KVO_SERVICE(IServiceProfesseur, IInvokable, "{EC6B8085-A288-4704-8259-1B63EF9B8D09}")

#define IServiceProfesseurHistorique_METHODES(M)                                                                  \
  M(IPtr<IResultat>, Creer, 0, (const, QString, ANom), (const, QString, APrenom), (val, uint32_t, ANumeroCivilite), \
    (out, uint32_t, ANumeroCree))                                                                                 \
  M(IPtr<IResultat>, Supprimer, 0, (val, uint32_t, ANumeroProfesseurHistorique))                                  \
  M(IPtr<IResultat>, SupprimerTableau, 0, (const, TCardinalDynArray, ATableauProfesseursHistoriques),             \
    (val, TypeOptionOperationTableau, AOption))
KVO_SERVICE(IServiceProfesseurHistorique, IInvokable, "{9158996A-9B3F-4FF7-B4C2-6BBFE54517C4}")

// "Service non recensé %s" when the list has none.
inline void ProxyServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies,
                                   IPtr<IServiceProfesseur>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}
inline void ProxyServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies,
                                             IPtr<IServiceProfesseurHistorique>& AService) {
  ProxyServiceTav(AListeProxies, AService);
}

}  // namespace kvo
