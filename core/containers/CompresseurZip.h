#pragma once
// The zip writer that export and backup code programs against; the writer
// over the zip library stands in the support tools, which register its maker
// in the extension registry at start-up:
//
//   Owned<TCompresseurZip> zip(CreerCompresseurZip(nomArchive));
#include <QString>

#include "core/rtl/Interface.h"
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

KVO_INTERFACE(IFabriqueCompresseurZip, IInterface, "{CCA457DF-DCBA-4A06-A01F-DE65BDCEDEFB}")
  // A new writer, owned by the caller, naming the archive when given a name.
  virtual TCompresseurZip* CreerCompresseurZip(const QString& ANomFichierZip) = 0;
};

// A writer from the registered maker, owned by the caller; ENotSupportedException
// when no maker is registered.
TCompresseurZip* CreerCompresseurZip(const QString& ANomFichierZip = {});

}  // namespace kvo
