#include "core/persistence/OrdreReseau.h"

#include "core/objects/MetaInfo.h"
#include "core/rtl/Finally.h"

namespace kvo {

// --- formats

namespace {
const TFSModeRequete gFSModeRequete;
const TFSModeReponse gFSModeReponse;

template <class T>
T* ObjetParametre(TObject* AObjet) {
  if (!AObjet) return nullptr;
  auto* t = dynamic_cast<T*>(AObjet);
  if (!t) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return t;
}
}  // namespace

TFormatSerialisation TFSModeRequete::Instance() { return &gFSModeRequete; }
TFormatSerialisation TFSModeReponse::Instance() { return &gFSModeReponse; }

void TFSModeRequete::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableModeRequete> s = Supports<ISerialisableModeRequete>(AInterface))
    s->SerialiserRequete(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeRequete::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableModeRequete> s = Supports<ISerialisableModeRequete>(AInterface))
    s->DeserialiserRequete(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

void TFSModeReponse::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableModeReponse> s = Supports<ISerialisableModeReponse>(AInterface))
    s->SerialiserReponse(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSModeReponse::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableModeReponse> s = Supports<ISerialisableModeReponse>(AInterface))
    s->DeserialiserReponse(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

// --- instantiation

void TClasseOrdreReseau::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Create<TInstanciateurOrdreReseau>(this));
}

TObject* TInstanciateurOrdreReseau::Instancier() {
  auto* c = dynamic_cast<const TClasseOrdreReseau*>(FClasse);
  return c ? c->CreerOrdre(nullptr) : nullptr;
}

// --- TDetenteurExceptionSerialisable

void TDetenteurExceptionSerialisable::SetException(const EExceptionSerialisable* AException) {
  std::unique_ptr<EExceptionSerialisable> copie;
  if (AException) {
    std::unique_ptr<Exception> c = AException->Clone();
    copie.reset(dynamic_cast<EExceptionSerialisable*>(c.get()));
    if (copie) c.release();
  }
  FException = std::move(copie);
}

void TDetenteurExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserInterface(FException ? static_cast<ISerialisable*>(FException.get()) : nullptr, AFormat);
}

void TDetenteurExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  // Owned by its parameter: never handed to the garbage collector.
  SetEstTemporaire(false);
  auto* f = dynamic_cast<TCustomFormatter*>(AFormatter);
  if (!f) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  std::unique_ptr<Exception> e = f->DeserialiserException(AFormat);
  std::unique_ptr<EExceptionSerialisable> lue;
  if (e) {
    lue.reset(dynamic_cast<EExceptionSerialisable*>(e.get()));
    if (!lue) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
    e.release();
  }
  FException = std::move(lue);
}

// --- TOrdreReseau

TOrdreReseau::TOrdreReseau(TInterlocuteur* AInterlocuteur)
    : TSerializable(false),
      FInterlocuteur(AInterlocuteur ? AInterlocuteur : TGestionnaireInterlocuteurs::InterlocuteurOrdreParDefaut()) {}

void TOrdreReseau::AfterConstruction() {
  inherited::AfterConstruction();
  SetValeurParametreResultat(0, nullptr);
  // Only once fully built: a constructor that fails leaves nothing behind in
  // the collector.
  SetEstTemporaire(true);
}

bool TOrdreReseau::EstParametreRequete(int32_t ANumeroParametre, TFormatSerialisation&) { return ANumeroParametre != 0; }

bool TOrdreReseau::EstParametreReponse(int32_t ANumeroParametre, TFormatSerialisation&) { return ANumeroParametre == 0; }

void TOrdreReseau::SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  AFormatter->WriteBool(FReponseAttendue);
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TFormatSerialisation format = AFormat;
    if (EstParametreRequete(i, format)) format->SerialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  AFormatter->ReadBool(FReponseAttendue);
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TFormatSerialisation format = AFormat;
    if (EstParametreRequete(i, format)) format->DeserialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::SerialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TFormatSerialisation format = AFormat;
    if (EstParametreReponse(i, format)) format->SerialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::DeserialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TFormatSerialisation format = AFormat;
    if (EstParametreReponse(i, format)) format->DeserialiserObjet(Parametre(i), AFormatter);
  }
}

void TOrdreReseau::Executer(TComportementCSClass AComportementCS, int32_t AAutorisationsSpeciales,
                            IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  TComportementCSClass comportement = AComportementCS;
  if (!comportement && FInterlocuteur) comportement = FInterlocuteur->GetComportementParDefaut();
  if (!comportement) return;
  const bool reponseAttendue = FReponseAttendue;
  auto fin = Finally([&] { FReponseAttendue = reponseAttendue; });
  FReponseAttendue = FAvecReponse || comportement == &TComportementSynchrone::StaticClass();
  if (comportement == &TComportementLocal::StaticClass())
    TraiterLocalement(this, AResultat);
  else
    comportement->Traiter(this, FInterlocuteur, AResultat, AAutorisationsSpeciales);
}

void TOrdreReseau::TraiterLocalement(TObject*, IPtr<IResultat>& AResultat) {
  AvantTraitement();
  TraiterOrdre(AResultat);
  SetValeurParametreResultat(0, AResultat);
  ApresTraitement();
}

IPtr<IErreur> TOrdreReseau::GetValeurParametreErreur(int32_t ANumeroParametre) const {
  return As<IErreur>(GetValeurParametreInterface(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreErreur(int32_t ANumeroParametre, const IPtr<IErreur>& AValeur) {
  SetValeurParametreInterface(ANumeroParametre, IPtr<IInterface>(AValeur));
}

IPtr<IResultat> TOrdreReseau::GetValeurParametreResultat(int32_t ANumeroParametre) const {
  return As<IResultat>(GetValeurParametreInterface(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreResultat(int32_t ANumeroParametre, const IPtr<IResultat>& AValeur) {
  SetValeurParametreInterface(ANumeroParametre, IPtr<IInterface>(AValeur));
}

TTableauIndices* TOrdreReseau::GetValeurParametreTableauIndices(int32_t ANumeroParametre) const {
  return ObjetParametre<TTableauIndices>(GetValeurParametreObject(ANumeroParametre));
}

void TOrdreReseau::SetValeurParametreTableauIndices(int32_t ANumeroParametre, TTableauIndices* AValeur) {
  SetValeurParametreObject(ANumeroParametre, AValeur);
}

TArrayOfNumero* TOrdreReseau::GetValeurParametreArrayOfNumero(int32_t ANumeroParametre) const {
  return ObjetParametre<TArrayOfNumero>(GetValeurParametreObject(ANumeroParametre));
}

const EExceptionSerialisable* TOrdreReseau::GetValeurParametreExceptionSerialisable(int32_t ANumeroParametre) const {
  TDetenteurExceptionSerialisable* d = ObjetParametre<TDetenteurExceptionSerialisable>(GetValeurParametreObject(ANumeroParametre));
  return d ? d->GetException() : nullptr;
}

void TOrdreReseau::SetValeurParametreExceptionSerialisable(int32_t ANumeroParametre,
                                                           const EExceptionSerialisable* AValeur) {
  TCustomParametre* p = Parametre(ANumeroParametre);
  if (!AValeur) {
    SetValeurParametreObject(ANumeroParametre, nullptr);
    p->SetLibererValeur(false);
    return;
  }
  TDetenteurExceptionSerialisable* d = Create<TDetenteurExceptionSerialisable>(false);
  try {
    d->SetException(AValeur);
    SetValeurParametreObject(ANumeroParametre, d);
  } catch (...) {
    d->Free();
    throw;
  }
  // The holder is the order's own: the parameter frees it.
  p->SetLibererValeur(true);
}

void TOrdreReseau::SetValeurParametreArrayOfNumero(int32_t ANumeroParametre, TArrayOfNumero* AValeur) {
  SetValeurParametreObject(ANumeroParametre, AValeur);
}

// --- commands

TCommandeReseau::TCommandeReseau(TInterlocuteur* AInterlocuteur) : TOrdreReseau(AInterlocuteur) {
  FAvecReponse = false;
}

TNotificationReseau::TNotificationReseau(TInterlocuteur*)
    : TCommandeReseau(TGestionnaireInterlocuteurs::InterlocuteurNotifications()) {}

TCommandeReseauComposee::TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur)
    : TCommandeReseau(AInterlocuteur) {
  FAvecReponse = AAvecReponse;
}

TCommandeReseauComposee::~TCommandeReseauComposee() { ViderSousCommandes(); }

void TCommandeReseauComposee::ViderSousCommandes() {
  std::vector<TCommandeReseau*> sousCommandes;
  sousCommandes.swap(FSousCommandes);
  for (TCommandeReseau* c : sousCommandes) c->Free();
}

void TCommandeReseauComposee::AjouterSousCommande(TCommandeReseau* ASousCommande) {
  if (!ASousCommande) return;
  FSousCommandes.push_back(ASousCommande);
  ASousCommande->SetEstTemporaire(false);
}

void TCommandeReseauComposee::TraiterOrdre(IPtr<IResultat>& AResultat) {
  for (TCommandeReseau* c : FSousCommandes) {
    IPtr<IResultat> resultat;
    c->Executer(&TComportementLocal::StaticClass(), 0, resultat);
  }
  AResultat = nullptr;
}

void TCommandeReseauComposee::SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteInteger(int32_t(FSousCommandes.size()));
  for (TCommandeReseau* c : FSousCommandes) AFormatter->SerialiserObjet(c, AFormat);
}

void TCommandeReseauComposee::DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserRequete(AFormatter, AFormat);
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) TCustomFormatter::LeverErreurLecture();
  // Each sub-command takes at least one byte: a larger count is a damaged
  // stream, not a reason to loop or allocate.
  TStream* flux = AFormatter->GetStream();
  if (nombre < 0 || (flux && int64_t(nombre) > flux->Restant())) TCustomFormatter::LeverErreurLecture();
  ViderSousCommandes();
  for (int32_t i = 0; i < nombre; ++i) {
    TObject* o = AFormatter->DeserialiserObjet(AFormat, &TCommandeReseau::StaticClass());
    if (!o) TCustomFormatter::LeverErreurLecture();
    AjouterSousCommande(static_cast<TCommandeReseau*>(o));
  }
}

TNotificationsReseau::TNotificationsReseau(TInterlocuteur* AInterlocuteur)
    : TCommandeReseauComposee(false,
                              AInterlocuteur ? AInterlocuteur : TGestionnaireInterlocuteurs::InterlocuteurNotifications()) {}

void InitialiserModule_OrdreReseau() {
  DeclarerMetaInfoClasse(&TDetenteurExceptionSerialisable::StaticClass());
  DeclarerMetaInfoClasse(&TCommandeReseauComposee::StaticClass());
  DeclarerMetaInfoClasse(&TNotificationsReseau::StaticClass());
  DeclarerMetaInfoFormats({TFSModeRequete::Instance(), TFSModeReponse::Instance()});
}

}  // namespace kvo
