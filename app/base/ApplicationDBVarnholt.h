#pragma once
// The database level of the application object: it hears the verification
// errors and the activation of idle services (both handlers empty here).
#include "app/base/ApplicationVarnholt.h"
#include "core/objects/Resultat.h"
#include "core/objects/ServicesApplication.h"
#include "core/tables/VerificationTables.h"

namespace kvo {

class TApplicationDBVarnholt : public TApplicationVarnholt {
  KVO_CLASS(TApplicationDBVarnholt, TApplicationVarnholt)

 public:
  // Subscribes both handlers to the idle services' events manager.
  TApplicationDBVarnholt();

  virtual void SurErreurVerification(IVerifiable* AVerifiable, IErreur* AErreur) {}
  virtual void SurActivationService(IServiceVarnholt* AServiceVarnholt) {}

  // Switches the program-wide verification service on or off.
  static void SetVerificationActive(bool AValeur);

 protected:
  ~TApplicationDBVarnholt() override;

 private:
  TMethod<void(IVerifiable*, IErreur*)> FSurErreur;
  TMethod<void(IServiceVarnholt*)> FSurActivation;
};

}  // namespace kvo
