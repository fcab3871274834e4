#include <gtest/gtest.h>

#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_ModificationRessource.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;
using enum TypeGenreCauseAnnulation;
using enum TypeCauseAnnulationCours;
using enum TypeGenreModificationRessource;

TypeGenresRessource Genres(std::initializer_list<TypeGenreRessource> AGenres) {
  TypeGenresRessource r;
  for (TypeGenreRessource g : AGenres) r.Inclure(g);
  return r;
}

struct TAnnulationsCoursTest : ::testing::Test {
  TAnnulationsCoursTest() {
    R.Genres->Definir(TypeInfo<TypeGenreCauseAnnulation>(), {nullptr, nullptr, nullptr, Absences.get()});
    R.Genres->Definir(TypeInfo<TypeGenreRessourceEx>(),
                      {R.Professeurs.get(), R.Groupes.get(), R.Classes.get(), R.Parties.get(), R.Salles.get(),
                       Eleves.get(), Responsables.get()});
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Absences.get(), Annulations.get(),
                                                                          Modifications.get()})
      R.Brancher(t);
    TypeMotifAbsenceRessource m = Motifs->NouvelArticle();
    m.Libelle = QStringLiteral("Maladie");
    Maladie = Creer(Motifs.get(), m);
    m.Libelle = QStringLiteral("Sortie");
    Sortie = Creer(Motifs.get(), m);
    P1 = R.Prof("DUPONT");
    P2 = R.Prof("MARTIN");
    C1 = R.Classe("6A");
    for (uint32_t& c : Cours) c = R.Cours.NouveauCours();
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t ADebut = 1) {
    TypeAbsenceRessource a = Absences->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = ADebut + 10;
    return Creer(Absences.get(), a);
  }
  uint32_t Annulation(uint32_t ACours, TypeGenreCauseAnnulation AGenre, uint32_t ACause, const TypeDomaine& ADomaine) {
    return Creer(Annulations.get(), TypeAnnulationCours{0, ACours, AGenre, ACause, ADomaine});
  }
  // An article of that kind at the next number, its own references unchecked.
  template <class Xi>
  static uint32_t Ajouter(Xi* ATable) {
    typename Xi::TTypeArticle a{};
    a.Ident = ATable->GetIdentValide();
    return ATable->CreerArticle(a);
  }

  TTablesRessources R;
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiResponsable> Responsables{TXiResponsable::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiMotifAbsenceRessource> Motifs{TXiMotifAbsenceRessource::CreerTableIndexee()};
  Owned<TXiAbsenceRessource> Absences{
      TXiAbsenceRessource::CreerTableIndexee(R.Classes.get(), Motifs.get(), R.Professeurs.get())};
  Owned<TXiAnnulationCours> Annulations{TXiAnnulationCours::CreerTableIndexee(Absences.get(), R.Cours.Cours.get())};
  Owned<TXiModificationRessource> Modifications{TXiModificationRessource::CreerTableIndexee(
      R.Classes.get(), Eleves.get(), R.Groupes.get(), R.Parties.get(), R.Professeurs.get(), Responsables.get(),
      R.Salles.get())};
  uint32_t Maladie = 0, Sortie = 0, P1 = 0, P2 = 0, C1 = 0;
  uint32_t Cours[3]{};
};

TEST_F(TAnnulationsCoursTest, UneTableVideNAnnuleRien) {
  const TypeDomaine tout = TypeDomaine().InclureIntervalle(1, 52);
  EXPECT_TRUE(Annulations->NumerosArticlesDeCoursNumero(Cours[0]).empty());
  EXPECT_TRUE(Annulations->NumerosArticlesSurDomaine(tout).empty());
  EXPECT_TRUE(Annulations->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(Cours[0], tout, Genres({Professeur})).empty());
  EXPECT_FALSE(Annulations->LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(Cours[0], tout, Classe));
  EXPECT_TRUE(Annulations->DomaineAnnulationPourCause(Cours[0], gcaManuelle, 0).EstVide());
  EXPECT_TRUE(Annulations->DomaineAnnulationDirecteDeCoursNumero(Cours[0], TypeCausesAnnulationCours{}.Inclure(cacAbsence))
                  .EstVide());
  EXPECT_TRUE(Annulations->NumerosCoursDueAAbsenceNumero(1).empty());
  EXPECT_EQ(TXiAnnulationCours::GetAbsenceCauseAnnulation(gcaManuelle, 7), 0u);
  EXPECT_EQ(TXiAnnulationCours::GetAbsenceCauseAnnulation(gcaAbsence, 7), 7u);
  EXPECT_THROW((void)Annulations->LAnnulationCoursNumeroEstDueAUneAbsence(1), EExceptionArticleInexistant);
}

TEST_F(TAnnulationsCoursTest, LeFiltreDesCausesChoisitSesGenres) {
  const uint32_t absence = Absence(Professeur, P1, Maladie);
  const uint32_t c = Cours[0];
  Annulation(c, gcaTemporaire, 0, TypeDomaine{1});
  Annulation(c, gcaPourFairePlace, 0, TypeDomaine{2});
  Annulation(c, gcaManuelle, 0, TypeDomaine{3});
  Annulation(c, gcaAbsence, absence, TypeDomaine{4, 5});
  Annulation(Cours[1], gcaManuelle, 0, TypeDomaine{9});  // another course's

  struct TCas {
    std::initializer_list<TypeCauseAnnulationCours> Filtre;
    TypeDomaine Attendu;
  };
  const TCas cas[] = {
      {{}, TypeDomaine()},
      {{cacTemporaire}, TypeDomaine{1}},
      {{cacPourFairePlace}, TypeDomaine{2}},
      {{cacManuelle}, TypeDomaine{3}},
      {{cacAbsence}, TypeDomaine{4, 5}},
      {{cacSubstitut}, TypeDomaine()},
      {{cacSessionConseil}, TypeDomaine()},
      {{cacConseilDeClasse}, TypeDomaine()},
      {{cacJourFerie}, TypeDomaine()},
      {{cacSubstitut, cacSessionConseil, cacConseilDeClasse, cacJourFerie}, TypeDomaine()},
      {{cacManuelle, cacJourFerie, cacAbsence}, TypeDomaine{3, 4, 5}},
      {{cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire}, TypeDomaine{1, 2, 3, 4, 5}},
  };
  for (const TCas& k : cas) {
    TypeCausesAnnulationCours filtre;
    for (TypeCauseAnnulationCours f : k.Filtre) filtre.Inclure(f);
    SCOPED_TRACE(filtre.ToString().toStdString());
    EXPECT_EQ(Annulations->DomaineAnnulationDirecteDeCoursNumero(c, filtre), k.Attendu);
  }
  EXPECT_EQ(Annulations->DomaineAnnulationPourCauseAbsenceDeCoursNumero(c), (TypeDomaine{4, 5}));
  EXPECT_EQ(Annulations->DomaineAnnulationPourCause(c, gcaAbsence, absence), (TypeDomaine{4, 5}));
  EXPECT_TRUE(Annulations->DomaineAnnulationPourCause(c, gcaAbsence, absence + 1).EstVide());
}

TEST_F(TAnnulationsCoursTest, LesAbsencesQuiAnnulentUnCours) {
  const uint32_t p1 = Absence(Professeur, P1, Maladie);
  const uint32_t p2 = Absence(Professeur, P2, Sortie);
  const uint32_t classe = Absence(Classe, C1, Sortie);
  const uint32_t p1Bis = Absence(Professeur, P1, Sortie, 50);
  const auto [c0, c1, c2] = Cours;
  const uint32_t a1 = Annulation(c1, gcaAbsence, classe, TypeDomaine{10});
  const uint32_t a2 = Annulation(c0, gcaAbsence, p2, TypeDomaine{10, 11});
  const uint32_t a3 = Annulation(c0, gcaAbsence, p1, TypeDomaine{12});
  const uint32_t a4 = Annulation(c0, gcaAbsence, classe, TypeDomaine{10});
  const uint32_t a5 = Annulation(c0, gcaManuelle, 0, TypeDomaine{10});
  const uint32_t a6 = Annulation(c2, gcaAbsence, p1Bis, TypeDomaine{30});
  EXPECT_EQ(Annulation(c0, gcaAbsence, p1, TypeDomaine{40}), 0u);  // one article per course and cause

  const TypeDomaine semaine10{10}, semaine12{12};
  // index order: kind, then cause number; a cancellation whose weeks miss the domain is ignored
  EXPECT_EQ(Annulations->NumerosArticlesDeCoursNumero(c0), (TCardinalDynArray{a5, a3, a2, a4}));
  EXPECT_EQ(Annulations->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(c0, semaine10, Genres({Professeur, Classe})),
            (TCardinalDynArray{p2, classe}));
  EXPECT_EQ(Annulations->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(c0, semaine10, Genres({Salle})),
            TCardinalDynArray{});
  EXPECT_EQ(Annulations->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(c0, semaine10 + semaine12, Professeur, 0),
            (TCardinalDynArray{p1, p2}));
  EXPECT_EQ(Annulations->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(c0, semaine10 + semaine12, Professeur, P1),
            (TCardinalDynArray{p1}));
  EXPECT_TRUE(Annulations->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(c0, semaine10, Professeur, P1).empty());
  // a kind beyond the enumeration is in no set
  EXPECT_TRUE(
      Annulations->ListeAbsencesDuGenrePourCoursAnnuleSurDomaine(c0, semaine10, TypeGenreRessource(7), 0).empty());
  EXPECT_TRUE(Annulations->LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(c0, semaine12, Professeur));
  EXPECT_FALSE(Annulations->LeCoursNumeroEstAnnuleSurLeDomaineParUneAbsenceDeRessourceDuGenre(c0, semaine12, Classe));

  EXPECT_EQ(Annulations->NumerosArticlesPourAbsenceDuGenreNumero(semaine10, Classe, 0, 0), (TCardinalDynArray{a4, a1}));
  EXPECT_EQ(Annulations->NumerosArticlesPourAbsenceDuGenreNumero(semaine10, Classe, 0, c1), (TCardinalDynArray{a1}));
  EXPECT_EQ(Annulations->NumerosArticlesPourAbsenceDuGenreNumero(TypeDomaine().InclureIntervalle(1, 52), Professeur,
                                                                 P1, 0),
            (TCardinalDynArray{a3, a6}));
  EXPECT_TRUE(Annulations->NumerosArticlesPourAbsenceDuGenreNumero(TypeDomaine{20}, Professeur, 0, 0).empty());
  EXPECT_EQ(Annulations->NumerosArticlesSurDomaine(semaine10), (TCardinalDynArray{a5, a2, a4, a1}));

  // the reverse lookups: by a scan (creation order), through the cause index
  EXPECT_EQ(Annulations->NumerosArticlesDueAAbsenceNumero(classe), (TCardinalDynArray{a1, a4}));
  EXPECT_EQ(Annulations->NumerosCoursDueAAbsenceNumero(classe), (TCardinalDynArray{c1, c0}));
  EXPECT_EQ(Annulations->NumerosArticlesDeCauseAnnulationNumero(classe), (TCardinalDynArray{a1, a4}));
  EXPECT_TRUE(Annulations->NumerosArticlesDeCauseAnnulationNumero(0).empty());  // the manual one names nothing
  // once per cancellation: c0 by p2 and by the class, c1 and c2
  EXPECT_EQ(Annulations->NumerosCoursAnnulesParAbsenceDeMotifNumero(Sortie), (TCardinalDynArray{c1, c0, c0, c2}));
  EXPECT_EQ(Annulations->NumerosCoursAnnulesParAbsenceDeMotifNumero(Maladie), (TCardinalDynArray{c0}));
  EXPECT_TRUE(Annulations->LAnnulationCoursNumeroEstDueAUneAbsence(a2));
  EXPECT_FALSE(Annulations->LAnnulationCoursNumeroEstDueAUneAbsence(a5));
}

TEST_F(TAnnulationsCoursTest, ReferencesDesAnnulations) {
  const uint32_t absence = Absence(Classe, C1, Maladie);
  EXPECT_THROW(Annulation(0, gcaManuelle, 0, TypeDomaine{1}), EExceptionReferencementInvalide);
  EXPECT_THROW(Annulation(999, gcaManuelle, 0, TypeDomaine{1}), EExceptionReferencementInvalide);
  EXPECT_THROW(Annulation(Cours[0], gcaAbsence, absence + 1, TypeDomaine{1}), EExceptionReferencementInvalide);
  // the other kinds have no table behind their number
  EXPECT_NE(Annulation(Cours[0], gcaTemporaire, 5, TypeDomaine{1}), 0u);
  const uint32_t a = Annulation(Cours[0], gcaAbsence, absence, TypeDomaine{1});
  EXPECT_THROW(Absences->DetruireCS(absence), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Cours.Cours->DetruireCS(Cours[0]), EExceptionReferencementArticleSurSuppression);
  Annulations->DetruireCS(a);
  EXPECT_NO_THROW(Absences->DetruireCS(absence));
  // an absence cause may be 0 (the reference allows it): it names no absence,
  // and the queries reading absences pass it over instead of failing
  const uint32_t sansAbsence = Annulation(Cours[1], gcaAbsence, 0, TypeDomaine{1});
  ASSERT_NE(sansAbsence, 0u);
  const TypeDomaine tout = TypeDomaine().InclureIntervalle(1, 52);
  EXPECT_TRUE(Annulations->LAnnulationCoursNumeroEstDueAUneAbsence(sansAbsence));
  EXPECT_TRUE(Annulations->ListeAbsencesDeGenresPourCoursAnnuleSurDomaine(Cours[1], tout, Genres({Classe})).empty());
  EXPECT_TRUE(Annulations->NumerosArticlesPourAbsenceDuGenreNumero(tout, Classe, 0, 0).empty());
  EXPECT_TRUE(Annulations->NumerosCoursAnnulesParAbsenceDeMotifNumero(Maladie).empty());
  EXPECT_EQ(Annulations->DomaineAnnulationPourCauseAbsenceDeCoursNumero(Cours[1]), TypeDomaine{1});
}

TEST_F(TAnnulationsCoursTest, CinquanteDeuxDatesDeModificationParRessource) {
  const uint32_t eleve = Ajouter(Eleves.get()), responsable = Ajouter(Responsables.get());
  TypeModificationRessource m = Modifications->NouvelArticle();
  EXPECT_EQ(sizeof(m.DatesModification) / sizeof(TDateTime), 52u);
  for (int w = 1; w <= 52; ++w) EXPECT_EQ(m.DatesModification[w], TDateTime());
  for (int w : {0, -1, 53}) EXPECT_THROW((void)m.DatesModification[w], ERangeError);
  EXPECT_EQ(TypeInfo<TypeModificationRessource>()->Fields[4].Type->Name, std::string("TypeDatesParSemaine"));
  m.GenreRessource = TypeGenreRessourceEx::greEleve;
  m.NumeroRessource = eleve;
  m.DatesModification[1] = TDateTime(46000.5);
  m.DatesModification[52] = TDateTime(46100.25);
  const uint32_t kvo = Creer(Modifications.get(), m);
  m.GenreModification = gmrKvoActualise;
  const uint32_t actualise = Creer(Modifications.get(), m);
  EXPECT_EQ(Creer(Modifications.get(), m), 0u);  // one article per resource and kind of stamp
  const TypeModificationRessource lu = Modifications->Get(kvo);
  EXPECT_EQ(lu.DatesModification[1], TDateTime(46000.5));
  EXPECT_EQ(lu.DatesModification[52], TDateTime(46100.25));
  EXPECT_EQ(lu.DatesModification[2], TDateTime());

  m.GenreRessource = TypeGenreRessourceEx::greResponsable;
  m.NumeroRessource = responsable;
  const uint32_t deResponsable = Creer(Modifications.get(), m);
  EXPECT_EQ(Modifications->NumerosArticlesDeRessourceNumeroEtGenre(eleve, TypeGenreRessourceEx::greEleve),
            (TCardinalDynArray{kvo, actualise}));
  EXPECT_EQ(Modifications->NumeroArticleDeGenreModificationEtRessource(TypeGenreRessourceEx::greResponsable,
                                                                        responsable, gmrKvoActualise),
            deResponsable);
  EXPECT_EQ(Modifications->NumeroArticleDeGenreModificationEtRessource(TypeGenreRessourceEx::greResponsable,
                                                                        responsable, gmrKvo),
            0u);
  // the resource must exist in the table of its kind
  m.GenreRessource = TypeGenreRessourceEx::greSalle;
  EXPECT_THROW((void)Creer(Modifications.get(), m), EExceptionReferencementInvalide);
  m.GenreRessource = TypeGenreRessourceEx::greProfesseur;
  m.NumeroRessource = 0;
  EXPECT_THROW((void)Creer(Modifications.get(), m), EExceptionReferencementInvalide);
  EXPECT_THROW(Eleves->DetruireCS(eleve), EExceptionReferencementArticleSurSuppression);
}

}  // namespace

#include "tests/data/tables/BaseXiKvoFixture.h"

namespace {

// In the timetable base: each table after those it names, and the kind
// registry sends an absence cause to the absences table.
TEST(BaseKvoAbsences, OrdreEtRegistreDesCauses) {
  Owned<TBaseXiKvoTest> base{Create<TBaseXiKvoTest>()};
  const auto& ordre = base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  auto* absences = base->Table<TXiAbsenceRessource>();
  auto* annulations = base->Table<TXiAnnulationCours>();
  EXPECT_LT(rang(base->Table<TXiMotifAbsenceRessource>()), rang(absences));
  EXPECT_LT(rang(absences), rang(base->Table<TXiRelationAbsenceProf>()));
  EXPECT_LT(rang(base->Table<TXiCours>()), rang(annulations));
  EXPECT_LT(rang(absences), rang(annulations));
  EXPECT_EQ(base->InfoParGenre()->Tables(TypeInfo<TypeGenreCauseAnnulation>()),
            (std::vector<TXiClientServeur_*>{nullptr, nullptr, nullptr, absences}));
  EXPECT_EQ(base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessourceEx>()).at(4), base->Table<TXiSalle>());

  // a course and an absence loaded as the stored tables load them
  TypeCours c{};
  c.Ident = base->Table<TXiCours>()->GetIdentValide();
  const uint32_t cours = base->Table<TXiCours>()->CreerArticle(c);
  TypeAbsenceRessource a{};
  a.Ident = absences->GetIdentValide();
  const uint32_t absence = absences->CreerArticle(a);
  ASSERT_NE(cours * absence, 0u);
  EXPECT_THROW((void)Creer(annulations, TypeAnnulationCours{0, cours, gcaAbsence, absence + 1, TypeDomaine{1}}),
               EExceptionReferencementInvalide);
  EXPECT_NE(Creer(annulations, TypeAnnulationCours{0, cours, gcaManuelle, absence + 1, TypeDomaine{1}}), 0u);
  EXPECT_NE(Creer(annulations, TypeAnnulationCours{0, cours, gcaAbsence, absence, TypeDomaine{1}}), 0u);
  EXPECT_THROW(absences->DetruireCS(absence), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
