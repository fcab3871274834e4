#pragma once
// The event journals: background failures are written there, never shown.
// Two journals, each written when active: the HTML journal (a self-viewing
// page in the user's application-data folder, one script line per event)
// and the system journal (syslog here).
//
//   IPtr<IJournauxEvenements> j = GetJournauxEvenements();
//   j->CreerJournaux();
//   j->DeclarerCategorie("Sauvegarde", "Sauvegarde", 1, 1, false, "Erreurs ...");
//   j->EcrireEvenement("Sauvegarde", QString(), 1, e.Message(), "Erreur lors de la sauvegarde automatique");
//
// Journals never raise: a folder that cannot be made or a full disk loses the
// event and nothing else.
#include <QString>
#include <cstdint>

#include "core/containers/AssociationStringCardinal.h"
#include "core/containers/AssociationStringObject.h"
#include "app/base/InformationApplication.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"

namespace kvo {

class TCategorie : public TObject {
  KVO_CLASS(TCategorie, TObject)

 public:
  QString FIdent;
  QString FNom;
  QString FDescription;
  bool FObligatoire = false;
  uint32_t FNiveauActivation = 0;
  uint32_t FNiveauActivationMax = 0;

 protected:
  ~TCategorie() override = default;
};

// The HTML journal: <folder>/<name>.log, a UTF-8 page whose header holds the
// viewer script, then one line per event. Lines are appended with one write
// each (O_APPEND), so that two processes writing the same journal never mix
// their lines. Past FTailleMax bytes the file becomes a backup
// "Backup_dd_mm_yy__hh_mm_ss_zzz.log" and a new journal starts; beyond
// FMaxSauvegardes backups the oldest (by the time in its name) is removed.
class TJournalEvenementsHTML : public TObjetInterfacable, public IJournalEvenementsFichier {
  KVO_CLASS(TJournalEvenementsHTML, TObjetInterfacable)
  KVO_IMPLEMENTS(IJournalEvenementsFichier)

 public:
  // Empty arguments take the defaults: the user's application-data folder,
  // the sub-folder "JournalEvenements", the name "Journal".
  explicit TJournalEvenementsHTML(const QString& ARepertoireSource = QString(),
                                  const QString& ASousRepertoire = QString(), const QString& ANomJournal = QString());

  void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                       const QString& ADescription) override;
  void DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                         uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) override;
  // A copy "<name>.html" in the temporary folder, opened by OuvrirDocument.
  void Afficher() override;
  void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) override;
  QString NomFichier() override;

  const QString& RepertoireSource() const { return FRepertoireSource; }
  TCategorie* Categorie(const QString& AIdent) const;

  // The viewer page's header (UTF-8 with its byte-order mark).
  static QByteArray EnteteVisionneuse();
  // One event line (without its CR LF): every field a JavaScript string.
  static QString LigneEvenement(int64_t AProcessId, const QString& ACategorie, const QString& APriorite,
                                const QString& ADescription, const QString& ADetail, const QString& ADate,
                                const QString& AHeure);
  // A text as the body of a double-quoted JavaScript string: backslash,
  // quotes, CR, LF, U+2028/2029 and every control character escaped, "<" as
  // \u003C so that no field can end the script element.
  static QString ChaineJavaScript(const QString& ATexte);

  uint32_t FTailleMax = 1000000;
  int32_t FMaxSauvegardes = 10;
  QString FExtension = QStringLiteral(".log");
  QString FPrefixeBackUp = QStringLiteral("Backup");

 protected:
  ~TJournalEvenementsHTML() override;

 private:
  bool PreparerFichier();
  bool EcrireTexte(const QByteArray& AOctets);
  void Fermer();
  void Tourner(int64_t AProcessId, const QString& ADate, const QString& AHeure);
  void SupprimerPlusAncienneSauvegarde();

  QString FRepertoireSource;
  QString FNomJournal;
  QString FRepertoireTemp;
  Owned<TAssociationStringObject> FCategories;
  int FDescripteur = -1;  // the open journal, -1 until the first write
};

// The system journal: syslog(3), priority by the priority text (the
// translations of "Anomalie" and of an empty or unknown text: error,
// "EchecSecurite" warning, "SuccesSecurite" notice, "Avertissement" warning,
// "Informations" information). Declared categories get the next number.
class TJournalEvenementsWindows : public TObjetInterfacable, public IJournalEvenements {
  KVO_CLASS(TJournalEvenementsWindows, TObjetInterfacable)
  KVO_IMPLEMENTS(IJournalEvenements)

 public:
  TJournalEvenementsWindows();

  void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                       const QString& ADescription) override;
  void DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                         uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) override;
  void Afficher() override {}
  void ModifierNiveauActivation(const QString&, uint32_t) override {}

  uint32_t NumeroCategorie(const QString& AIdent) const { return F_Categories_IDJEW->GetValeur(AIdent); }
  const QString& NomSource() const { return FNomSource; }

  // Where the lines go: syslog by default; tests install a recorder (nil
  // puts syslog back). Returns the one replaced.
  using TEcrivainSysteme = void (*)(int APriorite, const QString& AMessage);
  static TEcrivainSysteme InstallerEcrivain(TEcrivainSysteme AEcrivain);

 protected:
  ~TJournalEvenementsWindows() override = default;

 private:
  Owned<TAssociationStringCardinal> F_Categories_IDJEW;
  uint32_t FNombreCat = 0;
  QString FNomSource;
};

// The application's journals. CreerJournaux makes the HTML journal (in
// ARepertoireSource when one was given, else with every default) and the
// system journal; an event goes to each journal that exists and is active.
class TJournaux : public TObjetInterfacable, public IJournauxEvenements {
  KVO_CLASS(TJournaux, TObjetInterfacable)
  KVO_IMPLEMENTS(IJournauxEvenements)

 public:
  explicit TJournaux(const QString& ARepertoireSource = QString());

  void CreerJournaux() override;
  void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                       const QString& ADescription) override;
  void DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                         uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) override;
  void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) override;
  void ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) override;
  IPtr<IJournalEvenements> AccederJournal(TypeGenreJournalEvenement AGenre) override;
  // The file of a journal that has one; empty otherwise.
  QString NomFichierJournal(TypeGenreJournalEvenement AGenre) override;
  void AfficherJournal(TypeGenreJournalEvenement AGenre) override;

 protected:
  ~TJournaux() override = default;

 private:
  QString FRepertoireSource;
  IPtr<IJournalEvenements> FListeJournalEvenement[2];
  bool FActivation[2] = {true, true};
};

}  // namespace kvo
