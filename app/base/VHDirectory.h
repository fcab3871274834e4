#pragma once
// Folder helpers (class operations). Masks are matched without regard to
// case, and "*.*" matches every name, as on the system these folders come from.
#include <QString>
#include <functional>

#include "core/objects/Resultat.h"
#include "core/rtl/StringList.h"

namespace kvo {

// One step of a progress display.
using TPasProgression = std::function<void()>;

struct TDirectory {
  // Creates the folder and every missing parent; true when it exists
  // afterwards; false for an empty path.
  static bool CreateDirectory(const QString& APath);
  // Copies every file into the destination without replacing an existing
  // one (one progress step per file), then recurses into the sub-folders
  // whose names do not begin with "." (symbolic links to folders are not
  // followed). A destination folder is created when a file is copied into it
  // and, with AAvecRecopieDesRepertoireVide, when a sub-folder is met.
  static void CopyDirectory(const QString& APath, const QString& APathDest, const TPasProgression& AProgression,
                            bool AAvecRecopieDesRepertoireVide);
  // Deletes the entries matching the filter, sub-folders with their content
  // and files (a symbolic link is removed, never followed); stops at the
  // first failure and answers its error.
  static IPtr<IErreur> DeleteContent(const QString& APath, const QString& AFiltre);
  // With recursion, DeleteContent of everything first; then removes the
  // folder. A failure of the removal is added under the error already found.
  static IPtr<IErreur> Delete(const QString& APath, bool ARecursive);
  static bool Exists(const QString& APath);
  // The sub-folders not beginning with "." (the caller frees the list).
  static TStringList* GetDirectories(const QString& APath);
  // The names matching the mask: files, and without AQueLesFichiers also the
  // folders not beginning with "." (the caller frees the list).
  static TStringList* GetFiles(const QString& APath, const QString& AMasque, bool AQueLesFichiers = true);
  static int32_t FilesCount(const QString& APath);
  // The files matching the filter in the folder plus every file of every
  // sub-folder, recursively.
  static int32_t AllFilesCount(const QString& APath, const QString& AFiltre);
  // The folder of a shell special-folder number (CSIDL); empty when unknown.
  static QString SpecialFolder(int32_t ACSIDL_Folder);
};

}  // namespace kvo
