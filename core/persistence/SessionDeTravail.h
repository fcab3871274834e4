#pragma once
// The work session of a base: whether the open base has unsaved changes.
// Every change of the flag fires TSessionDeTravailChangeEvent on the base's
// events manager, so that the interface can show it.
//
//   session->DeclencherSessionModifiee();   // fires once, then nothing until reset
//   session->ReInitialiserSession();        // after a save
#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/persistence/NetControleBase.h"

namespace kvo {

KVO_INTERFACE(ISessionDeTravail, IInterface, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
  virtual void ReInitialiserSession() = 0;
  virtual void DeclencherSessionModifiee() = 0;
  virtual bool GetSessionModifiee() = 0;
};

// Fired with the session on every change of its flag.
struct TSessionDeTravailChangeEvent {
  using Signature = void(ISessionDeTravail* ASession);
};

// Made with the base as container: the base answers its counting and its
// other interfaces.
class TNetSessionDeTravail : public TObjetInterfacable, public ISessionDeTravail {
  KVO_CLASS(TNetSessionDeTravail, TObjetInterfacable)
  KVO_IMPLEMENTS(ISessionDeTravail)

 public:
  TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IControleBase* AControleBase,
                       IInterface* AConteneur);

  void ReInitialiserSession() override;
  void DeclencherSessionModifiee() override;
  bool GetSessionModifiee() override { return FSessionModifiee; }

  // Whether the session may be marked modified: never at this level; an
  // edition's session class decides.
  virtual bool SessionModifiable() { return false; }

  IControleBase* ControleBase() const { return FControleBase; }

 protected:
  ~TNetSessionDeTravail() override = default;
  void SignalerChangement();

  TMulticastEventsManager* FGestionnaireEvenements;  // not owned
  // Not counted: the control file belongs to the same base as the session.
  IControleBase* FControleBase;
  bool FSessionModifiee = false;
};

// The session class a base makes its session with.
using TSessionDeTravailClass = TNetSessionDeTravail* (*)(TMulticastEventsManager* AGestionnaireEvenements,
                                                         IControleBase* AControleBase, IInterface* AConteneur);

template <class S>
TNetSessionDeTravail* CreerSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements,
                                            IControleBase* AControleBase, IInterface* AConteneur) {
  return Create<S>(AGestionnaireEvenements, AControleBase, AConteneur);
}

}  // namespace kvo
