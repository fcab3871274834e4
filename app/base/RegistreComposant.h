#pragma once
// The component form of the registry access, with integer values, defaults
// and lookups in both roots. It records the last failure instead of raising,
// like the plain TRegistre, and reads values of up to 255 characters.
#include <QString>
#include <cstdint>

#include "app/base/AccesRegistre.h"
#include "core/rtl/Object.h"

namespace kvo::VCLRegis {

// LireClefs*: OLC_MachineUser lets a user value win over the machine one,
// OLC_UserMachine the reverse.
enum class TypeOrdreLectureClefs : uint8_t { OLC_MachineUser, OLC_UserMachine };

class TRegistre : public TObject {
  KVO_CLASS(TRegistre, TObject)

 public:
  static constexpr int TailleMaxValeur = 255;

  TRegistre() = default;

  QString Path() const { return FPath; }
  void SetPath(const QString& APath) { FPath = APath; }

  QString LireMachineClef(const QString& Path, const QString& NomCle);
  QString LireUserClef(const QString& Path, const QString& NomCle);
  // Under Path(); Valeur is the default returned on failure.
  QString LireMachineClefStr(const QString& NomCle, const QString& Valeur);
  QString LireUserClefStr(const QString& NomCle, const QString& Valeur);
  int32_t LireMachineClefInt(const QString& NomCle, int32_t Valeur);
  int32_t LireUserClefInt(const QString& NomCle, int32_t Valeur);

  void EcrireMachineClef(const QString& Path, const QString& NomCle, const QString& Valeur);
  void EcrireUserClef(const QString& Path, const QString& NomCle, const QString& Valeur);
  void EcrireMachineClefStr(const QString& NomCle, const QString& Valeur);
  void EcrireUserClefStr(const QString& NomCle, const QString& Valeur);
  void EcrireMachineClefInt(const QString& NomCle, int32_t Valeur);
  void EcrireUserClefInt(const QString& NomCle, int32_t Valeur);

  // Delete the sub-key NomCle of Path (or of Path()).
  void DetruireMachineClef(const QString& NomCle);
  void DetruireUserClef(const QString& NomCle);
  void DetruireMachineClef(const QString& Path, const QString& NomCle);
  void DetruireUserClef(const QString& Path, const QString& NomCle);

  QString LireClefsStr(const QString& NomCle, const QString& Valeur, TypeOrdreLectureClefs Ordre);
  int32_t LireClefsInt(const QString& NomCle, int32_t Valeur, TypeOrdreLectureClefs Ordre);
  // User root first, then machine root.
  void EcrireClefsStr(const QString& NomCle, const QString& Valeur);
  void EcrireClefsInt(const QString& NomCle, int32_t Valeur);
  void DetruireClefs(const QString& NomCle);

  bool fWasError = false;
  QString fErrorMessage;

 protected:
  ~TRegistre() override = default;

 private:
  bool Lire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, QString& AValeur);
  int32_t LireInt(TypeRacineRegistre ARacine, const QString& ANom, int32_t ADefaut);
  void Ecrire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, const QVariant& AValeur);
  void Detruire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom);

  QString FPath;
};

}  // namespace kvo::VCLRegis
