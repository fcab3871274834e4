#pragma once
// File helpers (class operations).
#include <QString>
#include <cstdint>

#include "core/rtl/DateTime.h"

namespace kvo {

struct TFile {
  static bool Delete(const QString& APath);
  // A file (not a folder) of that name exists.
  static bool Exists(const QString& APath);
  // Both files have the same size and the same bytes.
  static bool SameFile(const QString& APath1, const QString& APath2);
  // Local time; 0 when the file is not found. Where the file system keeps no
  // creation time, the last modification stands for it.
  static TDateTime CreationTime(const QString& APath);
  static TDateTime LastWriteTime(const QString& APath);
  // 0 when the file is not found.
  static int64_t GetSize(const QString& APath);
  // Every \ / : * ? " < > | and every character of AExtraIllegal replaced by AReplaceTo.
  static QString ReplaceIllegalChars(const QString& APath, const QString& AReplaceTo,
                                     const QString& AExtraIllegal = QString());
  // The path with the file name spelled as the folder stores it (found
  // without regard to case); empty when not found.
  static QString ExactFileCase(const QString& APath);
  // The path unchanged when it has a folder part, else the name made absolute
  // against the current folder.
  static QString ExpandName(const QString& APath);
  // False where the file system cannot set a creation time (as on Linux).
  static bool ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime ADateCreation);
  // Creates and deletes a file named after a fresh GUID in the folder.
  static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
  // The path begins with two backslashes.
  static bool EstCheminUNC(const QString& APathRep);
};

}  // namespace kvo
