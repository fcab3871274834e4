#pragma once
// The contact questions of the timetable base: those of every person, plus
// pupils, council presidents and other council participants.
#include "data/objects/RequetesPersonne.h"
#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_PresidentConseil.h"

namespace kvo {

class TRequetesKVOPersonne : public TRequetesPersonne {
  KVO_CLASS(TRequetesKVOPersonne, TRequetesPersonne)

 public:
  TRequetesKVOPersonne(TXiAutreParticipantConseil* AXiAutreParticipantConseil, TXiPresidentConseil* AXiPresidentConseil,
                       TXiEleve* AXiEleve, TXiProfesseur* AXiProfesseur, TXiResponsable* AXiResponsable,
                       TXiPersonnel* AXiPersonnel, TXiInspecteurPedagogique* AXiInspecteur,
                       TRequetesCoordonnees* ARequetesCoordonnees)
      : TRequetesPersonne(AXiProfesseur, AXiResponsable, AXiPersonnel, AXiInspecteur, ARequetesCoordonnees),
        FXiAutreParticipantConseil(AXiAutreParticipantConseil),
        FXiPresidentConseil(AXiPresidentConseil),
        FXiEleve(AXiEleve) {}

  // Staff members, council presidents and other participants of the town.
  uint32_t NombrePersonnelsDeVilleNumero(uint32_t ANumeroVille) override;

  TypeInfosAdresse InfosAdresseAutreParticipantConseil(uint32_t ANumero);
  TypeInfosTelephone InfosTelephoneAutreParticipantConseil(uint32_t ANumero);
  TypeInfosWeb InfosWebAutreParticipantConseil(uint32_t ANumero);
  TCardinalDynArray NumerosAutresParticipantsDeVilleNumero(uint32_t ANumeroVille) {
    return NumerosDeLieu(FXiAutreParticipantConseil, ANumeroVille, false);
  }
  uint32_t NombreAutresParticipantsDeVilleNumero(uint32_t ANumeroVille) {
    return uint32_t(NumerosAutresParticipantsDeVilleNumero(ANumeroVille).size());
  }

  TypeInfosAdresse InfosAdressePresidentConseil(uint32_t ANumero);
  TypeInfosTelephone InfosTelephonePresidentConseil(uint32_t ANumero);
  TypeInfosWeb InfosWebPresidentConseil(uint32_t ANumero);
  TCardinalDynArray NumerosPresidentsDeVilleNumero(uint32_t ANumeroVille) {
    return NumerosDeLieu(FXiPresidentConseil, ANumeroVille, false);
  }
  uint32_t NombrePresidentsDeVilleNumero(uint32_t ANumeroVille) {
    return uint32_t(NumerosPresidentsDeVilleNumero(ANumeroVille).size());
  }

  TypeInfosAdresse InfosAdresseEleve(uint32_t ANumero);
  TypeInfosTelephone InfosTelephoneEleve(uint32_t ANumero);
  TypeInfosWeb InfosWebEleve(uint32_t ANumero);
  bool EleveAccepteSMS(uint32_t ANumero) { return InfosTelephoneEleve(ANumero).SMSAutorise; }
  bool EleveAccepteEMail(uint32_t ANumero) { return InfosWebEleve(ANumero).EMailAutorise; }
  bool EleveAccepteCourrier(uint32_t ANumero) { return InfosAdresseEleve(ANumero).CourrierPapierAutorise; }
  TCardinalDynArray NumerosEleveDeVilleNumero(uint32_t ANumeroVille) { return NumerosDeLieu(FXiEleve, ANumeroVille, false); }
  TCardinalDynArray NumerosEleveDePaysNumero(uint32_t ANumeroPays) { return NumerosDeLieu(FXiEleve, ANumeroPays, true); }
  bool EleveAUnNumeroDePortable(uint32_t ANumero);
  bool EleveAUneAdresseMail(uint32_t ANumero);

 protected:
  ~TRequetesKVOPersonne() override = default;

 private:
  TXiAutreParticipantConseil* FXiAutreParticipantConseil;  // none owned
  TXiPresidentConseil* FXiPresidentConseil;
  TXiEleve* FXiEleve;
};

}  // namespace kvo
