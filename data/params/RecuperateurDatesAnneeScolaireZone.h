#pragma once
// The school holidays of one holiday zone for one school year, read from the
// holiday file of the installation ("vacances.xml" in its data folder), and
// the first and last days of that school year they give: the year starts
// when the summer holidays end and ends when the next ones begin. Two zones
// of the southern hemisphere follow the calendar year.
//
//   Owned<TRecuperateurDatesAnneeScolaireZone> r(
//       Create<TRecuperateurDatesAnneeScolaireZone>(TypeZoneDeVacances::ZoneA, depart, limite));
//   if (r->LesVacancesScolairesSontDefinies()) premier = r->GetDateDebutAnneeScolaire();
#include <QString>
#include <cstdint>
#include <vector>

#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Object.h"

namespace kvo {

KVO_ENUM(TypeZoneDeVacances, uint8_t, ZoneNulle, ZoneA, ZoneB, ZoneC, ZoneCorse, ZoneGuadeloupe, ZoneMartinique,
         ZoneGuyane, ZoneReunion, ZoneMayotte, ZoneCaledonie, ZonePolynesie, ZoneStPierreMiquelon, ZoneWallisFutuna)

// The name under which the holiday file knows the zone ("" for ZoneNulle).
QString LibelleZoneDeVacances(TypeZoneDeVacances AZone);
// The zones whose school year runs from January to December.
bool EstZoneAnneeCivile(TypeZoneDeVacances AZone);

struct TypePlageVacances {
  TDateTime DateDebut;
  TDateTime DateFin;
  bool operator==(const TypePlageVacances&) const = default;
};
using TypeTableauVacancesScolaires = std::vector<TypePlageVacances>;

class TRecuperateurDatesAnneeScolaireZone : public TObject {
  KVO_CLASS(TRecuperateurDatesAnneeScolaireZone, TObject)

 public:
  // The holiday file of the installation. ADateLimitePourCalcul 0: no limit.
  // A file that does not parse raises its EErreurXML, a date that is not
  // year-month-day digits an EConvertError; a missing file gives no holidays.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul);
  // The same from the given file.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul, const QString& AFichierVacances);

  // "vacances.xml" in the installation's data folder.
  static QString FichierVacancesInstallation();

  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  // 0 when no holidays are known or none spans the year's start (end).
  TDateTime GetDateDebutAnneeScolaire() const;
  TDateTime GetDateFinAnneeScolaire() const;

  const TypeTableauVacancesScolaires& Vacances() const { return FVacances; }
  uint16_t AnneePourCalcul() const { return FAnneePourCalcul; }
  TypeZoneDeVacances Zone() const { return FZone; }

 protected:
  ~TRecuperateurDatesAnneeScolaireZone() override = default;

 private:
  void CalculerAnnee(TDateTime ADateDepartPourCalcul, TDateTime ADateLimitePourCalcul);
  void ChargerVacances(const QString& AFichierVacances);

  TypeTableauVacancesScolaires FVacances;
  uint16_t FAnneePourCalcul = 0;
  TypeZoneDeVacances FZone = TypeZoneDeVacances::ZoneNulle;
};

}  // namespace kvo
