#pragma once
// The zip writer that export and backup code programs against; the writer
// over the zip library stands in the support tools.
#include <QString>

#include "core/rtl/Object.h"

namespace kvo {

class TStream;

class TCompresseurZip : public TObject {
  KVO_CLASS(TCompresseurZip, TObject)

 public:
  // A name given here names the archive once the writer is built.
  explicit TCompresseurZip(QString ANomFichierZip = {}) : FNomInitial(std::move(ANomFichierZip)) {}
  void AfterConstruction() override;

  virtual void DefinirNomFichierZip(const QString& ANomFichierZip) = 0;
  // Adds a file from disk, with or without its base directory in the stored
  // name; false when it could not be added.
  virtual bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory) = 0;
  // Adds the content of a stream under a name; false here.
  virtual bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory);

 protected:
  ~TCompresseurZip() override = default;

 private:
  QString FNomInitial;
};

}  // namespace kvo
