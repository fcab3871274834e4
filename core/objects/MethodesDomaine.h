#pragma once
// Operations on week domains: runs, fortnights, alternation, extension,
// ranks, weeks to months of the school year, the text forms and the texts of
// the dates a domain covers ("du 05 au 10 septembre 2011").
#include <QString>
#include <cstdint>
#include <span>

#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"

namespace kvo {

struct TMethodesDomaine {
  // One run of consecutive weeks (False when empty).
  static bool EstContinu(const TypeDomaine& D);
  // Every week from the first to the last.
  static void RendreContinu(TypeDomaine& D);
  // Fills each fortnightly stretch: {1, 3, 5, 10, 11} becomes {1..5, 10, 11}.
  static void RemplirLesSemainesEnQuinzaine(TypeDomaine& D);
  static void SupprimerLesSemaines(int ADebut, int AFin, TypeDomaine& D);
  // The weeks in exactly one of D and AMasque.
  static void InverserLesSemaines(TypeDomaine& D, const TypeDomaine& AMasque);
  static int ChercherLaPremiereSemaine(const TypeDomaine& D) { return D.PremiereSemaine(); }
  static int ChercherLaDerniereSemaine(const TypeDomaine& D) { return D.DerniereSemaine(); }
  static int ChercherLePremierMois(const TypeDomaineMensuel& M);
  static int ChercherLeDernierMois(const TypeDomaineMensuel& M);
  // The AIeme week in ascending order (1-based), 0 when D has fewer.
  static int ChercherLaIemeSemaine(const TypeDomaine& D, int AIeme);
  static int CompterSemaines(const TypeDomaine& D) { return D.Compter(); }
  static int CompterMois(const TypeDomaineMensuel& M) { return M.Compter(); }
  // In D: the weeks of D up to ASemaine; not in D: the weeks up to ASemaine missing from D.
  static int RangSemaine(int ASemaine, const TypeDomaine& D);
  // The 8 bytes as signed 64-bit numbers.
  static bool PlusTardQue(const TypeDomaine& D1, const TypeDomaine& D2) {
    return DomaineEnInt64(D1) > DomaineEnInt64(D2);
  }
  static TypeDomaine PremieresSemaines(const TypeDomaine& D, int ANombreSemaines);
  // The first run; AEstComplet when D is exactly that run. All 0 for an empty D.
  static void Decomposer(const TypeDomaine& D, int& ADebut, int& AFin, bool& AEstComplet);
  static void Decomposer(const TypeDomaine& D, int& ADebut, int& AFin);
  // Each run widened by ANombreSemainesAvant before and ANombreSemainesApres
  // after (within 1..52); True when the result differs from D.
  static bool Etendre(int ANombreSemainesAvant, int ANombreSemainesApres, const TypeDomaine& D,
                      TypeDomaine& ADomaineEtendu);
  // Whether D starts with single weeks two weeks apart, and that stretch.
  static void EstEnQuinzaine(const TypeDomaine& D, int& ADebut, int& AFin, bool& AEstEnQuinzaine);
  // Switches on (or off) ANombre weeks out of every ASur from the first week of
  // D to its last: the last ANombre of each cycle, or the first ones with AAuDebut.
  static void Alterner(bool AOnAllume, bool AAuDebut, int ANombre, int ASur, TypeDomaine& D);

  static TypeDomaine CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit, bool ADateComprise);
  // The weeks between the school weeks of two dates, in either order; empty
  // when either is outside 1..52.
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);

  static int64_t DomaineEnInt64(const TypeDomaine& D) { return int64_t(D.EnMot()); }
  static TypeDomaine Int64EnDomaine(int64_t AValeur) { return TypeDomaine::DepuisMot(uint64_t(AValeur)); }
  // Rank m <-> bit m - 1.
  static uint32_t TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& M);
  static TypeDomaineMensuel CardinalToTypeDomaineMensuel(uint32_t AValeur);

  // 52 characters, "1" for the weeks present; and back (fewer than 52
  // characters give the empty domain; any character but "0" is a week).
  static QString ToStringWithoutBracket(const TypeDomaine& D);
  static TypeDomaine CreerDepuisString(const QString& AValeur);
  // As ToString, the numbers written as NumeroSemaineEnChaine writes them.
  static QString ToStrDomaine(const TypeDomaine& D, bool ACalendaire, TDateTime APremiereDate);
  // "[1,5..7]" of school weeks, or of ISO weeks with ACalendaire; a range may
  // pass the end of the calendar year (50..2). A number that does not convert,
  // or a range bound outside 1..53, gives the empty domain.
  static TypeDomaine CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire, TDateTime APremiereDate);
  // "semaine 4 - 9"; "semaine 0" for an empty D.
  static QString ToStrSemaineDomaine(const TypeDomaine& D, TDateTime APremiereDate, bool AAvecSemainesCalendaires);

  // Month ranks (1..13) of the first days of the weeks of D.
  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuel(const TypeDomaine& D, TDateTime APremiereDate);
  // The ranks of the months whose weeks are all in D.
  static TypeDomaineMensuel DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(const TypeDomaine& D,
                                                                             TDateTime APremiereDate,
                                                                             bool ASurSelection);
  static TypeDomaine DomaineMensuelEnDomaineHebdomadaire(const TypeDomaineMensuel& M, TDateTime APremiereDate);
  // The weeks holding a day of the month of rank AMois; empty outside 1..13.
  static TypeDomaine SemainesDuMois(int AMois, TDateTime APremiereDate);

  // Date texts. AFormatDate is a pattern such as "duau dd mmmm yyyy",
  // "entrele jjjj dd mm fyy", "tiret dd mm" (see the unit's notes); the
  // AIndJourSem arguments are day offsets into the first and last weeks.
  static QString ToStrDatePremiereSemaine(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                          int AIndJourSemDeb, const QString& AFormatDate);
  static QString ToStrDate(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                           TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin, const QString& AFormatDate);
  static QString ToStrDates(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                            TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin, const QString& AFormatDate);
  static QString ToStrDatesAvecSeparateur(const TypeDomaine& D, TDateTime ADateDebutPremiereSemaine, TDateTime ADateMin,
                                          TDateTime ADateMax, int AIndJourSemDeb, int AIndJourSemFin,
                                          const QString& AFormatDate, const QString& ASeparateur);

  // The ToString form of bits 1..ANombre of a set held in bytes.
  static QString TraceDebug(std::span<const uint8_t> AEnsemble, int ANombre);
};

}  // namespace kvo
