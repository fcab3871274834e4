#pragma once
// Texts of the letters and SMS screens: templates, letters and SMS sent, and
// the name parts of their recipients (teachers, guardians, pupils, council
// presidents and participants, inspectors). A missing article gives the
// empty text.
#include "data/objects/RequetesVisuNomenclatures.h"
#include "data/shared/TableCP_FichierExterne.h"
#include "data/shared/TableCP_LettreEnvoyee.h"
#include "data/shared/TableCP_LettreType.h"
#include "data/shared/TableCP_SMSEnvoye.h"
#include "data/shared/TableCP_SMSType.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"
#include "data/shared/Type_GenreIndividuMessage.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_PresidentConseil.h"

namespace kvo {

// The name parts of one recipient.
struct TypeStructureNomDestinataire {
  QString nom;
  QString prenom;
  QString civilite;
};

class TRequetesVisuMessageCP : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuMessageCP, TRequetesVisu)

 public:
  TRequetesVisuMessageCP(TXiFichierExterne* AXiFichierExterne, TXiLettreType* AXiLettreType,
                         TXiLettreEnvoyee* AXiLettreEnvoyee, TXiSMSType* AXiSMSType, TXiSMSEnvoye* AXiSMSEnvoye)
      : FTableFichierExterne(AXiFichierExterne),
        FTableLettreType(AXiLettreType),
        FTableLettreEnvoyee(AXiLettreEnvoyee),
        FTableSMSType(AXiSMSType),
        FTableSMSEnvoye(AXiSMSEnvoye) {}

  QString NomFichierFichierExterneNumero(uint32_t ANumero);
  // "Supprimé" for an empty (or missing) template label when asked.
  QString LibelleLettreTypeNumero(uint32_t ANumero, bool AAvecTexteSiVide);
  QString NomFichierLettreTypeNumero(uint32_t ANumero);
  QString LibelleSMSTypeNumero(uint32_t ANumero);
  QString WQSMIDSMSEnvoyeNumero(uint32_t ANumero);
  QString TelephoneSMSEnvoyeNumero(uint32_t ANumero);

 protected:
  ~TRequetesVisuMessageCP() override = default;

  TXiFichierExterne* FTableFichierExterne;  // none owned
  TXiLettreType* FTableLettreType;
  TXiLettreEnvoyee* FTableLettreEnvoyee;
  TXiSMSType* FTableSMSType;
  TXiSMSEnvoye* FTableSMSEnvoye;
};

class TRequetesVisuMessage : public TRequetesVisuMessageCP {
  KVO_CLASS(TRequetesVisuMessage, TRequetesVisuMessageCP)

 public:
  TRequetesVisuMessage(TXiFichierExterne* AXiFichierExterne, TXiLettreType* AXiLettreType,
                       TXiLettreEnvoyee* AXiLettreEnvoyee, TXiSMSType* AXiSMSType, TXiSMSEnvoye* AXiSMSEnvoye,
                       TXiResponsable* AXiResponsable, TXiInspecteurPedagogique* AXiIPR, TXiCivilite* AXiCivilite)
      : TRequetesVisuMessageCP(AXiFichierExterne, AXiLettreType, AXiLettreEnvoyee, AXiSMSType, AXiSMSEnvoye),
        FTableResponsable(AXiResponsable),
        FTableIPR(AXiIPR),
        FTableCivilite(AXiCivilite) {}

  // The display text of the category; the tables must be of this product's
  // class (EInvalidCast otherwise), which knows how the category is stored.
  QString CategorieLettreTypeNumero(uint32_t ANumero);
  QString CategorieLettreEnvoyeeNumero(uint32_t ANumero);
  QString CategorieSMSTypeNumero(uint32_t ANumero);

  // Fills the name parts of one recipient (the civility only when asked);
  // a missing article leaves the structure as given.
  virtual void RemplirStructureNomDestinataire(uint32_t ANumeroDestinataire,
                                               TypeGenreIndividuMessage AGenreDestinataire,
                                               TypeStructureNomDestinataire& AStructure, bool AAvecCivilite);
  QString CiviliteIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire);
  QString PrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire);
  // "civility name first-name", each part only when asked, no blank at the ends.
  QString NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                   bool AAvecPrenom, bool AAvecCivilite);
  QString NomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) {
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, false, false);
  }
  QString NomPrenomIndividuNumeroEtGenre(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire) {
    return NomIndividuNumeroEtGenre(ANumeroDestinataire, AGenreDestinataire, true, false);
  }

 protected:
  ~TRequetesVisuMessage() override = default;
  QString Civilite(uint32_t ANumeroCivilite, bool AAvecCivilite);

  TXiResponsable* FTableResponsable;  // none owned
  TXiInspecteurPedagogique* FTableIPR;
  TXiCivilite* FTableCivilite;
};

class TRequetesVisuKVOMessage : public TRequetesVisuMessage {
  KVO_CLASS(TRequetesVisuKVOMessage, TRequetesVisuMessage)

 public:
  TRequetesVisuKVOMessage(TXiFichierExterne* AXiFichierExterne, TXiLettreType* AXiLettreType,
                          TXiLettreEnvoyee* AXiLettreEnvoyee, TXiSMSType* AXiSMSType, TXiSMSEnvoye* AXiSMSEnvoye,
                          TXiProfesseur* AXiProfesseur, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable,
                          TXiPresidentConseil* AXiPresident, TXiAutreParticipantConseil* AXiPersonnel,
                          TXiInspecteurPedagogique* AXiIPR, TXiCivilite* AXiCivilite)
      : TRequetesVisuMessage(AXiFichierExterne, AXiLettreType, AXiLettreEnvoyee, AXiSMSType, AXiSMSEnvoye,
                             AXiResponsable, AXiIPR, AXiCivilite),
        FTableProfesseur(AXiProfesseur),
        FTableEleve(AXiEleve),
        FTablePresident(AXiPresident),
        FTablePersonnel(AXiPersonnel) {}

  void RemplirStructureNomDestinataire(uint32_t ANumeroDestinataire, TypeGenreIndividuMessage AGenreDestinataire,
                                       TypeStructureNomDestinataire& AStructure, bool AAvecCivilite) override;

 protected:
  ~TRequetesVisuKVOMessage() override = default;

 private:
  TXiProfesseur* FTableProfesseur;  // none owned
  TXiEleve* FTableEleve;
  TXiPresidentConseil* FTablePresident;
  TXiAutreParticipantConseil* FTablePersonnel;
};

}  // namespace kvo
