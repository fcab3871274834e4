#include "core/tables/NetBase.h"

namespace kvo {

TNetBase::TNetBase(uint32_t ARangBase, TSessionDeTravailClass ASessionDeTravailClass)
    : TObjetInterfacable(false),
      FGestionnaireEvenements(Create<TMulticastEventsManager>()),
      FSessionDeTravailClass(ASessionDeTravailClass ? ASessionDeTravailClass
                                                    : &CreerSessionDeTravail<TNetSessionDeTravail>),
      FRangBase(ARangBase) {}

TNetBase::~TNetBase() {
  if (FDelegueSessionDeTravail) FDelegueSessionDeTravail->Free();
  if (FDelegueControleBase) FDelegueControleBase->Free();
}

bool TNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (AIID == ISessionDeTravail::IID) return SessionDeTravail()->ChercherInterface(AIID, AObj);
  if (FDelegueControleBase && (AIID == IControleBase::IID || AIID == INetFichierParametres::IID))
    return FDelegueControleBase->ChercherInterface(AIID, AObj);
  return false;
}

void TNetBase::SetControleBase(TNetControleBase* AControleBase) {
  if (AControleBase == FDelegueControleBase) return;
  if (FDelegueControleBase) FDelegueControleBase->Free();
  FDelegueControleBase = AControleBase;
}

TNetSessionDeTravail* TNetBase::SessionDeTravail() {
  if (!FDelegueSessionDeTravail)
    FDelegueSessionDeTravail = FSessionDeTravailClass(FGestionnaireEvenements.get(), FDelegueControleBase, this);
  return FDelegueSessionDeTravail;
}

bool TNetBase::GetEstModifiee() { return FDelegueSessionDeTravail && FDelegueSessionDeTravail->GetSessionModifiee(); }

}  // namespace kvo
