#pragma once
// The letter models of this product: the folder of the models shipped with
// the program, and the queries typed by the message enumerations.
#include <QString>
#include <vector>

#include "data/shared/ConfigurationFichierExterne.h"
#include "data/shared/TableCP_LettreType.h"
#include "data/shared/Type_CategorieMessage.h"
#include "data/shared/Type_GenreIndividuMessage.h"

namespace kvo {

class TXiLettreTypeTAV : public TXiLettreType {
  KVO_CLASS(TXiLettreTypeTAV, TXiLettreType)

 public:
  using TXiLettreType::TXiLettreType;
  static TXiLettreTypeTAV* CreerTableIndexee(TXiFichierExterne* ATableFichierExterne) {
    return Create<TXiLettreTypeTAV>(ATableFichierExterne);
  }

  // The models shipped with the program (read only): the installation's data
  // folder and the translated letter-model folder.
  static QString CheminCourrierApplication() {
    return TConfigurationFichierExterneTAV::RepertoireDonneesInstallation() +
           TConfigurationFichierExterneTAV::SousRepertoireLettreType();
  }
  std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                    TypeCategorieMessage ACategorie) {
    return NumerosArticlesDestinataireEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                  CategorieMessageEnEntier(ACategorie));
  }
  std::vector<uint32_t> NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(
      TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie, bool AEstProposeeParDefaut) {
    return NumerosArticlesDestinataireCategorieEtProposees(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                           CategorieMessageEnEntier(ACategorie), AEstProposeeParDefaut);
  }
  // The low byte of the integer field, as stored.
  static TypeCategorieMessage Categorie(const TypeLettreType& AArticle) {
    return CategorieMessageDEntier(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreType& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreDestinataire);
  }

 protected:
  ~TXiLettreTypeTAV() override = default;
};

}  // namespace kvo
