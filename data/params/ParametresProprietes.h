#pragma once
// The properties block of a base ("PROP"): what belongs to the base and is
// no timetable setting: the version of the file it was read from, the two
// consultation modes (the enciphered password and the features allowed in
// each), the root file of the HTML publication, the DEP threshold, the date
// of the last SMS update, the locking of past weeks and the base's identity
// card. Setters follow the pattern of the grid block; the features and the
// week locks send only the keys that differ, passwords travel as their 56
// hexadecimal digits, traced as "***". The identity card is no setting: it
// is computed again at each write, so its setter sends nothing.
//
//   p->SetParametresFonctionnalitesConsult(cPourMode2, f);   // command 3 {"NbSemainesApres" 2} when only it changed
//   p->Set_MAJSemainesClotureesSiClotureAutomatique();       // locks the weeks already over
#include <QString>
#include <cstdint>

#include "core/containers/LoginCrypte.h"
#include "core/objects/Domaine.h"
#include "core/objects/Duree.h"
#include "core/objects/ParametresBase.h"
#include "core/objects/Version.h"
#include "core/rtl/DateTime.h"
#include "data/objects/Type_FonctionnalitesConsultKVO.h"
#include "data/params/ParametresAnnee.h"

namespace kvo {

struct TypeParametresVerrouSemaines {
  TypeDomaine FDomaineVerrouillage;  // the locked weeks
  bool FClotureAutomatique = false;  // past weeks are locked automatically
};
// The empty domain and False.
void InitialiserParamsVerrouSemaines(TypeParametresVerrouSemaines& AParams);

// The features of a user logged in consultation: every Boolean but the SMS
// access, the current week and the next; everything, 52 weeks each way.
TypeFonctionnalitesConsult FonctionnalitesConsultStandard();
TypeFonctionnalitesConsult FonctionnalitesConsultCompletes();

// The weeks already over: weeks 1 to w - 1, w the school-year week (counted
// from ADateDebutPremiereSemaine) of today, or of ADerniereDate once it is
// past; empty before APremiereDate. Today comes from the program's clock.
void CalculerSemainesCloturees(TypeDomaine& ADomaine, TDateTime ADerniereDate, TDateTime APremiereDate,
                               TDateTime ADateDebutPremiereSemaine);

enum class TypeMethodeParametresProprietes : int32_t {
  MotDePasseConsult1 = 0,
  MotDePasseConsult2 = 1,
  FonctionnalitesConsultMode1 = 2,
  FonctionnalitesConsultMode2 = 3,
  FichierRacineHTML = 4,
  ValeurSeuilDEP = 7,
  DateMAJSMS = 8,
  ParamsVerrouSemaines = 9,
  CarteIdentite = 10,
};

class TParametresProprietes : public TParametresBase {
  KVO_CLASS(TParametresProprietes, TParametresBase)

 public:
  // AParametresAnnee (not owned) gives the dates of the school year.
  explicit TParametresProprietes(TParametresAnnee* AParametresAnnee) : FParametresAnnee(AParametresAnnee) {}

  // The running program's version, empty passwords, the default modes
  // (through their setter), no HTML root, 2 hours, no SMS date, no lock, no
  // card.
  void Initialiser() override;

  // Number 1 or 2; another does nothing.
  void SetMotDePasseConsult(const TypeMotDePasseCrypte& AMdp, int32_t ANumero = 1);
  // A mode out of the two does nothing; a change copies the whole record.
  void SetParametresFonctionnalitesConsult(TypeModeFonctionnalites AMode, const TypeFonctionnalitesConsult& AValeur);
  void SetInitialiserModesConsultationParDefaut();
  void SetFichierRacineHTML(const QString& AValeur);
  void SetValeurSeuilDEP(double AValeur);
  void SetDateMAJSMS(TDateTime AValeur);
  // Compared on the flag and on weeks 1 to 52; a change copies the whole
  // record, bits outside the weeks included.
  void SetParamsVerrouSemaines(const TypeParametresVerrouSemaines& AValeur);
  // Assigned when different, never sent.
  void SetCarteIdentite(const QString& AValeur);
  void SetParametreVersion(const TypeVersion& AVersion) { FVersion = AVersion; }
  // The version the application information reports (none without it).
  void SetParametreVersionDefaut();
  // With automatic closing: the weeks already over join the locked ones.
  void Set_MAJSemainesClotureesSiClotureAutomatique();

  // Unknown identifiers are ignored; a missing required value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu"; a password text
  // that is not 56 hexadecimal digits EConvertError "Valeur héxadécimale
  // incorrecte".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // The features of a mode; ERangeError for another.
  const TypeFonctionnalitesConsult& FonctionnalitesConsultation(TypeModeFonctionnalites AMode) const;
  const TypeMotDePasseCrypte& MotDePasseConsult1() const { return FMotDePasseConsult1; }
  const TypeMotDePasseCrypte& MotDePasseConsult2() const { return FMotDePasseConsult2; }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode1() const { return FFonctionnalitesConsultationMode1; }
  const TypeFonctionnalitesConsult& FonctionnalitesConsultationMode2() const { return FFonctionnalitesConsultationMode2; }
  const QString& FichierRacineHTML() const { return FFichierRacineHTML; }
  TypeDuree SeuilDEP() const { return TypeDuree(FValeurSeuilDEP); }
  TDateTime DateMAJSMS() const { return FDateMAJSMS; }
  const TypeParametresVerrouSemaines& ParamsVerrouSemaines() const { return FParamsVerrouSemaines; }
  const QString& CarteIdentite() const { return FCarteIdentite; }
  const TypeVersion& Version() const { return FVersion; }
  TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }

  TParametresAnnee* FParametresAnnee;  // not owned
  TypeVersion FVersion;
  TypeMotDePasseCrypte FMotDePasseConsult1{};
  TypeMotDePasseCrypte FMotDePasseConsult2{};
  TypeFonctionnalitesConsult FFonctionnalitesConsultationMode1;
  TypeFonctionnalitesConsult FFonctionnalitesConsultationMode2;
  QString FFichierRacineHTML;
  double FValeurSeuilDEP = 1.0 / 12.0;  // days
  TDateTime FDateMAJSMS;
  TypeParametresVerrouSemaines FParamsVerrouSemaines;
  QString FCarteIdentite;

 protected:
  ~TParametresProprietes() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresProprietes AMethode, F&& AValeurs);
};

}  // namespace kvo
