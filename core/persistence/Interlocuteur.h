#pragma once
// Interlocutors: the peers network orders are addressed to, each with the
// client-server behaviour used when an order is executed without one; and the
// behaviours, which decide how an order reaches its peer:
//
//   TComportementLocal       processed in this process at once
//   TComportementSynchrone   handed to the peer (ITraitementSynchroneOrdre), result awaited
//   TComportementAsynchrone  handed to the peer (ITraitementAsynchroneOrdre), no wait
//
// Behaviours are used through their class (TComportementCSClass):
//
//   TComportementCSClass c = &TComportementSynchrone::StaticClass();
//   c->Traiter(ordre, TGestionnaireInterlocuteurs::InterlocuteurLocal(), resultat, 0);
//
// An unsupported peer is never raised: the behaviour answers an error result.
// This edition has one peer, the local interlocutor, created when the program
// starts; the other slots belong to the client/server editions.
#include <array>

#include "core/objects/Resultat.h"

namespace kvo {

class TInterlocuteur;

// What makes an object an order: its processing in this process.
KVO_INTERFACE(IOrdreReseau, IInterface, "{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}")
  virtual void TraiterLocalement(TObject* AOrdreReseau, IPtr<IResultat>& AResultat) = 0;
};
KVO_INTERFACE(ITraitementSynchroneOrdre, IInterface, "{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}")
  virtual IPtr<IResultat> TraiterOrdreSynchrone(TObject* AOrdreReseau, int32_t AAutorisationsSpeciales) = 0;
};
KVO_INTERFACE(ITraitementAsynchroneOrdre, IInterface, "{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}")
  virtual void TraiterOrdreAsynchrone(TObject* AOrdreReseau, int32_t AAutorisationsSpeciales,
                                      IPtr<IResultat>& AResultat) = 0;
};

// The class operations of the behaviours.
class TClasseComportementCS : public TClassInfo {
 public:
  using TClassInfo::TClassInfo;
  // The abstract behaviour raises EAbstractError.
  virtual void Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                       int32_t AAutorisationsSpeciales) const;
};
using TComportementCSClass = const TClasseComportementCS*;

template <class T>
class TMetaClasseComportementCS : public TClasseComportementCS {
 public:
  using TClasseComportementCS::TClasseComportementCS;
  void Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
               int32_t AAutorisationsSpeciales) const override {
    T::Traiter(AOrdreReseau, AInterlocuteur, AResultat, AAutorisationsSpeciales);
  }
};

class TComportementCS : public TClasseNonInstanciable {
  KVO_CLASS_META(TComportementCS, TClasseNonInstanciable, TClasseComportementCS)
};

class TComportementLocal : public TComportementCS {
  KVO_CLASS_META(TComportementLocal, TComportementCS, TMetaClasseComportementCS<TComportementLocal>)

 public:
  // The peer is not used.
  static void Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                      int32_t AAutorisationsSpeciales);
};

class TComportementSynchrone : public TComportementCS {
  KVO_CLASS_META(TComportementSynchrone, TComportementCS, TMetaClasseComportementCS<TComportementSynchrone>)

 public:
  static void Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                      int32_t AAutorisationsSpeciales);
};

class TComportementAsynchrone : public TComportementCS {
  KVO_CLASS_META(TComportementAsynchrone, TComportementCS, TMetaClasseComportementCS<TComportementAsynchrone>)

 public:
  static void Traiter(TObject* AOrdreReseau, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                      int32_t AAutorisationsSpeciales);
};

// Attached: the interlocutor slots own their peers.
class TInterlocuteur : public TObjetInterfacable {
  KVO_CLASS(TInterlocuteur, TObjetInterfacable)

 public:
  explicit TInterlocuteur(TComportementCSClass AComportementParDefaut);

  TComportementCSClass GetComportementParDefaut() const { return FComportementParDefaut; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() const { return FContexteSerialisation; }
  void SetContexteSerialisation(IContexteSerialisation* AContexte) { FContexteSerialisation = AContexte; }
  // The state check the choice of a default peer relies on; a peer that
  // cannot tell answers True.
  virtual bool VerifierEtat() { return true; }

 protected:
  ~TInterlocuteur() override = default;

  IPtr<IContexteSerialisation> FContexteSerialisation;
  TComportementCSClass FComportementParDefaut;
};

// This process itself: orders handed to it are processed here at once.
class TInterlocuteurLocal : public TInterlocuteur, public ITraitementSynchroneOrdre {
  KVO_CLASS(TInterlocuteurLocal, TInterlocuteur)
  KVO_IMPLEMENTS(ITraitementSynchroneOrdre)

 public:
  TInterlocuteurLocal() : TInterlocuteur(&TComportementLocal::StaticClass()) {}
  IPtr<IResultat> TraiterOrdreSynchrone(TObject* AOrdreReseau, int32_t AAutorisationsSpeciales) override;

 protected:
  ~TInterlocuteurLocal() override = default;
};

// The five peer slots, process-wide; each slot owns its peer.
class TGestionnaireInterlocuteurs : public TClasseNonInstanciable {
  KVO_CLASS(TGestionnaireInterlocuteurs, TClasseNonInstanciable)

 public:
  enum : int32_t {
    cLocal = 0,
    cNotifications = 1,
    cPair1 = 2,
    cPair2 = 3,  // the peer of orders when it is filled
    cPair3 = 4,
    cNombreSlots = 5
  };

  // Frees the peer held before; out-of-range slots raise ERangeError.
  static void AffecterInterlocuteur(int32_t ASlot, TInterlocuteur* AInterlocuteur);
  static TInterlocuteur* Interlocuteur(int32_t ASlot);

  static TInterlocuteur* InterlocuteurLocal() { return Interlocuteur(cLocal); }
  static TInterlocuteur* InterlocuteurNotifications() { return Interlocuteur(cNotifications); }
  // The peer of an order created without one.
  static TInterlocuteur* InterlocuteurOrdreParDefaut();
  // The peer standing for the server (program information, self-tests).
  static TInterlocuteur* InterlocuteurServeur();

  static void Initialiser();
  static void Finaliser() noexcept;
};

void InitialiserModule_Interlocuteur();
void FinaliserModule_Interlocuteur();

}  // namespace kvo
