#pragma once
// A contact record read as three value records (postal address, telephones,
// web), with the names of its town, country and department. A missing record
// (number 0 included) reads as the contact table's defaults.
#include <QString>
#include <cstdint>

#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Coordonnees.h"
#include "data/shared/TableTav_Departement.h"
#include "data/shared/TableTav_Pays.h"
#include "data/shared/TableTav_Ville.h"

namespace kvo {

struct TypeInfosAdresse {
  QString Adresse1, Adresse2, Adresse3, Adresse4;
  QString CodePostal;
  QString Ville;
  QString Pays;
  QString CodeDepartement;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  bool CourrierPapierAutorise = false;
};

struct TypeInfosTelephone {
  QString TelephoneFixe;
  QString IndicatifTelPortable;
  QString NumeroTelPortable;
  QString AutreTelephone;
  bool SMSAutorise = false;
};

struct TypeInfosWeb {
  QString Email;
  QString SiteInternet;
  bool EMailAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
  KVO_CLASS(TRequetesCoordonnees, TRequetesXi)

 public:
  TRequetesCoordonnees(TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiPays* AXiPays,
                       TXiDepartement* AXiDepartement)
      : FXiCoordonnees(AXiCoordonnees), FXiVille(AXiVille), FXiPays(AXiPays), FXiDepartement(AXiDepartement) {}

  TypeInfosAdresse InfosAdresse(uint32_t ANumeroCoordonnees);
  TypeInfosTelephone InfosTelephone(uint32_t ANumeroCoordonnees);
  TypeInfosWeb InfosWeb(uint32_t ANumeroCoordonnees);

 protected:
  ~TRequetesCoordonnees() override = default;

 private:
  // The record, or the table's defaults when it does not exist.
  TypeCoordonnees Coordonnees(uint32_t ANumeroCoordonnees, bool& AExiste);

  TXiCoordonnees* FXiCoordonnees;  // none owned
  TXiVille* FXiVille;
  TXiPays* FXiPays;
  TXiDepartement* FXiDepartement;
};

}  // namespace kvo
