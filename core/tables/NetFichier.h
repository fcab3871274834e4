#pragma once
// A file of a base on disk: its suffix, the formatter class its content is
// written with and the base that owns it. Only what the control file and the
// list of open bases rely on is here; opening, locking, reading and writing
// come with the base file itself.
#include <QString>

#include "core/objects/ObjetInterfacable.h"

namespace kvo {

class TNetBase;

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

 protected:
  ~TNetFichier() override = default;

  TNetBase* FNetBase;  // not owned
  QString FSuffixe;
  TClass FFormatterClass;
};

}  // namespace kvo
