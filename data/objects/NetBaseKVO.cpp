#include "data/objects/NetBaseKVO.h"

#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/ListeNetBases.h"
#include "core/rtl/LittleEndian.h"
#include "core/rtl/Transtypage.h"
#include "data/stored/NetParametresAnnee.h"
#include "data/stored/NetParametresBaseTavrin.h"
#include "data/stored/NetParametresCalculateur.h"
#include "data/stored/NetParametresConfiguration.h"
#include "data/stored/NetParametresContact.h"
#include "data/stored/NetParametresGrille.h"
#include "data/stored/NetParametresIdentite.h"
#include "data/stored/NetParametresLibelle.h"
#include "data/stored/NetParametresPrevisionnel.h"
#include "data/stored/NetParametresProprietes.h"
#include "data/stored/NetParametresRessources.h"
#include "data/stored/NetParametresSite.h"
#include "data/stored/NetParametresStatistiques.h"
#include "data/stored/NetParametresTachesAuto.h"
#include "data/stored/NetParametresVUV.h"
#include "data/stored/NetTableKVO_Classe.h"
#include "data/stored/NetTableKVO_ContrainteMatiereClasse.h"
#include "data/stored/NetTableKVO_Cours.h"
#include "data/stored/NetTableKVO_CoursPrevisionnel.h"
#include "data/stored/NetTableKVO_EtablissementKVOAvantTavrin.h"
#include "data/stored/NetTableKVO_EtablissementVS.h"
#include "data/stored/NetTableKVO_LibelleCours.h"
#include "data/stored/NetTableKVO_RelationCours.h"
#include "data/stored/NetTableKVO_RelationCoursEtiquette.h"
#include "data/stored/NetTableKVO_RelationCoursRessource.h"
#include "data/stored/NetTableKVO_RelationCoursServiceVUV.h"
#include "data/stored/NetTableKVO_RelationCoursSubstitut.h"
#include "data/stored/shared/NetTableTav_AHE.h"
#include "data/stored/shared/NetTableTav_ActeMedical.h"
#include "data/stored/shared/NetTableTav_ActeurDossier.h"
#include "data/stored/shared/NetTableTav_Alternance.h"
#include "data/stored/shared/NetTableTav_AlternanceVUV.h"
#include "data/stored/shared/NetTableTav_Authentifiant.h"
#include "data/stored/shared/NetTableTav_AutorisationPersonnel.h"
#include "data/stored/shared/NetTableTav_AutorisationProfesseur.h"
#include "data/stored/shared/NetTableTav_AvisOrientation.h"
#include "data/stored/shared/NetTableTav_Calendrier.h"
#include "data/stored/shared/NetTableTav_Civilite.h"
#include "data/stored/shared/NetTableTav_ClasseHistorique.h"
#include "data/stored/shared/NetTableTav_ClassePrev.h"
#include "data/stored/shared/NetTableTav_Competence.h"
#include "data/stored/shared/NetTableTav_ConstanteVUV.h"
#include "data/stored/shared/NetTableTav_ContraintesClasse.h"
#include "data/stored/shared/NetTableTav_ConversionQrn.h"
#include "data/stored/shared/NetTableTav_ContraintesProfesseur.h"
#include "data/stored/shared/NetTableTav_Contrat.h"
#include "data/stored/shared/NetTableTav_ControleDemiPension.h"
#include "data/stored/shared/NetTableTav_Coordonnees.h"
#include "data/stored/shared/NetTableTav_Departement.h"
#include "data/stored/shared/NetTableTav_Discipline.h"
#include "data/stored/shared/NetTableTav_DivisionVUV.h"
#include "data/stored/shared/NetTableTav_DomaineProfessionnel.h"
#include "data/stored/shared/NetTableTav_DossierMedical.h"
#include "data/stored/shared/NetTableTav_EleveHistorique.h"
#include "data/stored/shared/NetTableTav_Etablissement.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"
#include "data/stored/shared/NetTableTav_EtiquetteCours.h"
#include "data/stored/shared/NetTableTav_ExamenScolaire.h"
#include "data/stored/shared/NetTableTav_FichierExterne.h"
#include "data/stored/shared/NetTableTav_FonctionEntreprise.h"
#include "data/stored/shared/NetTableTav_FonctionPersonnel.h"
#include "data/stored/shared/NetTableTav_FonctionProf.h"
#include "data/stored/shared/NetTableTav_GenreEtablissement.h"
#include "data/stored/shared/NetTableTav_Grade.h"
#include "data/stored/shared/NetTableTav_GroupeVUV.h"
#include "data/stored/shared/NetTableTav_InfoMedicale.h"
#include "data/stored/shared/NetTableTav_InspecteurPedagogique.h"
#include "data/stored/shared/NetTableTav_InternetAliment.h"
#include "data/stored/shared/NetTableTav_InternetEnumere.h"
#include "data/stored/shared/NetTableTav_InternetEvenement.h"
#include "data/stored/shared/NetTableTav_InternetListeReponse.h"
#include "data/stored/shared/NetTableTav_InternetRelationRepasAliment.h"
#include "data/stored/shared/NetTableTav_InternetRepas.h"
#include "data/stored/shared/NetTableTav_LV1.h"
#include "data/stored/shared/NetTableTav_LienParente.h"
#include "data/stored/shared/NetTableTav_LieuDossier.h"
#include "data/stored/shared/NetTableTav_MEFGEP.h"
#include "data/stored/shared/NetTableTav_MEFStat4VUV.h"
#include "data/stored/shared/NetTableTav_Matiere.h"
#include "data/stored/shared/NetTableTav_MatiereVUV.h"
#include "data/stored/shared/NetTableTav_MetaMatiere.h"
#include "data/stored/shared/NetTableTav_ModaliteAffectation.h"
#include "data/stored/shared/NetTableTav_ModaliteService.h"
#include "data/stored/shared/NetTableTav_ModaliteVUV.h"
#include "data/stored/shared/NetTableTav_MotifDeSortie.h"
#include "data/stored/shared/NetTableTav_NatureSupport.h"
#include "data/stored/shared/NetTableTav_Niveau.h"
#include "data/stored/shared/NetTableTav_ObjetDossier.h"
#include "data/stored/shared/NetTableTav_Option.h"
#include "data/stored/shared/NetTableTav_Orientation.h"
#include "data/stored/shared/NetTableTav_Palier.h"
#include "data/stored/shared/NetTableTav_Pays.h"
#include "data/stored/shared/NetTableTav_PeriodeCalendrier.h"
#include "data/stored/shared/NetTableTav_Personnel.h"
#include "data/stored/shared/NetTableTav_PilierDeCompetence.h"
#include "data/stored/shared/NetTableTav_Professeur.h"
#include "data/stored/shared/NetTableTav_Statut.h"

namespace kvo {

namespace {

template <class X>
TCustomNetDonnee* InstancierProvisoire(TNetBaseTav* ANetBase, const QString& ANom) {
  return ANetBase->AjouterNetXiMF(&CreerNetXi<TNetXiProvisoire>, &X::StaticClass(), ANom);
}

// A row registered by its stored table's own instantiator.
template <class TInstanciateur>
TCustomNetDonnee* InstancierTav(TNetBaseTav* ANetBase, const QString&) {
  return TInstanciateur::Instancier(ANetBase);
}

TCustomNetDonnee* InstancierUniteProvisoire(TNetBaseTav* ANetBase, const QString& ANom) {
  auto* unite = Create<TNetDonneeProvisoire>(ANetBase, ANom);
  ANetBase->AttacherNetDonnee(ANetBase->SuffixeEffectif(QString()), unite);
  return unite;
}

// The school exams' unit is written "EXAMENSCOLAIRE"; files naming it
// "EXAMENTAVLAIRE" reach it through the unit-name translation of the formatters.
const TypeLigneOrdreFichier cOrdreFichier[] = {
    {2, "TEXTE", TypeConditionLigne::QuiraneAvant12, &InstancierTav<TInstanciateurTexteQrnAvant1200>},
    {3, "ENUMERATION", TypeConditionLigne::QuiraneAvant10, &InstancierTav<TInstanciateurEnumerationQRNAvant11_0_0>},
    {4, "FICHIEREXTERNE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurFichierExterneTAV>},
    {5, "ACTEMEDICAL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurActeMedical>},
    {6, "ACTEURDOSSIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurActeurDossier>},
    {7, "AHE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAHE>},
    {8, "ALTERNANCE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAlternance>},
    {9, "ALTERNANCEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAlternanceVUV>},
    {10, "AUTHENTIFIANT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAuthentifiant>},
    {11, "AVISORIENTATION", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAvisOrientation>},
    {12, "CALENDRIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCalendrier>},
    {13, "CIVILITE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCivilite>},
    {14, "NIVEAU", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurNiveau>},
    {15, "CLASSEPREV", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurClassePrev>},
    {16, "CONSTANTEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurConstanteVUV>},
    {17, "CONTRAINTESCLASSE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurContraintesClasse>},
    {18, "CONTRAINTESPROFESSEUR", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurContraintesProfesseur>},
    {19, "CONTRAT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurContrat>},
    {20, "CONSTROLEDEMIPENSION", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurControleDemiPension>},
    {21, "DEPARTEMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDepartement>},
    {22, "PAYS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurPays>},
    {23, "VILLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiVille>},
    {24, "COORDONNEES", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCoordonnees>},
    {25, "DISCIPLINEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDisciplineVUV>},
    {26, "DISCIPLINE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDiscipline>},
    {27, "DOMAINEPROFESSIONNEL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDomaineProfessionnel>},
    {28, "DOSSIERMEDICAL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDossierMedical>},
    {29, "PILIERDECOMPETENCE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurPilierDeCompetence>},
    {30, "ELEMENTPILIERDECOMPETENCE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurElementPilierDeCompetence>},
    {31, "GENREETABLISSEMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurGenreEtablissement>},
    {32, "ZONE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiZone>},
    {33, "ETABLISSEMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurEtablissement>},
    {34, "ETABLISSEMENTBASE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurEtablissementBase>},
    {35, "ETIQUETTECOURS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurEtiquetteCours>},
    {36, "EXAMENSCOLAIRE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurExamenScolaire>},
    {37, "FONCTIONENTREPRISE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurFonctionEntreprise>},
    {38, "FONCTIONPERSONNEL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurFonctionPersonnel>},
    {39, "FONCTIONPROF", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurFonctionProf>},
    {40, "INFOMEDICALE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInfoMedicale>},
    {41, "INTERNETALIMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetAliment>},
    {42, "INTERNETENUMERE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetEnumere>},
    {43, "INTERNETEVENEMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetEvenement>},
    {44, "INTERNETLISTEREPONSE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetListeReponse>},
    {45, "INTERNETREPAS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetRepas>},
    {46, "INTERNETRELATIONREPASALIMENT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInternetRelationRepasAliment>},
    {47, "LIEUDOSSIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurLieuDossier>},
    {48, "LV1", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurLV1>},
    {49, "MEFSTAT4VUV", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMEFStat4VUV>},
    {50, "MEFGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMEFGEP>},
    {51, "MODALITEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurModaliteVUV>},
    {52, "MOTIFDESORTIE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMotifDeSortie>},
    {53, "OBJETDOSSIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurObjetDossier>},
    {54, "OPTION", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurOption>},
    {55, "ORIENTATION", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurOrientation>},
    {56, "PERIODECALENDRIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurPeriodeCalendrier>},
    {57, "PROFESSION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiProfession>},
    {58, "PROVENANCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiProvenance>},
    {59, "REGIMEELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRegimeEleve>},
    {60, "REGIMESORTIE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRegimeSortie>},
    {61, "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationAlternancePeriodeCalendrierCalendrier>},
    {62, "RELATIONDOSSIERINFOMEDICALE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationDossierInfoMedical>},
    {63, "SITUATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSituation>},
    {64, "RELATIONPROFESSIONSITUATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfessionSituation>},
    {65, "SALLEGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSalleVUV>},
    {66, "SITE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSite>},
    {67, "SALLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSalle>},
    {68, "RELATIONSALLES", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationSalles>},
    {69, "RESPONSABLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiResponsable>},
    {70, "SEQUENCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSequence>},
    {71, "SEQUENCEGRILLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSequenceGrille>},
    {72, "STATSPAGEINTERNET", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiStatsPageInternet>},
    {73, "STATUTELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiStatutEleve>},
    {74, "SUJETDESTAGE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSujetDeStage>},
    {75, "SURMATIERE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSurMatiere>},
    {76, "TRAJETSITE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiTrajetSite>},
    {77, "GROUPEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurGroupeVUV>},
    {78, "COMPETENCE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCompetence>},
    {79, "PROFESSEURGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiProfesseurVUV>},
    {80, "PROFESSEURHISTORIQUE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiProfesseurHistorique>},
    {81, "CLASSEHISTORIQUE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurClasseHistorique>},
    {82, "ELEVEHISTORIQUE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurEleveHistorique>},
    {83, "PALIER", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurPalier>},
    {84, "RELATIONPALIERPILIERDECOMPETENCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationPalierPilierDeCompetence>},
    {85, "SOUSITEM", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSousItem>},
    {86, "INSPECTEURPEDAGOGIQUE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurInspecteurPedagogique>},
    {87, "MATIEREGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMatiereVUV>},
    {88, "DIVISIONGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurDivisionVUV>},
    {89, "GRADE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurGrade>},
    {90, "STATUT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurStatut>},
    {91, "MODALITEAFFECTATION", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurModaliteAffectation>},
    {92, "METAMATIERE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMetaMatiere>},
    {93, "AUTORISATIONPROFESSEUR", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAutorisationProfesseur>},
    {94, "MODALITESERVICE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurModaliteService>},
    {95, "NATURESUPPORT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurNatureSupport>},
    {96, "MATIERE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurMatiere>},
    {97, "RELATIONMATIEREMATIEREGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationMatiereMatiereVUV>},
    {98, "LIENPARENTE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurLienParente>},
    {99, "AUTORISATIONPERSONNEL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurAutorisationPersonnel>},
    {100, "PERSONNEL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurPersonnel>},
    {101, "PROFESSEUR", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurProfesseur>},
    {102, "ETABLISSEMENTKVOAVANTTAVRIN", TypeConditionLigne::Avant16, &InstancierTav<TInstanciateurEtablissementKVOAvantTavrin>},
    {103, "JOURFERIE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiJourFerie>},
    {104, "MODALITE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiModalite>},
    {105, "LIEU", TypeConditionLigne::Avant14, &InstancierUniteProvisoire},
    {106, "ELEVEGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiEleveVUV>},
    {107, "RELATIONGROUPEELEVEGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationGroupeEleveVUV>},
    {108, "SERVICEGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiServiceVUV>},
    {109, "RELATIONDIVISIONMEFGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationDivisionMEFGEP>},
    {110, "MOTIFABSENCERESSOURCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiMotifAbsenceRessource>},
    {111, "LIBELLECOURS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurLibelleCours>},
    {112, "ETABLISSEMENTVS", TypeConditionLigne::KVOAvant16, &InstancierTav<TInstanciateurEtablissementVS>},
    {113, "RELATIONPROFESSEURPROFESSEURGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfesseurProfesseurVUV>},
    {114, "GROUPE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiGroupe>},
    {115, "CLASSE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurClasse>},
    {116, "PARTITION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPartition>},
    {117, "PARTIEDECLASSE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPartieDeClasse>},
    {118, "RELATIONGROUPECOMPOSANTE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationGroupeComposante>},
    {119, "RELATIONPARTIESDECLASSE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationPartiesDeClasse>},
    {120, "PONDERATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPonderation>},
    {121, "ABSENCERESSOURCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiAbsenceRessource>},
    {122, "RELATIONPROFMATIERE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfMatiere>},
    {123, "RELATIONCLASSEMATIERE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationClasseMatiere>},
    {124, "RELATIONPROFAHE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfAHE>},
    {125, "CONTRAINTEMATIERECLASSE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurContrainteMatiereClasse>},
    {126, "STRUCTUREPRV", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiStructurePRV>},
    {127, "RELATIONDISCIPLINESTRUCTUREPRV", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationDisciplineStructurePRV>},
    {128, "MEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiMEF>},
    {129, "RELATIONCLASSEPREVMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationClassePrevMef>},
    {130, "ELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiEleve>},
    {131, "RELATIONCLASSEMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationClasseMEF>},
    {132, "RELATIONMATIEREMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationMatiereMEF>},
    {133, "RELATIONSTRUCTUREMATIEREMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationStructureMatiereMEF>},
    {134, "RELATIONRELATIONSMATIEREMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationRelationsMatiereMEF>},
    {135, "FAMILLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiFamille>},
    {136, "SOUSFAMILLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSousFamille>},
    {137, "RELATIONFAMILLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationFamille>},
    {138, "PERIODENOTATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPeriodeNotation>},
    {139, "SESSIONCONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSessionConseil>},
    {140, "PRESIDENTCONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPresidentConseil>},
    {141, "ELEVECONSEIL", TypeConditionLigne::Avant14, &InstancierUniteProvisoire},
    {142, "HORAIRESESSION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiHoraireSession>},
    {143, "PARENTDELEVECONSEIL", TypeConditionLigne::Avant14, &InstancierUniteProvisoire},
    {144, "AUTREPARTICIPANTCONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiAutreParticipantConseil>},
    {145, "INDISPONIBILITEPARTICIPANTCONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiIndisponibiliteParticipantConseil>},
    {146, "COURS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCours>},
    {147, "RELATIONCOURSETIQUETTE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurRelationCoursEtiquette>},
    {148, "RELATIONCOURS", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurRelationCours>},
    {149, "ANNULATIONCOURS", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiAnnulationCours>},
    {150, "RELATIONCOURSSUBSTITUT", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurRelationCoursSubstitut>},
    {151, "DISPONIBILITE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiDisponibilite>},
    {152, "CONSEILDECLASSE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiConseilDeClasse>},
    {153, "INDISPONIBILITECONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiIndisponibiliteConseil>},
    {154, "CONVOCATIONCONSEIL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiConvocationConseil>},
    {155, "COURSGENANTSESSION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiCoursGenantSession>},
    {156, "RELATIONCOURSRESSOURCE", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurRelationCoursRessource>},
    {157, "PRECISION", TypeConditionLigne::Avant14, &InstancierUniteProvisoire},
    {158, "SESSIONRENCONTRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSessionRencontre>},
    {159, "RENCONTRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRencontre>},
    {160, "RELATIONCLASSESESSIONRENCONTRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationClasseSessionRencontre>},
    {161, "RESPONSABLESELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiResponsablesEleve>},
    {162, "RELATIONRENCONTRERESPONSABLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationRencontreResponsable>},
    {163, "RELATIONSESSIONRENCONTREPROFSALLE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationSessionRencontreProfSalle>},
    {164, "DISPONIBILITERENCONTRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiDisponibiliteRencontre>},
    {165, "RELATIONPROFSINCOMPATIBLES", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfsIncompatibles>},
    {166, "RELATIONPROFNIVEAU", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfNiveau>},
    {167, "RELATIONREMPLACANTMATIERE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationRemplacantMatiere>},
    {168, "INFOSPROFESSEUR", TypeConditionLigne::Avant16, &InstancierUniteProvisoire},
    {169, "RELATIONCOURSSERVICEGEP", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurRelationCoursServiceVUV>},
    {170, "RELATIONMATIEREELEVEGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationMatiereEleveVUV>},
    {171, "RELATIONMATIEREMEFGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationMatiereMEFGEP>},
    {172, "RELATIONGROUPEDIVISIONGEP", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationGroupeDivisionVUV>},
    {173, "RELATIONRESSOURCEELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationRessourceEleve>},
    {174, "RELATIONMATIEREELEVE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationMatiereEleve>},
    {175, "ALIGNEMENTPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiAlignementPrevisionnel>},
    {176, "ALIGNEMENTMATIEREPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiAlignementMatierePrevisionnel>},
    {177, "SERVICEPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiServicePrevisionnel>},
    {178, "RELATIONSERVICESPREVISIONNELS", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationServicesPrevisionnels>},
    {179, "COURSPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierTav<TInstanciateurCoursPrevisionnel>},
    {180, "PROFESSEURPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiProfesseurPrevisionnel>},
    {181, "RELATIONALIGNEMENTMATIERE", TypeConditionLigne::Avant14_0_99, &InstancierUniteProvisoire},
    {182, "RELATIONPROFESSEURPREVISIONNEL", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfesseurPrevisionnel>},
    {183, "RELATIONSERVICEPREVISIONNELMATIEREMEF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationServicePrevisionnelMatiereMEF>},
    {184, "VIOLATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiViolation>},
    {185, "RELATIONVIOLATIONCOURS", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationViolationCours>},
    {186, "RELATIONASSOUPLISSEMENTMATIERERESSOURCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationAssouplissementMatiereRessource>},
    {187, "PRIORITERESSOURCEGROUPEDESALLES", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPrioriteRessourceGroupeDeSalles>},
    {188, "POLEDISCIPLINAIRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPoleDisciplinaire>},
    {189, "RELATIONPROFPOLEDISCIPLINAIRE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationProfPoleDisciplinaire>},
    {190, "SERVICECLASSEPREV", TypeConditionLigne::Avant14_0_99, &InstancierUniteProvisoire},
    {191, "RELATIONSERVICESCLASSEPREV", TypeConditionLigne::Avant14_0_99, &InstancierUniteProvisoire},
    {192, "RELATIONSERVICECLASSEPREVMATIEREMEF", TypeConditionLigne::Avant14_0_99, &InstancierUniteProvisoire},
    {193, "STRUCTURECLASSEPREV", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiStructureClassePrev>},
    {194, "RELATIONSTRUCTURESERVICECLASSEPREV", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationStructureServiceClassePrev>},
    {195, "RELATIONABSENCEPROF", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiRelationAbsenceProf>},
    {196, "PUBLICATION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPublication>},
    {197, "PREFSOPTIM", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiPrefsOptim>},
    {198, "SAISIEPRECISION", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSaisiePrecision>},
    {199, "MODIFICATIONRESSOURCE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiModificationRessource>},
    {200, "LETTRETYPE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiLettreTypeTAV>},
    {201, "LETTREENVOYEE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiLettreEnvoyeeTAV>},
    {202, "SMSTYPE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSMSTypeTAV>},
    {203, "SMSENVOYE", TypeConditionLigne::Toujours, &InstancierProvisoire<TXiSMSEnvoyeTAV>},
};
static_assert(std::size(cOrdreFichier) == cNombreLignesOrdreFichier - 1);

const char* const cOrdreSectionParametres[] = {"PROP", "GRL", "ANNEE", "SIT",  "PRV", "CTCT", "PTA",
                                               "PGEP", "PCF", "STAT",  "CALC", "PID", "LIBL", "RESS"};

}  // namespace

std::span<const TypeLigneOrdreFichier> OrdreFichier() { return cOrdreFichier; }

bool ConditionLigneRemplie(TypeConditionLigne ACondition, TypeProduitVarnholt AProduitLu, const TypeVersion& AVersion) {
  using P = TypeProduitVarnholt;
  switch (ACondition) {
    case TypeConditionLigne::Toujours: return true;
    case TypeConditionLigne::QuiraneAvant12:
      return AProduitLu == P::PVH_QUIRANE && TypeVersion::PlusAncienneQueNumeros(AVersion, 12, 0, 0, 0, 4);
    case TypeConditionLigne::QuiraneAvant10:
      return AProduitLu == P::PVH_QUIRANE && TypeVersion::PlusAncienneQueNumeros(AVersion, 10, 0, 0, 0, 4);
    case TypeConditionLigne::Avant16: return TypeVersion::PlusAncienneQueNumeros(AVersion, 16, 0, 0, 0, 4);
    case TypeConditionLigne::KVOAvant16:
      return AProduitLu == P::PVH_KVO && TypeVersion::PlusAncienneQueNumeros(AVersion, 16, 0, 0, 0, 4);
    case TypeConditionLigne::Avant14: return TypeVersion::PlusAncienneQueNumeros(AVersion, 14, 0, 0, 0, 1);
    case TypeConditionLigne::Avant14_0_99: return TypeVersion::PlusAncienneQueNumeros(AVersion, 14, 0, 99, 0, 4);
  }
  return false;
}

// --- the parameter section

std::span<const char* const> OrdreSectionParametres() { return cOrdreSectionParametres; }

namespace {

TNetParametresBase* BlocDeCode(TNetDonneeParametresBase* AUnite, const char* ACode, bool AEnLecture) {
  TNetParametresBase* bloc = AUnite ? AUnite->Dictionnaire()->GetParametre(QString::fromLatin1(ACode)) : nullptr;
  if (!bloc) {
    const QString texte = QStringLiteral("Paramètres de base %1 absents").arg(QString::fromLatin1(ACode));
    if (AEnLecture) throw EExceptionLectureFichier(texte);
    throw EExceptionEcritureFichier(texte);
  }
  return bloc;
}

}  // namespace

void EcrireSectionParametres(TNetDonneeParametresBase* AUnite, IFormatter* AFormatter) {
  for (const char* code : cOrdreSectionParametres) BlocDeCode(AUnite, code, false)->Ecrire(AFormatter);
}

void LireSectionParametres(TNetDonneeParametresBase* AUnite, IFormatter* AFormatter, const TypeVersion& AVersionLue) {
  if (TypeVersion::PlusAncienneQueNumeros(TypeVersion::Creer(16, 0, 3, 0), AVersionLue.NoVersion,
                                          AVersionLue.NoSousVersion, AVersionLue.NoRelease, 0, 3))
    throw EExceptionLectureFichier(QStringLiteral("Version de fichier %1 postérieure à 16.0.3 : paramètres illisibles")
                                       .arg(TypeVersion::EnChaine(AVersionLue, false, 4)));
  // The properties block reads its last items according to the file's version.
  if (auto* proprietes = dynamic_cast<TParametresProprietes*>(BlocDeCode(AUnite, "PROP", true)->ParametresBase()))
    proprietes->SetParametreVersion(AVersionLue);
  for (const char* code : cOrdreSectionParametres) BlocDeCode(AUnite, code, true)->Lire(AFormatter);
}

// --- stand-ins

void TNetXiProvisoire::RemplirInfosArticle(TypeInfosArticle& AInfos) {
  AInfos.TailleNetArticle = 4;
  AInfos.GestionCanaryArticle = true;   // every article is written behind its marker
}

void TNetXiProvisoire::SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur,
                                          uint32_t, bool) {
  AErreur = nullptr;
  ANetArticle.resize(4);
  PutLE<uint32_t>(reinterpret_cast<uint8_t*>(ANetArticle.data()), FXi->GetIdent_(AXiArticle));
}

void TNetXiProvisoire::DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                                            TypeNetCommande) {
  AErreur = nullptr;
  if (ANetArticle.size() < 4) throw EExceptionLectureFichier();
  FXi->SetIdent_(AXiArticle, GetLE<uint32_t>(reinterpret_cast<const uint8_t*>(ANetArticle.constData())));
}

// --- TNetBaseTav

TNetBaseTav::TNetBaseTav(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass,
                         IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TCreateControleBase ANetControleBaseClass, TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseMonoFichier(AIBase, ABaseXi, AEtatsBase, &TBinaryFormatter::StaticClass(),
                          std::move(APersonnalisationNetBase), AGestionnaireEvenementsExterne, ANetControleBaseClass,
                          ASessionDeTravailClass) {}

void TNetBaseTav::AffecterBaseXi(TBaseXi* ABaseXi) {
  auto* tav = ClasseAs<TBaseXiTav>(ABaseXi);
  inherited::AffecterBaseXi(ABaseXi);
  FBaseXiTav = tav;
}

TNetParametresBase* TNetBaseTav::AjouterNetParametres(TParametresBase* AParametres, const char* ACode) {
  if (!FNetDonneeParametresBaseTav || !AParametres) return nullptr;
  auto* net = Create<TNetParametresBase>(this, QString::fromLatin1(ACode), AParametres);
  FNetDonneeParametresBaseTav->AjouterNetParametresBase(net);
  return net;
}

void TNetBaseTav::DeclarerNetDonnees() {
  FNetDonneesParLigne.fill(nullptr);
  inherited::DeclarerNetDonnees();
  FNetDonneeParametresBaseTav =
      dynamic_cast<TNetDonneeParametresBaseTavrin*>(GetNetDonnee(NomNetDonneeParametresBase()));
  FNetDonneesParLigne[1] = FNetDonneeParametresBaseTav;
  TBaseXiTav* b = FBaseXiTav;
  if (FNetDonneeParametresBaseTav && b) {
    FNetParametresGrille = Create<TNetParametresGrille>(this, b->FParametresGrille);
    FNetDonneeParametresBaseTav->AjouterNetParametresBase(FNetParametresGrille);
  }
  FNetParametresAnnee = AjouterNetParametres<TNetParametresAnnee>(b ? b->FParametresAnnee : nullptr);
  FNetParametresPrevisionnel = AjouterNetParametres<TNetParametresPrevisionnel>(b ? b->FParametresPrevisionnel : nullptr);
  FNetParametresContact = AjouterNetParametres<TNetParametresContact>(b ? b->FParametresContact : nullptr);
  FNetParametresRessources = AjouterNetParametres<TNetParametresRessources>(b ? b->FParametresRessources : nullptr);
  DeclarerLignes(2, cDerniereLigneTav);
}

void TNetBaseTav::DeclarerLignes(int32_t ADe, int32_t AA) {
  for (const TypeLigneOrdreFichier& l : cOrdreFichier) {
    if (l.Ligne < ADe || l.Ligne > AA || !ConditionLigneRemplie(l.Condition, ProduitLu(), Version())) continue;
    FNetDonneesParLigne[size_t(l.Ligne)] = l.Instanciateur(this, QString::fromLatin1(l.Nom));
  }
}

TNetXi* TNetBaseTav::AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi,
                                  const QString& ASuffixe) {
  return inherited::AjouterNetXi(AClasseNetXi, AClasseTableXi, ANomNetXi, SuffixeEffectif(ASuffixe));
}

// --- TNetBaseKVO

void TNetBaseKVO::AffecterBaseXi(TBaseXi* ABaseXi) {
  auto* kvo = ClasseAs<TBaseXiKVO>(ABaseXi);
  inherited::AffecterBaseXi(ABaseXi);
  FBaseXiKVO = kvo;
}

void TNetBaseKVO::DeclarerParametresBase() {
  inherited::DeclarerParametresBase();
  FNetDonneeParametresBaseKVO = Create<TNetDonneeParametresBaseKVO>(this);
  DeclarerNetDonneeParametresBase(FNetDonneeParametresBaseKVO);
}

void TNetBaseKVO::DeclarerNetDonnees() {
  inherited::DeclarerNetDonnees();
  TypeVersion ecriture;
  GetVersionEcriture(ecriture);
  if (TypeVersion::PlusAncienneQue(Version(), ecriture, 4))
    ActiverEtatBase(TypeEtatBase::ebEnConversion);
  else
    DesactiverEtatBase(TypeEtatBase::ebEnConversion);
  TBaseXiKVO* b = FBaseXiKVO;
  FNetParametresSite = AjouterNetParametres<TNetParametresSite>(b ? b->FParametresSite : nullptr);
  FNetParametresTachesAuto = AjouterNetParametres<TNetParametresTachesAuto>(b ? b->FParametresTachesAuto : nullptr);
  FNetParametresProprietes = AjouterNetParametres<TNetParametresProprietes>(b ? b->FParametresProprietes : nullptr);
  FNetParametresStatistiques = AjouterNetParametres<TNetParametresStatistiques>(b ? b->FParametresStatistiques : nullptr);
  FNetParametresVUV = AjouterNetParametres<TNetParametresVUV>(b ? b->FParametresVUV : nullptr);
  FNetParametresConfiguration = AjouterNetParametres<TNetParametresConfiguration>(b ? b->FParametresConfiguration : nullptr);
  FNetParametresCalculateur = AjouterNetParametres<TNetParametresCalculateur>(b ? b->FParametresCalculateur : nullptr);
  FNetParametresIdentite = AjouterNetParametres<TNetParametresIdentite>(b ? b->FParametresIdentite : nullptr);
  FNetParametresLibelle = AjouterNetParametres<TNetParametresLibelle>(b ? b->FParametresLibelle : nullptr);
  DeclarerLignes(cDerniereLigneTav + 1, cNombreLignesOrdreFichier);
}

bool TNetBaseKVO::ChoixFichierEnregistrerSous(const QString& AInitialDir, QString& ANomFichier,
                                              bool& AAvecSuppressionFichiersResiduels) {
  ANomFichier.clear();
  return inherited::ChoixFichierEnregistrerSous(AInitialDir, ANomFichier, AAvecSuppressionFichiersResiduels);
}

// --- the list of open bases

TNetBaseKVO* NetBaseKVODeNumero(int32_t ANumero) {
  if (ANumero < 0) return nullptr;
  return dynamic_cast<TNetBaseKVO*>(NetBaseDeNumero(uint32_t(ANumero)));
}

TNetBaseKVO* NetBaseKVOCourante() { return dynamic_cast<TNetBaseKVO*>(NetBaseCourante()); }

bool BaseChargeeDeNumero(int32_t ANumero) {
  TNetBaseKVO* base = NetBaseKVODeNumero(ANumero);
  return base && base->GetBaseChargee();
}

}  // namespace kvo
