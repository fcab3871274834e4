#include "core/objects/Resultat.h"

#include "core/objects/Traduction.h"
#include "core/rtl/Finally.h"

namespace kvo {

namespace {
void AjouterDescendants(IResultat* AResultat, TTableauResultats& AListe) {
  for (const IPtr<IResultat>& f : AResultat->Fils()) {
    AListe.push_back(f);
    AjouterDescendants(f.get(), AListe);
  }
}

// Builds a serialisable exception with an empty message for a reader.
class TInstanciateurExceptionSerialisable : public TObjetInterfacable, public IInstanciateurException {
  KVO_CLASS(TInstanciateurExceptionSerialisable, TObjetInterfacable)
  KVO_IMPLEMENTS(IInstanciateurException)

 public:
  using TFabrique = Exception* (*)();
  explicit TInstanciateurExceptionSerialisable(TFabrique AFabrique) : TObjetInterfacable(true), FFabrique(AFabrique) {}
  Exception* InstancierException() override { return FFabrique(); }

 protected:
  ~TInstanciateurExceptionSerialisable() override = default;

 private:
  TFabrique FFabrique;
};

}  // namespace

// --- TResultat

TTableauResultats TResultat::Descendants() {
  TTableauResultats r;
  AjouterDescendants(this, r);
  return r;
}

void TResultat::DeclencherException() {
  IPtr<IResultat> moi(this);
  if (GetEstAnnulation()) throw EResultatAnnulation(moi);
  throw EResultat(moi);
}

void TResultat::Add(IResultat* AResultat) {
  if (AResultat) FFils.emplace_back(AResultat);
}

void TResultat::AddTo(IResultat* AResultat) {
  if (AResultat) AResultat->Add(this);
}

void TResultat::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(int32_t(FFils.size()));
  for (const IPtr<IResultat>& f : FFils) AFormatter->SerialiserInterface(f.get(), AFormat);
}

void TResultat::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0 || nombre <= 0) return;
  // Each child takes at least its 4-byte class name: a larger count is no
  // count of this stream.
  if (nombre > AFormatter->GetStream()->Restant() / 4) {
    if (AFormatter->GetWithExceptions()) TCustomFormatter::LeverErreurLecture();
    return;
  }
  for (int32_t i = 0; i < nombre; ++i) {
    IPtr<IInterface> o = AFormatter->DeserialiserInterface(AFormat);
    if (IPtr<IResultat> r = Supports<IResultat>(o)) Add(r.get());
  }
}

// --- errors

void TErreur_::AjouterA(IPtr<IErreur>& AErreur, const QString& AMessage) {
  if (!AErreur) AErreur = TErreur::Creer(AMessage);
  AErreur->Add(this);
}

IPtr<IErreur> TErreur::Creer(const QString& AMessage) { return IPtr<IErreur>(Create<TErreur>(AMessage)); }

void TErreur::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TErreur::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  AFormatter->ReadString(FMessage);
}

IPtr<IErreurStatut> TErreurStatut::FactoryFromIErreur(IErreur* AErreur, TypeErreurStatuts AErreurStatuts) {
  if (!AErreur) return {};
  return IPtr<IErreurStatut>(
      Create<TErreurStatut>(TraduireCle(QStringLiteral("TErreurStatutErreurDepuisSystemeBaseDeDonnees")), AErreurStatuts));
}

void AjouterSousErreur(IResultat* AErreur, IPtr<IErreur>& AParent, const QString& AMessage) {
  if (!AErreur) return;
  if (!AParent) AParent = TErreur::Creer(AMessage);
  AParent->Add(AErreur);
}

IPtr<IErreur> CreerAvertissement(const QString& AMessage) {
  TypeErreurStatuts statuts;
  statuts.Inclure(TypeErreurStatut::TS_WARNING);
  return IPtr<IErreur>(Create<TErreurStatut>(AMessage, statuts));
}

bool EstAvertissement(IResultat* AResultat) {
  IPtr<IErreurStatut> statut = Supports<IErreurStatut>(AResultat);
  return statut && statut->EstWarning() && !statut->EstErreur();
}

bool ContientErreurs(IResultat* AResultat) {
  if (!AResultat || EstAvertissement(AResultat)) return false;
  const TTableauResultats fils = AResultat->Fils();
  if (fils.empty()) return AResultat->GetEstUneErreur();
  for (const IPtr<IResultat>& f : fils)
    if (ContientErreurs(f.get())) return true;
  return false;
}

QString TexteDuResultat(IResultat* AResultat) {
  if (!AResultat) return QString();
  QStringList lignes;
  if (const QString m = AResultat->GetStrMessage(); !m.isEmpty()) lignes << m;
  for (const IPtr<IResultat>& d : AResultat->Descendants())
    if (const QString m = d->GetStrMessage(); !m.isEmpty()) lignes << m;
  return lignes.join(QStringLiteral("\r\n"));
}

// --- exceptions

int32_t EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObj) {
  *AObj = nullptr;
  return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& AIID, void** AObj) {
  return detail::ChercherInterfaces<EExceptionSerialisable, ISerialisable, IAvecMetaInfoClasse>(this, AIID, AObj);
}

void EExceptionSerialisable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteString(Message());
}

void EExceptionSerialisable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation) {
  QString message;
  if (AFormatter->ReadString(message) >= 0) SetMessage(message);
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(&ClassType(), m);
  return m;
}

EResultat::EResultat(IPtr<IResultat> AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetStrMessage() : QString()), FResultat(std::move(AResultat)) {}

bool EResultat::ChercherInterface(const TGUID& AIID, void** AObj) {
  return detail::ChercherInterfaces<EResultat, IEResultat>(this, AIID, AObj) ||
         EExceptionSerialisable::ChercherInterface(AIID, AObj);
}

void EResultat::AjouterResultatParent(IResultat* AResultat) {
  if (!AResultat) return;
  if (FResultat) AResultat->Add(FResultat.get());
  FResultat = AResultat;
  SetMessage(AResultat->GetStrMessage());
}

void EResultat::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->SerialiserInterface(FResultat.get(), AFormat);
}

void EResultat::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  IPtr<IInterface> o = AFormatter->DeserialiserInterface(AFormat);
  FResultat = Supports<IResultat>(o);
  if (FResultat) SetMessage(FResultat->GetStrMessage());
}

IPtr<IMetaInfoClasse> DeclarerMetaInfoException(TClass AClasse, TFabriqueException AFabrique) {
  TSingletonMetaInfo::EntrerSectionCritique();
  auto fin = Finally([] { TSingletonMetaInfo::SortirSectionCritique(); });
  IPtr<IMetaInfoClasse> m;
  TSingletonMetaInfo::GetMetaInfoClasse(AClasse, m);
  if (m && !Supports<IInstanciateurException>(m))
    m->AjouterInterface(IInstanciateurException::IID, Create<TInstanciateurExceptionSerialisable>(AFabrique));
  return m;
}

void InitialiserModule_Resultat() {
  DeclarerMetaInfoException<EResultat>();
  DeclarerMetaInfoException<EResultatAnnulation>();
  DeclarerMetaInfoClasse(&TResultat::StaticClass());
  DeclarerMetaInfoClasse(&TErreur::StaticClass());
  DeclarerMetaInfoClasse(&TErreurAnnulation::StaticClass());
  DeclarerMetaInfoClasse(&TErreurStatut::StaticClass());
}

}  // namespace kvo
