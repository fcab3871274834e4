#pragma once
// The school-year block of a base ("ANNEE"): the first and last day of the
// school year and the numbering of its weeks (week 1 is the grid week that
// holds the first day; a year has at most 52 weeks), the week sets of the
// weekly and fortnightly frequencies with their colours, the weeks that are
// public holidays throughout, the closing half-days, the end dates of the
// official grading periods, the grading span and the school-year text.
// Settings change through the setters, which follow the pattern of the grid
// block (compare, rollback copy, assign, command unless local).
//
//   a->SetPremiereEtDerniereDate(debut, fin, false);  // command 5, weeks recomputed
//   a->SemaineDeLaDate(dansAnnee, date);              // school week of a date
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/containers/ListePlaceEtDuree.h"
#include "core/objects/Domaine.h"
#include "core/objects/ParametresBase.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Types.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/DemiJourneesFermeture.h"
#include "data/shared/Type_FrequencePlace.h"

namespace kvo {

KVO_ENUM(TypePeriodeNotationOfficielle, uint8_t, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre,
         PremierSemestre, SecondSemestre, PeriodeContinue)
using TypeTableauDatesFinPeriodeNotationOfficielle = TEnumArray<TypePeriodeNotationOfficielle, TDateTime>;

// The fortnight numerator (2 only) and the frequencies 1 to 4 of the colours.
inline constexpr uint32_t cNumerateurFrequence = 2;
inline constexpr uint32_t cNombreFrequencesCouleur = 4;

// Colours [numerator 2][frequency 1..4] in the 0x00BBGGRR layout; another
// numerator or frequency raises ERangeError.
struct TypeCouleursFrequences {
  std::array<std::array<TColor, cNombreFrequencesCouleur>, 1> Valeurs{};
  TColor& operator()(uint32_t ANumerateur, uint32_t ANumeroFreq) {
    Verifier(ANumerateur, ANumeroFreq);
    return Valeurs[0][ANumeroFreq - 1];
  }
  TColor operator()(uint32_t ANumerateur, uint32_t ANumeroFreq) const {
    Verifier(ANumerateur, ANumeroFreq);
    return Valeurs[0][ANumeroFreq - 1];
  }
  static bool Valides(uint32_t ANumerateur, uint32_t ANumeroFreq) {
    return ANumerateur == cNumerateurFrequence && ANumeroFreq >= 1 && ANumeroFreq <= cNombreFrequencesCouleur;
  }
  friend bool operator==(const TypeCouleursFrequences&, const TypeCouleursFrequences&) = default;

 private:
  static void Verifier(uint32_t ANumerateur, uint32_t ANumeroFreq) {
    if (!Valides(ANumerateur, ANumeroFreq)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  }
};

// Whether the fortnightly frequencies are in use, [numerator 2].
struct TypeFrequencesActives {
  std::array<bool, 1> Valeurs{};
  bool& operator()(uint32_t ANumerateur) {
    Verifier(ANumerateur);
    return Valeurs[0];
  }
  bool operator()(uint32_t ANumerateur) const {
    Verifier(ANumerateur);
    return Valeurs[0];
  }
  friend bool operator==(const TypeFrequencesActives&, const TypeFrequencesActives&) = default;

 private:
  static void Verifier(uint32_t ANumerateur) {
    if (ANumerateur != cNumerateurFrequence) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  }
};

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresAnnee : int32_t {
  NombreSemaines = 1,
  DomainesFrequences = 2,
  CouleursFrequences = 3,
  FrequencesActives = 4,
  PremiereEtDerniereDate = 5,
  SemainesCompletesFeriees = 6,
  JourFermeture = 7,
  NbDemiJourneesOuvrees = 8,
  DateNotationDebut = 9,
  DateNotationFin = 10,
  AnneeScolaire = 11,
  DateFinPeriodeNotationOfficielle = 12,
};

// The default first and last day of a school year in a holiday zone: False
// when the holidays of that year are not known.
using TypeDatesAnneeScolaireZone = bool (*)(TDateTime ADepart, TDateTime ALimite, TDateTime& ADebut,
                                             TDateTime& AFin);

class TParametresAnnee : public TParametresBase {
  KVO_CLASS(TParametresAnnee, TParametresBase)

 public:
  // AParamGrille (not owned) numbers the weeks; without one, or while it has
  // no open day, week 1 starts on the first day itself. The values stay zero
  // until Initialiser.
  explicit TParametresAnnee(TParametresGrille* AParamGrille);

  // --- starting values: assigned directly, no rollback copy, no command

  // Default dates (the zone A holidays in France, else 1 September moved to
  // the grid's first weekday), the country's week count, no frequency week,
  // the default colours; the closing half-days are not touched.
  void Initialiser() override;
  // Quarters and halves of the year counted from the first day.
  void InitialiserDatesFinPeriodesNotationOfficielles();
  void InitialiserJoursFermeture(const TArrayDemiJourOfTDateTime* AJoursFermetures);
  void InitialiserFrequences(const TypeDomainesFrequences& ADomainesFrequences,
                             const TypeCouleursFrequences& ACouleursFrequences,
                             const TypeFrequencesActives& AFrequencesActives);
  // The default first and last day for a year starting this calendar year.
  void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate) const;
  // The week numbering from the first and last day; a year of more than 52
  // weeks has its last day lowered to the end of week 52.
  void CalculerSemainesAnneeScolaire();

  // --- setters (numerator 2, colour frequency 1 to 4: another raises
  // ERangeError before any change)

  void SetNombreSemaines(uint32_t ANombreSemaines);
  // Equality on weeks 1 to 52.
  void SetDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur);
  void SetCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, TColor AValeur);
  void SetFrequencesActives(uint32_t ANumerateur, bool AValeur);
  // Nothing only when both dates are in force and AForcer is False; the
  // command carries the dates after the weeks were recomputed.
  void SetPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer);
  // Recomputed by the application from the public holidays and not stored:
  // no rollback copy, no command.
  void SetSemainesCompletesFeriees(const TypeDomaine& ASemainesCompletesFeriees);
  // Always a rollback copy and a command, even when the array does not change.
  void SetJourFermeture(TypeDemiJournee ADemiJournee, bool AOnAjoute, TDateTime AJour);
  void SetNbDemiJourneesOuvrees(int32_t ANbDemiJourneesOuvrees);
  void SetDateNotationDebut(TDateTime ADateNotationDebut);
  void SetDateNotationFin(TDateTime ADateNotationFin);
  void SetAnneeScolaire(const QString& AAnneeScolaire);
  void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate);

  // Replays a command; selectors out of range (frequency place, numerator,
  // colour frequency, half-day, grading period) and unknown identifiers are
  // ignored (the former with a journal entry); a missing required value
  // raises EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // --- queries

  // Weeks 1 to 52 of ADomaine that are not public holidays throughout.
  int32_t NbSemainesTravaillees(const TypeDomaine& ADomaine) const;
  // The worked weeks common to both over those of the denominator; 0 when it has none.
  double PoidsPourDomaineDuDomaine(const TypeDomaine& ADomaineDenominateur, const TypeDomaine& ADomaine) const;
  // "Septembre 2026", ... one label per month from the first day's to the last day's.
  QStringList ListeMoisDeLAnnee() const;
  void AjouterMoisDeLAnneeALaListe(QStringList& AListe) const;
  // Today's week, today being held within the year.
  uint32_t SemaineCourante() const;
  // 0 before week 1, the last week after the last; ADansAnnee False in both.
  uint32_t SemaineDeLaDate(bool& ADansAnnee, TDateTime ADate) const;
  int32_t AnneePremiereDate() const;
  // False for the date 0.
  bool DateAnterieureAAnneeScolaire(bool AStrictement, TDateTime ADate) const;
  TDateTime GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    return FDatesFinPeriodesNotationOfficielles[APeriode];
  }
  TypeDomaine DomaineDeGenrePeriode(TypeGenrePeriode APeriode) const;
  TDateTime DateDebutSemaine(uint32_t ASemaine) const;
  // The open days of the week within the year, "from<sep>to"; week 0 is "".
  QString SemaineEnChaine(uint32_t ASemaine, const QString& ASeparateur) const;
  // "2026-2027", or "2026" when both days fall in one year; AChaineSup and
  // " " first when given.
  QString AnneeScolaireDepuisDates(const QString& AChaineSup) const;

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  const TArrayDemiJourOfTDateTime* TableauJoursFermeture() const { return FTableauJoursFermeture.get(); }

  // The source of the default dates of France (the zone A holidays of the
  // installation's holiday file; nil puts it back); answers the former one.
  static TypeDatesAnneeScolaireZone DefinirDatesAnneeScolaireZoneA(TypeDatesAnneeScolaireZone ASource);

  // --- settings
  TypeDomainesFrequences FDomainesFrequences{};
  TypeCouleursFrequences FCouleursFrequences{};
  TypeFrequencesActives FFrequencesActives{};
  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  uint32_t FNombreSemaines = 0;
  TypeTableauDatesFinPeriodeNotationOfficielle FDatesFinPeriodesNotationOfficielles{};
  TDateTime FDateNotationDebut;
  TDateTime FDateNotationFin;
  QString FAnneeScolaire;
  TypeDomaine FSemainesCompletesFeriees;
  int32_t FNbDemiJourneesOuvrees = 0;
  Owned<TArrayDemiJourOfTDateTime> FTableauJoursFermeture;

  // --- derived (CalculerSemainesAnneeScolaire)
  TypeDomaine FDomaineAnneeScolaire;
  TDateTime FDateDebutPremiereSemaine;
  TDateTime FDateFinDerniereSemaine;

 protected:
  ~TParametresAnnee() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresAnnee AMethode, F&& AValeurs);

  TParametresGrille* FParametresGrille;  // not owned
};

}  // namespace kvo
