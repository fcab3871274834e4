#pragma once
// The comparison of labels that lists and tables share: the user's locale
// (French collation), case ignored.
#include <QString>
#include <cstdint>

namespace kvo {

// AResultat gets the comparison (negative, 0, positive); true when the two differ.
bool ComparerLibelleSansCasse(const QString& A, const QString& B, int32_t& AResultat);

}  // namespace kvo
