#pragma once
// The Windows-service host. A Linux process never runs as a Windows service
// and cannot install one: this unit keeps the service identity that the
// application levels set and answers "not running as a service" and "no
// service functions" to the callers that ask.
#include <QString>
#include <cstdint>

#include "core/objects/ObjetInterfacable.h"

namespace kvo {

class TServiceNTVarnholt : public TObject {
  KVO_CLASS(TServiceNTVarnholt, TObject)

 public:
  TServiceNTVarnholt() = default;

  // The process-wide instance, created on first use.
  static TServiceNTVarnholt& Instance();

  void Demarrer() {}
  void Arreter() {}
  bool EstLance() const { return false; }
  bool ArretEnCours() const { return false; }

  QString FIdentifiant;
  QString FTitre;
  QString FDescription;
  QString FParametresLigneDeCommande;

 protected:
  ~TServiceNTVarnholt() override = default;
};

class TServiceControlManager : public TClasseNonInstanciable {
  KVO_CLASS(TServiceControlManager, TClasseNonInstanciable)

 public:
  static bool ServicesNTDisponibles() { return false; }
  static bool InstallerServiceNT(TServiceNTVarnholt&) { return false; }
  static bool DesinstallerServiceNT(const QString&) { return false; }
  static bool ServiceNTEstInstalle(const QString&) { return false; }
  // 0: the service does not exist or cannot be queried.
  static uint32_t EtatDuServiceNT(const QString&) { return 0; }
  static bool StopperServiceNT(const QString&) { return false; }
  static bool IlExisteUnServiceVarnholt() { return false; }
  // False: the service functions are unavailable.
  static bool DesinstallerServicesVarnholt(const QString&) { return false; }
};

}  // namespace kvo
