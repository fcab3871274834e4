#pragma once
// The zip writer over libzip. Entries are compressed when the archive is
// written: by Enregistrer, or when the writer is freed. An existing archive of
// the same name is added to.
#include <QString>
#include <cstdint>

#include "core/containers/CompresseurZip.h"
#include "core/objects/ObjetInterfacable.h"

struct zip;

namespace kvo {

class TCompresseurAbZipper : public TCompresseurZip {
  KVO_CLASS(TCompresseurAbZipper, TCompresseurZip)

 public:
  using TCompresseurZip::TCompresseurZip;

  // Writes any archive in progress, then names the next one, adding ".zip"
  // unless the name ends with it (in any case).
  void DefinirNomFichierZip(const QString& ANomFichierZip) override;
  const QString& NomFichierZip() const { return FNomFichierZip; }
  // Stored names are relative to it when asked for.
  void DefinirRepertoireBase(const QString& ARepertoire) { FRepertoireBase = ARepertoire; }
  const QString& RepertoireBase() const { return FRepertoireBase; }

  // False when the file does not exist or the archive cannot be opened.
  bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory) override;
  // The whole stream, under ANomFichier; a file stream gives its file's date.
  bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
  // Every file of the folder and its sub-folders that matches the filter
  // ("*.kvo"); answers how many were added.
  int32_t AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre, bool AAvecBaseDirectory);

  // Writes the archive; true when written or when there was nothing to write.
  bool Enregistrer();

 protected:
  ~TCompresseurAbZipper() override;

 private:
  bool Ouvrir();
  // The entry name: relative to the base directory (the path without its root
  // when outside it) with AAvecBaseDirectory, else the bare file name.
  QString NomStocke(const QString& ANomFichier, bool AAvecBaseDirectory) const;

  struct zip* FArchive = nullptr;
  QString FNomFichierZip;
  QString FRepertoireBase;
};

// The maker of TCompresseurAbZipper that CreerCompresseurZip finds.
class TFabriqueCompresseurAbZipper : public TObjetInterfacable, public IFabriqueCompresseurZip {
  KVO_CLASS(TFabriqueCompresseurAbZipper, TObjetInterfacable)
  KVO_IMPLEMENTS(IFabriqueCompresseurZip)

 public:
  TFabriqueCompresseurAbZipper() : TObjetInterfacable(true) {}
  TCompresseurZip* CreerCompresseurZip(const QString& ANomFichierZip) override {
    return Create<TCompresseurAbZipper>(ANomFichierZip);
  }

 protected:
  ~TFabriqueCompresseurAbZipper() override = default;
};

// Registers TFabriqueCompresseurAbZipper unless a maker is registered already.
void InitialiserModule_CompresseurAbZipper();

}  // namespace kvo
