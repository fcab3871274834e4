#pragma once
// Path helpers (class operations) and the running program's folder.
#include <QChar>
#include <QString>

namespace kvo {

struct TPath {
  // The file name alone when it is absolute or when the folder is empty, else
  // the folder, a delimiter and the name; with AExpand made absolute.
  static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand = false);
  static QString GetFullPath(const QString& APath);
  // A file or a folder of that name exists.
  static bool Exists(const QString& APath);
  // Expands ${NOM}, $NOM and %NOM% from the environment. An unknown ${NOM} or
  // $NOM becomes empty (as in a shell), an unknown %NOM% stays as written;
  // an unclosed "${" makes the whole result empty.
  static QString SubstituerVariablesDEnvironnement(const QString& APath);
  // The user's temporary folder, with a trailing delimiter.
  static QString GetTempPath();
  static QString IncludeTrailingPathDelimiter(const QString& APath);
  static QString ExcludeTrailingPathDelimiter(const QString& APath);

  static constexpr QChar VolumeSeparatorChar = u':';
  static constexpr QChar DirectorySeparatorChar = u'/';
  static QChar PathSeparator();  // separator of folder lists (PATH)
};

// The folder of the running executable, absolute, with a trailing delimiter;
// computed once.
QString RepertoireExecutable();

}  // namespace kvo
