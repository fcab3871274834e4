#pragma once
// Settings blocks of a base (grid, school year, calculation ...). A block
// holds its values, asks its persistence whether a change stays local or
// must also travel as a modification command, and announces its changes on
// its database object's publisher ("PARAMBASE", class, "ApresModification",
// subscription name). Every setter follows one pattern and
// TraiterCommandeModification replays a command through the same setters:
//
//   void TParametresGrille::SetPasHoraire(uint32_t AValeur) {     // setter number 3
//     if (AValeur == FPasHoraire) return;
//     CheckInitTransaction();
//     FPasHoraire = AValeur;
//     if (!GestionLocale()) NetModifier(3, {MakeCardinal(AValeur)}, false);
//     NotifierModification(QStringLiteral("PasHoraire"));
//   }
//   case 3: SetPasHoraire(AParametres->GetCardinal(QString())); break;
#include <QString>
#include <initializer_list>

#include "core/objects/Parametres.h"
#include "core/objects/Publisher.h"

namespace kvo {

// The stored side of a block (the base file's settings unit).
KVO_INTERFACE(IPersistanceParametresBase, IInterface, "{3687E391-72A0-466A-B749-50A70439AAAD}")
  // Keeps a copy of the block for the open transactions.
  virtual void CheckInitTransaction() = 0;
  // Builds and queues the command of a change; takes the parameters.
  virtual void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture) = 0;
  // True: the block applies the change alone; false: it also goes as a command.
  virtual bool GestionLocale() = 0;
  virtual int32_t GetRangBase() = 0;
  virtual QString GetNomFichier() = 0;
  virtual bool NetBaseEstChargee() = 0;
};

class TParametresBase : public TObjetInterfacable {
  KVO_CLASS(TParametresBase, TObjetInterfacable)

 public:
  // Attached: the database object that registers the block owns it.
  TParametresBase() : TObjetInterfacable(false) {}
  // Declares the parameter classes a replayed command may hold.
  void AfterConstruction() override;

  // The meta-information of the parameter classes of the block's commands
  // (Booleen, Integer, Cardinal, String, Real, DateTime, Int64, Domaine).
  virtual void DeclarerMetaInfoParametres() const;
  // The default values.
  virtual void Initialiser() = 0;
  // Replays the change made by setter AIdentifiantMethode; unknown numbers
  // are ignored.
  virtual void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) = 0;

  IPersistanceParametresBase* GetPersistanceParametresBase() const { return FPersistanceParametresBase.get(); }
  void SetPersistanceParametresBase(IPersistanceParametresBase* APersistance) { FPersistanceParametresBase = APersistance; }
  TPublisherParametresBase* GetPublisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

  // Without a persistence: nothing, nothing, True, nothing (the parameters
  // are left to the garbage collector).
  void CheckInitTransaction();
  bool GestionLocale();
  void NetModifier(int32_t AIdentifiantMethode, const TCustomParametres& AParametres, bool AForcerEcriture);

  // Stores AParametre at ACompte in AParametres, sized by the caller, and
  // counts it; ERangeError beyond the size.
  static void AddParametre(TCustomParametres& AParametres, int32_t& ACompte, TCustomParametre* AParametre);

  // New temporary parameters.
  static TCustomParametre* MakeBoolean(bool AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeInteger(int32_t AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeCardinal(uint32_t AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeChaine(const QString& AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeReel(double AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeDateTime(TDateTime AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeInt64(int64_t AValeur, const QString& ANomParametre = QString());
  static TCustomParametre* MakeDomaine(const TypeDomaine& AValeur, const QString& ANomParametre = QString());

  // "PARAMBASE", the class name, "ApresModification", ANomAbonnement on the
  // publisher; nothing without one.
  void NotifierModification(const QString& ANomAbonnement, void* AArg = nullptr);
  bool AbonnerModification(bool AAbonner, const TypeCallbackNotification& ACallback, const QString& ANomAbonnement);

 protected:
  ~TParametresBase() override = default;

 private:
  IPtr<IPersistanceParametresBase> FPersistanceParametresBase;
  TPublisherParametresBase* FPublisher = nullptr;  // not owned
};

}  // namespace kvo
