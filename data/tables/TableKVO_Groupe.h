#pragma once
// The groups and their components: whole classes and parts of classes,
// named by (kind, number). The group with an empty name is built in; a
// group with no component is empty.
#include <cstdint>

#include "core/containers/Type_Collections_GenreRessource.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_GroupeVUV.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

struct TypeGroupe {
  uint32_t Ident;
  Type_ChaineCourte16 Nom;
  uint32_t Effectif;
  bool CreeParRepartition;
  uint32_t NumeroNiveau;
  uint32_t NumeroGroupeVUV;
  Type_ChaineCourte16 NomGroupeVUV;
  bool EstExtrait;
  uint32_t NumeroContrat;
  Type_ChaineCourte16 NomQUIRANE;
};
KVO_ARTICLE(TableKVO_Groupe, TypeGroupe, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Effectif),
            KVO_FIELD(CreeParRepartition), KVO_FIELD(NumeroNiveau), KVO_FIELD(NumeroGroupeVUV),
            KVO_FIELD(NomGroupeVUV), KVO_FIELD(EstExtrait), KVO_FIELD(NumeroContrat), KVO_FIELD(NomQUIRANE))
extern template class TXiClientServeur<TypeGroupe>;

struct TypeRelationGroupeComposante {
  uint32_t Ident;
  uint32_t NumeroGroupe;
  uint32_t NumeroComposante;
  TypeGenreRessource GenreComposante;
};
KVO_ARTICLE(TableKVO_RelationGroupeComposante, TypeRelationGroupeComposante, KVO_FIELD(Ident),
            KVO_FIELD(NumeroGroupe), KVO_FIELD(NumeroComposante), KVO_FIELD(GenreComposante))
extern template class TXiClientServeur<TypeRelationGroupeComposante>;

namespace detail {
inline const TTypeInfo* InfoGenreComposante() { return TypeInfo<TypeGenreRessource>(); }
}  // namespace detail

template <>
struct TDescriptionRelation<TypeRelationGroupeComposante> {
  static constexpr TypeDescriptionIndexDe<TypeRelationGroupeComposante> Indexes[] = {
      {2, true, {"NumeroGroupe", "GenreComposante", "NumeroComposante"}},
      {3, false, {"GenreComposante", "NumeroComposante", "NumeroGroupe"}}};
  // Tables: classes, groups, parts (the components through the kind registry).
  static constexpr TypeDescriptionReference References[] = {
      {"NumeroGroupe", 1, false},
      {"NumeroComposante", 0, false, TypeGenreReferenceRelation::grrParGenre, "GenreComposante",
       &detail::InfoGenreComposante}};
};

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
  KVO_CLASS(TXiGroupe_Base, TXiClientServeur<TypeGroupe>)

 public:
  TXiGroupe_Base(TXiContrat* ATableContrat, TXiGroupeVUV* ATableGroupeVUV, TXiNiveau* ATableNiveau);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNom(const Type_ChaineCourte16& ANom);
  TCardinalDynArray NumerosArticlesDeGroupeVUVNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDeContratNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);

  TXiContrat* FTableContrat;
  TXiGroupeVUV* FTableGroupeVUV;
  TXiNiveau* FTableNiveau;
  TIndexComparaison<TypeGroupe>* FIndexParNom;
  TIndexComparaison<TypeGroupe>* FIndexParExtraitEtNom;
  TIndexComparaison<TypeGroupe>* FIndexParGroupeVUV;

 protected:
  ~TXiGroupe_Base() override = default;
};

class TXiGroupe : public TXiGroupe_Base {
  KVO_CLASS(TXiGroupe, TXiGroupe_Base)

 public:
  using TXiGroupe_Base::TXiGroupe_Base;
  static TXiGroupe* CreerTableIndexee(TXiContrat* ATableContrat, TXiGroupeVUV* ATableGroupeVUV,
                                      TXiNiveau* ATableNiveau) {
    return Create<TXiGroupe>(ATableContrat, ATableGroupeVUV, ATableNiveau);
  }
  uint32_t NumeroParNom(const Type_ChaineCourte16& ANom) { return NumeroArticleDeNom(ANom); }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }
  void Assign(TXiGroupe* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  // No level, no VUV group, the empty contract.
  void InitialiserArticle(TypeGroupe& AArticle) override;

 protected:
  ~TXiGroupe() override = default;
  uint32_t FNumeroArticleVide = 0;
};

class TXiRelationGroupeComposante_Base : public TXiRelation_Base<TypeRelationGroupeComposante> {
  KVO_CLASS(TXiRelationGroupeComposante_Base, TXiRelation_Base<TypeRelationGroupeComposante>)

 public:
  TXiRelationGroupeComposante_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe,
                                   TXiPartieDeClasse* ATablePartieDeClasse);

  uint32_t NumeroArticleDeGroupeEtComposante(uint32_t ANumeroGroupe, TypeGenreRessource AGenreComposante,
                                             uint32_t ANumeroComposante);
  TCardinalDynArray NumerosArticlesDeGroupeNumero(uint32_t ANumero);
  // By group.
  TCardinalDynArray NumerosArticlesDeComposanteNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);

  TXiClasse* FTableClasse;
  TXiGroupe* FTableGroupe;
  TXiPartieDeClasse* FTablePartieDeClasse;
  TIndexComparaison<TypeRelationGroupeComposante>* FIndexParGroupeEtComposante;
  TIndexComparaison<TypeRelationGroupeComposante>* FIndexParComposanteEtGroupe;

 protected:
  ~TXiRelationGroupeComposante_Base() override = default;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  KVO_CLASS(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)

 public:
  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;
  static TXiRelationGroupeComposante* CreerTableIndexee(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe,
                                                        TXiPartieDeClasse* ATablePartieDeClasse) {
    return Create<TXiRelationGroupeComposante>(ATableClasse, ATableGroupe, ATablePartieDeClasse);
  }

  bool LeGroupeNumeroALaComposanteDuGenreNumero(uint32_t ANumeroGroupe, TypeGenreRessource AGenreComposante,
                                                uint32_t ANumeroComposante) {
    return NumeroArticleDeGroupeEtComposante(ANumeroGroupe, AGenreComposante, ANumeroComposante) != 0;
  }
  bool EstGroupeVide(uint32_t ANumeroGroupe);
  // Classes first, then parts, each ascending.
  ListeGenreRessource ListeComposantesDuGroupe(uint32_t ANumeroGroupe);
  EnsembleGenreRessource EnsembleComposantesDuGroupe(uint32_t ANumeroGroupe);
  TCardinalDynArray NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource AGenre, uint32_t ANumeroGroupe);
  TCardinalDynArray NumerosClassesDeGroupeNumero(uint32_t ANumeroGroupe) {
    return NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource::Classe, ANumeroGroupe);
  }
  TCardinalDynArray NumerosPartiesDeGroupeNumero(uint32_t ANumeroGroupe) {
    return NumerosComposantesDuGenreDeGroupeNumero(TypeGenreRessource::PartieDivision, ANumeroGroupe);
  }
  // The classes, whole or through a part (0 for a part that no longer exists).
  EnsembleCardinal EnsembleClassesDeComposantesDeGroupeNumero(uint32_t ANumeroGroupe);
  TCardinalDynArray ListeGroupesDeComposante(TypeGenreRessource AGenre, uint32_t ANumero);
  ListeGenreRessource ListeGroupesDeComposanteNumeroDuGenre(TypeGenreRessource AGenreComposante,
                                                            uint32_t ANumeroComposante);

 protected:
  ~TXiRelationGroupeComposante() override = default;
};

}  // namespace kvo
