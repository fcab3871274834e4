#pragma once
// Teachers attached to what they teach and to their groupings: the
// disciplinary poles (the empty pole is built in) with their coordinator and
// members, the subjects of a teacher (main ones first), the levels with their
// order, classes and durations, and the AHE hours counted in a service.
#include <cstdint>

#include "core/objects/Duree.h"
#include "data/shared/TableTav_AHE.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Niveau.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypePoleDisciplinaire {
  uint32_t Ident;
  Type_ChaineCourte30 Libelle;
  uint32_t NumeroCoordinateur;  // 0: none
};
KVO_ARTICLE(TableKVO_PoleDisciplinaire, TypePoleDisciplinaire, KVO_FIELD(Ident), KVO_FIELD(Libelle),
            KVO_FIELD(NumeroCoordinateur))
extern template class TXiClientServeur<TypePoleDisciplinaire>;

struct TypeRelationProfMatiere {
  uint32_t Ident;
  uint32_t NumeroProf;
  uint32_t NumeroMatiere;
  bool MatierePrincipale;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_RelationProfMatiere, TypeRelationProfMatiere, KVO_FIELD(Ident), KVO_FIELD(NumeroProf),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(MatierePrincipale), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeRelationProfMatiere>;

struct TypeRelationProfNiveau {
  uint32_t Ident;
  uint32_t NumeroProf;
  uint32_t NumeroNiveau;
  uint32_t Ordre;
  uint32_t NombreMaxClasses;
  uint32_t NombreClasses;
  TypeDuree DureeNiveau;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_RelationProfNiveau, TypeRelationProfNiveau, KVO_FIELD(Ident), KVO_FIELD(NumeroProf),
            KVO_FIELD(NumeroNiveau), KVO_FIELD(Ordre), KVO_FIELD(NombreMaxClasses), KVO_FIELD(NombreClasses),
            KVO_FIELD(DureeNiveau), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeRelationProfNiveau>;

struct TypeRelationProfPoleDisciplinaire {
  uint32_t Ident;
  uint32_t NumeroProf;
  uint32_t NumeroPole;
};
KVO_ARTICLE(TableKVO_RelationProfPoleDisciplinaire, TypeRelationProfPoleDisciplinaire, KVO_FIELD(Ident),
            KVO_FIELD(NumeroProf), KVO_FIELD(NumeroPole))
extern template class TXiClientServeur<TypeRelationProfPoleDisciplinaire>;

struct TypeRelationProfAHE {
  uint32_t Ident;
  uint32_t NumeroAHE;
  uint32_t NumeroProfesseur;
  TypeDuree DureeAHE;
};
KVO_ARTICLE(TableKVO_RelationProfAHE, TypeRelationProfAHE, KVO_FIELD(Ident), KVO_FIELD(NumeroAHE),
            KVO_FIELD(NumeroProfesseur), KVO_FIELD(DureeAHE))
extern template class TXiClientServeur<TypeRelationProfAHE>;

template <>
struct TDescriptionRelation<TypePoleDisciplinaire> {
  static constexpr TypeDescriptionIndexDe<TypePoleDisciplinaire> Indexes[] = {{2, true, {"Libelle"}},
                                                                              {3, false, {"NumeroCoordinateur"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCoordinateur", 0, true}};
};
template <>
struct TDescriptionRelation<TypeRelationProfMatiere> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfMatiere> Indexes[] = {
      {2, false, {"NumeroProf", "!MatierePrincipale", "NumeroMatiere"}}, {3, true, {"NumeroMatiere", "NumeroProf"}}};
  // tables: subjects, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroMatiere", 0, false}, {"NumeroProf", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationProfNiveau> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfNiveau> Indexes[] = {
      {2, true, {"NumeroProf", "NumeroNiveau"}},
      {3, false, {"NumeroNiveau", "Ordre", "NumeroProf"}},
      {4, false, {"NumeroProf", "Ordre", "NumeroNiveau"}}};
  // tables: levels, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroNiveau", 0, false}, {"NumeroProf", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationProfPoleDisciplinaire> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfPoleDisciplinaire> Indexes[] = {
      {2, true, {"NumeroPole", "NumeroProf"}}, {3, false, {"NumeroProf", "NumeroPole"}}};
  // tables: poles, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroPole", 0, false}, {"NumeroProf", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationProfAHE> {
  static constexpr TypeDescriptionIndexDe<TypeRelationProfAHE> Indexes[] = {
      {2, true, {"NumeroProfesseur", "NumeroAHE"}}};
  // tables: AHE, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroAHE", 0, false},
                                                            {"NumeroProfesseur", 1, false}};
};

// --- poles

class TXiPoleDisciplinaire_Base : public TXiRelation_Base<TypePoleDisciplinaire> {
  KVO_CLASS(TXiPoleDisciplinaire_Base, TXiRelation_Base<TypePoleDisciplinaire>)

 public:
  explicit TXiPoleDisciplinaire_Base(TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte30& ALibelle);
  TCardinalDynArray NumerosArticlesDeCoordinateurNumero(uint32_t ANumero);

  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypePoleDisciplinaire>* FIndexParLibelle;
  TIndexComparaison<TypePoleDisciplinaire>* FIndexParCoordinateur;

 protected:
  ~TXiPoleDisciplinaire_Base() override = default;
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
  KVO_CLASS(TXiPoleDisciplinaire, TXiPoleDisciplinaire_Base)

 public:
  using TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base;
  static TXiPoleDisciplinaire* CreerTableIndexee(TXiProfesseur* ATableProfesseur) {
    return Create<TXiPoleDisciplinaire>(ATableProfesseur);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiPoleDisciplinaire* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }

 protected:
  ~TXiPoleDisciplinaire() override = default;
  uint32_t FNumeroArticleVide = 0;
};

// The translation keys of the three example poles, in creation order.
inline constexpr const char* cClesPolesExemples[] = {"WinPoleDisciplinaireArtistique", "WinPoleDisciplinaireLitteraire",
                                                     "WinPoleDisciplinaireScientifique"};

// --- teachers' subjects

class TXiRelationProfMatiere_Base : public TXiRelation_Base<TypeRelationProfMatiere> {
  KVO_CLASS(TXiRelationProfMatiere_Base, TXiRelation_Base<TypeRelationProfMatiere>)

 public:
  TXiRelationProfMatiere_Base(TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDeMatiereEtProfesseur(uint32_t ANumeroMatiere, uint32_t ANumeroProf);
  // By teacher.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  // Main subjects first, then by subject.
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfsDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMatieresDeProfNumero(uint32_t ANumero);

  TXiMatiere* FTableMatiere;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationProfMatiere>* FIndexParProfesseurEtMatierePrincipale;
  TIndexComparaison<TypeRelationProfMatiere>* FIndexParMatiereEtProfesseur;

 protected:
  ~TXiRelationProfMatiere_Base() override = default;
};

class TXiRelationProfMatiere : public TXiRelationProfMatiere_Base {
  KVO_CLASS(TXiRelationProfMatiere, TXiRelationProfMatiere_Base)

 public:
  using TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base;
  static TXiRelationProfMatiere* CreerTableIndexee(TXiMatiere* ATableMatiere, TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationProfMatiere>(ATableMatiere, ATableProfesseur);
  }
  uint32_t NumeroParProfEtMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
    return NumeroArticleDeMatiereEtProfesseur(ANumeroMatiere, ANumeroProfesseur);
  }

 protected:
  ~TXiRelationProfMatiere() override = default;
};

// --- teachers' levels

class TXiRelationProfNiveau_Base : public TXiRelation_Base<TypeRelationProfNiveau> {
  KVO_CLASS(TXiRelationProfNiveau_Base, TXiRelation_Base<TypeRelationProfNiveau>)

 public:
  TXiRelationProfNiveau_Base(TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDeProfEtNiveau(uint32_t ANumeroProf, uint32_t ANumeroNiveau);
  // By order, then teacher.
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);
  // By order, then level.
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
  // By level number, not by order.
  TCardinalDynArray NumerosNiveauxDeProfNumero(uint32_t ANumero);
  // By order, then teacher.
  TCardinalDynArray NumerosProfsDeNiveauNumero(uint32_t ANumero);

  TXiNiveau* FTableNiveau;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationProfNiveau>* FIndexParProfEtNiveau;
  TIndexComparaison<TypeRelationProfNiveau>* FIndexParNiveauOrdreEtProf;
  TIndexComparaison<TypeRelationProfNiveau>* FIndexParProfOrdreEtNiveau;

 protected:
  ~TXiRelationProfNiveau_Base() override = default;
};

class TXiRelationProfNiveau : public TXiRelationProfNiveau_Base {
  KVO_CLASS(TXiRelationProfNiveau, TXiRelationProfNiveau_Base)

 public:
  using TXiRelationProfNiveau_Base::TXiRelationProfNiveau_Base;
  static TXiRelationProfNiveau* CreerTableIndexee(TXiNiveau* ATableNiveau, TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationProfNiveau>(ATableNiveau, ATableProfesseur);
  }
  uint32_t NumeroArticleParProfEtNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) {
    return NumeroArticleDeProfEtNiveau(ANumeroProfesseur, ANumeroNiveau);
  }

 protected:
  ~TXiRelationProfNiveau() override = default;
};

// --- teachers in poles

class TXiRelationProfPoleDisciplinaire_Base : public TXiRelation_Base<TypeRelationProfPoleDisciplinaire> {
  KVO_CLASS(TXiRelationProfPoleDisciplinaire_Base, TXiRelation_Base<TypeRelationProfPoleDisciplinaire>)

 public:
  TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire* ATablePoleDisciplinaire,
                                        TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDePoleEtProfesseur(uint32_t ANumeroPole, uint32_t ANumeroProf);
  TCardinalDynArray NumerosArticlesDePoleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfsDePoleNumero(uint32_t ANumero);
  TCardinalDynArray NumerosPolesDeProfNumero(uint32_t ANumero);

  TXiPoleDisciplinaire* FTablePoleDisciplinaire;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* FIndexParPoleEtProfesseur;
  TIndexComparaison<TypeRelationProfPoleDisciplinaire>* FIndexParProfesseurEtPole;

 protected:
  ~TXiRelationProfPoleDisciplinaire_Base() override = default;
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
  KVO_CLASS(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)

 public:
  using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;
  static TXiRelationProfPoleDisciplinaire* CreerTableIndexee(TXiPoleDisciplinaire* ATablePoleDisciplinaire,
                                                             TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationProfPoleDisciplinaire>(ATablePoleDisciplinaire, ATableProfesseur);
  }

 protected:
  ~TXiRelationProfPoleDisciplinaire() override = default;
};

// --- AHE hours of teachers

class TXiRelationProfAHE_Base : public TXiRelation_Base<TypeRelationProfAHE> {
  KVO_CLASS(TXiRelationProfAHE_Base, TXiRelation_Base<TypeRelationProfAHE>)

 public:
  TXiRelationProfAHE_Base(TXiAHE* ATableAHE, TXiProfesseur* ATableProfesseur);

  uint32_t NumeroArticleDeProfEtAHE(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE);
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(uint32_t ANumero);
  // By a scan: no index has the AHE first.
  TCardinalDynArray NumerosArticlesDAHENumero(uint32_t ANumero);
  TCardinalDynArray NumerosAHEDeProfesseurNumero(uint32_t ANumero);

  TXiAHE* FTableAHE;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationProfAHE>* FIndexParProfEtAHE;

 protected:
  ~TXiRelationProfAHE_Base() override = default;
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
  KVO_CLASS(TXiRelationProfAHE, TXiRelationProfAHE_Base)

 public:
  using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;
  static TXiRelationProfAHE* CreerTableIndexee(TXiAHE* ATableAHE, TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationProfAHE>(ATableAHE, ATableProfesseur);
  }

 protected:
  ~TXiRelationProfAHE() override = default;
};

}  // namespace kvo
