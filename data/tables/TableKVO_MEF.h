#pragma once
// The MEFs (national codes of a training of a level) and how subjects hang
// on them: the base's MEFs, the subject-MEF links with their durations and
// the mother-daughter pairs of those links (sub-subjects); and the VUV side
// as read from the VUV files, the programme of each VUV MEF and the VUV MEFs
// of each VUV division.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Duree.h"
#include "data/params/ParametresPrevisionnel.h"
#include "data/shared/TableTav_Discipline.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_MEFGEP.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_MatiereVUV.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/Type_ModaliteDElection.h"

namespace kvo {

struct TypeMEF {
  uint32_t Ident;
  Type_ChaineCourte11 Matricule;
  Type_ChaineCourte6 Code;
  Type_ChaineCourte5 Code2;
  Type_ChaineCourte6 Libelle;
  Type_ChaineCourte40 LibelleLong;
  uint32_t NumeroNiveau;
  uint32_t NumeroMEFGEP;
  uint32_t EffectifParClasse;
  uint32_t EffectifMEF;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_MEF, TypeMEF, KVO_FIELD(Ident), KVO_FIELD(Matricule), KVO_FIELD(Code), KVO_FIELD(Code2),
            KVO_FIELD(Libelle), KVO_FIELD(LibelleLong), KVO_FIELD(NumeroNiveau), KVO_FIELD(NumeroMEFGEP),
            KVO_FIELD(EffectifParClasse), KVO_FIELD(EffectifMEF), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeMEF>;

struct TypeRelationMatiereMEF {
  uint32_t Ident;
  // Its own number for a link that hangs under no other.
  uint32_t NumeroRelationMere;
  uint32_t NumeroMatiere;
  uint32_t NumeroMEF;
  uint32_t NumeroPonderation;
  uint32_t NumeroDiscipline;
  uint32_t Effectif;
  uint32_t EffectifParGroupe;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection;
  bool DepuisVUV;
  bool Desactivee;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_RelationMatiereMEF, TypeRelationMatiereMEF, KVO_FIELD(Ident), KVO_FIELD(NumeroRelationMere),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(NumeroMEF), KVO_FIELD(NumeroPonderation), KVO_FIELD(NumeroDiscipline),
            KVO_FIELD(Effectif), KVO_FIELD(EffectifParGroupe), KVO_FIELD(DureeMinimum), KVO_FIELD(DureeMaximum),
            KVO_FIELD(DureeDedoublee), KVO_FIELD(DureeClasseEtablissement), KVO_FIELD(DureeDedoubleeEtablissement),
            KVO_FIELD(DureeReduiteEtablissement), KVO_FIELD(ModaliteDElection), KVO_FIELD(DepuisVUV),
            KVO_FIELD(Desactivee), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeRelationMatiereMEF>;

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroRelationMere;
  uint32_t NumeroRelationFille;
};
KVO_ARTICLE(TableKVO_RelationRelationsMatiereMEF, TypeRelationRelationsMatiereMEF, KVO_FIELD(Ident),
            KVO_FIELD(NumeroRelationMere), KVO_FIELD(NumeroRelationFille))
extern template class TXiClientServeur<TypeRelationRelationsMatiereMEF>;

// The durations count half places of the grid; 0 is not given.
struct TypeRelationMatiereMEFGEP {
  uint32_t Ident;
  uint32_t NumeroMatiere;
  uint32_t NumeroMEF;
  uint32_t DureeService;
  uint32_t DureeMinimum;
  uint32_t DureeMaximum;
  uint32_t DureeDedoublee;
  TypeModaliteDElection ModaliteDElection;
};
KVO_ARTICLE(TableKVO_RelationMatiereMEFGEP, TypeRelationMatiereMEFGEP, KVO_FIELD(Ident), KVO_FIELD(NumeroMatiere),
            KVO_FIELD(NumeroMEF), KVO_FIELD(DureeService), KVO_FIELD(DureeMinimum), KVO_FIELD(DureeMaximum),
            KVO_FIELD(DureeDedoublee), KVO_FIELD(ModaliteDElection))
extern template class TXiClientServeur<TypeRelationMatiereMEFGEP>;

struct TypeRelationDivisionMEFGEP {
  uint32_t Ident;
  uint32_t NumeroDivision;
  uint32_t NumeroMEF;
};
KVO_ARTICLE(TableKVO_RelationDivisionMEFGEP, TypeRelationDivisionMEFGEP, KVO_FIELD(Ident), KVO_FIELD(NumeroDivision),
            KVO_FIELD(NumeroMEF))
extern template class TXiClientServeur<TypeRelationDivisionMEFGEP>;

template <>
struct TDescriptionRelation<TypeRelationRelationsMatiereMEF> {
  static constexpr TypeDescriptionIndexDe<TypeRelationRelationsMatiereMEF> Indexes[] = {
      {2, false, {"NumeroRelationMere", "NumeroRelationFille"}}, {3, true, {"NumeroRelationFille"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroRelationFille", 0, false},
                                                            {"NumeroRelationMere", 0, false}};
};
template <>
struct TDescriptionRelation<TypeRelationMatiereMEFGEP> {
  static constexpr TypeDescriptionIndexDe<TypeRelationMatiereMEFGEP> Indexes[] = {
      {2, true, {"NumeroMatiere", "NumeroMEF", "ModaliteDElection"}}, {3, false, {"NumeroMEF"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroMatiere", 0, false}, {"NumeroMEF", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationDivisionMEFGEP> {
  static constexpr TypeDescriptionIndexDe<TypeRelationDivisionMEFGEP> Indexes[] = {
      {2, true, {"NumeroDivision", "NumeroMEF"}}, {3, false, {"NumeroMEF", "NumeroDivision"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroDivision", 0, false}, {"NumeroMEF", 1, false}};
};

// --- MEFs

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
  KVO_CLASS(TXiMEF_Base, TXiClientServeur<TypeMEF>)

 public:
  TXiMEF_Base(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau);
  void InitialiserReferencement() override;

  // Both codes must match.
  uint32_t NumeroArticleDesParCodes(const Type_ChaineCourte6& ACode, const Type_ChaineCourte5& ACode2);
  TCardinalDynArray NumerosArticlesDeMEFGEPNumero(uint32_t ANumero);
  // By code.
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);

  TXiMEFGEP* FTableMEFGEP;
  TXiNiveau* FTableNiveau;
  TIndexComparaison<TypeMEF>* FIndexParsParCodes;
  TIndexComparaison<TypeMEF>* FIndexParsParMEFGEP;
  TIndexComparaison<TypeMEF>* FIndexParsParLibelleLong;
  TIndexComparaison<TypeMEF>* FIndexParsParNiveauEtCode;

 protected:
  ~TXiMEF_Base() override = default;
};

class TXiMEF : public TXiMEF_Base {
  KVO_CLASS(TXiMEF, TXiMEF_Base)

 public:
  TXiMEF(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau, TParametresPrevisionnel* AParamPrevisionnels)
      : TXiMEF_Base(ATableMEFGEP, ATableNiveau), FParametresPrevisionnel(AParamPrevisionnels) {}
  static TXiMEF* CreerTableIndexee(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau,
                                   TParametresPrevisionnel* AParamPrevisionnels) {
    return Create<TXiMEF>(ATableMEFGEP, ATableNiveau, AParamPrevisionnels);
  }
  uint32_t NumeroNiveau(uint32_t ANumeroMEF) const;
  uint32_t NumeroMEFDeMEFGEPNumero(uint32_t ANumeroMEFGEP);
  // The forecast block's pupils per class.
  void InitialiserArticle(TypeMEF& AArticle) override;

  TParametresPrevisionnel* FParametresPrevisionnel;

 protected:
  ~TXiMEF() override = default;
};

// --- subject-MEF links

class TXiRelationMatiereMEF_Base : public TXiClientServeur<TypeRelationMatiereMEF> {
  KVO_CLASS(TXiRelationMatiereMEF_Base, TXiClientServeur<TypeRelationMatiereMEF>)

 public:
  TXiRelationMatiereMEF_Base(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiMEF* ATableMEF,
                             TXiPonderation* ATablePonderation);
  void InitialiserReferencement() override;

  // By MEF, election mode, mother.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // By subject, election mode, weighting, the establishment's durations.
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeRelationMereNumero(uint32_t ANumero);

  TXiDiscipline* FTableDiscipline;
  TXiMatiere* FTableMatiere;
  TXiMEF* FTableMEF;
  TXiPonderation* FTablePonderation;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexParMEFMatiereModaliteEtMere;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexParMatiereMEFModaliteEtMere;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexParMEFMatiereEtModalite;
  TIndexComparaison<TypeRelationMatiereMEF>* FIndexParMEFMatieModalPondeEtDurees;

 protected:
  ~TXiRelationMatiereMEF_Base() override = default;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  KVO_CLASS(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)

 public:
  TXiRelationMatiereMEF(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiMEF* ATableMEF,
                        TXiPonderation* ATablePonderation, TParametresPrevisionnel* AParamPrevisionnels)
      : TXiRelationMatiereMEF_Base(ATableDiscipline, ATableMatiere, ATableMEF, ATablePonderation),
        FParametresPrevisionnel(AParamPrevisionnels) {}
  static TXiRelationMatiereMEF* CreerTableIndexee(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere,
                                                  TXiMEF* ATableMEF, TXiPonderation* ATablePonderation,
                                                  TParametresPrevisionnel* AParamPrevisionnels) {
    return Create<TXiRelationMatiereMEF>(ATableDiscipline, ATableMatiere, ATableMEF, ATablePonderation,
                                         AParamPrevisionnels);
  }

  TCardinalDynArray NumerosArticlesDeMEFNumeroEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif);
  TCardinalDynArray NumerosArticlesDeMatiereNumeroDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                    uint32_t AEffectifParGroupe);
  TCardinalDynArray NumerosArticlesDeMatiereNumeroDeDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline);
  // The mother link's subject and the link's own; both 0 for an unknown link.
  void MatieresDeRelationMatiereMEF(uint32_t ANumero, uint32_t& ANoMatiere, uint32_t& ANoSousMatiere) const;
  // The neutral weighting, no discipline, the forecast block's pupils per group.
  void InitialiserArticle(TypeRelationMatiereMEF& AArticle) override;

  TParametresPrevisionnel* FParametresPrevisionnel;

 protected:
  ~TXiRelationMatiereMEF() override = default;
};

// --- mother-daughter pairs of subject-MEF links (a daughter has one mother)

class TXiRelationRelationsMatiereMEF_Base : public TXiRelation_Base<TypeRelationRelationsMatiereMEF> {
  KVO_CLASS(TXiRelationRelationsMatiereMEF_Base, TXiRelation_Base<TypeRelationRelationsMatiereMEF>)

 public:
  explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ATableRelationMatiereMEF);

  uint32_t NumeroArticleDeRelationFilleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeRelationFilleNumero(uint32_t ANumero);
  // By daughter.
  TCardinalDynArray NumerosArticlesDeRelationMereNumero(uint32_t ANumero);

  TXiRelationMatiereMEF* FTableRelationMatiereMEF;
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* FIndexParMereEtFille;
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* FIndexParFille;

 protected:
  ~TXiRelationRelationsMatiereMEF_Base() override = default;
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  KVO_CLASS(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)

 public:
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;
  static TXiRelationRelationsMatiereMEF* CreerTableIndexee(TXiRelationMatiereMEF* ATableRelationMatiereMEF) {
    return Create<TXiRelationRelationsMatiereMEF>(ATableRelationMatiereMEF);
  }
  uint32_t NombreFillesDeRelationMatiereMEFNumero(uint32_t ANumero) {
    return uint32_t(NumerosArticlesDeRelationMereNumero(ANumero).size());
  }
  // A link that is its own mother and the mother of no pair.
  bool RelationMereSansFille(uint32_t ANumero);
  // The MEF's links (index 4 order): without AAvecMeres those that are
  // mothers of a pair are left out, without AAvecDesactive the deactivated.
  EnsembleCardinal EnsembleRelationMatiereMEFDeMEFNumero(uint32_t ANumeroMEF, bool AAvecMeres, bool AAvecDesactive);

 protected:
  ~TXiRelationRelationsMatiereMEF() override = default;
};

// --- the VUV programme of the VUV MEFs

class TXiRelationMatiereMEFGEP_Base : public TXiRelation_Base<TypeRelationMatiereMEFGEP> {
  KVO_CLASS(TXiRelationMatiereMEFGEP_Base, TXiRelation_Base<TypeRelationMatiereMEFGEP>)

 public:
  TXiRelationMatiereMEFGEP_Base(TXiMatiereVUV* ATableMatiereVUV, TXiMEFGEP* ATableMEFGEP);

  uint32_t NumeroArticleDeMatiereGEPMEFGEPEtModalite(uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                                     TypeModaliteDElection AModalite);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);

  TXiMatiereVUV* FTableMatiereVUV;
  TXiMEFGEP* FTableMEFGEP;
  TIndexComparaison<TypeRelationMatiereMEFGEP>* FIndexParMatiereGEPMEFGEPEtModalite;
  TIndexComparaison<TypeRelationMatiereMEFGEP>* FIndexParMEFGEP;

 protected:
  ~TXiRelationMatiereMEFGEP_Base() override = default;
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
  KVO_CLASS(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)

 public:
  using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;
  static TXiRelationMatiereMEFGEP* CreerTableIndexee(TXiMatiereVUV* ATableMatiereVUV, TXiMEFGEP* ATableMEFGEP) {
    return Create<TXiRelationMatiereMEFGEP>(ATableMatiereVUV, ATableMEFGEP);
  }

 protected:
  ~TXiRelationMatiereMEFGEP() override = default;
};

// --- the VUV MEFs of the VUV divisions

class TXiRelationDivisionMEFGEP_Base : public TXiRelation_Base<TypeRelationDivisionMEFGEP> {
  KVO_CLASS(TXiRelationDivisionMEFGEP_Base, TXiRelation_Base<TypeRelationDivisionMEFGEP>)

 public:
  TXiRelationDivisionMEFGEP_Base(TXiDivisionVUV* ATableDivisionVUV, TXiMEFGEP* ATableMEFGEP);

  uint32_t NumeroArticleDeDivisionVUVEtMEFGEP(uint32_t ANumeroDivision, uint32_t ANumeroMEF);
  TCardinalDynArray NumerosArticlesDeDivisionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);
  // Ascending, each once.
  TCardinalDynArray NumerosMEFDeDivisionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosDivisionsDeMEFNumero(uint32_t ANumero);

  TXiDivisionVUV* FTableDivisionVUV;
  TXiMEFGEP* FTableMEFGEP;
  TIndexComparaison<TypeRelationDivisionMEFGEP>* FIndexParDivisionVUVEtMEFGEP;
  TIndexComparaison<TypeRelationDivisionMEFGEP>* FIndexParMEFGEPEtDivisionVUV;

 protected:
  ~TXiRelationDivisionMEFGEP_Base() override = default;
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
  KVO_CLASS(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)

 public:
  using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;
  static TXiRelationDivisionMEFGEP* CreerTableIndexee(TXiDivisionVUV* ATableDivisionVUV, TXiMEFGEP* ATableMEFGEP) {
    return Create<TXiRelationDivisionMEFGEP>(ATableDivisionVUV, ATableMEFGEP);
  }

 protected:
  ~TXiRelationDivisionMEFGEP() override = default;
};

}  // namespace kvo
