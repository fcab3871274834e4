#include "core/objects/ObjetSerialisable.h"

#include "core/objects/BinaryFormatter.h"
#include "core/objects/RamasseMiettes.h"
#include "core/rtl/Finally.h"

namespace kvo {

namespace {
struct TVerrouMetaInfo {
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

bool AUnInstanciateur(IMetaInfo* AMetaInfo) { return bool(Supports<IInstanciateur>(AMetaInfo)); }

// TFluxSerialisable has no ADetacher constructor: built plainly.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  KVO_CLASS(TInstanciateurFluxSerialisable, TCustomInstanciateur)

 public:
  TInstanciateurFluxSerialisable() : TCustomInstanciateur(&TFluxSerialisable::StaticClass()) {}
  TObject* Instancier() override { return Create<TFluxSerialisable>(); }

 protected:
  ~TInstanciateurFluxSerialisable() override = default;
};
}  // namespace

// --- metaclass

void TClasseObjetSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Create<TInstanciateurObjetSerialisable>(this));
  AMetaInfo->AjouterInterface(IInstanciateurObjetSerialisable::IID, Create<TInstanciateurObjetSerialisable>(this));
}

IPtr<IMetaInfoClasse> TClasseObjetSerialisable::DeclarerMetaInfoClasse() const {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(this, m);
  if (m && !AUnInstanciateur(m.get())) DeclarerInstanciateurs(m.get());
  return m;
}

IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse) {
  if (auto* c = dynamic_cast<const TClasseObjetSerialisable*>(AClasse)) return c->DeclarerMetaInfoClasse();
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, m);
  return m;
}

// --- TObjetTemporaire

void TObjetTemporaire::SetEstTemporaire(bool AValeur) {
  if (AValeur == FEstTemporaire) return;
  if (AValeur)
    TSingletonRamasseMiettes::Ajouter(this);
  else
    TSingletonRamasseMiettes::Enlever(this);
}

void TObjetTemporaire::BeforeDestruction() {
  if (FEstTemporaire) TSingletonRamasseMiettes::Enlever(this);
  inherited::BeforeDestruction();
}

// --- TObjetSerialisable

void TObjetSerialisable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteBool(FEstTemporaire);
}

void TObjetSerialisable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  bool temporaire = false;
  if (AFormatter->ReadBool(temporaire) >= 0) SetEstTemporaire(temporaire);
}

IPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() { return DeclarerMetaInfoClasse(&ClassType()); }

// --- TInstanciateurObjetSerialisable

TObject* TInstanciateurObjetSerialisable::InstancierAvecDetacher(bool ADetacher) {
  auto* c = dynamic_cast<const TClasseObjetSerialisable*>(FClasse);
  return c ? c->Creer(ADetacher) : nullptr;
}

// --- TFluxSerialisable

int32_t TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
  const int64_t position = Position();
  {
    auto fin = Finally([&] { SetPosition(position); });
    binaire->WriteStream(this);
  }
  AFormatter->WriteInt64(position);
}

void TFluxSerialisable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  IPtr<IBinaryFormatter> binaire = As<IBinaryFormatter>(IPtr<IFormatter>(AFormatter));
  binaire->ReadStream(this);
  int64_t position = Position();
  if (AFormatter->ReadInt64(position) >= 0) {
    // A position beyond the bytes would leave the stream out of its data.
    if (position < 0 || position > Size()) TCustomFormatter::LeverErreurLecture();
    SetPosition(position);
  }
}

IPtr<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse() { return DeclarerMetaInfoClasse(); }

IPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(&StaticClass(), m);
  if (m && !AUnInstanciateur(m.get())) m->AjouterInterface(IInstanciateur::IID, Create<TInstanciateurFluxSerialisable>());
  return m;
}

void InitialiserModule_ObjetSerialisable() { TFluxSerialisable::DeclarerMetaInfoClasse(); }

}  // namespace kvo
