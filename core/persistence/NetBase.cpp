#include "core/persistence/NetBase.h"

#include "core/rtl/Exceptions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/NetParametresBase.h"

namespace kvo {

TNetBase::TNetBase(uint32_t ARangBase, TSessionDeTravailClass ASessionDeTravailClass)
    : TObjetInterfacable(false),
      FGestionnaireEvenements(Create<TMulticastEventsManager>()),
      FSessionDeTravailClass(ASessionDeTravailClass ? ASessionDeTravailClass
                                                    : &CreerSessionDeTravail<TNetSessionDeTravail>),
      FRangBase(ARangBase) {}

TNetBase::~TNetBase() {
  for (auto it = FNiveaux.rbegin(); it != FNiveaux.rend(); ++it) LibererNiveau(*it);
  FNiveaux.clear();
  for (auto it = FListeNetDonnees.rbegin(); it != FListeNetDonnees.rend(); ++it) (*it)->Free();
  if (FDelegueSessionDeTravail) FDelegueSessionDeTravail->Free();
  if (FDelegueControleBase) FDelegueControleBase->Free();
}

bool TNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  if (AIID == ISessionDeTravail::IID) return SessionDeTravail()->ChercherInterface(AIID, AObj);
  if (FDelegueControleBase && (AIID == IControleBase::IID || AIID == INetFichierParametres::IID))
    return FDelegueControleBase->ChercherInterface(AIID, AObj);
  return false;
}

void TNetBase::SetControleBase(TNetControleBase* AControleBase) {
  if (AControleBase == FDelegueControleBase) return;
  if (FDelegueControleBase) FDelegueControleBase->Free();
  FDelegueControleBase = AControleBase;
}

TNetSessionDeTravail* TNetBase::SessionDeTravail() {
  if (!FDelegueSessionDeTravail)
    FDelegueSessionDeTravail = FSessionDeTravailClass(FGestionnaireEvenements.get(), FDelegueControleBase, this);
  return FDelegueSessionDeTravail;
}

void TNetBase::AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) {
  if (!ANetDonnee) return;
  if (FNetDonnees.contains(ANetDonnee->NomDonnee()))
    throw EListError(Format(QStringLiteral("Donnée %s déjà déclarée"), {ANetDonnee->NomDonnee()}));
  FListeNetDonnees.push_back(ANetDonnee);
  FNetDonnees.insert(ANetDonnee->NomDonnee(), ANetDonnee);
}

bool TNetBase::NetModifierAutorise() {
  return GetEstChargee() && !FEtatsBase.Contient(TypeEtatBase::ebEnChargement) &&
         !FEtatsBase.Contient(TypeEtatBase::enEnEcriture);
}

void TNetBase::GestionCommande(TCommandeModification* ACommande, bool AForcerEcriture) {
  if (!ACommande) return;
  // Owned from now on: the garbage collector must not free it before the commit.
  ACommande->SetEstTemporaire(false);
  if (!FNiveaux.empty()) {
    FNiveaux.back().FCommandes.push_back(ACommande);
    return;
  }
  std::vector<TCommandeModification*> liste{ACommande};
  CommitCommandes(liste, true, AForcerEcriture);
}

void TNetBase::CreerInfosTransaction(std::vector<TInfosTransactionSupplementaire*>& AInfos) {
  AInfos.push_back(Create<TInfosRollbackParametresBase>(this));
}

void TNetBase::InitTransaction() {
  FNiveaux.emplace_back();
  CreerInfosTransaction(FNiveaux.back().FInfos);
}

void TNetBase::LibererNiveau(TNiveauTransaction& ANiveau) {
  for (TCommandeModification* c : ANiveau.FCommandes) c->Free();
  ANiveau.FCommandes.clear();
  for (TInfosTransactionSupplementaire* i : ANiveau.FInfos) i->Free();
  ANiveau.FInfos.clear();
}

void TNetBase::CommitTransaction() {
  if (FNiveaux.empty()) throw EListError(QStringLiteral("Aucune transaction en cours"));
  TNiveauTransaction niveau = std::move(FNiveaux.back());
  FNiveaux.pop_back();
  auto fin = Finally([&] { LibererNiveau(niveau); });
  for (TInfosTransactionSupplementaire* i : niveau.FInfos) i->Commit();
  if (!FNiveaux.empty()) {
    std::vector<TCommandeModification*>& mere = FNiveaux.back().FCommandes;
    mere.insert(mere.end(), niveau.FCommandes.begin(), niveau.FCommandes.end());
    niveau.FCommandes.clear();
    return;
  }
  CommitCommandes(niveau.FCommandes, true, false);
}

void TNetBase::RollbackTransaction() {
  if (FNiveaux.empty()) throw EListError(QStringLiteral("Aucune transaction en cours"));
  TNiveauTransaction niveau = std::move(FNiveaux.back());
  FNiveaux.pop_back();
  auto fin = Finally([&] { LibererNiveau(niveau); });
  for (TInfosTransactionSupplementaire* i : niveau.FInfos) i->Rollback();
}

TInfosTransactionSupplementaire* TNetBase::InfosTransaction(int32_t ANiveau, const QString& ANom) const {
  if (ANiveau < 0 || std::size_t(ANiveau) >= FNiveaux.size()) return nullptr;
  for (TInfosTransactionSupplementaire* i : FNiveaux[std::size_t(ANiveau)].FInfos)
    if (i->Nom() == ANom) return i;
  return nullptr;
}

void TNetBase::CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                               bool AForcerEcriture) {
  if (ACommandes.empty()) return;
  // The commands are freed once handled, whatever happens.
  auto fin = Finally([&] {
    for (TCommandeModification* c : ACommandes) c->Free();
    ACommandes.clear();
  });
  const bool sauver = FDelegueControleBase && FDelegueControleBase->GetSauverModifications();
  const bool force = AForcerEcriture && !sauver;
  if (!sauver && !force) return;
  TNetFichier* fichier = FichierCommandes();
  try {
    IPtr<IErreur> erreur;
    if (!fichier) throw EExceptionEcritureFichier(QStringLiteral("Fichier des commandes non ouvert"));
    fichier->EcrireCommandes(ACommandes, erreur);
  } catch (const EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(QStringLiteral("EExceptionEcritureCommande"));
  } catch (const EExceptionEcritureFichier&) {
    if (!ATentativeReconnexion) throw;
    try {
      std::vector<TCommandeModification*> copie = ACommandes;
      ACommandes.clear();
      CommitCommandes(copie, false, false);
    } catch (...) {
      throw EExceptionArretServeurNecessaire(QStringLiteral("TentativeReconnexion en échec"));
    }
  } catch (const EExceptionArretServeurNecessaire&) {
    throw;
  } catch (...) {
    throw EExceptionArretServeurNecessaire(QStringLiteral("Exception inattendue sur CommitCommandes"));
  }
}

bool TNetBase::GetEstModifiee() { return FDelegueSessionDeTravail && FDelegueSessionDeTravail->GetSessionModifiee(); }

}  // namespace kvo
