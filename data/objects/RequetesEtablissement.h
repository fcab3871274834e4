#pragma once
// Establishments the school deals with and those the base serves: their
// contact details as their screens edit them, look-ups, RNE codes, status,
// and their display texts. Reads only; nothing is owned.
#include "data/objects/RequetesCoordonnees.h"
#include "data/shared/TableTav_Etablissement.h"
#include "data/shared/TableTav_EtablissementBase.h"

namespace kvo {

struct TypeCoordonneesEtablissement {
  QString Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  uint32_t NumeroVille = 0, NumeroDepartement = 0, NumeroPays = 0;
  QString TelSecretariat, TelScolarite, Fax, SiteInternet, EMail;
};

struct TypeInfosTelephoneEtablissement {
  QString TelSecretariat, TelScolarite, Fax;
};

class TRequetesEtablissement : public TRequetesXi {
  KVO_CLASS(TRequetesEtablissement, TRequetesXi)

 public:
  TRequetesEtablissement(TXiEtablissement* AXiEtablissement, TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille,
                         TXiPays* AXiPays, TXiDepartement* AXiDepartement, TRequetesCoordonnees* ARequetesCoordonnees)
      : FXiEtablissement(AXiEtablissement),
        FXiCoordonnees(AXiCoordonnees),
        FXiVille(AXiVille),
        FXiPays(AXiPays),
        FXiDepartement(AXiDepartement),
        FRequetesCoordonnees(ARequetesCoordonnees) {}

  // A default contact record's values.
  void InitialiserCoordonnees(TypeCoordonneesEtablissement& ACoordonnees);
  // The defaults when the establishment or its contact record is missing.
  TypeCoordonneesEtablissement GetCoordonnees(uint32_t ANumeroEtablissement);
  TypeInfosAdresse InfosAdresse(uint32_t ANumeroEtablissement);
  TypeInfosTelephoneEtablissement InfosTelephone(uint32_t ANumeroEtablissement);
  TypeInfosWeb InfosWeb(uint32_t ANumeroEtablissement);
  TCardinalDynArray NumerosEtablissementsDeVilleNumero(uint32_t ANumeroVille);
  uint32_t NombreEtablissementsDeVilleNumero(uint32_t ANumeroVille) {
    return uint32_t(NumerosEtablissementsDeVilleNumero(ANumeroVille).size());
  }
  // By RNE when one is given (name and town then ignored), else by name and town label.
  uint32_t NumeroEtablissementDepuisInfos(const QString& ANumeroRNE, const QString& ANom, uint32_t ANumeroVille);
  uint32_t NumeroEtablissementDepuisInfos(const QString& ANumeroRNE, const QString& ANom,
                                          const QString& ALibelleVille);

  TXiEtablissement* XiEtablissement() const { return FXiEtablissement; }

 protected:
  ~TRequetesEtablissement() override = default;

 private:
  uint32_t CoordonneesDe(uint32_t ANumeroEtablissement);

  TXiEtablissement* FXiEtablissement;  // none owned
  TXiCoordonnees* FXiCoordonnees;
  TXiVille* FXiVille;
  TXiPays* FXiPays;
  TXiDepartement* FXiDepartement;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

class TRequetesVisuEtablissement : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuEtablissement, TRequetesVisu)

 public:
  TRequetesVisuEtablissement(TXiEtablissement* AXiEtablissement, TRequetesEtablissement* ARequetesEtablissement)
      : FXiEtablissement(AXiEtablissement), FRequetesEtablissement(ARequetesEtablissement) {}

  QString StrNomSimple(uint32_t ANumeroEtablissement);
  // "Name (29)" when the department code is known.
  QString StrNomEtCodeDepartement(uint32_t ANumeroEtablissement);
  // "29-Name (Town)"; the "-" also without code.
  QString StrDepartementNomEtVille(uint32_t ANumeroEtablissement);
  // "Town(29)", always.
  QString StrVilleEtDepartement(uint32_t ANumeroEtablissement);
  // "RNE - Acronym Name - Town", each part only when asked and known.
  QString StrNomFormate(uint32_t ANumeroEtablissement, bool AAvecCode, bool AAvecLieu);

 protected:
  ~TRequetesVisuEtablissement() override = default;

 private:
  TXiEtablissement* FXiEtablissement;  // none owned
  TRequetesEtablissement* FRequetesEtablissement;
};

class TRequetesEtablissementBase : public TRequetesXi {
  KVO_CLASS(TRequetesEtablissementBase, TRequetesXi)

 public:
  TRequetesEtablissementBase(TXiEtablissement* AXiEtablissement, TXiEtablissementBase* AXiEtablissementBase,
                             TXiCoordonnees* AXiCoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement)
      : FXiEtablissement(AXiEtablissement),
        FXiEtablissementBase(AXiEtablissementBase),
        FXiCoordonnees(AXiCoordonnees),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesCoordonnees(ARequetesCoordonnees) {}

  bool TryGetEtablissement(uint32_t ANumeroEtablissementBase, TypeEtablissement& AEtablissement);
  bool TryGetEtablissement(uint32_t ANumeroEtablissementBase, uint32_t& ANumeroEtablissement,
                           TypeEtablissement& AEtablissement);
  uint32_t NumeroEtablissement(uint32_t ANumeroEtablissementBase);
  // Every field empty when the establishment of the base is missing.
  TypeCoordonneesEtablissement GetCoordonnees(uint32_t ANumeroEtablissementBase);
  TypeInfosAdresse InfosAdresse(uint32_t ANumeroEtablissementBase);
  TypeInfosTelephoneEtablissement InfosTelephone(uint32_t ANumeroEtablissementBase);
  TypeInfosWeb InfosWeb(uint32_t ANumeroEtablissementBase);
  QString NumeroRNE(uint32_t ANumeroEtablissementBase);
  QString NumeroRNEDeRang(TypeRangEtablissement ARang);
  QString NomPrincipal();
  QString RNEPrincipal() { return NumeroRNEDeRang(TypeRangEtablissement::Et_Principal); }
  QString EmailPrincipal() { return GetCoordonnees(FXiEtablissementBase->NumeroPrincipal()).EMail; }
  // The first establishment of the base whose RNE is that one, case aside.
  uint32_t NumeroDeNumeroRNE(const QString& ANumeroRNE);
  uint32_t NombreEtablissementBaseAvecRNE();
  bool IlExisteUnEtablissementIssuDeGEPouSTSWEB();
  bool IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB();
  bool LEtablissementPrincipalAUnNumeroRNEVide() { return NumeroRNE(FXiEtablissementBase->NumeroPrincipal()).isEmpty(); }
  TypeStatutEtablissement StatutEtablissementBase(uint32_t ANumeroEtablissementBase);
  TypeStatutEtablissement StatutEtablissementPrincipal() {
    return StatutEtablissementBase(FXiEtablissementBase->NumeroPrincipal());
  }

 protected:
  ~TRequetesEtablissementBase() override = default;

 private:
  TXiEtablissement* FXiEtablissement;  // none owned
  TXiEtablissementBase* FXiEtablissementBase;
  TXiCoordonnees* FXiCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

class TRequetesVisuEtablissementBase : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuEtablissementBase, TRequetesVisu)

 public:
  TRequetesVisuEtablissementBase(TXiEtablissementBase* AXiEtablissementBase, TXiEtablissement* AXiEtablissement,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* ARequetesVisuEtablissement)
      : FXiEtablissement(AXiEtablissement),
        FXiEtablissementBase(AXiEtablissementBase),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesEtablissementBase(ARequetesEtablissementBase),
        FRequetesVisuEtablissement(ARequetesVisuEtablissement) {}

  QString StrNom(uint32_t ANumeroEtablissementBase);
  QString StrNumeroHebergement(uint32_t ANumeroEtablissementBase);
  QString StrCheminExportSocleEnt(uint32_t ANumeroEtablissementBase);

 protected:
  ~TRequetesVisuEtablissementBase() override = default;

 private:
  TXiEtablissement* FXiEtablissement;  // none owned
  TXiEtablissementBase* FXiEtablissementBase;
  TRequetesEtablissement* FRequetesEtablissement;
  TRequetesEtablissementBase* FRequetesEtablissementBase;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement;
};

}  // namespace kvo
