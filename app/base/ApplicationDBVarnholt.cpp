#include "app/base/ApplicationDBVarnholt.h"

namespace kvo {

TApplicationDBVarnholt::TApplicationDBVarnholt()
    : FSurErreur(this, &TApplicationDBVarnholt::SurErreurVerification),
      FSurActivation(this, &TApplicationDBVarnholt::SurActivationService) {
  if (TMulticastEventsManager* m = GestionnaireEvenementsServices()) {
    m->Event<TErreurVerificationEvent>().Add(FSurErreur);
    m->Event<TActivationServiceEvent>().Add(FSurActivation);
  }
}

TApplicationDBVarnholt::~TApplicationDBVarnholt() {
  if (TMulticastEventsManager* m = GestionnaireEvenementsServices()) {
    m->Event<TErreurVerificationEvent>().Remove(FSurErreur);
    m->Event<TActivationServiceEvent>().Remove(FSurActivation);
  }
}

void TApplicationDBVarnholt::SetVerificationActive(bool AValeur) { TSingletonVerifiables::SetServiceActif(AValeur); }

}  // namespace kvo
