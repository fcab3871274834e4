#pragma once
// The program's registry: string and integer values under key paths such as
// "Software\Varnholt\KVO\16.0\Session", in two roots. The user root is a file
// under the user's configuration folder (Varnholt/Registre.conf), the machine
// root a file under the system's one (/etc/xdg/Varnholt/Registre.conf). Key
// paths keep their backslashes; each element becomes a group of the file.
//
// Every operation answers false with a message instead of raising.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace kvo {

enum class TypeRacineRegistre { CurrentUser, LocalMachine };

struct TAccesRegistre {
  // The file of a root; the tests put their own in place (empty restores the default).
  static QString Fichier(TypeRacineRegistre ARacine);
  static void DefinirFichier(TypeRacineRegistre ARacine, const QString& AFichier);

  // Creates the key when needed. Failure: "CreateKey failed for path "%s""
  // when the root cannot be written.
  static bool Ecrire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, const QVariant& AValeur,
                     QString& AErreur);
  // Several values of one key written together (one write of the file).
  using TValeurs = QList<QPair<QString, QVariant>>;
  static bool Ecrire(TypeRacineRegistre ARacine, const QString& APath, const TValeurs& AValeurs, QString& AErreur);
  // The value as text; failures: "OpenKey failed for path "%s"" (no such key)
  // and "Key "%s" not found in path "%s"" (no such value, or a value longer
  // than ATailleMax characters).
  static bool Lire(TypeRacineRegistre ARacine, const QString& APath, const QString& ANom, int ATailleMax,
                   QString& AValeur, QString& AErreur);
  // Deletes the sub-key ANomCle of APath; failures: "OpenKey failed for path
  // "%s"" and "RegDeleteKey failed for path "%s" key "%s"".
  static bool DetruireCle(TypeRacineRegistre ARacine, const QString& APath, const QString& ANomCle, QString& AErreur);
};

}  // namespace kvo
