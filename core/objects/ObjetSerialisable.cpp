#include "core/objects/ObjetSerialisable.h"

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Parametres.h"
#include "core/objects/RamasseMiettes.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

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

// --- TInstanciateurParametres

void TInstanciateurParametres::InstancierParametres(TCustomParametres& AParametres) {
  AParametres.clear();
  AParametres.reserve(FNoms.size());
  try {
    for (std::size_t i = 0; i < FNoms.size(); ++i) {
      TCustomParametre* p = FInstanciateurs[i]->InstancierParametre(FNoms[i], false);
      p->SetSensible(FSensibles[i]);
      AParametres.push_back(p);
    }
  } catch (...) {
    for (TCustomParametre* p : AParametres) p->Free();
    AParametres.clear();
    throw;
  }
}

void TInstanciateurParametres::AjouterParametre(const QString& ANom, IInstanciateurParametre* AInstanciateur,
                                                bool ASensible) {
  FNoms.push_back(ANom);
  FInstanciateurs.emplace_back(AInstanciateur);
  FSensibles.push_back(ASensible);
}

// --- TClasseSerializable

namespace {
QString MessageMetaInfoManquante(const QString& ANom) {
  return Format(QStringLiteral("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."), {ANom});
}

// The parameter-class link of a property's type, nil when there is none.
IPtr<IAvecClasseParametre> LienClasseParametre(const TProprietePubliee& APropriete) {
  if (APropriete.GetType() == TTypeKind::tkClass) {
    for (IPtr<IMetaInfoClasse> m = DeclarerMetaInfoClasse(APropriete.GetClasse()); m; m = m->GetMetaInfoClasseMere())
      if (IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(m)) return lien;
    return nullptr;
  }
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfoParNom(
      APropriete.GetType() == TTypeKind::tkInterface ? QStringLiteral("IINTERFACE") : APropriete.GetNomDuType(), m);
  return Supports<IAvecClasseParametre>(m);
}
}  // namespace

IPtr<IMetaInfoClasse> TClasseSerializable::DeclarerMetaInfoClasse() const {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  if (!m || Supports<IInstanciateurParametres>(m)) return m;
  // Not counted here: once attached, its counting goes to the meta-information.
  auto* declarations = Create<TInstanciateurParametres>();
  try {
    DeclarerTypesParametres();
    DeclarerParametres(declarations);
  } catch (...) {
    // Attached only once complete: a failed declaration is tried again next time.
    declarations->Free();
    throw;
  }
  if (!m->AjouterInterface(IInstanciateurParametres::IID, declarations)) declarations->Free();
  return m;
}

void TClasseSerializable::DeclarerTypesParametres() const {
  TParametreCardinal::StaticClass().DeclarerMetaInfoClasse();
  TParametreInteger::StaticClass().DeclarerMetaInfoClasse();
  TParametreInt64::StaticClass().DeclarerMetaInfoClasse();
  TParametreBooleen::StaticClass().DeclarerMetaInfoClasse();
  TParametreSingle::StaticClass().DeclarerMetaInfoClasse();
  TParametreReal::StaticClass().DeclarerMetaInfoClasse();
  TParametreDuree::StaticClass().DeclarerMetaInfoClasse();
  TParametreString::StaticClass().DeclarerMetaInfoClasse();
  TParametreDateTime::StaticClass().DeclarerMetaInfoClasse();
  TParametreObject::StaticClass().DeclarerMetaInfoClasse();
  TParametreInterface::StaticClass().DeclarerMetaInfoClasse();
}

void TClasseSerializable::DeclarerParametres(IInstanciateurParametres* ADeclarations) const {
  Owned<TListeProprietesPubliees> proprietes(Create<TListeProprietesPubliees>(this));
  for (int32_t i = 0; i < proprietes->Count(); ++i) {
    const TProprietePubliee& p = *proprietes->Propriete(i);
    IPtr<IAvecClasseParametre> lien = LienClasseParametre(p);
    IPtr<IInstanciateurParametre> instanciateur;
    if (lien && lien->GetMetaInfoClasseParametre())
      instanciateur = Supports<IInstanciateurParametre>(lien->GetMetaInfoClasseParametre());
    if (!instanciateur) throw Exception(MessageMetaInfoManquante(p.GetNomDuType()));
    ADeclarations->AjouterParametre(p.GetLibelle(), instanciateur.get(), p.GetSensible());
  }
}

IPtr<IInstanciateurParametres> TClasseSerializable::InstanciateurParametres() const {
  return Supports<IInstanciateurParametres>(DeclarerMetaInfoClasse());
}

// --- TSerializable

void TSerializable::AfterConstruction() {
  inherited::AfterConstruction();
  TVerrouMetaInfo verrou;
  const auto* classe = dynamic_cast<const TClasseSerializable*>(&ClassType());
  if (!classe) return;
  if (IPtr<IInstanciateurParametres> declarations = classe->InstanciateurParametres())
    declarations->InstancierParametres(FParametres);
}

TSerializable::~TSerializable() {
  for (TCustomParametre* p : FParametres) p->Free();
  if (FDelegueTracable) FDelegueTracable->Free();
}

void TSerializable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  for (TCustomParametre* p : FParametres) AFormat->SerialiserObjet(p, AFormatter);
}

void TSerializable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  for (TCustomParametre* p : FParametres) {
    AFormat->DeserialiserObjet(p, AFormatter);
    // The object owns its parameters: a stream saying "temporary" must not
    // hand one to the garbage collector.
    p->SetEstTemporaire(false);
  }
}

TCustomParametre* TSerializable::Parametre(int32_t ANumeroParametre) const {
  if (ANumeroParametre < 0 || ANumeroParametre >= NombreParametres())
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return FParametres[std::size_t(ANumeroParametre)];
}

#define KVO_ACCES_PARAMETRE(Suffixe, Classe, TypeGet, TypeSet)                             \
  TypeGet TSerializable::GetValeurParametre##Suffixe(int32_t ANumeroParametre) const {     \
    return ParametreDeType<Classe>(Parametre(ANumeroParametre))->GetValeur();              \
  }                                                                                        \
  void TSerializable::SetValeurParametre##Suffixe(int32_t ANumeroParametre, TypeSet AValeur) { \
    ParametreDeType<Classe>(Parametre(ANumeroParametre))->SetValeur(AValeur);              \
  }
KVO_ACCES_PARAMETRE(Cardinal, TParametreCardinal, uint32_t, uint32_t)
KVO_ACCES_PARAMETRE(Integer, TParametreInteger, int32_t, int32_t)
KVO_ACCES_PARAMETRE(Int64, TParametreInt64, int64_t, int64_t)
KVO_ACCES_PARAMETRE(Booleen, TParametreBooleen, bool, bool)
KVO_ACCES_PARAMETRE(Single, TParametreSingle, float, float)
KVO_ACCES_PARAMETRE(Real, TParametreReal, double, double)
KVO_ACCES_PARAMETRE(Duree, TParametreDuree, TypeDuree, TypeDuree)
KVO_ACCES_PARAMETRE(String, TParametreString, QString, const QString&)
KVO_ACCES_PARAMETRE(DateTime, TParametreDateTime, TDateTime, TDateTime)
KVO_ACCES_PARAMETRE(Object, TParametreObject, TObject*, TObject*)
KVO_ACCES_PARAMETRE(Interface, TParametreInterface, IPtr<IInterface>, const IPtr<IInterface>&)
#undef KVO_ACCES_PARAMETRE

TCustomTracable* TSerializable::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Create<TCustomTracable>();
  return FDelegueTracable;
}

bool TSerializable::GetTraceActive() { return DelegueTracable()->GetTraceActive(); }
void TSerializable::SetTraceActive(bool AValeur) { DelegueTracable()->SetTraceActive(AValeur); }

QString TSerializable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  QString r;
  for (TCustomParametre* p : FParametres) r += p->Tracer(AComplet, ATraceur);
  return r;
}

QString TSerializable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  return TCustomTracable::TracerClasse(this, ClassName(), AComplet, ATraceur);
}

QString TSerializable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

void InitialiserModule_ObjetSerialisable() { TFluxSerialisable::DeclarerMetaInfoClasse(); }

}  // namespace kvo
