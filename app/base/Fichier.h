#pragma once
// TFichier: a file name with its folder and the load, modification,
// consultation and activation flags of the document it names. Each setter
// fires its event only on a real change; unloading clears the modified flag.
#include <QString>

#include "core/rtl/Method.h"
#include "core/rtl/Object.h"

namespace kvo {

class TFichier : public TObject {
  KVO_CLASS(TFichier, TObject)

 public:
  TFichier() = default;

  bool Consulte() const { return FConsulte; }
  void SetConsulte(bool AValeur) { FConsulte = AValeur; }
  bool Charge() const { return FCharge; }
  void SetCharge(bool AValeur);
  bool Modifie() const { return FModifie; }
  void SetModifie(bool AValeur);
  bool Active() const { return FActive; }
  void SetActive(bool AValeur);
  // Without trailing delimiter, except for the root.
  QString Repertoire() const { return FRepertoire; }
  void SetRepertoire(const QString& AValeur);
  QString NomFichier() const { return FNomFichier; }
  void SetNomFichier(const QString& AValeur);

  TNotifyEvent OnCharge;
  TNotifyEvent OnModifie;
  TNotifyEvent OnActive;
  TNotifyEvent OnNomFichier;

 protected:
  ~TFichier() override = default;

 private:
  void Signaler(const TNotifyEvent& AEvenement) {
    if (AEvenement) AEvenement(this);
  }

  QString FRepertoire;
  QString FNomFichier;
  bool FConsulte = false;
  bool FModifie = false;
  bool FActive = false;
  bool FCharge = false;
};

}  // namespace kvo
