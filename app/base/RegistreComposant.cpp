#include "app/base/RegistreComposant.h"

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo::VCLRegis {

namespace {
constexpr TypeRacineRegistre User = TypeRacineRegistre::CurrentUser;
constexpr TypeRacineRegistre Machine = TypeRacineRegistre::LocalMachine;
}  // namespace

bool TRegistre::Lire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, QString& AValeur) {
  fWasError = false;
  fErrorMessage.clear();
  fWasError = !TAccesRegistre::Lire(ARacine, APath, ANom, TailleMaxValeur, AValeur, fErrorMessage);
  return !fWasError;
}

int32_t TRegistre::LireInt(TypeRacineRegistre ARacine, const QString& ANom, int32_t ADefaut) {
  QString texte;
  if (!Lire(ARacine, FPath, ANom, texte)) return ADefaut;
  bool ok = false;
  const int32_t v = texte.trimmed().toInt(&ok);
  if (ok) return v;
  fWasError = true;
  fErrorMessage = Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {texte});
  return ADefaut;
}

void TRegistre::Ecrire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, const QVariant& AValeur) {
  fWasError = false;
  fErrorMessage.clear();
  fWasError = !TAccesRegistre::Ecrire(ARacine, APath, ANom, AValeur, fErrorMessage);
}

void TRegistre::Detruire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom) {
  fWasError = false;
  fErrorMessage.clear();
  fWasError = !TAccesRegistre::DetruireCle(ARacine, APath, ANom, fErrorMessage);
}

QString TRegistre::LireMachineClef(const QString& Path, const QString& NomCle) {
  QString v;
  Lire(Machine, Path, NomCle, v);
  return v;
}

QString TRegistre::LireUserClef(const QString& Path, const QString& NomCle) {
  QString v;
  Lire(User, Path, NomCle, v);
  return v;
}

QString TRegistre::LireMachineClefStr(const QString& NomCle, const QString& Valeur) {
  QString v;
  return Lire(Machine, FPath, NomCle, v) ? v : Valeur;
}

QString TRegistre::LireUserClefStr(const QString& NomCle, const QString& Valeur) {
  QString v;
  return Lire(User, FPath, NomCle, v) ? v : Valeur;
}

int32_t TRegistre::LireMachineClefInt(const QString& NomCle, int32_t Valeur) { return LireInt(Machine, NomCle, Valeur); }

int32_t TRegistre::LireUserClefInt(const QString& NomCle, int32_t Valeur) { return LireInt(User, NomCle, Valeur); }

void TRegistre::EcrireMachineClef(const QString& Path, const QString& NomCle, const QString& Valeur) {
  Ecrire(Machine, Path, NomCle, Valeur);
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& NomCle, const QString& Valeur) {
  Ecrire(User, Path, NomCle, Valeur);
}

void TRegistre::EcrireMachineClefStr(const QString& NomCle, const QString& Valeur) {
  Ecrire(Machine, FPath, NomCle, Valeur);
}

void TRegistre::EcrireUserClefStr(const QString& NomCle, const QString& Valeur) { Ecrire(User, FPath, NomCle, Valeur); }

void TRegistre::EcrireMachineClefInt(const QString& NomCle, int32_t Valeur) { Ecrire(Machine, FPath, NomCle, Valeur); }

void TRegistre::EcrireUserClefInt(const QString& NomCle, int32_t Valeur) { Ecrire(User, FPath, NomCle, Valeur); }

void TRegistre::DetruireMachineClef(const QString& NomCle) { Detruire(Machine, FPath, NomCle); }

void TRegistre::DetruireUserClef(const QString& NomCle) { Detruire(User, FPath, NomCle); }

void TRegistre::DetruireMachineClef(const QString& Path, const QString& NomCle) { Detruire(Machine, Path, NomCle); }

void TRegistre::DetruireUserClef(const QString& Path, const QString& NomCle) { Detruire(User, Path, NomCle); }

QString TRegistre::LireClefsStr(const QString& NomCle, const QString& Valeur, TypeOrdreLectureClefs Ordre) {
  switch (Ordre) {
    case TypeOrdreLectureClefs::OLC_MachineUser:
      return LireUserClefStr(NomCle, LireMachineClefStr(NomCle, Valeur));
    case TypeOrdreLectureClefs::OLC_UserMachine:
      return LireMachineClefStr(NomCle, LireUserClefStr(NomCle, Valeur));
  }
  return Valeur;
}

int32_t TRegistre::LireClefsInt(const QString& NomCle, int32_t Valeur, TypeOrdreLectureClefs Ordre) {
  switch (Ordre) {
    case TypeOrdreLectureClefs::OLC_MachineUser:
      return LireUserClefInt(NomCle, LireMachineClefInt(NomCle, Valeur));
    case TypeOrdreLectureClefs::OLC_UserMachine:
      return LireMachineClefInt(NomCle, LireUserClefInt(NomCle, Valeur));
  }
  return Valeur;
}

void TRegistre::EcrireClefsStr(const QString& NomCle, const QString& Valeur) {
  EcrireUserClefStr(NomCle, Valeur);
  EcrireMachineClefStr(NomCle, Valeur);
}

void TRegistre::EcrireClefsInt(const QString& NomCle, int32_t Valeur) {
  EcrireUserClefInt(NomCle, Valeur);
  EcrireMachineClefInt(NomCle, Valeur);
}

void TRegistre::DetruireClefs(const QString& NomCle) {
  DetruireUserClef(NomCle);
  DetruireMachineClef(NomCle);
}

}  // namespace kvo::VCLRegis
