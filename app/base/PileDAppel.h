#pragma once
// A developer aid: the call stack of the current thread, each return address
// resolved to a routine through the symbol table of its module (the ELF file
// of the executable or of the shared library, read once per module), and the
// text forms of the stack. Names are demangled; the "unit" of a routine is
// its qualifier (namespace and class), the routine its last name. Source
// lines are not resolved.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/ObjectList.h"

namespace kvo {

// One captured call: the address inside its call instruction and its level
// (1 for the innermost captured call).
class TAppel : public TObject {
  KVO_CLASS(TAppel, TObject)

 public:
  TAppel(uintptr_t ACallerAdr, uint32_t ALevel) : FCallerAdr(ACallerAdr), FLevel(ALevel) {}
  uintptr_t FCallerAdr;
  uint32_t FLevel;

 protected:
  ~TAppel() override = default;
};

struct TypeInfoPosition {
  uintptr_t Address = 0;
  QString UnitName;
  QString ProcedureName;
  int32_t OffsetFromProcName = 0;
  int32_t LineNumber = 0;
  int32_t OffsetFromLineNumber = 0;
  QString SourceName;
  QString DebugInfo;  // the module file that resolved it
};

// One call formatted: AFormat empty (full form, with the module's file name
// AModule), "simple", or any other text (an empty line for a resolved call).
QString FormaterAppel(uintptr_t AAdresse, const TypeInfoPosition* AInfo, const QString& AFormat,
                      const QString& AModule);

class TPileDAppel : public TObjectList {
  KVO_CLASS(TPileDAppel, TObjectList)

 public:
  // Captures the stack, skipping the ANombreAppelsAIgnorer innermost frames
  // above the caller of the constructor.
  explicit TPileDAppel(int32_t ANombreAppelsAIgnorer);

  // The stack and frame pointers, then every stack word from the outermost
  // down to the stack pointer.
  QString StrPileBinaire() const;
  // The first AProfondeurMax calls (all when 0), innermost first, each
  // followed by ASeparateur (a line break when empty); the binary dump first
  // when asked.
  QString StrPileDAppel(int32_t AProfondeurMax, const QString& AFormat, const QString& ASeparateur,
                        bool AAvecPileBinaire) const;
  QString StrPileDAppelSimple(int32_t AProfondeurMax, const QString& ASeparateur, bool AAvecPileBinaire) const;

  TAppel* Appel(int32_t AIndex) const { return static_cast<TAppel*>(Items(AIndex)); }

  uintptr_t FRegistreEsp = 0;
  uintptr_t FRegistreEbp = 0;
  std::vector<uintptr_t> FPileBinaire;  // from the stack pointer up to the stack base

 protected:
  ~TPileDAppel() override = default;
};

// The symbol sources of the modules met so far, process-wide.
class TListeInfoDebug : public TClasseFinalisable {
  KVO_CLASS(TListeInfoDebug, TClasseFinalisable)

 public:
  // Clears AInfo, then resolves the address; false when nothing resolves it.
  static bool GetLocationInfo(uintptr_t AAddr, TypeInfoPosition& AInfo);
  static void FinaliserClasse();
};

// When enabled and a debugger is attached, shows the message and the stack
// through the dialog hook ("DEBUG", OK and Cancel) and breaks on OK.
using TDialogueArretDebug = bool (*)(const QString& ATitre, const QString& ATexte);
TDialogueArretDebug DefinirDialogueArretDebug(TDialogueArretDebug ADialogue);
void ArretDebug(const QString& AMessage, bool AActif, int32_t AProfondeur);

}  // namespace kvo
