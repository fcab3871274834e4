#pragma once
// The places that an entry of a pupil's file names (an incident, an
// internship contact), unique by kind and name. Nine are built in, known by
// their origin; the origin index holds those only, one per origin.
#include <QString>
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_GenreLieuDossier.h"
#include "data/shared/Type_OrigineCreationLieuDossier.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeLieuDossier {
  uint32_t Ident;
  TypeOrigineCreationLieuDossier OrigineCreation;
  TypeGenreLieuDossier GenreLieu;
  QString Nom;
};
KVO_ARTICLE(TableTav_LieuDossier, TypeLieuDossier, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(GenreLieu),
            KVO_FIELD(Nom))
extern template class TXiClientServeur<TypeLieuDossier>;

// The built-in origins are unique, the users' (and any ordinal beyond the
// enumeration) stay out of the origin index.
TypeModeIndexation ModeIndexationOrigineCreationLieuDossier(const TypeLieuDossier& AValeur);

template <>
struct TDescriptionRelation<TypeLieuDossier> {
  static constexpr TypeDescriptionIndexDe<TypeLieuDossier> Indexes[] = {
      {2, true, {"GenreLieu", "Nom"}}, {3, false, {"OrigineCreation"}, &ModeIndexationOrigineCreationLieuDossier}};
};

class TXiLieuDossier_Base : public TXiRelation_Base<TypeLieuDossier> {
  KVO_CLASS(TXiLieuDossier_Base, TXiRelation_Base<TypeLieuDossier>)

 public:
  TXiLieuDossier_Base();

  uint32_t NumeroArticleDeGenreEtNom(TypeGenreLieuDossier AGenreLieu, const QString& ANom);
  // 0 without search unless the origin is a built-in one.
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationLieuDossier AOrigineCreation);
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeLieuDossier& AValeur) = 0;

  TIndexComparaison<TypeLieuDossier>* FIndexParGenreEtNom;
  TIndexComparaison<TypeLieuDossier>* FIndexParOrigineCreationSaufUtilisateur;

 protected:
  ~TXiLieuDossier_Base() override = default;
};

class TXiLieuDossier : public TXiLieuDossier_Base {
  KVO_CLASS(TXiLieuDossier, TXiLieuDossier_Base)

 public:
  static TXiLieuDossier* CreerTableIndexee() { return Create<TXiLieuDossier>(); }

  void InitialiserArticle(TypeLieuDossier& AArticle) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeLieuDossier& AValeur) override {
    return ModeIndexationOrigineCreationLieuDossier(AValeur);
  }

 protected:
  ~TXiLieuDossier() override = default;
};

// The built-in places, by origin; a translated name is a key of the
// translation table. The stored layer creates or adopts them.
struct TypeLieuDossierIntegre {
  TypeOrigineCreationLieuDossier Origine;
  TypeGenreLieuDossier Genre;
  const char* Nom;
  bool Traduit;
};
extern const std::array<TypeLieuDossierIntegre, 9> cLieuxDossierIntegres;
// The article of a built-in row (a new article given its origin, kind and name).
TypeLieuDossier ArticleLieuDossierIntegre(TXiLieuDossier* ATable, const TypeLieuDossierIntegre& AModele);

}  // namespace kvo
