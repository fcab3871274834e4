#pragma once
// Modification commands: the record of one accepted write to a stored table
// ("MA", TCommandeModificationArticle) or to a settings block ("MP",
// TCommandeModificationParametreBase). A command names the stored unit it
// concerns; it queues on the base's open transaction level, and the outermost
// commit appends it to the commands file as a CMD record:
//
//   "CMD" (string), u32 size of what follows, the alias (string), then
//   MA: unit name, i32 kind (0 C, 1 M, 2 S), i32 n + n bytes {u32 ident,
//       i32 size, the stored article}
//   MP: unit name, block name, i32 method, i32 count, count x {parameter
//       name, parameter class name (upper case) + its content}
//
//   EcrireEnregistrementCommande(formatter, commande, TFSFichierCommandes::Instance());
//   TCommandeModification* c = LireEnregistrementCommande(formatter, TFSFichierCommandes::Instance(), nom);
//   IPtr<IResultat> r;  c->Executer(&TComportementLocal::StaticClass(), 0, r);   // replays it
//
// The two older commands formats are read only.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/Parametres.h"
#include "core/persistence/NetDonnee.h"
#include "core/objects/MetaInfo.h"
#include "core/persistence/ObjetReseau.h"
#include "core/persistence/OrdreReseau.h"

namespace kvo {

class TNetXi;

KVO_INTERFACE(ISerialisableFichierCommandes, IInterface, "{E6ADD6D5-013E-48E1-A802-9EACCB18B426}")
  virtual void SerialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableFichierCommandesPlusFormat, IInterface, "{0AC4070A-43C5-4752-BCAE-F31F25003DDD}")
  virtual void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableFichierCommandesAvantArticleNetXiSerialise, IInterface,
              "{7200DF01-7484-4F81-9318-53C7E8302601}")
  virtual void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                      TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ICommandeModification, IInterface, "{95EC139C-9C47-4EE7-B5EA-D108B419A72D}")
};

// Aliases: a concrete command class is recorded under a short alias ("MA",
// "MP"). The class's meta-information answers IDelegueAvecAliasCommande
// (its alias), the alias's answers IDelegueAliasCommande (the class); both
// delegates reach each other through one set of mutual interface links.
KVO_INTERFACE(IDelegueAvecAliasCommande, IInterface, "{F820CAB7-61CB-4359-88EE-9530DA93E395}")
  virtual IPtr<IMetaInfo> GetMetaInfoAlias() = 0;
};
KVO_INTERFACE(IDelegueAliasCommande, IInterface, "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}")
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseAliasee() = 0;
};

// Held by a class's meta-information: answers the alias through its link.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public IDelegueAvecAliasCommande {
  KVO_CLASS(TDelegueAvecAliasCommande, TObjetInterfacable)
  KVO_IMPLEMENTS(IDelegueAvecAliasCommande)

 public:
  explicit TDelegueAvecAliasCommande(IPtr<ILienInterfaces> ALien) : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  IPtr<IMetaInfo> GetMetaInfoAlias() override;

 protected:
  ~TDelegueAvecAliasCommande() override = default;

 private:
  IPtr<ILienInterfaces> FLien;
};

// Held by an alias's meta-information: answers the class it stands for.
class TDelegueAliasCommande : public TObjetInterfacable, public IDelegueAliasCommande {
  KVO_CLASS(TDelegueAliasCommande, TObjetInterfacable)
  KVO_IMPLEMENTS(IDelegueAliasCommande)

 public:
  explicit TDelegueAliasCommande(IPtr<ILienInterfaces> ALien) : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasseAliasee() override;

 protected:
  ~TDelegueAliasCommande() override = default;

 private:
  IPtr<ILienInterfaces> FLien;
};

// Class operations of the modification commands.
class TClasseCommandeModification : public TClasseOrdreReseau {
 public:
  using TClasseOrdreReseau::TClasseOrdreReseau;
  // The alias meta-information of a concrete class (nil for an abstract one).
  virtual IPtr<IMetaInfo> GetMetaInfoAlias() const = 0;
  // The inherited meta-information, linked to the alias on first call.
  IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() const override;
};

template <class T>
class TMetaClasseCommandeModification : public TClasseCommandeModification {
 public:
  using TClasseCommandeModification::TClasseCommandeModification;
  TObject* CreerOrdre(TInterlocuteur* AInterlocuteur) const override {
    if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Create<T>(AInterlocuteur);
  }
  std::span<const TInfosPropriete> ProprietesPubliees() const override { return ProprietesPublieesPropres<T>(); }
  // A concrete class gives a static MetaInfoAlias().
  IPtr<IMetaInfo> GetMetaInfoAlias() const override {
    if constexpr (requires { T::MetaInfoAlias(); })
      return T::MetaInfoAlias();
    else
      return {};
  }
};

#define KVO_CLASS_COMMANDE_MODIFICATION(Name, Parent)                      \
 public:                                                                   \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseCommandeModification<Name>; \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)

// The current commands format.
class TFSFichierCommandes : public TFSComplet {
  KVO_FORMAT(TFSFichierCommandes, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
// Older formats, read only: writing raises "L'écriture dans un ancien format
// n'est pas supportée"; objects without their interface fall back on the
// current format.
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
  KVO_FORMAT(TFSFichierCommandesPlusFormat, TFSFichierCommandes)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
  KVO_FORMAT(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

// The stored form of one article, detached from its table.
class TArticleNetXiSerialise : public TObjetSerialisable, public ISerialisableFichierCommandes {
  KVO_CLASS_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)
  KVO_IMPLEMENTS(ISerialisableFichierCommandes)

 public:
  // Article ANumeroArticle of ANetXi (none for 0 or a missing article: ident 0, no bytes).
  TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle);
  // An empty one, to be read, for the unit ANomDonnee of ANetBase.
  TArticleNetXiSerialise(TNetBase* ANetBase, QString ANomDonnee);
  static TObject* CreerVirtuel(bool) { return nullptr; }
  // From a record that is not in the table.
  static TArticleNetXiSerialise* CreerEtSerialiserContenu(TNetXi* ANetXi, const void* AContenu);

  // u32 ident, i32 size, then the stored article when the table exists.
  virtual void EcrireContenu(IFormatter* AFormatter);
  // A size that is negative, beyond the bytes left or not the table's raises
  // EExceptionLectureFichier.
  virtual void LireContenu(IFormatter* AFormatter);
  void SerialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation) override { EcrireContenu(AFormatter); }
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation) override { LireContenu(AFormatter); }

  uint32_t Ident() const { return FIdent; }
  int32_t Taille() const { return FTaille; }
  const QByteArray& NetArticle() const { return FNetArticle; }

 protected:
  ~TArticleNetXiSerialise() override;

 private:
  TNetXi* Table() const;

  TNetBase* FNetBase;  // not owned
  QString FNomDonnee;
  int32_t FTaille = 0;
  QByteArray FNetArticle;
  uint32_t FIdent = 0;
};

class TCommandeModification : public TNotificationReseau,
                              public ISerialisableFichierCommandes,
                              public ISerialisableFichierCommandesPlusFormat,
                              public ISerialisableFichierCommandesAvantArticleNetXiSerialise,
                              public ICommandeModification {
  KVO_CLASS_COMMANDE_MODIFICATION(TCommandeModification, TNotificationReseau)
  KVO_IMPLEMENTS(ISerialisableFichierCommandes, ISerialisableFichierCommandesPlusFormat,
                 ISerialisableFichierCommandesAvantArticleNetXiSerialise, ICommandeModification)

 public:
  // AInterlocuteur is not used: a command goes as any notification.
  explicit TCommandeModification(TInterlocuteur* AInterlocuteur = nullptr) : TNotificationReseau(AInterlocuteur) {}
  TCommandeModification(TCustomNetDonnee* ANetDonnee, TInterlocuteur* AInterlocuteur)
      : TNotificationReseau(AInterlocuteur), FNetDonnee(ANetDonnee) {}

  // The unit replays the command.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  void SerialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              TFormatSerialisation AFormat) override;

  TCustomNetDonnee* NetDonnee() const { return FNetDonnee; }

 protected:
  ~TCommandeModification() override = default;
  // The unit name, resolved through the formatter's context ("Elément introuvable" when unknown).
  void LireNetDonnee(IFormatter* AFormatter);
  // What follows the unit name, in each format.
  virtual void EcrireCorps(IFormatter* AFormatter) = 0;
  virtual void LireCorps(IFormatter* AFormatter) = 0;
  virtual void LireCorpsAncienFormat(IFormatter* AFormatter) = 0;

  TCustomNetDonnee* FNetDonnee = nullptr;  // not owned
};

class TCommandeModificationArticle : public TCommandeModification {
  KVO_CLASS_COMMANDE_MODIFICATION(TCommandeModificationArticle, TCommandeModification)

 public:
  explicit TCommandeModificationArticle(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeModification(AInterlocuteur) {}
  // The article as it is now (for a deletion: before it goes).
  TCommandeModificationArticle(TNetXi* ANetXi, TInterlocuteur* AInterlocuteur, uint32_t ANumero,
                               TypeNetCommande ACommande);

  // "MA", {51FE3DCF-49BA-482C-843B-55AB0950D83A}.
  static IPtr<IMetaInfo> MetaInfoAlias();
  // Decode the pending payload first.
  const QByteArray& Buffer();
  uint32_t Ident();
  // The kind as recorded (low 7 bits).
  int32_t Commande() const { return FCommande; }
  void SetCommande(int32_t AValeur) { FCommande = AValeur & 0x7F; }

 protected:
  ~TCommandeModificationArticle() override;
  void EcrireCorps(IFormatter* AFormatter) override;
  void LireCorps(IFormatter* AFormatter) override;
  void LireCorpsAncienFormat(IFormatter* AFormatter) override;

 private:
  TArticleNetXiSerialise* Article();
  void DecoderArticle();

  int32_t FCommande = 0;
  Owned<TBinaryFormatter> FFormateurNetXiSerialise;  // over its own memory stream
  TFormatSerialisation FFormatNetXiSerialise = nullptr;
  TArticleNetXiSerialise* FArticleNetXiSerialise = nullptr;  // owned
};

class TCommandeModificationParametreBase : public TCommandeModification {
  KVO_CLASS_COMMANDE_MODIFICATION(TCommandeModificationParametreBase, TCommandeModification)

 public:
  explicit TCommandeModificationParametreBase(TInterlocuteur* AInterlocuteur = nullptr)
      : TCommandeModification(AInterlocuteur), FParametres(Create<TDictionnaireParametres>()) {}
  // Takes the parameters, each under its own name.
  TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, TInterlocuteur* AInterlocuteur,
                                     const TCustomParametres& AParametres, uint32_t AIdentifiantMethode,
                                     QString ANomParametresBase);

  // "MP", {D3580BD0-AD6B-4EFC-9406-D80C72135C16}.
  static IPtr<IMetaInfo> MetaInfoAlias();
  const QString& NomParametresBase() const { return FNomParametresBase; }
  uint32_t IdentifiantMethode() const { return FIdentifiantMethode; }
  TDictionnaireParametres* Parametres() const { return FParametres.get(); }

 protected:
  ~TCommandeModificationParametreBase() override = default;
  void EcrireCorps(IFormatter* AFormatter) override;
  void LireCorps(IFormatter* AFormatter) override;
  void LireCorpsAncienFormat(IFormatter* AFormatter) override { LireCorps(AFormatter); }

 private:
  QString FNomParametresBase;
  uint32_t FIdentifiantMethode = 0;
  Owned<TDictionnaireParametres> FParametres;
};

// One CMD record; the size is back-patched once the command is written.
void EcrireEnregistrementCommande(IFormatter* AFormatter, TCommandeModification* ACommande,
                                  TFormatSerialisation AFormat);
// The command of one CMD record (the caller owns it). A record that cannot be
// read within its recorded size raises EExceptionLectureStream "LireCommande
// %s : Erreur chargement" (ANomFichier).
TCommandeModification* LireEnregistrementCommande(IFormatter* AFormatter, TFormatSerialisation AFormat,
                                                  const QString& ANomFichier);
// Reads the CMD records up to the end of the stream and replays each one
// (local behaviour), freeing it; replay errors are gathered under AErreur.
void RejouerCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat, const QString& ANomFichier,
                      IPtr<IErreur>& AErreur);

void InitialiserModule_CommandeModification();

}  // namespace kvo
