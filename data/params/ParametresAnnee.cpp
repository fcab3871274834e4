#include "data/params/ParametresAnnee.h"

#include <cmath>

#include "app/base/PaysDistribution.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/MethodesCalendrier.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"
#include "data/objects/ParametresSelonPays.h"
#include "data/params/RecuperateurDatesAnneeScolaireZone.h"

namespace kvo {

namespace {

using M = TypeMethodeParametresAnnee;

constexpr TColor cCouleurFrequence1 = 0x0038BEEA;
constexpr TColor cCouleurFrequence2 = 0x00FFC999;

// The zone A holidays of the installation's holiday file.
bool DatesVacancesZoneA(TDateTime ADepart, TDateTime ALimite, TDateTime& ADebut, TDateTime& AFin) {
  Owned<TRecuperateurDatesAnneeScolaireZone> r(
      Create<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, ADepart, ALimite));
  if (!r->LesVacancesScolairesSontDefinies()) return false;
  ADebut = r->GetDateDebutAnneeScolaire();
  AFin = r->GetDateFinAnneeScolaire();
  return true;
}

TypeDatesAnneeScolaireZone gDatesAnneeScolaireZoneA = &DatesVacancesZoneA;

// A replayed command whose selector is out of range changes nothing; the
// journal keeps a trace of it.
void JournaliserCommandeIgnoree(int32_t AIdentifiantMethode, const QString& ACle, int64_t AValeur) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("ANNEE %d : %s = %d hors limites"), {AIdentifiantMethode, ACle, AValeur}),
                       QStringLiteral("Commande de paramètres ignorée"));
}

// The grid's week walks need an open day and a first weekday from 1 to 7; a
// grid without them (not set up yet, or read so from a file) leaves week 1
// starting on the first day itself rather than stopping the block.
bool GrilleUtilisable(const TParametresGrille* AGrille) {
  if (!AGrille || AGrille->FPremierJourSemaine < 1 || AGrille->FPremierJourSemaine > 7) return false;
  for (bool ouvert : AGrille->FJoursOuvres)
    if (ouvert) return true;
  return false;
}

int32_t Annee(TDateTime ADate) {
  int a, m, j;
  DecodeDate(ADate, a, m, j);
  return a;
}

}  // namespace

TypeDatesAnneeScolaireZone TParametresAnnee::DefinirDatesAnneeScolaireZoneA(TypeDatesAnneeScolaireZone ASource) {
  TypeDatesAnneeScolaireZone avant = gDatesAnneeScolaireZoneA;
  gDatesAnneeScolaireZoneA = ASource ? ASource : &DatesVacancesZoneA;
  return avant;
}

TParametresAnnee::TParametresAnnee(TParametresGrille* AParamGrille)
    : FTableauJoursFermeture(Create<TArrayDemiJourOfTDateTime>()), FParametresGrille(AParamGrille) {}

template <class F>
void TParametresAnnee::Envoyer(TypeMethodeParametresAnnee AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

// --- starting values

void TParametresAnnee::DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate) const {
  APremiereDate = EncodeDate(Annee(Date()), 9, 1);
  ADerniereDate = APremiereDate + 363.0;
  if (GetPaysDistribution() == TypePaysDistribution::FRANCE) {
    TDateTime debut, fin;
    // A year that no holiday period opens or closes keeps the dates below
    // rather than starting in 1899.
    if (gDatesAnneeScolaireZoneA(APremiereDate, ADerniereDate, debut, fin) && debut != TDateTime() &&
        fin != TDateTime()) {
      APremiereDate = debut;
      ADerniereDate = fin;
      return;
    }
  }
  // The first day falls on the grid's first weekday.
  if (GrilleUtilisable(FParametresGrille)) {
    const int32_t decalage = ((int32_t(FParametresGrille->FPremierJourSemaine) - DayOfWeek(APremiereDate)) % 7 + 7) % 7;
    APremiereDate += decalage;
    ADerniereDate += decalage;
  }
}

void TParametresAnnee::CalculerSemainesAnneeScolaire() {
  if (GrilleUtilisable(FParametresGrille)) {
    FDateDebutPremiereSemaine = FParametresGrille->DateDebutSemaineDeLaDate(FPremiereDate);
    FDateFinDerniereSemaine = FParametresGrille->DateFinSemaineDeLaDate(FDerniereDate);
  } else {
    FDateDebutPremiereSemaine = FPremiereDate;
    FDateFinDerniereSemaine = FDerniereDate;
  }
  if (FDateFinDerniereSemaine - FDateDebutPremiereSemaine >= 364.0) {
    FDateFinDerniereSemaine = FDateDebutPremiereSemaine + 363.0;
    FDerniereDate = FDateFinDerniereSemaine;
  }
  const int n = TMethodesCalendrier::NumeroSemaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine, false);
  FDomaineAnneeScolaire = DomaineVide;
  FDomaineAnneeScolaire.InclureIntervalle(1, n >= kDerniereSemaine ? kDerniereSemaine : n);
}

void TParametresAnnee::InitialiserDatesFinPeriodesNotationOfficielles() {
  using enum TypePeriodeNotationOfficielle;
  const double s = std::trunc(FDerniereDate - FPremiereDate);
  const double q = std::trunc(s / 4);
  const double h = std::trunc(s / 2);
  FDatesFinPeriodesNotationOfficielles[PremierTrimestre] = FPremiereDate + q;
  FDatesFinPeriodesNotationOfficielles[SecondTrimestre] = FPremiereDate + 2 * q;
  FDatesFinPeriodesNotationOfficielles[PremierSemestre] = FPremiereDate + h;
  FDatesFinPeriodesNotationOfficielles[TroisiemeTrimestre] = FDerniereDate;
  FDatesFinPeriodesNotationOfficielles[SecondSemestre] = FDerniereDate;
  FDatesFinPeriodesNotationOfficielles[PeriodeContinue] = FDerniereDate;
}

void TParametresAnnee::Initialiser() {
  DatesAnneeScolaireParDefaut(FPremiereDate, FDerniereDate);
  CalculerSemainesAnneeScolaire();
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FNombreSemaines = uint32_t(pays.NombreSemainesParDefaut);
  FSemainesCompletesFeriees = DomaineVide;
  FNbDemiJourneesOuvrees = 0;
  for (TypeDomaine& d : FDomainesFrequences.Elements) d = DomaineVide;
  FCouleursFrequences = {};
  FCouleursFrequences(cNumerateurFrequence, 1) = cCouleurFrequence1;
  FCouleursFrequences(cNumerateurFrequence, 2) = cCouleurFrequence2;
  FFrequencesActives(cNumerateurFrequence) = true;
  InitialiserDatesFinPeriodesNotationOfficielles();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::InitialiserJoursFermeture(const TArrayDemiJourOfTDateTime* AJoursFermetures) {
  FTableauJoursFermeture->Assign(AJoursFermetures);
}

void TParametresAnnee::InitialiserFrequences(const TypeDomainesFrequences& ADomainesFrequences,
                                             const TypeCouleursFrequences& ACouleursFrequences,
                                             const TypeFrequencesActives& AFrequencesActives) {
  FDomainesFrequences = ADomainesFrequences;
  FCouleursFrequences = ACouleursFrequences;
  FFrequencesActives = AFrequencesActives;
}

// --- setters

void TParametresAnnee::SetNombreSemaines(uint32_t ANombreSemaines) {
  if (ANombreSemaines == FNombreSemaines) return;
  CheckInitTransaction();
  FNombreSemaines = ANombreSemaines;
  Envoyer(M::NombreSemaines, [&](TCustomParametres& p) { p.push_back(MakeCardinal(ANombreSemaines)); });
}

void TParametresAnnee::SetDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur) {
  if (!EnumTraits<TypeFrequencePlace>::EstValide(uint32_t(AFreqPlace)))
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  if (AValeur == FDomainesFrequences[AFreqPlace]) return;
  CheckInitTransaction();
  FDomainesFrequences[AFreqPlace] = AValeur;
  Envoyer(M::DomainesFrequences, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(AFreqPlace), QStringLiteral("FP")));
    p.push_back(MakeDomaine(AValeur, QStringLiteral("DM")));
  });
}

void TParametresAnnee::SetCouleursFrequences(uint32_t ANumerateur, uint32_t ANumeroFreq, TColor AValeur) {
  if (AValeur == FCouleursFrequences(ANumerateur, ANumeroFreq)) return;
  CheckInitTransaction();
  FCouleursFrequences(ANumerateur, ANumeroFreq) = AValeur;
  Envoyer(M::CouleursFrequences, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ANumerateur, QStringLiteral("NU")));
    p.push_back(MakeCardinal(ANumeroFreq, QStringLiteral("NF")));
    p.push_back(MakeInteger(AValeur, QStringLiteral("CO")));
  });
}

void TParametresAnnee::SetFrequencesActives(uint32_t ANumerateur, bool AValeur) {
  if (AValeur == FFrequencesActives(ANumerateur)) return;
  CheckInitTransaction();
  FFrequencesActives(ANumerateur) = AValeur;
  Envoyer(M::FrequencesActives, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(ANumerateur, QStringLiteral("NF")));
    p.push_back(MakeBoolean(AValeur, QStringLiteral("AC")));
  });
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) {
  if (AValeurPremiere == FPremiereDate && AValeurDerniere == FDerniereDate && !AForcer) return;
  CheckInitTransaction();
  FPremiereDate = AValeurPremiere;
  FDerniereDate = AValeurDerniere;
  CalculerSemainesAnneeScolaire();
  Envoyer(M::PremiereEtDerniereDate, [&](TCustomParametres& p) {
    p.push_back(MakeDateTime(FPremiereDate, QStringLiteral("PP")));
    p.push_back(MakeDateTime(FDerniereDate, QStringLiteral("PD")));
    p.push_back(MakeBoolean(AForcer, QStringLiteral("PF")));
  });
}

void TParametresAnnee::SetSemainesCompletesFeriees(const TypeDomaine& ASemainesCompletesFeriees) {
  if (ASemainesCompletesFeriees == FSemainesCompletesFeriees) return;
  FSemainesCompletesFeriees = ASemainesCompletesFeriees;
}

void TParametresAnnee::SetJourFermeture(TypeDemiJournee ADemiJournee, bool AOnAjoute, TDateTime AJour) {
  if (!EnumTraits<TypeDemiJournee>::EstValide(uint32_t(ADemiJournee)))
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  CheckInitTransaction();
  FTableauJoursFermeture->ModifierJourFermeture(ADemiJournee, AOnAjoute, AJour);
  Envoyer(M::JourFermeture, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(ADemiJournee), QStringLiteral("DJ")));
    p.push_back(MakeDateTime(AJour, QStringLiteral("JO")));
    p.push_back(MakeBoolean(AOnAjoute, QStringLiteral("OA")));
  });
}

void TParametresAnnee::SetNbDemiJourneesOuvrees(int32_t ANbDemiJourneesOuvrees) {
  if (ANbDemiJourneesOuvrees == FNbDemiJourneesOuvrees) return;
  CheckInitTransaction();
  FNbDemiJourneesOuvrees = ANbDemiJourneesOuvrees;
  Envoyer(M::NbDemiJourneesOuvrees, [&](TCustomParametres& p) { p.push_back(MakeInteger(ANbDemiJourneesOuvrees)); });
}

void TParametresAnnee::SetDateNotationDebut(TDateTime ADateNotationDebut) {
  if (ADateNotationDebut == FDateNotationDebut) return;
  CheckInitTransaction();
  FDateNotationDebut = ADateNotationDebut;
  Envoyer(M::DateNotationDebut, [&](TCustomParametres& p) { p.push_back(MakeDateTime(ADateNotationDebut)); });
}

void TParametresAnnee::SetDateNotationFin(TDateTime ADateNotationFin) {
  if (ADateNotationFin == FDateNotationFin) return;
  CheckInitTransaction();
  FDateNotationFin = ADateNotationFin;
  Envoyer(M::DateNotationFin, [&](TCustomParametres& p) { p.push_back(MakeDateTime(ADateNotationFin)); });
}

void TParametresAnnee::SetAnneeScolaire(const QString& AAnneeScolaire) {
  if (AAnneeScolaire == FAnneeScolaire) return;
  CheckInitTransaction();
  FAnneeScolaire = AAnneeScolaire;
  Envoyer(M::AnneeScolaire, [&](TCustomParametres& p) { p.push_back(MakeChaine(AAnneeScolaire)); });
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                           TDateTime ADate) {
  if (!EnumTraits<TypePeriodeNotationOfficielle>::EstValide(uint32_t(APeriodeNotationOfficielle)))
    throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  if (ADate == FDatesFinPeriodesNotationOfficielles[APeriodeNotationOfficielle]) return;
  CheckInitTransaction();
  FDatesFinPeriodesNotationOfficielles[APeriodeNotationOfficielle] = ADate;
  Envoyer(M::DateFinPeriodeNotationOfficielle, [&](TCustomParametres& p) {
    p.push_back(MakeCardinal(uint32_t(APeriodeNotationOfficielle), QStringLiteral("PER")));
    p.push_back(MakeDateTime(ADate, QStringLiteral("DATE")));
  });
}

void TParametresAnnee::TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  // Every value of the row is read before a selector is checked, so that a
  // missing one is reported whatever the others hold.
  const auto horsLimites = [&](const char* ACle, uint32_t AValeur) {
    JournaliserCommandeIgnoree(AIdentifiantMethode, QString::fromLatin1(ACle), AValeur);
  };
  switch (AIdentifiantMethode) {
    case int32_t(M::NombreSemaines): SetNombreSemaines(p.GetCardinal(sansNom)); break;
    case int32_t(M::DomainesFrequences): {
      const uint32_t place = p.GetCardinal(QStringLiteral("FP"));
      const TypeDomaine domaine = p.GetDomaine(QStringLiteral("DM"));
      if (!EnumTraits<TypeFrequencePlace>::EstValide(place)) return horsLimites("FP", place);
      SetDomainesFrequences(TypeFrequencePlace(place), domaine);
      break;
    }
    case int32_t(M::CouleursFrequences): {
      const uint32_t numerateur = p.GetCardinal(QStringLiteral("NU"));
      const uint32_t frequence = p.GetCardinal(QStringLiteral("NF"));
      const int32_t couleur = p.GetInteger(QStringLiteral("CO"));
      if (numerateur != cNumerateurFrequence) return horsLimites("NU", numerateur);
      if (!TypeCouleursFrequences::Valides(numerateur, frequence)) return horsLimites("NF", frequence);
      SetCouleursFrequences(numerateur, frequence, couleur);
      break;
    }
    case int32_t(M::FrequencesActives): {
      const uint32_t numerateur = p.GetCardinal(QStringLiteral("NF"));
      const bool active = p.GetBoolean(QStringLiteral("AC"));
      if (numerateur != cNumerateurFrequence) return horsLimites("NF", numerateur);
      SetFrequencesActives(numerateur, active);
      break;
    }
    case int32_t(M::PremiereEtDerniereDate): {
      const TDateTime premiere = p.GetDateTime(QStringLiteral("PP"));
      const TDateTime derniere = p.GetDateTime(QStringLiteral("PD"));
      SetPremiereEtDerniereDate(premiere, derniere, p.GetBoolean(QStringLiteral("PF")));
      break;
    }
    case int32_t(M::SemainesCompletesFeriees): SetSemainesCompletesFeriees(p.GetDomaine(sansNom)); break;
    case int32_t(M::JourFermeture): {
      const uint32_t demiJournee = p.GetCardinal(QStringLiteral("DJ"));
      const TDateTime jour = p.GetDateTime(QStringLiteral("JO"));
      const bool ajout = p.GetBoolean(QStringLiteral("OA"));
      if (!EnumTraits<TypeDemiJournee>::EstValide(demiJournee)) return horsLimites("DJ", demiJournee);
      SetJourFermeture(TypeDemiJournee(demiJournee), ajout, jour);
      break;
    }
    case int32_t(M::NbDemiJourneesOuvrees): SetNbDemiJourneesOuvrees(p.GetInteger(sansNom)); break;
    case int32_t(M::DateNotationDebut): SetDateNotationDebut(p.GetDateTime(sansNom)); break;
    case int32_t(M::DateNotationFin): SetDateNotationFin(p.GetDateTime(sansNom)); break;
    case int32_t(M::AnneeScolaire): SetAnneeScolaire(p.GetChaine(sansNom)); break;
    case int32_t(M::DateFinPeriodeNotationOfficielle): {
      const uint32_t periode = p.GetCardinal(QStringLiteral("PER"));
      const TDateTime date = p.GetDateTime(QStringLiteral("DATE"));
      if (!EnumTraits<TypePeriodeNotationOfficielle>::EstValide(periode)) return horsLimites("PER", periode);
      SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(periode), date);
      break;
    }
    default: break;  // an identifier of another version of the block
  }
}

// --- queries

int32_t TParametresAnnee::NbSemainesTravaillees(const TypeDomaine& ADomaine) const {
  return (ADomaine - FSemainesCompletesFeriees).Compter();
}

double TParametresAnnee::PoidsPourDomaineDuDomaine(const TypeDomaine& ADomaineDenominateur,
                                                   const TypeDomaine& ADomaine) const {
  const int32_t diviseur = NbSemainesTravaillees(ADomaineDenominateur);
  if (diviseur == 0) return 0;
  return double(NbSemainesTravaillees(ADomaineDenominateur * ADomaine)) / diviseur;
}

QStringList TParametresAnnee::ListeMoisDeLAnnee() const {
  QStringList mois;
  const TFormatSettings& reglages = ReglagesFrancais();
  TDateTime d = FPremiereDate;
  while (d < FDerniereDate) {
    int a, m, j;
    DecodeDate(d, a, m, j);
    QString libelle = reglages.LongMonthNames[size_t(m - 1)] + QLatin1Char(' ') + QString::number(a);
    if (!libelle.isEmpty()) libelle[0] = libelle[0].toUpper();
    mois << libelle;
    d = m == 12 ? EncodeDate(a + 1, 1, 1) : EncodeDate(a, m + 1, 1);
  }
  return mois;
}

void TParametresAnnee::AjouterMoisDeLAnneeALaListe(QStringList& AListe) const { AListe << ListeMoisDeLAnnee(); }

uint32_t TParametresAnnee::SemaineCourante() const {
  TDateTime d = Date();
  if (d < FPremiereDate) d = FPremiereDate;
  if (d > FDerniereDate) d = FDerniereDate;
  const int n = TMethodesCalendrier::NumeroSemaine(d, FDateDebutPremiereSemaine, false);
  return n > 0 ? uint32_t(n) : 0;
}

uint32_t TParametresAnnee::SemaineDeLaDate(bool& ADansAnnee, TDateTime ADate) const {
  ADansAnnee = false;
  if (ADate < FDateDebutPremiereSemaine) return 0;
  const TDateTime date = ADate > FDateFinDerniereSemaine ? FDateFinDerniereSemaine : ADate;
  ADansAnnee = !(ADate > FDateFinDerniereSemaine);
  return uint32_t(TMethodesCalendrier::NumeroSemaine(date, FDateDebutPremiereSemaine, false));
}

int32_t TParametresAnnee::AnneePremiereDate() const { return Annee(FPremiereDate); }

bool TParametresAnnee::DateAnterieureAAnneeScolaire(bool AStrictement, TDateTime ADate) const {
  if (ADate == TDateTime()) return false;
  return ADate < FPremiereDate || (ADate == FPremiereDate && !AStrictement);
}

TypeDomaine TParametresAnnee::DomaineDeGenrePeriode(TypeGenrePeriode APeriode) const {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return FDomainesFrequences[TypeFrequencePlace::QZ1];
    case TypeGenrePeriode::SemaineB: return FDomainesFrequences[TypeFrequencePlace::QZ2];
    default: return FDomainesFrequences[TypeFrequencePlace::H];
  }
}

TDateTime TParametresAnnee::DateDebutSemaine(uint32_t ASemaine) const {
  return FDateDebutPremiereSemaine + 7.0 * (double(ASemaine) - 1);
}

QString TParametresAnnee::SemaineEnChaine(uint32_t ASemaine, const QString& ASeparateur) const {
  if (ASemaine == 0) return QString();
  const TDateTime debut = DateDebutSemaine(ASemaine);
  const TDateTime de = FPremiereDate > debut ? FPremiereDate : debut;
  // The last open day of the grid week; the whole week without a grid.
  const uint32_t dernierJour =
      FParametresGrille ? FParametresGrille->JourKVOEnJourHebdo(FParametresGrille->FJoursParSemaineMoins1) : 6;
  TDateTime a = debut + double(dernierJour);
  if (a > FDerniereDate) a = FDerniereDate;
  return DateToStr(de) + ASeparateur + DateToStr(a);
}

QString TParametresAnnee::AnneeScolaireDepuisDates(const QString& AChaineSup) const {
  QString r = QString::number(Annee(FPremiereDate));
  const int32_t fin = Annee(FDerniereDate);
  if (fin != Annee(FPremiereDate)) r += QLatin1Char('-') + QString::number(fin);
  if (!AChaineSup.isEmpty()) r = AChaineSup + QLatin1Char(' ') + r;
  return r;
}

}  // namespace kvo
