#pragma once
// The timetable database object: besides the shared school data, the nine
// timetable settings blocks, the 87 timetable tables, the timetable query
// objects, and which table holds the articles of a kind. Every open base has
// one; BaseXiCourante gives the one of the current base.
#include <span>

#include "core/containers/TypeGenreRessource.h"
#include "data/objects/BaseXiTav.h"
#include "data/objects/ParametresStatistiques.h"
#include "data/objects/RequetesPlaces.h"
#include "data/objects/RequetesDomaines.h"
#include "data/objects/RequetesCours.h"
#include "data/objects/RequetesDisponibilite.h"
#include "data/objects/RequetesAbsenceRessource.h"
#include "data/objects/RequetesAnnulationsCours.h"
#include "data/objects/RequetesAlternance.h"
#include "data/objects/RequetesContraintes.h"
#include "data/objects/RequetesKVOPersonne.h"
#include "data/objects/RequetesRessource.h"
#include "data/objects/RequetesConseils.h"
#include "data/objects/RequetesPrecisions.h"
#include "data/objects/RequetesEleves.h"
#include "data/objects/RequetesPrevisionnels.h"
#include "data/objects/RequetesContrat.h"
#include "data/objects/RequetesModificationRessource.h"
#include "data/objects/RequetesRelationPartiesDeClasse.h"
#include "data/objects/RequetesRelationRessourceEleve.h"
#include "data/objects/RequetesRencontres.h"
#include "data/objects/RequetesSessionsConseil.h"
#include "data/objects/RequetesStructuresVUV.h"
#include "data/objects/RequetesSubstituts.h"
#include "data/objects/RequetesVisuCours.h"
#include "data/objects/RequetesEtiquetteCours.h"
#include "data/objects/RequetesVisuEtiquetteCours.h"
#include "data/params/ParametresTachesAuto.h"
#include "data/objects/RequetesKVOSconet.h"
#include "data/objects/RequetesVisuFamille.h"
#include "data/objects/RequetesVisuKVOPersonne.h"
#include "data/objects/RequetesVisuMessage.h"
#include "data/objects/RequetesVisuRessource.h"
#include "data/params/ParametresCalculateur.h"
#include "data/params/ParametresConfiguration.h"
#include "data/params/ParametresLibelle.h"
#include "data/params/ParametresSite.h"
#include "data/params/ParametresVUV.h"
#include "data/shared/Type_GenreIndividuMessage.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_ContrainteMatiereClasse.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Disponibilite.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_EleveVUV.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_LibelleCours.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_Modalite.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/TableKVO_PoleDisciplinaire.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/TableKVO_PresidentConseil.h"
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/TableKVO_ServicePrevisionnel.h"
#include "data/tables/TableKVO_ServiceVUV.h"
#include "data/tables/TableKVO_StructurePRV.h"
#include "data/tables/TableKVO_Violation.h"
#include "data/tables/TableKVO_Famille.h"
#include "data/tables/TableKVO_JourFerie.h"
#include "data/tables/TableKVO_Publication.h"
#include "data/tables/TableKVO_SaisiePrecision.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_ModificationRessource.h"
#include "data/tables/TableKVO_MotifAbsenceRessource.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"
#include "data/tables/TableKVO_RelationRemplacantMatiere.h"
#include "data/tables/Type_GenreCauseAnnulation.h"
#include "data/tables/TableKVO_ConseilDeClasse.h"
#include "data/tables/TableKVO_ConvocationConseil.h"
#include "data/tables/TableKVO_CoursGenantSession.h"
#include "data/tables/TableKVO_HoraireSession.h"
#include "data/tables/TableKVO_IndisponibiliteConseil.h"
#include "data/tables/TableKVO_IndisponibiliteParticipantConseil.h"
#include "data/tables/TableKVO_PeriodeNotation.h"
#include "data/tables/TableKVO_SessionConseil.h"
#include "data/tables/Type_GenreParticipantConseil.h"
#include "data/tables/TableKVO_DisponibiliteRencontre.h"
#include "data/tables/TableKVO_RelationClasseSessionRencontre.h"
#include "data/tables/TableKVO_RelationRencontreResponsable.h"
#include "data/tables/TableKVO_RelationSessionRencontreProfSalle.h"
#include "data/tables/TableKVO_Rencontre.h"
#include "data/tables/TableKVO_SessionRencontre.h"
#include "data/tables/Type_GenreRencontre.h"

namespace kvo {

// Blocks whose units need only this object's pointer here.
class TParametresIdentite;
class TParametresProprietes;

class TBaseXiKVO : public TBaseXiTav {
  KVO_CLASS(TBaseXiKVO, TBaseXiTav)

 public:
  using TBaseXiTav::TBaseXiTav;

  using TLigneParametresKVO = TypeLigneCreationParametres<TBaseXiKVO>;
  using TLigneTableKVO = TypeLigneCreation<TBaseXiKVO, TXiClientServeur_>;
  using TLigneRequetesKVO = TypeLigneCreation<TBaseXiKVO, TRequetesXi>;
  // The timetable rows only (the shared ones come first, TBaseXiTav).
  static std::span<const TLigneParametresKVO> OrdreParametresKVO();
  static std::span<const TLigneTableKVO> OrdreTablesKVO();
  static std::span<const TLigneRequetesKVO> OrdreRequetesKVO();
  static std::span<const TLigneRequetesKVO> OrdreRequetesVisuKVO();

  // The starting values of every block of a new base: the grid's from
  // AValeursDepart, the site's places of a day from it, every other block's own.
  void InitialiserParametres(const TypeParametresGrilleNouvelleBase& AValeursDepart);

  // The table declared for the kind; nil when none.
  TXiClientServeur_* TableDuGenreRessource(TypeGenreRessource AGenre) const;
  TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre) const;
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenre) const;
  TXiClientServeur_* TableDuGenreRencontre(TypeGenreRencontre AGenre) const;
  TXiClientServeur_* TableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenre) const;
  TXiClientServeur_* TableArticleDispoDuGenre(TypeGenreArticleDispo AGenre) const;

  // The class of the table of a kind, without a database object.
  static TClass ClasseTableDuGenreRessource(TypeGenreRessource AGenre);       // teachers for any other value
  static TClass ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx AGenre);   // nil for any other value
  static TClass ClasseTableDeGenreFamille(TypeGenreFamille AGenre);
  static TClass ClasseTableDuGenreRencontre(TypeGenreRencontre AGenre);
  static TClass ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenre);   // other participants otherwise
  static TClass ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo AGenre);

  // Timetable settings blocks (owned by the base's list).
  TParametresSite* FParametresSite = nullptr;
  TParametresTachesAuto* FParametresTachesAuto = nullptr;
  TParametresProprietes* FParametresProprietes = nullptr;
  TParametresStatistiques* FParametresStatistiques = nullptr;
  TParametresVUV* FParametresVUV = nullptr;
  TParametresConfiguration* FParametresConfiguration = nullptr;
  TParametresCalculateur* FParametresCalculateur = nullptr;
  TParametresIdentite* FParametresIdentite = nullptr;
  TParametresLibelle* FParametresLibelle = nullptr;

  // Timetable tables (owned by the base's list), in creation order.
  TXiJourFerie* FJourFerie = nullptr;
  TXiModalite* FModalite = nullptr;
  TXiResponsablesEleveVUV* FResponsablesEleveVUV = nullptr;
  TXiEleveVUV* FEleveVUV = nullptr;
  TXiRelationGroupeEleveVUV* FRelationGroupeEleveVUV = nullptr;
  TXiServiceVUV* FServiceVUV = nullptr;
  TXiRelationDivisionMEFGEP* FRelationDivisionMEFGEP = nullptr;
  TXiMotifAbsenceRessource* FMotifAbsenceRessource = nullptr;
  TXiLibelleCours* FLibelleCours = nullptr;
  TXiRelationProfesseurProfesseurVUV* FRelationProfesseurProfesseurVUV = nullptr;
  TXiGroupe* FGroupe = nullptr;
  TXiClasse* FClasse = nullptr;
  TXiPartition* FPartition = nullptr;
  TXiPartieDeClasse* FPartieDeClasse = nullptr;
  TXiRelationGroupeComposante* FRelationGroupeComposante = nullptr;
  TXiRelationPartiesDeClasse* FRelationPartiesDeClasse = nullptr;
  TXiPonderation* FPonderation = nullptr;
  TXiAbsenceRessource* FAbsenceRessource = nullptr;
  TXiRelationProfMatiere* FRelationProfMatiere = nullptr;
  TXiRelationClasseMatiere* FRelationClasseMatiere = nullptr;
  TXiRelationProfAHE* FRelationProfAHE = nullptr;
  TXiContrainteMatiereClasse* FContrainteMatiereClasse = nullptr;
  TXiStructurePRV* FStructurePRV = nullptr;
  TXiRelationDisciplineStructurePRV* FRelationDisciplineStructurePRV = nullptr;
  TXiMEF* FMEF = nullptr;
  TXiRelationClassePrevMef* FRelationClassePrevMef = nullptr;
  TXiEleve* FEleve = nullptr;
  TXiRelationClasseMEF* FRelationClasseMEF = nullptr;
  TXiRelationMatiereMEF* FRelationMatiereMEF = nullptr;
  TXiRelationStructureMatiereMEF* FRelationStructureMatiereMEF = nullptr;
  TXiRelationRelationsMatiereMEF* FRelationRelationsMatiereMEF = nullptr;
  TXiFamille* FFamille = nullptr;
  TXiSousFamille* FSousFamille = nullptr;
  TXiRelationFamille* FRelationFamille = nullptr;
  TXiPeriodeNotation* FPeriodeNotation = nullptr;
  TXiSessionConseil* FSessionConseil = nullptr;
  TXiPresidentConseil* FPresidentConseil = nullptr;
  TXiHoraireSession* FHoraireSession = nullptr;
  TXiAutreParticipantConseil* FAutreParticipantConseil = nullptr;
  TXiIndisponibiliteParticipantConseil* FIndisponibiliteParticipantConseil = nullptr;
  TXiCours* FCours = nullptr;
  TXiRelationCoursEtiquette* FRelationCoursEtiquette = nullptr;
  TXiRelationCours* FRelationCours = nullptr;
  TXiAnnulationCours* FAnnulationCours = nullptr;
  TXiRelationCoursSubstitut* FRelationCoursSubstitut = nullptr;
  TXiDisponibilite* FDisponibilite = nullptr;
  TXiConseilDeClasse* FConseilDeClasse = nullptr;
  TXiIndisponibiliteConseil* FIndisponibiliteConseil = nullptr;
  TXiConvocationConseil* FConvocationConseil = nullptr;
  TXiCoursGenantSession* FCoursGenantSession = nullptr;
  TXiRelationCoursRessource* FRelationCoursRessource = nullptr;
  TXiSessionRencontre* FSessionRencontre = nullptr;
  TXiRencontre* FRencontre = nullptr;
  TXiRelationClasseSessionRencontre* FRelationClasseSessionRencontre = nullptr;
  TXiResponsablesEleve* FResponsablesEleve = nullptr;
  TXiRelationRencontreResponsable* FRelationRencontreResponsable = nullptr;
  TXiRelationSessionRencontreProfSalle* FRelationSessionRencontreProfSalle = nullptr;
  TXiDisponibiliteRencontre* FDisponibiliteRencontre = nullptr;
  TXiRelationProfsIncompatibles* FRelationProfsIncompatibles = nullptr;
  TXiRelationProfNiveau* FRelationProfNiveau = nullptr;
  TXiRelationRemplacantMatiere* FRelationRemplacantMatiere = nullptr;
  TXiRelationCoursServiceVUV* FRelationCoursServiceVUV = nullptr;
  TXiRelationMatiereEleveVUV* FRelationMatiereEleveVUV = nullptr;
  TXiRelationMatiereMEFGEP* FRelationMatiereMEFGEP = nullptr;
  TXiRelationGroupeDivisionVUV* FRelationGroupeDivisionVUV = nullptr;
  TXiRelationRessourceEleve* FRelationRessourceEleve = nullptr;
  TXiRelationMatiereEleve* FRelationMatiereEleve = nullptr;
  TXiAlignementPrevisionnel* FAlignementPrevisionnel = nullptr;
  TXiAlignementMatierePrevisionnel* FAlignementMatierePrevisionnel = nullptr;
  TXiServicePrevisionnel* FServicePrevisionnel = nullptr;
  TXiRelationServicesPrevisionnels* FRelationServicesPrevisionnels = nullptr;
  TXiCoursPrevisionnel* FCoursPrevisionnel = nullptr;
  TXiProfesseurPrevisionnel* FProfesseurPrevisionnel = nullptr;
  TXiRelationProfesseurPrevisionnel* FRelationProfesseurPrevisionnel = nullptr;
  TXiRelationServicePrevisionnelMatiereMEF* FRelationServicePrevisionnelMatiereMEF = nullptr;
  TXiViolation* FViolation = nullptr;
  TXiRelationViolationCours* FRelationViolationCours = nullptr;
  TXiRelationAssouplissementMatiereRessource* FRelationAssouplissementMatiereRessource = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* FPrioriteRessourceGroupeDeSalles = nullptr;
  TXiPoleDisciplinaire* FPoleDisciplinaire = nullptr;
  TXiRelationProfPoleDisciplinaire* FRelationProfPoleDisciplinaire = nullptr;
  TXiRelationStructureServiceClassePrev* FRelationStructureServiceClassePrev = nullptr;
  TXiPublication* FPublication = nullptr;
  TXiModificationRessource* FModificationRessource = nullptr;
  TXiSaisiePrecision* FSaisiePrecision = nullptr;
  TXiPrefsOptim* FPrefsOptim = nullptr;
  TXiRelationAbsenceProf* FRelationAbsenceProf = nullptr;

  // Timetable query objects (owned by the base's list).
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesRessource* FRequetesRessource = nullptr;
  TRequetesModificationRessource* FRequetesModificationRessource = nullptr;
  TRequetesAlternance* FRequetesAlternance = nullptr;
  TRequetesDomaines* FRequetesDomaines = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesSessionsConseil* FRequetesSessionsConseil = nullptr;
  TRequetesConseils* FRequetesConseils = nullptr;
  TRequetesContrat* FRequetesContrat = nullptr;
  TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource = nullptr;
  TRequetesPrecisions* FRequetesPrecisions = nullptr;
  TRequetesPrevisionnels* FRequetesPrevisionnels = nullptr;
  TRequetesRencontres* FRequetesRencontres = nullptr;
  TRequetesEleves* FRequetesEleves = nullptr;
  TRequetesSubstituts* FRequetesSubstituts = nullptr;
  TRequetesAnnulationsCours* FRequetesAnnulationsCours = nullptr;
  TRequetesStructuresVUV* FRequetesStructuresVUV = nullptr;
  TRequetesKVOPersonne* FRequetesKVOPersonne = nullptr;
  TRequetesKVOSconet* FRequetesKVOSconet = nullptr;
  TRequetesEtiquetteCours* FRequetesEtiquetteCours = nullptr;
  TRequetesContraintes* FRequetesContraintes = nullptr;
  TRequetesRelationPartiesDeClasse* FRequetesRelationPartiesDeClasse = nullptr;
  TRequetesRelationRessourceEleve* FRequetesRelationRessourceEleve = nullptr;
  TRequetesVisuFamille* FRequetesVisuFamille = nullptr;
  TRequetesVisuGroupeVUV* FRequetesVisuGroupeVUV = nullptr;
  TRequetesVisuRessource* FRequetesVisuRessource = nullptr;
  TRequetesVisuProfils* FRequetesVisuProfils = nullptr;
  TRequetesVisuEtiquetteCours* FRequetesVisuEtiquettes = nullptr;
  TRequetesVisuKVOPersonne* FRequetesVisuKVOPersonne = nullptr;
  TRequetesVisuCours* FRequetesVisuCours = nullptr;
  TRequetesVisuKVOMessage* FRequetesVisuKVOMessage = nullptr;

 protected:
  ~TBaseXiKVO() override = default;

  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;
};

// The database objects of the open bases by base number, and the one of the
// current base number: plain reads, no lock, no count (read by nearly every
// operation of the program).
inline constexpr uint32_t cNombreBasesXiKVO = 4;
extern TBaseXiKVO* GBasesXiKVO[cNombreBasesXiKVO];
// Nil when no base of the current number is open (or the number has no entry).
inline TBaseXiKVO* BaseXiCourante() {
  const uint32_t rang = RangBaseCourante();
  return rang < cNombreBasesXiKVO ? GBasesXiKVO[rang] : nullptr;
}
// ERangeError outside 0..3.
TBaseXiKVO* BaseXiDeNumero(int32_t ANumero);

// Keeps GBasesXiKVO in step with the list of open bases; a base number
// beyond the registry raises ERangeError before anything is written (its
// clearing does nothing).
class TMajGlobalesTablesXiKVO : public TMajGlobalesTablesXi {
  KVO_CLASS(TMajGlobalesTablesXiKVO, TMajGlobalesTablesXi)

 public:
  void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi) override;

 protected:
  ~TMajGlobalesTablesXiKVO() override = default;
  void AjouterGlobalesAGerer() override;
};

// The data library's start: the application creates its globals updater
// for the list of open bases through this factory; the end clears both.
void InitialiserModule_BaseXiKVO();
void FinaliserModule_BaseXiKVO();

}  // namespace kvo
