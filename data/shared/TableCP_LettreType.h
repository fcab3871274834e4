#pragma once
// The letter models (common level): a label, a category, recipient and target
// kinds, the model's file (an external file of kind 2), a follow-up model by
// ident, the products and screens that offer it. The product-dependent
// enumerations are kept in the integer fields beginning with "_". A label is
// unique per recipient kind; the built-in models are registered by the stored
// table and can be neither modified nor deleted.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "data/shared/TableCP_FichierExterne.h"
#include "data/shared/Type_OptionVisibiliteMessage.h"

namespace kvo {

struct TypeLettreType {
  uint32_t Ident;
  int32_t _OrigineCreation;
  QString Libelle;
  int32_t _Categorie;
  uint32_t IdentLettreTypeSuivante;
  uint32_t DelaiLettreTypeSuivante;
  uint32_t NumeroFichierExterne;
  TDateTime DateCreation;
  int32_t _GenreDestinataire;
  int32_t _GenreCible;
  bool ProposeeParDefaut;
  TypeProduitsMessage ProduitsUtilisateurs;
  int32_t _OptionsVisibilite;
  bool FichierPresent;
  bool EstExtrait;
};
KVO_ARTICLE(TableCP_LettreType, TypeLettreType, KVO_FIELD(Ident), KVO_FIELD(_OrigineCreation), KVO_FIELD(Libelle),
            KVO_FIELD(_Categorie), KVO_FIELD(IdentLettreTypeSuivante), KVO_FIELD(DelaiLettreTypeSuivante),
            KVO_FIELD(NumeroFichierExterne), KVO_FIELD(DateCreation), KVO_FIELD(_GenreDestinataire),
            KVO_FIELD(_GenreCible), KVO_FIELD(ProposeeParDefaut), KVO_FIELD(ProduitsUtilisateurs),
            KVO_FIELD(_OptionsVisibilite), KVO_FIELD(FichierPresent), KVO_FIELD(EstExtrait))

class TXiLettreType_Base : public TXiClientServeur<TypeLettreType> {
  KVO_CLASS(TXiLettreType_Base, TXiClientServeur<TypeLettreType>)

 public:
  explicit TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne);
  void InitialiserReferencement() override;

  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }
  TIndexComparaison<TypeLettreType>* IndexParLibelle() const { return FIndexParLibelle; }
  TIndexComparaison<TypeLettreType>* IndexParLibelleEtDestinataire() const { return FIndexParLibelleEtDestinataire; }
  TIndexComparaison<TypeLettreType>* IndexParCategorieEtLibelle() const { return FIndexParCategorieEtLibelle; }
  TIndexComparaison<TypeLettreType>* IndexParDestinataireCategorieEtLibelle() const {
    return FIndexParDestinataireCategorieEtLibelle;
  }
  uint32_t NumeroArticleDeLibelleEtDestinataire(const QString& ALibelle, int32_t A_GenreDestinataire);
  std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeLettreType::NumeroFichierExterne, ANumero);
  }

 protected:
  ~TXiLettreType_Base() override = default;
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TIndexComparaison<TypeLettreType>* FIndexParLibelle;
  TIndexComparaison<TypeLettreType>* FIndexParLibelleEtDestinataire;
  TIndexComparaison<TypeLettreType>* FIndexParCategorieEtLibelle;
  TIndexComparaison<TypeLettreType>* FIndexParDestinataireCategorieEtLibelle;
};

class TXiLettreType : public TXiAvecArticlesPreExistants<TXiLettreType_Base> {
  KVO_CLASS(TXiLettreType, TXiAvecArticlesPreExistants<TXiLettreType_Base>)

 public:
  using TXiAvecArticlesPreExistants<TXiLettreType_Base>::TXiAvecArticlesPreExistants;
  static TXiLettreType* CreerTableIndexee(TXiFichierExterne* ATableFichierExterne) {
    return Create<TXiLettreType>(ATableFichierExterne);
  }

  // The relative path stored for a model's file: its name.
  static QString MakePathRelatifFichier(const QString& ANomFichier) { return ANomFichier; }
  std::vector<uint32_t> NumerosArticlesDIdentLettreTypeSuivanteNumero(uint32_t ANumeroIdent) {
    return NumerosDeChamp(this, &TypeLettreType::IdentLettreTypeSuivante, ANumeroIdent);
  }
  // The models of that recipient kind and category, by label.
  std::vector<uint32_t> NumerosArticlesDestinataireEtCategorie(int32_t A_GenreDestinataire, int32_t A_Categorie);
  // Of those, the ones proposed by default (AEstProposeeParDefaut is not used).
  std::vector<uint32_t> NumerosArticlesDestinataireCategorieEtProposees(int32_t A_GenreDestinataire,
                                                                         int32_t A_Categorie,
                                                                         bool AEstProposeeParDefaut);
  // The model exists and a file of kind 2 is recorded under its file's name.
  bool AvecArticleNumero(uint32_t ANumero);
  bool AvecNomFichier(const QString& ANomFichier);
  bool AvecNomFichier(const QString& ANomFichier, uint32_t& ANumeroFichierExterne);
  bool AvecFichierPresentArticleNumero(uint32_t ANumero) const {
    const TypeLettreType* l = Contenu(ANumero);
    return l && l->FichierPresent;
  }

 protected:
  ~TXiLettreType() override = default;
};

}  // namespace kvo
