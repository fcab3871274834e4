#pragma once
// Contact records: address lines, town, département and country, telephones,
// e-mail and the consent flags. Guardians, staff, inspectors and
// establishments name one each; the table has no index of its own.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_Ville.h"
#include "data/shared/Type_TelephonePortable.h"

namespace kvo {

struct TypeCoordonnees {
  uint32_t Ident;
  QString Adresse1;
  QString Adresse2;
  QString Adresse3;
  QString Adresse4;
  QString CodePostal;
  uint32_t NumeroVille;
  uint32_t NumeroDepartement;
  uint32_t NumeroPays;
  bool AdressePrivee;
  QString TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise;
  QString AutreTelephone;
  QString EMail;
  bool EMailAutorise;
  bool CourrierPapierAutorise;
  QString SiteInternet;
};
KVO_ARTICLE(TableTav_Coordonnees, TypeCoordonnees, KVO_FIELD(Ident), KVO_FIELD(Adresse1), KVO_FIELD(Adresse2),
            KVO_FIELD(Adresse3), KVO_FIELD(Adresse4), KVO_FIELD(CodePostal), KVO_FIELD(NumeroVille),
            KVO_FIELD(NumeroDepartement), KVO_FIELD(NumeroPays), KVO_FIELD(AdressePrivee), KVO_FIELD(TelephoneFixe),
            KVO_FIELD(TelephonePortable), KVO_FIELD(SMSAutorise), KVO_FIELD(AutreTelephone), KVO_FIELD(EMail),
            KVO_FIELD(EMailAutorise), KVO_FIELD(CourrierPapierAutorise), KVO_FIELD(SiteInternet))

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
  KVO_CLASS(TXiCoordonnees_Base, TXiClientServeur<TypeCoordonnees>)

 public:
  TXiCoordonnees_Base(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille)
      : FTableDepartement(ATableDepartement), FTablePays(ATablePays), FTableVille(ATableVille) {}
  void InitialiserReferencement() override;

  std::vector<uint32_t> NumerosArticlesDeDepartementNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeCoordonnees::NumeroDepartement, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDePaysNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeCoordonnees::NumeroPays, ANumero);
  }
  std::vector<uint32_t> NumerosArticlesDeVilleNumero(uint32_t ANumero) {
    return NumerosDeChamp(this, &TypeCoordonnees::NumeroVille, ANumero);
  }

 protected:
  ~TXiCoordonnees_Base() override = default;
  TXiDepartement* FTableDepartement;  // not owned
  TXiPays* FTablePays;
  TXiVille* FTableVille;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
  KVO_CLASS(TXiCoordonnees, TXiCoordonnees_Base)

 public:
  // The default mobile prefix is the country setting's at creation.
  TXiCoordonnees(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille);
  static TXiCoordonnees* CreerTableIndexee(TXiDepartement* ATableDepartement, TXiPays* ATablePays,
                                           TXiVille* ATableVille) {
    return Create<TXiCoordonnees>(ATableDepartement, ATablePays, ATableVille);
  }

  // Paper mail allowed, SMS and e-mail not, public address, the default prefix.
  void InitialiserArticle(TypeCoordonnees& AArticle) override;
  // The record's own département, else its town's, else 0; the record must
  // exist (EExceptionArticleInexistant).
  uint32_t NumeroDepartement(uint32_t ANumeroCoordonnees) const;
  const QString& IndicatifTelephoniqueDef() const { return FIndicatifTelephoniqueDef; }

 protected:
  ~TXiCoordonnees() override = default;

 private:
  QString FIndicatifTelephoniqueDef;
};

}  // namespace kvo
