#pragma once
// Teachers' address lines and telephones, council presidents' and other
// council participants' names, addresses and telephones, as texts. A missing
// person gives the empty text for every operation.
#include "data/objects/RequetesKVOPersonne.h"
#include "data/objects/RequetesVisuNomenclatures.h"

namespace kvo {

class TRequetesVisuKVOPersonne : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuKVOPersonne, TRequetesVisu)

 public:
  TRequetesVisuKVOPersonne(TXiProfesseur* AXiProfesseur, TXiPresidentConseil* AXiPresidentConseil,
                           TXiAutreParticipantConseil* AXiAutrePartConseil, TXiCivilite* AXiCivilite,
                           TXiDepartement* AXiDepartement, TRequetesKVOPersonne* ARequetesPersonne,
                           TRequetesVisuVille* ARequetesVisuVille)
      : FXiProfesseur(AXiProfesseur),
        FXiPresidentConseil(AXiPresidentConseil),
        FXiAutrePartConseil(AXiAutrePartConseil),
        FXiCivilite(AXiCivilite),
        FXiDepartement(AXiDepartement),
        FRequetesPersonne(ARequetesPersonne),
        FRequetesVisuVille(ARequetesVisuVille) {}

  QString StrAdresse1Professeur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).Adresse1; }
  QString StrAdresse2Professeur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).Adresse2; }
  QString StrAdresse3Professeur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).Adresse3; }
  QString StrAdresse4Professeur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).Adresse4; }
  QString StrCodePostalProfesseur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).CodePostal; }
  QString StrVilleProfesseur(uint32_t ANumeroProfesseur);
  QString StrDepartementProfesseur(uint32_t ANumeroProfesseur);
  QString StrPaysProfesseur(uint32_t ANumeroProfesseur) { return Adresse(ANumeroProfesseur).Pays; }
  QString StrTelephoneFixeProfesseur(uint32_t ANumeroProfesseur) { return Telephone(ANumeroProfesseur).TelephoneFixe; }
  QString StrTelephonePortableProfesseur(uint32_t ANumeroProfesseur) {
    return Telephone(ANumeroProfesseur).NumeroTelPortable;
  }
  QString StrIndicatifTelephonePortableProfesseur(uint32_t ANumeroProfesseur) {
    return Telephone(ANumeroProfesseur).IndicatifTelPortable;
  }
  QString StrEMailProfesseur(uint32_t ANumeroProfesseur);

  // AEstPresident: a council president's number, else another participant's.
  // The name, with " first name" and "civility " in front when asked; empty without name.
  QString StrNomPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident, bool AAvecPrenom, bool AAvecCivilite);
  QString StrAdresse1Personnel(uint32_t ANumero, bool AEstPresident) { return AdressePersonnel(ANumero, AEstPresident).Adresse1; }
  QString StrAdresse2Personnel(uint32_t ANumero, bool AEstPresident) { return AdressePersonnel(ANumero, AEstPresident).Adresse2; }
  QString StrAdresse3Personnel(uint32_t ANumero, bool AEstPresident) { return AdressePersonnel(ANumero, AEstPresident).Adresse3; }
  QString StrAdresse4Personnel(uint32_t ANumero, bool AEstPresident) { return AdressePersonnel(ANumero, AEstPresident).Adresse4; }
  // The four lines joined by blanks, none at the ends.
  QString StrAdressesPersonnel(uint32_t ANumero, bool AEstPresident);
  QString StrCodePostalPersonnel(uint32_t ANumero, bool AEstPresident) {
    return AdressePersonnel(ANumero, AEstPresident).CodePostal;
  }
  QString StrPaysPersonnel(uint32_t ANumero, bool AEstPresident) { return AdressePersonnel(ANumero, AEstPresident).Pays; }
  QString StrVillePersonnel(uint32_t ANumero, bool AEstPresident);
  QString StrDepartementPersonnel(uint32_t ANumero, bool AEstPresident);
  QString StrTelephoneFixePersonnel(uint32_t ANumero, bool AEstPresident) {
    return TelephonePersonnel(ANumero, AEstPresident).TelephoneFixe;
  }
  QString StrTelephonePortablePersonnel(uint32_t ANumero, bool AEstPresident) {
    return TelephonePersonnel(ANumero, AEstPresident).NumeroTelPortable;
  }
  QString StrIndicatifTelephonePortablePersonnel(uint32_t ANumero, bool AEstPresident) {
    return TelephonePersonnel(ANumero, AEstPresident).IndicatifTelPortable;
  }
  QString StrEMailPersonnel(uint32_t ANumero, bool AEstPresident);

 protected:
  ~TRequetesVisuKVOPersonne() override = default;

 private:
  bool ProfesseurExiste(uint32_t ANumero) const { return ANumero && FXiProfesseur->Contenu(ANumero); }
  bool PersonnelExiste(uint32_t ANumero, bool AEstPresident) const;
  TypeInfosAdresse Adresse(uint32_t ANumeroProfesseur);
  TypeInfosTelephone Telephone(uint32_t ANumeroProfesseur);
  TypeInfosAdresse AdressePersonnel(uint32_t ANumero, bool AEstPresident);
  TypeInfosTelephone TelephonePersonnel(uint32_t ANumero, bool AEstPresident);

  TXiProfesseur* FXiProfesseur;  // none owned
  TXiPresidentConseil* FXiPresidentConseil;
  TXiAutreParticipantConseil* FXiAutrePartConseil;
  TXiCivilite* FXiCivilite;
  TXiDepartement* FXiDepartement;
  TRequetesKVOPersonne* FRequetesPersonne;
  TRequetesVisuVille* FRequetesVisuVille;
};

}  // namespace kvo
