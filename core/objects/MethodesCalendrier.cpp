#include "core/objects/MethodesCalendrier.h"

#include <cmath>

#include "core/objects/Traduction.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Format.h"
#include "core/rtl/FormatSettings.h"

namespace kvo {

namespace {

// The day number of a date, its time of day dropped (towards zero, as dates
// before 1899-12-30 are read).
int64_t Jour(TDateTime ADate) { return int64_t(std::trunc(ADate.Value)); }

int64_t DivPlancher(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int Annee(TDateTime ADate) {
  int a, m, j;
  DecodeDate(ADate, a, m, j);
  return a;
}

int JourDuMois(TDateTime ADate) {
  int a, m, j;
  DecodeDate(ADate, a, m, j);
  return j;
}

// Year and month of rank ARangMois (month carried into later years).
void AnneeEtMoisDuRang(TDateTime APremiereDate, int ARangMois, int& AAnnee, int& AMois) {
  int a, m, j;
  DecodeDate(APremiereDate, a, m, j);
  const int mois0 = m - 1 + ARangMois - 1;  // months from January of first's year
  AAnnee = a + int(DivPlancher(mois0, 12));
  AMois = int(mois0 - 12 * DivPlancher(mois0, 12)) + 1;
}

}  // namespace

int TMethodesCalendrier::NombreJours(int AAnnee, int AMois) { return DaysInAMonth(AAnnee, AMois); }

int TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return SemaineISO(ADate);
  return int(DivPlancher(Jour(ADate) - Jour(APremiereDate), 7) + 1);
}

void TMethodesCalendrier::DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, int& ASemaine, int& AJour) {
  const int64_t d = Jour(ADate) - Jour(APremiereDate);
  const int64_t semaines = DivPlancher(d, 7);
  ASemaine = int(semaines + 1);
  AJour = int(d - 7 * semaines);
}

TDateTime TMethodesCalendrier::ChaineEnDate(const QString& AChaine) {
  TDateTime d;
  return TryStrToDate(AChaine, d) ? d : TDateTime(-1);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) { return PremierJourSemaineLePlusProche(2, ADate); }

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate) {
  const int decalage = ((APremierJourSemaine - DayOfWeek(ADate) + 10) % 7 + 7) % 7 - 3;
  return TDateTime(double(Jour(ADate) + decalage));
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int APremierJourSemaine, TDateTime ADate) {
  const int decalage = ((APremierJourSemaine - DayOfWeek(ADate) + 9) % 7 + 7) % 7 - 3;
  return TDateTime(double(Jour(ADate) + decalage));
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int a, m, j;
  DecodeDate(ADate, a, m, j);
  const TDateTime septembre = EncodeDate(m >= 8 ? a : a - 1, 9, 1);
  // By weekday (1 Sunday ... 7 Saturday): days to the chosen Monday.
  static const int decalages[8] = {0, +1, 0, -1, -2, +4, +3, +2};
  return septembre + double(decalages[DayOfWeek(septembre)]);
}

QString TMethodesCalendrier::StrAnneeScolaire(TDateTime ADate) {
  const int a = Annee(ADate);
  return QString::number(a) + QLatin1Char('-') + QString::number(a + 1);
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(int ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire) {
  if (ACalendaire) return QString::number(SemaineISO(APremiereDate + 7.0 * (ANumeroSemaine - 1)));
  return QString::number(ANumeroSemaine);
}

int TMethodesCalendrier::NumeroDuMoisDeRang(TDateTime APremiereDate, int ARangMois) {
  int a, m;
  AnneeEtMoisDuRang(APremiereDate, ARangMois, a, m);
  return m;
}

TDateTime TMethodesCalendrier::PremierJourDuMois(TDateTime APremiereDate, int ARangMois, bool AChercherLundi) {
  int a, m;
  AnneeEtMoisDuRang(APremiereDate, ARangMois, a, m);
  TDateTime premier = EncodeDate(a, m, 1);
  if (AChercherLundi) premier -= double((DayOfWeek(premier) + 5) % 7);
  return premier;
}

TDateTime TMethodesCalendrier::Date(int ANumeroSemaine, int AJourSemaine, TDateTime APremiereDate) {
  const int jourPremier = DayOfWeek(APremiereDate);
  double d = APremiereDate.Value + 7.0 * (ANumeroSemaine - 1) + (AJourSemaine - jourPremier);
  if (AJourSemaine < jourPremier) d += 7;
  return TDateTime(d);
}

QString TMethodesCalendrier::PlusXSemainesEnChaine(TDateTime ADate, int ANombreSemaines) {
  return DateToStr(ADate + 7.0 * ANombreSemaines);
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(int ANumeroDuMois, bool AvecMoisLong,
                                                     bool APremiereLettreMajuscule) {
  const TFormatSettings& r = ReglagesFrancais();
  if (ANumeroDuMois < 1 || ANumeroDuMois > 12) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  QString nom = AvecMoisLong ? r.LongMonthNames[ANumeroDuMois - 1] : r.ShortMonthNames[ANumeroDuMois - 1];
  if (APremiereLettreMajuscule && !nom.isEmpty()) nom[0] = nom[0].toUpper();
  return nom;
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(QString& AChaineDate, bool AvecMoisLong,
                                                    bool APremiereLettreMajuscule) {
  const qsizetype espace = AChaineDate.indexOf(QLatin1Char(' '));
  const int mois = StrToInt(AChaineDate.mid(espace + 1, 2));
  AChaineDate.replace(espace + 1, 2, StrNumeroMoisEnFrancais(mois, AvecMoisLong, APremiereLettreMajuscule));
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int AMois, TDateTime APremiereDate, int& ADebut, int& AFin,
                                                       bool ACorrigerHorsAnnee) {
  const TDateTime premier = PremierJourDuMois(APremiereDate, AMois, false);
  int a, m, j;
  DecodeDate(premier, a, m, j);
  const TDateTime dernier = premier + double(DaysInAMonth(a, m) - 1);
  // C++ division truncates towards zero, as the count this follows did.
  ADebut = int((Jour(premier) - Jour(APremiereDate)) / 7 + 1);
  if (ADebut < 1) ADebut = 1;
  AFin = int((Jour(dernier) - Jour(APremiereDate)) / 7 + 1);
  if (ACorrigerHorsAnnee && AFin > 52) AFin = 52;
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int ANumeroSemaine, TDateTime APremiereDate,
                                                                    int& ADebut, int& AFin, int& AMois,
                                                                    int& ANumeroMois) {
  const TDateTime debutSemaine(double(Jour(APremiereDate) + 7 * int64_t(ANumeroSemaine - 1)));
  const TDateTime finSemaine = debutSemaine + 6.0;
  int a, m, j;
  DecodeDate(debutSemaine, a, m, j);
  int af, mf, jf;
  DecodeDate(finSemaine, af, mf, jf);
  // The week belongs to the month holding four of its days or more.
  if ((af != a || mf != m) && jf >= 4) {
    a = af;
    m = mf;
  }
  int anneePremiere, moisPremiere, jourPremiere;
  DecodeDate(APremiereDate, anneePremiere, moisPremiere, jourPremiere);
  int relatif = m;
  if (a != anneePremiere || (ANumeroSemaine == 52 && m == moisPremiere)) relatif += 12;
  const int rang = relatif + 1 - moisPremiere;
  CalculerSemainesDuMoisNumero(rang, APremiereDate, ADebut, AFin, false);
  const TDateTime premierDuMois = PremierJourDuMois(APremiereDate, rang, false);
  int am, mm, jm;
  DecodeDate(premierDuMois, am, mm, jm);
  const TDateTime dernierDuMois = premierDuMois + double(DaysInAMonth(am, mm) - 1);
  const int jourDebut = DayOfWeek(premierDuMois);
  const int jourFin = DayOfWeek(dernierDuMois);
  // A first week holding at most three days of the month belongs to the month
  // before; a last week holding at most three, to the month after.
  if (rang > 1 && (jourDebut == 6 || jourDebut == 7 || jourDebut == 1)) ++ADebut;
  if (rang <= 12 && (jourFin == 2 || jourFin == 3 || jourFin == 4)) --AFin;
  if (AFin > 52) AFin = 52;
  AMois = (relatif - 1) % 12 + 1;
  ANumeroMois = rang;
}

void TMethodesCalendrier::AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois,
                                       int& APremierJour, int& ADernierJour) {
  AnalyserMois(AMoisRelatif, APremiereDate, AAnnee, AMois);
  APremierJour = AMoisRelatif == 1 ? JourDuMois(APremiereDate) : 1;
  ADernierJour = AMoisRelatif == 13 ? JourDuMois(APremiereDate) - 1 : DaysInAMonth(AAnnee, AMois);
}

void TMethodesCalendrier::AnalyserMois(int AMoisRelatif, TDateTime APremiereDate, int& AAnnee, int& AMois) {
  int a, m, j;
  DecodeDate(APremiereDate, a, m, j);
  AAnnee = a;
  AMois = m + AMoisRelatif - 1;
  if (AMois > 12) {
    AMois -= 12;
    ++AAnnee;
  }
}

int TMethodesCalendrier::GetNumeroMoisAbsolu(int AMoisRelatif, TDateTime APremiereDate) {
  int a, m;
  AnalyserMois(AMoisRelatif, APremiereDate, a, m);
  return m;
}

QChar CaractereSeparateurHeure() {
  // Asked each time rather than kept: a language change replaces the texts.
  const QString abreviation = TraduireCle(QStringLiteral("WinConstAbreviationHeure"));
  return abreviation.isEmpty() ? QChar(u'.') : abreviation.front();
}

}  // namespace kvo
