#pragma once
// Where the compiled-in texts come from. This program has no code to patch:
// its resource strings are read through ChaineRessource (the dictionary, or
// the built-in text while the dictionary is being built), and the nature of
// the executable is the production one.
//
//   LoadStr(65533);                              // the text of an identifier, "" when none
//   FmtLoadStr(65533, {"&x;"});
//   TUtilitaireFichier::DesignentLeMemeFichier("/a/../a/b", "/a/b");   // true
#include <QByteArray>
#include <QString>
#include <initializer_list>

#include "core/rtl/Format.h"
#include "core/rtl/Object.h"

namespace kvo {

class TCustomTraceur;

// 1: a production program (nothing to redirect).
inline constexpr uint8_t UNatureExecutable = 1;

// Nothing to install in a production program; kept for the dictionary's start.
void InstallerHooksTraduction(TCustomTraceur* ATraceur);

// The text of a resource-string identifier of the executable: the
// dictionary's when it has one, the built-in text otherwise; "" when no
// string has that identifier.
QString LoadStr(int32_t AIdent);
QString FmtLoadStr(int32_t AIdent, std::initializer_list<TFormatArg> AArguments);

class TUtilitaireFichier : public TObject {
  KVO_CLASS(TUtilitaireFichier, TObject)

 public:
  // Empty when the file is missing or unreadable.
  static QByteArray LireFichier(const QString& ANom);
  // Creates or empties the file and writes the bytes; false on any failure.
  static bool EcrireFichier(const QString& ANom, const QByteArray& AContenu);
  // The canonical absolute path (links resolved) when the file exists, else
  // the cleaned absolute path.
  static QString NomFichierPourComparaison(const QString& ANom);
  static bool DesignentLeMemeFichier(const QString& ANom1, const QString& ANom2);
};

}  // namespace kvo
