#pragma once
// Results and errors: a result is a node of a tree of results; an error is a
// result that says so and carries a message; a cancellation is an error that
// says so. Operations that can partly fail fill an out IErreur that stays nil
// on success, and gather several failures under one parent error (AjouterA,
// AjouterSousErreur). A result can be raised (DeclencherException) as an
// EResultat carrying it, or EResultatAnnulation for a cancellation. Results
// and these exceptions are serialisable:
//
//   TResultat   temporary flag, child count, each child as a whole object
//   TErreur     as TResultat, then the message
//   EResultat   the message, then the carried result as a whole object
#include <QString>
#include <vector>

#include "core/objects/ObjetSerialisable.h"
#include "core/rtl/Set.h"

namespace kvo {

struct IResultat;
struct IErreur;
using TTableauResultats = std::vector<IPtr<IResultat>>;

KVO_INTERFACE(IResultat, IInterface, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
  virtual QString GetStrMessage() = 0;
  virtual bool GetEstUneErreur() = 0;
  virtual bool GetEstAnnulation() = 0;
  virtual int32_t NombreFils() = 0;
  // The direct children, in insertion order.
  virtual TTableauResultats Fils() = 0;
  // Every descendant, depth first in pre-order.
  virtual TTableauResultats Descendants() = 0;
  // Raises EResultatAnnulation for a cancellation, else EResultat, carrying this result.
  [[noreturn]] virtual void DeclencherException() = 0;
  // Appends a child; nil is ignored.
  virtual void Add(IResultat* AResultat) = 0;
  // AResultat.Add(this); nothing for nil.
  virtual void AddTo(IResultat* AResultat) = 0;
};

KVO_INTERFACE(IErreur, IResultat, "{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}")
  // Adds this error under AErreur, creating AErreur first as a TErreur with
  // AMessage when it is nil.
  virtual void AjouterA(IPtr<IErreur>& AErreur, const QString& AMessage) = 0;
};

KVO_INTERFACE(IErreurStatut, IErreur, "{EDED4606-67B7-4C97-AA7C-A96194223A5A}")
  virtual bool EstErreur() = 0;
  virtual bool EstWarning() = 0;
  virtual bool EstTrace() = 0;
  virtual bool EstTraceUser() = 0;
  virtual bool EstStop() = 0;
};

KVO_ENUM(TypeErreurStatut, uint8_t, TS_AUCUN, TS_OK, TS_ERREUR, TS_WARNING, TS_ANNULATION, TS_STOP, TS_TRACEDEBUG,
         TS_TRACEUSER)
using TypeErreurStatuts = TSet<TypeErreurStatut, 0, 7>;

// Always detached: freed by its last release, whatever ADetacher says.
class TResultat : public TObjetSerialisable, public virtual IResultat {
  KVO_CLASS_SERIALISABLE(TResultat, TObjetSerialisable)
  KVO_IMPLEMENTS(IResultat)

 public:
  explicit TResultat(bool ADetacher = true) : TObjetSerialisable(true) { (void)ADetacher; }

  QString GetStrMessage() override { return QString(); }
  bool GetEstUneErreur() override { return false; }
  bool GetEstAnnulation() override { return false; }
  int32_t NombreFils() override { return int32_t(FFils.size()); }
  TTableauResultats Fils() override { return FFils; }
  TTableauResultats Descendants() override;
  [[noreturn]] void DeclencherException() override;
  void Add(IResultat* AResultat) override;
  void AddTo(IResultat* AResultat) override;

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TResultat() override = default;

 private:
  TTableauResultats FFils;
};

class TErreur_ : public TResultat, public virtual IErreur {
  KVO_CLASS_SERIALISABLE(TErreur_, TResultat)
  KVO_IMPLEMENTS(IErreur)

 public:
  using TResultat::TResultat;
  bool GetEstUneErreur() override { return true; }
  void AjouterA(IPtr<IErreur>& AErreur, const QString& AMessage) override;

 protected:
  ~TErreur_() override = default;
};

class TErreur : public TErreur_ {
  KVO_CLASS_SERIALISABLE(TErreur, TErreur_)

 public:
  explicit TErreur(QString AMessage) : FMessage(std::move(AMessage)) {}
  static TObject* CreerVirtuel(bool) { return Create<TErreur>(QString()); }
  // A new error, ready to be returned.
  static IPtr<IErreur> Creer(const QString& AMessage);

  QString GetStrMessage() override { return FMessage; }

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  ~TErreur() override = default;

 private:
  QString FMessage;
};

class TErreurAnnulation : public TErreur {
  KVO_CLASS_SERIALISABLE(TErreurAnnulation, TErreur)

 public:
  using TErreur::TErreur;
  static TObject* CreerVirtuel(bool) { return Create<TErreurAnnulation>(QString()); }
  bool GetEstAnnulation() override { return true; }

 protected:
  ~TErreurAnnulation() override = default;
};

// An error with statuses; it stays an error whatever they are. The statuses
// are not serialised.
class TErreurStatut : public TErreur, public IErreurStatut {
  KVO_CLASS_SERIALISABLE(TErreurStatut, TErreur)
  KVO_IMPLEMENTS(IErreurStatut)

 public:
  TErreurStatut(QString AMessage, TypeErreurStatuts AErreurStatuts)
      : TErreur(std::move(AMessage)), FErreurStatut(AErreurStatuts) {}
  static TObject* CreerVirtuel(bool) { return Create<TErreurStatut>(QString(), TypeErreurStatuts()); }
  // Nil for nil; else a new status error with the translated database message.
  static IPtr<IErreurStatut> FactoryFromIErreur(IErreur* AErreur, TypeErreurStatuts AErreurStatuts);

  bool GetEstAnnulation() override { return FErreurStatut.Contient(TypeErreurStatut::TS_ANNULATION); }
  bool EstErreur() override { return FErreurStatut.Contient(TypeErreurStatut::TS_ERREUR); }
  bool EstWarning() override { return FErreurStatut.Contient(TypeErreurStatut::TS_WARNING); }
  bool EstTrace() override {
    return FErreurStatut.Contient(TypeErreurStatut::TS_TRACEDEBUG) || FErreurStatut.Contient(TypeErreurStatut::TS_TRACEUSER);
  }
  bool EstTraceUser() override { return FErreurStatut.Contient(TypeErreurStatut::TS_TRACEUSER); }
  bool EstStop() override { return FErreurStatut.Contient(TypeErreurStatut::TS_STOP); }
  TypeErreurStatuts ErreurStatuts() const { return FErreurStatut; }

 protected:
  ~TErreurStatut() override = default;

 private:
  TypeErreurStatuts FErreurStatut;
};

// Nothing when AErreur is nil; else adds it under AParent, creating AParent as
// a TErreur with AMessage on first use.
void AjouterSousErreur(IResultat* AErreur, IPtr<IErreur>& AParent, const QString& AMessage);

// The warning level of an error tree: a warning (a status error with
// TS_WARNING and without TS_ERREUR) is reported with the errors, under the
// same parents, but does not make the operation fail.
IPtr<IErreur> CreerAvertissement(const QString& AMessage);
bool EstAvertissement(IResultat* AResultat);
// Whether the tree holds a real error: a warning covers its own subtree; any
// other node with children holds one when a child does (parents only group);
// a leaf is one when it is an error. False for nil.
bool ContientErreurs(IResultat* AResultat);
// The messages of the result and of its descendants (pre-order), the empty
// ones left out, joined by CR LF.
QString TexteDuResultat(IResultat* AResultat);

// --- serialisable exceptions

// Exceptions count no references (AddRef and Release answer 1): whoever
// raised or read one owns it.
class EExceptionSerialisable : public Exception, public ISerialisable, public IAvecMetaInfoClasse {
  KVO_EXCEPTION_BODY(EExceptionSerialisable, Exception)

 public:
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  virtual bool ChercherInterface(const TGUID& AIID, void** AObj);
};

KVO_INTERFACE(IEResultat, IInterface, "{C275F90D-68F5-418E-82DF-A3280560C496}")
  virtual IPtr<IResultat> GetResultat() = 0;
};

class EResultat : public EExceptionSerialisable, public IEResultat {
  KVO_EXCEPTION_BODY(EResultat, EExceptionSerialisable)

 public:
  // Carries AResultat; the message is the result's.
  explicit EResultat(IPtr<IResultat> AResultat);
  IPtr<IResultat> GetResultat() override { return FResultat; }
  // The carried result becomes a child of AResultat, which is carried instead.
  void AjouterResultatParent(IResultat* AResultat);

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
  KVO_EXCEPTION_BODY(EResultatAnnulation, EResultat)
};

// The meta-information of a serialisable exception class, with its
// instantiator (which builds it with an empty message), so that a reader
// rebuilds the exception with its own class. Units that declare exception
// classes call it from their initialisation.
using TFabriqueException = Exception* (*)();
IPtr<IMetaInfoClasse> DeclarerMetaInfoException(TClass AClasse, TFabriqueException AFabrique);

template <class E>
Exception* CreerExceptionVide() {
  if constexpr (std::is_constructible_v<E, IPtr<IResultat>>)
    return new E(IPtr<IResultat>());
  else
    return new E(QString());
}

template <class E>
IPtr<IMetaInfoClasse> DeclarerMetaInfoException() {
  return DeclarerMetaInfoException(&E::StaticClass(), &CreerExceptionVide<E>);
}

void InitialiserModule_Resultat();

}  // namespace kvo
