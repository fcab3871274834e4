#pragma once
// The kinds of establishment (college, lycée and the users' own), with one
// built-in empty kind. A built-in kind is one whose origin is built in,
// whoever registered it.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationGenreEtablissement, uint8_t, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee)

struct TypeGenreEtablissement {
  uint32_t Ident;
  TypeOrigineCreationGenreEtablissement OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_GenreEtablissement, TypeGenreEtablissement, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation),
            KVO_FIELD(Libelle))

class TXiGenreEtablissement_Base : public TXiClientServeur<TypeGenreEtablissement> {
  KVO_CLASS(TXiGenreEtablissement_Base, TXiClientServeur<TypeGenreEtablissement>)

 public:
  TXiGenreEtablissement_Base() {
    FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2);
    FIndexParOrigineCreationSaufUtilisateur =
        CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiGenreEtablissement_Base::ModeIndexOrigineCreation);
  }

  TIndexComparaison<TypeGenreEtablissement>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypeGenreEtablissement>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle) {
    TypeGenreEtablissement m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }
  // 0 for an origin the index leaves out.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationGenreEtablissement AOrigineCreation) {
    TypeGenreEtablissement m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeGenreEtablissement& AValeur) = 0;

 protected:
  ~TXiGenreEtablissement_Base() override = default;
  TIndexComparaison<TypeGenreEtablissement>* FIndexParLibelle;
  TIndexComparaison<TypeGenreEtablissement>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
  KVO_CLASS(TXiGenreEtablissement, TXiGenreEtablissement_Base)

 public:
  static TXiGenreEtablissement* CreerTableIndexee() { return Create<TXiGenreEtablissement>(); }

  void InitialiserArticle(TypeGenreEtablissement& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
  }
  TypeModeIndexation ModeIndexOrigineCreation(const TypeGenreEtablissement& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationGenreEtablissement::OCGE_Vide,
                                  TypeOrigineCreationGenreEtablissement::OCGE_Pre_Lycee);
  }
  // The article exists and its origin is built in.
  bool EstPreExistant(uint32_t ANumero) const {
    const TypeGenreEtablissement* g = Contenu(ANumero);
    return g && g->OrigineCreation != TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
  }
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  void Vider() override {
    inherited::Vider();
    FNumeroArticleVide = 0;
  }
  // The built-in empty kind, kept by the manager of built-ins.
  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

 protected:
  ~TXiGenreEtablissement() override = default;

 private:
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace kvo
