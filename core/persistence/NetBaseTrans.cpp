#include "core/persistence/NetBaseTrans.h"

#include <QFileInfo>

#include "core/objects/Formatter.h"
#include "core/objects/I_DisqueInfos.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetFichier.h"
#include "core/persistence/NetParametresBase.h"
#include "core/persistence/NotifiantReseau.h"
#include "core/rtl/Finally.h"
#include "core/tables/BaseXi.h"

namespace kvo {

namespace {

const QString& TexteErreurEcritureArticle() {
  static const QString texte = QStringLiteral("Erreur écriture article mode client/serveur");
  return texte;
}

void LibererListe(std::vector<TCommandeModification*>& ACommandes) {
  std::vector<TCommandeModification*> liste;
  liste.swap(ACommandes);
  for (TCommandeModification* c : liste) c->Free();
}

}  // namespace

// --- TNetBaseTrans

void TNetBaseTrans::BeforeDestruction() {
  // The open transactions keep their own records; the base only lets go of
  // them, and they no longer reach it.
  for (IPtr<ITransactionBase> t = std::move(FTransactionCourante); t; t = t->GetTransactionMere())
    if (auto* nt = dynamic_cast<TNetTransaction*>(t.get())) nt->FTerminee = true;
  inherited::BeforeDestruction();
}

IPtr<ITransactionBase> TNetBaseTrans::CreerTransaction(bool APourSimulation) {
  auto* t = Create<TNetTransaction>(this, FTransactionCourante, APourSimulation);
  IPtr<ITransactionBase> resultat(t);
  FTransactionCourante = resultat;
  if (t->FPourSimulation) VerrouillerServicesLocaux();
  if (FBaseXi) t->FTransactionBaseXi = TSetupBaseXi::InitTransaction(FBaseXi);
  t->AddInfos({Create<TInfosRollbackParametresBase>(this)});
  return resultat;
}

bool TNetBaseTrans::EnSimulation() {
  return inherited::EnSimulation() || (FTransactionCourante && FTransactionCourante->GetPourSimulation());
}

void TNetBaseTrans::RollbackSiSimulation() {
  if (!EnSimulation() || !FTransactionCourante) return;
  IPtr<ITransactionBase> t = FTransactionCourante;
  t->Rollback();
}

bool TNetBaseTrans::NetModifierAutorise() {
  if (EnSimulation()) return false;
  IPtr<IModeCommitApplication> mode = GetModeCommitApplication();
  if (!mode || mode->GetModeCommit() != TypeModeCommit::cCommitLocal) return false;
  if (FEtatsBase.Contient(TypeEtatBase::enEnEcriture) || FEtatsBase.Contient(TypeEtatBase::ebEnChargement))
    return false;
  return GetEstChargee();
}

void TNetBaseTrans::GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture) {
  if (!ACommandeModification) return;
  // Owned from now on: the garbage collector must not free it before the commit.
  ACommandeModification->SetEstTemporaire(false);
  if (FTransactionCourante) {
    FTransactionCourante->AddCommandes({ACommandeModification});
    return;
  }
  std::vector<TCommandeModification*> liste{ACommandeModification};
  CommitCommandes(liste, true, AForcerEcriture);
}

void TNetBaseTrans::CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                                    bool AForcerEcriture) {
  if (ACommandes.empty()) return;
  // Whatever happens, the list ends empty: what the notifier did not take is freed.
  auto fin = Finally([&] { LibererListe(ACommandes); });
  IPtr<IControleBase> controle = Supports<IControleBase>(static_cast<TNetBase*>(this));
  const bool sauver = controle && controle->GetSauverModifications();
  const bool force = AForcerEcriture && !sauver;
  if (!sauver && !force) return;
  try {
    if (!FNetFichierCommandes)
      throw EExceptionEcritureFichier(QStringLiteral("Fichier des commandes non ouvert"));
    IPtr<IErreur> erreur;
    FNetFichierCommandes->EcrireCommandes(ACommandes, erreur);
  } catch (const EExceptionEcritureCommande&) {
    throw EExceptionArretServeurNecessaire(QStringLiteral("EExceptionEcritureCommande"));
  } catch (const EExceptionEcritureFichier& e) {
    IPtr<IResultat> r = const_cast<EExceptionEcritureFichier&>(e).GetResultat();
    const QString detail = r ? r->GetStrMessage() : TexteErreurEcritureArticle();
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1, detail,
                         TexteErreurEcritureArticle());
    if (!ATentativeReconnexion) throw;
    try {
      if (!FNetFichierCommandes)
        throw EExceptionEcritureFichier(QStringLiteral("Fichier des commandes non ouvert"));
      FNetFichierCommandes->VerifierValiditeFichierOuvert(true);
      // The second attempt keeps the forcing of the first: a forced write
      // must not be dropped silently because the file had to be reopened.
      CommitCommandes(ACommandes, false, AForcerEcriture);
    } catch (...) {
      throw EExceptionArretServeurNecessaire(QStringLiteral("TentativeReconnexion en échec"));
    }
    return;
  } catch (...) {
    throw EExceptionArretServeurNecessaire(QStringLiteral("Exception inattendue sur CommitCommandes"));
  }
  if (force || !FNotifiantReseau) return;
  // The notifier sends and frees each command it takes.
  std::vector<TCommandeModification*> liste;
  liste.swap(ACommandes);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    try {
      FNotifiantReseau->AjouterCommandeModif(std::exchange(liste[i], nullptr));
    } catch (...) {
      for (std::size_t k = i + 1; k < liste.size(); ++k) ACommandes.push_back(liste[k]);
      throw;
    }
  }
}

IPtr<IErreur> TNetBaseTrans::EnregistrerBase() {
  QString message;
  if (!LeDisqueEstPret(FNomBase, false, &message)) throw EExceptionEcritureDisqueNonPret(message);
  IPtr<IErreur> erreur;
  EcrireBase(nullptr, nullptr, nullptr, erreur);
  return erreur;
}

TPublisherBaseXi* TNetBaseTrans::Publisher() const { return FBaseXi ? FBaseXi->Publisher() : nullptr; }

bool TNetBaseTrans::Ecrire(IFormatter* AFormatter, const void* ABuffer, int32_t ASize) {
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  int32_t ecrits = -1;
  try {
    if (binaire) ecrits = binaire->WriteBuffer(ABuffer, ASize);
  } catch (const EStreamError&) {
    ecrits = -1;
  }
  if (ecrits != ASize) throw EExceptionEcritureFichier(QStringLiteral("Erreur d'écriture"));
  return true;
}

void TNetBaseTrans::AffecterBaseXi(TBaseXi* ABaseXi) {
  const bool proprietaire = !FEtatsBase.Contient(TypeEtatBase::ebCopieNonProprietaire);
  if (proprietaire && FBaseXi) TSetupBaseXi::SetBaseTrans(FBaseXi, nullptr);
  inherited::AffecterBaseXi(ABaseXi);
  if (proprietaire && FBaseXi) TSetupBaseXi::SetBaseTrans(FBaseXi, this);
}

IPtr<IErreur> TNetBaseTrans::AvantLectureBase() {
  if (FBaseXi && FBaseXi->Publisher()) FBaseXi->Publisher()->ViderAbonnes();
  return inherited::AvantLectureBase();
}

void TNetBaseTrans::NotifierDestructionNetFichier(TNetFichier* ANetFichier) {
  inherited::NotifierDestructionNetFichier(ANetFichier);
  if (ANetFichier == FNetFichierCommandes) FNetFichierCommandes = nullptr;
}

void TNetBaseTrans::TerminerTraitementServeur() {
  while (FTransactionCourante) {
    IPtr<ITransactionBase> t = FTransactionCourante;
    t->Rollback();
  }
  inherited::TerminerTraitementServeur();
}

// --- TNetTransaction

TNetTransaction::TNetTransaction(TNetBaseTrans* ANetBase, IPtr<ITransactionBase> ATransactionMere,
                                 bool APourSimulation)
    : TObjetInterfacable(true),
      FNetBase(ANetBase),
      FTransactionMere(std::move(ATransactionMere)),
      FPourSimulation(APourSimulation || (FTransactionMere && FTransactionMere->GetPourSimulation())) {}

TNetTransaction::~TNetTransaction() {
  AbandonnerTransactionBaseXi(FTransactionBaseXi);
  LibererCommandes();
  for (TInfosTransactionSupplementaire* i : FInfosTransactionSupplementaire) i->Free();
}

void TNetTransaction::LibererCommandes() { LibererListe(FCommandesAPropager); }

void TNetTransaction::GestionOubliFinTransaction() {
  if (FTerminee) throw Exception(QStringLiteral("GestionOubliFinTransaction"));
  if (MemeObjet(FNetBase->FTransactionCourante.get(), static_cast<ITransactionBase*>(this))) return;
  while (FNetBase->FTransactionCourante &&
         !MemeObjet(FNetBase->FTransactionCourante.get(), static_cast<ITransactionBase*>(this))) {
    IPtr<ITransactionBase> interne = FNetBase->FTransactionCourante;
    interne->Rollback();
  }
  RollbackInterne();
  throw Exception(QStringLiteral("GestionOubliFinTransaction"));
}

void TNetTransaction::Depiler() {
  FTerminee = true;
  if (MemeObjet(FNetBase->FTransactionCourante.get(), static_cast<ITransactionBase*>(this)))
    FNetBase->FTransactionCourante = FTransactionMere;
  if (FPourSimulation) FNetBase->DeverrouillerServicesLocaux();
}

void TNetTransaction::RollbackInterne() {
  auto fin = Finally([&] { Depiler(); });
  RollbackTransactionBaseXi(FTransactionBaseXi);
  for (TInfosTransactionSupplementaire* i : FInfosTransactionSupplementaire) i->Rollback();
  LibererCommandes();
}

void TNetTransaction::Rollback() {
  // The base's reference may be the last one.
  IPtr<ITransactionBase> garde(this);
  GestionOubliFinTransaction();
  RollbackInterne();
}

void TNetTransaction::Commit() {
  IPtr<ITransactionBase> garde(this);
  GestionOubliFinTransaction();
  // Popped whatever happens: a failed commit does not leave a dead transaction current.
  auto fin = Finally([&] { Depiler(); });
  CommitTransactionBaseXi(FTransactionBaseXi);
  for (TInfosTransactionSupplementaire* i : FInfosTransactionSupplementaire) i->Commit();
  if (FCommandesAPropager.empty()) return;
  if (FTransactionMere) {
    std::vector<TCommandeModification*> commandes;
    commandes.swap(FCommandesAPropager);
    FTransactionMere->AddCommandes(commandes);
  } else {
    FNetBase->CommitCommandes(FCommandesAPropager, true, false);
  }
}

IPtr<ITransactionBase> TNetTransaction::CreerSousTransaction() { return FNetBase->CreerTransaction(false); }

void TNetTransaction::AddInfos(const std::vector<TInfosTransactionSupplementaire*>& AInfos) {
  for (TInfosTransactionSupplementaire* i : AInfos)
    if (i) FInfosTransactionSupplementaire.push_back(i);
}

TInfosTransactionSupplementaire* TNetTransaction::GetInfos(const QString& ANom) {
  for (TInfosTransactionSupplementaire* i : FInfosTransactionSupplementaire)
    if (i->Nom() == ANom) return i;
  return nullptr;
}

void TNetTransaction::AddCommandes(const std::vector<TCommandeModification*>& ACommandes) {
  for (TCommandeModification* c : ACommandes)
    if (c) FCommandesAPropager.push_back(c);
}

}  // namespace kvo
