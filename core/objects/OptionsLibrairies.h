#pragma once
// The developer options of the libraries (options holder "Options
// librairies"): checks and longer texts for developers, all off unless the
// developer options set them. The options window and file bind their keys to
// these values; tests set them directly.
#include <QString>
#include <cstdint>

#include "core/rtl/Enums.h"

namespace kvo {

// What the assertion handler does with a failed assertion.
KVO_ENUM(TypeOptionAssert, uint8_t, cAssertStd, cAssertAsmInt3, cAssertDialogue)

struct TOptionsLibrairies {
  bool Debug = false;             // "debug"
  bool XiCheckIndexes = false;    // "xi.checkIndexes"
  bool XiVerifXiModifie = false;  // "xi.verifximodifie"
  TypeOptionAssert AssertionsAsmInt3 = TypeOptionAssert::cAssertStd;  // "assertions.asm_int_3"
};

inline const QString cNomOptionsLibrairies = QStringLiteral("Options librairies");

// The values in force for the whole program.
TOptionsLibrairies& OptionsLibrairies();

}  // namespace kvo
