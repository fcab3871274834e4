#pragma once
// The automatic tasks block of a base ("PTA"): the backup, archiving,
// grade-book export and ENT export settings, each twice: for the
// single-user edition and for the client/server one. Every setter says which
// record it addresses (ASurParametresClientServeur, the command's "CS"), sends
// "CS" and the keys that differ, and is the one block to announce its
// changes: the scheduled tasks subscribe to the five names below and re-arm
// themselves. The announcement also follows a replayed command and the
// reading of the base; its argument is the "CS" value (CSDeLArgument).
//
//   t->SetSauvegardeCompteur(true, 12);   // command 3 "CS","CD"; announces "PCPTRSAUVEGARDE"
#include <QString>
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "data/params/Type_TachesAuto.h"

namespace kvo {

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresTachesAuto : int32_t {
  ExportationQuirane = 0,
  Sauvegarde = 1,
  SauvegardeCompteur = 3,
  Archivage = 4,
  ExportationSocleEnt = 5,
};

class TParametresTachesAuto : public TParametresBase {
  KVO_CLASS(TParametresTachesAuto, TParametresBase)

 public:
  TParametresTachesAuto() { Initialiser(); }
  // The eight records take their defaults; no command, no announcement.
  void Initialiser() override;

  void SetExportationQuirane(bool ASurParametresClientServeur, const TypeExportAutoQuirane& AValeur);
  void SetSauvegarde(bool ASurParametresClientServeur, const TypeParametresSauvegarde& AValeur);
  // Compares and sends the counter alone.
  void SetSauvegardeCompteur(bool ASurParametresClientServeur, int32_t ACompteurDerniereSauvegarde);
  void SetArchivage(bool ASurParametresClientServeur, const TypeArchivageAutomatique& AValeur);
  void SetExportationSocleEnt(bool ASurParametresClientServeur, const TypeExportAutoSocleEnt& AValeur);

  // "CS" is required (EExceptionLectureFichier "Nom de paramètres inconnu"
  // without it), so is "CD" of the counter; the other keys change the
  // addressed record when present. An unknown partner number raises
  // EExceptionLectureFichier. Unknown identifiers are ignored.
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypeParametresSauvegarde& Sauvegarde(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FSauvegardeAutomatiqueSERVEUR : FSauvegardeAutomatiqueMONOPOSTE;
  }
  const TypeArchivageAutomatique& Archivage(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FArchivageAutomatiqueSERVEUR : FArchivageAutomatiqueMONOPOSTE;
  }
  const TypeExportAutoQuirane& ExportQuirane(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FExportAutoQuiraneCLIENTSERVEUR : FExportAutoQuiraneMONOPOSTE;
  }
  const TypeExportAutoSocleEnt& ExportSocleEnt(bool ASurParametresClientServeur) const {
    return ASurParametresClientServeur ? FExportAutoSocleEntCLIENTSERVEUR : FExportAutoSocleEntMONOPOSTE;
  }

  // The names announced after a change.
  static const QString& NomNotificationExportQuirane();      // "PEXPORTWQ"
  static const QString& NomNotificationSauvegarde();         // "PSAUVEGARDE"
  static const QString& NomNotificationCompteurSauvegarde(); // "PCPTRSAUVEGARDE"
  static const QString& NomNotificationArchivage();          // "PARCHIVAGE"
  static const QString& NomNotificationExportSocleEnt();     // "PSEEXPORT"
  // The "CS" value an announcement carries (nil: False).
  static bool CSDeLArgument(void* AArg) { return AArg != nullptr; }

  // The default folders: the translated sub-folders "WinSauvegardeDefautDir"
  // and "WinArchivageEtSauvegardeDefautDir" of the per-user application data
  // folder (the program's folder is read-only here).
  static QString RepertoireSauvegardeParDefaut();
  static QString RepertoireArchivageParDefaut();
  // The default folders that the program of major version AVersion used:
  // its program folder followed by the same sub-folder, or the empty text
  // when that folder is not known. No per-user record of older versions'
  // program folders exists on this system, so the folder is unknown unless
  // a lookup is installed (DefinirCheminProgrammeDeLaVersion).
  static QString RepertoireSauvegardeParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur);
  static QString RepertoireArchivageParDefautDeLaVersion(uint32_t AVersion, bool ASurParametresClientServeur);
  // The program folder of an older version, or the empty text; nil restores
  // the empty answer. Answers the previous lookup.
  using TypeCheminProgrammeDeLaVersion = QString (*)(uint32_t AVersion, bool ASurParametresClientServeur);
  static TypeCheminProgrammeDeLaVersion DefinirCheminProgrammeDeLaVersion(TypeCheminProgrammeDeLaVersion ALecture);

  TypeParametresSauvegarde FSauvegardeAutomatiqueMONOPOSTE;
  TypeParametresSauvegarde FSauvegardeAutomatiqueSERVEUR;
  TypeArchivageAutomatique FArchivageAutomatiqueMONOPOSTE;
  TypeArchivageAutomatique FArchivageAutomatiqueSERVEUR;
  TypeExportAutoQuirane FExportAutoQuiraneMONOPOSTE;
  TypeExportAutoQuirane FExportAutoQuiraneCLIENTSERVEUR;
  TypeExportAutoSocleEnt FExportAutoSocleEntMONOPOSTE;
  TypeExportAutoSocleEnt FExportAutoSocleEntCLIENTSERVEUR;

 protected:
  ~TParametresTachesAuto() override = default;

 private:
  // Sends "CS" then the keys AValeurs adds, unless the block is local, then
  // announces ANom with "CS".
  template <class F>
  void EnvoyerEtNotifier(TypeMethodeParametresTachesAuto AMethode, bool ASurParametresClientServeur, const QString& ANom,
                         F&& AValeurs);
  // Shared by the two exports: the keys of the grade-book export that differ.
  static void AjouterClesExport(TCustomParametres& AParametres, const TypeExportAutoQuirane& AValeur,
                                const TypeExportAutoQuirane& AAvant);
  static bool ExportsEgaux(const TypeExportAutoQuirane& A, const TypeExportAutoQuirane& B);
  static void LireClesExport(const TDictionnaireParametres& AParametres, TypeExportAutoQuirane& AValeur);
};

}  // namespace kvo
