#include "core/rtl/FormatSettings.h"

namespace kvo {

namespace {

TFormatSettings CreerReglagesFrancais() {
  TFormatSettings r;
  r.DecimalSeparator = u',';
  r.ThousandSeparator = QChar(0x00A0);
  r.DateSeparator = u'/';
  r.TimeSeparator = u':';
  r.ListSeparator = u';';
  r.CurrencyString = QStringLiteral("€");
  r.CurrencyFormat = 3;
  r.NegCurrFormat = 8;
  r.CurrencyDecimals = 2;
  r.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  r.LongDateFormat = QStringLiteral("dddd d mmmm yyyy");
  r.ShortTimeFormat = QStringLiteral("hh:nn");
  r.LongTimeFormat = QStringLiteral("hh:nn:ss");
  r.ShortMonthNames = {QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"),
                       QStringLiteral("avr."),  QStringLiteral("mai"),   QStringLiteral("juin"),
                       QStringLiteral("juil."), QStringLiteral("août"),  QStringLiteral("sept."),
                       QStringLiteral("oct."),  QStringLiteral("nov."),  QStringLiteral("déc.")};
  r.LongMonthNames = {QStringLiteral("janvier"),   QStringLiteral("février"), QStringLiteral("mars"),
                      QStringLiteral("avril"),     QStringLiteral("mai"),     QStringLiteral("juin"),
                      QStringLiteral("juillet"),   QStringLiteral("août"),    QStringLiteral("septembre"),
                      QStringLiteral("octobre"),   QStringLiteral("novembre"), QStringLiteral("décembre")};
  r.ShortDayNames = {QStringLiteral("dim."), QStringLiteral("lun."), QStringLiteral("mar."), QStringLiteral("mer."),
                     QStringLiteral("jeu."), QStringLiteral("ven."), QStringLiteral("sam.")};
  r.LongDayNames = {QStringLiteral("dimanche"), QStringLiteral("lundi"),    QStringLiteral("mardi"),
                    QStringLiteral("mercredi"), QStringLiteral("jeudi"),    QStringLiteral("vendredi"),
                    QStringLiteral("samedi")};
  return r;
}

TFormatSettings CreerReglagesInvariants() {
  TFormatSettings r;
  r.DecimalSeparator = u'.';
  r.ThousandSeparator = u',';
  r.DateSeparator = u'/';
  r.TimeSeparator = u':';
  r.ListSeparator = u',';
  r.CurrencyString = QString(QChar(0x00A4));
  r.CurrencyFormat = 0;
  r.NegCurrFormat = 1;
  r.CurrencyDecimals = 2;
  r.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
  r.LongDateFormat = QStringLiteral("dddd, dd mmmm yyyy");
  r.ShortTimeFormat = QStringLiteral("hh:nn");
  r.LongTimeFormat = QStringLiteral("hh:nn:ss");
  r.TimeAMString = QStringLiteral("AM");
  r.TimePMString = QStringLiteral("PM");
  r.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                       QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                       QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
  r.LongMonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
                      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
                      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  r.ShortDayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                     QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
  r.LongDayNames = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                    QStringLiteral("Saturday")};
  return r;
}

}  // namespace

const TFormatSettings& ReglagesFrancais() {
  static const TFormatSettings r = CreerReglagesFrancais();
  return r;
}

const TFormatSettings& ReglagesInvariants() {
  static const TFormatSettings r = CreerReglagesInvariants();
  return r;
}

}  // namespace kvo
