#pragma once
// What the about box shows of the open base (its name, version, last
// modification, size and comment) and the writing of the comment. The
// comment goes through the configuration-settings service of the current
// base; only once it is written is the base's work session marked modified.
//
//   TInfosAProposBase i = LireInfosAProposBase(TypeInfoAPropos::AProposBase);
//   QString erreur;
//   if (!EnregistrerCommentaireBase(texte, SessionBaseCourante().get(), erreur)) MessageDialogue(erreur, ...);
#include <QString>
#include <cstdint>

#include "core/persistence/SessionDeTravail.h"
#include "core/rtl/Enums.h"

namespace kvo {

// About the program, about the open base file, about a base held in memory.
KVO_ENUM(TypeInfoAPropos, uint8_t, AProposKvO, AProposBase, AProposBaseEnMemoire)

struct TInfosAProposBase {
  QString NomBase;
  QString Version;
  QString DateModification;  // empty for a base in memory
  QString TailleFichier;     // empty for a base in memory
  QString Commentaire;
};

// (size div 1,024) + 1 followed by the text of "AProposKo" from 1,024 bytes
// on, else the size in bytes.
QString TexteTailleFichierAPropos(int64_t ATaille);
// The current base's information for the base faces (empty without base).
TInfosAProposBase LireInfosAProposBase(TypeInfoAPropos AGenre);
// Writes the comment; on success marks the session modified (when one is
// given) and answers true. A failure answers false with its message, and
// nothing is marked.
bool EnregistrerCommentaireBase(const QString& ACommentaire, ISessionDeTravail* ASession, QString& AErreur);
// The work session of the stored base of the current base number; nil when none.
IPtr<ISessionDeTravail> SessionBaseCourante();

// Process-wide values of the about box: the comment shown when it opened,
// and whether the base face is shown after a base was saved under another name.
QString& CommentaireAProposMemorise();
bool& AfficherAProposApresEnregistrerSous();

}  // namespace kvo
