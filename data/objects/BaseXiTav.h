#pragma once
// The shared database object: the school data that the maker's products
// share, that is the five shared settings blocks, the 104 shared tables and
// the shared query objects, created in a fixed order (each table after the
// tables it is given). The timetable database object derives from it; it is
// never instantiated alone by the program.
//
// Each creation order is one constant table (OrdreParametres, OrdreTables,
// OrdreRequetes, OrdreRequetesVisu): the field filled, the objects given to
// the constructor as the call writes them, and the creation itself.
#include <span>

#include "core/persistence/NetDonnee.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/objects/RequetesAuthentifiant.h"
#include "data/objects/RequetesCoordonnees.h"
#include "data/objects/RequetesEtablissement.h"
#include "data/objects/RequetesPersonne.h"
#include "data/objects/RequetesSconet.h"
#include "data/objects/RequetesVisuNomenclatures.h"
#include "data/objects/RequetesVisuPersonne.h"
#include "data/params/ParametresAnnee.h"
#include "data/params/ParametresContact.h"
#include "data/params/ParametresPrevisionnel.h"
#include "data/params/ParametresRessources.h"
#include "data/shared/TableCP_FichierExterne.h"
#include "data/shared/TableTav_AHE.h"
#include "data/shared/TableTav_ActeMedical.h"
#include "data/shared/TableTav_ActeurDossier.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_AlternanceVUV.h"
#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_AutorisationPersonnel.h"
#include "data/shared/TableTav_AutorisationProfesseur.h"
#include "data/shared/TableTav_AvisOrientation.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_ClasseHistorique.h"
#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_Competence.h"
#include "data/shared/TableTav_ConstanteVUV.h"
#include "data/shared/TableTav_ContraintesClasse.h"
#include "data/shared/TableTav_ContraintesProfesseur.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_ControleDemiPension.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_Departement.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_DisciplineVUV.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_DomaineProfessionnel.h"
#include "data/shared/TableTav_DossierMedical.h"
#include "data/shared/TableTav_ElementPilierDeCompetence.h"
#include "data/shared/TableTav_EleveHistorique.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/shared/TableTav_ExamenScolaire.h"
#include "data/shared/TableTav_FonctionEntreprise.h"
#include "data/shared/TableTav_FonctionPersonnel.h"
#include "data/shared/TableTav_FonctionProf.h"
#include "data/shared/TableTav_GenreEtablissement.h"
#include "data/shared/TableTav_Grade.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/shared/TableTav_InfoMedicale.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_InternetAliment.h"
#include "data/shared/TableTav_InternetEnumere.h"
#include "data/shared/TableTav_InternetEvenement.h"
#include "data/shared/TableTav_InternetListeReponse.h"
#include "data/shared/TableTav_InternetRelationRepasAliment.h"
#include "data/shared/TableTav_InternetRepas.h"
#include "data/shared/TableTav_LV1.h"
#include "data/shared/TableTav_LettreEnvoyee.h"
#include "data/shared/TableTav_LettreType.h"
#include "data/shared/TableTav_LienParente.h"
#include "data/shared/TableTav_LieuDossier.h"
#include "data/shared/TableTav_MEFGEP.h"
#include "data/shared/TableTav_MEFStat4VUV.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/shared/TableTav_MetaMatiere.h"
#include "data/shared/TableTav_ModaliteAffectation.h"
#include "data/shared/TableTav_ModaliteService.h"
#include "data/shared/TableTav_ModaliteVUV.h"
#include "data/shared/TableTav_MotifDeSortie.h"
#include "data/shared/TableTav_NatureSupport.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/shared/TableTav_ObjetDossier.h"
#include "data/shared/TableTav_Option.h"
#include "data/shared/TableTav_Orientation.h"
#include "data/shared/TableTav_Palier.h"
#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/shared/TableTav_Personnel.h"
#include "data/shared/TableTav_PilierDeCompetence.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_ProfesseurHistorique.h"
#include "data/shared/TableTav_ProfesseurVUV.h"
#include "data/shared/TableTav_Profession.h"
#include "data/shared/TableTav_Provenance.h"
#include "data/shared/TableTav_RegimeEleve.h"
#include "data/shared/TableTav_RegimeSortie.h"
#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/shared/TableTav_RelationDossierInfoMedical.h"
#include "data/shared/TableTav_RelationMatiereMatiereVUV.h"
#include "data/shared/TableTav_RelationPalierPilierDeCompetence.h"
#include "data/shared/TableTav_RelationProfessionSituation.h"
#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/TableTav_ResponsableVUV.h"
#include "data/shared/TableTav_SMSEnvoye.h"
#include "data/shared/TableTav_SMSType.h"
#include "data/shared/TableTav_Salle.h"
#include "data/shared/TableTav_SalleVUV.h"
#include "data/shared/TableTav_Sequence.h"
#include "data/shared/TableTav_SequenceGrille.h"
#include "data/shared/TableTav_Site.h"
#include "data/shared/TableTav_Situation.h"
#include "data/shared/TableTav_SousItem.h"
#include "data/shared/TableTav_StatsPageInternet.h"
#include "data/shared/TableTav_Statut.h"
#include "data/shared/TableTav_StatutEleve.h"
#include "data/shared/TableTav_StructureClassePrev.h"
#include "data/shared/TableTav_SujetDeStage.h"
#include "data/shared/TableTav_SurMatiere.h"
#include "data/shared/TableTav_TrajetSite.h"
#include "data/shared/TableTav_Ville.h"
#include "data/shared/TableTav_Zone.h"

namespace kvo {

class TBaseXiKVO;

// One row of a creation order.
template <class B, class O>
struct TypeLigneCreation {
  const char* Champ;
  const char* Donnes;   // the constructor's arguments as written ("b.FDepartement, b.FPays")
  O* (*Creer)(B& ABase);
};
// A settings block's row also carries the block's code.
template <class B>
struct TypeLigneCreationParametres {
  const char* Champ;
  const char* Code;
  const char* Donnes;
  TParametresBase* (*Creer)(B& ABase);
};

// The kind registry by enumeration: Declarer puts the table at the value's
// ordinal (a later declaration for the same value replaces the earlier one);
// TableDuGenre answers nil for an enumeration never declared or a value
// without table.
template <class T>
void DeclarerTableDuGenre(TAssocParGenreValeurEtTable* AInfos, T AValeur, TXiClientServeur_* ATable) {
  std::vector<TXiClientServeur_*> tables = AInfos->Tables(TypeInfo<T>());
  if (tables.empty()) tables.assign(size_t(EnumTraits<T>::Count), nullptr);
  const size_t rang = size_t(int64_t(std::underlying_type_t<T>(AValeur)) - int64_t(EnumTraits<T>::Low));
  if (rang >= tables.size()) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  tables[rang] = ATable;
  AInfos->Definir(TypeInfo<T>(), std::move(tables));
}
template <class T>
TXiClientServeur_* TableDuGenre(const TAssocParGenreValeurEtTable* AInfos, T AValeur) {
  const std::vector<TXiClientServeur_*> tables = AInfos->Tables(TypeInfo<T>());
  const int64_t rang = int64_t(std::underlying_type_t<T>(AValeur)) - int64_t(EnumTraits<T>::Low);
  return rang >= 0 && rang < int64_t(tables.size()) ? tables[size_t(rang)] : nullptr;
}

class TBaseXiTav : public TBaseXi {
  KVO_CLASS(TBaseXiTav, TBaseXi)

 public:
  using TBaseXi::TBaseXi;

  using TLigneParametres = TypeLigneCreationParametres<TBaseXiTav>;
  using TLigneTable = TypeLigneCreation<TBaseXiTav, TXiClientServeur_>;
  using TLigneRequetes = TypeLigneCreation<TBaseXiTav, TRequetesXi>;
  static std::span<const TLigneParametres> OrdreParametres();
  static std::span<const TLigneTable> OrdreTables();
  static std::span<const TLigneRequetes> OrdreRequetes();
  static std::span<const TLigneRequetes> OrdreRequetesVisu();

  template <class T>
  TXiClientServeur_* TableDuGenre(T AValeur) const {
    return kvo::TableDuGenre(InfoParGenre(), AValeur);
  }

  // Settings blocks (owned by the base's list).
  TParametresGrille* FParametresGrille = nullptr;
  TParametresAnnee* FParametresAnnee = nullptr;
  TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
  TParametresContact* FParametresContact = nullptr;
  TParametresRessources* FParametresRessources = nullptr;

  // Tables (owned by the base's list), in creation order.
  TXiFichierExterne* FFichierExterne = nullptr;
  TXiAHE* FAHE = nullptr;
  TXiAlternance* FAlternance = nullptr;
  TXiCalendrier* FCalendrier = nullptr;
  TXiPeriodeCalendrier* FPeriodeCalendrier = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationAlternancePeriodeCalendrierCalendrier = nullptr;
  TXiAlternanceVUV* FAlternanceVUV = nullptr;
  TXiConstanteVUV* FConstanteVUV = nullptr;
  TXiDisciplineVUV* FDisciplineVUV = nullptr;
  TXiFonctionProf* FFonctionProf = nullptr;
  TXiActeMedical* FActeMedical = nullptr;
  TXiAvisOrientation* FAvisOrientation = nullptr;
  TXiControleDemiPension* FControleDemiPension = nullptr;
  TXiEtiquetteCours* FEtiquetteCours = nullptr;
  TXiDomaineProfessionnel* FDomaineProfessionnel = nullptr;
  TXiInternetAliment* FInternetAliment = nullptr;
  TXiInternetEnumere* FInternetEnumere = nullptr;
  TXiInternetRepas* FInternetRepas = nullptr;
  TXiInternetRelationRepasAliment* FInternetRelationRepasAliment = nullptr;
  TXiInternetEvenement* FInternetEvenement = nullptr;
  TXiInternetListeReponse* FInternetListeReponse = nullptr;
  TXiOption* FOption = nullptr;
  TXiOrientation* FOrientation = nullptr;
  TXiLV1* FLV1 = nullptr;
  TXiPilierDeCompetence* FPilierDeCompetence = nullptr;
  TXiSequence* FSequence = nullptr;
  TXiSequenceGrille* FSequenceGrille = nullptr;
  TXiStatsPageInternet* FStatsPageInternet = nullptr;
  TXiSujetDeStage* FSujetDeStage = nullptr;
  TXiSurMatiere* FSurMatiere = nullptr;
  TXiPays* FPays = nullptr;
  TXiDepartement* FDepartement = nullptr;
  TXiVille* FVille = nullptr;
  TXiDossierMedical* FDossierMedical = nullptr;
  TXiElementPilierDeCompetence* FElementPilierDeCompetence = nullptr;
  TXiMEFStat4VUV* FMEFStat4VUV = nullptr;
  TXiMEFGEP* FMEFGEP = nullptr;
  TXiSalleVUV* FSalleVUV = nullptr;
  TXiModaliteVUV* FModaliteVUV = nullptr;
  TXiInfoMedicale* FInfoMedicale = nullptr;
  TXiRelationDossierInfoMedical* FRelationDossierInfoMedical = nullptr;
  TXiActeurDossier* FActeurDossier = nullptr;
  TXiLieuDossier* FLieuDossier = nullptr;
  TXiObjetDossier* FObjetDossier = nullptr;
  TXiCivilite* FCivilite = nullptr;
  TXiCoordonnees* FCoordonnees = nullptr;
  TXiProfession* FProfession = nullptr;
  TXiSite* FSite = nullptr;
  TXiTrajetSite* FTrajetSite = nullptr;
  TXiAuthentifiant* FAuthentifiant = nullptr;
  TXiSalle* FSalle = nullptr;
  TXiRelationSalles* FRelationSalles = nullptr;
  TXiSituation* FSituation = nullptr;
  TXiRegimeSortie* FRegimeSortie = nullptr;
  TXiMotifDeSortie* FMotifDeSortie = nullptr;
  TXiRegimeEleve* FRegimeEleve = nullptr;
  TXiRelationProfessionSituation* FRelationProfessionSituation = nullptr;
  TXiContraintesClasse* FContraintesClasse = nullptr;
  TXiContrat* FContrat = nullptr;
  TXiExamenScolaire* FExamenScolaire = nullptr;
  TXiProvenance* FProvenance = nullptr;
  TXiZone* FZone = nullptr;
  TXiStatutEleve* FStatutEleve = nullptr;
  TXiGenreEtablissement* FGenreEtablissement = nullptr;
  TXiEtablissement* FEtablissement = nullptr;
  TXiEtablissementBase* FEtablissementBase = nullptr;
  TXiDiscipline* FDiscipline = nullptr;
  TXiFonctionEntreprise* FFonctionEntreprise = nullptr;
  TXiFonctionPersonnel* FFonctionPersonnel = nullptr;
  TXiStructureClassePrev* FStructureClassePrev = nullptr;
  TXiNiveau* FNiveau = nullptr;
  TXiResponsable* FResponsable = nullptr;
  TXiResponsableVUV* FResponsableVUV = nullptr;
  TXiClassePrev* FClassePrev = nullptr;
  TXiContraintesProfesseur* FContraintesProfesseur = nullptr;
  TXiLettreTypeTAV* FLettreType = nullptr;
  TXiLettreEnvoyeeTAV* FLettreEnvoyee = nullptr;
  TXiSMSTypeTAV* FSMSType = nullptr;
  TXiSMSEnvoyeTAV* FSMSEnvoye = nullptr;
  TXiGroupeVUV* FGroupeVUV = nullptr;
  TXiProfesseurVUV* FProfesseurVUV = nullptr;
  TXiProfesseurHistorique* FProfesseurHistorique = nullptr;
  TXiClasseHistorique* FClasseHistorique = nullptr;
  TXiInspecteurPedagogique* FInspecteurPedagogique = nullptr;
  TXiCompetence* FCompetence = nullptr;
  TXiEleveHistorique* FEleveHistorique = nullptr;
  TXiPalier* FPalier = nullptr;
  TXiRelationPalierPilierDeCompetence* FRelationPalierPilierDeCompetence = nullptr;
  TXiSousItem* FSousItem = nullptr;
  TXiMatiereVUV* FMatiereVUV = nullptr;
  TXiDivisionVUV* FDivisionVUV = nullptr;
  TXiGrade* FGrade = nullptr;
  TXiStatut* FStatut = nullptr;
  TXiModaliteAffectation* FModaliteAffectation = nullptr;
  TXiMetaMatiere* FMetaMatiere = nullptr;
  TXiAutorisationProfesseur* FAutorisationProfesseur = nullptr;
  TXiModaliteService* FModaliteService = nullptr;
  TXiNatureSupport* FNatureSupport = nullptr;
  TXiMatiere* FMatiere = nullptr;
  TXiRelationMatiereMatiereVUV* FRelationMatiereMatiereVUV = nullptr;
  TXiLienParente* FLienParente = nullptr;
  TXiAutorisationPersonnel* FAutorisationPersonnel = nullptr;
  TXiPersonnel* FPersonnel = nullptr;
  TXiProfesseur* FProfesseur = nullptr;

  // Query objects (owned by the base's list).
  TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
  TRequetesEtablissement* FRequetesEtablissement = nullptr;
  TRequetesAuthentifiant* FRequetesAuthentifiant = nullptr;
  TRequetesPersonne* FRequetesPersonne = nullptr;
  TRequetesSconet* FRequetesSconet = nullptr;
  TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
  TRequetesVisuAuthentifiants* FRequetesVisuAuthentifiants = nullptr;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement = nullptr;
  TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
  TRequetesVisuDepartement* FRequetesVisuDepartement = nullptr;
  TRequetesVisuProfession* FRequetesVisuProfession = nullptr;
  TRequetesVisuSituation* FRequetesVisuSituation = nullptr;
  TRequetesVisuLienParente* FRequetesVisuLienParente = nullptr;
  TRequetesVisuPays* FRequetesVisuPays = nullptr;
  TRequetesVisuPersonne* FRequetesVisuPersonne = nullptr;
  TRequetesVisuVille* FRequetesVisuVille = nullptr;

 protected:
  ~TBaseXiTav() override = default;

  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;
};

// The base of the managers of built-in articles of the shared tables: bound
// to a shared database object.
class TGestionnaireArticlesInitiauxTavrin : public TGestionnaireArticlesInitiaux {
  KVO_CLASS(TGestionnaireArticlesInitiauxTavrin, TGestionnaireArticlesInitiaux)

 public:
  // EInvalidCast when ABaseXi is not a shared database object.
  explicit TGestionnaireArticlesInitiauxTavrin(TBaseXi* ABaseXi);
  TBaseXiTav* BaseXiTav() const { return FBaseXiTav; }
  // EInvalidCast when the database object is not a timetable one.
  TBaseXiKVO* GetBaseXiKVO() const;

 protected:
  ~TGestionnaireArticlesInitiauxTavrin() override = default;
  // A hook for the managers; nothing here.
  virtual void AvantGestion() {}

 private:
  TBaseXiTav* FBaseXiTav;   // not owned
};

}  // namespace kvo
