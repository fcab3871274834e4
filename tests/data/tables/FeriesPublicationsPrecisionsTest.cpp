#include <gtest/gtest.h>

#include "data/tables/TableKVO_JourFerie.h"
#include "data/tables/TableKVO_Publication.h"
#include "data/tables/TableKVO_SaisiePrecision.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// --- holidays

struct TJoursFeriesTest : ::testing::Test {
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin) { return Creer(Feries.get(), TypeJourFerie{0, ADebut, AFin}); }

  Owned<TXiJourFerie> Feries{TXiJourFerie::CreerTableIndexee()};
};

TEST_F(TJoursFeriesTest, BornesIncluses) {
  EXPECT_FALSE(Feries->CEstUnFerie(EncodeDate(2026, 11, 11)));  // empty table
  const TDateTime armistice = EncodeDate(2026, 11, 11);
  const TDateTime toussaintDebut = EncodeDate(2026, 10, 17), toussaintFin = EncodeDate(2026, 11, 1);
  // created out of date order: the walk follows the starts
  const uint32_t un = Ferie(armistice, armistice), toussaint = Ferie(toussaintDebut, toussaintFin);
  ASSERT_NE(un, 0u);
  ASSERT_NE(toussaint, 0u);
  const TDateTime midi = EncodeTime(12, 0, 0, 0);
  const double seconde = 1.0 / 86400;
  const struct {
    TDateTime Date;
    uint32_t Attendu;
  } cas[] = {
      {armistice, un},                        // a one-day span holds its midnight
      {armistice + midi, 0},                  // but not a later time of that day
      {armistice - seconde, 0},               //
      {toussaintDebut, toussaint},            //
      {toussaintDebut - seconde, 0},          //
      {toussaintFin, toussaint},              // its last date-time
      {toussaintFin + seconde, 0},            // and not the next one
      {EncodeDate(2026, 10, 25) + midi, toussaint},
      {TDateTime(), 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Date.Value);
    EXPECT_EQ(Feries->GetNumeroJourFerieAyantLaDate(c.Date), c.Attendu);
    EXPECT_EQ(Feries->CEstUnFerie(c.Date), c.Attendu != 0);
  }
  EXPECT_EQ(Feries->NumeroArticleDeDateDebut(toussaintDebut), toussaint);
  EXPECT_EQ(Feries->NumeroArticleDeDateDebut(toussaintDebut + midi), 0u);
}

TEST_F(TJoursFeriesTest, ChevauchementsEtDebutsUniques) {
  const TDateTime d = EncodeDate(2027, 2, 1);
  const uint32_t tard = Ferie(d + 5, d + 20), tot = Ferie(d, d + 10), interieur = Ferie(d + 6, d + 7);
  ASSERT_NE(tard * tot * interieur, 0u);
  EXPECT_EQ(Feries->GetNumeroJourFerieAyantLaDate(d + 6), tot);  // in all three: the earliest start
  EXPECT_EQ(Feries->GetNumeroJourFerieAyantLaDate(d + 15), tard);
  // a span whose end is before its start holds nothing, and hides nothing
  ASSERT_NE(Ferie(d + 4, d + 3), 0u);
  EXPECT_EQ(Feries->GetNumeroJourFerieAyantLaDate(d + 4), tot);
  // two spans never start on the same date-time
  EXPECT_EQ(Ferie(d, d + 1), 0u);
  EXPECT_NE(Ferie(d + EncodeTime(8, 0, 0, 0), d + 1), 0u);
}

// --- publications

struct TPublicationsTest : ::testing::Test {
  TPublicationsTest() {
    R.Genres->Definir(TypeInfo<TypeGenreRessourceEx>(),
                      {R.Professeurs.get(), R.Groupes.get(), R.Classes.get(), R.Parties.get(), R.Salles.get(),
                       Eleves.get(), Responsables.get()});
    R.Brancher(Publications.get());
    Calendrier = Creer(R.Cours.Calendriers.get(), R.Cours.Calendriers->NouvelArticle());
  }
  TypePublication Publication(TypeGenreRessourceEx AGenre, uint32_t ARessource, uint32_t ACalendrier = 0,
                              TypeGenrePublication AGenrePublication = TypeGenrePublication::gpKvoHTML) {
    TypePublication p = Publications->NouvelArticle();
    p.GenreRessource = AGenre;
    p.NumeroRessource = ARessource;
    p.NumeroCalendrier = ACalendrier;
    p.GenrePublication = AGenrePublication;
    return p;
  }
  uint32_t Publier(TypeGenreRessourceEx AGenre, uint32_t ARessource, uint32_t ACalendrier = 0,
                   TypeGenrePublication AGenrePublication = TypeGenrePublication::gpKvoHTML) {
    return Creer(Publications.get(), Publication(AGenre, ARessource, ACalendrier, AGenrePublication));
  }

  TTablesRessources R;
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiResponsable> Responsables{TXiResponsable::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiPublication> Publications{TXiPublication::CreerTableIndexee(
      R.Cours.Calendriers.get(), R.Classes.get(), Eleves.get(), R.Groupes.get(), R.Parties.get(), R.Professeurs.get(),
      Responsables.get(), R.Salles.get())};
  uint32_t Calendrier = 0;
};

TEST_F(TPublicationsTest, CinquanteDeuxDatesJamaisPubliees) {
  TypePublication p = Publication(TypeGenreRessourceEx::greProfesseur, R.Prof("DUPONT"));
  for (int s = 1; s <= 52; ++s) EXPECT_EQ(p.DatesPublication[s], TDateTime()) << s;
  EXPECT_THROW(p.DatesPublication[0], ERangeError);
  EXPECT_THROW(p.DatesPublication[53], ERangeError);
  const TDateTime quand = EncodeDate(2026, 12, 17) + EncodeTime(9, 30, 0, 0);
  p.DatesPublication[1] = quand;
  p.DatesPublication[52] = quand + 7;
  const uint32_t n = Creer(Publications.get(), p);
  ASSERT_NE(n, 0u);
  const TypePublication lu = Publications->Get(n);
  EXPECT_EQ(lu.DatesPublication[1], quand);
  EXPECT_EQ(lu.DatesPublication[52], quand + 7);
  EXPECT_EQ(lu.DatesPublication[2], TDateTime());
}

TEST_F(TPublicationsTest, UneParGenreDePublicationRessourceEtCalendrier) {
  using enum TypeGenreRessourceEx;
  using enum TypeGenrePublication;
  const uint32_t prof = R.Prof("DUPONT"), salle = R.Salle("101");
  ASSERT_EQ(prof, salle);
  const uint32_t a = Publier(greProfesseur, prof), b = Publier(greProfesseur, prof, Calendrier),
                 c = Publier(greSalle, salle), d = Publier(greProfesseur, prof, 0, gpKvoImpression);
  ASSERT_NE(a * b * c * d, 0u);
  EXPECT_EQ(Publier(greProfesseur, prof), 0u);
  EXPECT_EQ(Publications->NumeroArticleDeGenrePublicationRessourceEtCalendrier(gpKvoHTML, greProfesseur, prof,
                                                                               Calendrier),
            b);
  EXPECT_EQ(Publications->NumeroArticleDeGenrePublicationRessourceEtCalendrier(gpKvoActualiseHTML, greProfesseur,
                                                                               prof, 0),
            0u);
  EXPECT_EQ(Publications->NumerosArticlesDeRessourceNumeroEtGenre(prof, greProfesseur), (TCardinalDynArray{a, b, d}));
  EXPECT_EQ(Publications->NumerosArticlesDeRessourceNumeroEtGenre(salle, greSalle), (TCardinalDynArray{c}));
  EXPECT_EQ(Publications->NumerosArticlesDeCalendrierNumero(Calendrier), (TCardinalDynArray{b}));
  EXPECT_EQ(Publications->NumerosArticlesDeCalendrierNumero(0), (TCardinalDynArray{a, c, d}));
}

TEST_F(TPublicationsTest, LaRessourceEstChercheeDansLaTableDeSonGenre) {
  using enum TypeGenreRessourceEx;
  TypeEleve e = Eleves->NouvelArticle();
  e.Nom = QStringLiteral("MARTIN");
  TypeResponsable r = Responsables->NouvelArticle();
  r.Nom = QStringLiteral("MARTIN");
  const uint32_t classe = R.Classe("6A");
  const struct {
    TypeGenreRessourceEx Genre;
    uint32_t Ressource;
    TXiClientServeur_* Table;
  } cas[] = {{greProfesseur, R.Prof("DUPONT"), R.Professeurs.get()},
             {greGroupe, R.Groupe("G"), R.Groupes.get()},
             {greClasse, classe, R.Classes.get()},
             {grePartieDivision, R.Partie(classe, "6A1"), R.Parties.get()},
             {greSalle, R.Salle("101"), R.Salles.get()},
             {greEleve, Creer(Eleves.get(), e), Eleves.get()},
             {greResponsable, Creer(Responsables.get(), r), Responsables.get()}};
  for (const auto& c : cas) {
    SCOPED_TRACE(EnumTraits<TypeGenreRessourceEx>::Nom(c.Genre).toStdString());
    ASSERT_NE(c.Ressource, 0u);
    ASSERT_NE(Publier(c.Genre, c.Ressource, Calendrier), 0u);
    EXPECT_THROW(Publier(c.Genre, c.Table->NumeroMax() + 1), EExceptionReferencementInvalide);
    EXPECT_THROW(Publier(c.Genre, 0), EExceptionReferencementInvalide);
    EXPECT_TRUE(c.Table->ArticleEstReference(c.Ressource));
  }
  EXPECT_THROW(Publier(greProfesseur, cas[0].Ressource, Calendrier + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(R.Professeurs->DetruireCS(cas[0].Ressource), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Cours.Calendriers->DetruireCS(Calendrier), EExceptionReferencementArticleSurSuppression);
  // a kind byte beyond the members: checked against no table
  EXPECT_NE(Publier(TypeGenreRessourceEx(7), 4242), 0u);
  EXPECT_NE(Publier(TypeGenreRessourceEx(255), 4242), 0u);
}

// --- precision entries

struct TSaisiesPrecisionTest : ::testing::Test {
  TSaisiesPrecisionTest() {
    R.Brancher(Saisies.get());
    TypeRelationCoursRessource l = Liens->NouvelArticle();
    l.NumeroCours = R.Cours.NouveauCours();
    l.GenreRessource = TypeGenreRessource::Classe;
    l.NumeroRessource = R.Classe("6A");
    Lien = Creer(Liens.get(), l);
    l.NumeroRessource = R.Classe("6B");
    Lien2 = Creer(Liens.get(), l);
  }
  uint32_t Saisie(uint32_t ALien, int32_t AIndice) {
    TypeSaisiePrecision s = Saisies->NouvelArticle();
    s.NumeroRelationCoursRessource = ALien;
    s.IndiceGroupePrecision = AIndice;
    return Creer(Saisies.get(), s);
  }

  TTablesRessources R;
  Owned<TXiRelationCoursRessource> Liens{TXiRelationCoursRessource::CreerTableIndexee(
      R.Cours.Alternances.get(), R.Classes.get(), R.Cours.Cours.get(), R.Groupes.get(), R.Matieres, R.Parties.get(),
      R.Cours.Ponderations.get(), R.Professeurs.get(), R.Salles.get())};
  Owned<TXiSaisiePrecision> Saisies{TXiSaisiePrecision::CreerTableIndexee(
      R.Cours.Alternances.get(), R.Matieres, R.Partitions.get(), R.Cours.Ponderations.get(), Liens.get())};
  uint32_t Lien = 0, Lien2 = 0;
};

TEST_F(TSaisiesPrecisionTest, LesDefautsPassentLesReferencesAvecLesArticlesPreExistants) {
  const TypeSaisiePrecision s = Saisies->NouvelArticle();
  EXPECT_EQ(s.NumeroMatierePrecisee, R.Matieres->NumeroArticleVide());
  EXPECT_EQ(s.NumeroAlternancePrecisee,
            R.Cours.Alternances->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide));
  EXPECT_EQ(s.NumeroPonderationPrecisee, R.Cours.Ponderations->NumeroPonderationNeutre());
  EXPECT_NE(s.NumeroMatierePrecisee * s.NumeroAlternancePrecisee * s.NumeroPonderationPrecisee, 0u);
  EXPECT_EQ(s.NumeroRelationCoursRessource + s.NumeroPartitionImposee + uint32_t(s.IndiceGroupePrecision), 0u);
  EXPECT_EQ(s.FormePrecision, TypeFormePrecision::fpRessourcePrimaire);
  // the link must still be set
  EXPECT_THROW((void)Creer(Saisies.get(), s), EExceptionReferencementInvalide);
  EXPECT_NE(Saisie(Lien, 0), 0u);
}

TEST_F(TSaisiesPrecisionTest, UneSaisieParLienEtGroupe) {
  const uint32_t deux = Saisie(Lien, 2), moinsUn = Saisie(Lien, -1), zero = Saisie(Lien, 0), autre = Saisie(Lien2, 2);
  ASSERT_NE(deux * moinsUn * zero * autre, 0u);
  EXPECT_EQ(Saisie(Lien, 2), 0u);
  EXPECT_EQ(Saisies->NumeroArticleDeRelationCoursRessourceEtIndiceGroupe(Lien, -1), moinsUn);
  EXPECT_EQ(Saisies->NumeroArticleDeRelationCoursRessourceEtIndiceGroupe(Lien, 1), 0u);
  EXPECT_EQ(Saisies->NumerosArticlesDeRelationCoursRessourceNumero(Lien), (TCardinalDynArray{moinsUn, zero, deux}));
  EXPECT_TRUE(Saisies->NumerosArticlesDeRelationCoursRessourceNumero(Lien + Lien2).empty());
}

TEST_F(TSaisiesPrecisionTest, ReferencesEtParcours) {
  const uint32_t maths = R.Matiere("MATHS"), partition = Creer(R.Partitions.get(), TypePartition{});
  ASSERT_NE(partition, 0u);
  TypeSaisiePrecision s = Saisies->NouvelArticle();
  s.NumeroRelationCoursRessource = Lien;
  s.NumeroMatierePrecisee = maths;
  s.NumeroPartitionImposee = partition;
  s.FormePrecision = TypeFormePrecision::fpClassePartiePredefinie;
  s.NomGroupePrecise = QString(300, QLatin1Char('g'));  // cut to 255
  const uint32_t a = Creer(Saisies.get(), s);
  ASSERT_NE(a, 0u);
  EXPECT_EQ(QString(Saisies->Get(a).NomGroupePrecise).size(), 255);
  const uint32_t b = Saisie(Lien2, 0);
  EXPECT_EQ(Saisies->NumerosArticlesDeMatierePreciseeNumero(maths), (TCardinalDynArray{a}));
  EXPECT_EQ(Saisies->NumerosArticlesDePartitionImposeeNumero(partition), (TCardinalDynArray{a}));
  EXPECT_EQ(Saisies->NumerosArticlesDAlternancePreciseeNumero(s.NumeroAlternancePrecisee), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Saisies->NumerosArticlesDePonderationPreciseeNumero(s.NumeroPonderationPrecisee),
            (TCardinalDynArray{a, b}));
  // each reference refuses 0 (but the partition) and a missing article
  const std::pair<uint32_t TypeSaisiePrecision::*, bool> champs[] = {
      {&TypeSaisiePrecision::NumeroRelationCoursRessource, false}, {&TypeSaisiePrecision::NumeroMatierePrecisee, false},
      {&TypeSaisiePrecision::NumeroAlternancePrecisee, false},     {&TypeSaisiePrecision::NumeroPonderationPrecisee, false},
      {&TypeSaisiePrecision::NumeroPartitionImposee, true}};
  for (auto [champ, nul] : champs) {
    TypeSaisiePrecision t = Saisies->Get(a);
    t.*champ = 999;
    EXPECT_THROW(Saisies->ModifierCS(a, t), EExceptionReferencementInvalide);
    t.*champ = 0;
    if (nul) EXPECT_NO_THROW(Saisies->ModifierCS(a, t));
    else EXPECT_THROW(Saisies->ModifierCS(a, t), EExceptionReferencementInvalide);
  }
  // what an entry names is kept
  EXPECT_THROW(R.Matieres->DetruireCS(maths), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Liens->DetruireCS(Lien2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
