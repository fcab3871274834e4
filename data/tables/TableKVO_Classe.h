#pragma once
// The classes, the pedagogical weight of each subject in a class and the
// MEFs a class holds. The class with an empty name is built in. A class
// names two principal teachers, the empty teacher standing for none.
#include <cstdint>

#include "data/objects/ParametresGrille.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_ContraintesClasse.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_MEF.h"

namespace kvo {

struct TypeClasse {
  uint32_t Ident;
  Type_ChaineCourte16 Nom;
  Type_ChaineCourte40 Infos;
  uint32_t Effectif;
  uint32_t NumeroCalendrier;
  uint32_t NumeroNiveau;
  uint32_t NumeroProfPrincipal;
  uint32_t NumeroProfPrincipal2;
  uint32_t NumeroDivisionVUV;
  Type_ChaineCourte16 NomDivisionVUV;
  bool EstExtraite;
  uint32_t NumeroEtablissement;
  TColor Couleur;
  uint32_t NumeroContraintes;
};
KVO_ARTICLE(TableKVO_Classe, TypeClasse, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Infos), KVO_FIELD(Effectif),
            KVO_FIELD(NumeroCalendrier), KVO_FIELD(NumeroNiveau), KVO_FIELD(NumeroProfPrincipal),
            KVO_FIELD(NumeroProfPrincipal2), KVO_FIELD(NumeroDivisionVUV), KVO_FIELD(NomDivisionVUV),
            KVO_FIELD(EstExtraite), KVO_FIELD(NumeroEtablissement), KVO_FIELD(Couleur), KVO_FIELD(NumeroContraintes))
extern template class TXiClientServeur<TypeClasse>;

struct TypeRelationClasseMatiere {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroMatiere;
  uint32_t Poids;
};
KVO_ARTICLE(TableKVO_RelationClasseMatiere, TypeRelationClasseMatiere, KVO_FIELD(Ident), KVO_FIELD(NumeroClasse),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(Poids))
extern template class TXiClientServeur<TypeRelationClasseMatiere>;

struct TypeRelationClasseMEF {
  uint32_t Ident;
  uint32_t NumeroClasse;
  uint32_t NumeroMEF;
};
KVO_ARTICLE(TableKVO_RelationClasseMEF, TypeRelationClasseMEF, KVO_FIELD(Ident), KVO_FIELD(NumeroClasse),
            KVO_FIELD(NumeroMEF))
extern template class TXiClientServeur<TypeRelationClasseMEF>;

template <>
struct TDescriptionRelation<TypeRelationClasseMatiere> {
  static constexpr TypeDescriptionIndexDe<TypeRelationClasseMatiere> Indexes[] = {
      {2, true, {"NumeroClasse", "NumeroMatiere"}}, {3, false, {"NumeroMatiere", "NumeroClasse"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroClasse", 0, false}, {"NumeroMatiere", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationClasseMEF> {
  static constexpr TypeDescriptionIndexDe<TypeRelationClasseMEF> Indexes[] = {
      {2, true, {"NumeroClasse", "NumeroMEF"}}, {3, false, {"NumeroMEF", "NumeroClasse"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroClasse", 0, false}, {"NumeroMEF", 1, false}};
};

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
  KVO_CLASS(TXiClasse_Base, TXiClientServeur<TypeClasse>)

 public:
  TXiClasse_Base(TXiCalendrier* ATableCalendrier, TXiContraintesClasse* ATableContraintesClasse,
                 TXiDivisionVUV* ATableDivisionVUV, TXiEtablissementBase* ATableEtablissementBase,
                 TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNom(const Type_ChaineCourte16& ANom);
  TCardinalDynArray NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeContraintesNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDEtablissementNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfPrincipalNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfPrincipal2Numero(uint32_t ANumero);

  TXiCalendrier* FTableCalendrier;
  TXiContraintesClasse* FTableContraintesClasse;
  TXiDivisionVUV* FTableDivisionVUV;
  TXiEtablissementBase* FTableEtablissementBase;
  TXiNiveau* FTableNiveau;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeClasse>* FIndexParNom;
  TIndexComparaison<TypeClasse>* FIndexParExtraitEtNom;
  TIndexComparaison<TypeClasse>* FIndexParDivisionVUV;

 protected:
  ~TXiClasse_Base() override = default;
};

class TXiClasse : public TXiClasse_Base {
  KVO_CLASS(TXiClasse, TXiClasse_Base)

 public:
  static constexpr TColor cCouleurNouvelleClasse = 0x0099FFFF;

  TXiClasse(TXiCalendrier* ATableCalendrier, TXiContraintesClasse* ATableContraintesClasse,
            TXiDivisionVUV* ATableDivisionVUV, TXiEtablissementBase* ATableEtablissementBase,
            TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur, TParametresGrille* AParamGrille)
      : TXiClasse_Base(ATableCalendrier, ATableContraintesClasse, ATableDivisionVUV, ATableEtablissementBase,
                       ATableNiveau, ATableProfesseur),
        FParametresGrille(AParamGrille) {}
  static TXiClasse* CreerTableIndexee(TXiCalendrier* ATableCalendrier, TXiContraintesClasse* ATableContraintesClasse,
                                      TXiDivisionVUV* ATableDivisionVUV,
                                      TXiEtablissementBase* ATableEtablissementBase, TXiNiveau* ATableNiveau,
                                      TXiProfesseur* ATableProfesseur, TParametresGrille* AParamGrille) {
    return Create<TXiClasse>(ATableCalendrier, ATableContraintesClasse, ATableDivisionVUV, ATableEtablissementBase,
                             ATableNiveau, ATableProfesseur, AParamGrille);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiClasse* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // The empty teacher as both principals, the main establishment, pale yellow.
  void InitialiserArticle(TypeClasse& AClasse) override;

  // First or second principal: ascending, each once.
  TCardinalDynArray NumerosClassesDontProfNumeroEstPrincipal(uint32_t ANumeroProf);
  uint32_t NumeroEtablissementDeClasseNumero(uint32_t ANumeroClasse) const;
  uint32_t NumeroNiveauDeClasseNumero(uint32_t ANumeroClasse) const;
  // False for an unknown class or a teacher the teachers' table does not hold.
  bool LeProfNumeroEstProfPrincipalDeClasse(uint32_t ANumeroProf, uint32_t ANumeroClasse) const;

  TParametresGrille* FParametresGrille;

 protected:
  ~TXiClasse() override = default;
  uint32_t FNumeroArticleVide = 0;
};

class TXiRelationClasseMatiere_Base : public TXiRelation_Base<TypeRelationClasseMatiere> {
  KVO_CLASS(TXiRelationClasseMatiere_Base, TXiRelation_Base<TypeRelationClasseMatiere>)

 public:
  TXiRelationClasseMatiere_Base(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere);

  uint32_t NumeroArticleDeClasseEtMatiere(uint32_t ANumeroClasse, uint32_t ANumeroMatiere);
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMatieresDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesDeMatiereNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiMatiere* FTableMatiere;
  TIndexComparaison<TypeRelationClasseMatiere>* FIndexParClasseEtMatiere;
  TIndexComparaison<TypeRelationClasseMatiere>* FIndexParMatiereEtClasse;

 protected:
  ~TXiRelationClasseMatiere_Base() override = default;
};

class TXiRelationClasseMatiere : public TXiRelationClasseMatiere_Base {
  KVO_CLASS(TXiRelationClasseMatiere, TXiRelationClasseMatiere_Base)

 public:
  using TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base;
  static TXiRelationClasseMatiere* CreerTableIndexee(TXiClasse* ATableClasse, TXiMatiere* ATableMatiere) {
    return Create<TXiRelationClasseMatiere>(ATableClasse, ATableMatiere);
  }
  uint32_t NumeroParClasseEtMatiere(uint32_t ANumeroClasse, uint32_t ANumeroMatiere) {
    return NumeroArticleDeClasseEtMatiere(ANumeroClasse, ANumeroMatiere);
  }
  // Weight 1.
  void InitialiserArticle(TypeRelationClasseMatiere& ARelation) override {
    inherited::InitialiserArticle(ARelation);
    ARelation.Poids = 1;
  }

 protected:
  ~TXiRelationClasseMatiere() override = default;
};

class TXiRelationClasseMEF_Base : public TXiRelation_Base<TypeRelationClasseMEF> {
  KVO_CLASS(TXiRelationClasseMEF_Base, TXiRelation_Base<TypeRelationClasseMEF>)

 public:
  TXiRelationClasseMEF_Base(TXiClasse* ATableClasse, TXiMEF* ATableMEF);

  uint32_t NumeroArticleDeClasseEtMEF(uint32_t ANumeroClasse, uint32_t ANumeroMEF);
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMEFDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesDeMEFNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiMEF* FTableMEF;
  TIndexComparaison<TypeRelationClasseMEF>* FIndexParClasseEtMEF;
  TIndexComparaison<TypeRelationClasseMEF>* FIndexParMEFEtClasse;

 protected:
  ~TXiRelationClasseMEF_Base() override = default;
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
  KVO_CLASS(TXiRelationClasseMEF, TXiRelationClasseMEF_Base)

 public:
  using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;
  static TXiRelationClasseMEF* CreerTableIndexee(TXiClasse* ATableClasse, TXiMEF* ATableMEF) {
    return Create<TXiRelationClasseMEF>(ATableClasse, ATableMEF);
  }

 protected:
  ~TXiRelationClasseMEF() override = default;
};

}  // namespace kvo
