#pragma once
// Collectables form trees (an object list of member collectables) whose
// Collecter pass runs over every member with a set of collection options and
// gathers the members' errors under one error, never raising.
//
//   Owned<TCustomCollectable> racine(Create<TCustomCollectable>(true, nullptr));
//   racine->Add(Create<TMonCollectable>(true, nullptr));
//   IPtr<IErreur> erreur;
//   racine->Collecter({TypeOptionCollecte::OC_Globale}, erreur);   // nil when all went well
#include <QString>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Resultat.h"
#include "core/objects/Trace.h"
#include "core/rtl/Method.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeOptionCollecte, uint8_t, OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage)
using TypeOptionsCollecte = TSet<TypeOptionCollecte>;
static_assert(sizeof(TypeOptionsCollecte) == 1);

KVO_INTERFACE(ICollectable, IInterface, "{1EE055C0-D5B4-48C8-897A-B737F2B99A5B}")
  virtual TypeOptionsCollecte GetOptionsCollecte() = 0;
  virtual void SetOptionsCollecte(TypeOptionsCollecte AValeur) = 0;
  virtual bool GetCollecteActive() = 0;
  virtual void SetCollecteActive(bool AValeur) = 0;
  virtual void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
  virtual void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) = 0;
  // Errors are added under AErreur (created on the first one); never raises.
  virtual void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) = 0;
};

using TOnCollecteActiveChange = TMethod<void(ICollectable* ACollectable)>;
using TOnErreurCollecte = TMethod<void(ICollectable* ACollectable, IErreur* AErreur)>;

// The items of the list are the member collectables (objects implementing
// ICollectable); the list owns them when created with ATenirListe.
class TCustomCollectable : public TListeObjetsInterfacable, public ITracable, public ICollectable {
  KVO_CLASS(TCustomCollectable, TListeObjetsInterfacable)
  KVO_IMPLEMENTS(ITracable, ICollectable)

 public:
  TCustomCollectable(bool ATenirListe, IInterface* AConteneur);

  // Appends a member and answers its position; nil is refused with -1.
  int32_t Add(TObject* ACollectable);

  // ITracable: the switch lives in an owned delegate, made on first use.
  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;

  // ICollectable
  TypeOptionsCollecte GetOptionsCollecte() override { return FOptionsCollecte; }
  void SetOptionsCollecte(TypeOptionsCollecte AValeur) override { FOptionsCollecte = AValeur; }
  bool GetCollecteActive() override { return FCollecteActive; }
  // Calls OnCollecteActiveChange when the value changes.
  void SetCollecteActive(bool AValeur) override;
  // Its own options, then each member's, in order.
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  // "CollecteActive" then "Options" lines.
  QString TracerAttributs(TCustomTraceur* ATraceur) override;
  // Each member's Tracer, in order.
  QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // Paragraph "classe" named after the class, attributes and elements one level deeper.
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  // Tracer (not complete, default tracer) when the trace is on.
  QString TraceDebug() override;
  // Nothing when off or when no option is shared; else each member collects
  // with the shared options, then OnErreurCollecte hears of any error.
  void Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) override;

  void SetOnCollecteActiveChange(TOnCollecteActiveChange AEvent) { FOnCollecteActiveChange = AEvent; }
  void SetOnErreurCollecte(TOnErreurCollecte AEvent) { FOnErreurCollecte = AEvent; }

  static bool IsCollectable(IInterface* AInstance);
  // The instance's Collecter when it is collectable.
  static void CollectInstance(IInterface* AInstance, TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur);

 protected:
  ~TCustomCollectable() override;

 private:
  TCustomTracable* DelegueTracable();

  TCustomTracable* FDelegueTracable = nullptr;  // owned
  bool FCollecteActive = true;
  TOnCollecteActiveChange FOnCollecteActiveChange;
  TOnErreurCollecte FOnErreurCollecte;
  TypeOptionsCollecte FOptionsCollecte{TypeOptionCollecte::OC_Globale, TypeOptionCollecte::OC_AvecTrace,
                                       TypeOptionCollecte::OC_AvecMessage};
};

struct TChaineCollectable {
  // "OC_Globale" ...; "Inconnu" for any other value.
  static QString StrOptionCollecte(TypeOptionCollecte AOption);
  // "[OC_Globale,OC_AvecTrace..OC_AvecMessage]": runs of two or more written first..last.
  static QString StrOptionsCollecte(TypeOptionsCollecte AOptions);
};

inline QString StrOptionsCollecte(TypeOptionsCollecte AOptions) {
  return TChaineCollectable::StrOptionsCollecte(AOptions);
}

}  // namespace kvo
