#pragma once
// The commands of the main window on the open base file: save (with its
// ".bak" copy, and a forced local copy when the file cannot be written),
// save as, save a copy, create, open (a save-as forced for older files and
// recovery files) and close (asking whether to save the modifications). They
// act on the current base and hand the connected user's kind and identifier
// to every base operation; questions and messages go through the program's
// dialogs, failures of a save also to the journal category "Sauvegarde".
//
//   if (!FermerBaseAvecConfirmation()) return;        // the user cancelled
//   OuvrirBase(nom, false, true, 0);
#include <QString>
#include <cstdint>

#include "core/objects/Resultat.h"

namespace kvo {

struct IParametrageCreationBase;

// Saves the current base; true when its write returned no error.
bool EnregistrerBaseCourante();
// The same, then the main window is told.
bool EnregistrerBaseEtNotifier();
// Saves under a name the user chooses, starting in AInitialDir; false when
// cancelled or failed (with ARessayer, a failure offers save-as once more,
// then the forced local copy).
bool EnregistrerBaseSous(const QString& AInitialDir, bool ARessayer);
// Writes a copy of the current base under ANomFichier. An existing file is
// only replaced by a complete copy; with AConfirmer the user is asked first
// and "No" ends without error.
void EnregistrerUneCopieDeLaBase(const QString& ANomFichier, bool AConfirmer, IPtr<IErreur>& AErreur);
// Creates a base with its files, set up by AParametrage (not owned).
bool CreerNouvelleBase(const QString& ANomFichier, IParametrageCreationBase* AParametrage);
// Closes the current base (asking), activates the base states of the bits
// of AEtatsBase, and reads the file; true when the base is loaded.
bool OuvrirBase(const QString& ANomFichier, bool AOption, bool AVerifierVersion, uint16_t AEtatsBase);
// False when the user cancelled; AEnregistre: the user asked to save.
bool DemanderEnregistrementModifications(bool& AEnregistre);
// Asks, then closes; false when cancelled.
bool FermerBaseAvecConfirmation();
// Closes without asking; the user's settings are written into the file
// when AAvecParametresUtilisateur.
void FermerBaseCourante(bool AAvecParametresUtilisateur);
// A copy of the base in the user's "Restore" folder, named after the time,
// each step journalled.
void EcritureForceeEnLocal();

// The folder of the forced local copies (created when missing).
QString RepertoireRestauration();
// The computer's name as the forced copy's journal gives it: at most 15
// characters, empty when unknown.
QString NomOrdinateur();

}  // namespace kvo
