#pragma once
// The contact questions asked of every kind of person: the address,
// telephones and web of person N, whether N accepts SMS, e-mail or paper
// mail, the persons of a town or country, how many persons refer to a town.
// Reads only; the tables and the contact queries are not owned.
#include "data/objects/RequetesCoordonnees.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_Personnel.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"

namespace kvo {

class TRequetesPersonne : public TRequetesXi {
  KVO_CLASS(TRequetesPersonne, TRequetesXi)

 public:
  TRequetesPersonne(TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable, TXiPersonnel* AXiPersonnel,
                    TXiInspecteurPedagogique* AXiInspecteur, TRequetesCoordonnees* ARequetesCoordonnees)
      : FXiProfesseur(AXiProfesseur),
        FXiResponsable(AXiResponsable),
        FXiPersonnel(AXiPersonnel),
        FXiInspecteur(AXiInspecteur),
        FRequetesCoordonnees(ARequetesCoordonnees) {}

  virtual uint32_t NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille);
  virtual uint32_t NombreInspecteursDeVilleNumero(uint32_t ANumeroVille);

  // Guardians.
  TypeInfosAdresse InfosAdresseResponsable(uint32_t ANumero);
  TypeInfosTelephone InfosTelephoneResponsable(uint32_t ANumero);
  TypeInfosWeb InfosWebResponsable(uint32_t ANumero);
  bool ResponsableAccepteSMS(uint32_t ANumero) { return InfosTelephoneResponsable(ANumero).SMSAutorise; }
  bool ResponsableAccepteEMail(uint32_t ANumero) { return InfosWebResponsable(ANumero).EMailAutorise; }
  bool ResponsableAccepteCourrier(uint32_t ANumero) { return InfosAdresseResponsable(ANumero).CourrierPapierAutorise; }
  TCardinalDynArray NumerosResponsableDeVilleNumero(uint32_t ANumeroVille);
  TCardinalDynArray NumerosResponsableDePaysNumero(uint32_t ANumeroPays);
  bool LeResponsableAUnTelephonePortableDefini(uint32_t ANumero) {
    return !InfosTelephoneResponsable(ANumero).NumeroTelPortable.isEmpty();
  }
  // True as soon as the second address differs where it says something
  // (first line, second line, postcode, town), case, accents and blanks aside.
  bool LesResponsablesOntDesAdressesDifferentes(uint32_t ANumero1, uint32_t ANumero2);
  uint32_t NumeroResponsableDeNomEtPrenomsAdresse(const QString& ANom, const QString& APrenoms,
                                                  const QString& AAdresse1, uint32_t ANumeroCivilite);
  uint32_t TrouverNumeroResponsableDeClePrimaire(const QString& ANom, const QString& APrenom, const QString& AAdresse1,
                                                 uint32_t ANumeroCivilite, bool AAuxAccentsPre);

  // Teachers.
  TypeInfosAdresse InfosAdresseProfesseur(uint32_t ANumero);
  TypeInfosTelephone InfosTelephoneProfesseur(uint32_t ANumero);
  TypeInfosWeb InfosWebProfesseur(uint32_t ANumero);
  bool ProfesseurAccepteSMS(uint32_t ANumero) { return InfosTelephoneProfesseur(ANumero).SMSAutorise; }
  bool ProfesseurAccepteEMail(uint32_t ANumero) { return InfosWebProfesseur(ANumero).EMailAutorise; }
  bool ProfesseurAccepteCourrier(uint32_t ANumero) { return InfosAdresseProfesseur(ANumero).CourrierPapierAutorise; }
  TCardinalDynArray NumerosProfesseurDeVilleNumero(uint32_t ANumeroVille);
  uint32_t NombreProfesseursReferencantsVilleNumero(uint32_t ANumeroVille) {
    return uint32_t(NumerosProfesseurDeVilleNumero(ANumeroVille).size());
  }
  TCardinalDynArray NumerosProfesseurDePaysNumero(uint32_t ANumeroPays);
  TypeTelephonePortable TelephonePortableProfesseur(uint32_t ANumero);

  // Staff and inspectors.
  TypeInfosAdresse InfosAdressePersonnel(uint32_t ANumero);
  TCardinalDynArray NumerosPersonnelsDeVilleNumero(uint32_t ANumeroVille);
  TypeInfosAdresse InfosAdresseInspecteur(uint32_t ANumero);
  TCardinalDynArray NumerosInspecteursDeVilleNumero(uint32_t ANumeroVille);

 protected:
  ~TRequetesPersonne() override = default;

  // The person's contact number, 0 when the person does not exist.
  template <class Xi>
  static uint32_t CoordonneesDe(Xi* ATable, uint32_t ANumero) {
    const auto* p = ANumero ? ATable->Contenu(ANumero) : nullptr;
    return p ? p->NumeroCoordonnees : 0;
  }
  // Every person of the table, ascending, whose address has the town (or country).
  template <class Xi>
  TCardinalDynArray NumerosDeLieu(Xi* ATable, uint32_t ANumero, bool APays) {
    TCardinalDynArray r;
    for (auto it = ATable->IndexCreation()->FromStart(); it.Suivant();) {
      const TypeInfosAdresse a = FRequetesCoordonnees->InfosAdresse(it.FArticle.Contenu().NumeroCoordonnees);
      if ((APays ? a.NumeroPays : a.NumeroVille) == ANumero) r.push_back(it.Numero());
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  TXiProfesseur* FXiProfesseur;  // none owned
  TXiResponsable* FXiResponsable;
  TXiPersonnel* FXiPersonnel;
  TXiInspecteurPedagogique* FXiInspecteur;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

}  // namespace kvo
