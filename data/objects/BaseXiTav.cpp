#include "data/objects/BaseXiTav.h"

#include "data/objects/BaseXiKVO.h"
#include "data/shared/Type_GenreIndividuMessage.h"

namespace kvo {

namespace {

using T = TBaseXiTav;

const TBaseXiTav::TLigneParametres cParametres[] = {
    {"FParametresGrille", "GRL", "", [](T& b) -> TParametresBase* { return b.FParametresGrille = Create<TParametresGrille>(); }},
    {"FParametresAnnee", "ANNEE", "b.FParametresGrille", [](T& b) -> TParametresBase* { return b.FParametresAnnee = Create<TParametresAnnee>(b.FParametresGrille); }},
    {"FParametresPrevisionnel", "PRV", "", [](T& b) -> TParametresBase* { return b.FParametresPrevisionnel = Create<TParametresPrevisionnel>(); }},
    {"FParametresContact", "CTCT", "", [](T& b) -> TParametresBase* { return b.FParametresContact = Create<TParametresContact>(); }},
    {"FParametresRessources", "RESS", "", [](T& b) -> TParametresBase* { return b.FParametresRessources = Create<TParametresRessources>(); }},
};

const TBaseXiTav::TLigneTable cTables[] = {
    {"FFichierExterne", "", [](T& b) -> TXiClientServeur_* { return b.FFichierExterne = TXiFichierExterne::CreerTableIndexee(); }},
    {"FAHE", "", [](T& b) -> TXiClientServeur_* { return b.FAHE = TXiAHE::CreerTableIndexee(); }},
    {"FAlternance", "", [](T& b) -> TXiClientServeur_* { return b.FAlternance = TXiAlternance::CreerTableIndexee(); }},
    {"FCalendrier", "", [](T& b) -> TXiClientServeur_* { return b.FCalendrier = TXiCalendrier::CreerTableIndexee(); }},
    {"FPeriodeCalendrier", "", [](T& b) -> TXiClientServeur_* { return b.FPeriodeCalendrier = TXiPeriodeCalendrier::CreerTableIndexee(); }},
    {"FRelationAlternancePeriodeCalendrierCalendrier", "b.FAlternance, b.FCalendrier, b.FPeriodeCalendrier", [](T& b) -> TXiClientServeur_* { return b.FRelationAlternancePeriodeCalendrierCalendrier = TXiRelationAlternancePeriodeCalendrierCalendrier::CreerTableIndexee(b.FAlternance, b.FCalendrier, b.FPeriodeCalendrier); }},
    {"FAlternanceVUV", "", [](T& b) -> TXiClientServeur_* { return b.FAlternanceVUV = TXiAlternanceVUV::CreerTableIndexee(); }},
    {"FConstanteVUV", "", [](T& b) -> TXiClientServeur_* { return b.FConstanteVUV = TXiConstanteVUV::CreerTableIndexee(); }},
    {"FDisciplineVUV", "", [](T& b) -> TXiClientServeur_* { return b.FDisciplineVUV = TXiDisciplineVUV::CreerTableIndexee(); }},
    {"FFonctionProf", "", [](T& b) -> TXiClientServeur_* { return b.FFonctionProf = TXiFonctionProf::CreerTableIndexee(); }},
    {"FActeMedical", "", [](T& b) -> TXiClientServeur_* { return b.FActeMedical = TXiActeMedical::CreerTableIndexee(); }},
    {"FAvisOrientation", "", [](T& b) -> TXiClientServeur_* { return b.FAvisOrientation = TXiAvisOrientation::CreerTableIndexee(); }},
    {"FControleDemiPension", "", [](T& b) -> TXiClientServeur_* { return b.FControleDemiPension = TXiControleDemiPension::CreerTableIndexee(); }},
    {"FEtiquetteCours", "", [](T& b) -> TXiClientServeur_* { return b.FEtiquetteCours = TXiEtiquetteCours::CreerTableIndexee(); }},
    {"FDomaineProfessionnel", "", [](T& b) -> TXiClientServeur_* { return b.FDomaineProfessionnel = TXiDomaineProfessionnel::CreerTableIndexee(); }},
    {"FInternetAliment", "", [](T& b) -> TXiClientServeur_* { return b.FInternetAliment = TXiInternetAliment::CreerTableIndexee(); }},
    {"FInternetEnumere", "", [](T& b) -> TXiClientServeur_* { return b.FInternetEnumere = TXiInternetEnumere::CreerTableIndexee(); }},
    {"FInternetRepas", "", [](T& b) -> TXiClientServeur_* { return b.FInternetRepas = TXiInternetRepas::CreerTableIndexee(); }},
    {"FInternetRelationRepasAliment", "b.FInternetAliment, b.FInternetRepas", [](T& b) -> TXiClientServeur_* { return b.FInternetRelationRepasAliment = TXiInternetRelationRepasAliment::CreerTableIndexee(b.FInternetAliment, b.FInternetRepas); }},
    {"FInternetEvenement", "", [](T& b) -> TXiClientServeur_* { return b.FInternetEvenement = TXiInternetEvenement::CreerTableIndexee(); }},
    {"FInternetListeReponse", "b.FInternetEnumere", [](T& b) -> TXiClientServeur_* { return b.FInternetListeReponse = TXiInternetListeReponse::CreerTableIndexee(b.FInternetEnumere); }},
    {"FOption", "", [](T& b) -> TXiClientServeur_* { return b.FOption = TXiOption::CreerTableIndexee(); }},
    {"FOrientation", "", [](T& b) -> TXiClientServeur_* { return b.FOrientation = TXiOrientation::CreerTableIndexee(); }},
    {"FLV1", "", [](T& b) -> TXiClientServeur_* { return b.FLV1 = TXiLV1::CreerTableIndexee(); }},
    {"FPilierDeCompetence", "", [](T& b) -> TXiClientServeur_* { return b.FPilierDeCompetence = TXiPilierDeCompetence::CreerTableIndexee(); }},
    {"FSequence", "", [](T& b) -> TXiClientServeur_* { return b.FSequence = TXiSequence::CreerTableIndexee(); }},
    {"FSequenceGrille", "", [](T& b) -> TXiClientServeur_* { return b.FSequenceGrille = TXiSequenceGrille::CreerTableIndexee(); }},
    {"FStatsPageInternet", "", [](T& b) -> TXiClientServeur_* { return b.FStatsPageInternet = TXiStatsPageInternet::CreerTableIndexee(); }},
    {"FSujetDeStage", "", [](T& b) -> TXiClientServeur_* { return b.FSujetDeStage = TXiSujetDeStage::CreerTableIndexee(); }},
    {"FSurMatiere", "", [](T& b) -> TXiClientServeur_* { return b.FSurMatiere = TXiSurMatiere::CreerTableIndexee(); }},
    {"FPays", "", [](T& b) -> TXiClientServeur_* { return b.FPays = TXiPays::CreerTableIndexee(); }},
    {"FDepartement", "", [](T& b) -> TXiClientServeur_* { return b.FDepartement = TXiDepartement::CreerTableIndexee(); }},
    {"FVille", "b.FDepartement", [](T& b) -> TXiClientServeur_* { return b.FVille = TXiVille::CreerTableIndexee(b.FDepartement); }},
    {"FDossierMedical", "", [](T& b) -> TXiClientServeur_* { return b.FDossierMedical = TXiDossierMedical::CreerTableIndexee(); }},
    {"FElementPilierDeCompetence", "b.FPilierDeCompetence", [](T& b) -> TXiClientServeur_* { return b.FElementPilierDeCompetence = TXiElementPilierDeCompetence::CreerTableIndexee(b.FPilierDeCompetence); }},
    {"FMEFStat4VUV", "", [](T& b) -> TXiClientServeur_* { return b.FMEFStat4VUV = TXiMEFStat4VUV::CreerTableIndexee(); }},
    {"FMEFGEP", "b.FMEFStat4VUV", [](T& b) -> TXiClientServeur_* { return b.FMEFGEP = TXiMEFGEP::CreerTableIndexee(b.FMEFStat4VUV); }},
    {"FSalleVUV", "", [](T& b) -> TXiClientServeur_* { return b.FSalleVUV = TXiSalleVUV::CreerTableIndexee(); }},
    {"FModaliteVUV", "", [](T& b) -> TXiClientServeur_* { return b.FModaliteVUV = TXiModaliteVUV::CreerTableIndexee(); }},
    {"FInfoMedicale", "", [](T& b) -> TXiClientServeur_* { return b.FInfoMedicale = TXiInfoMedicale::CreerTableIndexee(); }},
    {"FRelationDossierInfoMedical", "b.FDossierMedical, b.FInfoMedicale", [](T& b) -> TXiClientServeur_* { return b.FRelationDossierInfoMedical = TXiRelationDossierInfoMedical::CreerTableIndexee(b.FDossierMedical, b.FInfoMedicale); }},
    {"FActeurDossier", "", [](T& b) -> TXiClientServeur_* { return b.FActeurDossier = TXiActeurDossier::CreerTableIndexee(); }},
    {"FLieuDossier", "", [](T& b) -> TXiClientServeur_* { return b.FLieuDossier = TXiLieuDossier::CreerTableIndexee(); }},
    {"FObjetDossier", "", [](T& b) -> TXiClientServeur_* { return b.FObjetDossier = TXiObjetDossier::CreerTableIndexee(); }},
    {"FCivilite", "", [](T& b) -> TXiClientServeur_* { return b.FCivilite = TXiCivilite::CreerTableIndexee(); }},
    {"FCoordonnees", "b.FDepartement, b.FPays, b.FVille", [](T& b) -> TXiClientServeur_* { return b.FCoordonnees = TXiCoordonnees::CreerTableIndexee(b.FDepartement, b.FPays, b.FVille); }},
    {"FProfession", "", [](T& b) -> TXiClientServeur_* { return b.FProfession = TXiProfession::CreerTableIndexee(); }},
    {"FSite", "", [](T& b) -> TXiClientServeur_* { return b.FSite = TXiSite::CreerTableIndexee(); }},
    {"FTrajetSite", "b.FSite", [](T& b) -> TXiClientServeur_* { return b.FTrajetSite = TXiTrajetSite::CreerTableIndexee(b.FSite); }},
    {"FAuthentifiant", "", [](T& b) -> TXiClientServeur_* { return b.FAuthentifiant = TXiAuthentifiant::CreerTableIndexee(); }},
    {"FSalle", "b.FSalleVUV, b.FSite", [](T& b) -> TXiClientServeur_* { return b.FSalle = TXiSalle::CreerTableIndexee(b.FSalleVUV, b.FSite); }},
    {"FRelationSalles", "b.FSalle", [](T& b) -> TXiClientServeur_* { return b.FRelationSalles = TXiRelationSalles::CreerTableIndexee(b.FSalle); }},
    {"FSituation", "", [](T& b) -> TXiClientServeur_* { return b.FSituation = TXiSituation::CreerTableIndexee(); }},
    {"FRegimeSortie", "", [](T& b) -> TXiClientServeur_* { return b.FRegimeSortie = TXiRegimeSortie::CreerTableIndexee(); }},
    {"FMotifDeSortie", "", [](T& b) -> TXiClientServeur_* { return b.FMotifDeSortie = TXiMotifDeSortie::CreerTableIndexee(); }},
    {"FRegimeEleve", "", [](T& b) -> TXiClientServeur_* { return b.FRegimeEleve = TXiRegimeEleve::CreerTableIndexee(); }},
    {"FRelationProfessionSituation", "b.FProfession, b.FSituation", [](T& b) -> TXiClientServeur_* { return b.FRelationProfessionSituation = TXiRelationProfessionSituation::CreerTableIndexee(b.FProfession, b.FSituation); }},
    {"FContraintesClasse", "b.FParametresGrille", [](T& b) -> TXiClientServeur_* { return b.FContraintesClasse = TXiContraintesClasse::CreerTableIndexee(b.FParametresGrille); }},
    {"FContrat", "", [](T& b) -> TXiClientServeur_* { return b.FContrat = TXiContrat::CreerTableIndexee(); }},
    {"FExamenScolaire", "", [](T& b) -> TXiClientServeur_* { return b.FExamenScolaire = TXiExamenScolaire::CreerTableIndexee(); }},
    {"FProvenance", "", [](T& b) -> TXiClientServeur_* { return b.FProvenance = TXiProvenance::CreerTableIndexee(); }},
    {"FZone", "", [](T& b) -> TXiClientServeur_* { return b.FZone = TXiZone::CreerTableIndexee(); }},
    {"FStatutEleve", "", [](T& b) -> TXiClientServeur_* { return b.FStatutEleve = TXiStatutEleve::CreerTableIndexee(); }},
    {"FGenreEtablissement", "", [](T& b) -> TXiClientServeur_* { return b.FGenreEtablissement = TXiGenreEtablissement::CreerTableIndexee(); }},
    {"FEtablissement", "b.FCoordonnees, b.FGenreEtablissement, b.FZone", [](T& b) -> TXiClientServeur_* { return b.FEtablissement = TXiEtablissement::CreerTableIndexee(b.FCoordonnees, b.FGenreEtablissement, b.FZone); }},
    {"FEtablissementBase", "b.FEtablissement", [](T& b) -> TXiClientServeur_* { return b.FEtablissementBase = TXiEtablissementBase::CreerTableIndexee(b.FEtablissement); }},
    {"FDiscipline", "b.FDisciplineVUV", [](T& b) -> TXiClientServeur_* { return b.FDiscipline = TXiDiscipline::CreerTableIndexee(b.FDisciplineVUV); }},
    {"FFonctionEntreprise", "", [](T& b) -> TXiClientServeur_* { return b.FFonctionEntreprise = TXiFonctionEntreprise::CreerTableIndexee(); }},
    {"FFonctionPersonnel", "", [](T& b) -> TXiClientServeur_* { return b.FFonctionPersonnel = TXiFonctionPersonnel::CreerTableIndexee(); }},
    {"FStructureClassePrev", "b.FDiscipline", [](T& b) -> TXiClientServeur_* { return b.FStructureClassePrev = TXiStructureClassePrev::CreerTableIndexee(b.FDiscipline); }},
    {"FNiveau", "", [](T& b) -> TXiClientServeur_* { return b.FNiveau = TXiNiveau::CreerTableIndexee(); }},
    {"FResponsable", "b.FAuthentifiant, b.FCivilite, b.FCoordonnees, b.FProfession, b.FSituation", [](T& b) -> TXiClientServeur_* { return b.FResponsable = TXiResponsable::CreerTableIndexee(b.FAuthentifiant, b.FCivilite, b.FCoordonnees, b.FProfession, b.FSituation); }},
    {"FResponsableVUV", "b.FCivilite, b.FPays, b.FProfession, b.FSituation", [](T& b) -> TXiClientServeur_* { return b.FResponsableVUV = TXiResponsableVUV::CreerTableIndexee(b.FCivilite, b.FPays, b.FProfession, b.FSituation); }},
    {"FClassePrev", "b.FNiveau", [](T& b) -> TXiClientServeur_* { return b.FClassePrev = TXiClassePrev::CreerTableIndexee(b.FNiveau); }},
    {"FContraintesProfesseur", "b.FParametresGrille", [](T& b) -> TXiClientServeur_* { return b.FContraintesProfesseur = TXiContraintesProfesseur::CreerTableIndexee(b.FParametresGrille); }},
    {"FLettreType", "b.FFichierExterne", [](T& b) -> TXiClientServeur_* { return b.FLettreType = TXiLettreTypeTAV::CreerTableIndexee(b.FFichierExterne); }},
    {"FLettreEnvoyee", "b.FFichierExterne, b.FLettreType", [](T& b) -> TXiClientServeur_* { return b.FLettreEnvoyee = TXiLettreEnvoyeeTAV::CreerTableIndexee(b.FFichierExterne, b.FLettreType); }},
    {"FSMSType", "", [](T& b) -> TXiClientServeur_* { return b.FSMSType = TXiSMSTypeTAV::CreerTableIndexee(); }},
    {"FSMSEnvoye", "b.FSMSType", [](T& b) -> TXiClientServeur_* { return b.FSMSEnvoye = TXiSMSEnvoyeTAV::CreerTableIndexee(b.FSMSType); }},
    {"FGroupeVUV", "b.FContrat, b.FEtablissementBase", [](T& b) -> TXiClientServeur_* { return b.FGroupeVUV = TXiGroupeVUV::CreerTableIndexee(b.FContrat, b.FEtablissementBase); }},
    {"FProfesseurVUV", "b.FDisciplineVUV, b.FEtablissementBase", [](T& b) -> TXiClientServeur_* { return b.FProfesseurVUV = TXiProfesseurVUV::CreerTableIndexee(b.FDisciplineVUV, b.FEtablissementBase); }},
    {"FProfesseurHistorique", "b.FCivilite", [](T& b) -> TXiClientServeur_* { return b.FProfesseurHistorique = TXiProfesseurHistorique::CreerTableIndexee(b.FCivilite); }},
    {"FClasseHistorique", "", [](T& b) -> TXiClientServeur_* { return b.FClasseHistorique = TXiClasseHistorique::CreerTableIndexee(); }},
    {"FInspecteurPedagogique", "b.FAuthentifiant, b.FCivilite, b.FCoordonnees", [](T& b) -> TXiClientServeur_* { return b.FInspecteurPedagogique = TXiInspecteurPedagogique::CreerTableIndexee(b.FAuthentifiant, b.FCivilite, b.FCoordonnees); }},
    {"FCompetence", "b.FElementPilierDeCompetence", [](T& b) -> TXiClientServeur_* { return b.FCompetence = TXiCompetence::CreerTableIndexee(b.FElementPilierDeCompetence); }},
    {"FEleveHistorique", "", [](T& b) -> TXiClientServeur_* { return b.FEleveHistorique = TXiEleveHistorique::CreerTableIndexee(); }},
    {"FPalier", "", [](T& b) -> TXiClientServeur_* { return b.FPalier = TXiPalier::CreerTableIndexee(); }},
    {"FRelationPalierPilierDeCompetence", "b.FPalier, b.FPilierDeCompetence", [](T& b) -> TXiClientServeur_* { return b.FRelationPalierPilierDeCompetence = TXiRelationPalierPilierDeCompetence::CreerTableIndexee(b.FPalier, b.FPilierDeCompetence); }},
    {"FSousItem", "b.FCompetence, b.FPalier", [](T& b) -> TXiClientServeur_* { return b.FSousItem = TXiSousItem::CreerTableIndexee(b.FCompetence, b.FPalier); }},
    {"FMatiereVUV", "b.FEtablissementBase", [](T& b) -> TXiClientServeur_* { return b.FMatiereVUV = TXiMatiereVUV::CreerTableIndexee(b.FEtablissementBase); }},
    {"FDivisionVUV", "b.FContrat, b.FProfesseurVUV, b.FEtablissementBase", [](T& b) -> TXiClientServeur_* { return b.FDivisionVUV = TXiDivisionVUV::CreerTableIndexee(b.FContrat, b.FProfesseurVUV, b.FEtablissementBase); }},
    {"FGrade", "", [](T& b) -> TXiClientServeur_* { return b.FGrade = TXiGrade::CreerTableIndexee(); }},
    {"FStatut", "", [](T& b) -> TXiClientServeur_* { return b.FStatut = TXiStatut::CreerTableIndexee(); }},
    {"FModaliteAffectation", "", [](T& b) -> TXiClientServeur_* { return b.FModaliteAffectation = TXiModaliteAffectation::CreerTableIndexee(); }},
    {"FMetaMatiere", "", [](T& b) -> TXiClientServeur_* { return b.FMetaMatiere = TXiMetaMatiere::CreerTableIndexee(); }},
    {"FAutorisationProfesseur", "", [](T& b) -> TXiClientServeur_* { return b.FAutorisationProfesseur = TXiAutorisationProfesseur::CreerTableIndexee(); }},
    {"FModaliteService", "", [](T& b) -> TXiClientServeur_* { return b.FModaliteService = TXiModaliteService::CreerTableIndexee(); }},
    {"FNatureSupport", "", [](T& b) -> TXiClientServeur_* { return b.FNatureSupport = TXiNatureSupport::CreerTableIndexee(); }},
    {"FMatiere", "b.FParametresPrevisionnel, b.FDiscipline, b.FMetaMatiere", [](T& b) -> TXiClientServeur_* { return b.FMatiere = TXiMatiere::CreerTableIndexee(b.FParametresPrevisionnel, b.FDiscipline, b.FMetaMatiere); }},
    {"FRelationMatiereMatiereVUV", "b.FMatiere, b.FMatiereVUV", [](T& b) -> TXiClientServeur_* { return b.FRelationMatiereMatiereVUV = TXiRelationMatiereMatiereVUV::CreerTableIndexee(b.FMatiere, b.FMatiereVUV); }},
    {"FLienParente", "", [](T& b) -> TXiClientServeur_* { return b.FLienParente = TXiLienParente::CreerTableIndexee(); }},
    {"FAutorisationPersonnel", "", [](T& b) -> TXiClientServeur_* { return b.FAutorisationPersonnel = TXiAutorisationPersonnel::CreerTableIndexee(); }},
    {"FPersonnel", "b.FAuthentifiant, b.FAutorisationPersonnel, b.FCivilite, b.FCoordonnees, b.FFonctionPersonnel", [](T& b) -> TXiClientServeur_* { return b.FPersonnel = TXiPersonnel::CreerTableIndexee(b.FAuthentifiant, b.FAutorisationPersonnel, b.FCivilite, b.FCoordonnees, b.FFonctionPersonnel); }},
    {"FProfesseur", "b.FAuthentifiant, b.FAutorisationProfesseur, b.FCivilite, b.FContraintesProfesseur, b.FCoordonnees, b.FDiscipline, b.FEtablissement, b.FFonctionProf, b.FGrade, b.FInspecteurPedagogique, b.FMatiere, b.FModaliteAffectation, b.FModaliteService, b.FNatureSupport, b.FStatut, b.FParametresRessources", [](T& b) -> TXiClientServeur_* { return b.FProfesseur = TXiProfesseur::CreerTableIndexee(b.FAuthentifiant, b.FAutorisationProfesseur, b.FCivilite, b.FContraintesProfesseur, b.FCoordonnees, b.FDiscipline, b.FEtablissement, b.FFonctionProf, b.FGrade, b.FInspecteurPedagogique, b.FMatiere, b.FModaliteAffectation, b.FModaliteService, b.FNatureSupport, b.FStatut, b.FParametresRessources); }},
};

const TBaseXiTav::TLigneRequetes cRequetes[] = {
    {"FRequetesCoordonnees", "b.FCoordonnees, b.FVille, b.FPays, b.FDepartement", [](T& b) -> TRequetesXi* {
       return b.FRequetesCoordonnees = Create<TRequetesCoordonnees>(b.FCoordonnees, b.FVille, b.FPays, b.FDepartement);
     }},
    {"FRequetesEtablissement", "b.FEtablissement, b.FCoordonnees, b.FVille, b.FPays, b.FDepartement, b.FRequetesCoordonnees", [](T& b) -> TRequetesXi* {
       return b.FRequetesEtablissement = Create<TRequetesEtablissement>(b.FEtablissement, b.FCoordonnees, b.FVille, b.FPays, b.FDepartement, b.FRequetesCoordonnees);
     }},
    {"FRequetesAuthentifiant", "b.FAuthentifiant, b.FInspecteurPedagogique, b.FResponsable, b.FProfesseur, b.FPersonnel", [](T& b) -> TRequetesXi* {
       return b.FRequetesAuthentifiant = Create<TRequetesAuthentifiant>(b.FAuthentifiant, b.FInspecteurPedagogique, b.FResponsable, b.FProfesseur, b.FPersonnel);
     }},
    {"FRequetesPersonne", "b.FProfesseur, b.FResponsable, b.FPersonnel, b.FInspecteurPedagogique, b.FRequetesCoordonnees", [](T& b) -> TRequetesXi* {
       return b.FRequetesPersonne = Create<TRequetesPersonne>(b.FProfesseur, b.FResponsable, b.FPersonnel, b.FInspecteurPedagogique, b.FRequetesCoordonnees);
     }},
    {"FRequetesSconet", "b.FResponsable", [](T& b) -> TRequetesXi* {
       return b.FRequetesSconet = Create<TRequetesSconet>(b.FResponsable);
     }},
    {"FRequetesEtablissementBase", "b.FEtablissement, b.FEtablissementBase, b.FCoordonnees, b.FRequetesCoordonnees, b.FRequetesEtablissement", [](T& b) -> TRequetesXi* {
       return b.FRequetesEtablissementBase = Create<TRequetesEtablissementBase>(b.FEtablissement, b.FEtablissementBase, b.FCoordonnees, b.FRequetesCoordonnees, b.FRequetesEtablissement);
     }},
};

const TBaseXiTav::TLigneRequetes cRequetesVisu[] = {
    {"FRequetesVisuAuthentifiants", "b.FRequetesAuthentifiant", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuAuthentifiants = Create<TRequetesVisuAuthentifiants>(b.FRequetesAuthentifiant);
     }},
    {"FRequetesVisuEtablissement", "b.FEtablissement, b.FRequetesEtablissement", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuEtablissement = Create<TRequetesVisuEtablissement>(b.FEtablissement, b.FRequetesEtablissement);
     }},
    {"FRequetesVisuEtablissementBase", "b.FEtablissementBase, b.FEtablissement, b.FRequetesEtablissement, b.FRequetesEtablissementBase, b.FRequetesVisuEtablissement", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuEtablissementBase = Create<TRequetesVisuEtablissementBase>(b.FEtablissementBase, b.FEtablissement, b.FRequetesEtablissement, b.FRequetesEtablissementBase, b.FRequetesVisuEtablissement);
     }},
    {"FRequetesVisuInspecteurPedagogique", "b.FCivilite, b.FInspecteurPedagogique", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuInspecteurPedagogique = Create<TRequetesVisuInspecteurPedagogique>(b.FCivilite, b.FInspecteurPedagogique);
     }},
    {"FRequetesVisuCivilite", "b.FCivilite", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuCivilite = Create<TRequetesVisuCivilite>(b.FCivilite);
     }},
    {"FRequetesVisuCoordonnees", "b.FCoordonnees, b.FVille, b.FDepartement, b.FPays", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuCoordonnees = Create<TRequetesVisuCoordonnees>(b.FCoordonnees, b.FVille, b.FDepartement, b.FPays);
     }},
    {"FRequetesVisuDepartement", "b.FDepartement", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuDepartement = Create<TRequetesVisuDepartement>(b.FDepartement);
     }},
    {"FRequetesVisuProfession", "b.FProfession", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuProfession = Create<TRequetesVisuProfession>(b.FProfession);
     }},
    {"FRequetesVisuSituation", "b.FSituation", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuSituation = Create<TRequetesVisuSituation>(b.FSituation);
     }},
    {"FRequetesVisuLienParente", "b.FLienParente", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuLienParente = Create<TRequetesVisuLienParente>(b.FLienParente);
     }},
    {"FRequetesVisuPays", "b.FPays", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuPays = Create<TRequetesVisuPays>(b.FPays);
     }},
    {"FRequetesVisuPersonne", "b.FCivilite, b.FResponsable", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuPersonne = Create<TRequetesVisuPersonne>(b.FCivilite, b.FResponsable);
     }},
    {"FRequetesVisuVille", "b.FVille, b.FDepartement", [](T& b) -> TRequetesXi* {
       return b.FRequetesVisuVille = Create<TRequetesVisuVille>(b.FVille, b.FDepartement);
     }},
};

}  // namespace

std::span<const TBaseXiTav::TLigneParametres> TBaseXiTav::OrdreParametres() { return cParametres; }
std::span<const TBaseXiTav::TLigneTable> TBaseXiTav::OrdreTables() { return cTables; }
std::span<const TBaseXiTav::TLigneRequetes> TBaseXiTav::OrdreRequetes() { return cRequetes; }
std::span<const TBaseXiTav::TLigneRequetes> TBaseXiTav::OrdreRequetesVisu() { return cRequetesVisu; }

void TBaseXiTav::InstancierParametresBase() {
  inherited::InstancierParametresBase();
  for (const TLigneParametres& l : cParametres) AjouterParametresBase(l.Creer(*this));
}

void TBaseXiTav::InstancierTables() {
  for (const TLigneTable& l : cTables) AjouterTable(l.Creer(*this));
}

void TBaseXiTav::InstancierInfoParGenre() {
  inherited::InstancierInfoParGenre();
  DeclarerTableDuGenre(InfoParGenre(), TypeGenreIndividuMessage::GIM_Responsable, FResponsable);
  DeclarerTableDuGenre(InfoParGenre(), TypeGenreIndividuMessage::GIM_IPR, FInspecteurPedagogique);
}

void TBaseXiTav::InstancierRequetes() {
  inherited::InstancierRequetes();
  for (const TLigneRequetes& l : cRequetes) AjouterRequete(l.Creer(*this));
}

void TBaseXiTav::InstancierRequetesVisu() {
  inherited::InstancierRequetesVisu();
  for (const TLigneRequetes& l : cRequetesVisu) AjouterRequete(l.Creer(*this));
}

// --- TGestionnaireArticlesInitiauxTavrin

TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin(TBaseXi* ABaseXi)
    : FBaseXiTav(dynamic_cast<TBaseXiTav*>(ABaseXi)) {
  if (!FBaseXiTav) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
}

TBaseXiKVO* TGestionnaireArticlesInitiauxTavrin::GetBaseXiKVO() const {
  auto* base = dynamic_cast<TBaseXiKVO*>(FBaseXiTav);
  if (!base) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return base;
}

}  // namespace kvo
