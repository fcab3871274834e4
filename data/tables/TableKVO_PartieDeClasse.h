#pragma once
// The partitions of the classes, their parts and the links between parts.
// A part outside any partition has partition 0: all of them share one name
// space, whatever their class. Links are written in both directions by
// whoever links two parts; the queries read one direction. The part with an
// empty name, no partition and the empty class is built in.
#include <cstdint>

#include "data/tables/TableKVO_Classe.h"

namespace kvo {

KVO_ENUM(TypeGenreGenerationAutomatiquePartie, uint8_t, GAPAucun, GAPMatiere, GAPDedoublement, GAPUnTiersDeuxTiers,
         GAPFillesGarcons, GAPAutre)
KVO_ENUM(TypeFantomitudePartie, uint8_t, fPartieNonFantome, fPartieFantomeSubstituableClasse,
         fPartieFantomeCarToutesSoeursEnsembles)

struct TypePartition {
  uint32_t Ident;
  Type_ChaineCourte12 Nom;
  uint32_t NumeroClasse;
  TColor CouleurParties;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
};
KVO_ARTICLE(TableKVO_Partition, TypePartition, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroClasse),
            KVO_FIELD(CouleurParties), KVO_FIELD(GenerationAutomatique))
extern template class TXiClientServeur<TypePartition>;

struct TypePartieDeClasse {
  uint32_t Ident;
  Type_ChaineCourte16 Nom;
  uint32_t Effectif;
  bool HorsEnseignement;
  uint32_t NumeroClasse;
  uint32_t NumeroPartition;
  uint32_t NumeroDivisionVUV;
  Type_ChaineCourte16 NomDivisionVUV;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique;
  uint32_t ValeurGeneration;
  // Computed by the program, never stored: every part read starts ordinary.
  TypeFantomitudePartie Fantomitude;
};
KVO_ARTICLE(TableKVO_PartieDeClasse, TypePartieDeClasse, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Effectif),
            KVO_FIELD(HorsEnseignement), KVO_FIELD(NumeroClasse), KVO_FIELD(NumeroPartition),
            KVO_FIELD(NumeroDivisionVUV), KVO_FIELD(NomDivisionVUV), KVO_FIELD(GenerationAutomatique),
            KVO_FIELD(ValeurGeneration), KVO_FIELD(Fantomitude))
extern template class TXiClientServeur<TypePartieDeClasse>;

struct TypeRelationPartiesDeClasse {
  uint32_t Ident;
  uint32_t NumeroPartie1;
  uint32_t NumeroPartie2;
  bool Obligatoire;
  bool CreationManuelle;
};
KVO_ARTICLE(TableKVO_RelationPartiesDeClasse, TypeRelationPartiesDeClasse, KVO_FIELD(Ident), KVO_FIELD(NumeroPartie1),
            KVO_FIELD(NumeroPartie2), KVO_FIELD(Obligatoire), KVO_FIELD(CreationManuelle))
extern template class TXiClientServeur<TypeRelationPartiesDeClasse>;

template <>
struct TDescriptionRelation<TypeRelationPartiesDeClasse> {
  static constexpr TypeDescriptionIndexDe<TypeRelationPartiesDeClasse> Indexes[] = {
      {2, true, {"NumeroPartie1", "NumeroPartie2"}}, {3, false, {"NumeroPartie2", "NumeroPartie1"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroPartie1", 0, false},
                                                            {"NumeroPartie2", 0, false}};
};

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
  KVO_CLASS(TXiPartition_Base, TXiClientServeur<TypePartition>)

 public:
  explicit TXiPartition_Base(TXiClasse* ATableClasse);
  void InitialiserReferencement() override;
  uint32_t NumeroArticleDeClasseEtNom(uint32_t ANumeroClasse, const Type_ChaineCourte12& ANom);
  // By name.
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TIndexComparaison<TypePartition>* FIndexParClasseEtNom;
  TIndexComparaison<TypePartition>* FIndexParGenerationAutomatique;

 protected:
  ~TXiPartition_Base() override = default;
};

class TXiPartition : public TXiPartition_Base {
  KVO_CLASS(TXiPartition, TXiPartition_Base)

 public:
  using TXiPartition_Base::TXiPartition_Base;
  static TXiPartition* CreerTableIndexee(TXiClasse* ATableClasse) { return Create<TXiPartition>(ATableClasse); }
  uint32_t NumeroClasse(uint32_t ANumeroPartition) const;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatiquePartitionNumero(uint32_t ANumeroPartition) const;
  // The empty class, made by the user.
  void InitialiserArticle(TypePartition& APartition) override;

 protected:
  ~TXiPartition() override = default;
};

class TXiPartieDeClasse_Base : public TXiClientServeur<TypePartieDeClasse> {
  KVO_CLASS(TXiPartieDeClasse_Base, TXiClientServeur<TypePartieDeClasse>)

 public:
  // The subjects are reached through the kind registry of
  // TypeGenreGenerationAutomatiquePartie.
  TXiPartieDeClasse_Base(TXiClasse* ATableClasse, TXiDivisionVUV* ATableDivisionVUV, TXiMatiere* ATableMatiere,
                         TXiPartition* ATablePartition);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDePartitionEtNom(uint32_t ANumeroPartition, const Type_ChaineCourte16& ANom);
  // By name.
  TCardinalDynArray NumerosArticlesDePartitionNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeDivisionVUVNumero(uint32_t ANumero);
  // The parts generated for that subject (GAPMatiere only), by a scan.
  TCardinalDynArray NumerosArticlesDeValeurGenerationNumero(uint32_t ANumero);

  TXiClasse* FTableClasse;
  TXiDivisionVUV* FTableDivisionVUV;
  TXiMatiere* FTableMatiere;
  TXiPartition* FTablePartition;
  TIndexComparaison<TypePartieDeClasse>* FIndexParPartitionEtNom;
  TIndexComparaison<TypePartieDeClasse>* FIndexParClasse;
  TIndexComparaison<TypePartieDeClasse>* FIndexParDivisionVUV;

 protected:
  ~TXiPartieDeClasse_Base() override = default;
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base {
  KVO_CLASS(TXiPartieDeClasse, TXiPartieDeClasse_Base)

 public:
  using TXiPartieDeClasse_Base::TXiPartieDeClasse_Base;
  static TXiPartieDeClasse* CreerTableIndexee(TXiClasse* ATableClasse, TXiDivisionVUV* ATableDivisionVUV,
                                              TXiMatiere* ATableMatiere, TXiPartition* ATablePartition) {
    return Create<TXiPartieDeClasse>(ATableClasse, ATableDivisionVUV, ATableMatiere, ATablePartition);
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }
  void Assign(TXiPartieDeClasse* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // No class (its creator sets one), no partition, made by the user.
  void InitialiserArticle(TypePartieDeClasse& APartie) override;

  // The parts of the class (index 3 order) outside that partition.
  TCardinalDynArray ListeDeClasseNumeroHorsPartition(uint32_t ANumeroClasse, uint32_t ANumeroPartition);
  uint32_t NumeroClasseDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const;
  uint32_t NumeroPartitionDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const;

 protected:
  ~TXiPartieDeClasse() override = default;
  uint32_t FNumeroArticleVide = 0;
};

class TXiRelationPartiesDeClasse_Base : public TXiRelation_Base<TypeRelationPartiesDeClasse> {
  KVO_CLASS(TXiRelationPartiesDeClasse_Base, TXiRelation_Base<TypeRelationPartiesDeClasse>)

 public:
  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* ATablePartieDeClasse);

  uint32_t NumeroArticleDeParties1Et2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);
  TCardinalDynArray NumerosArticlesDePartie1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePartie2Numero(uint32_t ANumero);
  TCardinalDynArray NumerosPartie2sDePartie1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosPartie1sDePartie2Numero(uint32_t ANumero);

  TXiPartieDeClasse* FTablePartieDeClasse;
  TIndexComparaison<TypeRelationPartiesDeClasse>* FIndexParParties1Et2;
  TIndexComparaison<TypeRelationPartiesDeClasse>* FIndexParParties2Et1;

 protected:
  ~TXiRelationPartiesDeClasse_Base() override = default;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  KVO_CLASS(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)

 public:
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;
  static TXiRelationPartiesDeClasse* CreerTableIndexee(TXiPartieDeClasse* ATablePartieDeClasse) {
    return Create<TXiRelationPartiesDeClasse>(ATablePartieDeClasse);
  }
  uint32_t NumeroDePartie1Et2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    return NumeroArticleDeParties1Et2(ANumeroPartie1, ANumeroPartie2);
  }
  TCardinalDynArray ListePartiesLiees(uint32_t ANumeroPartie) { return NumerosPartie2sDePartie1Numero(ANumeroPartie); }
  bool PartiesLiees(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    return NumeroArticleDeParties1Et2(ANumeroPartie1, ANumeroPartie2) != 0;
  }
  // (1, 2) then (2, 1), those that exist.
  TCardinalDynArray NumerosArticlesDePartie1ET2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);
  // As first part, then as second part, repeats kept.
  TCardinalDynArray NumerosArticleDePartie1OU2(uint32_t ANumero);

 protected:
  ~TXiRelationPartiesDeClasse() override = default;
};

}  // namespace kvo
