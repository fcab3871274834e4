#pragma once
// The sites (buildings, campuses) of the school. One is built in, the main
// site, which new rooms take; it can be renamed but not deleted.
#include <cstdint>

#include "core/rtl/Types.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationSite, uint8_t, OCS_Utilisateur, OCS_Pre_Principal)

struct TypeSite {
  uint32_t Ident;
  TypeOrigineCreationSite OrigineCreation;
  Type_ChaineCourte30 Nom;
  TColor Couleur;
};
KVO_ARTICLE(TableTav_Site, TypeSite, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Nom), KVO_FIELD(Couleur))
extern template class TXiClientServeur<TypeSite>;

class TXiSite_Base : public TXiClientServeur<TypeSite> {
  KVO_CLASS(TXiSite_Base, TXiClientServeur<TypeSite>)

 public:
  TXiSite_Base();

  uint32_t NumeroArticleDeNom(const Type_ChaineCourte30& ANom);
  // 0 without search unless the origin is a built-in one.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite AOrigineCreation);
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeSite& AValeur) = 0;

  TIndexComparaison<TypeSite>* FIndexParNom;
  TIndexComparaison<TypeSite>* FIndexParOrigineCreationSaufUtilisateur;

 protected:
  ~TXiSite_Base() override = default;
};

class TXiSite : public TXiSite_Base {
  KVO_CLASS(TXiSite, TXiSite_Base)

 public:
  static TXiSite* CreerTableIndexee() { return Create<TXiSite>(); }

  uint32_t NumeroSitePrincipal() const { return FNumeroSitePrincipal; }
  void SetNumeroSitePrincipal(uint32_t ANumero) { FNumeroSitePrincipal = ANumero; }

  // The articles, then the main site's number.
  void Assign(TXiSite* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return true; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroSitePrincipal; }
  void InitialiserArticle(TypeSite& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeSite& AValeur) override;

 protected:
  ~TXiSite() override = default;
  uint32_t FNumeroSitePrincipal = 0;
};

}  // namespace kvo
