#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/rtl/DocumentXML.h"
#include "core/rtl/Finally.h"
#include "data/params/RecuperateurDatesAnneeScolaireZone.h"
#include "data/shared/ConfigurationFichierExterne.h"

using namespace kvo;

namespace {

using enum TypeZoneDeVacances;

// Zone A around the school year 2024-2025, zone B between its elements (not
// selected), then a year that is not read.
const QByteArray cFichierMetropole = R"(<?xml version="1.0" encoding="UTF-8"?>
<calendrier>
  <zone libelle="A">
    <vacances debut="2023-07-08" fin="2023-09-04"/>
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2024-10-19" fin="2024-11-04"/>
  </zone>
  <zone libelle="B">
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2024-10-19" fin="2024-11-04"/>
    <vacances debut="2024-12-21" fin="2025-01-06"/>
    <vacances debut="2025-02-08" fin="2025-02-24"/>
  </zone>
  <zone libelle="A">
    <vacances debut="2024-12-21" fin="2025-01-06"/>
    <vacances debut="2025-02-22" fin="2025-03-10"/>
    <vacances debut="2025-04-19" fin="2025-05-05"/>
    <vacances debut="2025-07-05" fin="2025-09-01"/>
    <vacances debut="2025-10-18" fin="2025-11-03"/>
  </zone>
  <zone libelle="Corse">
    <vacances debut="2024-07-06" fin="2024-09-02"/>
    <vacances debut="2025-07-05" fin="2025-09-01"/>
  </zone>
  <zone libelle="Calédonie">
    <vacances debut="2022-12-17" fin="2023-02-20"/>
    <vacances debut="2023-10-14" fin="2023-10-30"/>
    <vacances debut="2023-11-30" fin="2024-02-19"/>
    <vacances debut="2024-04-06" fin="2024-04-22"/>
    <vacances debut="2024-08-10" fin="2024-08-26"/>
    <vacances debut="2024-12-14" fin="2025-02-17"/>
    <vacances debut="2025-04-12" fin="2025-04-28"/>
    <vacances debut="2025-12-13" fin="2026-02-16"/>
  </zone>
</calendrier>
)";

class RecuperateurVacances : public ::testing::Test {
 protected:
  QString Ecrire(const QByteArray& AContenu, const QString& ANom = QStringLiteral("vacances.xml")) {
    const QString nom = Dossier.filePath(ANom);
    QFile f(nom);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AContenu);
    return nom;
  }
  Owned<TRecuperateurDatesAnneeScolaireZone> Recuperer(TypeZoneDeVacances AZone, TDateTime ADepart, TDateTime ALimite,
                                                       const QString& AFichier) {
    return Owned<TRecuperateurDatesAnneeScolaireZone>(
        Create<TRecuperateurDatesAnneeScolaireZone>(AZone, ADepart, ALimite, AFichier));
  }
  QTemporaryDir Dossier;
};

}  // namespace

TEST(ZoneDeVacances, LabelsOfTheHolidayFile) {
  const std::pair<TypeZoneDeVacances, QString> cas[] = {
      {ZoneNulle, ""},           {ZoneA, "A"},
      {ZoneC, "C"},              {ZoneCorse, "Corse"},
      {ZoneReunion, "Réunion"},  {ZoneCaledonie, "Calédonie"},
      {ZonePolynesie, "Polynésie"}, {ZoneStPierreMiquelon, "StPierreMiquelon"},
      {ZoneWallisFutuna, "WallisFutuna"}};
  for (const auto& [zone, libelle] : cas) EXPECT_EQ(LibelleZoneDeVacances(zone), libelle) << libelle.toStdString();
  EXPECT_EQ(EnumTraits<TypeZoneDeVacances>::Count, 14);
  for (TypeZoneDeVacances z : ToutesLesValeurs<TypeZoneDeVacances>{})
    EXPECT_EQ(EstZoneAnneeCivile(z), z == ZoneCaledonie || z == ZoneWallisFutuna);
}

TEST_F(RecuperateurVacances, ZoneAKeepsTheYearsHolidaysCutAtItsLimits) {
  const QString fichier = Ecrire(cFichierMetropole);
  // The summer before is ignored, the summers around are cut to the year's
  // limits, the loop stops at the first holidays after August 2025.
  auto r = Recuperer(ZoneA, EncodeDate(2024, 9, 1), EncodeDate(2025, 8, 31), fichier);
  EXPECT_EQ(r->AnneePourCalcul(), 2024);
  ASSERT_TRUE(r->LesVacancesScolairesSontDefinies());
  const TypeTableauVacancesScolaires attendues = {
      {EncodeDate(2024, 7, 31), EncodeDate(2024, 9, 2)},   {EncodeDate(2024, 10, 19), EncodeDate(2024, 11, 4)},
      {EncodeDate(2024, 12, 21), EncodeDate(2025, 1, 6)},  {EncodeDate(2025, 2, 22), EncodeDate(2025, 3, 10)},
      {EncodeDate(2025, 4, 19), EncodeDate(2025, 5, 5)},   {EncodeDate(2025, 7, 5), EncodeDate(2025, 8, 31)}};
  EXPECT_EQ(r->Vacances(), attendues);
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), EncodeDate(2024, 9, 2));
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), EncodeDate(2025, 7, 5));
}

TEST_F(RecuperateurVacances, YearOfTheCalculation) {
  const QString fichier = Ecrire(cFichierMetropole);
  struct Cas {
    TypeZoneDeVacances Zone;
    TDateTime Depart, Limite;
    int Annee;
  };
  const Cas cas[] = {
      // a limit not later than 1 August: the school year that started the year before
      {ZoneA, EncodeDate(2025, 3, 10), EncodeDate(2025, 6, 30), 2024},
      {ZoneA, EncodeDate(2025, 3, 10), EncodeDate(2025, 8, 1), 2024},
      {ZoneA, EncodeDate(2025, 3, 10), EncodeDate(2025, 8, 2), 2025},
      {ZoneA, EncodeDate(2025, 3, 10), TDateTime(), 2025},  // no limit
      // the calendar-year zones take the nearer first of January; a tie keeps the year
      {ZoneCaledonie, EncodeDate(2024, 12, 20), TDateTime(), 2025},
      {ZoneCaledonie, EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 30), 2024},
      {ZoneWallisFutuna, EncodeDate(2024, 7, 2), TDateTime(), 2024},
      {ZoneWallisFutuna, EncodeDate(2024, 7, 3), TDateTime(), 2025},
  };
  for (const Cas& c : cas) {
    auto r = Recuperer(c.Zone, c.Depart, c.Limite, fichier);
    EXPECT_EQ(r->AnneePourCalcul(), c.Annee) << DateToStr(c.Depart).toStdString();
  }
  // March with a limit in June computes the year started in 2024.
  auto r = Recuperer(ZoneA, EncodeDate(2025, 3, 10), EncodeDate(2025, 6, 30), fichier);
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), EncodeDate(2024, 9, 2));
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), EncodeDate(2025, 7, 5));
}

TEST_F(RecuperateurVacances, SouthernZoneFollowsTheCalendarYear) {
  const QString fichier = Ecrire(cFichierMetropole);
  // The first period ends in February: southern. The summer before and the
  // October 2023 holidays end before December 2023: ignored; the summers
  // are cut to December 2023 and January 2025; April 2025 stops the loop.
  auto r = Recuperer(ZoneCaledonie, EncodeDate(2024, 6, 10), TDateTime(), fichier);
  const TypeTableauVacancesScolaires attendues = {
      {EncodeDate(2023, 12, 1), EncodeDate(2024, 2, 19)}, {EncodeDate(2024, 4, 6), EncodeDate(2024, 4, 22)},
      {EncodeDate(2024, 8, 10), EncodeDate(2024, 8, 26)}, {EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 31)}};
  EXPECT_EQ(r->Vacances(), attendues);
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), EncodeDate(2024, 2, 19));
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), EncodeDate(2024, 12, 14));
}

TEST_F(RecuperateurVacances, NoHolidaysKnown) {
  const QString fichier = Ecrire(cFichierMetropole);
  struct Cas {
    const char* Quoi;
    TypeZoneDeVacances Zone;
    QString Fichier;
    TDateTime Depart;
  };
  const Cas cas[] = {
      {"no file", ZoneA, Dossier.filePath(QStringLiteral("absent.xml")), EncodeDate(2024, 9, 1)},
      {"a folder of that name", ZoneA, Dossier.path(), EncodeDate(2024, 9, 1)},
      {"no zone", ZoneNulle, fichier, EncodeDate(2024, 9, 1)},
      {"a zone the file does not name", ZoneMayotte, fichier, EncodeDate(2024, 9, 1)},
      {"two periods in the year", ZoneCorse, fichier, EncodeDate(2024, 9, 1)},
      {"a year the file does not cover", ZoneA, fichier, EncodeDate(2030, 9, 1)},
  };
  for (const Cas& c : cas) {
    auto r = Recuperer(c.Zone, c.Depart, TDateTime(), c.Fichier);
    EXPECT_FALSE(r->LesVacancesScolairesSontDefinies()) << c.Quoi;
    EXPECT_TRUE(r->Vacances().empty()) << c.Quoi;
    EXPECT_EQ(r->GetDateDebutAnneeScolaire(), TDateTime()) << c.Quoi;
    EXPECT_EQ(r->GetDateFinAnneeScolaire(), TDateTime()) << c.Quoi;
  }
  // A year whose summers have no period around the reference days.
  const QString sansEte = Ecrire(R"(<calendrier><zone libelle="B">
      <vacances debut="2024-10-19" fin="2024-11-04"/><vacances debut="2024-12-21" fin="2025-01-06"/>
      <vacances debut="2025-04-19" fin="2025-05-05"/></zone></calendrier>)",
                                 QStringLiteral("sans-ete.xml"));
  auto r = Recuperer(ZoneB, EncodeDate(2024, 9, 1), TDateTime(), sansEte);
  EXPECT_TRUE(r->LesVacancesScolairesSontDefinies());
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), TDateTime());
  EXPECT_EQ(r->GetDateFinAnneeScolaire(), TDateTime());
}

TEST_F(RecuperateurVacances, BadFilesAndDatesRaise) {
  auto fichierAvec = [&](const QString& ADebut, const QString& AFin) {
    return Ecrire(QStringLiteral("<calendrier><zone libelle=\"A\">"
                                 "<vacances debut=\"2024-07-06\" fin=\"2024-09-02\"/>"
                                 "<vacances debut=\"%1\" fin=\"%2\"/>"
                                 "<vacances debut=\"2025-07-05\" fin=\"2025-09-01\"/>"
                                 "</zone></calendrier>")
                      .arg(ADebut, AFin)
                      .toUtf8());
  };
  const std::pair<QString, QString> dates[] = {
      {"2024-1O-19", "2024-11-04"},  // a letter O
      {"+024-10-19", "2024-11-04"},  {"2024-10-19", " 2024-11-04"}, {"2024-10-19", ""},
      {"2024-10-19", "2024-13-04"},  // not a month
      {"2024-10-19", "2024-11-31"},  // not a day
  };
  for (const auto& [debut, fin] : dates) {
    const QString fichier = fichierAvec(debut, fin);
    EXPECT_THROW(Recuperer(ZoneA, EncodeDate(2024, 9, 1), TDateTime(), fichier), EConvertError)
        << debut.toStdString() << " " << fin.toStdString();
  }
  EXPECT_THROW(Recuperer(ZoneA, EncodeDate(2024, 9, 1), TDateTime(), Ecrire("<calendrier><zone")), EErreurXML);
  // Neither the DTD nor the external entity is loaded: the date never reads
  // from the other file.
  const QString secret = Ecrire("2024-11-04", QStringLiteral("secret.txt"));
  const QByteArray entite = "<?xml version=\"1.0\"?><!DOCTYPE calendrier [<!ENTITY f SYSTEM \"file://" +
                            secret.toUtf8() +
                            "\">]><calendrier><zone libelle=\"A\">"
                            "<vacances debut=\"2024-07-06\" fin=\"2024-09-02\"/>"
                            "<vacances debut=\"2024-10-19\" fin=\"&f;\"/>"
                            "<vacances debut=\"2025-07-05\" fin=\"2025-09-01\"/></zone></calendrier>";
  EXPECT_THROW(Recuperer(ZoneA, EncodeDate(2024, 9, 1), TDateTime(), Ecrire(entite)), Exception);
}

TEST_F(RecuperateurVacances, InstallationFileInTheDataFolder) {
  TConfigurationFichierExterneTAV::DefinirRepertoireDonneesInstallation(Dossier.path());
  auto fin = Finally([] { TConfigurationFichierExterneTAV::DefinirRepertoireDonneesInstallation({}); });
  EXPECT_EQ(TRecuperateurDatesAnneeScolaireZone::FichierVacancesInstallation(), Dossier.filePath("vacances.xml"));
  Owned<TRecuperateurDatesAnneeScolaireZone> r(
      Create<TRecuperateurDatesAnneeScolaireZone>(ZoneA, EncodeDate(2024, 9, 1), EncodeDate(2025, 8, 31)));
  EXPECT_FALSE(r->LesVacancesScolairesSontDefinies());
  Ecrire(cFichierMetropole);
  r.reset(Create<TRecuperateurDatesAnneeScolaireZone>(ZoneA, EncodeDate(2024, 9, 1), EncodeDate(2025, 8, 31)));
  EXPECT_EQ(r->GetDateDebutAnneeScolaire(), EncodeDate(2024, 9, 2));
}
