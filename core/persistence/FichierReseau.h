#pragma once
// The open file of a base: a stream with the formatter the caller chose
// (UTF-8 text) over it. The object answers that formatter's IFormatter and
// IBinaryFormatter as its own. Over a file, the stream is the descriptor of a
// TFichierVerrouille, whose lock is the file's protection for as long as the
// object lives.
//
//   Owned<TFichierReseau> f(Create<TFichierReseau>(nom, TypeModeOuvertureFichier::GOF_LectureEcriture,
//                                                  &TBinaryFormatter::StaticClass(), false, false, true));
//   f->RemplacerContenu(*image);   // the whole file, never rewritten in place
//   f->Flush();
//
// Saving replaces the file by a complete new one: the image goes to a
// temporary file of the same folder, locked from birth in the same mode,
// synced, renamed over the base name, and the folder synced; only then does
// the object take the new descriptor and close the old one. A crash leaves
// either the old file or the new one, and the lock on the name never lapses.
#include <QString>

#include "core/objects/BinaryFormatter.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Stream.h"
#include "core/containers/TypesUtilitaires.h"

namespace kvo {

class TFichierVerrouille;

// Steps of RemplacerContenu, in order; the test hook is called after each.
KVO_ENUM(TypeEtapeRemplacement, uint8_t, erFichierTemporaireCree, erImageEcrite, erImageSynchronisee,
         erFichierRenomme, erDossierSynchronise)

// Attached: its owner frees it (the file's lock goes with it).
class TFichierReseau : public TObjetInterfacable {
  KVO_CLASS(TFichierReseau, TObjetInterfacable)

 public:
  // Over a given stream; AFormatterClass nil: the plain binary formatter.
  TFichierReseau(TStream* AStream, bool AOwnedStream, TClass AFormatterClass);
  // Over a file. ACreerSiInexistant: a missing file is created. AEcraserFichier:
  // an existing file is opened, held by nobody else, for its whole content to
  // be replaced (RemplacerContenu); it is never emptied beforehand. An
  // existing file otherwise is opened in AModeOuverture, waiting up to
  // DelaiAttenteOuvertureMs for a lock held elsewhere when AAttendreOuverture.
  // Failures raise EFCreateError / EFOpenError "Impossible de créer (d'ouvrir)
  // le fichier %s".
  TFichierReseau(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture, TClass AFormatterClass,
                 bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture);
  // Opens AFileName as above and copies into it the whole stream of
  // AFichierReseau (a file that existed is replaced whole). AFormatterClass
  // nil: the source's formatter class.
  TFichierReseau(TFichierReseau* AFichierReseau, const QString& AFileName, TypeModeOuvertureFichier AModeOuverture,
                 bool ACreerSiInexistant, bool AEcraserFichier, bool AAttendreOuverture,
                 TClass AFormatterClass = nullptr);
  // Takes over a file already opened (and locked) elsewhere.
  TFichierReseau(TFichierVerrouille* AFichierOuvert /*owned*/, TClass AFormatterClass);

  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  TStream* Stream() const { return FStream; }
  TBinaryFormatter* Formatter() const { return FDelegueFormatter; }
  TClass FormatterClass() const { return FFormatterClass; }
  // Nil over a plain stream.
  TFichierVerrouille* FichierVerrouille() const { return FFichier; }
  bool SurFichierDisque() const { return FFichier != nullptr; }
  // The file did not exist before this object created it.
  bool FichierCree() const { return FCree; }
  // Empty over a plain stream.
  QString NomFichier() const;
  TypeModeOuvertureFichier ModeOuverture() const;

  // The file is on disk and its descriptor still answers fstat.
  bool IsValidHandleFichier() const;
  // Writes the system's buffers of the file to disk (nothing over a plain
  // stream); a refusal raises EExceptionEcritureFichierPhysique.
  void Flush();
  // The file's whole content becomes AImage (from its first byte), without
  // ever rewriting the only copy in place. Over a plain stream the stream is
  // simply rewritten. Any failure leaves the file as it was, removes the
  // temporary file and raises EExceptionEcritureFichierPhysique with the
  // system's message. The stream position ends at 0.
  void RemplacerContenu(TStream& AImage);

  // Tests only: called after each step of RemplacerContenu; answering a
  // non-zero errno makes that step fail with it (a full disk, a refused sync).
  using TCrochetRemplacement = int (*)(TypeEtapeRemplacement AEtape);
  static void SetCrochetRemplacement(TCrochetRemplacement ACrochet);

  // Upper bound of a wait for a file held elsewhere.
  static constexpr int DelaiAttenteOuvertureMs = 10000;

 protected:
  ~TFichierReseau() noexcept override;

 private:
  void CreerFormatter(TClass AFormatterClass);
  void OuvrirFichier(const QString& AFileName, TypeModeOuvertureFichier AModeOuverture, bool ACreerSiInexistant,
                     bool AEcraserFichier, bool AAttendreOuverture);
  void PrendreFichier(TFichierVerrouille* AFichier);
  void Liberer();

  TBinaryFormatter* FDelegueFormatter = nullptr;  // owned, does not own the stream
  TStream* FStream = nullptr;
  bool FOwnedStream = false;
  TFichierVerrouille* FFichier = nullptr;  // owned; nil over a plain stream
  TClass FFormatterClass = nullptr;
  bool FCree = false;
};

}  // namespace kvo
