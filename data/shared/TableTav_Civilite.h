#pragma once
// The civilities: the forms of address ("M.", "Mme" ...) that persons'
// records name through NumeroCivilite. Four are built in, one per built-in
// origin; the others are the users'.
#include <QString>
#include <cstdint>

#include "core/objects/Type_ProduitVarnholt.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationCivilite, uint8_t, OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame,
         OCC_Pre_MonsieurMadame)

struct TypeCivilite {
  uint32_t Ident;
  TypeOrigineCreationCivilite OrigineCreation;
  QString Nom;
};
KVO_ARTICLE(TableTav_Civilite, TypeCivilite, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Nom))

class TXiCivilite_Base : public TXiClientServeur<TypeCivilite> {
  KVO_CLASS(TXiCivilite_Base, TXiClientServeur<TypeCivilite>)

 public:
  TXiCivilite_Base();

  TIndexComparaison<TypeCivilite>* IndexParNom() const { return FIndexParNom; }
  TIndexComparaison<TypeCivilite>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  // Case ignored, accents not.
  uint32_t NumeroArticleDeNom(const QString& ANom);
  // 0 for an origin that the origin index leaves out (OCC_Utilisateur).
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationCivilite AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeCivilite& AValeur) = 0;

 protected:
  ~TXiCivilite_Base() override = default;
  TIndexComparaison<TypeCivilite>* FIndexParNom;
  TIndexComparaison<TypeCivilite>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiCivilite : public TXiAvecArticlesPreExistants<TXiCivilite_Base> {
  KVO_CLASS(TXiCivilite, TXiAvecArticlesPreExistants<TXiCivilite_Base>)

 public:
  static TXiCivilite* CreerTableIndexee() { return Create<TXiCivilite>(); }

  void InitialiserArticle(TypeCivilite& AArticle) override;
  // The four built-in origins are unique; the users' stay out.
  TypeModeIndexation ModeIndexOrigineCreation(const TypeCivilite& AValeur) override;

  // The civility of that name (case ignored). With AAuxAccentsPre the search
  // starts from the name's ASCII form and the first civility reached counts
  // when its name equals ANom, both trimmed, ignoring case and accents.
  uint32_t TrouverNumeroDeNom(const QString& ANom, bool AAuxAccentsPre);
  // The name; empty for a missing article.
  QString GetNom(uint32_t ANumero);
  // True when the article exists and its name is not blank.
  bool LaCiviliteNeCorrespondPasALaCiviliteVide(uint32_t ANumero);

  // The built-in origin of a name of an older file (by the distribution
  // country's texts), OCC_Utilisateur when none.
  static TypeOrigineCreationCivilite RechercherOrigineCreationCiviliteAvantTavrin(const QString& ANom,
                                                                                   TypeProduitVarnholt AProduit);
  // The built-in origin whose translated name equals ANom (case ignored).
  static TypeOrigineCreationCivilite RechercherOrigineCreationCiviliteSelonNomsInitiaux(const QString& ANom);
  // The translated name of a built-in origin ("M.", "Mlle", "Mme", "M. et Mme").
  static QString NomInitial(TypeOrigineCreationCivilite AOrigineCreation);

 protected:
  ~TXiCivilite() override = default;
};

}  // namespace kvo
