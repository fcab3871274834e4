#pragma once
// The display language: a language module (a resource file holding
// "CHAINES", see ModulesRessources.h) chosen through "Config.lng" and the
// user's locale, refreshed from an update location checked by MD5, loaded,
// and switched to only when every registered party accepts it.
//
// "Config.lng" (installation data folder, Windows-1252, lines "nom=valeur"):
//   fr-FR=Francais.rcc          a full locale, a language alone or "Defaut":
//   Defaut=Francais.rcc         the first line that matches wins
//   CheminMiseAJour=https://maj.exemple.fr/langues/      (never on the first line)
//   MenuChangementDeLangue=Visible                       (never on the first line)
// Module files are looked for in the user's application-data folder first
// (where updates go), then in the installation data folder.
//
//   TChangementDeLangue::EnregistrerNotifiable(dictionnaire);
//   if (!TChangementDeLangue::ChargerModuleDeRessources(QString(), traceur)) ...   // the user's locale
#include <QString>
#include <cstdint>

#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Interface.h"

namespace kvo {

class TCustomTraceur;

KVO_INTERFACE(INotifiableChangementDeLangue, IInterface, "{6A839580-0498-4E00-B216-1882F1485993}")
  // Prepares the switch to the module AModule; false refuses it.
  virtual bool ChangementDeLanguePossible(uint32_t AModule) = 0;
  virtual void EffectuerChangementDeLangue(uint32_t AModule) = 0;
};

// One candidate language file.
class TModuleDeRessources : public TObject {
  KVO_CLASS(TModuleDeRessources, TObject)

 public:
  TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur);

  // Loaded on first use and kept; with AAppelantProprietaire the module
  // passes to the caller. 0 when the file does not load.
  uint32_t Handle(bool AAppelantProprietaire);
  // Attaches the loaded module to the executable (the attachment owns it).
  void AttacherATousLesModules();
  // Refreshes the file from AEmplacement (a folder, a file:// or https://
  // prefix to which the file's name is appended): nothing when the local
  // file's MD5 equals the ".md5" text there (case ignored); otherwise the
  // file is downloaded beside its copy in the user's folder and replaces it
  // only when its MD5 equals that text. Any failure keeps the old file.
  bool MettreAJour(const QString& AEmplacement);
  const QString& NomFichier() const { return FNomFichier; }

 protected:
  ~TModuleDeRessources() override;

 private:
  void Tracer(const QString& ALigne);
  QString FNomFichier;
  TCustomTraceur* FTraceur;
  uint32_t FDernierHandle = 0;
};

class TChangementDeLangue : public TClasseNonInstanciable {
  KVO_CLASS(TChangementDeLangue, TClasseNonInstanciable)

 public:
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool MenuChangementDeLangueAutorise();
  // The file of a locale ("fr-FR", "fr_FR"; empty: the user's) through
  // "Config.lng"; false when no line matches or the module does not load.
  static bool ChargerModuleDeRessources(const QString& ALocale, TCustomTraceur* ATraceur);
  // A given file, refreshed first from the update location of "Config.lng".
  static bool ChargerModuleDeRessourcesFichier(const QString& AFichierRessources, TCustomTraceur* ATraceur);
  // The value of the first matching line, "" when none.
  static QString FichierDeLaLocale(const QString& ALocale);
  static QString CheminMiseAJour();

  // Folders: the installation's data (Config.lng, shipped modules; read only)
  // and the user's (updated modules). Tests point them elsewhere; the text of
  // Config.lng is read again after a change.
  static void DefinirDossiers(const QString& AInstallation, const QString& AUtilisateur);
  static QString DossierInstallation();
  static QString DossierUtilisateur();
  // The full name of a module file: the user's copy when there is one.
  static QString CheminModule(const QString& ANomFichier);
};

// The MD5 digest of a file's bytes, 32 upper-case hexadecimal digits; empty
// when the file cannot be read.
QString MD5Fichier(const QString& ANomFichier);

void FinaliserModule_ChangementDeLangue();

}  // namespace kvo
