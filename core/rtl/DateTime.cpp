#include "core/rtl/DateTime.h"

#include <cmath>

#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

constexpr int64_t kMsParJour = 86400000;
constexpr int64_t kJoursDe1970 = 25569;  // 1970-01-01 as a day count from 1899-12-30
constexpr int64_t kJourJulienZero = 2415019;
constexpr int64_t kJourMin = -693593;    // 0001-01-01
constexpr int64_t kJourMax = 2958465;    // 9999-12-31

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t JoursDepuisCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void CivilDepuisJours(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(int64_t(yoe) + era * 400 + (m <= 2));
}

[[noreturn]] void ErreurHorsLimites() { throw EConvertError(MessageRtl(TMessageRtl::DateHorsLimites)); }

// The value as a day number and milliseconds into the day.
void Decomposer(TDateTime v, int64_t& AJour, int64_t& AMs) {
  if (!(v.Value >= MinDateTime - 1 && v.Value < MaxDateTime + 1)) ErreurHorsLimites();
  const int64_t total = int64_t(std::nearbyint(v.Value * double(kMsParJour)));
  AJour = total / kMsParJour;
  AMs = total % kMsParJour;
  if (AMs < 0) AMs = -AMs;
  if (AJour < kJourMin || AJour > kJourMax) ErreurHorsLimites();
}

}  // namespace

double TDateTime::Trunc() const { return std::trunc(Value); }
double TDateTime::Frac() const { return Value - std::trunc(Value); }

bool IsLeapYear(int a) { return a % 4 == 0 && (a % 100 != 0 || a % 400 == 0); }

int DaysInAMonth(int AAnnee, int AMois) {
  static const int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMois < 1 || AMois > 12) return 0;
  return AMois == 2 && IsLeapYear(AAnnee) ? 29 : jours[AMois - 1];
}

bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& AResultat) {
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 || AJour > DaysInAMonth(AAnnee, AMois))
    return false;
  AResultat = TDateTime(double(JoursDepuisCivil(AAnnee, unsigned(AMois), unsigned(AJour)) + kJoursDe1970));
  return true;
}

TDateTime EncodeDate(int AAnnee, int AMois, int AJour) {
  TDateTime r;
  if (!TryEncodeDate(AAnnee, AMois, AJour, r)) throw EConvertError(MessageRtl(TMessageRtl::EncodageDateIncorrect));
  return r;
}

bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilli, TDateTime& AResultat) {
  if (AHeure < 0 || AHeure > 23 || AMinute < 0 || AMinute > 59 || ASeconde < 0 || ASeconde > 59 || AMilli < 0 ||
      AMilli > 999)
    return false;
  const int64_t ms = ((int64_t(AHeure) * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilli;
  AResultat = TDateTime(double(ms) / double(kMsParJour));
  return true;
}

TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilli) {
  TDateTime r;
  if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilli, r))
    throw EConvertError(MessageRtl(TMessageRtl::EncodageHeureIncorrect));
  return r;
}

TDateTime EncodeDateTime(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde, int AMilli) {
  const TDateTime date = EncodeDate(AAnnee, AMois, AJour);
  const TDateTime heure = EncodeTime(AHeure, AMinute, ASeconde, AMilli);
  return date.Value >= 0 ? date + heure : date - heure.Value;
}

void DecodeDate(TDateTime AValeur, int& AAnnee, int& AMois, int& AJour) {
  int64_t jour, ms;
  Decomposer(AValeur, jour, ms);
  CivilDepuisJours(jour - kJoursDe1970, AAnnee, AMois, AJour);
}

void DecodeTime(TDateTime AValeur, int& AHeure, int& AMinute, int& ASeconde, int& AMilli) {
  int64_t jour, ms;
  Decomposer(AValeur, jour, ms);
  AMilli = int(ms % 1000);
  ASeconde = int(ms / 1000 % 60);
  AMinute = int(ms / 60000 % 60);
  AHeure = int(ms / 3600000);
}

void DecodeDateTime(TDateTime AValeur, int& AAnnee, int& AMois, int& AJour, int& AHeure, int& AMinute, int& ASeconde,
                    int& AMilli) {
  DecodeDate(AValeur, AAnnee, AMois, AJour);
  DecodeTime(AValeur, AHeure, AMinute, ASeconde, AMilli);
}

int DayOfWeek(TDateTime AValeur) {
  int64_t jour, ms;
  Decomposer(AValeur, jour, ms);
  // Day 0 (1899-12-30) was a Saturday; the shift keeps the operand positive.
  return int((jour - kJourMin + 1) % 7) + 1;
}

int SemaineISO(TDateTime AValeur, int* AAnneeISO) { return ToQDate(AValeur).weekNumber(AAnneeISO); }

QDate ToQDate(TDateTime AValeur) {
  int64_t jour, ms;
  Decomposer(AValeur, jour, ms);
  return QDate::fromJulianDay(jour + kJourJulienZero);
}

TDateTime FromQDate(const QDate& ADate) {
  if (!ADate.isValid() || ADate.year() < 1 || ADate.year() > 9999)
    throw EConvertError(MessageRtl(TMessageRtl::EncodageDateIncorrect));
  return TDateTime(double(ADate.toJulianDay() - kJourJulienZero));
}

QDateTime ToQDateTime(TDateTime AValeur) {
  int64_t jour, ms;
  Decomposer(AValeur, jour, ms);
  return QDateTime(QDate::fromJulianDay(jour + kJourJulienZero), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

TDateTime FromQDateTime(const QDateTime& ADateHeure) {
  const TDateTime date = FromQDate(ADateHeure.date());
  const TDateTime heure(double(ADateHeure.time().msecsSinceStartOfDay()) / double(kMsParJour));
  return date.Value >= 0 ? date + heure : date - heure.Value;
}

// ---------------------------------------------------------------------------
// FormatDateTime

namespace {

char16_t MajusculeAscii(QChar c) {
  const char16_t u = c.unicode();
  return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
}

bool CommencePar(QStringView t, qsizetype i, QStringView motif) {
  return t.mid(i, motif.size()).compare(motif, Qt::CaseInsensitive) == 0;
}

class TFormateurDate {
 public:
  TFormateurDate(TDateTime v, const TFormatSettings& s) : FValeur(v), FReglages(s) {}

  void Formater(QString& r, QStringView f, int ANiveau) {
    char16_t dernier = 0;
    qsizetype i = 0;
    while (i < f.size()) {
      const QChar c = f[i];
      char16_t jeton = MajusculeAscii(c);
      if (jeton >= u'A' && jeton <= u'Z') {
        if (jeton == u'M' && dernier == u'H') jeton = u'N';
        dernier = jeton;
      }
      // Length of the run of the same letter.
      auto compter = [&]() {
        qsizetype n = 1;
        while (i + n < f.size() && MajusculeAscii(f[i + n]) == MajusculeAscii(c)) ++n;
        i += n;
        return int(n);
      };
      switch (jeton) {
        case u'Y': {
          const int n = compter();
          Date();
          r += n <= 2 ? Nombre(FAnnee % 100, 2) : Nombre(FAnnee, 4);
          break;
        }
        case u'M': {
          const int n = compter();
          Date();
          if (n <= 2)
            r += Nombre(FMois, n);
          else
            r += n == 3 ? FReglages.ShortMonthNames[FMois - 1] : FReglages.LongMonthNames[FMois - 1];
          break;
        }
        case u'D': {
          const int n = compter();
          Date();
          if (n <= 2) {
            r += Nombre(FJour, n);
          } else if (n <= 4) {
            const int jour = DayOfWeek(FValeur) - 1;
            r += n == 3 ? FReglages.ShortDayNames[jour] : FReglages.LongDayNames[jour];
          } else if (ANiveau < 2) {
            Formater(r, n == 5 ? FReglages.ShortDateFormat : FReglages.LongDateFormat, ANiveau + 1);
          }
          break;
        }
        case u'H': {
          const int n = compter();
          Heure();
          int h = FHeure;
          if (Horloge12(f, i)) {
            h %= 12;
            if (h == 0) h = 12;
          }
          r += Nombre(h, n);
          break;
        }
        case u'N':
          Heure();
          r += Nombre(FMinute, compter());
          break;
        case u'S':
          Heure();
          r += Nombre(FSeconde, compter());
          break;
        case u'Z':
          Heure();
          r += Nombre(FMilli, compter() <= 1 ? 1 : 3);
          break;
        case u'T':
          if (ANiveau < 2) Formater(r, compter() <= 1 ? FReglages.ShortTimeFormat : FReglages.LongTimeFormat, ANiveau + 1);
          else compter();
          break;
        case u'C':
          compter();
          if (ANiveau < 2) {
            Formater(r, FReglages.ShortDateFormat, ANiveau + 1);
            Heure();
            if (FHeure || FMinute || FSeconde || FMilli) {
              r += u' ';
              Formater(r, FReglages.LongTimeFormat, ANiveau + 1);
            }
          }
          break;
        case u'A':
          i += Marqueur(r, f, i);
          break;
        case u'/':
          r += FReglages.DateSeparator;
          ++i;
          break;
        case u':':
          r += FReglages.TimeSeparator;
          ++i;
          break;
        case u'"':
        case u'\'': {
          qsizetype fin = f.indexOf(c, i + 1);
          if (fin < 0) fin = f.size();
          r += f.mid(i + 1, fin - i - 1);
          i = fin + 1;
          break;
        }
        default:
          r += c;
          ++i;
      }
    }
  }

 private:
  static QString Nombre(int v, int AChiffres) { return QString::number(v).rightJustified(AChiffres, u'0'); }

  void Date() {
    if (!FDateLue) DecodeDate(FValeur, FAnnee, FMois, FJour);
    FDateLue = true;
  }
  void Heure() {
    if (!FHeureLue) DecodeTime(FValeur, FHeure, FMinute, FSeconde, FMilli);
    FHeureLue = true;
  }

  // An am/pm marker follows in the rest of the format (quoted text skipped).
  static bool Horloge12(QStringView f, qsizetype i) {
    for (; i < f.size(); ++i) {
      const QChar c = f[i];
      if (c == u'"' || c == u'\'') {
        const qsizetype fin = f.indexOf(c, i + 1);
        if (fin < 0) return false;
        i = fin;
      } else if (CommencePar(f, i, u"am/pm") || CommencePar(f, i, u"a/p") || CommencePar(f, i, u"ampm")) {
        return true;
      }
    }
    return false;
  }

  // Writes the marker at i, answers the characters it took.
  qsizetype Marqueur(QString& r, QStringView f, qsizetype i) {
    Heure();
    const bool apresMidi = FHeure >= 12;
    if (CommencePar(f, i, u"am/pm")) {
      r += apresMidi ? f.mid(i + 3, 2) : f.mid(i, 2);
      return 5;
    }
    if (CommencePar(f, i, u"a/p")) {
      r += apresMidi ? f[i + 2] : f[i];
      return 3;
    }
    if (CommencePar(f, i, u"ampm")) {
      r += apresMidi ? FReglages.TimePMString : FReglages.TimeAMString;
      return 4;
    }
    r += f[i];
    return 1;
  }

  TDateTime FValeur;
  const TFormatSettings& FReglages;
  bool FDateLue = false, FHeureLue = false;
  int FAnnee = 0, FMois = 0, FJour = 0, FHeure = 0, FMinute = 0, FSeconde = 0, FMilli = 0;
};

}  // namespace

QString FormatDateTime(const QString& AFormat, TDateTime AValeur, const TFormatSettings& AReglages) {
  QString r;
  r.reserve(AFormat.size() + 16);
  TFormateurDate(AValeur, AReglages).Formater(r, AFormat, 0);
  return r;
}

QString DateToStr(TDateTime AValeur, const TFormatSettings& s) { return FormatDateTime(s.ShortDateFormat, AValeur, s); }
QString TimeToStr(TDateTime AValeur, const TFormatSettings& s) { return FormatDateTime(s.LongTimeFormat, AValeur, s); }
QString DateTimeToStr(TDateTime AValeur, const TFormatSettings& s) { return FormatDateTime(QStringLiteral("c"), AValeur, s); }

// ---------------------------------------------------------------------------
// StrToDate

bool TryStrToDate(const QString& ATexte, TDateTime& AResultat, const TFormatSettings& s) {
  // Order of the fields, from the first letters of the short date format.
  QString ordre;
  for (QChar c : s.ShortDateFormat) {
    const char16_t u = MajusculeAscii(c);
    if ((u == u'D' || u == u'M' || u == u'Y') && !ordre.contains(QChar(u))) ordre += QChar(u);
  }
  if (ordre.size() != 3) ordre = QStringLiteral("DMY");

  qsizetype i = 0;
  const qsizetype n = ATexte.size();
  auto blancs = [&] {
    while (i < n && ATexte[i] == u' ') ++i;
  };
  int nombres[3] = {0, 0, 0};
  int chiffresAnnee[3] = {0, 0, 0};
  int compte = 0;
  blancs();
  while (compte < 3) {
    int v = 0, chiffres = 0;
    while (i < n && ATexte[i].unicode() >= u'0' && ATexte[i].unicode() <= u'9' && chiffres < 5) {
      v = v * 10 + (ATexte[i].unicode() - u'0');
      ++chiffres;
      ++i;
    }
    if (chiffres == 0) return false;
    nombres[compte] = v;
    chiffresAnnee[compte] = chiffres;
    ++compte;
    if (i < n && ATexte[i] == s.DateSeparator && compte < 3) {
      ++i;
      continue;
    }
    break;
  }
  blancs();
  if (i != n || compte < 2) return false;

  int jour = 0, mois = 0, annee = -1, chiffres = 0;
  if (compte == 3) {
    for (int k = 0; k < 3; ++k) {
      if (ordre[k] == u'D') jour = nombres[k];
      if (ordre[k] == u'M') mois = nombres[k];
      if (ordre[k] == u'Y') {
        annee = nombres[k];
        chiffres = chiffresAnnee[k];
      }
    }
  } else {
    // Day and month in the format's order, the year left out.
    const QString sansAnnee = QString(ordre).remove(u'Y');
    jour = sansAnnee[0] == u'D' ? nombres[0] : nombres[1];
    mois = sansAnnee[0] == u'M' ? nombres[0] : nombres[1];
  }
  int anneeCourante, m, d;
  DecodeDate(Now(), anneeCourante, m, d);
  if (annee < 0) {
    annee = anneeCourante;
  } else if (chiffres <= 2) {
    // Into the hundred years that start TwoDigitYearCenturyWindow years ago.
    const int base = anneeCourante - s.TwoDigitYearCenturyWindow;
    annee += base / 100 * 100;
    if (s.TwoDigitYearCenturyWindow > 0 && annee < base) annee += 100;
  }
  return TryEncodeDate(annee, mois, jour, AResultat);
}

TDateTime StrToDate(const QString& ATexte, const TFormatSettings& AReglages) {
  TDateTime r;
  if (!TryStrToDate(ATexte, r, AReglages))
    throw EConvertError(Format(MessageRtl(TMessageRtl::DateIncorrecte), {ATexte}));
  return r;
}

// ---------------------------------------------------------------------------
// Clock

namespace {

TDateTime HorlogeSysteme() { return FromQDateTime(QDateTime::currentDateTime()); }

THorloge& HorlogeCourante() {
  static THorloge horloge;
  return horloge;
}

}  // namespace

THorloge DefinirHorloge(THorloge AHorloge) {
  THorloge precedente = std::move(HorlogeCourante());
  HorlogeCourante() = std::move(AHorloge);
  return precedente;
}

TDateTime Now() {
  const THorloge& h = HorlogeCourante();
  return h ? h() : HorlogeSysteme();
}

TDateTime Date() { return TDateTime(Now().Trunc()); }

TDateTime Time() {
  const TDateTime n = Now();
  return TDateTime(std::fabs(n.Frac()));
}

THorlogeFigee::THorlogeFigee(TDateTime AInstant)
    : FInstant(AInstant), FPrecedente(DefinirHorloge([this] { return FInstant; })) {}

THorlogeFigee::~THorlogeFigee() { DefinirHorloge(std::move(FPrecedente)); }

}  // namespace kvo
