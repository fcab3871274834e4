#pragma once
// The common level of the application object: the check that the resource
// strings were loaded, the commit mode, message display (a wait window that
// waits for the user), exclusive mode and server-treatment hooks (granted,
// no error, at this level), and the Windows-service operations under a wait
// window.
#include "app/base/ApplicationDBVarnholt.h"

namespace kvo {

class TApplicationCommuneVarnholt : public TApplicationDBVarnholt {
  KVO_CLASS(TApplicationCommuneVarnholt, TApplicationDBVarnholt)

 public:
  TApplicationCommuneVarnholt() = default;

  virtual QString GetNomCommercial() { return QString(); }
  // The skin of the wait windows; none at this level.
  virtual TObject* SkinFichePatience() { return nullptr; }
  virtual void TraiterDebutTraitementServeur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void TraiterFinTraitementServeur(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual bool IsModeExclusifInfo(const QString& AInfo) { return false; }
  virtual bool ChangeModeExclusif(bool AOn, const QString& AChaineCommande, bool AbSilencieux) {
    return ChangeModeExclusif(AOn, 0, AbSilencieux, AChaineCommande, true);
  }
  virtual bool ChangeModeExclusif(bool AOn, int32_t AAction, bool AbSilencieux, const QString& AChaineCommande,
                                  bool ADernier) {
    return true;
  }
  virtual void GestionContexteTestsUnitaires(bool ADebutTest) {}

  // OV_AvecMessage: the error's text through AfficherMessage.
  void SurErreurVerification(IVerifiable* AVerifiable, IErreur* AErreur) override;
  // A message box with an OK button.
  void AfficherMessageSimple(const QString& ATitre, const QString& AMessage) override;
  // A wait window titled with the application's name: the message in its
  // log, then it waits until the user closes it.
  void AfficherMessage(const QString& ATitre, const QString& AMessage) override;
  // Stops the start when the resource strings were not loaded; registers
  // the commit mode when none is registered.
  void LancerApplication() override;

  bool FairePatienterInstallationServiceNT();
  bool FairePatienterDesinstallationServiceNT();
  bool FairePatienterDesinstallationServicesNTVarnholt(const QString& ACritereTitre);

  bool FResultInstallerServiceNT = false;
  bool FResultDesinstallerServiceNT = false;
  bool FResultDesinstallerServicesNTVarnholt = false;
  QString FCritereDesinstallationServices;

 protected:
  ~TApplicationCommuneVarnholt() override = default;
  // The application's name, for window captions.
  QString NomApplicationCourante();
};

// The registered application object at this level; raises EInvalidCast
// ("Transtypage incorrect") for another class.
TApplicationCommuneVarnholt* GetApplicationCommuneVarnholt();

}  // namespace kvo
