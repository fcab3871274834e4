#include "core/persistence/ObjetReseau.h"

#include "core/objects/Convertisseurs.h"

namespace kvo {

// --- TObjetReseau

TObjetReseau::TObjetReseau(bool ADetacher) : TObjetReseau(ADetacher, TGUID{}) {}

TObjetReseau::TObjetReseau(bool ADetacher, const TGUID& AIdentifiant) : TSerializable(ADetacher) {
  FIdentifiant = AIdentifiant;
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(this);
}

void TObjetReseau::BeforeDestruction() {
  // After the inherited step: the queries made here can no longer free us.
  inherited::BeforeDestruction();
  TGestionnaireIdentificationReseau::EnleverObjetReseau(this);
}

void TObjetReseau::SerialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteGUID(FIdentifiant);
}

void TObjetReseau::DeserialiserDeclarationObjet(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->ReadGUID(FIdentifiant);
}

// --- TGestionnaireIdentificationReseau

namespace {
TGestionnaireIdentificationReseau::TDictionnaire* gDictionnaireReseau = nullptr;

IPtr<IObjetReseau> ObjetReseauDe(TObject* AObjet) {
  auto* intf = dynamic_cast<IInterface*>(AObjet);
  return intf ? Supports<IObjetReseau>(intf) : IPtr<IObjetReseau>();
}
}  // namespace

TGestionnaireIdentificationReseau::TDictionnaire* TGestionnaireIdentificationReseau::Dictionnaire(bool ACreer) {
  if (!gDictionnaireReseau && ACreer) {
    gDictionnaireReseau = new TDictionnaire();
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return gDictionnaireReseau;
}

void TGestionnaireIdentificationReseau::FinaliserClasse() {
  delete std::exchange(gDictionnaireReseau, nullptr);
}

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(TObject* AObjetReseau, const TGUID& AIdentifiant) {
  return Dictionnaire(true)->try_emplace(AIdentifiant, AObjetReseau).second;
}

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(TObject* AObjetReseau) {
  IPtr<IObjetReseau> objet = ObjetReseauDe(AObjetReseau);
  if (!objet) return false;
  TGUID identifiant = objet->GetIdentifiantReseau();
  if (identifiant == TGUID{}) {
    identifiant = TVHFactoryGUID::CreateTGUID();
    objet->SetIdentifiantReseau(identifiant);
  }
  return DeclarerObjetReseau(AObjetReseau, identifiant);
}

void TGestionnaireIdentificationReseau::EnleverObjetReseau(const TGUID& AIdentifiant) {
  if (TDictionnaire* d = Dictionnaire(false)) d->erase(AIdentifiant);
}

bool TGestionnaireIdentificationReseau::EnleverObjetReseau(TObject* AObjetReseau) {
  TDictionnaire* d = Dictionnaire(false);
  if (!d) return false;
  IPtr<IObjetReseau> objet = ObjetReseauDe(AObjetReseau);
  if (!objet) return false;
  const TGUID identifiant = objet->GetIdentifiantReseau();
  if (identifiant == TGUID{}) return false;
  bool enleve = false;
  auto it = d->find(identifiant);
  if (it != d->end() && it->second == AObjetReseau) {
    d->erase(it);
    enleve = true;
  }
  objet->SetIdentifiantReseau(TGUID{});
  return enleve;
}

TObject* TGestionnaireIdentificationReseau::AccederObjetReseau(const TGUID& AIdentifiant) {
  TDictionnaire* d = Dictionnaire(false);
  if (!d) return nullptr;
  auto it = d->find(AIdentifiant);
  return it == d->end() ? nullptr : it->second;
}

// --- TReferencementMutuelDInterfaces

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::Lien(const TGUID& AGuid) {
  if (TLienInterfaces* l = Chercher(AGuid)) return IPtr<ILienInterfaces>(l);
  return IPtr<ILienInterfaces>(Create<TLienInterfaces>(this, AGuid));
}

TLienInterfaces* TReferencementMutuelDInterfaces::Chercher(const TGUID& AGuid) const {
  auto it = FLiens.find(AGuid);
  return it == FLiens.end() ? nullptr : it->second;
}

void TReferencementMutuelDInterfaces::Enlever(const TGUID& AGuid) {
  FLiens.erase(AGuid);
  if (FLiens.empty()) Free();
}

// --- TLienInterfaces

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencement(AReferencement), FGuid(AGuid) {
  FReferencement->FLiens[FGuid] = this;
}

TLienInterfaces::~TLienInterfaces() { FReferencement->Enlever(FGuid); }

IPtr<IInterface> TLienInterfaces::GetSourceDe(const TGUID& AGuid) {
  TLienInterfaces* l = FReferencement->Chercher(AGuid);
  return l ? l->GetSource() : IPtr<IInterface>();
}

void TLienInterfaces::SetSourceDe(const TGUID& AGuid, IInterface* ASource) {
  if (TLienInterfaces* l = FReferencement->Chercher(AGuid)) l->SetSource(ASource);
}

}  // namespace kvo
