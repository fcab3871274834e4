#include "data/params/RecuperateurDatesAnneeScolaireZone.h"

#include <QFileInfo>
#include <cmath>

#include "core/rtl/DocumentXML.h"
#include "core/rtl/Format.h"
#include "data/shared/ConfigurationFichierExterne.h"

namespace kvo {

QString LibelleZoneDeVacances(TypeZoneDeVacances AZone) {
  using enum TypeZoneDeVacances;
  switch (AZone) {
    case ZoneNulle: return {};
    case ZoneA: return QStringLiteral("A");
    case ZoneB: return QStringLiteral("B");
    case ZoneC: return QStringLiteral("C");
    case ZoneCorse: return QStringLiteral("Corse");
    case ZoneGuadeloupe: return QStringLiteral("Guadeloupe");
    case ZoneMartinique: return QStringLiteral("Martinique");
    case ZoneGuyane: return QStringLiteral("Guyane");
    case ZoneReunion: return QStringLiteral("Réunion");
    case ZoneMayotte: return QStringLiteral("Mayotte");
    case ZoneCaledonie: return QStringLiteral("Calédonie");
    case ZonePolynesie: return QStringLiteral("Polynésie");
    case ZoneStPierreMiquelon: return QStringLiteral("StPierreMiquelon");
    case ZoneWallisFutuna: return QStringLiteral("WallisFutuna");
  }
  return {};
}

bool EstZoneAnneeCivile(TypeZoneDeVacances AZone) {
  return AZone == TypeZoneDeVacances::ZoneCaledonie || AZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

namespace {

struct TDateLue {
  int Annee = 0;
  int Mois = 0;
  int Jour = 0;
};

// Characters [APosition, APosition + ALongueur) of the text as a decimal
// number: only digits are taken, so a sign, a blank, a hexadecimal prefix or
// a short text is the conversion error and never a wrong date.
int NombreDecimal(const QString& ATexte, int APosition, int ALongueur) {
  const QString partie = ATexte.mid(APosition, ALongueur);
  bool chiffres = !partie.isEmpty();
  for (QChar c : partie) chiffres = chiffres && c >= u'0' && c <= u'9';
  if (!chiffres) throw EConvertError(Format(MessageRtl(TMessageRtl::ValeurEntiereIncorrecte), {partie}));
  return partie.toInt();
}

// "2024-07-06": the year in characters 1 to 4, the month in 6 and 7, the day
// in 9 and 10.
TDateLue LireDate(const QString& ATexte) {
  return {NombreDecimal(ATexte, 0, 4), NombreDecimal(ATexte, 5, 2), NombreDecimal(ATexte, 8, 2)};
}

double JoursEntiers(TDateTime a, TDateTime b) { return std::trunc(std::fabs(a - b)); }

}  // namespace

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul)
    : TRecuperateurDatesAnneeScolaireZone(AZone, ADateDepartPourCalcul, ADateLimitePourCalcul,
                                          FichierVacancesInstallation()) {}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         const QString& AFichierVacances)
    : FZone(AZone) {
  CalculerAnnee(ADateDepartPourCalcul, ADateLimitePourCalcul);
  ChargerVacances(AFichierVacances);
}

QString TRecuperateurDatesAnneeScolaireZone::FichierVacancesInstallation() {
  return TConfigurationFichierExterneTAV::RepertoireDonneesInstallation() + QStringLiteral("vacances.xml");
}

void TRecuperateurDatesAnneeScolaireZone::CalculerAnnee(TDateTime ADateDepartPourCalcul,
                                                        TDateTime ADateLimitePourCalcul) {
  int annee, mois, jour;
  DecodeDate(ADateDepartPourCalcul, annee, mois, jour);
  if (EstZoneAnneeCivile(FZone)) {
    // The nearer first of January, a tie keeping the year of the date.
    if (JoursEntiers(EncodeDate(annee + 1, 1, 1), ADateDepartPourCalcul) <
        JoursEntiers(ADateDepartPourCalcul, EncodeDate(annee, 1, 1)))
      ++annee;
  } else if (ADateLimitePourCalcul.Value > 0 && ADateLimitePourCalcul <= EncodeDate(annee, 8, 1)) {
    --annee;
  }
  FAnneePourCalcul = uint16_t(annee);
}

void TRecuperateurDatesAnneeScolaireZone::ChargerVacances(const QString& AFichierVacances) {
  FVacances.clear();
  if (FZone == TypeZoneDeVacances::ZoneNulle || !QFileInfo(AFichierVacances).isFile()) return;

  const TDocumentXML document = TDocumentXML::DepuisFichier(AFichierVacances);
  const TListeNoeudsXML elements = document.Noeud().Selectionner(
      QStringLiteral("//calendrier/zone[@libelle=\"") + LibelleZoneDeVacances(FZone) + QStringLiteral("\"]/vacances"));
  if (elements.empty()) return;

  const int y = FAnneePourCalcul;
  // A first period ending before July: the summer holidays fall around the
  // new year.
  const bool sud = LireDate(elements.front().Attribut(QStringLiteral("fin"))).Mois < 7;
  TypeTableauVacancesScolaires vacances;
  for (const TNoeudXML& element : elements) {
    TDateLue fin = LireDate(element.Attribut(QStringLiteral("fin")));
    if (sud ? (fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12))
            : (fin.Annee < y || (fin.Annee == y && fin.Mois < 8)))
      continue;
    TDateLue debut = LireDate(element.Attribut(QStringLiteral("debut")));
    if (sud ? (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 1))
            : (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > 8)))
      break;
    // Holidays that overlap the year's limits are cut there.
    if (sud) {
      if (debut.Annee == y - 1 && debut.Mois < 12) debut = {y - 1, 12, 1};
      if (fin.Annee == y + 1 && fin.Mois > 1) fin = {y + 1, 1, 31};
    } else {
      if (debut.Annee == y && debut.Mois < 8) debut = {y, 7, 31};
      if (fin.Annee == y + 1 && fin.Mois > 8) fin = {y + 1, 8, 31};
    }
    vacances.push_back({EncodeDate(debut.Annee, debut.Mois, debut.Jour), EncodeDate(fin.Annee, fin.Mois, fin.Jour)});
  }
  // Two periods or fewer do not make a school year: no holidays are known.
  if (vacances.size() > 2) FVacances = std::move(vacances);
}

namespace {

// The last period strictly around the day, nil when none.
const TypePlageVacances* PlageAutourDe(const TypeTableauVacancesScolaires& AVacances, TDateTime AJour) {
  const TypePlageVacances* trouvee = nullptr;
  for (const TypePlageVacances& plage : AVacances)
    if (plage.DateDebut < AJour && plage.DateFin > AJour) trouvee = &plage;
  return trouvee;
}

}  // namespace

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
  if (FVacances.empty()) return TDateTime();
  const TDateTime reference = EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 1, 1)
                                                        : EncodeDate(FAnneePourCalcul, 8, 1);
  const TypePlageVacances* plage = PlageAutourDe(FVacances, reference);
  return plage ? plage->DateFin : TDateTime();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
  if (FVacances.empty()) return TDateTime();
  const TDateTime reference = EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 12, 31)
                                                        : EncodeDate(FAnneePourCalcul + 1, 7, 31);
  const TypePlageVacances* plage = PlageAutourDe(FVacances, reference);
  return plage ? plage->DateDebut : TDateTime();
}

}  // namespace kvo
