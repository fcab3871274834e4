#include "data/objects/RequetesVisuKVOPersonne.h"

#include "core/rtl/Strings.h"

namespace kvo {

bool TRequetesVisuKVOPersonne::PersonnelExiste(uint32_t ANumero, bool AEstPresident) const {
  if (!ANumero) return false;
  return AEstPresident ? FXiPresidentConseil->Contenu(ANumero) != nullptr
                       : FXiAutrePartConseil->Contenu(ANumero) != nullptr;
}

TypeInfosAdresse TRequetesVisuKVOPersonne::Adresse(uint32_t ANumeroProfesseur) {
  return ProfesseurExiste(ANumeroProfesseur) ? FRequetesPersonne->InfosAdresseProfesseur(ANumeroProfesseur)
                                             : TypeInfosAdresse{};
}

TypeInfosTelephone TRequetesVisuKVOPersonne::Telephone(uint32_t ANumeroProfesseur) {
  return ProfesseurExiste(ANumeroProfesseur) ? FRequetesPersonne->InfosTelephoneProfesseur(ANumeroProfesseur)
                                             : TypeInfosTelephone{};
}

QString TRequetesVisuKVOPersonne::StrVilleProfesseur(uint32_t ANumeroProfesseur) {
  return FRequetesVisuVille->StrLibelleDeVille(Adresse(ANumeroProfesseur).NumeroVille);
}

QString TRequetesVisuKVOPersonne::StrDepartementProfesseur(uint32_t ANumeroProfesseur) {
  return FXiDepartement->StrCodeDepartement(Adresse(ANumeroProfesseur).NumeroDepartement);
}

QString TRequetesVisuKVOPersonne::StrEMailProfesseur(uint32_t ANumeroProfesseur) {
  return ProfesseurExiste(ANumeroProfesseur) ? FRequetesPersonne->InfosWebProfesseur(ANumeroProfesseur).Email
                                             : QString();
}

TypeInfosAdresse TRequetesVisuKVOPersonne::AdressePersonnel(uint32_t ANumero, bool AEstPresident) {
  if (!PersonnelExiste(ANumero, AEstPresident)) return {};
  return AEstPresident ? FRequetesPersonne->InfosAdressePresidentConseil(ANumero)
                       : FRequetesPersonne->InfosAdresseAutreParticipantConseil(ANumero);
}

TypeInfosTelephone TRequetesVisuKVOPersonne::TelephonePersonnel(uint32_t ANumero, bool AEstPresident) {
  if (!PersonnelExiste(ANumero, AEstPresident)) return {};
  return AEstPresident ? FRequetesPersonne->InfosTelephonePresidentConseil(ANumero)
                       : FRequetesPersonne->InfosTelephoneAutreParticipantConseil(ANumero);
}

QString TRequetesVisuKVOPersonne::StrNomPersonnel(uint32_t ANumeroPersonnel, bool AEstPresident, bool AAvecPrenom,
                                                  bool AAvecCivilite) {
  QString nom, prenom;
  uint32_t civilite = 0;
  if (AEstPresident) {
    const TypePresidentConseil* p = ANumeroPersonnel ? FXiPresidentConseil->Contenu(ANumeroPersonnel) : nullptr;
    if (!p) return {};
    nom = p->Nom, prenom = p->Prenom, civilite = p->NumeroCivilite;
  } else {
    const TypeAutreParticipantConseil* a = ANumeroPersonnel ? FXiAutrePartConseil->Contenu(ANumeroPersonnel) : nullptr;
    if (!a) return {};
    nom = a->Nom, prenom = a->Prenom, civilite = a->NumeroCivilite;
  }
  QString r = nom;
  if (!r.isEmpty() && AAvecPrenom) r = Trim(r + u' ' + prenom);
  if (!r.isEmpty() && AAvecCivilite) {
    const TypeCivilite* c = civilite ? FXiCivilite->Contenu(civilite) : nullptr;
    r = Trim((c ? c->Nom : QString()) + u' ' + r);
  }
  return r;
}

QString TRequetesVisuKVOPersonne::StrAdressesPersonnel(uint32_t ANumero, bool AEstPresident) {
  const TypeInfosAdresse a = AdressePersonnel(ANumero, AEstPresident);
  const QString t1 = Trim(a.Adresse1 + u' ' + a.Adresse2);
  const QString t2 = Trim(t1 + u' ' + a.Adresse3);
  return Trim(t2 + u' ' + a.Adresse4);
}

QString TRequetesVisuKVOPersonne::StrVillePersonnel(uint32_t ANumero, bool AEstPresident) {
  return FRequetesVisuVille->StrLibelleDeVille(AdressePersonnel(ANumero, AEstPresident).NumeroVille);
}

QString TRequetesVisuKVOPersonne::StrDepartementPersonnel(uint32_t ANumero, bool AEstPresident) {
  return FXiDepartement->StrCodeDepartement(AdressePersonnel(ANumero, AEstPresident).NumeroDepartement);
}

QString TRequetesVisuKVOPersonne::StrEMailPersonnel(uint32_t ANumero, bool AEstPresident) {
  if (!PersonnelExiste(ANumero, AEstPresident)) return {};
  return (AEstPresident ? FRequetesPersonne->InfosWebPresidentConseil(ANumero)
                        : FRequetesPersonne->InfosWebAutreParticipantConseil(ANumero))
      .Email;
}

}  // namespace kvo
