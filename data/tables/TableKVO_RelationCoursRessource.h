#pragma once
// The resources of the courses: each article binds one course to one
// teacher, group, class, part of a class or room over a set of weeks, with
// its own subject, weighting and alternation where a teacher teaches
// otherwise in the course. The placement engine asks it for the resources
// of a course and the courses of a resource in its inner loops: the walks
// read the records in place and allocate only their result.
#include <cstdint>

#include "core/containers/Type_Collections_GenreRessource.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/Type_ListesRessources.h"
#include "data/tables/TypesParcours.h"

namespace kvo {

struct TypeRelationCoursRessource {
  uint32_t Ident;
  uint32_t NumeroCours;
  uint32_t NumeroRessource;
  TypeGenreRessource GenreRessource;
  Type_ChaineCourte16 NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t NumeroAlternance;
  uint32_t NumeroPonderation;
  uint32_t NumeroMatiere;
  bool RessourceObligatoire;
  uint32_t NumeroProfesseurProprietaire;
};
KVO_ARTICLE(TableKVO_RelationCoursRessource, TypeRelationCoursRessource, KVO_FIELD(Ident), KVO_FIELD(NumeroCours),
            KVO_FIELD(NumeroRessource), KVO_FIELD(GenreRessource), KVO_FIELD(NomGroupe), KVO_FIELD(DomaineRelation),
            KVO_FIELD(NumeroAlternance), KVO_FIELD(NumeroPonderation), KVO_FIELD(NumeroMatiere),
            KVO_FIELD(RessourceObligatoire), KVO_FIELD(NumeroProfesseurProprietaire))
extern template class TXiClientServeur<TypeRelationCoursRessource>;

KVO_ENUM(TypeChampRelationCoursRessource, uint8_t, rcrNumeroCours, rcrNumeroRessource, rcrGenreRessource,
         rcrNomGroupe, rcrDomaineRelation, rcrNumeroAlternance, rcrNumeroPonderation, rcrNumeroMatiere,
         rcrRessourceObligatoire, rcrNumeroProfesseurProprietaire)
using TypeChampsRelationCoursRessource = TSet<TypeChampRelationCoursRessource>;

inline const TTypeInfo* InfoGenreRessource() { return TypeInfo<TypeGenreRessource>(); }

template <>
struct TDescriptionRelation<TypeRelationCoursRessource> {
  static constexpr TypeDescriptionIndexDe<TypeRelationCoursRessource> Indexes[] = {
      {2, false, {"GenreRessource", "NumeroRessource", "NumeroCours"}},
      {3, false, {"NumeroCours", "GenreRessource", "NumeroRessource"}},
      {4, false, {"GenreRessource", "NumeroMatiere"}},
      {5, false, {"NomGroupe"}}};
  // Tables: alternations, courses, subjects, weightings, teachers.
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroAlternance", 0, false},
      {"NumeroCours", 1, false},
      {"NumeroMatiere", 2, false},
      {"NumeroPonderation", 3, true},
      {"NumeroProfesseurProprietaire", 4, true},
      {"NumeroRessource", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRessource", &InfoGenreRessource}};
};

class TXiRelationCoursRessource_Base : public TXiRelation_Base<TypeRelationCoursRessource> {
  KVO_CLASS(TXiRelationCoursRessource_Base, TXiRelation_Base<TypeRelationCoursRessource>)

 public:
  // The resource a relation names is checked in the table the kind registry
  // gives for its kind.
  TXiRelationCoursRessource_Base(TXiAlternance* ATableAlternance, TXiClasse* ATableClasse, TXiCours* ATableCours,
                                 TXiGroupe* ATableGroupe, TXiMatiere* ATableMatiere,
                                 TXiPartieDeClasse* ATablePartieDeClasse, TXiPonderation* ATablePonderation,
                                 TXiProfesseur* ATableProfesseur, TXiSalle* ATableSalle);

  // By course, then relation number.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // By kind, resource, relation number.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  // By a walk (ascending number).
  TCardinalDynArray NumerosArticlesDAlternanceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfesseurProprietaireNumero(uint32_t ANumero);

  TXiAlternance* FTableAlternance;
  TXiClasse* FTableClasse;
  TXiCours* FTableCours;
  TXiGroupe* FTableGroupe;
  TXiMatiere* FTableMatiere;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TXiPonderation* FTablePonderation;
  TXiProfesseur* FTableProfesseur;
  TXiSalle* FTableSalle;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexParRessourceEtCours;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexParCoursEtRessource;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexParGenreRessourceEtMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* FIndexParNomGroupe;

 protected:
  ~TXiRelationCoursRessource_Base() override = default;
};

// A relation "meets" a domain when they share a week 1 to 52. A relation
// whose kind is beyond the five kinds is left out of every per-kind result.
class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  KVO_CLASS(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)

 public:
  using R = TypeRelationCoursRessource;
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;
  static TXiRelationCoursRessource* CreerTableIndexee(TXiAlternance* ATableAlternance, TXiClasse* ATableClasse,
                                                      TXiCours* ATableCours, TXiGroupe* ATableGroupe,
                                                      TXiMatiere* ATableMatiere, TXiPartieDeClasse* ATablePartieDeClasse,
                                                      TXiPonderation* ATablePonderation, TXiProfesseur* ATableProfesseur,
                                                      TXiSalle* ATableSalle) {
    return Create<TXiRelationCoursRessource>(ATableAlternance, ATableClasse, ATableCours, ATableGroupe, ATableMatiere,
                                             ATablePartieDeClasse, ATablePonderation, ATableProfesseur, ATableSalle);
  }

  // Every week, the alternation of origin OCA_Vide, the empty subject, required.
  void InitialiserArticle(R& ARelation) override;
  static TypeChampsRelationCoursRessource ChampsDifferentsEntreRelations(const R& ARelation1, const R& ARelation2);

  TCardinalDynArray NumerosArticlesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosArticlesDuCoursDuGenreSurDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                            const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosArticlesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource);
  TCardinalDynArray NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                      uint32_t ANumeroRessource);
  TCardinalDynArray NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                      uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
  uint32_t NumeroArticleDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource);
  // A resource linked twice is listed twice.
  TypeListesRessources ListesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  TypeEnsemblesRessources EnsemblesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // Ascending, each once.
  TCardinalDynArray NumerosRessourcesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                    const TypeDomaine& ADomaine);
  int32_t NombreRessourcesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                         const TypeDomaine& ADomaine);

  // The courses of the resource whose status is among AStatutsDuCours and
  // whose parentage is not refused, through relations that meet ADomaine
  // (any with ATout); ascending, each once. A missing course raises.
  TCardinalDynArray NumerosCoursDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                            const TypeEnsembleStatut& AStatutsDuCours, const TypeDomaine& ADomaine,
                                            const TypeEnsembleParenteCours& AParentesRefusees, bool ATout);
  // The relations of that walk, by course then relation number.
  TCardinalDynArray NumerosArticlesDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                               const TypeEnsembleStatut& AStatutsDuCours, const TypeDomaine& ADomaine,
                                               bool ATout);
  TCardinalDynArray NumerosArticlesDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                               const TypeDomaine& ADomaine);
  // Relations kept when ATout, when they meet ADomaine, or with
  // AAussiDomaineVide when they have no week.
  ListeGenreRessource ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, bool ATout, bool AAussiDomaineVide,
                                                   bool AAvecDoublons, const TypeDomaine& ADomaine);
  TypeEnsemblesRessources MappingRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATout,
                                                         bool AAussiDomaineVide);
  TypeDomaine DomaineDeRessourceDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessource);
  // A teacher relation's own value, else the course's (both read with Get).
  uint32_t NumeroMatiereDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource);
  uint32_t NumeroPonderationDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource);
  uint32_t NumeroAlternanceDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource);
  Type_ChaineCourte16 NomDuGroupePreciseSiUnSeulProfDansCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  TypeNumerosEtDomaines ListeCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                           uint32_t ANumeroRessource,
                                                           const TypeEnsembleStatut& AStatutsDuCours,
                                                           const TypeDomaine& ADomaineDeReference);
  // Courses (never fathers) whose true place and duration overlap the given
  // ones on a week shared by the three week sets; ascending.
  TCardinalDynArray NumerosCoursDeRessourceChevauchantSur(TypeGenreRessource AGenreRessource,
                                                          uint32_t ANumeroRessource,
                                                          const TypeEnsembleStatut& AStatutsDuCours,
                                                          const TypePlaceEtDuree& APlaceDuree);
  TCardinalDynArray NumerosDArticlesDeProfesseurProprietaireNumero(uint32_t ANumeroProfesseur);
  uint32_t NumeroProfesseurProprietaireDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                          uint32_t ANumeroRessource);
  bool EstProfesseurProprietaireDuCoursDuGenreRessource(uint32_t ANumeroProfesseur, uint32_t ANumeroCours,
                                                        TypeGenreRessource AGenreRessource);

 protected:
  ~TXiRelationCoursRessource() override = default;

 private:
  static bool Rencontre(const R& ARelation, const TypeDomaine& ADomaine) {
    return (ARelation.DomaineRelation.Semaines() & ADomaine.Semaines()) != 0;
  }
  static bool GenreValide(TypeGenreRessource AGenre) { return uint8_t(AGenre) <= uint8_t(TypeGenreRessource::Salle); }
  const TypeCours& CoursDe(const R& ARelation) const;
  // Calls AAction(number, record) for each relation of the course (index 3 order).
  template <class F>
  void PourRelationsDuCours(uint32_t ANumeroCours, F&& AAction);
  template <class F>
  void PourRelationsDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre, F&& AAction);
  template <class F>
  void PourRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, F&& AAction);
};

}  // namespace kvo
