#include "core/containers/GestionAssertions.h"

#include <sys/types.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <csignal>
#include <cstdio>
#include <utility>

#include "core/containers/DialogueAssertion.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Assertions.h"

namespace kvo {

namespace {

bool DebogueurPresentSysteme() {
  // A traced process shows its tracer's id in /proc/self/status.
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& ligne : f.readAll().split('\n'))
    if (ligne.startsWith("TracerPid:")) return ligne.mid(10).trimmed().toLongLong() != 0;
  return false;
}

void PointArretSysteme() { std::raise(SIGTRAP); }

void EcrireSortieDebogueurSysteme(const QString& ATexte) { std::fprintf(stderr, "%s\n", qUtf8Printable(ATexte)); }

TPlateformeDebogage gPlateforme = PlateformeDebogageSysteme();
TAssertErrorProc gGestionnairePrecedent = nullptr;
// The assertions the developer chose to ignore, by source file and line: an
// optimised build inlines a function into several callers, so one assertion
// can fail from several addresses.
QSet<QString> gAssertionsDesactivees;

QString SiteAssertion(const QString& AFichier, int32_t ALigne) { return AFichier + u':' + QString::number(ALigne); }

void GererAssertion(const QString& AMessage, const QString& AFichier, int32_t ALigne, const void* AAdresse) {
  switch (OptionsLibrairies().AssertionsAsmInt3) {
    case TypeOptionAssert::cAssertStd:
      if (gGestionnairePrecedent)
        gGestionnairePrecedent(AMessage, AFichier, ALigne, AAdresse);
      else
        LeverEchecAssertion(AMessage, AFichier, ALigne);
      return;
    case TypeOptionAssert::cAssertAsmInt3:
      if (gPlateforme.DebogueurPresent()) gPlateforme.PointArret();
      return;
    case TypeOptionAssert::cAssertDialogue:
      break;
  }
  if (gAssertionsDesactivees.contains(SiteAssertion(AFichier, ALigne))) return;
  if (gPlateforme.DebogueurPresent())
    gPlateforme.EcrireSortieDebogueur(QStringLiteral("Assertion non valide ") + AFichier + "(" +
                                      QString::number(ALigne) + ") :" + AMessage);
  const TTextesDialogueAssertion textes = TextesDialogueAssertion(AMessage, AFichier, ALigne);
  switch (AfficherDialogueAssertion(textes.Titre, textes.Texte, textes.QuestionConfirmation)) {
    case cReponseAssertionToujoursIgnorer:
      gAssertionsDesactivees.insert(SiteAssertion(AFichier, ALigne));
      break;
    case cReponseAssertionArreter:
      // Without a debugger the break would end the program.
      if (gPlateforme.DebogueurPresent()) gPlateforme.PointArret();
      break;
    default:
      break;
  }
}

}  // namespace

TPlateformeDebogage PlateformeDebogageSysteme() {
  return {&DebogueurPresentSysteme, &PointArretSysteme, &EcrireSortieDebogueurSysteme};
}

TPlateformeDebogage DefinirPlateformeDebogage(const TPlateformeDebogage& APlateforme) {
  return std::exchange(gPlateforme, APlateforme);
}

void InstallerGestionAssertions() {
  gAssertionsDesactivees.clear();
  if (AssertErrorProc == &GererAssertion) return;
  gGestionnairePrecedent = AssertErrorProc;
  AssertErrorProc = &GererAssertion;
}

void RetirerGestionAssertions() {
  gAssertionsDesactivees.clear();
  if (AssertErrorProc != &GererAssertion) return;
  AssertErrorProc = gGestionnairePrecedent;
  gGestionnairePrecedent = nullptr;
}

bool GestionAssertionsInstallee() { return AssertErrorProc == &GererAssertion; }

TTextesDialogueAssertion TextesDialogueAssertion(const QString& AMessage, const QString& AFichier, int32_t ALigne) {
  const QString ligne = QString::number(ALigne);
  const QString emplacement = QFileInfo(AFichier).fileName() + " (ligne " + ligne + ")";
  const bool vide = AMessage.trimmed().isEmpty();
  TTextesDialogueAssertion t;
  if (vide)
    t.Titre = "Assertion non valide : " + emplacement;
  else if (AMessage == MessageEchecAssertion())
    t.Titre = AMessage;
  else
    t.Titre = "Assertion non valide : " + AMessage;
  t.Texte = emplacement + "\n\n" + (vide ? QStringLiteral("(Aucun message)") : AMessage);
  t.QuestionConfirmation = QStringLiteral("Etes vous certains de vouloir désactiver cette assertion ?") + "\n\n" +
                           AFichier + "\n" + "Ligne : " + ligne;
  return t;
}

}  // namespace kvo
