#pragma once
// Resource modules. The executable is module 1: its own resources are the
// Qt resources under ":/kvo/" built into it (the "DRC" listing among them).
// A language module is a binary Qt resource file holding "CHAINES" and
// "DFM/<identifier>"; loading one gives it a number of its own (its handle),
// checks its structure before Qt reads it, and registers it under a root of
// its own. The language module attached to the executable answers for the
// executable's translated resources.
//
//   uint32_t h = ChargerModuleRessources(fichier);        // 0: refused (traced)
//   QByteArray chaines;
//   if (LireRessource(h, "CHAINES", chaines)) ...
//   AttacherModuleRessources(h);                           // the former one is unloaded
//   LireRessource(ModuleRessourcesPrincipal(), "DFM/Aide", dfm);
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace kvo {

class TCustomTraceur;

inline constexpr uint32_t kHandleExecutable = 1;
inline uint32_t HandleModulePrincipal() { return kHandleExecutable; }

// Loads a module file; 0 when it is missing, too large, or not a well-formed
// uncompressed resource file (the reason goes to the tracer when one is given).
uint32_t ChargerModuleRessources(const QString& AFichier, TCustomTraceur* ATraceur = nullptr);
// Unloads a module loaded above (nothing for the executable or an unknown handle).
void LibererModuleRessources(uint32_t AHandle);
// A resource of a module by name ("CHAINES", "DFM/Aide", "DRC"): the
// executable's own for module 1, the file's for a loaded module.
bool LireRessource(uint32_t AModule, const QString& ANom, QByteArray& AContenu);
QString NomFichierModule(uint32_t AModule);
// The modules of the process, the executable first: here the executable only.
QList<uint32_t> ModulesCharges();

// The language module attached to the executable, the executable itself when none.
uint32_t ModuleRessourcesPrincipal();
// Attaches a loaded module (which from then on belongs to the attachment);
// the module attached before is unloaded. 1 detaches.
void AttacherModuleRessources(uint32_t AHandle);

// Whether bytes are a well-formed binary resource file without compressed
// entries; AErreur says why not.
bool VerifierFichierRessources(const QByteArray& AOctets, QString& AErreur);

}  // namespace kvo
