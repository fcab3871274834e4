#pragma once
// A database object holding the shared tables built so far, made the way
// the product's base makes them: the settings blocks first, then each table
// after the tables it refers to (the teachers' profiles before the teachers),
// then the kind registry, then the references. The built-in numbers are
// left to each test (the stored tables register them at load).
#include "core/containers/TypeGenreRessource.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/ParametresPrevisionnel.h"
#include "data/params/ParametresRessources.h"
#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_RelationMatiereMatiereVUV.h"
#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_StructureClassePrev.h"
#include "data/shared/TableTav_TrajetSite.h"

namespace kvotest {

class TBaseXiTavPartagee : public kvo::TBaseXi {
  KVO_CLASS(TBaseXiTavPartagee, kvo::TBaseXi)

 public:
  TBaseXiTavPartagee() : kvo::TBaseXi(0u) {}

  kvo::TParametresGrille* FParametresGrille = nullptr;
  kvo::TParametresRessources* FParametresRessources = nullptr;
  kvo::TParametresPrevisionnel* FParametresPrevisionnel = nullptr;

 protected:
  ~TBaseXiTavPartagee() override = default;

  void InstancierParametresBase() override {
    using namespace kvo;
    AjouterParametresBase(FParametresGrille = Create<TParametresGrille>());
    AjouterParametresBase(FParametresRessources = Create<TParametresRessources>());
    AjouterParametresBase(FParametresPrevisionnel = Create<TParametresPrevisionnel>());
  }

  template <class T>
  T* Ajouter(T* ATable) {
    AjouterTable(ATable);
    return ATable;
  }

  void InstancierTables() override {
    using namespace kvo;
    // addresses and establishments
    auto* pays = Ajouter(TXiPays::CreerTableIndexee());
    auto* departements = Ajouter(TXiDepartement::CreerTableIndexee());
    auto* villes = Ajouter(TXiVille::CreerTableIndexee(departements));
    auto* coordonnees = Ajouter(TXiCoordonnees::CreerTableIndexee(departements, pays, villes));
    auto* civilites = Ajouter(TXiCivilite::CreerTableIndexee());
    auto* authentifiants = Ajouter(TXiAuthentifiant::CreerTableIndexee());
    auto* genres = Ajouter(TXiGenreEtablissement::CreerTableIndexee());
    auto* zones = Ajouter(TXiZone::CreerTableIndexee());
    auto* etablissements = Ajouter(TXiEtablissement::CreerTableIndexee(coordonnees, genres, zones));
    auto* etablissementsBase = Ajouter(TXiEtablissementBase::CreerTableIndexee(etablissements));
    // staff nomenclatures
    auto* fonctions = Ajouter(TXiFonctionProf::CreerTableIndexee());
    auto* inspecteurs = Ajouter(TXiInspecteurPedagogique::CreerTableIndexee(authentifiants, civilites, coordonnees));
    auto* contraintes = Ajouter(TXiContraintesProfesseur::CreerTableIndexee(FParametresGrille));
    auto* grades = Ajouter(TXiGrade::CreerTableIndexee());
    auto* modalitesAffectation = Ajouter(TXiModaliteAffectation::CreerTableIndexee());
    auto* modalitesService = Ajouter(TXiModaliteService::CreerTableIndexee());
    auto* natures = Ajouter(TXiNatureSupport::CreerTableIndexee());
    auto* statuts = Ajouter(TXiStatut::CreerTableIndexee());
    // subjects and disciplines
    auto* disciplinesVUV = Ajouter(TXiDisciplineVUV::CreerTableIndexee());
    auto* disciplines = Ajouter(TXiDiscipline::CreerTableIndexee(disciplinesVUV));
    auto* familles = Ajouter(TXiMetaMatiere::CreerTableIndexee());
    auto* matieres = Ajouter(TXiMatiere::CreerTableIndexee(FParametresPrevisionnel, disciplines, familles));
    auto* matieresVUV = Ajouter(TXiMatiereVUV::CreerTableIndexee(etablissementsBase));
    Ajouter(TXiRelationMatiereMatiereVUV::CreerTableIndexee(matieres, matieresVUV));
    // teachers, after their profiles
    auto* profils = Ajouter(TXiAutorisationProfesseur::CreerTableIndexee());
    Ajouter(TXiProfesseur::CreerTableIndexee(authentifiants, profils, civilites, contraintes, coordonnees,
                                             disciplines, etablissements, fonctions, grades, inspecteurs, matieres,
                                             modalitesAffectation, modalitesService, natures, statuts,
                                             FParametresRessources));
    // sites and rooms
    auto* sallesVUV = Ajouter(TXiSalleVUV::CreerTableIndexee());
    auto* sites = Ajouter(TXiSite::CreerTableIndexee());
    auto* salles = Ajouter(TXiSalle::CreerTableIndexee(sallesVUV, sites));
    Ajouter(TXiRelationSalles::CreerTableIndexee(salles));
    Ajouter(TXiTrajetSite::CreerTableIndexee(sites));
    // levels and forecast classes
    auto* niveaux = Ajouter(TXiNiveau::CreerTableIndexee());
    Ajouter(TXiClassePrev::CreerTableIndexee(niveaux));
    Ajouter(TXiStructureClassePrev::CreerTableIndexee(disciplines));
  }

  // The kinds whose tables exist here: the teachers and the rooms (groups,
  // classes and parts of classes are timetable tables).
  void InstancierInfoParGenre() override {
    using namespace kvo;
    TXiClientServeur_* profs = Table<TXiProfesseur>();
    TXiClientServeur_* salles = Table<TXiSalle>();
    InfoParGenre()->Definir(TypeInfo<TypeGenreRessource>(), {profs, nullptr, nullptr, nullptr, salles});
    InfoParGenre()->Definir(TypeInfo<TypeGenreRessourceEx>(),
                            {profs, nullptr, nullptr, nullptr, salles, nullptr, nullptr});
    InfoParGenre()->Definir(TypeInfo<TypeGenreArticleDispo>(), {profs, nullptr, salles, nullptr});
  }
};

}  // namespace kvotest
