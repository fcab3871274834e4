#pragma once
// One file of a base opened in one of the sharing modes of
// TypeModeOuvertureFichier. The modes were sharing rules of the open handles;
// here they are open-file-description locks (F_OFD_SETLK) on two bytes placed
// far past any data, so that they hold between processes and between two
// descriptors of one process, closing another descriptor of the same file
// never drops them, and the end of the process (a crash included) does.
//
//   held \ asked   LS   LE   LEX  LSX
//   LS             oui  oui  non  oui
//   LE             oui  non  non  non
//   LEX            non  non  non  non
//   LSX            oui  non  non  oui
//
// Byte A says "someone reads", byte B "someone writes or forbids writing":
// LS takes A shared, LSX takes A and B shared, LE takes B exclusive, LEX takes
// A and B exclusive. Each mode is one fcntl call on one range, so taking it is
// atomic and a refusal leaves nothing behind.
//
// The system lets another process delete, rename, overwrite or truncate an
// open file, where the sharing rules refused it: those operations go through
// here and first take (or already hold) the exclusive lock, else refuse.
//
// A lock is on an inode, not on a name: when its holder saves, a new file is
// renamed over the name and the old descriptor closed, which frees the lock
// on the old, unlinked inode. A lock granted here therefore counts only once
// the descriptor is seen to still name the file at the path (same device and
// inode, still linked); otherwise the name is opened again and the wait goes
// on. Every opening and every lock taken before a delete, rename or overwrite
// makes that check.
//
//   Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(nom));
//   if (!f->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture)) ...f->DerniereErreur()...
//   SupprimerFichierVerrouille(autre);          // false when someone holds it
#include <QString>

#include "core/containers/TypesUtilitaires.h"
#include "core/rtl/Object.h"

namespace kvo {

// Offset of the first lock byte: far beyond any file of a base, so that locks
// never cover data that a reader of another system would want.
constexpr int64_t PositionOctetsVerrou = int64_t(1) << 62;

// Takes the lock of AMode on the open descriptor ADescripteur (opened for
// writing for LE and LEX). False, errno kept, when another description holds
// a conflicting lock. Async-signal-safe: usable in a child after fork.
bool PoserVerrouMode(int ADescripteur, TypeModeOuvertureFichier AMode);
// Drops every lock of the descriptor's description.
void LeverVerrous(int ADescripteur);

class TFichierVerrouille : public TObject {
  KVO_CLASS(TFichierVerrouille, TObject)

 public:
  explicit TFichierVerrouille(QString ANomFichier);

  // Opens the existing file in AMode. With ADelaiMaxMs > 0, a lock held
  // elsewhere is tried again every PauseEntreEssaisMs up to that delay; 0
  // tries once. False on any failure (see DerniereErreur); never raises.
  bool Ouvrir(TypeModeOuvertureFichier AMode, int ADelaiMaxMs = 0);
  // Creates the file (it must not exist) and opens it in AMode. Nothing is
  // left on disk when the lock cannot be taken.
  bool Creer(TypeModeOuvertureFichier AMode);
  // Passes the open file to AMode without ever holding less than both modes
  // need in between (the new range first, then what it no longer covers). A
  // refusal (another holder, a descriptor opened for reading asked to write)
  // keeps the current mode.
  bool ChangerMode(TypeModeOuvertureFichier AMode);
  void Fermer();

  bool EstOuvert() const { return FDescripteur >= 0; }
  int Handle() const { return FDescripteur; }
  TypeModeOuvertureFichier Mode() const { return FMode; }
  const QString& NomFichier() const { return FNomFichier; }
  // The holder renamed the open file (under its lock) to ANomFichier.
  void SetNomApresRenommage(const QString& ANomFichier) { FNomFichier = ANomFichier; }
  const QString& DerniereErreur() const { return FDerniereErreur; }
  int64_t Taille() const;

  // Deletes the file. Held for writing: the lock is raised to exclusive on
  // this descriptor (kept when that fails) and the file deleted and closed.
  // Held for reading only: closed, then deleted as SupprimerFichierVerrouille.
  // Not open: as SupprimerFichierVerrouille.
  bool Supprimer();
  // Truncates the file to ATaille; only while held for writing (LE or LEX,
  // which already keep out every other writer).
  bool Tronquer(int64_t ATaille);

  static constexpr int PauseEntreEssaisMs = 50;

 protected:
  ~TFichierVerrouille() noexcept override;

 private:
  bool EchecSysteme(const char* AOperation);

  QString FNomFichier;
  QString FDerniereErreur;
  int FDescripteur = -1;
  TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_Aucun;
};

// Deletes a file that nobody holds: a fresh descriptor takes the exclusive
// lock first. A missing file answers false.
bool SupprimerFichierVerrouille(const QString& ANomFichier);
// Renames (replacing the target) when neither the source nor an existing
// target is held elsewhere; across volumes the file is copied then deleted.
bool RenommerFichierVerrouille(const QString& ASource, const QString& ACible);
// Copies the source (read under a shared lock, so not while held exclusive)
// to the target, which nobody else may hold: the copy goes to a temporary
// file renamed over the target once complete and synced, so an existing
// target is the old file or the whole copy, never a part of it.
bool CopierFichierVerrouille(const QString& ASource, const QString& ACible);

// The temporary file of a whole-file replacement of ANomFichier: in its
// folder, "<name>.{GUID}.tmp", so that a leftover is known as that file's.
QString NomFichierTemporaire(const QString& ANomFichier);
// Deletes the leftovers of earlier replacements of ANomFichier (a crash or a
// full disk during a save): only names of the form NomFichierTemporaire
// gives, only regular files directly in its folder (a symbolic link is left
// alone), each under its own exclusive lock (a save in progress keeps its
// temporary file). The number deleted.
int SupprimerTemporairesResiduels(const QString& ANomFichier);

}  // namespace kvo
