#pragma once
// The translation dictionary: builds the translation table from the
// "CHAINES" resource of the language module (texts by key) and from the "DRC"
// listing of every module (resource strings: name, identifier, built-in
// text), installs it for TraduireCle and TraduireRessource, and builds a new
// one at each language change (a party of the language switch: a module whose
// "CHAINES" holds no entry is refused).
//
// "CHAINES" (UTF-8): <chaine cle="Cle">texte</chaine> entries; texts carry
// their line breaks and the XML entities. An entry that cannot be read (a bad
// entity) is left out and traced; the others load.
// "DRC" (Windows-1252): "#define Unite_SNom 65535" lines, then the string
// table, one "\tUnite_SNom,\t\"texte\"" line per string (\r, \n escapes).
//
//   TDictionnaire::Installer(traceur);            // at start-up, once
//   ModuleDeRessourcesCharge();                  // the executable's listing was read
#include <QString>
#include <cstdint>

#include "app/base/ChangementDeLangue.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {

class TCustomTraceur;
class TTableTraductions;

class TDictionnaire : public TObjetInterfacable, public INotifiableChangementDeLangue {
  KVO_CLASS(TDictionnaire, TObjetInterfacable)
  KVO_IMPLEMENTS(INotifiableChangementDeLangue)

 public:
  // Builds the table of the attached language module and the listings,
  // installs it, and registers the dictionary with the language switch.
  // Nothing when one is installed already.
  static void Installer(TCustomTraceur* ATraceur = nullptr);
  // Unregisters and frees it; the table stays with the translation.
  static void Desinstaller();
  static TDictionnaire* Instance();

  bool ChangementDeLanguePossible(uint32_t AModule) override;
  void EffectuerChangementDeLangue(uint32_t AModule) override;

  uint32_t Module() const { return FModule; }

  // The parts of the construction (tests drive them).
  static void ChargerChaines(uint32_t AModule, TTableTraductions* ATable, TCustomTraceur* ATraceur);
  static void ChargerChainesTexte(const QByteArray& AChaines, TTableTraductions* ATable, TCustomTraceur* ATraceur);
  static void AnalyserDRC(TTableTraductions* ATable, const QString& ATexte, bool ASignalerNonTraduites,
                          uint32_t AModule, TCustomTraceur* ATraceur);
  static void AnalyserTousLesDRC(TTableTraductions* ATable, TCustomTraceur* ATraceur);

  explicit TDictionnaire(TCustomTraceur* ATraceur);

 protected:
  ~TDictionnaire() override;

 private:
  TCustomTraceur* FTraceur;
  TTableTraductions* FNouvellesTraductions = nullptr;
  uint32_t FModule = 0;
  uint32_t FNouveauModule = 0;
};

// The text of a key with "&", "<" and ">" escaped, for HTML.
QString TraduireCleEncodee(const QString& ACle);
// True when the executable's resource strings were read (its listing gave
// resource 65535 a text).
bool ModuleDeRessourcesCharge();

// Installs the dictionary, then loads the language of the user's locale.
void InitialiserModule_DictionnaireTraduction();
void FinaliserModule_DictionnaireTraduction();

}  // namespace kvo
