#include "data/objects/RessourcesDeCours.h"

#include "core/rtl/Finally.h"
#include "data/objects/BaseXiKVO.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

using enum TypeGenreRessource;

TypeTablesRessources TablesRessourcesDeRelations(TXiRelationCoursRessource* ARelations) {
  TypeTablesRessources t{};
  if (!ARelations) return t;
  t[Professeur] = ARelations->FTableProfesseur;
  t[Groupe] = ARelations->FTableGroupe;
  t[Classe] = ARelations->FTableClasse;
  t[PartieDivision] = ARelations->FTablePartieDeClasse;
  t[Salle] = ARelations->FTableSalle;
  return t;
}

namespace {

TXiRelationCoursRessource* RelationsCourantes() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->Table<TXiRelationCoursRessource>() : nullptr;
}

bool GenreValide(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(Salle); }

// Visits ANumero of AGenre with its table positioned on it, the table's
// current article restored afterwards.
bool Visiter(const TypeTablesRessources& ATables, TypeGenreRessource AGenre, uint32_t ANumero,
             TypeVisiteurRessource AVisiteur, void* ADonnees) {
  TXiClientServeur_* table = ATables[AGenre];
  if (!table || !table->Existe(ANumero)) return false;
  table->SauverCourant();
  auto fin = Finally([table] { table->RestaurerCourant(); });
  table->AccederParNumero(ANumero);
  return AVisiteur(TypeRessourceVisitee{ADonnees, AGenre, ANumero, &ATables});
}

// AGenre: only the links of that kind (every kind when beyond the five).
bool ParcourirLiensDuCours(TXiRelationCoursRessource* ARelations, const TypeTablesRessources& ATables,
                           uint32_t ANumeroCours, TypeVisiteurRessource AVisiteur, void* ADonnees,
                           const TypeDomaine& ADomaine, bool AAussiDomaineVide, bool ATousDomaines,
                           TypeGenreRessource AGenre) {
  const uint64_t semaines = ADomaine.Semaines();
  // The numbers first, then the visits: a visitor may write to the tables.
  for (uint32_t lien : ARelations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
    const TypeRelationCoursRessource* r = ARelations->Contenu(lien);
    if (!r || !GenreValide(r->GenreRessource)) continue;
    if (GenreValide(AGenre) && r->GenreRessource != AGenre) continue;
    const uint64_t siennes = r->DomaineRelation.Semaines();
    if (!(ATousDomaines || (siennes & semaines) != 0 || (AAussiDomaineVide && siennes == 0))) continue;
    if (Visiter(ATables, r->GenreRessource, r->NumeroRessource, AVisiteur, ADonnees)) return true;
  }
  return false;
}

TypeTableauDeRessources* TableauDe(const TypeRessourceVisitee& ARessource) {
  return static_cast<TypeTableauDeRessources*>(ARessource.Donnees);
}

// The rank of ANumero in its table's name order; 0 when it is not an article.
uint32_t RangParNom(TXiClientServeur_* ATable, uint32_t ANumero) {
  if (!ATable || !ATable->Existe(ANumero)) return 0;
  TIndexXi* index = ATable->IndexDeNumero(2);
  return index ? index->RangDuNumero(ANumero) : 0;
}



// The walk of a course and of its sons, of one kind or of all.
bool ParcourirCoursEtFils(TXiRelationCoursRessource* ARelations, uint32_t ANumeroCours, TypeVisiteurRessource AVisiteur,
                          void* ADonnees, const TypeDomaine& ADomaine, bool AAussiDomaineVide, bool ATousDomaines,
                          TypeGenreRessource AGenre) {
  if (!ARelations || !AVisiteur) return false;
  if (!ATousDomaines && !AAussiDomaineVide && ADomaine.Semaines() == 0) return false;
  const TypeTablesRessources tables = TablesRessourcesDeRelations(ARelations);
  if (ParcourirLiensDuCours(ARelations, tables, ANumeroCours, AVisiteur, ADonnees, ADomaine, AAussiDomaineVide,
                            ATousDomaines, AGenre))
    return true;
  if (!ARelations->FTableCours) return false;
  for (uint32_t fils : ARelations->FTableCours->ListeFils(ANumeroCours))
    if (ParcourirLiensDuCours(ARelations, tables, fils, AVisiteur, ADonnees, ADomaine, AAussiDomaineVide,
                              ATousDomaines, AGenre))
      return true;
  return false;
}

constexpr TypeGenreRessource cTousGenres = TypeGenreRessource(0xFF);

}  // namespace

bool ParcourirRessourcesDeCoursSurDomaine(TXiRelationCoursRessource* ARelations, uint32_t ANumeroCours,
                                          TypeVisiteurRessource AVisiteur, void* ADonnees, const TypeDomaine& ADomaine,
                                          bool AAussiDomaineVide, bool ATousDomaines) {
  return ParcourirCoursEtFils(ARelations, ANumeroCours, AVisiteur, ADonnees, ADomaine, AAussiDomaineVide, ATousDomaines,
                              cTousGenres);
}

bool ParcourirRessourcesDuGenreDeCoursCourantSurDomaine(TypeGenreRessource AGenre, TypeVisiteurRessource AVisiteur,
                                                        void* ADonnees, const TypeDomaine& ADomaine,
                                                        bool AAussiDomaineVide, bool ATousDomaines,
                                                        TXiRelationCoursRessource* ARelations) {
  if (!ARelations) ARelations = RelationsCourantes();
  if (!ARelations || !ARelations->FTableCours || !GenreValide(AGenre)) return false;
  return ParcourirCoursEtFils(ARelations, ARelations->FTableCours->NumeroArticleCourant(), AVisiteur, ADonnees,
                              ADomaine, AAussiDomaineVide, ATousDomaines, AGenre);
}

bool ParcourirRessourcesDeCoursSurDomaine(uint32_t ANumeroCours, TypeVisiteurRessource AVisiteur, void* ADonnees,
                                          const TypeDomaine& ADomaine, bool AAussiDomaineVide, bool ATousDomaines) {
  return ParcourirRessourcesDeCoursSurDomaine(RelationsCourantes(), ANumeroCours, AVisiteur, ADonnees, ADomaine,
                                              AAussiDomaineVide, ATousDomaines);
}

bool ParcourirRessourcesDeCoursCourantSurDomaine(TypeVisiteurRessource AVisiteur, void* ADonnees,
                                                 const TypeDomaine& ADomaine, bool AAussiDomaineVide,
                                                 bool ATousDomaines) {
  TXiRelationCoursRessource* relations = RelationsCourantes();
  if (!relations || !relations->FTableCours) return false;
  return ParcourirRessourcesDeCoursSurDomaine(relations, relations->FTableCours->NumeroArticleCourant(), AVisiteur,
                                              ADonnees, ADomaine, AAussiDomaineVide, ATousDomaines);
}

bool ParcourirRessourcesLieesDuGenre(const TypeTablesRessources& ATables, TypeGenreRessource AGenre,
                                     TypeVisiteurRessource AVisiteur, void* ADonnees, bool AAussiClasseMere,
                                     bool AAussiPartiesLiees) {
  if (!AVisiteur || !GenreValide(AGenre) || !ATables[AGenre]) return false;
  const uint32_t numero = ATables[AGenre]->NumeroArticleCourant();
  if (Visiter(ATables, AGenre, numero, AVisiteur, ADonnees)) return true;
  auto* parties = static_cast<TXiPartieDeClasse*>(ATables[PartieDivision]);
  if (AGenre == PartieDivision && AAussiClasseMere && parties) {
    if (const TypePartieDeClasse* p = parties->Contenu(numero))
      if (Visiter(ATables, Classe, p->NumeroClasse, AVisiteur, ADonnees)) return true;
  }
  if (AGenre == Classe && AAussiPartiesLiees && parties)
    for (uint32_t partie : parties->NumerosArticlesDeClasseNumero(numero))
      if (Visiter(ATables, PartieDivision, partie, AVisiteur, ADonnees)) return true;
  return false;
}

// --- filling arrays

void RemplirRessourcesDuCours(TXiRelationCoursRessource* ARelations, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                              TypeTableauDeRessources& ATableau) {
  ParcourirRessourcesDeCoursSurDomaine(ARelations, ANumeroCours, &AjouterRessourceVisitee, &ATableau, ADomaine);
}

void RemplirRessourcesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeTableauDeRessources& ATableau) {
  RemplirRessourcesDuCours(RelationsCourantes(), ANumeroCours, ADomaine, ATableau);
}

void RemplirRessourcesDuCoursCourant(const TypeDomaine& ADomaine, TypeTableauDeRessources& ATableau) {
  ParcourirRessourcesDeCoursCourantSurDomaine(&AjouterRessourceVisitee, &ATableau, ADomaine);
}

void TableauDeRessourcesEnRangsParNom(const TypeTablesRessources& ATables, TypeTableauDeRessources& ATableau) {
  TypeTableauDeRessources rangs;
  for (TypeGenreRessource g : ToutesLesValeurs<TypeGenreRessource>{})
    for (uint32_t numero : ATableau[g]) AjouterIndiceTrieUnique(RangParNom(ATables[g], numero), rangs[g]);
  ATableau = std::move(rangs);
}

void TableauDeRessourcesEnRangsParNom(TypeTableauDeRessources& ATableau) {
  TableauDeRessourcesEnRangsParNom(TablesRessourcesDeRelations(RelationsCourantes()), ATableau);
}

bool AjouterRessourceVisitee(const TypeRessourceVisitee& ARessource) {
  if (GenreValide(ARessource.Genre)) AjouterIndiceTrieUnique(ARessource.Numero, (*TableauDe(ARessource))[ARessource.Genre]);
  return false;
}

bool EnleverRessourceVisitee(const TypeRessourceVisitee& ARessource) {
  if (GenreValide(ARessource.Genre)) SupprimerIndiceTrie(ARessource.Numero, (*TableauDe(ARessource))[ARessource.Genre]);
  return false;
}

bool AjouterRangArticleCourant(const TypeRessourceVisitee& ARessource) {
  if (!GenreValide(ARessource.Genre) || !ARessource.Tables) return false;
  TXiClientServeur_* table = (*ARessource.Tables)[ARessource.Genre];
  if (!table) return false;
  AjouterIndiceTrieUnique(RangParNom(table, table->NumeroArticleCourant()), (*TableauDe(ARessource))[ARessource.Genre]);
  return false;
}

bool EnleverRessourcesLiees(const TypeRessourceVisitee& ARessource) {
  if (!GenreValide(ARessource.Genre) || !ARessource.Tables) return false;
  ParcourirRessourcesLieesDuGenre(*ARessource.Tables, ARessource.Genre, &EnleverRessourceVisitee, ARessource.Donnees,
                                  true, true);
  return false;
}

}  // namespace kvo
