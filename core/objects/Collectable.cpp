#include "core/objects/Collectable.h"

namespace kvo {

namespace {
// Members are reached without counting: an uncounted detached object must not
// be freed by a query.
ICollectable* CollectableDe(TObject* AObjet) { return dynamic_cast<ICollectable*>(AObjet); }
ITracable* TracableDe(TObject* AObjet) { return dynamic_cast<ITracable*>(AObjet); }
}  // namespace

TCustomCollectable::TCustomCollectable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(ATenirListe, AConteneur) {}

TCustomCollectable::~TCustomCollectable() {
  if (FDelegueTracable) FDelegueTracable->Free();
}

int32_t TCustomCollectable::Add(TObject* ACollectable) {
  if (!ACollectable) return -1;
  return TListeObjetsInterfacable::Add(ACollectable);
}

TCustomTracable* TCustomCollectable::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Create<TCustomTracable>();
  return FDelegueTracable;
}

bool TCustomCollectable::GetTraceActive() { return DelegueTracable()->GetTraceActive(); }

void TCustomCollectable::SetTraceActive(bool AValeur) { DelegueTracable()->SetTraceActive(AValeur); }

void TCustomCollectable::SetCollecteActive(bool AValeur) {
  if (AValeur == FCollecteActive) return;
  FCollecteActive = AValeur;
  if (FOnCollecteActiveChange) FOnCollecteActiveChange(this);
}

void TCustomCollectable::ActiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  FOptionsCollecte += AOptions;
  for (TObject* o : Elements())
    if (ICollectable* c = CollectableDe(o)) c->ActiverOptionsCollecte(AOptions);
}

void TCustomCollectable::DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) {
  FOptionsCollecte -= AOptions;
  for (TObject* o : Elements())
    if (ICollectable* c = CollectableDe(o)) c->DesactiverOptionsCollecte(AOptions);
}

QString TCustomCollectable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  const QString options = t->TracerAttribut(QStringLiteral("Options"), StrOptionsCollecte(FOptionsCollecte));
  const QString active = t->TracerAttribut(QStringLiteral("CollecteActive"),
                                           FCollecteActive ? QStringLiteral("True") : QStringLiteral("False"));
  return active + options;
}

QString TCustomCollectable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  QString r;
  for (TObject* o : Elements())
    if (ITracable* t = TracableDe(o)) r += t->Tracer(AComplet, ATraceur);
  return r;
}

QString TCustomCollectable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  return TCustomTracable::TracerClasse(this, ClassName(), AComplet, ATraceur);
}

QString TCustomCollectable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

void TCustomCollectable::Collecter(TypeOptionsCollecte AModeCollectable, IPtr<IErreur>& AErreur) {
  if (!FCollecteActive) return;
  const TypeOptionsCollecte communes = AModeCollectable * FOptionsCollecte;
  if (communes.EstVide()) return;
  for (TObject* o : Elements()) {
    ICollectable* c = CollectableDe(o);
    if (!c) continue;
    IPtr<IErreur> erreur;
    c->Collecter(communes, erreur);
    if (erreur) erreur->AjouterA(AErreur, QStringLiteral("TCustomCollectable.Collecter"));
  }
  if (AErreur && FOnErreurCollecte) FOnErreurCollecte(this, AErreur.get());
}

bool TCustomCollectable::IsCollectable(IInterface* AInstance) { return bool(Supports<ICollectable>(AInstance)); }

void TCustomCollectable::CollectInstance(IInterface* AInstance, TypeOptionsCollecte AModeCollectable,
                                         IPtr<IErreur>& AErreur) {
  if (IPtr<ICollectable> c = Supports<ICollectable>(AInstance)) c->Collecter(AModeCollectable, AErreur);
}

QString TChaineCollectable::StrOptionCollecte(TypeOptionCollecte AOption) {
  using enum TypeOptionCollecte;
  switch (AOption) {
    case OC_Globale: return QStringLiteral("OC_Globale");
    case OC_AvecDestruction: return QStringLiteral("OC_AvecDestruction");
    case OC_AvecTrace: return QStringLiteral("OC_AvecTrace");
    case OC_AvecMessage: return QStringLiteral("OC_AvecMessage");
  }
  return QStringLiteral("Inconnu");
}

QString TChaineCollectable::StrOptionsCollecte(TypeOptionsCollecte AOptions) {
  QString r = QStringLiteral("[");
  using Traits = EnumTraits<TypeOptionCollecte>;
  int64_t o = Traits::Low;
  bool premier = true;
  while (o <= Traits::High) {
    if (!AOptions.Contient(TypeOptionCollecte(o))) {
      ++o;
      continue;
    }
    int64_t fin = o;
    while (fin + 1 <= Traits::High && AOptions.Contient(TypeOptionCollecte(fin + 1))) ++fin;
    if (!premier) r += QLatin1Char(',');
    premier = false;
    r += StrOptionCollecte(TypeOptionCollecte(o));
    if (fin > o) r += QStringLiteral("..") + StrOptionCollecte(TypeOptionCollecte(fin));
    o = fin + 1;
  }
  return r + QLatin1Char(']');
}

}  // namespace kvo
