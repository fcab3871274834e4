#pragma once
// The program's handler of failed assertions. By the library option
// "assertions.asm_int_3" it passes the failure on to the standard handling
// (an EAssertionFailed), breaks into an attached debugger, or asks the
// developer through the assertion dialog, remembering the assertions to
// ignore for the rest of the run. In the dialog mode the program never stops.
#include <QString>
#include <cstdint>

namespace kvo {

// Installed once per run by the application's initialisation, removed by its
// finalisation; both empty the set of ignored assertions.
void InstallerGestionAssertions();
void RetirerGestionAssertions();
bool GestionAssertionsInstallee();

// What the handler asks of the system; tests put their own in place.
struct TPlateformeDebogage {
  bool (*DebogueurPresent)();
  void (*PointArret)();                            // breaks into the attached debugger
  void (*EcrireSortieDebogueur)(const QString&);  // the debugger's output
};
TPlateformeDebogage PlateformeDebogageSysteme();
// Answers the previous one.
TPlateformeDebogage DefinirPlateformeDebogage(const TPlateformeDebogage& APlateforme);

struct TTextesDialogueAssertion {
  QString Titre;
  QString Texte;
  QString QuestionConfirmation;
};
TTextesDialogueAssertion TextesDialogueAssertion(const QString& AMessage, const QString& AFichier, int32_t ALigne);

}  // namespace kvo
