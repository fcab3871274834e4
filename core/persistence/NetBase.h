#pragma once
// The base on disk of one open base: its files (the control file first), its
// states, its work session and its database object. Only what the list of
// open bases and the work session rely on is here; loading, saving, locking
// and the stored units come with the base on disk itself.
//
//   netBase->AffecterBaseXi(baseXi);            // not owned
//   netBase->SetEtat(TypeEtatBase::ebBaseChargee, true);
//   Supports<ISessionDeTravail>(netBase)->DeclencherSessionModifiee();
#include <QHash>
#include <QString>
#include <vector>

#include "core/objects/MulticastEvent.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/SessionDeTravail.h"

namespace kvo {

class TBaseXi;
class TCustomNetDonnee;
class TCommandeModification;

KVO_ENUM(TypeEtatBase, uint8_t, ebEnChargement, enEnEcriture, ebEnCreation, ebEnConversion,
         ebIgnorerParametresUtilisateurs, ebEnConversionGrilleHoraire, ebEnFusion, ebEnEnvoiPartiel,
         ebCopieNonProprietaire, ebCopiePourEnregistrerSous, ebEnChargementDepuisStream, ebIdentifiantBaseNul,
         ebEcritureDansFichierBase, ebBaseChargee, ebEnEnregistrerSous)
using TypeEtatsBase = TSet<TypeEtatBase, 0, 15>;
static_assert(sizeof(TypeEtatsBase) == 2);

// A record attached to one open level of the base's transactions, told how
// the level ends. Owned by the level.
class TInfosTransactionSupplementaire : public TObject {
  KVO_CLASS(TInfosTransactionSupplementaire, TObject)

 public:
  explicit TInfosTransactionSupplementaire(QString ANom) : FNom(std::move(ANom)) {}
  const QString& Nom() const { return FNom; }
  virtual void Commit() {}
  virtual void Rollback() {}

 protected:
  ~TInfosTransactionSupplementaire() override = default;
  QString FNom;
};

// Attached: its owner (the list of open bases) frees it. It answers
// IControleBase and INetFichierParametres through its control file and
// ISessionDeTravail through its work session.
class TNetBase : public TObjetInterfacable {
  KVO_CLASS(TNetBase, TObjetInterfacable)

 public:
  explicit TNetBase(uint32_t ARangBase, TSessionDeTravailClass ASessionDeTravailClass = nullptr);

  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // Not owned; nil drops the current one.
  virtual void AffecterBaseXi(TBaseXi* ABaseXi) { FBaseXi = ABaseXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }

  virtual bool GetEstChargee() { return FEtatsBase.Contient(TypeEtatBase::ebBaseChargee); }
  // The work session says so; false without a session.
  bool GetEstModifiee();

  // Full name of the control file.
  const QString& NomBase() const { return FNomBase; }
  void SetNomBase(const QString& ANomBase) { FNomBase = ANomBase; }

  TypeEtatsBase EtatsBase() const { return FEtatsBase; }
  void SetEtat(TypeEtatBase AEtat, bool APresent) {
    if (APresent)
      FEtatsBase.Inclure(AEtat);
    else
      FEtatsBase.Exclure(AEtat);
  }
  uint32_t RangBase() const { return FRangBase; }

  // Owned; the control file is always the first file of the base.
  void SetControleBase(TNetControleBase* AControleBase);
  TNetControleBase* ControleBase() const { return FDelegueControleBase; }
  // Made on first use.
  TNetSessionDeTravail* SessionDeTravail();
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }

  // --- stored units, by stored name ---
  // Takes ownership (freed, last declared first, before the files); a second
  // unit under a name already declared raises EListError.
  void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee);
  // Nil when absent.
  TCustomNetDonnee* NetDonnee(const QString& ANomDonnee) const { return FNetDonnees.value(ANomDonnee); }
  const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FListeNetDonnees; }

  // --- modification commands and the levels they queue on ---
  // Loaded, neither loading nor writing.
  virtual bool NetModifierAutorise();
  // Takes the command: queued on the innermost open level, else committed at once.
  void GestionCommande(TCommandeModification* ACommande, bool AForcerEcriture);
  // Opens a level; each level holds its commands and its records.
  void InitTransaction();
  // The level's commands go to the enclosing one; the outermost commit writes them.
  void CommitTransaction();
  // The level's commands are freed; its records restore what they kept.
  void RollbackTransaction();
  int32_t NiveauTransaction() const { return int32_t(FNiveaux.size()); }
  // The record named ANom of level ANiveau (0 the outermost); nil when none.
  TInfosTransactionSupplementaire* InfosTransaction(int32_t ANiveau, const QString& ANom) const;
  // Commands waiting on level ANiveau.
  const std::vector<TCommandeModification*>& CommandesEnAttente(int32_t ANiveau) const {
    return FNiveaux.at(std::size_t(ANiveau)).FCommandes;
  }
  // Writes the commands to the commands file when the control journalises
  // (or AForcerEcriture), then frees them; the list is emptied.
  virtual void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool ATentativeReconnexion,
                               bool AForcerEcriture);
  // The file that CMD records are appended to: the control file here.
  virtual TNetFichier* FichierCommandes() const { return FDelegueControleBase; }

 protected:
  ~TNetBase() override;
  // The records each new level receives.
  virtual void CreerInfosTransaction(std::vector<TInfosTransactionSupplementaire*>& AInfos);

  Owned<TMulticastEventsManager> FGestionnaireEvenements;
  TNetSessionDeTravail* FDelegueSessionDeTravail = nullptr;  // owned
  TSessionDeTravailClass FSessionDeTravailClass;
  TNetControleBase* FDelegueControleBase = nullptr;  // owned
  TypeEtatsBase FEtatsBase;
  TBaseXi* FBaseXi = nullptr;  // not owned
  uint32_t FRangBase;
  QString FNomBase;

 private:
  struct TNiveauTransaction {
    std::vector<TCommandeModification*> FCommandes;      // owned
    std::vector<TInfosTransactionSupplementaire*> FInfos;  // owned
  };
  void LibererNiveau(TNiveauTransaction& ANiveau);

  std::vector<TCustomNetDonnee*> FListeNetDonnees;  // owned
  QHash<QString, TCustomNetDonnee*> FNetDonnees;
  std::vector<TNiveauTransaction> FNiveaux;
};

}  // namespace kvo
