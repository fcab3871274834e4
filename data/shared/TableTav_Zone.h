#pragma once
// The zones that place an establishment relative to the school (private or
// public, inside or outside the academy or the sector, abroad); six are
// built in, and those can be neither modified nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationZone, uint8_t, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger, OCZ_Pre_PUAcademie,
         OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

struct TypeZone {
  uint32_t Ident;
  TypeOrigineCreationZone OrigineCreation;
  uint32_t Ordre;
  Type_ChaineCourte20 Libelle;
};
KVO_ARTICLE(TableTav_Zone, TypeZone, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Ordre), KVO_FIELD(Libelle))

class TXiZone_Base : public TXiClientServeur<TypeZone> {
  KVO_CLASS(TXiZone_Base, TXiClientServeur<TypeZone>)

 public:
  TXiZone_Base() {
    FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2);
    FIndexParOrdreEtLibelle = CreerIndex(false, {"Ordre", "Libelle"}, 3);
    FIndexParOrigineCreationSaufUtilisateur =
        CreerIndexNonUniforme({"OrigineCreation"}, 4, &TXiZone_Base::ModeIndexOrigineCreation);
  }

  TIndexComparaison<TypeZone>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypeZone>* IndexParOrdreEtLibelle() const { return FIndexParOrdreEtLibelle; }
  TIndexComparaison<TypeZone>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle) {
    TypeZone m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationZone AOrigineCreation) {
    TypeZone m{};
    m.OrigineCreation = AOrigineCreation;
    if (ModeIndexOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
  }
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeZone& AValeur) = 0;

 protected:
  ~TXiZone_Base() override = default;
  TIndexComparaison<TypeZone>* FIndexParLibelle;
  TIndexComparaison<TypeZone>* FIndexParOrdreEtLibelle;
  TIndexComparaison<TypeZone>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiZone : public TXiZone_Base {
  KVO_CLASS(TXiZone, TXiZone_Base)

 public:
  static TXiZone* CreerTableIndexee() { return Create<TXiZone>(); }

  void InitialiserArticle(TypeZone& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
  }
  TypeModeIndexation ModeIndexOrigineCreation(const TypeZone& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationZone::OCZ_Pre_PRAcademie,
                                  TypeOrigineCreationZone::OCZ_Pre_PUSecteur);
  }
  // A user zone; False for a number that is no article.
  bool EstSupprimable(uint32_t ANumero) override {
    const TypeZone* z = Contenu(ANumero);
    return z && ModeIndexOrigineCreation(*z) != TypeModeIndexation::modeUnique;
  }
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }

 protected:
  ~TXiZone() override = default;
};

}  // namespace kvo
