#include "core/persistence/SessionDeTravail.h"

namespace kvo {

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements,
                                           IControleBase* AControleBase, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FControleBase(AControleBase) {}

void TNetSessionDeTravail::SignalerChangement() {
  if (FGestionnaireEvenements) FGestionnaireEvenements->Event<TSessionDeTravailChangeEvent>().Invoke(this);
}

void TNetSessionDeTravail::DeclencherSessionModifiee() {
  if (FSessionModifiee || !SessionModifiable()) return;
  FSessionModifiee = true;
  SignalerChangement();
}

void TNetSessionDeTravail::ReInitialiserSession() {
  if (!FSessionModifiee) return;
  FSessionModifiee = false;
  SignalerChangement();
}

}  // namespace kvo
