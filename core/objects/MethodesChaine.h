#pragma once
// String helpers used throughout the program. Positions are 1-based, 0 for
// "absent", as in the code that calls them. "Blanks" are spaces and tabs.
//
// (ComparerChainesSansCasseNiAccents is in core/rtl/Strings.h and
// EncodageDePage in core/rtl/Encoding.h.)
#include <QByteArray>
#include <QChar>
#include <QString>
#include <span>

#include "core/rtl/Encoding.h"

namespace kvo {

struct TMethodesChaine {
  static int PositionDernierCaractere(QChar AChar, const QString& AChaine);
  static int PositionDernierBlanc(const QString& AChaine);
  // 0 also when the substring is empty or longer than the string.
  static int PositionDerniereChaine(const QString& ASousChaine, const QString& AChaine);
  // Equal ignoring case (French collation).
  static bool CaracteresIdentiques(QChar A, QChar B);
  // The source right-padded with blanks to ATailleMax characters (a longer
  // source unchanged).
  static void CopierEtBourrerDeBlancs(const QString& ASource, QString& ADestination, int ATailleMax);
  // Fills the whole array: the source padded with blanks or cut.
  static void CopierEtBourrerDeBlancs(const QString& ASource, std::span<char16_t> ADestination);
  static void EnleverCaracteres(QString& AChaine, const QString& AIndesires);
  static void RemplacerCaracteres(QString& AChaine, const QString& AIndesires, const QString& ANouvelleChaine);
  static void EnleverCaracteresNonNumerique(QString& AChaine);
  // The string cut just before the first occurrence of APos (whole when
  // absent), followed by AAjout.
  static QString RemplacerEnPosition(const QString& AChaine, const QString& APos, const QString& AAjout);
  // Remove the leading, trailing or both runs of blanks; answer how many went.
  static int CompterEtEnleverLesBlancsAuDebut(QString& AChaine);
  static int CompterEtEnleverLesBlancsALaFin(QString& AChaine);
  static int CompterEtEnleverLesBlancsAuDebutEtALaFin(QString& AChaine);
  // Every character replaced by AMasque.
  static void Masquer(QString& AChaine, QChar AMasque);
  // The part before the first delimiter; AListe keeps what follows it. Without
  // a delimiter the whole list, and AListe becomes empty.
  static QString ExtraireChaineDelim(QString& AListe, QChar ADelim);
  static QString ExtraireChaineDelim(QString& AListe, const QString& ADelim);
  static bool EstUnChiffre(QChar ACar);
  static bool FiltrerCaractere(QChar ACar, const QString& AFiltre);
  // Appends the line, after CR LF when AChaine is not empty.
  static void AjouterNouvelleLigne(QString& AChaine, const QString& ANouvelleLigne);
};

// The encoding announced by the buffer's byte-order mark and the mark's
// length; without a mark, ADefaut and 0.
int DetecterEncodage(const QByteArray& ATampon, TEncodage& AEncodage, TEncodage ADefaut);
// The text through that encoding and back (what it cannot hold becomes "?").
QString ConvertirViaEncodage(const QString& AChaine, TEncodage AEncodage);
bool ContientNonAscii(const QString& AChaine);
// The text through ASCII, blanks made "_", and ? * , " ~ / \ < > : | removed.
QString NomFichierValideAscii(const QString& AChaine);

}  // namespace kvo
