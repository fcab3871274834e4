#pragma once
// The control file of a base (always its first file), which among other
// things says whether modifications are journalised as commands, and the
// settings file it derives from; plus the small records a base is built and
// saved with.
//
//   IPtr<IControleBase> c = Supports<IControleBase>(netBase);
//   if (c->GetSauverModifications()) ... build a modification command ...
#include <QString>

#include "core/objects/Formatter.h"
#include "core/objects/Resultat.h"
#include "core/persistence/NetFichier.h"

namespace kvo {

class TNetBase;

KVO_INTERFACE(IControleBase, IInterface, "{1CD102C6-5150-4AA3-910F-4811F606704D}")
  virtual bool ControleOuvert() = 0;
  virtual bool GetSauverModifications() = 0;
  virtual void SetSauverModifications(bool AValeur) = 0;
};

KVO_INTERFACE(INetFichierParametres, IInterface, "{1897C092-033C-4D61-ABE9-1490655F7CED}")
  virtual void SetFichierDedieParametres(bool AValeur) = 0;
  virtual bool GetFichierDedieParametres() = 0;
  // Nil when all went well.
  virtual void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
};

// Called with the base while a new base is built in memory, to configure it.
KVO_INTERFACE(IParametrageCreationBase, IInterface, "{6727DA6F-A2EB-4130-A881-A218A32A9BA5}")
  virtual void ParametrerCreationBase(TNetBase* ANetBase) = 0;
};

// The file that holds the base's settings.
class TNetFichierParametres : public TNetFichier, public INetFichierParametres {
  KVO_CLASS(TNetFichierParametres, TNetFichier)
  KVO_IMPLEMENTS(INetFichierParametres)

 public:
  TNetFichierParametres(TNetBase* ANetBase, QString ASuffixe, TClass AFormatterClass)
      : TNetFichier(ANetBase, std::move(ASuffixe), AFormatterClass) {}

  void SetFichierDedieParametres(bool AValeur) override {
    if (AValeur != FFichierDedieParametres) FFichierDedieParametres = AValeur;
  }
  bool GetFichierDedieParametres() override { return FFichierDedieParametres; }
  // The content of the file's "PARAM" section, called by the base-file
  // formatter while it reads or writes the header. Nothing at this level;
  // the edition's control class gives them.
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

 protected:
  ~TNetFichierParametres() override = default;

  bool FFichierDedieParametres = true;
};

// The control file. Each edition's control class makes its own with its
// suffix (CreateControleBase); at this level modifications are journalised.
class TNetControleBase : public TNetFichierParametres, public IControleBase {
  KVO_CLASS(TNetControleBase, TNetFichierParametres)
  KVO_IMPLEMENTS(IControleBase)

 public:
  TNetControleBase(TNetBase* ANetBase, QString ASuffixe, TClass AFormatterClass)
      : TNetFichierParametres(ANetBase, std::move(ASuffixe), AFormatterClass) {}

  bool ControleOuvert() override { return FichierOuvert(); }
  bool GetSauverModifications() override { return FSauverModifications; }
  void SetSauverModifications(bool AValeur) override {
    if (AValeur != FSauverModifications) FSauverModifications = AValeur;
  }

 protected:
  ~TNetControleBase() override = default;

  bool FSauverModifications = true;
};

// The class operation of an edition's control class: its control file for a base.
using TCreateControleBase = TNetControleBase* (*)(TNetBase* ANetBase, TClass AFormatterClass);

// How the file is chosen when a base is saved under another name.
struct TInfosFichierEnregistrerSous {
  bool FChoixUtilisateur = false;
  QString FInitialDir;
  QString FNomFichierControle;
  bool FSuppressionFichiersResiduels = false;

  // The file is imposed.
  void InitChoixImpose(const QString& ANomFichierControle, bool ASuppressionFichiersResiduels) {
    FChoixUtilisateur = false;
    FInitialDir.clear();
    FNomFichierControle = ANomFichierControle;
    FSuppressionFichiersResiduels = ASuppressionFichiersResiduels;
  }
  // The user chooses, starting in AInitialDir.
  void InitChoixUtilisateur(const QString& AInitialDir) {
    FChoixUtilisateur = true;
    FInitialDir = AInitialDir;
    FNomFichierControle.clear();
    FSuppressionFichiersResiduels = false;
  }
};

}  // namespace kvo
