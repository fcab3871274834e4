#pragma once
// The sent letters (common level): recipient and target, category, sending
// date, the letter's file (an external file of kind 3), the model it came
// from (its label kept, so the letter still names a deleted model) and the
// product that sent it.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/TableCP_LettreType.h"

namespace kvo {

struct TypeLettreEnvoyee {
  uint32_t Ident;
  int32_t _GenreDestinataire;
  QString NomDestinataire;
  uint32_t NumeroDestinataire;
  int32_t _GenreCible;
  QString NomCible;
  QString NomClasseCible;
  uint32_t NumeroCible;
  int32_t _Categorie;
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne;
  QString LibelleLettreType;
  uint32_t NumeroLettreType;
  TypeProduitMessage ProduitEnvoyeur;
};
KVO_ARTICLE(TableCP_LettreEnvoyee, TypeLettreEnvoyee, KVO_FIELD(Ident), KVO_FIELD(_GenreDestinataire),
            KVO_FIELD(NomDestinataire), KVO_FIELD(NumeroDestinataire), KVO_FIELD(_GenreCible), KVO_FIELD(NomCible),
            KVO_FIELD(NomClasseCible), KVO_FIELD(NumeroCible), KVO_FIELD(_Categorie), KVO_FIELD(DateEnvoi),
            KVO_FIELD(NumeroFichierExterne), KVO_FIELD(LibelleLettreType), KVO_FIELD(NumeroLettreType),
            KVO_FIELD(ProduitEnvoyeur))

class TXiLettreEnvoyee_Base : public TXiClientServeur<TypeLettreEnvoyee> {
  KVO_CLASS(TXiLettreEnvoyee_Base, TXiClientServeur<TypeLettreEnvoyee>)

 public:
  TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType)
      : FTableFichierExterne(ATableFichierExterne), FTableLettreType(ATableLettreType) {
    FIndexParLettreType = CreerIndex(false, {"NumeroLettreType"}, 2);
    FIndexParGenreDestinataireEtDateEnvoi = CreerIndex(false, {"_GenreDestinataire", "DateEnvoi"}, 3);
    FIndexParGenreDestinataireEtDestinataire = CreerIndex(false, {"_GenreDestinataire", "NumeroDestinataire"}, 4);
    FIndexParProduitEnvoyeurEtDateEnvoi = CreerIndex(false, {"ProduitEnvoyeur", "DateEnvoi"}, 5);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroFichierExterne", FTableFichierExterne, false);
    DeclarerReference("NumeroLettreType", FTableLettreType, true);
  }

  TIndexComparaison<TypeLettreEnvoyee>* IndexParLettreType() const { return FIndexParLettreType; }
  TIndexComparaison<TypeLettreEnvoyee>* IndexParGenreDestinataireEtDateEnvoi() const {
    return FIndexParGenreDestinataireEtDateEnvoi;
  }
  TIndexComparaison<TypeLettreEnvoyee>* IndexParGenreDestinataireEtDestinataire() const {
    return FIndexParGenreDestinataireEtDestinataire;
  }
  TIndexComparaison<TypeLettreEnvoyee>* IndexParProduitEnvoyeurEtDateEnvoi() const {
    return FIndexParProduitEnvoyeurEtDateEnvoi;
  }
  std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeLettreEnvoyee::NumeroFichierExterne, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeLettreTypeNumero(uint32_t ANumero) {
    TypeLettreEnvoyee m{};
    m.NumeroLettreType = ANumero;
    return FIndexParLettreType->TrouverNumeros(m);
  }

 protected:
  ~TXiLettreEnvoyee_Base() override = default;
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TXiLettreType* FTableLettreType;
  TIndexComparaison<TypeLettreEnvoyee>* FIndexParLettreType;
  TIndexComparaison<TypeLettreEnvoyee>* FIndexParGenreDestinataireEtDateEnvoi;
  TIndexComparaison<TypeLettreEnvoyee>* FIndexParGenreDestinataireEtDestinataire;
  TIndexComparaison<TypeLettreEnvoyee>* FIndexParProduitEnvoyeurEtDateEnvoi;
};

class TXiLettreEnvoyee : public TXiLettreEnvoyee_Base {
  KVO_CLASS(TXiLettreEnvoyee, TXiLettreEnvoyee_Base)

 public:
  using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;
  static TXiLettreEnvoyee* CreerTableIndexee(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType) {
    return Create<TXiLettreEnvoyee>(ATableFichierExterne, ATableLettreType);
  }

  static QString MakePathRelatifFichier(const QString& ANomFichier) { return ANomFichier; }
  // The letter exists and a file of kind 3 is recorded under its file's name.
  bool AvecArticleNumero(uint32_t ANumero);
  // The letters of a recipient kind sent from ADateDebut to ADateFin, both
  // included, as ascending numbers.
  std::vector<uint32_t> NumerosArticlesDestinataireEntreDeuxDates(int32_t A_GenreDestinataire, TDateTime ADateDebut,
                                                                  TDateTime ADateFin);
  std::vector<uint32_t> NumerosArticlesDestinataireNumero(uint32_t ANumeroDestinataire, int32_t A_GenreDestinataire) {
    return NumerosParcoursCreation(this, [&](const TypeLettreEnvoyee& A) {
      return A.NumeroDestinataire == ANumeroDestinataire && A._GenreDestinataire == A_GenreDestinataire;
    });
  }

 protected:
  ~TXiLettreEnvoyee() override = default;
  // The first and the later-than-default sending dates of a recipient kind.
  TDateTime DateMin(int32_t A_GenreDestinataire, TDateTime ADateMinDefaut);
  TDateTime DateMax(int32_t A_GenreDestinataire, TDateTime ADateMaxDefaut);
};

}  // namespace kvo
