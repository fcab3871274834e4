#include "data/objects/BaseXiKVO.h"

#include "app/base/ApplicationClientServeur.h"
#include "data/params/ParametresIdentite.h"
#include "data/params/ParametresProprietes.h"

namespace kvo {

TBaseXiKVO* GBasesXiKVO[cNombreBasesXiKVO] = {};

namespace {

using T = TBaseXiKVO;

const TBaseXiKVO::TLigneParametresKVO cParametres[] = {
    {"FParametresSite", "SIT", "", [](T& b) -> TParametresBase* { return b.FParametresSite = Create<TParametresSite>(); }},
    {"FParametresTachesAuto", "PTA", "", [](T& b) -> TParametresBase* { return b.FParametresTachesAuto = Create<TParametresTachesAuto>(); }},
    {"FParametresProprietes", "PROP", "b.FParametresAnnee", [](T& b) -> TParametresBase* { return b.FParametresProprietes = Create<TParametresProprietes>(b.FParametresAnnee); }},
    {"FParametresStatistiques", "STAT", "", [](T& b) -> TParametresBase* { return b.FParametresStatistiques = Create<TParametresStatistiques>(); }},
    {"FParametresVUV", "PGEP", "", [](T& b) -> TParametresBase* { return b.FParametresVUV = Create<TParametresVUV>(); }},
    {"FParametresConfiguration", "PCF", "", [](T& b) -> TParametresBase* { return b.FParametresConfiguration = Create<TParametresConfiguration>(); }},
    {"FParametresCalculateur", "CALC", "b.FParametresGrille", [](T& b) -> TParametresBase* { return b.FParametresCalculateur = Create<TParametresCalculateur>(b.FParametresGrille); }},
    {"FParametresIdentite", "PID", "", [](T& b) -> TParametresBase* { return b.FParametresIdentite = Create<TParametresIdentite>(); }},
    {"FParametresLibelle", "LIBL", "b.FParametresGrille", [](T& b) -> TParametresBase* { return b.FParametresLibelle = Create<TParametresLibelle>(b.FParametresGrille); }},
};

const TBaseXiKVO::TLigneTableKVO cTables[] = {
    {"FJourFerie", "", [](T& b) -> TXiClientServeur_* { return b.FJourFerie = TXiJourFerie::CreerTableIndexee(); }},
    {"FModalite", "b.FModaliteVUV", [](T& b) -> TXiClientServeur_* { return b.FModalite = TXiModalite::CreerTableIndexee(b.FModaliteVUV); }},
    {"FResponsablesEleveVUV", "b.FLienParente, b.FResponsableVUV", [](T& b) -> TXiClientServeur_* { return b.FResponsablesEleveVUV = TXiResponsablesEleveVUV::CreerTableIndexee(b.FLienParente, b.FResponsableVUV); }},
    {"FEleveVUV", "b.FDivisionVUV, b.FMEFGEP, b.FMotifDeSortie, b.FPays, b.FProvenance, b.FRegimeEleve, b.FRegimeSortie, b.FResponsablesEleveVUV, b.FStatutEleve, b.FVille", [](T& b) -> TXiClientServeur_* { return b.FEleveVUV = TXiEleveVUV::CreerTableIndexee(b.FDivisionVUV, b.FMEFGEP, b.FMotifDeSortie, b.FPays, b.FProvenance, b.FRegimeEleve, b.FRegimeSortie, b.FResponsablesEleveVUV, b.FStatutEleve, b.FVille); }},
    {"FRelationGroupeEleveVUV", "b.FEleveVUV, b.FGroupeVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationGroupeEleveVUV = TXiRelationGroupeEleveVUV::CreerTableIndexee(b.FEleveVUV, b.FGroupeVUV); }},
    {"FServiceVUV", "b.FDisciplineVUV, b.FEtablissementBase, b.FGroupeVUV, b.FMatiereVUV, b.FModaliteVUV, b.FProfesseurVUV", [](T& b) -> TXiClientServeur_* { return b.FServiceVUV = TXiServiceVUV::CreerTableIndexee(b.FDisciplineVUV, b.FEtablissementBase, b.FGroupeVUV, b.FMatiereVUV, b.FModaliteVUV, b.FProfesseurVUV); }},
    {"FRelationDivisionMEFGEP", "b.FDivisionVUV, b.FMEFGEP", [](T& b) -> TXiClientServeur_* { return b.FRelationDivisionMEFGEP = TXiRelationDivisionMEFGEP::CreerTableIndexee(b.FDivisionVUV, b.FMEFGEP); }},
    {"FMotifAbsenceRessource", "", [](T& b) -> TXiClientServeur_* { return b.FMotifAbsenceRessource = TXiMotifAbsenceRessource::CreerTableIndexee(); }},
    {"FLibelleCours", "", [](T& b) -> TXiClientServeur_* { return b.FLibelleCours = TXiLibelleCours::CreerTableIndexee(); }},
    {"FRelationProfesseurProfesseurVUV", "b.FProfesseur, b.FProfesseurVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationProfesseurProfesseurVUV = TXiRelationProfesseurProfesseurVUV::CreerTableIndexee(b.FProfesseur, b.FProfesseurVUV); }},
    {"FGroupe", "b.FContrat, b.FGroupeVUV, b.FNiveau", [](T& b) -> TXiClientServeur_* { return b.FGroupe = TXiGroupe::CreerTableIndexee(b.FContrat, b.FGroupeVUV, b.FNiveau); }},
    {"FClasse", "b.FCalendrier, b.FContraintesClasse, b.FDivisionVUV, b.FEtablissementBase, b.FNiveau, b.FProfesseur, b.FParametresGrille", [](T& b) -> TXiClientServeur_* { return b.FClasse = TXiClasse::CreerTableIndexee(b.FCalendrier, b.FContraintesClasse, b.FDivisionVUV, b.FEtablissementBase, b.FNiveau, b.FProfesseur, b.FParametresGrille); }},
    {"FPartition", "b.FClasse", [](T& b) -> TXiClientServeur_* { return b.FPartition = TXiPartition::CreerTableIndexee(b.FClasse); }},
    {"FPartieDeClasse", "b.FClasse, b.FDivisionVUV, b.FMatiere, b.FPartition", [](T& b) -> TXiClientServeur_* { return b.FPartieDeClasse = TXiPartieDeClasse::CreerTableIndexee(b.FClasse, b.FDivisionVUV, b.FMatiere, b.FPartition); }},
    {"FRelationGroupeComposante", "b.FClasse, b.FGroupe, b.FPartieDeClasse", [](T& b) -> TXiClientServeur_* { return b.FRelationGroupeComposante = TXiRelationGroupeComposante::CreerTableIndexee(b.FClasse, b.FGroupe, b.FPartieDeClasse); }},
    {"FRelationPartiesDeClasse", "b.FPartieDeClasse", [](T& b) -> TXiClientServeur_* { return b.FRelationPartiesDeClasse = TXiRelationPartiesDeClasse::CreerTableIndexee(b.FPartieDeClasse); }},
    {"FPonderation", "", [](T& b) -> TXiClientServeur_* { return b.FPonderation = TXiPonderation::CreerTableIndexee(); }},
    {"FAbsenceRessource", "b.FClasse, b.FMotifAbsenceRessource, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FAbsenceRessource = TXiAbsenceRessource::CreerTableIndexee(b.FClasse, b.FMotifAbsenceRessource, b.FProfesseur); }},
    {"FRelationProfMatiere", "b.FMatiere, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationProfMatiere = TXiRelationProfMatiere::CreerTableIndexee(b.FMatiere, b.FProfesseur); }},
    {"FRelationClasseMatiere", "b.FClasse, b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FRelationClasseMatiere = TXiRelationClasseMatiere::CreerTableIndexee(b.FClasse, b.FMatiere); }},
    {"FRelationProfAHE", "b.FAHE, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationProfAHE = TXiRelationProfAHE::CreerTableIndexee(b.FAHE, b.FProfesseur); }},
    {"FContrainteMatiereClasse", "b.FClasse, b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FContrainteMatiereClasse = TXiContrainteMatiereClasse::CreerTableIndexee(b.FClasse, b.FMatiere); }},
    {"FStructurePRV", "b.FDiscipline, b.FMatiere, b.FNiveau, b.FPonderation", [](T& b) -> TXiClientServeur_* { return b.FStructurePRV = TXiStructurePRV::CreerTableIndexee(b.FDiscipline, b.FMatiere, b.FNiveau, b.FPonderation); }},
    {"FRelationDisciplineStructurePRV", "b.FDiscipline, b.FStructurePRV", [](T& b) -> TXiClientServeur_* { return b.FRelationDisciplineStructurePRV = TXiRelationDisciplineStructurePRV::CreerTableIndexee(b.FDiscipline, b.FStructurePRV); }},
    {"FMEF", "b.FMEFGEP, b.FNiveau, b.FParametresPrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FMEF = TXiMEF::CreerTableIndexee(b.FMEFGEP, b.FNiveau, b.FParametresPrevisionnel); }},
    {"FRelationClassePrevMef", "b.FClassePrev, b.FMEF", [](T& b) -> TXiClientServeur_* { return b.FRelationClassePrevMef = TXiRelationClassePrevMef::CreerTableIndexee(b.FClassePrev, b.FMEF); }},
    {"FEleve", "b.FCoordonnees, b.FDivisionVUV, b.FEleveVUV, b.FEtablissementBase, b.FMEF, b.FMotifDeSortie, b.FPays, b.FProvenance, b.FRegimeEleve, b.FRegimeSortie, b.FStatutEleve, b.FVille", [](T& b) -> TXiClientServeur_* { return b.FEleve = TXiEleve::CreerTableIndexee(b.FCoordonnees, b.FDivisionVUV, b.FEleveVUV, b.FEtablissementBase, b.FMEF, b.FMotifDeSortie, b.FPays, b.FProvenance, b.FRegimeEleve, b.FRegimeSortie, b.FStatutEleve, b.FVille); }},
    {"FRelationClasseMEF", "b.FClasse, b.FMEF", [](T& b) -> TXiClientServeur_* { return b.FRelationClasseMEF = TXiRelationClasseMEF::CreerTableIndexee(b.FClasse, b.FMEF); }},
    {"FRelationMatiereMEF", "b.FDiscipline, b.FMatiere, b.FMEF, b.FPonderation, b.FParametresPrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FRelationMatiereMEF = TXiRelationMatiereMEF::CreerTableIndexee(b.FDiscipline, b.FMatiere, b.FMEF, b.FPonderation, b.FParametresPrevisionnel); }},
    {"FRelationStructureMatiereMEF", "b.FRelationMatiereMEF, b.FStructurePRV", [](T& b) -> TXiClientServeur_* { return b.FRelationStructureMatiereMEF = TXiRelationStructureMatiereMEF::CreerTableIndexee(b.FRelationMatiereMEF, b.FStructurePRV); }},
    {"FRelationRelationsMatiereMEF", "b.FRelationMatiereMEF", [](T& b) -> TXiClientServeur_* { return b.FRelationRelationsMatiereMEF = TXiRelationRelationsMatiereMEF::CreerTableIndexee(b.FRelationMatiereMEF); }},
    {"FFamille", "", [](T& b) -> TXiClientServeur_* { return b.FFamille = TXiFamille::CreerTableIndexee(); }},
    {"FSousFamille", "b.FFamille", [](T& b) -> TXiClientServeur_* { return b.FSousFamille = TXiSousFamille::CreerTableIndexee(b.FFamille); }},
    {"FRelationFamille", "b.FClasse, nullptr, b.FEleve, b.FFamille, b.FGroupe, b.FMatiere, b.FProfesseur, b.FSalle, b.FSousFamille", [](T& b) -> TXiClientServeur_* { return b.FRelationFamille = TXiRelationFamille::CreerTableIndexee(b.FClasse, nullptr, b.FEleve, b.FFamille, b.FGroupe, b.FMatiere, b.FProfesseur, b.FSalle, b.FSousFamille); }},
    {"FPeriodeNotation", "", [](T& b) -> TXiClientServeur_* { return b.FPeriodeNotation = TXiPeriodeNotation::CreerTableIndexee(); }},
    {"FSessionConseil", "b.FPeriodeNotation, b.FParametresGrille, b.FParametresAnnee", [](T& b) -> TXiClientServeur_* { return b.FSessionConseil = TXiSessionConseil::CreerTableIndexee(b.FPeriodeNotation, b.FParametresGrille, b.FParametresAnnee); }},
    {"FPresidentConseil", "b.FCivilite, b.FCoordonnees", [](T& b) -> TXiClientServeur_* { return b.FPresidentConseil = TXiPresidentConseil::CreerTableIndexee(b.FCivilite, b.FCoordonnees); }},
    {"FHoraireSession", "b.FSessionConseil", [](T& b) -> TXiClientServeur_* { return b.FHoraireSession = TXiHoraireSession::CreerTableIndexee(b.FSessionConseil); }},
    {"FAutreParticipantConseil", "b.FCivilite, b.FCoordonnees", [](T& b) -> TXiClientServeur_* { return b.FAutreParticipantConseil = TXiAutreParticipantConseil::CreerTableIndexee(b.FCivilite, b.FCoordonnees); }},
    {"FIndisponibiliteParticipantConseil", "b.FAutreParticipantConseil, b.FEleve, b.FPresidentConseil, b.FProfesseur, b.FResponsable, b.FSessionConseil", [](T& b) -> TXiClientServeur_* { return b.FIndisponibiliteParticipantConseil = TXiIndisponibiliteParticipantConseil::CreerTableIndexee(b.FAutreParticipantConseil, b.FEleve, b.FPresidentConseil, b.FProfesseur, b.FResponsable, b.FSessionConseil); }},
    {"FCours", "b.FAlternance, b.FCalendrier, b.FLibelleCours, b.FMatiere, b.FModalite, b.FPonderation, b.FPresidentConseil, b.FSite", [](T& b) -> TXiClientServeur_* { return b.FCours = TXiCours::CreerTableIndexee(b.FAlternance, b.FCalendrier, b.FLibelleCours, b.FMatiere, b.FModalite, b.FPonderation, b.FPresidentConseil, b.FSite); }},
    {"FRelationCoursEtiquette", "b.FCours, b.FEtiquetteCours", [](T& b) -> TXiClientServeur_* { return b.FRelationCoursEtiquette = TXiRelationCoursEtiquette::CreerTableIndexee(b.FCours, b.FEtiquetteCours); }},
    {"FRelationCours", "b.FCours", [](T& b) -> TXiClientServeur_* { return b.FRelationCours = TXiRelationCours::CreerTableIndexee(b.FCours); }},
    {"FAnnulationCours", "b.FAbsenceRessource, b.FCours", [](T& b) -> TXiClientServeur_* { return b.FAnnulationCours = TXiAnnulationCours::CreerTableIndexee(b.FAbsenceRessource, b.FCours); }},
    {"FRelationCoursSubstitut", "b.FCours", [](T& b) -> TXiClientServeur_* { return b.FRelationCoursSubstitut = TXiRelationCoursSubstitut::CreerTableIndexee(b.FCours); }},
    {"FDisponibilite", "b.FClasse, b.FCours, b.FProfesseur, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FDisponibilite = TXiDisponibilite::CreerTableIndexee(b.FClasse, b.FCours, b.FProfesseur, b.FSalle); }},
    {"FConseilDeClasse", "b.FCours, b.FSessionConseil", [](T& b) -> TXiClientServeur_* { return b.FConseilDeClasse = TXiConseilDeClasse::CreerTableIndexee(b.FCours, b.FSessionConseil); }},
    {"FIndisponibiliteConseil", "b.FConseilDeClasse", [](T& b) -> TXiClientServeur_* { return b.FIndisponibiliteConseil = TXiIndisponibiliteConseil::CreerTableIndexee(b.FConseilDeClasse); }},
    {"FConvocationConseil", "b.FAutreParticipantConseil, b.FConseilDeClasse, b.FEleve, b.FResponsable", [](T& b) -> TXiClientServeur_* { return b.FConvocationConseil = TXiConvocationConseil::CreerTableIndexee(b.FAutreParticipantConseil, b.FConseilDeClasse, b.FEleve, b.FResponsable); }},
    {"FCoursGenantSession", "b.FCours, b.FSessionConseil", [](T& b) -> TXiClientServeur_* { return b.FCoursGenantSession = TXiCoursGenantSession::CreerTableIndexee(b.FCours, b.FSessionConseil); }},
    {"FRelationCoursRessource", "b.FAlternance, b.FClasse, b.FCours, b.FGroupe, b.FMatiere, b.FPartieDeClasse, b.FPonderation, b.FProfesseur, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FRelationCoursRessource = TXiRelationCoursRessource::CreerTableIndexee(b.FAlternance, b.FClasse, b.FCours, b.FGroupe, b.FMatiere, b.FPartieDeClasse, b.FPonderation, b.FProfesseur, b.FSalle); }},
    {"FSessionRencontre", "b.FPeriodeCalendrier, b.FParametresAnnee", [](T& b) -> TXiClientServeur_* { return b.FSessionRencontre = TXiSessionRencontre::CreerTableIndexee(b.FPeriodeCalendrier, b.FParametresAnnee); }},
    {"FRencontre", "b.FClasse, b.FEleve, b.FMatiere, b.FProfesseur, b.FSessionRencontre", [](T& b) -> TXiClientServeur_* { return b.FRencontre = TXiRencontre::CreerTableIndexee(b.FClasse, b.FEleve, b.FMatiere, b.FProfesseur, b.FSessionRencontre); }},
    {"FRelationClasseSessionRencontre", "b.FClasse, b.FSessionRencontre", [](T& b) -> TXiClientServeur_* { return b.FRelationClasseSessionRencontre = TXiRelationClasseSessionRencontre::CreerTableIndexee(b.FClasse, b.FSessionRencontre); }},
    {"FResponsablesEleve", "b.FEleve, b.FLienParente, b.FResponsable", [](T& b) -> TXiClientServeur_* { return b.FResponsablesEleve = TXiResponsablesEleve::CreerTableIndexee(b.FEleve, b.FLienParente, b.FResponsable); }},
    {"FRelationRencontreResponsable", "b.FRencontre, b.FResponsable", [](T& b) -> TXiClientServeur_* { return b.FRelationRencontreResponsable = TXiRelationRencontreResponsable::CreerTableIndexee(b.FRencontre, b.FResponsable); }},
    {"FRelationSessionRencontreProfSalle", "b.FProfesseur, b.FSalle, b.FSessionRencontre", [](T& b) -> TXiClientServeur_* { return b.FRelationSessionRencontreProfSalle = TXiRelationSessionRencontreProfSalle::CreerTableIndexee(b.FProfesseur, b.FSalle, b.FSessionRencontre); }},
    {"FDisponibiliteRencontre", "b.FProfesseur, b.FRencontre, b.FResponsable, b.FSessionRencontre", [](T& b) -> TXiClientServeur_* { return b.FDisponibiliteRencontre = TXiDisponibiliteRencontre::CreerTableIndexee(b.FProfesseur, b.FRencontre, b.FResponsable, b.FSessionRencontre); }},
    {"FRelationProfsIncompatibles", "b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationProfsIncompatibles = TXiRelationProfsIncompatibles::CreerTableIndexee(b.FProfesseur); }},
    {"FRelationProfNiveau", "b.FNiveau, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationProfNiveau = TXiRelationProfNiveau::CreerTableIndexee(b.FNiveau, b.FProfesseur); }},
    {"FRelationRemplacantMatiere", "b.FMatiere, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationRemplacantMatiere = TXiRelationRemplacantMatiere::CreerTableIndexee(b.FMatiere, b.FProfesseur); }},
    {"FRelationCoursServiceVUV", "b.FCours, b.FServiceVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationCoursServiceVUV = TXiRelationCoursServiceVUV::CreerTableIndexee(b.FCours, b.FServiceVUV); }},
    {"FRelationMatiereEleveVUV", "b.FEleveVUV, b.FMatiereVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationMatiereEleveVUV = TXiRelationMatiereEleveVUV::CreerTableIndexee(b.FEleveVUV, b.FMatiereVUV); }},
    {"FRelationMatiereMEFGEP", "b.FMatiereVUV, b.FMEFGEP", [](T& b) -> TXiClientServeur_* { return b.FRelationMatiereMEFGEP = TXiRelationMatiereMEFGEP::CreerTableIndexee(b.FMatiereVUV, b.FMEFGEP); }},
    {"FRelationGroupeDivisionVUV", "b.FDivisionVUV, b.FGroupeVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationGroupeDivisionVUV = TXiRelationGroupeDivisionVUV::CreerTableIndexee(b.FDivisionVUV, b.FGroupeVUV); }},
    {"FRelationRessourceEleve", "b.FClasse, b.FEleve, b.FPartieDeClasse", [](T& b) -> TXiClientServeur_* { return b.FRelationRessourceEleve = TXiRelationRessourceEleve::CreerTableIndexee(b.FClasse, b.FEleve, b.FPartieDeClasse); }},
    {"FRelationMatiereEleve", "b.FEleve, b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FRelationMatiereEleve = TXiRelationMatiereEleve::CreerTableIndexee(b.FEleve, b.FMatiere); }},
    {"FAlignementPrevisionnel", "b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FAlignementPrevisionnel = TXiAlignementPrevisionnel::CreerTableIndexee(b.FMatiere); }},
    {"FAlignementMatierePrevisionnel", "b.FAlignementPrevisionnel, b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FAlignementMatierePrevisionnel = TXiAlignementMatierePrevisionnel::CreerTableIndexee(b.FAlignementPrevisionnel, b.FMatiere); }},
    {"FServicePrevisionnel", "b.FAlignementMatierePrevisionnel, b.FClassePrev, b.FDiscipline, b.FMatiere, b.FPonderation", [](T& b) -> TXiClientServeur_* { return b.FServicePrevisionnel = TXiServicePrevisionnel::CreerTableIndexee(b.FAlignementMatierePrevisionnel, b.FClassePrev, b.FDiscipline, b.FMatiere, b.FPonderation); }},
    {"FRelationServicesPrevisionnels", "b.FServicePrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FRelationServicesPrevisionnels = TXiRelationServicesPrevisionnels::CreerTableIndexee(b.FServicePrevisionnel); }},
    {"FCoursPrevisionnel", "b.FAlignementPrevisionnel, b.FNiveau, b.FServicePrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FCoursPrevisionnel = TXiCoursPrevisionnel::CreerTableIndexee(b.FAlignementPrevisionnel, b.FNiveau, b.FServicePrevisionnel); }},
    {"FProfesseurPrevisionnel", "b.FAlignementMatierePrevisionnel, b.FDiscipline, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FProfesseurPrevisionnel = TXiProfesseurPrevisionnel::CreerTableIndexee(b.FAlignementMatierePrevisionnel, b.FDiscipline, b.FProfesseur); }},
    {"FRelationProfesseurPrevisionnel", "b.FProfesseurPrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FRelationProfesseurPrevisionnel = TXiRelationProfesseurPrevisionnel::CreerTableIndexee(b.FProfesseurPrevisionnel); }},
    {"FRelationServicePrevisionnelMatiereMEF", "b.FRelationMatiereMEF, b.FServicePrevisionnel", [](T& b) -> TXiClientServeur_* { return b.FRelationServicePrevisionnelMatiereMEF = TXiRelationServicePrevisionnelMatiereMEF::CreerTableIndexee(b.FRelationMatiereMEF, b.FServicePrevisionnel); }},
    {"FViolation", "b.FClasse, b.FContrainteMatiereClasse, b.FPartieDeClasse, b.FProfesseur, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FViolation = TXiViolation::CreerTableIndexee(b.FClasse, b.FContrainteMatiereClasse, b.FPartieDeClasse, b.FProfesseur, b.FSalle); }},
    {"FRelationViolationCours", "b.FCours, b.FViolation", [](T& b) -> TXiClientServeur_* { return b.FRelationViolationCours = TXiRelationViolationCours::CreerTableIndexee(b.FCours, b.FViolation); }},
    {"FRelationAssouplissementMatiereRessource", "b.FClasse, b.FMatiere", [](T& b) -> TXiClientServeur_* { return b.FRelationAssouplissementMatiereRessource = TXiRelationAssouplissementMatiereRessource::CreerTableIndexee(b.FClasse, b.FMatiere); }},
    {"FPrioriteRessourceGroupeDeSalles", "b.FClasse, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FPrioriteRessourceGroupeDeSalles = TXiPrioriteRessourceGroupeDeSalles::CreerTableIndexee(b.FClasse, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FSalle); }},
    {"FPoleDisciplinaire", "b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FPoleDisciplinaire = TXiPoleDisciplinaire::CreerTableIndexee(b.FProfesseur); }},
    {"FRelationProfPoleDisciplinaire", "b.FPoleDisciplinaire, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationProfPoleDisciplinaire = TXiRelationProfPoleDisciplinaire::CreerTableIndexee(b.FPoleDisciplinaire, b.FProfesseur); }},
    {"FRelationStructureServiceClassePrev", "b.FServicePrevisionnel, b.FStructureClassePrev", [](T& b) -> TXiClientServeur_* { return b.FRelationStructureServiceClassePrev = TXiRelationStructureServiceClassePrev::CreerTableIndexee(b.FServicePrevisionnel, b.FStructureClassePrev); }},
    {"FPublication", "b.FCalendrier, b.FClasse, b.FEleve, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FResponsable, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FPublication = TXiPublication::CreerTableIndexee(b.FCalendrier, b.FClasse, b.FEleve, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FResponsable, b.FSalle); }},
    {"FModificationRessource", "b.FClasse, b.FEleve, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FResponsable, b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FModificationRessource = TXiModificationRessource::CreerTableIndexee(b.FClasse, b.FEleve, b.FGroupe, b.FPartieDeClasse, b.FProfesseur, b.FResponsable, b.FSalle); }},
    {"FSaisiePrecision", "b.FAlternance, b.FMatiere, b.FPartition, b.FPonderation, b.FRelationCoursRessource", [](T& b) -> TXiClientServeur_* { return b.FSaisiePrecision = TXiSaisiePrecision::CreerTableIndexee(b.FAlternance, b.FMatiere, b.FPartition, b.FPonderation, b.FRelationCoursRessource); }},
    {"FPrefsOptim", "b.FClasse, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FPrefsOptim = TXiPrefsOptim::CreerTableIndexee(b.FClasse, b.FProfesseur); }},
    {"FRelationAbsenceProf", "b.FAbsenceRessource, b.FProfesseur", [](T& b) -> TXiClientServeur_* { return b.FRelationAbsenceProf = TXiRelationAbsenceProf::CreerTableIndexee(b.FAbsenceRessource, b.FProfesseur); }},
};

const TBaseXiKVO::TLigneRequetesKVO cRequetes[] = {
    {"FRequetesPlaces", "b.FJourFerie, b.FParametresGrille, b.FParametresAnnee", [](T& b) -> TRequetesXi* {
       return b.FRequetesPlaces = Create<TRequetesPlaces>(b.FJourFerie, b.FParametresGrille, b.FParametresAnnee);
     }},
    {"FRequetesRessource", "b.FProfesseur, b.FGroupe, b.FClasse, b.FPartieDeClasse, b.FSalle, b.FRelationGroupeComposante, b.FCalendrier, b.FRelationPartiesDeClasse, b.FRelationSalles, b.FAbsenceRessource, b.FRelationCoursRessource, b.FCours, b.FMatiere, b.FPartition, b.InfoParGenre()", [](T& b) -> TRequetesXi* {
       return b.FRequetesRessource = Create<TRequetesRessource>(b.FProfesseur, b.FGroupe, b.FClasse, b.FPartieDeClasse, b.FSalle, b.FRelationGroupeComposante, b.FCalendrier, b.FRelationPartiesDeClasse, b.FRelationSalles, b.FAbsenceRessource, b.FRelationCoursRessource, b.FCours, b.FMatiere, b.FPartition, b.InfoParGenre());
     }},
    {"FRequetesModificationRessource", "b.FModificationRessource, b.FRelationRessourceEleve, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesModificationRessource = Create<TRequetesModificationRessource>(b.FModificationRessource, b.FRelationRessourceEleve, b.FRequetesRessource);
     }},
    {"FRequetesAlternance", "b.FAlternance, b.FCalendrier, b.FCours, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FRelationCoursRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesAlternance = Create<TRequetesAlternance>(b.FAlternance, b.FCalendrier, b.FCours, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FRelationCoursRessource);
     }},
    {"FRequetesDomaines", "b.FCalendrier, b.FPeriodeCalendrier, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FParametresAnnee", [](T& b) -> TRequetesXi* {
       return b.FRequetesDomaines = Create<TRequetesDomaines>(b.FCalendrier, b.FPeriodeCalendrier, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FParametresAnnee);
     }},
    {"FRequetesCours", "b.FAlternance, b.FProfesseur, b.FGroupe, b.FClasse, b.FPartieDeClasse, b.FSalle, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FRelationGroupeComposante, b.FCalendrier, b.FRelationPartiesDeClasse, b.FRelationSalles, b.FRelationCoursRessource, b.FCours, b.FMatiere, b.FParametresGrille, b.FParametresAnnee, b.FRequetesAlternance, b.FRequetesDomaines, b.FRequetesPlaces, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesCours = Create<TRequetesCours>(b.FAlternance, b.FProfesseur, b.FGroupe, b.FClasse, b.FPartieDeClasse, b.FSalle, b.FRelationAlternancePeriodeCalendrierCalendrier, b.FRelationGroupeComposante, b.FCalendrier, b.FRelationPartiesDeClasse, b.FRelationSalles, b.FRelationCoursRessource, b.FCours, b.FMatiere, b.FParametresGrille, b.FParametresAnnee, b.FRequetesAlternance, b.FRequetesDomaines, b.FRequetesPlaces, b.FRequetesRessource);
     }},
    {"FRequetesSessionsConseil", "b.FSessionConseil, b.FConseilDeClasse, b.FCours, b.FCoursGenantSession, b.FRelationCoursRessource, b.FParametresGrille, b.FParametresAnnee, b.FRequetesPlaces, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesSessionsConseil = Create<TRequetesSessionsConseil>(b.FSessionConseil, b.FConseilDeClasse, b.FCours, b.FCoursGenantSession, b.FRelationCoursRessource, b.FParametresGrille, b.FParametresAnnee, b.FRequetesPlaces, b.FRequetesRessource);
     }},
    {"FRequetesConseils", "b.FConseilDeClasse, b.FSessionConseil, b.FHoraireSession, b.FCours, b.FClasse, b.FRelationCoursRessource, b.FConvocationConseil, b.FParametresGrille, b.FRequetesSessionsConseil", [](T& b) -> TRequetesXi* {
       return b.FRequetesConseils = Create<TRequetesConseils>(b.FConseilDeClasse, b.FSessionConseil, b.FHoraireSession, b.FCours, b.FClasse, b.FRelationCoursRessource, b.FConvocationConseil, b.FParametresGrille, b.FRequetesSessionsConseil);
     }},
    {"FRequetesContrat", "b.FClasse, b.FContrat, b.FDivisionVUV, b.FGroupe, b.FRelationGroupeComposante", [](T& b) -> TRequetesXi* {
       return b.FRequetesContrat = Create<TRequetesContrat>(b.FClasse, b.FContrat, b.FDivisionVUV, b.FGroupe, b.FRelationGroupeComposante);
     }},
    {"FRequetesDisponibilite", "b.FProfesseur, b.FClasse, b.FSalle, b.FCours, b.FDisponibilite, b.FPartieDeClasse, b.FRelationSalles, b.FParametresAnnee, b.FRequetesDomaines", [](T& b) -> TRequetesXi* {
       return b.FRequetesDisponibilite = Create<TRequetesDisponibilite>(b.FProfesseur, b.FClasse, b.FSalle, b.FCours, b.FDisponibilite, b.FPartieDeClasse, b.FRelationSalles, b.FParametresAnnee, b.FRequetesDomaines);
     }},
    {"FRequetesAbsenceRessource", "b.FAbsenceRessource, b.FRelationAbsenceProf, b.FMotifAbsenceRessource, b.FParametresGrille, b.FParametresAnnee, b.FJourFerie, b.FRequetesPlaces", [](T& b) -> TRequetesXi* {
       return b.FRequetesAbsenceRessource = Create<TRequetesAbsenceRessource>(b.FAbsenceRessource, b.FRelationAbsenceProf, b.FMotifAbsenceRessource, b.FParametresGrille, b.FParametresAnnee, b.FJourFerie, b.FRequetesPlaces);
     }},
    {"FRequetesPrecisions", "b.FCours, b.FAlternance, b.FRelationCoursRessource, b.FRelationGroupeComposante, b.FSalle, b.FMatiere, b.FProfesseur, b.FRelationRessourceEleve, b.FPartieDeClasse, b.FParametresSite, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesPrecisions = Create<TRequetesPrecisions>(b.FCours, b.FAlternance, b.FRelationCoursRessource, b.FRelationGroupeComposante, b.FSalle, b.FMatiere, b.FProfesseur, b.FRelationRessourceEleve, b.FPartieDeClasse, b.FParametresSite, b.FRequetesRessource);
     }},
    {"FRequetesPrevisionnels", "b.FCoursPrevisionnel, b.FPonderation, b.FServicePrevisionnel, b.FProfesseurPrevisionnel, b.FRelationProfesseurPrevisionnel, b.FAlignementMatierePrevisionnel, b.FClassePrev, b.FRelationClassePrevMef, b.FRelationServicePrevisionnelMatiereMEF, b.FRelationMatiereMEF, b.FMEF, b.FStructurePRV, b.FDiscipline, b.FProfesseur, b.FMatiere", [](T& b) -> TRequetesXi* {
       return b.FRequetesPrevisionnels = Create<TRequetesPrevisionnels>(b.FCoursPrevisionnel, b.FPonderation, b.FServicePrevisionnel, b.FProfesseurPrevisionnel, b.FRelationProfesseurPrevisionnel, b.FAlignementMatierePrevisionnel, b.FClassePrev, b.FRelationClassePrevMef, b.FRelationServicePrevisionnelMatiereMEF, b.FRelationMatiereMEF, b.FMEF, b.FStructurePRV, b.FDiscipline, b.FProfesseur, b.FMatiere);
     }},
    {"FRequetesRencontres", "b.FResponsablesEleve, b.FRencontre, b.FSessionRencontre, b.FRelationRencontreResponsable, b.FPeriodeCalendrier", [](T& b) -> TRequetesXi* {
       return b.FRequetesRencontres = Create<TRequetesRencontres>(b.FResponsablesEleve, b.FRencontre, b.FSessionRencontre, b.FRelationRencontreResponsable, b.FPeriodeCalendrier);
     }},
    {"FRequetesEleves", "b.FRequetesPrecisions, b.FRelationCoursRessource, b.FRelationRessourceEleve, b.FRelationGroupeComposante, b.FProfesseur, b.FCours, b.FEleve", [](T& b) -> TRequetesXi* {
       return b.FRequetesEleves = Create<TRequetesEleves>(b.FRequetesPrecisions, b.FRelationCoursRessource, b.FRelationRessourceEleve, b.FRelationGroupeComposante, b.FProfesseur, b.FCours, b.FEleve);
     }},
    {"FRequetesSubstituts", "b.FCours, b.FRelationCoursSubstitut, b.FRelationCoursRessource, b.FAnnulationCours, b.FRequetesRessource, b.FRequetesPlaces, b.FParametresAnnee, b.FRequetesSessionsConseil, b.FRequetesConseils", [](T& b) -> TRequetesXi* {
       return b.FRequetesSubstituts = Create<TRequetesSubstituts>(b.FCours, b.FRelationCoursSubstitut, b.FRelationCoursRessource, b.FAnnulationCours, b.FRequetesRessource, b.FRequetesPlaces, b.FParametresAnnee, b.FRequetesSessionsConseil, b.FRequetesConseils);
     }},
    {"FRequetesAnnulationsCours", "b.FAnnulationCours, b.FCours, b.FRelationCoursSubstitut, b.FRelationCoursRessource, b.FAbsenceRessource, b.FRequetesRessource, b.FRequetesPlaces, b.FRequetesAbsenceRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesAnnulationsCours = Create<TRequetesAnnulationsCours>(b.FAnnulationCours, b.FCours, b.FRelationCoursSubstitut, b.FRelationCoursRessource, b.FAbsenceRessource, b.FRequetesRessource, b.FRequetesPlaces, b.FRequetesAbsenceRessource);
     }},
    {"FRequetesStructuresVUV", "b.FDivisionVUV, b.FRelationGroupeDivisionVUV, b.FRelationGroupeEleveVUV, b.FEleveVUV", [](T& b) -> TRequetesXi* {
       return b.FRequetesStructuresVUV = Create<TRequetesStructuresVUV>(b.FDivisionVUV, b.FRelationGroupeDivisionVUV, b.FRelationGroupeEleveVUV, b.FEleveVUV);
     }},
    {"FRequetesKVOPersonne", "b.FAutreParticipantConseil, b.FPresidentConseil, b.FEleve, b.FProfesseur, b.FResponsable, b.FPersonnel, b.FInspecteurPedagogique, b.FRequetesCoordonnees", [](T& b) -> TRequetesXi* {
       return b.FRequetesKVOPersonne = Create<TRequetesKVOPersonne>(b.FAutreParticipantConseil, b.FPresidentConseil, b.FEleve, b.FProfesseur, b.FResponsable, b.FPersonnel, b.FInspecteurPedagogique, b.FRequetesCoordonnees);
     }},
    {"FRequetesKVOSconet", "b.FResponsable, b.FEleve", [](T& b) -> TRequetesXi* {
       return b.FRequetesKVOSconet = Create<TRequetesKVOSconet>(b.FResponsable, b.FEleve);
     }},
    {"FRequetesEtiquetteCours", "b.FEtiquetteCours, b.FCours, b.FRequetesSubstituts", [](T& b) -> TRequetesXi* {
       return b.FRequetesEtiquetteCours = Create<TRequetesEtiquetteCours>(b.FEtiquetteCours, b.FCours, b.FRequetesSubstituts);
     }},
    {"FRequetesContraintes", "b.FProfesseur, b.FContraintesProfesseur, b.FClasse, b.FContraintesClasse, b.FPartieDeClasse, b.FGroupe, b.FSalle", [](T& b) -> TRequetesXi* {
       return b.FRequetesContraintes = Create<TRequetesContraintes>(b.FProfesseur, b.FContraintesProfesseur, b.FClasse, b.FContraintesClasse, b.FPartieDeClasse, b.FGroupe, b.FSalle);
     }},
    {"FRequetesRelationPartiesDeClasse", "b.FRelationGroupeComposante, b.FRelationCoursRessource, b.FCours, b.FPartieDeClasse, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesRelationPartiesDeClasse = Create<TRequetesRelationPartiesDeClasse>(b.FRelationGroupeComposante, b.FRelationCoursRessource, b.FCours, b.FPartieDeClasse, b.FRequetesRessource);
     }},
    {"FRequetesRelationRessourceEleve", "b.FPartieDeClasse, b.FRelationRessourceEleve, b.FRequetesRelationPartiesDeClasse", [](T& b) -> TRequetesXi* {
       return b.FRequetesRelationRessourceEleve = Create<TRequetesRelationRessourceEleve>(b.FPartieDeClasse, b.FRelationRessourceEleve, b.FRequetesRelationPartiesDeClasse);
     }},
};

const TBaseXiKVO::TLigneRequetesKVO cRequetesVisu[] = {
    {"FRequetesVisuFamille", "b.FFamille, b.FRelationFamille, b.FSousFamille", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuFamille = Create<TRequetesVisuFamille>(b.FFamille, b.FRelationFamille, b.FSousFamille);
     }},
    {"FRequetesVisuGroupeVUV", "b.FGroupeVUV", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuGroupeVUV = Create<TRequetesVisuGroupeVUV>(b.FGroupeVUV);
     }},
    {"FRequetesVisuRessource", "b.FCalendrier, b.FCivilite, b.FClasse, b.FEleve, b.FGroupe, b.FNiveau, b.FPartieDeClasse, b.FPartition, b.FProfesseur, b.FRelationRessourceEleve, b.FResponsable, b.FSalle, b.FRequetesRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuRessource = Create<TRequetesVisuRessource>(b.FCalendrier, b.FCivilite, b.FClasse, b.FEleve, b.FGroupe, b.FNiveau, b.FPartieDeClasse, b.FPartition, b.FProfesseur, b.FRelationRessourceEleve, b.FResponsable, b.FSalle, b.FRequetesRessource);
     }},
    {"FRequetesVisuProfils", "b.FAutorisationProfesseur", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuProfils = Create<TRequetesVisuProfils>(b.FAutorisationProfesseur);
     }},
    {"FRequetesVisuEtiquettes", "b.FEtiquetteCours, b.FCours, b.FAnnulationCours, b.FAbsenceRessource, b.FRelationCoursEtiquette, b.FRelationCoursRessource, b.FRelationCoursSubstitut, b.FRequetesSubstituts, b.FRequetesAbsenceRessource, b.FRequetesVisuRessource", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuEtiquettes = Create<TRequetesVisuEtiquetteCours>(b.FEtiquetteCours, b.FCours, b.FAnnulationCours, b.FAbsenceRessource, b.FRelationCoursEtiquette, b.FRelationCoursRessource, b.FRelationCoursSubstitut, b.FRequetesSubstituts, b.FRequetesAbsenceRessource, b.FRequetesVisuRessource);
     }},
    {"FRequetesVisuKVOPersonne", "b.FProfesseur, b.FPresidentConseil, b.FAutreParticipantConseil, b.FCivilite, b.FDepartement, b.FRequetesKVOPersonne, b.FRequetesVisuVille", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuKVOPersonne = Create<TRequetesVisuKVOPersonne>(b.FProfesseur, b.FPresidentConseil, b.FAutreParticipantConseil, b.FCivilite, b.FDepartement, b.FRequetesKVOPersonne, b.FRequetesVisuVille);
     }},
    {"FRequetesVisuCours", "b.FCours, b.FRelationCoursRessource, b.FRequetesCours", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuCours = Create<TRequetesVisuCours>(b.FCours, b.FRelationCoursRessource, b.FRequetesCours);
     }},
    {"FRequetesVisuKVOMessage", "b.FFichierExterne, b.FLettreType, b.FLettreEnvoyee, b.FSMSType, b.FSMSEnvoye, b.FProfesseur, b.FEleve, b.FResponsable, b.FPresidentConseil, b.FAutreParticipantConseil, b.FInspecteurPedagogique, b.FCivilite", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuKVOMessage = Create<TRequetesVisuKVOMessage>(b.FFichierExterne, b.FLettreType, b.FLettreEnvoyee, b.FSMSType, b.FSMSEnvoye, b.FProfesseur, b.FEleve, b.FResponsable, b.FPresidentConseil, b.FAutreParticipantConseil, b.FInspecteurPedagogique, b.FCivilite);
     }},
};

}  // namespace

std::span<const TBaseXiKVO::TLigneParametresKVO> TBaseXiKVO::OrdreParametresKVO() { return cParametres; }
std::span<const TBaseXiKVO::TLigneTableKVO> TBaseXiKVO::OrdreTablesKVO() { return cTables; }
std::span<const TBaseXiKVO::TLigneRequetesKVO> TBaseXiKVO::OrdreRequetesKVO() { return cRequetes; }
std::span<const TBaseXiKVO::TLigneRequetesKVO> TBaseXiKVO::OrdreRequetesVisuKVO() { return cRequetesVisu; }

void TBaseXiKVO::InstancierParametresBase() {
  inherited::InstancierParametresBase();
  for (const TLigneParametresKVO& l : cParametres) AjouterParametresBase(l.Creer(*this));
}

void TBaseXiKVO::InstancierTables() {
  inherited::InstancierTables();
  for (const TLigneTableKVO& l : cTables) AjouterTable(l.Creer(*this));
}

void TBaseXiKVO::InstancierInfoParGenre() {
  inherited::InstancierInfoParGenre();
  TAssocParGenreValeurEtTable* i = InfoParGenre();
  {
    using enum TypeGenreIndividuMessage;
    DeclarerTableDuGenre(i, GIM_Professeur, FProfesseur);
    DeclarerTableDuGenre(i, GIM_Eleve, FEleve);
    DeclarerTableDuGenre(i, GIM_PresidentConseil, FPresidentConseil);
    DeclarerTableDuGenre(i, GIM_Personnel, FAutreParticipantConseil);
  }
  {
    using enum TypeGenreArticleDispo;
    DeclarerTableDuGenre(i, GA_Professeur, FProfesseur);
    DeclarerTableDuGenre(i, GA_Classe, FClasse);
    DeclarerTableDuGenre(i, GA_Salle, FSalle);
    DeclarerTableDuGenre(i, GA_Cours, FCours);
  }
  DeclarerTableDuGenre(i, TypeGenreCauseAnnulation::gcaAbsence, FAbsenceRessource);
  {
    using enum TypeGenreFamille;
    DeclarerTableDuGenre(i, FamMatiere, FMatiere);
    DeclarerTableDuGenre(i, FamProfesseur, FProfesseur);
    DeclarerTableDuGenre(i, FamGroupe, FGroupe);
    DeclarerTableDuGenre(i, FamClasse, FClasse);
    DeclarerTableDuGenre(i, FamSalle, FSalle);
    DeclarerTableDuGenre(i, FamCours, FCours);
    DeclarerTableDuGenre(i, FamEleve, FEleve);
  }
  DeclarerTableDuGenre(i, TypeGenreGenerationAutomatiquePartie::GAPMatiere, FMatiere);
  {
    using enum TypeGenreRencontre;
    DeclarerTableDuGenre(i, GR_Session, FSessionRencontre);
    DeclarerTableDuGenre(i, GR_Professeur, FProfesseur);
    DeclarerTableDuGenre(i, GR_Responsable, FResponsable);
    DeclarerTableDuGenre(i, GR_Rencontre, FRencontre);
  }
  {
    using enum TypeGenreRessource;
    DeclarerTableDuGenre(i, Professeur, FProfesseur);
    DeclarerTableDuGenre(i, Groupe, FGroupe);
    DeclarerTableDuGenre(i, Classe, FClasse);
    DeclarerTableDuGenre(i, PartieDivision, FPartieDeClasse);
    DeclarerTableDuGenre(i, Salle, FSalle);
  }
  {
    using enum TypeGenreRessourceEx;
    DeclarerTableDuGenre(i, greProfesseur, FProfesseur);
    DeclarerTableDuGenre(i, greGroupe, FGroupe);
    DeclarerTableDuGenre(i, greClasse, FClasse);
    DeclarerTableDuGenre(i, grePartieDivision, FPartieDeClasse);
    DeclarerTableDuGenre(i, greSalle, FSalle);
    DeclarerTableDuGenre(i, greEleve, FEleve);
    DeclarerTableDuGenre(i, greResponsable, FResponsable);
  }
  {
    using enum TypeGenreParticipantConseil;
    DeclarerTableDuGenre(i, pcProfesseur, FProfesseur);
    DeclarerTableDuGenre(i, pcPresident, FPresidentConseil);
    DeclarerTableDuGenre(i, pcEleve, FEleve);
    DeclarerTableDuGenre(i, pcParentDEleve, FResponsable);
    DeclarerTableDuGenre(i, pcAutre, FAutreParticipantConseil);
  }
  DeclarerTableDuGenre(i, TypeGenreGroupeServiceVUV::EstUneDivisionVUV, FDivisionVUV);
  DeclarerTableDuGenre(i, TypeGenreGroupeServiceVUV::EstUnGroupeVUV, FGroupeVUV);
  DeclarerTableDuGenre(i, TypeGenreRelationRessourceVUV::tgr_ClassePartie, FDivisionVUV);
  DeclarerTableDuGenre(i, TypeGenreRelationRessourceVUV::tgr_GroupeComposante, FGroupeVUV);
}

void TBaseXiKVO::InstancierRequetes() {
  inherited::InstancierRequetes();
  for (const TLigneRequetesKVO& l : cRequetes) AjouterRequete(l.Creer(*this));
}

void TBaseXiKVO::InstancierRequetesVisu() {
  inherited::InstancierRequetesVisu();
  for (const TLigneRequetesKVO& l : cRequetesVisu) AjouterRequete(l.Creer(*this));
}

void TBaseXiKVO::InitialiserParametres(const TypeParametresGrilleNouvelleBase& AValeursDepart) {
  FParametresGrille->InitialiserParametresGrille(AValeursDepart);
  for (TParametresBase* p : {static_cast<TParametresBase*>(FParametresAnnee), static_cast<TParametresBase*>(FParametresPrevisionnel),
                             static_cast<TParametresBase*>(FParametresContact), static_cast<TParametresBase*>(FParametresProprietes),
                             static_cast<TParametresBase*>(FParametresVUV), static_cast<TParametresBase*>(FParametresStatistiques),
                             static_cast<TParametresBase*>(FParametresCalculateur), static_cast<TParametresBase*>(FParametresLibelle),
                             static_cast<TParametresBase*>(FParametresIdentite)})
    p->Initialiser();
  FParametresSite->InitialiserSite(AValeursDepart.SequencesParJour * AValeursDepart.PlacesParSequence);
  for (TParametresBase* p : {static_cast<TParametresBase*>(FParametresTachesAuto),
                             static_cast<TParametresBase*>(FParametresConfiguration),
                             static_cast<TParametresBase*>(FParametresRessources)})
    p->Initialiser();
}

TXiClientServeur_* TBaseXiKVO::TableDuGenreRessource(TypeGenreRessource AGenre) const { return TableDuGenre(AGenre); }
TXiClientServeur_* TBaseXiKVO::TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre) const {
  return TableDuGenre(AGenre);
}
TXiClientServeur_* TBaseXiKVO::TableDeGenreFamille(TypeGenreFamille AGenre) const { return TableDuGenre(AGenre); }
TXiClientServeur_* TBaseXiKVO::TableDuGenreRencontre(TypeGenreRencontre AGenre) const { return TableDuGenre(AGenre); }
TXiClientServeur_* TBaseXiKVO::TableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenre) const {
  return TableDuGenre(AGenre);
}
TXiClientServeur_* TBaseXiKVO::TableArticleDispoDuGenre(TypeGenreArticleDispo AGenre) const {
  return TableDuGenre(AGenre);
}

TClass TBaseXiKVO::ClasseTableDuGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe: return &TXiGroupe::StaticClass();
    case TypeGenreRessource::Classe: return &TXiClasse::StaticClass();
    case TypeGenreRessource::PartieDivision: return &TXiPartieDeClasse::StaticClass();
    case TypeGenreRessource::Salle: return &TXiSalle::StaticClass();
    default: return &TXiProfesseur::StaticClass();
  }
}

TClass TBaseXiKVO::ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx AGenre) {
  switch (AGenre) {
    case TypeGenreRessourceEx::greProfesseur: return &TXiProfesseur::StaticClass();
    case TypeGenreRessourceEx::greGroupe: return &TXiGroupe::StaticClass();
    case TypeGenreRessourceEx::greClasse: return &TXiClasse::StaticClass();
    case TypeGenreRessourceEx::grePartieDivision: return &TXiPartieDeClasse::StaticClass();
    case TypeGenreRessourceEx::greSalle: return &TXiSalle::StaticClass();
    case TypeGenreRessourceEx::greEleve: return &TXiEleve::StaticClass();
    case TypeGenreRessourceEx::greResponsable: return &TXiResponsable::StaticClass();
    default: return nullptr;
  }
}

TClass TBaseXiKVO::ClasseTableDeGenreFamille(TypeGenreFamille AGenre) {
  switch (AGenre) {
    case TypeGenreFamille::FamMatiere: return &TXiMatiere::StaticClass();
    case TypeGenreFamille::FamProfesseur: return &TXiProfesseur::StaticClass();
    case TypeGenreFamille::FamGroupe: return &TXiGroupe::StaticClass();
    case TypeGenreFamille::FamClasse: return &TXiClasse::StaticClass();
    case TypeGenreFamille::FamSalle: return &TXiSalle::StaticClass();
    case TypeGenreFamille::FamCours: return &TXiCours::StaticClass();
    case TypeGenreFamille::FamEleve: return &TXiEleve::StaticClass();
    default: return nullptr;
  }
}

TClass TBaseXiKVO::ClasseTableDuGenreRencontre(TypeGenreRencontre AGenre) {
  switch (AGenre) {
    case TypeGenreRencontre::GR_Session: return &TXiSessionRencontre::StaticClass();
    case TypeGenreRencontre::GR_Professeur: return &TXiProfesseur::StaticClass();
    case TypeGenreRencontre::GR_Responsable: return &TXiResponsable::StaticClass();
    case TypeGenreRencontre::GR_Rencontre: return &TXiRencontre::StaticClass();
    default: return nullptr;
  }
}

TClass TBaseXiKVO::ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenre) {
  switch (AGenre) {
    case TypeGenreParticipantConseil::pcProfesseur: return &TXiProfesseur::StaticClass();
    case TypeGenreParticipantConseil::pcPresident: return &TXiPresidentConseil::StaticClass();
    case TypeGenreParticipantConseil::pcEleve: return &TXiEleve::StaticClass();
    case TypeGenreParticipantConseil::pcParentDEleve: return &TXiResponsable::StaticClass();
    default: return &TXiAutreParticipantConseil::StaticClass();
  }
}

TClass TBaseXiKVO::ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case TypeGenreArticleDispo::GA_Professeur: return &TXiProfesseur::StaticClass();
    case TypeGenreArticleDispo::GA_Classe: return &TXiClasse::StaticClass();
    case TypeGenreArticleDispo::GA_Salle: return &TXiSalle::StaticClass();
    case TypeGenreArticleDispo::GA_Cours: return &TXiCours::StaticClass();
    default: return nullptr;
  }
}

// --- the registry

TBaseXiKVO* BaseXiDeNumero(int32_t ANumero) {
  if (ANumero < 0 || ANumero >= int32_t(cNombreBasesXiKVO)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return GBasesXiKVO[ANumero];
}

void TMajGlobalesTablesXiKVO::MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) {
  if (ARang >= cNombreBasesXiKVO) {
    // Clearing has nothing to clear there, and must not stop the list from freeing that base.
    if (!ABaseXi) return;
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  }
  inherited::MettreAJourGlobales(ARang, ABaseXi);
}

void InitialiserModule_BaseXiKVO() {
  TFabriquesApplication::MajGlobalesTablesXiKVO() = [] {
    return IPtr<IMajGlobalesTablesXi>(Create<TMajGlobalesTablesXiKVO>());
  };
}

void FinaliserModule_BaseXiKVO() {
  TFabriquesApplication::MajGlobalesTablesXiKVO() = nullptr;
  for (TBaseXiKVO*& b : GBasesXiKVO) b = nullptr;
}

void TMajGlobalesTablesXiKVO::AjouterGlobalesAGerer() { AjouterBaseXi<TBaseXiKVO>(std::span<TBaseXiKVO*>(GBasesXiKVO)); }

}  // namespace kvo
