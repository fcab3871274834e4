#pragma once
// Persons shown as texts: guardians and inspectors as "name first-name" in
// one of several layouts, a contact record's country, mobile and e-mail.
// A missing person, record, civility, town or department gives the empty text.
#include "core/rtl/StringList.h"
#include "data/objects/RequetesCoordonnees.h"
#include "data/shared/TableTav_Civilite.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_Responsable.h"

namespace kvo {

KVO_ENUM(TypeModeNomEtPrenom, uint8_t, MNP_Nom, MNP_Prenom, MNP_Nom_Prenom, MNP_Nom_IPrenom, MNP_INom_IPrenom,
         MNP_IPrenom_Nom, MNP_Prenom_Nom, MNP_1er_Prenom, MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenoms,
         MNP_Nom_Prenoms)

// The name in the layout, then "civility " in front when asked and known.
// The layouts without a rule (MNP_IPrenom_Nom, MNP_1er_Prenom ... MNP_Nom_Prenoms)
// give no name: with the civility asked, only "civility ".
QString StrNomEtPrenomSelonMode(const QString& ANom, const QString& APrenoms, TypeModeNomEtPrenom AMode);

class TRequetesVisuCoordonnees : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuCoordonnees, TRequetesVisu)

 public:
  TRequetesVisuCoordonnees(TXiCoordonnees* AXiCoordonnees, TXiVille* AXiVille, TXiDepartement* AXiDepartement,
                           TXiPays* AXiPays)
      : FXiCoordonnees(AXiCoordonnees), FXiVille(AXiVille), FXiDepartement(AXiDepartement), FXiPays(AXiPays) {}
  QString StrNomPays(uint32_t ANumeroCoordonnees);
  // With its dialling code: "(+33) 06 12 34 56 78".
  QString StrTelPortable(uint32_t ANumeroCoordonnees);
  QString StrEmail(uint32_t ANumeroCoordonnees);

 protected:
  ~TRequetesVisuCoordonnees() override = default;

 private:
  TXiCoordonnees* FXiCoordonnees;  // none owned
  TXiVille* FXiVille;
  TXiDepartement* FXiDepartement;
  TXiPays* FXiPays;
};

class TRequetesVisuPersonne : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuPersonne, TRequetesVisu)

 public:
  TRequetesVisuPersonne(TXiCivilite* AXiCivilite, TXiResponsable* AXiResponsable)
      : FXiCivilite(AXiCivilite), FXiResponsable(AXiResponsable) {}
  // Empty unless the product shows civilities.
  QString StrCiviliteResponsable(uint32_t ANumeroResponsable);
  QString StrNomEtPrenomResponsable(uint32_t ANumeroResponsable, TypeModeNomEtPrenom AModeNomEtPrenom,
                                    bool AvecCivilite);
  // Appends every guardian by name, first names, civility and contact.
  void ListeStrResponsables(TStringList& AListe);

 protected:
  ~TRequetesVisuPersonne() override = default;

 private:
  TXiCivilite* FXiCivilite;  // none owned
  TXiResponsable* FXiResponsable;
};

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuInspecteurPedagogique, TRequetesVisu)

 public:
  TRequetesVisuInspecteurPedagogique(TXiCivilite* AXiCivilite, TXiInspecteurPedagogique* AXiInspecteurPedagogique)
      : FXiCivilite(AXiCivilite), FXiInspecteurPedagogique(AXiInspecteurPedagogique) {}
  QString StrCiviliteInspecteur(uint32_t ANumeroInspecteur);
  QString StrNomEtPrenomInspecteur(uint32_t ANumeroInspecteur, TypeModeNomEtPrenom AModeNomEtPrenom,
                                   bool AvecCivilite);
  // Appends every inspector by name and first name.
  void ListeStrInspecteurs(TStringList& AListe);

 protected:
  ~TRequetesVisuInspecteurPedagogique() override = default;

 private:
  TXiCivilite* FXiCivilite;  // none owned
  TXiInspecteurPedagogique* FXiInspecteurPedagogique;
};

}  // namespace kvo
