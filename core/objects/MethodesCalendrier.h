#pragma once
// Dates against the school year: school week n runs from the first day of the
// year (first, normally a Monday) + 7(n - 1) for seven days; the month of rank
// r (1..13) is the calendar month r - 1 months after first's month (rank 13 is
// first's month a year later). Weekdays are numbered as DayOfWeek numbers
// them (1 Sunday, 2 Monday ... 7 Saturday); calendar weeks are ISO 8601 weeks.
#include <QString>
#include <array>

#include "core/rtl/DateTime.h"

namespace kvo {

// One date per school week (index 0 = week 1).
using TypeDatesParSemaine = std::array<TDateTime, 52>;
static_assert(sizeof(TypeDatesParSemaine) == 416);

struct TMethodesCalendrier {
  static int NombreJours(int AAnnee, int AMois);
  // ISO week number with ACalendaire; else the school week (0 or less before first).
  static int NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
  // The school week and the day in it (0..6).
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour);
  // The date in the short date format; -1 when the text is not a date.
  static TDateTime ChaineEnDate(const QString& AChaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  // The nearest day (-3..+3) with weekday APremierJourSemaine, and the nearest
  // day whose weekday is the one before it.
  static TDateTime PremierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate);
  static TDateTime DernierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate);
  // 1 September of the school year holding ADate, moved to a Monday (back
  // from Tuesday or Wednesday, forward from Thursday to Sunday).
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  // "2011-2012" for a date in 2011.
  static QString StrAnneeScolaire(TDateTime ADate);
  // The week number as text; with ACalendaire the ISO week of its first day.
  static QString NumeroSemaineEnChaine(int ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
  static int NumeroDuMoisDeRang(TDateTime APremiereDate, int ARangMois);
  // The 1st of the month of a rank; with AChercherLundi the Monday on or before it.
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, int ARangMois, bool AChercherLundi);
  // The first day of weekday AJourSemaine from the start of school week ANumeroSemaine.
  static TDateTime Date(int ANumeroSemaine, int AJourSemaine, TDateTime APremiereDate);
  static QString PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines);
  static QString StrNumeroMoisEnFrancais(int ANumeroDuMois, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // The two characters after the first space, a month number, are replaced by
  // that month's name.
  static void ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong, bool APremiereLettreMajuscule);
  // The school weeks holding any day of the month of rank AMois (AFin at most
  // 52 when ACorrigerHorsAnnee).
  static void CalculerSemainesDuMoisNumero(int AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                           bool ACorrigerHorsAnnee);
  // The month that owns week ANumeroSemaine (the one holding four days or more
  // of it), its weeks, its calendar month and its rank.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(int ANumeroSemaine, TDateTime APremiereDate, int& ADebut,
                                                        int& AFin, int& AMois, int& ANumeroMois);
  // Year, month and the days of rank AMoisRelatif that belong to the school
  // year (rank 1 starts on first's day, rank 13 ends the day before it).
  static void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois, int& APremierJour,
                           int& ADernierJour);
  static void AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois);
  static int GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate);
};

// The character written between hours and minutes throughout the
// application: the first character of the translated hour abbreviation, "."
// while no language gives that text.
QChar CaractereSeparateurHeure();

}  // namespace kvo
