#pragma once
// Translation of interface texts: a text is asked for by its key
// (TraduireCle), a compiled-in message by its resource identifier and module
// (TraduireRessource). Both read one process-wide translation table, which
// the application's dictionary fills from the language module and the
// resource-string listings, and replaces whole at a language change.
//
// The lookup ignores the case of the key (folded without a locale) but not
// its blanks; a key the table lacks gives the empty string, never an error
// and never the key itself. Any thread may ask; a replacement waits for the
// lookups under way, and lookups made meanwhile see the old or the new table
// whole.
//
//   TraduireCle("EcranPriBases");
//   TraduireCleFormat("UtilitaireXMLFichierIntrouvable", {fichier});
#include <QString>
#include <initializer_list>

#include "core/rtl/Format.h"

namespace kvo {

class TTableTraductions;

QString TraduireCle(const QString& ACle);
QString TraduireRessource(int32_t AIdRessource, uint32_t AModule);
// The key's text used as a format; a text that does not suit the arguments
// raises EConvertError like Format.
QString TraduireCleFormat(const QString& ACle, std::initializer_list<TFormatArg> AArguments);

// Replaces the table (which the translation takes over; nil: an empty one).
void InstallerTableTraductions(TTableTraductions* ATable);

// Tests give their own texts: sets (or, with an empty text, blanks) one key.
void DefinirTraduction(const QString& ACle, const QString& ATexte);
void ViderTraductions();

void FinaliserModule_Traduction();

}  // namespace kvo
