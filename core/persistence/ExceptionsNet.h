#pragma once
// The exceptions of the persistence of a base. Each carries a result (an
// EResultat): the error tree gathered while reading or writing, or a single
// error made from the text it is raised with, or nothing when it is raised
// bare (a short read inside a field reader). Catch EExceptionNet for all of
// them; the reading of a base relies on the exact classes to decide which
// ones pass on unchanged.
//
//   throw EExceptionLectureFichier("Canary non vérifié (décalage ?)");
//   throw EExceptionEcritureFichier(erreurs);          // IPtr<IErreur> tree
//   throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, message, titre);
#include <QString>

#include "core/objects/Resultat.h"
#include "core/rtl/Enums.h"

namespace kvo {

class EExceptionNet : public EResultat {
  KVO_EXCEPTION_BODY(EExceptionNet, EResultat)

 public:
  // Carries nothing; the message is empty.
  EExceptionNet() : EResultat(IPtr<IResultat>()) {}
  // Carries a new error with this text (nothing for an empty text).
  explicit EExceptionNet(QString AMessage);
};

KVO_EXCEPTION(EExceptionAbandonUtilisateur, EExceptionNet)
KVO_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
KVO_EXCEPTION(EExceptionLectureStream, EExceptionNet)
KVO_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
KVO_EXCEPTION(EExceptionFormatFichierInconnu, EExceptionNet)
KVO_EXCEPTION(EExceptionFichierManquant, EExceptionNet)
KVO_EXCEPTION(EExceptionLectureCommandesSurConversion, EExceptionNet)
KVO_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
KVO_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
KVO_EXCEPTION(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
KVO_EXCEPTION(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)
KVO_EXCEPTION(EExceptionEcritureCommande, EExceptionNet)
KVO_EXCEPTION(EExceptionSerialisationArticle, EExceptionNet)
KVO_EXCEPTION(EExceptionDeserialisationArticle, EExceptionNet)
KVO_EXCEPTION(EExceptionVerrouillageFichier, EExceptionNet)
KVO_EXCEPTION(EExceptionControlePostLecture, EExceptionNet)
KVO_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)

KVO_ENUM(TypeCauseAbandonLecture, uint8_t, PasDErreur, VersionUlterieure, VersionTropAncienne, BaseNonConsultable,
         ResterSilencieux, ErreurInconnue, CommandeSurConversion)

// Reading abandoned for a cause; the title heads the message shown to the
// user (the loading of a base may replace both).
class EExceptionAbandonLecture : public EExceptionNet {
  KVO_EXCEPTION_BODY(EExceptionAbandonLecture, EExceptionNet)

 public:
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, QString AMessage, QString ATitre = QString())
      : EExceptionNet(std::move(AMessage)), FCause(ACause), FTitre(std::move(ATitre)) {}
  // Carries an error tree; the message is the tree's.
  EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IPtr<IResultat> AResultat, QString ATitre = QString())
      : EExceptionNet(std::move(AResultat)), FCause(ACause), FTitre(std::move(ATitre)) {}

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const QString& Titre() const { return FTitre; }
  void SetTitre(const QString& ATitre) { FTitre = ATitre; }

 private:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  QString FTitre;
};

// Reading abandoned so that the named backup file is opened instead.
class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
  KVO_EXCEPTION_BODY(EExceptionAbandonPourRecuperationBackup, EExceptionNet)

 public:
  explicit EExceptionAbandonPourRecuperationBackup(QString ANomFichierBackup, QString AMessage = QString())
      : EExceptionNet(std::move(AMessage)), FNomFichierBackup(std::move(ANomFichierBackup)) {}

  const QString& NomFichierBackup() const { return FNomFichierBackup; }

 private:
  QString FNomFichierBackup;
};

// Declares every class of the family for reading: a serialised EExceptionNet
// reads back as its own class, with its message and result.
void InitialiserModule_ExceptionsNet();

}  // namespace kvo
