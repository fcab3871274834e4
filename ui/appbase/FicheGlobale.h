#pragma once
// The global data module of the windows: the filters of the base and ".CFG"
// file dialogs, the spell checker and rich-text editor set to the program's
// language, the pop-up menu of data coloured after the skin, and the known
// archive folders (kept in the session settings, 50 at most).
//
//   TFicheGlobale* g = FicheGlobale();             // made by the single-user level
//   g->AjouterUnDossierDArchivage("/srv/archives");
//   QString nom;  if (g->ChoisirFichierBase(nom)) ...
#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/base/ChangementDeLangue.h"
#include "ui/appbase/InterfacesWidget.h"

class QMenu;

namespace kvo {

// The spell checker's and editor's settings for a language.
struct TParametresCorrecteur {
  QString LangueEditeur;       // "FR", "IT" or "NL"
  QString Dictionnaire;        // hunspell's name: "fr_FR", "it_IT", "de_DE", "nl_NL"
  QString FichierDictionnaire;  // the ".dic" found in the dictionary folders, empty when none is installed
};
// From the two-letter language code; the French dictionary when the
// language's own is not installed.
TParametresCorrecteur ParametresCorrecteurPourLangue(const QString& ACodeLangue,
                                                     const QStringList& ADossiersDictionnaires = {});

// Skin colours given to the data pop-up menu.
struct TCouleursSkin {
  QColor CouleurMoyen1;
  QColor CouleurFoncee;
};

// Registered for the language changes while it lives.
class TFicheGlobale : public QObject, public TInterfacesWidget<TFicheGlobale, INotifiableChangementDeLangue> {
 public:
  static constexpr int cNombreMaxDossiersArchivage = 50;

  explicit TFicheGlobale(QObject* AParent = nullptr);
  ~TFicheGlobale() override;

  // "desc|mask|..." as the dialogs of the program write their filters.
  QString FiltreOuvertureBases() const { return FFiltreOuvertureBases; }
  QString ExtensionParDefautBases() const { return FExtensionParDefautBases; }
  QString FiltreOuvertureCFG() const { return FFiltreOuvertureCFG; }
  QString FiltreEnregistrementCFG() const { return FFiltreEnregistrementCFG; }
  // A "desc|mask|..." filter as Qt's file dialogs take it ("desc (mask);;...").
  static QString FiltreQt(const QString& AFiltre);

  // Sorted, without duplicates.
  const QStringList& ListeArchivage() const { return FListeArchivage; }
  // While fewer than 50 are known: adds the folder (ignored when present)
  // and writes the whole list to the session settings.
  void AjouterUnDossierDArchivage(const QString& ANomDossier);
  void InitPopMenuFromSkinDataCourant(const TCouleursSkin* ASkinData);
  QMenu* PopUpDonnees() const { return FPopUpDonnees; }
  // Asks for a base file to open, starting from the most recent one.
  bool ChoisirFichierBase(QString& ANomFichier);
  // The two-letter code of the program's language ("fr" ...).
  static QString CodeLangueISO639();
  const TParametresCorrecteur& Correcteur() const { return FCorrecteur; }
  // Applies the language configuration again (at a language change).
  void AppliquerLangue();
  bool ChangementDeLanguePossible(uint32_t AModule) override { return true; }
  void EffectuerChangementDeLangue(uint32_t AModule) override { AppliquerLangue(); }

 private:
  void ChargerDossiersArchivage();
  QString FFiltreOuvertureBases;
  QString FExtensionParDefautBases;
  QString FFiltreOuvertureCFG;
  QString FFiltreEnregistrementCFG;
  QStringList FListeArchivage;
  QMenu* FPopUpDonnees = nullptr;
  TParametresCorrecteur FCorrecteur;
};

// The module of the process while it lives (nil before and after).
TFicheGlobale* FicheGlobale();

}  // namespace kvo
