#pragma once
// The sent letters of this product: the folder of sent letters shipped with
// the program, the queries typed by the message enumerations and the bounds
// of the period chooser.
#include <QString>
#include <vector>

#include "data/shared/ConfigurationFichierExterne.h"
#include "data/shared/TableCP_LettreEnvoyee.h"
#include "data/shared/Type_CategorieMessage.h"
#include "data/shared/Type_GenreIndividuMessage.h"

namespace kvo {

class TXiLettreEnvoyeeTAV : public TXiLettreEnvoyee {
  KVO_CLASS(TXiLettreEnvoyeeTAV, TXiLettreEnvoyee)

 public:
  using TXiLettreEnvoyee::TXiLettreEnvoyee;
  static TXiLettreEnvoyeeTAV* CreerTableIndexee(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType) {
    return Create<TXiLettreEnvoyeeTAV>(ATableFichierExterne, ATableLettreType);
  }

  static QString CheminCourrierApplication() {
    return TConfigurationFichierExterneTAV::RepertoireDonneesInstallation() +
           TConfigurationFichierExterneTAV::SousRepertoireLettreEnvoyee();
  }
  std::vector<uint32_t> NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                       TDateTime ADateDebut, TDateTime ADateFin) {
    return NumerosArticlesDestinataireEntreDeuxDates(GenreIndividuMessageEnEntier(AGenreDestinataire), ADateDebut,
                                                     ADateFin);
  }
  std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                 TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesDestinataireNumero(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
  }
  // The day of the earliest letter of that kind when it is before the
  // default; else the default.
  TDateTime DateMinGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMinDefaut) {
    return DateMin(GenreIndividuMessageEnEntier(AGenreDestinataire), ADateMinDefaut);
  }
  // The day after the latest sending day of that kind when that day is not
  // before the default; else the default.
  TDateTime DateMaxGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMaxDefaut) {
    return DateMax(GenreIndividuMessageEnEntier(AGenreDestinataire), ADateMaxDefaut);
  }
  static TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) {
    return CategorieMessageDEntier(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreEnvoyee& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyee& AArticle) {
    return GenreIndividuMessageDEntier(AArticle._GenreCible);
  }

 protected:
  ~TXiLettreEnvoyeeTAV() override = default;
};

}  // namespace kvo
