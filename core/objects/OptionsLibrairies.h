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
  bool TraceActif = false;                    // "trace.actif"
  bool XiDebugXi = false;                     // "xi.debugxi"
  bool XiDecalageXi = false;                  // "xi.decalagexi"
  bool XiVerifReferencement = false;          // "xi.verifreferencement"
  bool XiIgnoreCheckCurrent = true;           // "xi.IgnoreCheckCurrent"
  bool NetBaseAffichageTrace = false;         // "netbase.affichageTrace"
  bool ResultatBaseTracer = false;            // "resultatbase.tracer"
  bool ResultatBaseTracerPileAppel = false;   // "resultatbase.tracerpileappel"
  int32_t ResultatBaseProfondeurPileAppels = -1;     // "resultatbase.profondeurpileappels"
  bool ServeurHttpDesactiverFiltreFichiers = false;  // "serveurhttp.desactiverfiltrefichiers"
  uint32_t ReseauTaillePaquetsFlux = 64;      // "reseau.TaillePaquetsFlux" (Ko)
  uint32_t ReseauTraceChargementBase = 0;     // "reseau.TraceChargementBase"
};

inline const QString cNomOptionsLibrairies = QStringLiteral("Options librairies");

// The values in force for the whole program.
TOptionsLibrairies& OptionsLibrairies();

}  // namespace kvo
