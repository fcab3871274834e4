#include "support/CompresseurAbZipper.h"

#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Stream.h"

namespace kvo {

TCompresseurAbZipper::~TCompresseurAbZipper() { Enregistrer(); }

void TCompresseurAbZipper::DefinirNomFichierZip(const QString& ANomFichierZip) {
  Enregistrer();
  FNomFichierZip = ANomFichierZip;
  if (!FNomFichierZip.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) FNomFichierZip += QStringLiteral(".zip");
}

bool TCompresseurAbZipper::Ouvrir() {
  if (FArchive) return true;
  if (FNomFichierZip.isEmpty()) return false;
  int erreur = 0;
  FArchive = zip_open(QFile::encodeName(FNomFichierZip).constData(), ZIP_CREATE, &erreur);
  return FArchive != nullptr;
}

bool TCompresseurAbZipper::Enregistrer() {
  if (!FArchive) return true;
  zip_t* archive = FArchive;
  FArchive = nullptr;
  if (zip_close(archive) == 0) return true;
  zip_discard(archive);
  return false;
}

QString TCompresseurAbZipper::NomStocke(const QString& ANomFichier, bool AAvecBaseDirectory) const {
  if (!AAvecBaseDirectory) return QFileInfo(ANomFichier).fileName();
  const QString chemin = QDir::cleanPath(QFileInfo(ANomFichier).absoluteFilePath());
  if (!FRepertoireBase.isEmpty()) {
    const QString base = QDir::cleanPath(QFileInfo(FRepertoireBase).absoluteFilePath());
    if (chemin.startsWith(base + '/')) return chemin.mid(base.size() + 1);
  }
  // Never a name that climbs out of the folder the archive is extracted to.
  QString nom = chemin;
  while (nom.startsWith('/')) nom.remove(0, 1);
  return nom;
}

bool TCompresseurAbZipper::AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory) {
  if (!QFileInfo(ANomFichier).isFile() || !Ouvrir()) return false;
  // Read when the archive is written, so that large files are never held in
  // memory; the entry keeps the file's date.
  zip_source_t* source = zip_source_file(FArchive, QFile::encodeName(ANomFichier).constData(), 0, 0);  // to the end
  if (!source) return false;
  const QByteArray nom = NomStocke(ANomFichier, AAvecBaseDirectory).toUtf8();
  if (zip_file_add(FArchive, nom.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream,
                                                      bool AAvecBaseDirectory) {
  if (!AStream || !Ouvrir()) return false;
  const int64_t taille = AStream->Size();
  void* donnees = std::malloc(std::size_t(taille > 0 ? taille : 1));
  if (!donnees) return false;
  try {
    AStream->SetPosition(0);
    AStream->ReadBuffer(donnees, taille);
  } catch (const Exception&) {
    std::free(donnees);
    return false;
  }
  zip_source_t* source = zip_source_buffer(FArchive, donnees, zip_uint64_t(taille), 1);  // frees the buffer
  if (!source) {
    std::free(donnees);
    return false;
  }
  const QByteArray nom = NomStocke(ANomFichier, AAvecBaseDirectory).toUtf8();
  const zip_int64_t index = zip_file_add(FArchive, nom.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  if (auto* fichier = dynamic_cast<TFileStream*>(AStream)) {
    const QFileInfo infos(fichier->FileName());
    if (infos.exists()) zip_file_set_mtime(FArchive, zip_uint64_t(index), time_t(infos.lastModified().toSecsSinceEpoch()), 0);
  }
  return true;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const QString& ARepertoire, const QString& AFiltre,
                                                        bool AAvecBaseDirectory) {
  int32_t n = 0;
  QDirIterator it(ARepertoire, QStringList{AFiltre}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext())
    if (AjouterFichier(it.next(), AAvecBaseDirectory)) ++n;
  return n;
}

void InitialiserModule_CompresseurAbZipper() {
  if (!TSingletonDictionnaireExtensions::GetExtension(IFabriqueCompresseurZip::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueCompresseurZip::IID, static_cast<IFabriqueCompresseurZip*>(Create<TFabriqueCompresseurAbZipper>()));
}

}  // namespace kvo
