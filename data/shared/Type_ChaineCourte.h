#pragma once
// The short strings of the shared tables, one name per capacity
// (Type_ChaineCourteN, Type_ChaineCourteNAnsi for the ANSI twins), over the
// capacity-free form of core/objects/ChaineCourte.h: a record of a 16-bit
// length and N UTF-16 units (2 + 2N bytes), the ANSI twin an 8-bit length and
// N cp1252 bytes (1 + N bytes). Assigning cuts at N and zeroes the rest, so
// equal texts are equal bytes; indexes compare them ignoring case.
//
//   Type_ChaineCourte3 code = QStringLiteral(" 5 ");
//   NormaliserCodeDepartement(code);          // "005"
//   CodeDepartementPourAffichage(code);       // "05"
#include <QString>

#include "core/objects/ChaineCourte.h"

namespace kvo {

using Type_ChaineCourte1 = TChaineCourte<1>;
using Type_ChaineCourte2 = TChaineCourte<2>;
using Type_ChaineCourte3 = TChaineCourte<3>;
using Type_ChaineCourte4 = TChaineCourte<4>;
using Type_ChaineCourte5 = TChaineCourte<5>;
using Type_ChaineCourte6 = TChaineCourte<6>;
using Type_ChaineCourte8 = TChaineCourte<8>;
using Type_ChaineCourte10 = TChaineCourte<10>;
using Type_ChaineCourte11 = TChaineCourte<11>;
using Type_ChaineCourte12 = TChaineCourte<12>;
using Type_ChaineCourte13 = TChaineCourte<13>;
using Type_ChaineCourte15 = TChaineCourte<15>;
using Type_ChaineCourte16 = TChaineCourte<16>;
using Type_ChaineCourte20 = TChaineCourte<20>;
using Type_ChaineCourte25 = TChaineCourte<25>;
using Type_ChaineCourte30 = TChaineCourte<30>;
using Type_ChaineCourte32 = TChaineCourte<32>;
using Type_ChaineCourte40 = TChaineCourte<40>;
using Type_ChaineCourte45 = TChaineCourte<45>;
using Type_ChaineCourte50 = TChaineCourte<50>;
using Type_ChaineCourte60 = TChaineCourte<60>;
// The checksum of stored external files (outside the article records).
using Type_ChaineCourte65 = TChaineCourte<65>;
using Type_ChaineCourte80 = TChaineCourte<80>;
using Type_ChaineCourte100 = TChaineCourte<100>;
using Type_ChaineCourte150 = TChaineCourte<150>;
using Type_ChaineCourte255 = TChaineCourte<255>;

using Type_ChaineCourte3Ansi = TChaineCourteAnsi<3>;
using Type_ChaineCourte10Ansi = TChaineCourteAnsi<10>;
using Type_ChaineCourte12Ansi = TChaineCourteAnsi<12>;
using Type_ChaineCourte30Ansi = TChaineCourteAnsi<30>;
// Older stored records: the parts of classes (16), the user bases (32).
using Type_ChaineCourte16Ansi = TChaineCourteAnsi<16>;
using Type_ChaineCourte32Ansi = TChaineCourteAnsi<32>;
using Type_ChaineCourte50Ansi = TChaineCourteAnsi<50>;
// Capacities 40 and 255 declare no ANSI record of their own but read the
// capacity-free ANSI form of their capacity (older stored formats).
using Type_ChaineCourte40Ansi = TChaineCourteAnsi<40>;
using Type_ChaineCourte255Ansi = TChaineCourteAnsi<255>;

// Record sizes are part of the stored article layouts.
static_assert(sizeof(Type_ChaineCourte1) == 4 && sizeof(Type_ChaineCourte2) == 6 && sizeof(Type_ChaineCourte3) == 8);
static_assert(sizeof(Type_ChaineCourte4) == 10 && sizeof(Type_ChaineCourte5) == 12 && sizeof(Type_ChaineCourte6) == 14);
static_assert(sizeof(Type_ChaineCourte10) == 22 && sizeof(Type_ChaineCourte11) == 24 && sizeof(Type_ChaineCourte12) == 26);
static_assert(sizeof(Type_ChaineCourte15) == 32 && sizeof(Type_ChaineCourte20) == 42 && sizeof(Type_ChaineCourte25) == 52);
static_assert(sizeof(Type_ChaineCourte30) == 62 && sizeof(Type_ChaineCourte40) == 82 && sizeof(Type_ChaineCourte45) == 92);
static_assert(sizeof(Type_ChaineCourte50) == 102 && sizeof(Type_ChaineCourte80) == 162);
static_assert(sizeof(Type_ChaineCourte100) == 202 && sizeof(Type_ChaineCourte150) == 302);
static_assert(sizeof(Type_ChaineCourte255) == 512);
static_assert(sizeof(Type_ChaineCourte8) == 18 && sizeof(Type_ChaineCourte13) == 28 && sizeof(Type_ChaineCourte16) == 34);
static_assert(sizeof(Type_ChaineCourte32) == 66 && sizeof(Type_ChaineCourte60) == 122 && sizeof(Type_ChaineCourte65) == 132);
static_assert(sizeof(Type_ChaineCourte16Ansi) == 17 && sizeof(Type_ChaineCourte32Ansi) == 33);
static_assert(sizeof(Type_ChaineCourte3Ansi) == 4 && sizeof(Type_ChaineCourte10Ansi) == 11);
static_assert(sizeof(Type_ChaineCourte12Ansi) == 13 && sizeof(Type_ChaineCourte30Ansi) == 31);
static_assert(sizeof(Type_ChaineCourte50Ansi) == 51);

// A department code: trimmed and upper-cased (so cut at 3 characters); a
// number gets leading zeros up to three digits ("1" 001, "75" 075; "2A" stays).
// An empty code stays empty.
void NormaliserCodeDepartement(Type_ChaineCourte3& ACode);
// The code as shown: a three-character code starting with "0" loses it
// (075 gives 75, 001 gives 01).
QString CodeDepartementPourAffichage(const Type_ChaineCourte3& ACode);

}  // namespace kvo
