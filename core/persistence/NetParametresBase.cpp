#include "core/persistence/NetParametresBase.h"

#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"
#include "core/tables/BaseXi.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/NetBaseTrans.h"

namespace kvo {

namespace {

TNetDonneeParametresBase* UniteParametres(TNetBase* ANetBase) {
  if (!ANetBase) return nullptr;
  TCustomNetDonnee* d = ANetBase->NetDonnee(NomNetDonneeParametresBase());
  return d && d->Is<TNetDonneeParametresBase>() ? static_cast<TNetDonneeParametresBase*>(d) : nullptr;
}

}  // namespace

// --- TNetParametresBase

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase)
    : TObjetInterfacable(false), FNom(std::move(ANom)), FNetBase(ANetBase), FParametresBase(AParametresBase) {
  if (FParametresBase && !(FNetBase && FNetBase->EtatsBase().Contient(TypeEtatBase::ebCopieNonProprietaire)))
    FParametresBase->SetPersistanceParametresBase(this);
}

void TNetParametresBase::BeforeDestruction() {
  if (FParametresBase && FParametresBase->GetPersistanceParametresBase() == static_cast<IPersistanceParametresBase*>(this))
    FParametresBase->SetPersistanceParametresBase(nullptr);
  inherited::BeforeDestruction();
}

void TNetParametresBase::Lire(IFormatter* AFormatter) {
  QString nom;
  int32_t lu = -1;
  try {
    lu = AFormatter->ReadString(nom);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0 || !SameText(nom, FNom))
    throw EExceptionLectureFichier(QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
}

void TNetParametresBase::Ecrire(IFormatter* AFormatter) { AFormatter->WriteString(FNom); }

void TNetParametresBase::EcrireCanary(IFormatter* AFormatter) { AFormatter->WriteCardinal(cCanaryParametresBase); }

void TNetParametresBase::LireCanary(IFormatter* AFormatter) {
  uint32_t v = 0;
  int32_t lu = -1;
  try {
    lu = AFormatter->ReadCardinal(v);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu < 0 || v != cCanaryParametresBase)
    throw EExceptionLectureFichier(QStringLiteral("Canary non vérifié (décalage ?)"));
}

void TNetParametresBase::CheckInitTransaction() {
  auto* base = dynamic_cast<TNetBaseTrans*>(FNetBase);
  if (!base) return;
  for (IPtr<ITransactionBase> t = base->TransactionCourante(); t; t = t->GetTransactionMere()) {
    TInfosTransactionSupplementaire* i = t->GetInfos(NomInfosTransParametresBase());
    if (i && i->Is<TInfosRollbackParametresBase>()) static_cast<TInfosRollbackParametresBase*>(i)->AddBackupSiNecessaire(this);
  }
}

void TNetParametresBase::NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres,
                                     bool AForcerEcriture) {
  if (TNetDonneeParametresBase* u = UniteParametres(FNetBase))
    u->NetModifier(FNom, AIdentifiantMethode, AForcerEcriture, AParametres);
}

bool TNetParametresBase::GestionLocale() {
  if (!FNetBase) return true;
  TNetControleBase* controle = FNetBase->ControleBase();
  const bool locale = !(controle && controle->GetSauverModifications());
  if (locale && FNetBase->EtatsBase().Contient(TypeEtatBase::ebBaseChargee))
    FNetBase->SessionDeTravail()->DeclencherSessionModifiee();
  return locale;
}

int32_t TNetParametresBase::GetRangBase() { return FNetBase ? int32_t(FNetBase->RangBase()) : 0; }

QString TNetParametresBase::GetNomFichier() { return FNetBase ? FNetBase->NomBase() : QString(); }

bool TNetParametresBase::NetBaseEstChargee() { return FNetBase && FNetBase->GetEstChargee(); }

TPublisherParametresBase* TNetParametresBase::GetPublisher() const {
  return FNetBase && FNetBase->BaseXi() ? FNetBase->BaseXi()->Publisher() : nullptr;
}

// --- TDictionnaireNetParametresBase

TDictionnaireNetParametresBase::~TDictionnaireNetParametresBase() {
  for (auto& [nom, p] : FParametres) p->Free();
}

void TDictionnaireNetParametresBase::Ajouter(TNetParametresBase* ANetParametresBase) {
  if (FParametres.count(ANetParametresBase->Nom()))
    throw EListError(Format(QStringLiteral("Paramètres de base %s déjà déclarés"), {ANetParametresBase->Nom()}));
  FParametres.emplace(ANetParametresBase->Nom(), ANetParametresBase);
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const QString& ANom) const {
  auto it = FParametres.find(ANom);
  return it == FParametres.end() ? nullptr : it->second;
}

// --- TNetDonneeParametresBase

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase)
    : TCustomNetDonnee(ANetBase, NomNetDonneeParametresBase()),
      FDictionnaireNetParametresBase(Create<TDictionnaireNetParametresBase>()) {}

void TNetDonneeParametresBase::NetModifier(const QString& ANomParametresBase, int32_t AIdentifiantMethode,
                                           bool AForcerEcriture, const TCustomParametres& AParametres) {
  if (!FNetBase || !FNetBase->NetModifierAutorise()) return;
  if (FNetBase->BaseXi() && FNetBase->BaseXi()->EnSimulation()) return;
  TNetControleBase* controle = FNetBase->ControleBase();
  if (!AForcerEcriture && !(controle && controle->GetSauverModifications())) return;
  FNetBase->GestionCommande(Create<TCommandeModificationParametreBase>(this, nullptr, AParametres,
                                                                      uint32_t(AIdentifiantMethode), ANomParametresBase),
                            AForcerEcriture);
}

void TNetDonneeParametresBase::TraiterCommandeModification(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!ACommande || !ACommande->Is<TCommandeModificationParametreBase>()) return;
  auto* c = static_cast<TCommandeModificationParametreBase*>(ACommande);
  TNetParametresBase* p = FDictionnaireNetParametresBase->GetParametre(c->NomParametresBase());
  if (p && p->ParametresBase())
    p->ParametresBase()->TraiterCommandeModification(int32_t(c->IdentifiantMethode()), c->Parametres());
}

// --- TInfosRollbackParametresBase

TInfosRollbackParametresBase::TInfosRollbackParametresBase(TNetBase* ANetBase)
    : TInfosTransactionSupplementaire(NomInfosTransParametresBase()), FNetBase(ANetBase) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() {
  for (auto& [nom, f] : FBackups) f->Free();
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase) {
  if (!ANetParametresBase || FBackups.count(ANetParametresBase->Nom())) return;
  TBinaryFormatter* f = Create<TBinaryFormatter>(nullptr, false, true, TEncodage::UTF8());
  try {
    ANetParametresBase->Ecrire(f);
  } catch (...) {
    // Without a backup, a rollback leaves this block as it is.
    f->Free();
    return;
  }
  FBackups.emplace(ANetParametresBase->Nom(), f);
}

void TInfosRollbackParametresBase::Rollback() {
  TNetDonneeParametresBase* u = UniteParametres(FNetBase);
  if (!u) return;
  for (auto& [nom, f] : FBackups) {
    TNetParametresBase* p = u->Dictionnaire()->GetParametre(nom);
    if (!p) continue;
    f->GetStream()->SetPosition(0);
    p->Lire(f);
  }
}

}  // namespace kvo
