#pragma once
// Translation of interface texts: a text is asked for by its key. The lookup
// ignores the case of the key (not its blanks); a key the table lacks gives
// the empty string. Any thread may ask.
#include <QString>

namespace kvo {

QString TraduireCle(const QString& ACle);

// Fills the table (start-up loads it; tests give their own texts).
void DefinirTraduction(const QString& ACle, const QString& ATexte);
void ViderTraductions();

}  // namespace kvo
