#pragma once
// A database object holding the shared tables and the timetable tables built
// so far, made as the product's timetable base makes them: each table after
// the tables it refers to (groups, classes, partitions, parts, group
// components, links between parts, class weights, class MEF links, the
// pupils, the families, the meetings), then the kind registry, then the
// references.
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/shared/TableTav_MEFStat4VUV.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_ConvocationConseil.h"
#include "data/tables/TableKVO_CoursGenantSession.h"
#include "data/tables/TableKVO_Disponibilite.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Famille.h"
#include "data/tables/TableKVO_HoraireSession.h"
#include "data/tables/TableKVO_IndisponibiliteConseil.h"
#include "data/tables/TableKVO_IndisponibiliteParticipantConseil.h"
#include "data/tables/TableKVO_JourFerie.h"
#include "data/tables/TableKVO_ModificationRessource.h"
#include "data/tables/TableKVO_PoleDisciplinaire.h"
#include "data/tables/TableKVO_ProfesseurPrevisionnel.h"
#include "data/tables/TableKVO_Publication.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/TableKVO_RelationRemplacantMatiere.h"
#include "data/tables/TableKVO_SaisiePrecision.h"
#include "data/tables/TableKVO_StructurePRV.h"
#include "data/tables/TableKVO_Violation.h"
#include "data/tables/Type_GenreParticipantConseil.h"
#include "data/params/ParametresAnnee.h"
#include "data/tables/TableKVO_DisponibiliteRencontre.h"
#include "data/tables/TableKVO_RelationClasseSessionRencontre.h"
#include "data/tables/TableKVO_RelationRencontreResponsable.h"
#include "data/tables/TableKVO_RelationSessionRencontreProfSalle.h"
#include "tests/data/shared/BaseXiTavFixture.h"

namespace kvotest {

class TBaseXiKvoTest : public TBaseXiTavPartagee {
  KVO_CLASS(TBaseXiKvoTest, TBaseXiTavPartagee)

 public:
  TBaseXiKvoTest() = default;

  kvo::TParametresAnnee* FParametresAnnee = nullptr;

 protected:
  ~TBaseXiKvoTest() override = default;

  void InstancierParametresBase() override {
    inherited::InstancierParametresBase();
    AjouterParametresBase(FParametresAnnee = kvo::Create<kvo::TParametresAnnee>(FParametresGrille));
  }

  void InstancierTables() override {
    using namespace kvo;
    inherited::InstancierTables();
    // the shared tables the timetable tables refer to that the shared base lacks
    auto* alternances = Ajouter(TXiAlternance::CreerTableIndexee());
    auto* calendriers = Ajouter(TXiCalendrier::CreerTableIndexee());
    auto* contrats = Ajouter(TXiContrat::CreerTableIndexee());
    auto* contraintesClasse = Ajouter(TXiContraintesClasse::CreerTableIndexee(FParametresGrille));
    auto* etiquettes = Ajouter(TXiEtiquetteCours::CreerTableIndexee());
    auto* modalitesVUV = Ajouter(TXiModaliteVUV::CreerTableIndexee());
    auto* mefsGEP = Ajouter(TXiMEFGEP::CreerTableIndexee(Ajouter(TXiMEFStat4VUV::CreerTableIndexee())));
    auto* etablissementsBase = Table<TXiEtablissementBase>();
    auto* professeursVUV = Ajouter(TXiProfesseurVUV::CreerTableIndexee(Table<TXiDisciplineVUV>(), etablissementsBase));
    auto* divisionsVUV = Ajouter(TXiDivisionVUV::CreerTableIndexee(contrats, professeursVUV, etablissementsBase));
    auto* groupesVUV = Ajouter(TXiGroupeVUV::CreerTableIndexee(contrats, etablissementsBase));
    auto* presidents = Ajouter(TXiPresidentConseil::CreerTableIndexee(Table<TXiCivilite>(), Table<TXiCoordonnees>()));
    Ajouter(TXiAutreParticipantConseil::CreerTableIndexee(Table<TXiCivilite>(), Table<TXiCoordonnees>()));
    auto* niveaux = Table<TXiNiveau>();
    auto* matieres = Table<TXiMatiere>();
    auto* professeurs = Table<TXiProfesseur>();
    // course nomenclatures and MEFs
    auto* libelles = Ajouter(TXiLibelleCours::CreerTableIndexee());
    auto* modalites = Ajouter(TXiModalite::CreerTableIndexee(modalitesVUV));
    auto* ponderations = Ajouter(TXiPonderation::CreerTableIndexee());
    auto* mefs = Ajouter(TXiMEF::CreerTableIndexee(mefsGEP, niveaux, FParametresPrevisionnel));
    auto* liensMEF = Ajouter(TXiRelationMatiereMEF::CreerTableIndexee(Table<TXiDiscipline>(), matieres, mefs,
                                                                       ponderations, FParametresPrevisionnel));
    Ajouter(TXiRelationRelationsMatiereMEF::CreerTableIndexee(liensMEF));
    Ajouter(TXiRelationMatiereMEFGEP::CreerTableIndexee(Table<TXiMatiereVUV>(), mefsGEP));
    Ajouter(TXiRelationDivisionMEFGEP::CreerTableIndexee(divisionsVUV, mefsGEP));
    // groups, classes, partitions, parts and their links
    auto* groupes = Ajouter(TXiGroupe::CreerTableIndexee(contrats, groupesVUV, niveaux));
    auto* classes = Ajouter(TXiClasse::CreerTableIndexee(calendriers, contraintesClasse, divisionsVUV, etablissementsBase,
                                                         niveaux, professeurs, FParametresGrille));
    auto* partitions = Ajouter(TXiPartition::CreerTableIndexee(classes));
    auto* parties = Ajouter(TXiPartieDeClasse::CreerTableIndexee(classes, divisionsVUV, matieres, partitions));
    Ajouter(TXiRelationGroupeComposante::CreerTableIndexee(classes, groupes, parties));
    Ajouter(TXiRelationPartiesDeClasse::CreerTableIndexee(parties));
    Ajouter(TXiRelationClasseMatiere::CreerTableIndexee(classes, matieres));
    Ajouter(TXiRelationClasseMEF::CreerTableIndexee(classes, mefs));
    // pupils, VUV pupils and their guardians
    auto* liensParente = Ajouter(TXiLienParente::CreerTableIndexee());
    auto* professions = Ajouter(TXiProfession::CreerTableIndexee());
    auto* situations = Ajouter(TXiSituation::CreerTableIndexee());
    auto* motifsSortie = Ajouter(TXiMotifDeSortie::CreerTableIndexee());
    auto* provenances = Ajouter(TXiProvenance::CreerTableIndexee());
    auto* regimes = Ajouter(TXiRegimeEleve::CreerTableIndexee());
    auto* regimesSortie = Ajouter(TXiRegimeSortie::CreerTableIndexee());
    auto* statutsEleve = Ajouter(TXiStatutEleve::CreerTableIndexee());
    auto* responsables = Ajouter(TXiResponsable::CreerTableIndexee(Table<TXiAuthentifiant>(), Table<TXiCivilite>(),
                                                                   Table<TXiCoordonnees>(), professions, situations));
    auto* responsablesVUV =
        Ajouter(TXiResponsableVUV::CreerTableIndexee(Table<TXiCivilite>(), Table<TXiPays>(), professions, situations));
    auto* responsablesElevesVUV = Ajouter(TXiResponsablesEleveVUV::CreerTableIndexee(liensParente, responsablesVUV));
    auto* elevesVUV = Ajouter(TXiEleveVUV::CreerTableIndexee(divisionsVUV, mefsGEP, motifsSortie, Table<TXiPays>(),
                                                             provenances, regimes, regimesSortie, responsablesElevesVUV,
                                                             statutsEleve, Table<TXiVille>()));
    Ajouter(TXiRelationGroupeEleveVUV::CreerTableIndexee(elevesVUV, groupesVUV));
    Ajouter(TXiRelationMatiereEleveVUV::CreerTableIndexee(elevesVUV, Table<TXiMatiereVUV>()));
    auto* eleves = Ajouter(TXiEleve::CreerTableIndexee(Table<TXiCoordonnees>(), divisionsVUV, elevesVUV,
                                                       etablissementsBase, mefs, motifsSortie, Table<TXiPays>(),
                                                       provenances, regimes, regimesSortie, statutsEleve,
                                                       Table<TXiVille>()));
    Ajouter(TXiRelationMatiereEleve::CreerTableIndexee(eleves, matieres));
    Ajouter(TXiRelationRessourceEleve::CreerTableIndexee(classes, eleves, parties));
    Ajouter(TXiResponsablesEleve::CreerTableIndexee(eleves, liensParente, responsables));
    // courses and their links
    auto* cours = Ajouter(TXiCours::CreerTableIndexee(alternances, calendriers, libelles, matieres, modalites,
                                                      ponderations, presidents, Table<TXiSite>()));
    Ajouter(TXiRelationCours::CreerTableIndexee(cours));
    Ajouter(TXiRelationCoursEtiquette::CreerTableIndexee(cours, etiquettes));
    Ajouter(TXiRelationCoursSubstitut::CreerTableIndexee(cours));
    Ajouter(TXiRelationCoursRessource::CreerTableIndexee(alternances, classes, cours, groupes, matieres, parties,
                                                         ponderations, professeurs, Table<TXiSalle>()));
    // families of resources
    auto* salles = Table<TXiSalle>();
    auto* familles = Ajouter(TXiFamille::CreerTableIndexee());
    auto* sousFamilles = Ajouter(TXiSousFamille::CreerTableIndexee(familles));
    Ajouter(TXiRelationFamille::CreerTableIndexee(classes, cours, eleves, familles, groupes, matieres, professeurs,
                                                  salles, sousFamilles));
    // placement rules and violations
    auto* contraintes = Ajouter(TXiContrainteMatiereClasse::CreerTableIndexee(classes, matieres));
    Ajouter(TXiDisponibilite::CreerTableIndexee(classes, cours, professeurs, salles));
    Ajouter(TXiRelationProfsIncompatibles::CreerTableIndexee(professeurs));
    Ajouter(TXiRelationAssouplissementMatiereRessource::CreerTableIndexee(classes, matieres));
    Ajouter(TXiPrioriteRessourceGroupeDeSalles::CreerTableIndexee(classes, groupes, parties, professeurs, salles));
    Ajouter(TXiPrefsOptim::CreerTableIndexee(classes, professeurs));
    auto* violations = Ajouter(TXiViolation::CreerTableIndexee(classes, contraintes, parties, professeurs, salles));
    Ajouter(TXiRelationViolationCours::CreerTableIndexee(cours, violations));
    // absences, replacements, cancellations and modification stamps
    auto* motifs = Ajouter(TXiMotifAbsenceRessource::CreerTableIndexee());
    auto* absences = Ajouter(TXiAbsenceRessource::CreerTableIndexee(classes, motifs, professeurs));
    Ajouter(TXiRelationAbsenceProf::CreerTableIndexee(absences, professeurs));
    Ajouter(TXiRelationRemplacantMatiere::CreerTableIndexee(matieres, professeurs));
    Ajouter(TXiAnnulationCours::CreerTableIndexee(absences, cours));
    Ajouter(TXiModificationRessource::CreerTableIndexee(classes, eleves, groupes, parties, professeurs, responsables,
                                                        salles));
    // teachers' subjects, levels, poles and AHE hours
    auto* poles = Ajouter(TXiPoleDisciplinaire::CreerTableIndexee(professeurs));
    Ajouter(TXiRelationProfMatiere::CreerTableIndexee(matieres, professeurs));
    Ajouter(TXiRelationProfNiveau::CreerTableIndexee(niveaux, professeurs));
    Ajouter(TXiRelationProfPoleDisciplinaire::CreerTableIndexee(poles, professeurs));
    Ajouter(TXiRelationProfAHE::CreerTableIndexee(Ajouter(TXiAHE::CreerTableIndexee()), professeurs));
    // the forecast
    auto* disciplines = Table<TXiDiscipline>();
    auto* classesPrev = Table<TXiClassePrev>();
    auto* alignements = Ajouter(TXiAlignementPrevisionnel::CreerTableIndexee(matieres));
    auto* alignementsMatiere = Ajouter(TXiAlignementMatierePrevisionnel::CreerTableIndexee(alignements, matieres));
    auto* services = Ajouter(TXiServicePrevisionnel::CreerTableIndexee(alignementsMatiere, classesPrev, disciplines,
                                                                       matieres, ponderations));
    Ajouter(TXiCoursPrevisionnel::CreerTableIndexee(alignements, niveaux, services));
    auto* profsPrev =
        Ajouter(TXiProfesseurPrevisionnel::CreerTableIndexee(alignementsMatiere, disciplines, professeurs));
    Ajouter(TXiRelationProfesseurPrevisionnel::CreerTableIndexee(profsPrev));
    Ajouter(TXiRelationServicesPrevisionnels::CreerTableIndexee(services));
    Ajouter(TXiRelationServicePrevisionnelMatiereMEF::CreerTableIndexee(liensMEF, services));
    auto* structures = Ajouter(TXiStructurePRV::CreerTableIndexee(disciplines, matieres, niveaux, ponderations));
    Ajouter(TXiRelationDisciplineStructurePRV::CreerTableIndexee(disciplines, structures));
    Ajouter(TXiRelationStructureMatiereMEF::CreerTableIndexee(liensMEF, structures));
    Ajouter(TXiRelationClassePrevMef::CreerTableIndexee(classesPrev, mefs));
    Ajouter(TXiRelationStructureServiceClassePrev::CreerTableIndexee(services, Table<TXiStructureClassePrev>()));
    // holidays, publications and precision entries
    Ajouter(TXiJourFerie::CreerTableIndexee());
    Ajouter(TXiPublication::CreerTableIndexee(calendriers, classes, eleves, groupes, parties, professeurs, responsables,
                                              salles));
    Ajouter(TXiSaisiePrecision::CreerTableIndexee(alternances, matieres, partitions, ponderations,
                                                  Table<TXiRelationCoursRessource>()));
    // council sessions, councils, their convocations and unavailabilities
    auto* autresParticipants = Table<TXiAutreParticipantConseil>();
    auto* periodes = Ajouter(TXiPeriodeNotation::CreerTableIndexee());
    auto* sessions = Ajouter(TXiSessionConseil::CreerTableIndexee(periodes, FParametresGrille, FParametresAnnee));
    auto* conseils = Ajouter(TXiConseilDeClasse::CreerTableIndexee(cours, sessions));
    Ajouter(TXiCoursGenantSession::CreerTableIndexee(cours, sessions));
    Ajouter(TXiHoraireSession::CreerTableIndexee(sessions));
    Ajouter(TXiConvocationConseil::CreerTableIndexee(autresParticipants, conseils, eleves, responsables));
    Ajouter(TXiIndisponibiliteConseil::CreerTableIndexee(conseils));
    Ajouter(TXiIndisponibiliteParticipantConseil::CreerTableIndexee(autresParticipants, eleves, presidents, professeurs,
                                                                     responsables, sessions));
    // parent-teacher meetings
    auto* sessionsRencontre = Ajouter(
        TXiSessionRencontre::CreerTableIndexee(Ajouter(TXiPeriodeCalendrier::CreerTableIndexee()), FParametresAnnee));
    auto* rencontres =
        Ajouter(TXiRencontre::CreerTableIndexee(classes, eleves, matieres, professeurs, sessionsRencontre));
    Ajouter(TXiDisponibiliteRencontre::CreerTableIndexee(professeurs, rencontres, responsables, sessionsRencontre));
    Ajouter(TXiRelationClasseSessionRencontre::CreerTableIndexee(classes, sessionsRencontre));
    Ajouter(TXiRelationRencontreResponsable::CreerTableIndexee(rencontres, responsables));
    Ajouter(TXiRelationSessionRencontreProfSalle::CreerTableIndexee(professeurs, salles, sessionsRencontre));
  }

  void InstancierInfoParGenre() override {
    using namespace kvo;
    inherited::InstancierInfoParGenre();
    InfoParGenre()->Definir(TypeInfo<TypeGenreRessource>(),
                            {Table<TXiProfesseur>(), Table<TXiGroupe>(), Table<TXiClasse>(),
                             Table<TXiPartieDeClasse>(), Table<TXiSalle>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreGenerationAutomatiquePartie>(), {nullptr, Table<TXiMatiere>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreArticleDispo>(),
                            {Table<TXiProfesseur>(), Table<TXiClasse>(), Table<TXiSalle>(), Table<TXiCours>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreRessourceEx>(),
                            {Table<TXiProfesseur>(), Table<TXiGroupe>(), Table<TXiClasse>(),
                             Table<TXiPartieDeClasse>(), Table<TXiSalle>(), Table<TXiEleve>(),
                             Table<TXiResponsable>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreFamille>(),
                            {nullptr, Table<TXiMatiere>(), Table<TXiProfesseur>(), Table<TXiGroupe>(),
                             Table<TXiClasse>(), Table<TXiSalle>(), Table<TXiCours>(), Table<TXiEleve>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreCauseAnnulation>(),
                            {nullptr, nullptr, nullptr, Table<TXiAbsenceRessource>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreParticipantConseil>(),
                            {Table<TXiProfesseur>(), Table<TXiPresidentConseil>(), Table<TXiEleve>(),
                             Table<TXiResponsable>(), Table<TXiAutreParticipantConseil>()});
    InfoParGenre()->Definir(TypeInfo<TypeGenreRencontre>(), {nullptr, Table<TXiSessionRencontre>(), Table<TXiProfesseur>(),
                                                             Table<TXiResponsable>(), Table<TXiRencontre>()});
  }
};

}  // namespace kvotest
