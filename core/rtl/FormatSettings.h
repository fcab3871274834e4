#pragma once
// Number and date settings. The program ran with a French user's regional
// settings; here they are a fixed table so that no result depends on the host
// locale. Machine forms (files, traces, the debug formatters) use the invariant
// table, whose decimal separator is ".".
#include <QChar>
#include <QString>
#include <array>

namespace kvo {

struct TFormatSettings {
  QChar DecimalSeparator;
  // French: U+00A0 (no-break space), so that "1 234,50" never breaks across lines.
  QChar ThousandSeparator;
  QChar DateSeparator;
  QChar TimeSeparator;
  QChar ListSeparator;
  QString CurrencyString;
  int CurrencyFormat = 0;  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int NegCurrFormat = 0;   // 1 "-$1", 5 "-1$", 8 "-1 $", others as their positive form with "-" first
  int CurrencyDecimals = 2;
  // Date and time formats in FormatDateTime's tokens ("/" and ":" stand for
  // the separators above).
  QString ShortDateFormat;
  QString LongDateFormat;
  QString ShortTimeFormat;
  QString LongTimeFormat;
  QString TimeAMString;
  QString TimePMString;
  // Index 0 = January; day names index 0 = Sunday (DayOfWeek - 1).
  std::array<QString, 12> ShortMonthNames;
  std::array<QString, 12> LongMonthNames;
  std::array<QString, 7> ShortDayNames;
  std::array<QString, 7> LongDayNames;
  // Two-digit years read by StrToDate fall within this many years before now.
  int TwoDigitYearCenturyWindow = 50;
};

// The French (France) table: decimal ",", thousands U+00A0, "dd/mm/yyyy",
// "lundi"/"lun.", "septembre"/"sept.", "€" after the amount.
const TFormatSettings& ReglagesFrancais();
// The invariant table: decimal ".", thousands ",", "mm/dd/yyyy", English names.
const TFormatSettings& ReglagesInvariants();

}  // namespace kvo
