#pragma once
// The credentials of the people who connect to the web access (teachers,
// staff, guardians, inspectors): a person's credential of a kind (a default
// one when he has none), its login and password, whether a login is already
// used by somebody else, whose a credential is, and the initial or computed
// login and password of a new credential. Random texts come from
// TCustomCodage (OpenSSL's generator). Reads only; the tables are not owned.
//
//   TRequetesAuthentifiant* r = base->FRequetesAuthentifiant;
//   uint32_t trouve;  r->LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(GAut_Tavrin, l, 0, trouve);
#include <functional>

#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Authentifiant.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"
#include "data/shared/TableTav_Personnel.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Responsable.h"

namespace kvo {

KVO_ENUM(TypeModeCalculLogin, uint8_t, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire)

class TRequetesAuthentifiant : public TRequetesXi {
  KVO_CLASS(TRequetesAuthentifiant, TRequetesXi)

 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant, TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                         TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur, TXiPersonnel* AXiPersonnel);

  // Teachers and staff: APersonneAIgnorerEstProf says among whom ANumeroAIgnorer is ignored;
  // AEstProfesseur says whether the person found is a teacher.
  virtual bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginCrypte& ALogin, bool& AEstProfesseur,
      uint32_t& ANumeroTrouve, bool APersonneAIgnorerEstProf, uint32_t ANumeroAIgnorer);
  virtual bool TrouverProfOuPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroPersonne,
                                                    bool& AProfesseur);
  virtual TypeLoginCrypte LoginSelonModeDeGenreProfesseurNumero(uint32_t ANumeroProfesseur,
                                                                TypeModeCalculLogin AModeCalculLogin,
                                                                TypeGenreAuthentifiant AGenreAuthentifiant);
  virtual TypeAuthentifiant GetAuthentifiantDeProfesseurNumero(uint32_t ANumero);
  virtual TypeAuthentifiant GetAuthentifiantENTDeProfesseurNumero(uint32_t ANumero);
  virtual TypeAuthentifiant GetAuthentifiantOstrelDeProfesseurNumero(uint32_t ANumero);

  TypeAuthentifiant GetAuthentifiantDeResponsable(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantENTDeResponsable(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantDInspecteur(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantCASDInspecteur(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantDePersonnel(uint32_t ANumero);
  TypeAuthentifiant GetAuthentifiantCASDePersonnel(uint32_t ANumero);

  TypeLoginCrypte GetLoginDeResponsable(uint32_t ANumero) { return GetAuthentifiantDeResponsable(ANumero).Login; }
  TypeLoginCrypte GetLoginENTDeResponsable(uint32_t ANumero) { return GetAuthentifiantENTDeResponsable(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDeResponsable(uint32_t ANumero) {
    return GetAuthentifiantDeResponsable(ANumero).MotDePasse;
  }
  bool MasquerMDPDeResponsable(uint32_t ANumero) { return GetAuthentifiantDeResponsable(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDInspecteur(uint32_t ANumero) { return GetAuthentifiantDInspecteur(ANumero).Login; }
  TypeLoginCrypte GetLoginCASDInspecteur(uint32_t ANumero) { return GetAuthentifiantCASDInspecteur(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDInspecteur(uint32_t ANumero) {
    return GetAuthentifiantDInspecteur(ANumero).MotDePasse;
  }
  bool MasquerMDPDInspecteur(uint32_t ANumero) { return GetAuthentifiantDInspecteur(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDePersonnel(uint32_t ANumero) { return GetAuthentifiantDePersonnel(ANumero).Login; }
  TypeLoginCrypte GetLoginCASDePersonnel(uint32_t ANumero) { return GetAuthentifiantCASDePersonnel(ANumero).Login; }
  TypeMotDePasseCrypte GetMotDePasseDePersonnel(uint32_t ANumero) {
    return GetAuthentifiantDePersonnel(ANumero).MotDePasse;
  }
  bool MasquerMDPDePersonnel(uint32_t ANumero) { return GetAuthentifiantDePersonnel(ANumero).MasquerMDP; }
  TypeLoginCrypte GetLoginDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).Login;
  }
  TypeMotDePasseCrypte GetMotDePasseDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).MotDePasse;
  }
  bool GetMasquerMotdePasseDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantDeProfesseurNumero(ANumero).MasquerMDP;
  }
  TypeLoginCrypte GetLoginENTDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantENTDeProfesseurNumero(ANumero).Login;
  }
  TypeMotDePasseCrypte GetMotDePasseSuivantMasqueDeProfesseurNumero(uint32_t ANumero) {
    return MotDePasseSuivantMasqueDAuthentifiant(GetAuthentifiantDeProfesseurNumero(ANumero));
  }
  // The password of the teacher's grade-book credential.
  TypeMotDePasseCrypte GetMotDePasseOstrelDeProfesseurNumero(uint32_t ANumero) {
    return GetAuthentifiantOstrelDeProfesseurNumero(ANumero).MotDePasse;
  }

  // "*****" for a masked credential, else its password.
  static TypeMotDePasseCrypte MotDePasseSuivantMasqueDAuthentifiant(const TypeAuthentifiant& AAuthentifiant);
  // 16 for ENT logins, 5 for the others.
  static uint32_t TailleloginMinDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant);
  static TypeMotDePasseCrypte MotdePasseAleatoire(uint32_t ATailleMotdePasse);
  static TypeMotDePasseCrypte GetMotDePasseAleatoire() { return MotdePasseAleatoire(12); }
  static TypeMotDePasseCrypte InitialisationMotDePasse() { return MotdePasseAleatoire(12); }
  static TypeMotDePasseCrypte InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse);
  // 6 random characters for the program's own login; empty for the others.
  static TypeMotDePasseCrypte MotdePasseInitialDeGenre(TypeGenreAuthentifiant AGenreAuthentifiant);

  TypeLoginCrypte LoginInitialDeGenreResponsable(const QString& ANom, const QString& APrenom,
                                                 TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenreInspecteur(const QString& ANom, const QString& APrenom,
                                                TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenrePersonnel(const QString& ANom, const QString& APrenom,
                                               TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginInitialDeGenreProfesseur(const QString& ANom, const QString& APrenom,
                                                TypeGenreAuthentifiant AGenreAuthentifiant, uint32_t ANumeroProfesseur);
  void InitialisationLoginDeGenreResponsableSiVide(const QString& ANom, const QString& APrenom,
                                                   TypeGenreAuthentifiant AGenreAuthentifiant, TypeLoginCrypte& ALogin);
  TypeLoginCrypte LoginSelonModeDeGenreResponsableNumero(uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin,
                                                         TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginSelonModeDeGenreInspecteurNumero(uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin,
                                                        TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginSelonModeDeGenrePersonnelNumero(uint32_t ANumero, TypeModeCalculLogin AModeCalculLogin,
                                                       TypeGenreAuthentifiant AGenreAuthentifiant);
  TypeLoginCrypte LoginSelonModeDeGenreProfesseur(const QString& ANom, const QString& APrenom,
                                                  TypeModeCalculLogin AModeCalculLogin,
                                                  TypeGenreAuthentifiant AGenreAuthentifiant,
                                                  uint32_t ANumeroProfesseur);

  bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      uint32_t ANumeroResponsableAIgnorer,
                                                                      uint32_t& ANumeroResponsableTrouve);
  bool LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(TypeGenreAuthentifiant AGenreAuthentifiant,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      uint32_t ANumeroInspecteurAIgnorer,
                                                                      uint32_t& ANumeroInspecteurTrouve);
  bool LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant AGenreAuthentifiant,
                                               const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur);
  uint32_t NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin);
  uint32_t NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin);
  uint32_t NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin);
  uint32_t NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin);
  uint32_t NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin);
  uint32_t NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool ARecupererMotdePasse,
                                   TypeMotDePasseCrypte& AMotDePasse);
  bool TrouverResponsableDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroResponsable);
  bool TrouverInspecteurDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroInspecteur);
  bool TrouverPersonnelDAuthentifiant(uint32_t ANumeroAuthentifiant, uint32_t& ANumeroPersonnel);

  TXiAuthentifiant* XiAuthentifiant() const { return FXiAuthentifiant; }

 protected:
  ~TRequetesAuthentifiant() override = default;

 private:
  using TEstUtilise = std::function<bool(const TypeLoginCrypte&)>;
  TypeAuthentifiant AuthentifiantOuDefaut(uint32_t ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre,
                                          TypeGenreConnexion AConnexion);
  TypeLoginCrypte CalculerLogin(const QString& ANom, const QString& APrenom, TypeModeCalculLogin AMode,
                                TypeGenreAuthentifiant AGenre, const TEstUtilise& AEstUtilise);
  TCardinalDynArray ProfesseursDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray PersonnelsDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray ResponsablesDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  TCardinalDynArray InspecteursDe(TypeGenreAuthentifiant AGenre, uint32_t ANumero);
  // The test common to guardians and inspectors.
  bool Utilise(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
               uint32_t AAIgnorer, uint32_t& ATrouve,
               TCardinalDynArray (TRequetesAuthentifiant::*ATitulaires)(TypeGenreAuthentifiant, uint32_t));

  TXiAuthentifiant* FXiAuthentifiant;
  TXiInspecteurPedagogique* FXiInspecteurPedagogique;
  TXiPersonnel* FXiPersonnel;
  TXiResponsable* FXiResponsable;
  TXiProfesseur* FXiProfesseur;
};

// The display texts of guardians' credentials.
class TRequetesVisuAuthentifiants : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuAuthentifiants, TRequetesVisu)

 public:
  explicit TRequetesVisuAuthentifiants(TRequetesAuthentifiant* ARequetesAuthentifiant)
      : FRequetesAuthentifiant(ARequetesAuthentifiant) {}

  // The clear login when AAfficher, else "******".
  QString StrLoginDeResponsable(uint32_t ANumero, bool AAfficher);
  QString StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AAfficher);
  QString StrLoginEnClairDeResponsable(uint32_t ANumero);
  QString StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant);
  // "******" for a masked credential when AUtiliseMasque, else the clear password.
  QString StrMotDePasseDeResponsable(uint32_t ANumero, bool AUtiliseMasque);
  QString StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AUtiliseMasque);
  QString StrLoginENTDeResponsable(uint32_t ANumero, bool AAfficher);
  QString StrLoginENTEnClairDeResponsable(uint32_t ANumero);

 protected:
  ~TRequetesVisuAuthentifiants() override = default;

 private:
  TRequetesAuthentifiant* FRequetesAuthentifiant;  // not owned
};

}  // namespace kvo
