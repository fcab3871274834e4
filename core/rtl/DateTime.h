#pragma once
// Dates and times as the program stores them: a double counting days since
// 30 December 1899, the time of day as the fraction (0.5 = noon). Before that
// day the value is negative and read the Delphi way: the date is the value
// truncated towards zero, the time the absolute fraction (-1.25 = 29 December
// 1899 06:00). Dates run from 0001-01-01 to 9999-12-31; a value outside, or
// NaN, raises EConvertError "Date hors limites" when it is decoded.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <compare>
#include <functional>

#include "core/rtl/FormatSettings.h"

namespace kvo {

struct TDateTime {
  double Value = 0;
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double AValeur) : Value(AValeur) {}

  // A date plus a time of day (EncodeDate(...) + EncodeTime(...)), or plus days.
  friend constexpr TDateTime operator+(TDateTime a, TDateTime b) { return TDateTime(a.Value + b.Value); }
  friend constexpr TDateTime operator+(TDateTime a, double AJours) { return TDateTime(a.Value + AJours); }
  friend constexpr TDateTime operator+(double AJours, TDateTime a) { return TDateTime(a.Value + AJours); }
  friend constexpr TDateTime operator-(TDateTime a, double AJours) { return TDateTime(a.Value - AJours); }
  // The difference of two dates is a number of days.
  friend constexpr double operator-(TDateTime a, TDateTime b) { return a.Value - b.Value; }
  constexpr TDateTime& operator+=(double AJours) { Value += AJours; return *this; }
  constexpr TDateTime& operator-=(double AJours) { Value -= AJours; return *this; }
  // Exact comparisons; tolerant ones belong to the callers that need them.
  friend constexpr bool operator==(TDateTime, TDateTime) = default;
  friend constexpr std::partial_ordering operator<=>(TDateTime a, TDateTime b) { return a.Value <=> b.Value; }

  double Trunc() const;  // the date part, towards zero
  double Frac() const;   // the signed fraction
};
static_assert(sizeof(TDateTime) == 8);

inline constexpr double MinDateTime = -693593.0;   // 0001-01-01
inline constexpr double MaxDateTime = 2958465.99999999;  // 9999-12-31 23:59:59.999

bool IsLeapYear(int AAnnee);
int DaysInAMonth(int AAnnee, int AMois);

// Encoding: a day, month or year out of range (year 1..9999) raises
// EConvertError "Argument incorrect pour l'encodage de la date", a time out of
// range (h < 24, n < 60, s < 60, ms < 1000) "Argument incorrect pour l'encodage de l'heure".
bool TryEncodeDate(int AAnnee, int AMois, int AJour, TDateTime& AResultat);
TDateTime EncodeDate(int AAnnee, int AMois, int AJour);
bool TryEncodeTime(int AHeure, int AMinute, int ASeconde, int AMilli, TDateTime& AResultat);
TDateTime EncodeTime(int AHeure, int AMinute, int ASeconde, int AMilli);
// For a date before 1899-12-30 the time is subtracted, so that decoding gives it back.
TDateTime EncodeDateTime(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde, int AMilli);

// Decoding rounds to the millisecond first (23:59:59.9999 is the next day).
void DecodeDate(TDateTime AValeur, int& AAnnee, int& AMois, int& AJour);
void DecodeTime(TDateTime AValeur, int& AHeure, int& AMinute, int& ASeconde, int& AMilli);
void DecodeDateTime(TDateTime AValeur, int& AAnnee, int& AMois, int& AJour, int& AHeure, int& AMinute, int& ASeconde,
                    int& AMilli);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime AValeur);
// ISO 8601 week number (1..53); AAnneeISO receives the year the week belongs to.
int SemaineISO(TDateTime AValeur, int* AAnneeISO = nullptr);

// Day 0 is 1899-12-30 (Julian day 2415019). ToQDate drops the time of day;
// FromQDate of an invalid QDate raises EConvertError.
QDate ToQDate(TDateTime AValeur);
TDateTime FromQDate(const QDate& ADate);
QDateTime ToQDateTime(TDateTime AValeur);  // local time
TDateTime FromQDateTime(const QDateTime& ADateHeure);

// Delphi's date format tokens (letters in either case):
//   d dd ddd dddd   day, two-digit day, short and long day name
//   ddddd dddddd    the short and long date formats
//   m mm mmm mmmm   month, two-digit month, short and long month name;
//                   m or mm right after h or hh (letters only in between) is the minute
//   yy yyyy         two- and four-digit year
//   h hh n nn s ss  hour, minute, second (hh, nn, ss with two digits)
//   z zzz           milliseconds (zzz with three digits)
//   t tt            the short and long time formats
//   c               the short date, then the long time unless it is midnight
//   am/pm a/p ampm  12-hour clock markers (ampm uses TimeAMString/TimePMString)
//   /  :            the settings' date and time separators
//   "..." '...'     literal text
// Any other character is copied. FormatDateTime("dddd dd mmmm yyyy", 2011-09-05) = "lundi 05 septembre 2011".
QString FormatDateTime(const QString& AFormat, TDateTime AValeur, const TFormatSettings& AReglages = ReglagesFrancais());
QString DateToStr(TDateTime AValeur, const TFormatSettings& AReglages = ReglagesFrancais());
QString TimeToStr(TDateTime AValeur, const TFormatSettings& AReglages = ReglagesFrancais());
QString DateTimeToStr(TDateTime AValeur, const TFormatSettings& AReglages = ReglagesFrancais());

// A date typed in the short date format's order (day, month, year for the
// French table) with the date separator; the year may be left out (this
// year) or given with two digits (read within the hundred years starting
// TwoDigitYearCenturyWindow years before this year: in 2011, "61" is 1961 and "60" 2060). Blanks around are allowed. StrToDate raises
// EConvertError "'%s' n'est pas une date correcte".
bool TryStrToDate(const QString& ATexte, TDateTime& AResultat, const TFormatSettings& AReglages = ReglagesFrancais());
TDateTime StrToDate(const QString& ATexte, const TFormatSettings& AReglages = ReglagesFrancais());

// The clock behind Now, Date and Time: the system's local time unless a
// test put another one in place.
using THorloge = std::function<TDateTime()>;
// Installs AHorloge (an empty one restores the system clock) and answers the former one.
THorloge DefinirHorloge(THorloge AHorloge);
TDateTime Now();
TDateTime Date();  // today at 00:00
TDateTime Time();  // the time of day only

// A clock stopped at a given moment for the life of the object, e.g.
//   THorlogeFigee horloge(EncodeDateTime(2011, 9, 5, 8, 0, 0, 0));
class THorlogeFigee {
 public:
  explicit THorlogeFigee(TDateTime AInstant);
  ~THorlogeFigee();
  THorlogeFigee(const THorlogeFigee&) = delete;
  THorlogeFigee& operator=(const THorlogeFigee&) = delete;
  void Definir(TDateTime AInstant) { FInstant = AInstant; }
  void Avancer(double AJours) { FInstant += AJours; }

 private:
  TDateTime FInstant;
  THorloge FPrecedente;
};

}  // namespace kvo
