#pragma once
// A file of a base on disk: its suffix, the formatter class its content is
// written with and the base that owns it. Only what the control file and the
// list of open bases rely on is here; opening, locking, reading and writing
// come with the base file itself.
#include <QString>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Resultat.h"
#include "core/rtl/Stream.h"

namespace kvo {

class TNetBase;
class TCommandeModification;

// Attached: its base frees it.
class TNetFichier : public TObjetInterfacable {
  KVO_CLASS(TNetFichier, TObjetInterfacable)

 public:
  TNetFichier(TNetBase* ANetBase, QString ASuffixe, TClass AFormatterClass)
      : TObjetInterfacable(false), FNetBase(ANetBase), FSuffixe(std::move(ASuffixe)), FFormatterClass(AFormatterClass) {}

  // Whether the file is open (locked) at the moment.
  virtual bool FichierOuvert() const { return false; }

  TNetBase* NetBase() const { return FNetBase; }
  const QString& Suffixe() const { return FSuffixe; }
  void SetSuffixe(const QString& ASuffixe) { FSuffixe = ASuffixe; }
  TClass FormatterClass() const { return FFormatterClass; }

  // The stream of the open file (not owned); nil when closed.
  TStream* Flux() const { return FFlux; }
  void SetFlux(TStream* AFlux) { FFlux = AFlux; }
  // Appends the commands as CMD records, all in one copy at the end of the
  // file: EExceptionEcritureCommande when a record cannot be built,
  // EExceptionEcritureFichier when the file is not open or the copy is short.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur);

 protected:
  ~TNetFichier() override = default;

  TNetBase* FNetBase;  // not owned
  QString FSuffixe;
  TClass FFormatterClass;
  TStream* FFlux = nullptr;  // not owned
};

}  // namespace kvo
