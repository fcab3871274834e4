#pragma once
// Stored settings blocks: the persistence of each settings block of a base
// (TNetParametresBase, the block's IPersistanceParametresBase) and the
// stored unit "PARAMBASE" that holds them by name and replays their
// commands. A per-block class writes the block's fields after its name,
// with the guard value between groups of fields:
//
//   void TNetParametresGrille::Ecrire(IFormatter* f) {
//     inherited::Ecrire(f);                  // the block's name
//     f->WriteCardinal(FGrille->PasHoraire());
//     EcrireCanary(f);                       // AB CD EF FF
//     ...
//   }
//
// Reading a name that differs (ignoring case) raises "Nom de paramètres de
// base incorrect (décalage ?)"; a wrong guard "Canary non vérifié (décalage ?)".
#include <QString>
#include <map>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/ParametresBase.h"
#include "core/persistence/InterfacesTransaction.h"
#include "core/persistence/NetBase.h"
#include "core/persistence/NetDonnee.h"

namespace kvo {

inline constexpr uint32_t cCanaryParametresBase = 0xFFEFCDAB;

// Attached: the "PARAMBASE" unit's dictionary owns it.
class TNetParametresBase : public TObjetInterfacable, public IPersistanceParametresBase {
  KVO_CLASS(TNetParametresBase, TObjetInterfacable)
  KVO_IMPLEMENTS(IPersistanceParametresBase)

 public:
  // Becomes the block's persistence unless the base is a non-owning copy.
  TNetParametresBase(TNetBase* ANetBase, QString ANom, TParametresBase* AParametresBase);
  void BeforeDestruction() override;

  // The block's name; each per-block class then reads or writes its fields.
  virtual void Lire(IFormatter* AFormatter);
  virtual void Ecrire(IFormatter* AFormatter);
  static void EcrireCanary(IFormatter* AFormatter);
  static void LireCanary(IFormatter* AFormatter);

  // Backs the block up in every open transaction of the base.
  void CheckInitTransaction() override;
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture) override;
  // True without a base; else true when the control does not journalise,
  // and then a loaded base's work session is marked modified.
  bool GestionLocale() override;
  int32_t GetRangBase() override;
  QString GetNomFichier() override;
  bool NetBaseEstChargee() override;

  const QString& Nom() const { return FNom; }
  TParametresBase* ParametresBase() const { return FParametresBase; }
  TNetBase* NetBase() const { return FNetBase; }
  // The publisher of the base's database object; nil when none.
  TPublisherParametresBase* GetPublisher() const;

 protected:
  ~TNetParametresBase() override = default;

  QString FNom;
  TNetBase* FNetBase;                  // not owned
  TParametresBase* FParametresBase;   // not owned
};

// Block name (case-sensitive) to its persistence; owns them.
class TDictionnaireNetParametresBase : public TObject {
  KVO_CLASS(TDictionnaireNetParametresBase, TObject)

 public:
  // EListError for a name already present.
  void Ajouter(TNetParametresBase* ANetParametresBase);
  // Nil when absent.
  TNetParametresBase* GetParametre(const QString& ANom) const;
  int32_t Nombre() const { return int32_t(FParametres.size()); }

 protected:
  ~TDictionnaireNetParametresBase() override;

 private:
  std::map<QString, TNetParametresBase*> FParametres;
};

// The unit "PARAMBASE": it writes nothing of its own in the data.
class TNetDonneeParametresBase : public TCustomNetDonnee {
  KVO_CLASS_SERIALISABLE(TNetDonneeParametresBase, TCustomNetDonnee)

 public:
  explicit TNetDonneeParametresBase(TNetBase* ANetBase);

  // Takes ownership; nothing for nil.
  void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    if (ANetParametresBase) FDictionnaireNetParametresBase->Ajouter(ANetParametresBase);
  }
  TDictionnaireNetParametresBase* Dictionnaire() const { return FDictionnaireNetParametresBase.get(); }

  // Builds and hands on the command of a settings change when the base
  // journalises it (or AForcerEcriture); takes the parameters.
  void NetModifier(const QString& ANomParametresBase, int32_t AIdentifiantMethode, bool AForcerEcriture,
                   const TCustomParametres& AParametres);
  // Replays a settings command; an unknown block is ignored.
  void TraiterCommandeModification(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override;

 protected:
  ~TNetDonneeParametresBase() override = default;
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

 private:
  Owned<TDictionnaireNetParametresBase> FDictionnaireNetParametresBase;
};

// The participant "INFOSTRANSPARAMBASE" of a base transaction: each block
// as it was at its first change in the transaction, read back on rollback.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  KVO_CLASS(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)

 public:
  explicit TInfosRollbackParametresBase(TNetBase* ANetBase);

  // Nothing when the block already has a backup here; a backup that cannot
  // be written is dropped silently.
  void AddBackupSiNecessaire(TNetParametresBase* ANetParametresBase);
  bool ABackup(const QString& ANom) const { return FBackups.count(ANom) > 0; }
  void Rollback() override;

 protected:
  ~TInfosRollbackParametresBase() override;

 private:
  TNetBase* FNetBase;                                  // not owned
  std::map<QString, TBinaryFormatter*> FBackups;       // owned, each over its own stream
};

inline const QString& NomNetDonneeParametresBase() {
  static const QString nom = QStringLiteral("PARAMBASE");
  return nom;
}
inline const QString& NomInfosTransParametresBase() {
  static const QString nom = QStringLiteral("INFOSTRANSPARAMBASE");
  return nom;
}

}  // namespace kvo
