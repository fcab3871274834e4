#pragma once
// String helpers under the runtime's names and meanings.
//
// Positions: the functions here count from 1 and answer 0 for "absent", so
// that transcribed code stays literal; code of our own counts from 0 with
// QString's members.
//
// Comparisons, three families never mixed (each answers -1, 0 or 1):
// - ordinal, by UTF-16 code unit: CompareStr (QString::compare);
// - ASCII case-insensitive: CompareText, SameText ("é" and "É" differ);
// - French collation (ICU, fr_FR), the order a French user sees:
//     AnsiCompareStr    tertiary: accents and case count (e < E < é < É)
//     AnsiCompareText   secondary: accents count, case does not (e == E < é)
//     ComparerChainesSansCasseNiAccents   primary: neither counts (e == E == é)
//   Hyphens and apostrophes are passed over first and only break ties, as in
//   the Windows word sort, so that "co-op" and "coop" stay together:
//   "co-op" < "coop" < "coopérer", "l'aine" < "laine" < "lainer"; the ligature
//   "œ" sorts as "oe" with the weight of an accent.
//   Collation is meant for the user-interface thread.
#include <QString>

namespace kvo {

// Position of ASousChaine in AChaine (1-based), 0 when absent or empty.
int Pos(const QString& ASousChaine, const QString& AChaine);
// The same, searching from AOffset (1-based); 0 when AOffset is out of 1..length.
int PosEx(const QString& ASousChaine, const QString& AChaine, int AOffset = 1);
// ACount characters from AIndex (1-based), clamped like Delphi: an index below
// 1 counts from 1, a count past the end stops at the end, a negative count gives "".
QString Copy(const QString& AChaine, int AIndex, int ACount);
// Removes ACount characters from AIndex; nothing when AIndex is out of 1..length.
void Delete(QString& AChaine, int AIndex, int ACount);
// Inserts ASource before AIndex (below 1: at the start; past the end: appended).
void Insert(const QString& ASource, QString& AChaine, int AIndex);

// Remove the characters <= U+0020 (control characters and the space).
QString Trim(const QString& AChaine);
QString TrimLeft(const QString& AChaine);
QString TrimRight(const QString& AChaine);

// ASCII only: other letters are left as they are.
QString UpperCase(const QString& AChaine);
QString LowerCase(const QString& AChaine);
// Unicode case mapping, independent of the host locale.
QString AnsiUpperCase(const QString& AChaine);
QString AnsiLowerCase(const QString& AChaine);

int CompareStr(const QString& A, const QString& B);
bool SameStr(const QString& A, const QString& B);
int CompareText(const QString& A, const QString& B);
bool SameText(const QString& A, const QString& B);

int AnsiCompareStr(const QString& A, const QString& B);
int AnsiCompareText(const QString& A, const QString& B);
bool AnsiSameStr(const QString& A, const QString& B);
bool AnsiSameText(const QString& A, const QString& B);
int ComparerChainesSansCasseNiAccents(const QString& A, const QString& B);

}  // namespace kvo
