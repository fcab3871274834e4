#pragma once
// The teaching services of the national VUV files (a VUV teacher teaches a
// VUV subject to a VUV division or group), and what ties the VUV side to the
// base: the courses carrying out each service, the divisions of a VUV group
// and the parts of a VUV division, the base's teachers matched with VUV
// teachers. The VUV teachers, groups and divisions are reference targets
// here; a service or link names its group through the kind registry.
#include <cstdint>

#include "data/shared/TableTav_DisciplineVUV.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/shared/TableTav_ModaliteVUV.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/Type_ModaliteDElection.h"

namespace kvo {

KVO_ENUM(TypeGenreGroupeServiceVUV, uint8_t, EstUneDivisionVUV, EstUnGroupeVUV)
KVO_ENUM(TypeGenreRelationRessourceVUV, uint8_t, tgr_ClassePartie, tgr_GroupeComposante)

// The durations count half places of the grid; 0 is not given.
struct TypeServiceVUV {
  uint32_t Ident;
  TypeGenreGroupeServiceVUV GenreGroupe;
  Type_ChaineCourte5 Matricule;  // unique within an establishment
  Type_ChaineCourte10 NumeroAgent;
  uint32_t NumeroModalite;
  uint32_t NumeroMatiere;
  uint32_t NumeroProfesseur;  // 0: none
  uint32_t NumeroGroupe;      // a VUV division or group, by GenreGroupe
  uint32_t NumeroDiscipline;  // 0: none
  uint32_t DureeEnseignee;
  uint32_t DureeEnseignementGroupe;
  uint32_t DureeCoursPlaces;
  uint32_t DureePonderee;
  TypeModaliteDElection ModaliteDElection;
  bool Traite;
  uint32_t NumeroEtablissement;
};
KVO_ARTICLE(TableKVO_ServiceVUV, TypeServiceVUV, KVO_FIELD(Ident), KVO_FIELD(GenreGroupe), KVO_FIELD(Matricule),
            KVO_FIELD(NumeroAgent), KVO_FIELD(NumeroModalite), KVO_FIELD(NumeroMatiere), KVO_FIELD(NumeroProfesseur),
            KVO_FIELD(NumeroGroupe), KVO_FIELD(NumeroDiscipline), KVO_FIELD(DureeEnseignee),
            KVO_FIELD(DureeEnseignementGroupe), KVO_FIELD(DureeCoursPlaces), KVO_FIELD(DureePonderee),
            KVO_FIELD(ModaliteDElection), KVO_FIELD(Traite), KVO_FIELD(NumeroEtablissement))
extern template class TXiClientServeur<TypeServiceVUV>;

inline bool ServiceVUVEstUnGroupe(const TypeServiceVUV& AService) {
  return AService.GenreGroupe == TypeGenreGroupeServiceVUV::EstUnGroupeVUV;
}
inline void AffecterGenreGroupeServiceVUV(TypeServiceVUV& AService, TypeGenreGroupeServiceVUV AGenre) {
  AService.GenreGroupe = AGenre;
}

struct TypeRelationCoursServiceVUV {
  uint32_t Ident;
  uint32_t NumeroCoursKvo;
  uint32_t NumeroServiceVUV;
};
KVO_ARTICLE(TableKVO_RelationCoursServiceVUV, TypeRelationCoursServiceVUV, KVO_FIELD(Ident),
            KVO_FIELD(NumeroCoursKvo), KVO_FIELD(NumeroServiceVUV))
extern template class TXiClientServeur<TypeRelationCoursServiceVUV>;

struct TypeRelationGroupeDivisionVUV {
  uint32_t Ident;
  TypeGenreRelationRessourceVUV GenreRelationRessourceVUV;
  uint32_t NumeroGroupe;    // by kind: the whole-class division or the group
  uint32_t NumeroDivision;  // a part of the class, or a division of the group
};
KVO_ARTICLE(TableKVO_RelationGroupeDivisionVUV, TypeRelationGroupeDivisionVUV, KVO_FIELD(Ident),
            KVO_FIELD(GenreRelationRessourceVUV), KVO_FIELD(NumeroGroupe), KVO_FIELD(NumeroDivision))
extern template class TXiClientServeur<TypeRelationGroupeDivisionVUV>;

struct TypeRelationProfesseurProfesseurVUV {
  uint32_t Ident;
  uint32_t NumeroProfesseur;
  uint32_t NumeroProfesseurVUV;  // 0: none
  Type_ChaineCourte10 NumeroIndividuVUV;
};
KVO_ARTICLE(TableKVO_RelationProfesseurProfesseurVUV, TypeRelationProfesseurProfesseurVUV, KVO_FIELD(Ident),
            KVO_FIELD(NumeroProfesseur), KVO_FIELD(NumeroProfesseurVUV), KVO_FIELD(NumeroIndividuVUV))
extern template class TXiClientServeur<TypeRelationProfesseurProfesseurVUV>;

template <>
struct TDescriptionRelation<TypeServiceVUV> {
  static constexpr TypeDescriptionIndexDe<TypeServiceVUV> Indexes[] = {
      {2, false, {"NumeroMatiere", "GenreGroupe", "NumeroGroupe"}},
      {3,
       true,
       {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe", "NumeroMatiere", "NumeroModalite",
        "ModaliteDElection"}},
      {4, true, {"NumeroEtablissement", "Matricule"}},
      {5, false, {"NumeroMatiere", "NumeroModalite", "GenreGroupe", "NumeroGroupe", "ModaliteDElection"}}};
  // tables: VUV disciplines, establishments, VUV groups, VUV subjects, VUV
  // modalities, VUV teachers
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroDiscipline", 0, true},
      {"NumeroEtablissement", 1, false},
      {"NumeroMatiere", 3, false},
      {"NumeroModalite", 4, false},
      {"NumeroProfesseur", 5, true},
      {"NumeroGroupe", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreGroupe",
       &TypeInfo<TypeGenreGroupeServiceVUV>}};
};
template <>
struct TDescriptionRelation<TypeRelationCoursServiceVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationCoursServiceVUV> Indexes[] = {
      {2, true, {"NumeroCoursKvo", "NumeroServiceVUV"}}, {3, false, {"NumeroServiceVUV", "NumeroCoursKvo"}}};
  // tables: courses, VUV services
  static constexpr TypeDescriptionReference References[] = {{"NumeroCoursKvo", 0, false},
                                                            {"NumeroServiceVUV", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationGroupeDivisionVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationGroupeDivisionVUV> Indexes[] = {
      {2, true, {"GenreRelationRessourceVUV", "NumeroGroupe", "NumeroDivision"}},
      {3, false, {"GenreRelationRessourceVUV", "NumeroDivision", "NumeroGroupe"}}};
  // tables: VUV divisions, VUV groups
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroDivision", 0, false},
      {"NumeroGroupe", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreRelationRessourceVUV",
       &TypeInfo<TypeGenreRelationRessourceVUV>}};
};
template <>
struct TDescriptionRelation<TypeRelationProfesseurProfesseurVUV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfesseurProfesseurVUV> Indexes[] = {
      {2, false, {"NumeroProfesseurVUV"}}, {3, true, {"NumeroProfesseur", "NumeroProfesseurVUV"}}};
  // tables: teachers, VUV teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroProfesseur", 0, false},
                                                            {"NumeroProfesseurVUV", 1, true}};
};

// --- VUV services

class TXiServiceVUV_Base : public TXiRelation_Base<TypeServiceVUV> {
  KVO_CLASS(TXiServiceVUV_Base, TXiRelation_Base<TypeServiceVUV>)

 public:
  TXiServiceVUV_Base(TXiDisciplineVUV* ATableDisciplineVUV, TXiEtablissementBase* ATableEtablissementBase,
                     TXiClientServeur_* ATableGroupeVUV, TXiMatiereVUV* ATableMatiereVUV,
                     TXiModaliteVUV* ATableModaliteVUV, TXiClientServeur_* ATableProfesseurVUV);

  uint32_t NumeroArticleDEtablissementProfGroupeMatiereModaliteEtModaliteDElection(
      uint32_t ANumeroEtablissement, uint32_t ANumeroProfesseur, TypeGenreGroupeServiceVUV AGenreGroupe,
      uint32_t ANumeroGroupe, uint32_t ANumeroMatiere, uint32_t ANumeroModalite,
      TypeModaliteDElection AModaliteDElection);
  uint32_t NumeroArticleDEtablissementMatricule(uint32_t ANumeroEtablissement, const Type_ChaineCourte5& AMatricule);
  // By service number.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeModaliteNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
  // The services taught to that VUV group.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(uint32_t ANumero);

  TXiDisciplineVUV* FTableDisciplineVUV;
  TXiEtablissementBase* FTableEtablissementBase;
  TXiClientServeur_* FTableGroupeVUV;
  TXiMatiereVUV* FTableMatiereVUV;
  TXiModaliteVUV* FTableModaliteVUV;
  TXiClientServeur_* FTableProfesseurVUV;
  TIndexComparaison<TypeServiceVUV>* FIndexParMatiereEtGroupe;
  TIndexComparaison<TypeServiceVUV>* FIndexParEtablissementProfGroupeMatiereModaliteEtModaliteDElection;
  TIndexComparaison<TypeServiceVUV>* FIndexParEtablissementMatricule;
  TIndexComparaison<TypeServiceVUV>* FIndexParMatiereModaliteGroupeEtModaliteDElection;

 protected:
  ~TXiServiceVUV_Base() override = default;
};

class TXiServiceVUV : public TXiServiceVUV_Base {
  KVO_CLASS(TXiServiceVUV, TXiServiceVUV_Base)

 public:
  using TXiServiceVUV_Base::TXiServiceVUV_Base;
  static TXiServiceVUV* CreerTableIndexee(TXiDisciplineVUV* ATableDisciplineVUV,
                                          TXiEtablissementBase* ATableEtablissementBase,
                                          TXiClientServeur_* ATableGroupeVUV, TXiMatiereVUV* ATableMatiereVUV,
                                          TXiModaliteVUV* ATableModaliteVUV, TXiClientServeur_* ATableProfesseurVUV) {
    return Create<TXiServiceVUV>(ATableDisciplineVUV, ATableEtablissementBase, ATableGroupeVUV, ATableMatiereVUV,
                                 ATableModaliteVUV, ATableProfesseurVUV);
  }
  TCardinalDynArray NumerosArticlesDeGroupeVUVNumero(uint32_t ANumero) { return NumerosArticlesDeGroupeNumero(ANumero); }
  TCardinalDynArray NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero);
  // The discipline of the subject's first service by group kind then group;
  // 0 when it has none (or that service has none).
  uint32_t NumeroDisciplineAffecteALaMatiereDansLesServices(uint32_t ANumeroMatiere);

 protected:
  ~TXiServiceVUV() override = default;
};

// --- courses and VUV services

class TXiRelationCoursServiceVUV_Base : public TXiRelation_Base<TypeRelationCoursServiceVUV> {
  KVO_CLASS(TXiRelationCoursServiceVUV_Base, TXiRelation_Base<TypeRelationCoursServiceVUV>)

 public:
  TXiRelationCoursServiceVUV_Base(TXiCours* ATableCours, TXiServiceVUV* ATableServiceVUV);

  uint32_t NumeroArticleDeCoursEtServiceVUV(uint32_t ANumeroCours, uint32_t ANumeroServiceVUV);
  TCardinalDynArray NumerosArticlesDeCoursKvoNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeServiceVUVNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicesVUVDeCoursKvoNumero(uint32_t ANumero);
  TCardinalDynArray NumerosCoursKvosDeServiceVUVNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TXiServiceVUV* FTableServiceVUV;
  TIndexComparaison<TypeRelationCoursServiceVUV>* FIndexParCoursEtServiceVUV;
  TIndexComparaison<TypeRelationCoursServiceVUV>* FIndexParServiceVUVEtCours;

 protected:
  ~TXiRelationCoursServiceVUV_Base() override = default;
};

class TXiRelationCoursServiceVUV : public TXiRelationCoursServiceVUV_Base {
  KVO_CLASS(TXiRelationCoursServiceVUV, TXiRelationCoursServiceVUV_Base)

 public:
  using TXiRelationCoursServiceVUV_Base::TXiRelationCoursServiceVUV_Base;
  static TXiRelationCoursServiceVUV* CreerTableIndexee(TXiCours* ATableCours, TXiServiceVUV* ATableServiceVUV) {
    return Create<TXiRelationCoursServiceVUV>(ATableCours, ATableServiceVUV);
  }

 protected:
  ~TXiRelationCoursServiceVUV() override = default;
};

// --- VUV groups and divisions

class TXiRelationGroupeDivisionVUV_Base : public TXiRelation_Base<TypeRelationGroupeDivisionVUV> {
  KVO_CLASS(TXiRelationGroupeDivisionVUV_Base, TXiRelation_Base<TypeRelationGroupeDivisionVUV>)

 public:
  TXiRelationGroupeDivisionVUV_Base(TXiClientServeur_* ATableDivisionVUV, TXiClientServeur_* ATableGroupeVUV);

  uint32_t NumeroArticleDeTypeGroupeEtComposante(TypeGenreRelationRessourceVUV AGenre, uint32_t ANumeroGroupe,
                                                 uint32_t ANumeroDivision);
  // By division.
  TCardinalDynArray NumerosArticlesDeGroupeNumeroEtGenre(uint32_t ANumeroGroupe, TypeGenreRelationRessourceVUV AGenre);
  // By a scan, whatever the kind.
  TCardinalDynArray NumerosArticlesDeDivisionNumero(uint32_t ANumero);

  TXiClientServeur_* FTableDivisionVUV;
  TXiClientServeur_* FTableGroupeVUV;
  TIndexComparaison<TypeRelationGroupeDivisionVUV>* FIndexParTypeGroupeEtComposante;
  TIndexComparaison<TypeRelationGroupeDivisionVUV>* FIndexParTypeComposanteEtGroupe;

 protected:
  ~TXiRelationGroupeDivisionVUV_Base() override = default;
};

class TXiRelationGroupeDivisionVUV : public TXiRelationGroupeDivisionVUV_Base {
  KVO_CLASS(TXiRelationGroupeDivisionVUV, TXiRelationGroupeDivisionVUV_Base)

 public:
  using TXiRelationGroupeDivisionVUV_Base::TXiRelationGroupeDivisionVUV_Base;
  static TXiRelationGroupeDivisionVUV* CreerTableIndexee(TXiClientServeur_* ATableDivisionVUV,
                                                         TXiClientServeur_* ATableGroupeVUV) {
    return Create<TXiRelationGroupeDivisionVUV>(ATableDivisionVUV, ATableGroupeVUV);
  }
  // Ascending.
  TCardinalDynArray NumerosPartiesVUVDeDivisionVUVNumero(uint32_t ANumeroDivision);
  // 0 when it is nobody's part.
  uint32_t NumeroDivisionVUVDePartieVUVNumero(uint32_t ANumeroPartie);

 protected:
  ~TXiRelationGroupeDivisionVUV() override = default;
};

// --- teachers and VUV teachers

// The establishment of a VUV teacher, read by whoever holds the VUV
// teachers' table (0 for a missing one).
using TFonctionEtablissementProfesseurVUV = uint32_t (*)(TXiClientServeur_* ATableProfesseurVUV, uint32_t ANumero);

class TXiRelationProfesseurProfesseurVUV_Base : public TXiRelation_Base<TypeRelationProfesseurProfesseurVUV> {
  KVO_CLASS(TXiRelationProfesseurProfesseurVUV_Base, TXiRelation_Base<TypeRelationProfesseurProfesseurVUV>)

 public:
  TXiRelationProfesseurProfesseurVUV_Base(TXiProfesseur* ATableProfesseur, TXiClientServeur_* ATableProfesseurVUV);

  uint32_t NumeroArticleDeProfesseurEtProfesseurVUV(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurVUV);
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfesseurVUVNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfesseursVUVDeProfesseurNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfesseursDeProfesseurVUVNumero(uint32_t ANumero);

  TXiProfesseur* FTableProfesseur;
  TXiClientServeur_* FTableProfesseurVUV;
  TIndexComparaison<TypeRelationProfesseurProfesseurVUV>* FIndexParProfesseurVUV;
  TIndexComparaison<TypeRelationProfesseurProfesseurVUV>* FIndexParProfesseurEtProfesseurVUV;

 protected:
  ~TXiRelationProfesseurProfesseurVUV_Base() override = default;
};

class TXiRelationProfesseurProfesseurVUV : public TXiRelationProfesseurProfesseurVUV_Base {
  KVO_CLASS(TXiRelationProfesseurProfesseurVUV, TXiRelationProfesseurProfesseurVUV_Base)

 public:
  using TXiRelationProfesseurProfesseurVUV_Base::TXiRelationProfesseurProfesseurVUV_Base;
  static TXiRelationProfesseurProfesseurVUV* CreerTableIndexee(TXiProfesseur* ATableProfesseur,
                                                               TXiClientServeur_* ATableProfesseurVUV) {
    return Create<TXiRelationProfesseurProfesseurVUV>(ATableProfesseur, ATableProfesseurVUV);
  }
  void SetEtablissementProfesseurVUV(TFonctionEtablissementProfesseurVUV AFonction) {
    FEtablissementProfesseurVUV = AFonction;
  }
  // The first of the teacher's VUV teachers (ascending, 0 skipped) of that
  // establishment; 0 when none.
  uint32_t NumeroProfesseurVUVDeProfesseurEtDEtablissementBase(uint32_t ANumeroProfesseur,
                                                               uint32_t ANumeroEtablissementBase);

 protected:
  ~TXiRelationProfesseurProfesseurVUV() override = default;
  TFonctionEtablissementProfesseurVUV FEtablissementProfesseurVUV = nullptr;
};

}  // namespace kvo
