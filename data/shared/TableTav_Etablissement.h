#pragma once
// The establishments the base knows: the school itself and those its data
// mentions. A national identifier (RNE) is unique when there is one; any
// number of establishments may have none.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/Set.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_GenreEtablissement.h"
#include "data/shared/TableTav_Zone.h"

namespace kvo {

KVO_ENUM(TypeUtilisationEtablissement, uint8_t, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TSet<TypeUtilisationEtablissement>;
static_assert(sizeof(TypeUtilisationsEtablissement) == 1);
KVO_ENUM(TypeStatutEtablissement, uint8_t, SE_Public, SE_Prive)

struct TypeEtablissement {
  uint32_t Ident;
  QString Nom;
  QString Abreviation;
  QString Sigle;
  TypeUtilisationsEtablissement Utilisation;
  uint32_t NumeroCoordonnees;
  uint32_t NumeroGenreEtablissement;
  QString NumeroRNE;
  QString Academie;
  uint32_t NumeroZone;
  TypeStatutEtablissement Statut;
};
KVO_ARTICLE(TableTav_Etablissement, TypeEtablissement, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Abreviation),
            KVO_FIELD(Sigle), KVO_FIELD(Utilisation), KVO_FIELD(NumeroCoordonnees),
            KVO_FIELD(NumeroGenreEtablissement), KVO_FIELD(NumeroRNE), KVO_FIELD(Academie), KVO_FIELD(NumeroZone),
            KVO_FIELD(Statut))

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
  KVO_CLASS(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)

 public:
  TXiEtablissement_Base(TXiCoordonnees* ATableCoordonnees, TXiGenreEtablissement* ATableGenreEtablissement,
                        TXiZone* ATableZone)
      : FTableCoordonnees(ATableCoordonnees), FTableGenreEtablissement(ATableGenreEtablissement), FTableZone(ATableZone) {
    FIndexParNumeroRNE = CreerIndexNonUniforme({"NumeroRNE"}, 2, &TXiEtablissement_Base::ModeIndexNumeroRNE);
    FIndexParNom = CreerIndex(false, {"Nom"}, 3);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroCoordonnees", FTableCoordonnees, true);
    DeclarerReference("NumeroGenreEtablissement", FTableGenreEtablissement, true);
    DeclarerReference("NumeroZone", FTableZone, true);
  }

  TIndexComparaison<TypeEtablissement>* IndexParNumeroRNE() const { return FIndexParNumeroRNE; }
  TIndexComparaison<TypeEtablissement>* IndexParNom() const { return FIndexParNom; }
  // 0 for the empty identifier.
  uint32_t NumeroArticleDeRNENumero(const QString& ANumeroRNE) {
    if (ANumeroRNE.isEmpty()) return 0;
    TypeEtablissement m{};
    m.NumeroRNE = ANumeroRNE;
    return FIndexParNumeroRNE->TrouverNumero(m);
  }
  std::vector<uint32_t> NumerosArticlesDeCoordonneesNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeEtablissement::NumeroCoordonnees, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeGenreEtablissementNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeEtablissement::NumeroGenreEtablissement, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeZoneNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeEtablissement::NumeroZone, ANumero);
  }
  virtual TypeModeIndexation ModeIndexNumeroRNE(const TypeEtablissement& AValeur) = 0;

 protected:
  ~TXiEtablissement_Base() override = default;
  TXiCoordonnees* FTableCoordonnees;  // the three tables are not owned
  TXiGenreEtablissement* FTableGenreEtablissement;
  TXiZone* FTableZone;
  TIndexComparaison<TypeEtablissement>* FIndexParNumeroRNE;
  TIndexComparaison<TypeEtablissement>* FIndexParNom;
};

class TXiEtablissement : public TXiEtablissement_Base {
  KVO_CLASS(TXiEtablissement, TXiEtablissement_Base)

 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;
  static TXiEtablissement* CreerTableIndexee(TXiCoordonnees* ATableCoordonnees,
                                             TXiGenreEtablissement* ATableGenreEtablissement, TXiZone* ATableZone) {
    return Create<TXiEtablissement>(ATableCoordonnees, ATableGenreEtablissement, ATableZone);
  }
  // Unique when there is an identifier; left out otherwise.
  TypeModeIndexation ModeIndexNumeroRNE(const TypeEtablissement& AValeur) override {
    return AValeur.NumeroRNE.isEmpty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
  }
  // Every establishment of that name, in index order.
  std::vector<uint32_t> NumerosArticlesDeNom(const QString& ANom) {
    TypeEtablissement m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumeros(m, 1);
  }
  std::vector<uint32_t> NumerosArticlesDUtilisation(TypeUtilisationEtablissement AUtilisation) {
    return NumerosParcoursCreation(this, [AUtilisation](const TypeEtablissement& A) {
      return A.Utilisation.Contient(AUtilisation);
    });
  }

 protected:
  ~TXiEtablissement() override = default;
};

}  // namespace kvo
