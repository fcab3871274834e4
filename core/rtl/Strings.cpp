#include "core/rtl/Strings.h"

#include <unicode/ucol.h>

#include <QVarLengthArray>

#include <algorithm>
#include <memory>

#include "core/rtl/Exceptions.h"

namespace kvo {

int Pos(const QString& ASousChaine, const QString& AChaine) { return PosEx(ASousChaine, AChaine, 1); }

int PosEx(const QString& ASousChaine, const QString& AChaine, int AOffset) {
  if (ASousChaine.isEmpty() || AOffset < 1 || AOffset > AChaine.size()) return 0;
  return int(AChaine.indexOf(ASousChaine, AOffset - 1)) + 1;
}

QString Copy(const QString& AChaine, int AIndex, int ACount) {
  if (AIndex < 1) AIndex = 1;
  if (ACount <= 0 || AIndex > AChaine.size()) return {};
  return AChaine.mid(AIndex - 1, std::min<qsizetype>(ACount, AChaine.size() - (AIndex - 1)));
}

void Delete(QString& AChaine, int AIndex, int ACount) {
  if (AIndex < 1 || AIndex > AChaine.size() || ACount <= 0) return;
  AChaine.remove(AIndex - 1, std::min<qsizetype>(ACount, AChaine.size() - (AIndex - 1)));
}

void Insert(const QString& ASource, QString& AChaine, int AIndex) {
  const qsizetype i = std::clamp<qsizetype>(qsizetype(AIndex) - 1, 0, AChaine.size());
  AChaine.insert(i, ASource);
}

namespace {
bool Blanc(QChar c) { return c.unicode() <= 0x20; }
}  // namespace

QString Trim(const QString& AChaine) {
  qsizetype debut = 0, fin = AChaine.size();
  while (debut < fin && Blanc(AChaine[debut])) ++debut;
  while (fin > debut && Blanc(AChaine[fin - 1])) --fin;
  return debut == 0 && fin == AChaine.size() ? AChaine : AChaine.mid(debut, fin - debut);
}

QString TrimLeft(const QString& AChaine) {
  qsizetype debut = 0;
  while (debut < AChaine.size() && Blanc(AChaine[debut])) ++debut;
  return debut == 0 ? AChaine : AChaine.mid(debut);
}

QString TrimRight(const QString& AChaine) {
  qsizetype fin = AChaine.size();
  while (fin > 0 && Blanc(AChaine[fin - 1])) --fin;
  return fin == AChaine.size() ? AChaine : AChaine.left(fin);
}

QString UpperCase(const QString& AChaine) {
  QString r = AChaine;
  for (QChar& c : r)
    if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
  return r;
}

QString LowerCase(const QString& AChaine) {
  QString r = AChaine;
  for (QChar& c : r)
    if (c.unicode() >= u'A' && c.unicode() <= u'Z') c = QChar(char16_t(c.unicode() + 32));
  return r;
}

QString AnsiUpperCase(const QString& AChaine) { return AChaine.toUpper(); }
QString AnsiLowerCase(const QString& AChaine) { return AChaine.toLower(); }

namespace {
int Signe(int v) { return (v > 0) - (v < 0); }

char16_t MajAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
}  // namespace

int CompareStr(const QString& A, const QString& B) { return Signe(A.compare(B, Qt::CaseSensitive)); }
bool SameStr(const QString& A, const QString& B) { return A == B; }

int CompareText(const QString& A, const QString& B) {
  const qsizetype n = std::min(A.size(), B.size());
  const char16_t* a = reinterpret_cast<const char16_t*>(A.constData());
  const char16_t* b = reinterpret_cast<const char16_t*>(B.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ca = MajAscii(a[i]), cb = MajAscii(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool SameText(const QString& A, const QString& B) { return A.size() == B.size() && CompareText(A, B) == 0; }

// ---------------------------------------------------------------------------
// French collation

namespace {

struct TFermerCollateur {
  void operator()(UCollator* c) const { ucol_close(c); }
};
using TCollateur = std::unique_ptr<UCollator, TFermerCollateur>;

TCollateur CreerCollateur(UCollationStrength AForce) {
  UErrorCode err = U_ZERO_ERROR;
  TCollateur c(ucol_open("fr_FR", &err));
  if (U_FAILURE(err) || !c) throw Exception(QStringLiteral("ICU : collation française indisponible (%1)").arg(u_errorName(err)));
  ucol_setStrength(c.get(), AForce);
  // Digits and letters as characters; punctuation keeps its own weight.
  ucol_setAttribute(c.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &err);
  ucol_setAttribute(c.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &err);
  return c;
}

// One collator per strength, made on first use (thread-safe static
// initialisation) and closed at exit.
const UCollator* Collateur(UCollationStrength AForce) {
  static const TCollateur tertiaire = CreerCollateur(UCOL_TERTIARY);
  static const TCollateur secondaire = CreerCollateur(UCOL_SECONDARY);
  static const TCollateur primaire = CreerCollateur(UCOL_PRIMARY);
  switch (AForce) {
    case UCOL_PRIMARY: return primaire.get();
    case UCOL_SECONDARY: return secondaire.get();
    default: return tertiaire.get();
  }
}

bool Separateur(char16_t c) { return c == u'-' || c == u'\'' || c == 0x2019 || c == 0x2010 || c == 0x2011; }

bool ContientSeparateur(const QString& s) {
  for (QChar c : s)
    if (Separateur(c.unicode())) return true;
  return false;
}

// The text without its separators, on the stack for names of ordinary length.
using TSansSeparateurs = QVarLengthArray<UChar, 128>;
void SansSeparateurs(const QString& s, TSansSeparateurs& r) {
  r.clear();
  for (QChar c : s)
    if (!Separateur(c.unicode())) r.append(c.unicode());
}

int Coller(const UCollator* c, const UChar* a, qsizetype na, const UChar* b, qsizetype nb) {
  const UCollationResult r = ucol_strcoll(c, a, int32_t(na), b, int32_t(nb));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int Coller(const UCollator* c, const QString& A, const QString& B) {
  return Coller(c, reinterpret_cast<const UChar*>(A.constData()), A.size(), reinterpret_cast<const UChar*>(B.constData()),
                B.size());
}

// Hyphens and apostrophes are compared last: first without them, then, for
// texts equal without them, with them.
int Comparer(UCollationStrength AForce, const QString& A, const QString& B) {
  const UCollator* c = Collateur(AForce);
  if (ContientSeparateur(A) || ContientSeparateur(B)) {
    TSansSeparateurs a, b;
    SansSeparateurs(A, a);
    SansSeparateurs(B, b);
    const int r = Coller(c, a.constData(), a.size(), b.constData(), b.size());
    if (r != 0) return r;
  }
  return Coller(c, A, B);
}

}  // namespace

int AnsiCompareStr(const QString& A, const QString& B) { return Comparer(UCOL_TERTIARY, A, B); }
int AnsiCompareText(const QString& A, const QString& B) { return Comparer(UCOL_SECONDARY, A, B); }
bool AnsiSameStr(const QString& A, const QString& B) { return AnsiCompareStr(A, B) == 0; }
bool AnsiSameText(const QString& A, const QString& B) { return AnsiCompareText(A, B) == 0; }
int ComparerChainesSansCasseNiAccents(const QString& A, const QString& B) { return Comparer(UCOL_PRIMARY, A, B); }

}  // namespace kvo
