#pragma once
// Network orders: serialisable requests carried to a peer (an interlocutor)
// and back with a result. Parameters are numbered from 0, parameter 0 being
// the result; subclasses add theirs by publishing properties. Executing an
// order picks a behaviour: processed here at once (TComportementLocal), or
// handed to the peer synchronously or asynchronously.
//
//   class TOrdreExemple : public TOrdreReseau {
//     KVO_CLASS_ORDRE_RESEAU(TOrdreExemple, TOrdreReseau)
//     KVO_PUBLISHED(KVO_PROPERTY(uint32_t, Ident))        // parameter 1
//    public:
//     explicit TOrdreExemple(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
//     void TraiterOrdre(IPtr<IResultat>& AResultat) override { ... }
//   };
//   IPtr<IResultat> r;
//   ordre->Executer(nullptr, 0, r);   // the peer's default behaviour
//
// Orders are created attached and temporary: whoever keeps one frees it, else
// the garbage collector does at the next idle pass. A command expects no
// reply; a notification is a command addressed to the notifications peer.
#include <memory>
#include <type_traits>
#include <vector>

#include "core/containers/ArrayOfNumero.h"
#include "core/containers/TableauIndices.h"
#include "core/objects/ObjetSerialisable.h"
#include "core/objects/Parametres.h"
#include "core/objects/Resultat.h"
#include "core/persistence/Interlocuteur.h"

namespace kvo {

KVO_INTERFACE(ISerialisableModeReponse, IInterface, "{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}")
  virtual void SerialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};
KVO_INTERFACE(ISerialisableModeRequete, IInterface, "{3F828176-B7DA-4D94-90E9-EB1D10C367B5}")
  virtual void SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
  virtual void DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) = 0;
};

// The request data of an order, else the whole object.
class TFSModeRequete : public TFSComplet {
  KVO_FORMAT(TFSModeRequete, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};
// The reply data of an order, else the whole object.
class TFSModeReponse : public TFSComplet {
  KVO_FORMAT(TFSModeReponse, TFSComplet)
  static TFormatSerialisation Instance();
  void SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
  void DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const override;
};

// Class operations of order classes: orders read from a stream are built
// with the default peer, through a TInstanciateurOrdreReseau.
class TClasseOrdreReseau : public TClasseSerializable {
 public:
  using TClasseSerializable::TClasseSerializable;
  TObject* Creer(bool) const override { return CreerOrdre(nullptr); }
  // Nil for an abstract class.
  virtual TObject* CreerOrdre(TInterlocuteur* AInterlocuteur) const = 0;
  void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const override;
};

template <class T>
class TMetaClasseOrdreReseau : public TClasseOrdreReseau {
 public:
  using TClasseOrdreReseau::TClasseOrdreReseau;
  TObject* CreerOrdre(TInterlocuteur* AInterlocuteur) const override {
    if constexpr (std::is_abstract_v<T>)
      return nullptr;
    else
      return Create<T>(AInterlocuteur);
  }
  std::span<const TInfosPropriete> ProprietesPubliees() const override { return ProprietesPublieesPropres<T>(); }
};

class TInstanciateurOrdreReseau : public TCustomInstanciateur {
  KVO_CLASS(TInstanciateurOrdreReseau, TCustomInstanciateur)

 public:
  explicit TInstanciateurOrdreReseau(TClass AClasse) : TCustomInstanciateur(AClasse) {}
  TObject* Instancier() override;

 protected:
  ~TInstanciateurOrdreReseau() override = default;
};

}  // namespace kvo

// Inside the body of an order class (instead of KVO_CLASS_SERIALISABLE).
#define KVO_CLASS_ORDRE_RESEAU(Name, Parent)                                \
 public:                                                                    \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseOrdreReseau<Name>;          \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)

namespace kvo {

// What an object parameter holds for an exception (exceptions are no
// objects): a copy of it, written as the exception's own class and content,
// so that it reads back with that class. Owned by its parameter.
class TDetenteurExceptionSerialisable : public TObjetSerialisable {
  KVO_CLASS_SERIALISABLE(TDetenteurExceptionSerialisable, TObjetSerialisable)

 public:
  explicit TDetenteurExceptionSerialisable(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  const EExceptionSerialisable* GetException() const { return FException.get(); }
  void SetException(const EExceptionSerialisable* AException);

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // A class that is no serialisable exception raises EInvalidCast.
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TDetenteurExceptionSerialisable() override = default;

 private:
  std::unique_ptr<EExceptionSerialisable> FException;
};

class TOrdreReseau : public TSerializable,
                     public IOrdreReseau,
                     public ISerialisableModeReponse,
                     public ISerialisableModeRequete {
  KVO_CLASS_ORDRE_RESEAU(TOrdreReseau, TSerializable)
  KVO_IMPLEMENTS(IOrdreReseau, ISerialisableModeReponse, ISerialisableModeRequete)
  KVO_PUBLISHED(KVO_PROPERTY(IPtr<IResultat>, Resultat))

 public:
  using TFamilleMeta = TClasseOrdreReseau;
  // Nil: the default order peer.
  explicit TOrdreReseau(TInterlocuteur* AInterlocuteur = nullptr);
  // Parameter 0 := nil result; the order becomes temporary.
  void AfterConstruction() override;

  // The processing on the receiving side.
  virtual void TraiterOrdre(IPtr<IResultat>& AResultat) = 0;
  // Which parameters travel with the request (all but 0) and with the reply
  // (0 alone); AFormat may be replaced for that parameter.
  virtual bool EstParametreRequete(int32_t ANumeroParametre, TFormatSerialisation& AFormat);
  virtual bool EstParametreReponse(int32_t ANumeroParametre, TFormatSerialisation& AFormat);
  void SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  virtual void AvantTraitement() {}
  virtual void ApresTraitement() {}
  // Without behaviour, the peer's default one; without peer either, a nil
  // result and nothing done.
  void Executer(TComportementCSClass AComportementCS, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat);
  virtual void TraiterReponseAsynchrone(IPtr<IResultat>& AResultat) { AResultat = nullptr; }
  // AOrdreReseau is not used: the order processes itself.
  void TraiterLocalement(TObject* AOrdreReseau, IPtr<IResultat>& AResultat) override;

  TInterlocuteur* GetInterlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(TInterlocuteur* AInterlocuteur) { FInterlocuteur = AInterlocuteur; }
  uint32_t GetIdentConnexion() const { return FIdentConnexion; }
  void SetIdentConnexion(uint32_t AValeur) { FIdentConnexion = AValeur; }
  bool GetAvecReponse() const { return FAvecReponse; }
  bool GetReponseAttendue() const { return FReponseAttendue; }
  IPtr<IResultat> GetResultat() const { return GetValeurParametreResultat(0); }

  // Typed parameters; a parameter holding something else raises the cast error.
  IPtr<IErreur> GetValeurParametreErreur(int32_t ANumeroParametre) const;
  void SetValeurParametreErreur(int32_t ANumeroParametre, const IPtr<IErreur>& AValeur);
  IPtr<IResultat> GetValeurParametreResultat(int32_t ANumeroParametre) const;
  void SetValeurParametreResultat(int32_t ANumeroParametre, const IPtr<IResultat>& AValeur);
  TTableauIndices* GetValeurParametreTableauIndices(int32_t ANumeroParametre) const;
  void SetValeurParametreTableauIndices(int32_t ANumeroParametre, TTableauIndices* AValeur);
  TArrayOfNumero* GetValeurParametreArrayOfNumero(int32_t ANumeroParametre) const;
  void SetValeurParametreArrayOfNumero(int32_t ANumeroParametre, TArrayOfNumero* AValeur);
  // An object parameter carrying an exception: the order keeps its own copy
  // (nil clears it); the getter answers that copy, owned by the order, or nil.
  const EExceptionSerialisable* GetValeurParametreExceptionSerialisable(int32_t ANumeroParametre) const;
  void SetValeurParametreExceptionSerialisable(int32_t ANumeroParametre, const EExceptionSerialisable* AValeur);

 protected:
  ~TOrdreReseau() override = default;

  TInterlocuteur* FInterlocuteur;  // not owned
  uint32_t FIdentConnexion = 0;
  bool FAvecReponse = true;
  bool FReponseAttendue = false;
};

// An order that expects no reply.
class TCommandeReseau : public TOrdreReseau {
  KVO_CLASS_ORDRE_RESEAU(TCommandeReseau, TOrdreReseau)

 public:
  explicit TCommandeReseau(TInterlocuteur* AInterlocuteur = nullptr);

 protected:
  ~TCommandeReseau() override = default;
};

// A command addressed to the notifications peer (the default order peer
// when there is none); the argument is not used.
class TNotificationReseau : public TCommandeReseau {
  KVO_CLASS_ORDRE_RESEAU(TNotificationReseau, TCommandeReseau)

 public:
  explicit TNotificationReseau(TInterlocuteur* AInterlocuteur = nullptr);

 protected:
  ~TNotificationReseau() override = default;
};

// A command made of commands, processed one after the other here. The
// sub-commands are owned: they leave the garbage collector when added, so
// that it can never free one before the composite does.
class TCommandeReseauComposee : public TCommandeReseau {
  KVO_CLASS_ORDRE_RESEAU(TCommandeReseauComposee, TCommandeReseau)

 public:
  TCommandeReseauComposee(bool AAvecReponse, TInterlocuteur* AInterlocuteur);
  // Without reply (how one is built from a stream).
  explicit TCommandeReseauComposee(TInterlocuteur* AInterlocuteur) : TCommandeReseauComposee(false, AInterlocuteur) {}

  // Takes ownership (nil is ignored).
  void AjouterSousCommande(TCommandeReseau* ASousCommande);
  int32_t NombreSousCommandes() const { return int32_t(FSousCommandes.size()); }
  TCommandeReseau* SousCommande(int32_t AIndice) const { return FSousCommandes.at(std::size_t(AIndice)); }

  // Each sub-command executed locally, in order; their results are dropped.
  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  // After the order's request: the count, then each sub-command as an object.
  void SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TCommandeReseauComposee() override;

 private:
  void ViderSousCommandes();
  std::vector<TCommandeReseau*> FSousCommandes;
};

// The batch of notifications a network notifier sends; its peer is chosen
// as for any notification.
class TNotificationsReseau : public TCommandeReseauComposee {
  KVO_CLASS_ORDRE_RESEAU(TNotificationsReseau, TCommandeReseauComposee)

 public:
  explicit TNotificationsReseau(TInterlocuteur* AInterlocuteur = nullptr);

 protected:
  ~TNotificationsReseau() override = default;
};

void InitialiserModule_OrdreReseau();

}  // namespace kvo
