#include <gtest/gtest.h>

#include "tests/data/tables/TablesCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TCoursTest : ::testing::Test {
  TTablesCours T;
  TXiCours* Cours() { return T.Cours.get(); }
  void Etat(uint32_t ANumero, TypeEtatCours AEtat, uint32_t APlace) {
    TypeCours c = Cours()->Get(ANumero);
    c.Etat = AEtat;
    c.Place = APlace;
    ASSERT_TRUE(Cours()->ModifierArticle(ANumero, c));
  }
};

TEST_F(TCoursTest, UnNouveauCoursPrendLesArticlesIntegres) {
  const TypeCours c = Cours()->NouvelArticle();
  EXPECT_EQ(c.NumeroMatiere, T.Matieres->NumeroArticleVide());
  EXPECT_EQ(c.NumeroPonderation, T.Ponderations->NumeroPonderationNeutre());
  EXPECT_EQ(c.NumeroAlternance, T.Alternances->GetAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide));
  EXPECT_EQ(c.NumeroModalite, T.Modalites->NumeroCG());
  EXPECT_NE(c.NumeroModalite, 0u);
  EXPECT_EQ(c.StatutCours, TypeStatutCours::EnseignementNormal);
  EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
  EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
  EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineA);
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.StatusExportationQuirane, TypeStatusExportationQuirane::SWQ_ExporterNotation);
  EXPECT_EQ(c.ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Aucun);
  // references that refuse 0
  TypeCours sansMatiere = c;
  sansMatiere.NumeroMatiere = 0;
  EXPECT_THROW((void)Cours()->CreerCS(sansMatiere), EExceptionReferencementInvalide);
}

TEST_F(TCoursTest, PlaceVraieEtEtatDUnFils) {
  const uint32_t pere = T.NouveauCours();
  const uint32_t fils = T.Fils(pere, 2, 1);
  Etat(fils, TypeEtatCours::Impose, 2);
  Etat(pere, TypeEtatCours::Pose, 10);
  EXPECT_EQ(Cours()->PlaceVraie(fils), 12u);
  EXPECT_EQ(Cours()->EtatCours(fils), TypeEtatCours::Pose);
  Etat(pere, TypeEtatCours::APoser, 10);
  EXPECT_EQ(Cours()->PlaceVraie(fils), 10u);
  EXPECT_EQ(Cours()->EtatCours(fils), TypeEtatCours::APoser);
  EXPECT_EQ(Cours()->PlaceVraieEtDuree(fils).Place, 10u);
  EXPECT_EQ(Cours()->PlaceVraieEtDuree(999), PlaceEtDureeVide());
  EXPECT_EQ(Cours()->EtatCours(999), TypeEtatCours::EnEchec);
  EXPECT_THROW(Cours()->PlaceVraie(999), EExceptionArticleInexistant);
  EXPECT_THROW(Cours()->NumeroPere(999), EExceptionArticleInexistant);
  EXPECT_THROW(Cours()->GetPere(pere), EExceptionArticleInexistant);  // no father
  EXPECT_EQ(Cours()->GetPere(fils).Place, 10u);
  EXPECT_FALSE(Cours()->EstPere(999));
  EXPECT_FALSE(Cours()->EstUnCoursFils(999));
  EXPECT_TRUE(Cours()->EstUnCoursFils(fils));
  // a son whose father number designates no course sits at its own place
  TypeCours orphelin = Cours()->Get(fils);
  orphelin.NumeroCoursPere = 777;
  EXPECT_EQ(Cours()->PlaceVraie(orphelin), 2u);
}

TEST_F(TCoursTest, UnePerenteEnBoucleEstUnEchec) {
  // written unguarded, as a damaged file would load them
  const uint32_t a = T.NouveauCours(), b = T.NouveauCours();
  for (auto [n, pere] : {std::pair{a, b}, std::pair{b, a}}) {
    TypeCours c = Cours()->Get(n);
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = pere;
    c.Etat = TypeEtatCours::Pose;
    ASSERT_TRUE(Cours()->ModifierArticle(n, c));
  }
  const uint32_t soi = T.NouveauCours();
  TypeCours c = Cours()->Get(soi);
  c.Parente = TypeParenteCours::CoursFils;
  c.NumeroCoursPere = soi;
  ASSERT_TRUE(Cours()->ModifierArticle(soi, c));
  EXPECT_EQ(Cours()->EtatCours(a), TypeEtatCours::EnEchec);
  EXPECT_EQ(Cours()->EtatCours(soi), TypeEtatCours::EnEchec);
}

TEST_F(TCoursTest, StatutsEtFils) {
  const uint32_t pere = T.NouveauCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t f1 = T.Fils(pere, 0, 1);
  const uint32_t annule = T.Fils(pere, 0, 1, TypeGenrePeriode::SemaineAB, TypeStatutCours::EnseignementAnnule);
  const uint32_t f2 = T.Fils(pere, 0, 1);
  EXPECT_EQ(Cours()->ListeFils(pere), (TCardinalDynArray{f1, f2}));
  EXPECT_EQ(Cours()->NombreFils(pere), 2u);
  EXPECT_EQ(Cours()->NombreCoursDeStatut(TypeStatutCours::EnseignementNormal), 1u);
  EXPECT_EQ(Cours()->NombreCoursDeStatut(TypeStatutCours::EnseignementAnnule), 0u);  // only a son
  EXPECT_EQ(Cours()->NombreCoursDeStatut(TypeStatutCours::ConseilDeClasse), 0u);
  EXPECT_EQ(Cours()->NumerosArticlesDeStatuts({TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementNormal})
                .size(),
            4u);
  EXPECT_EQ(Cours()->NumerosArticlesDeStatuts({TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementNormal})
                .front(),
            pere);  // ascending status, then index 6 (simple/father before sons)
  EXPECT_EQ(Cours()->ListeCoursAnnuels().Count(), 3);
  // index 2: the extracted courses first
  TypeCours c = Cours()->Get(f2);
  c.EstExtrait = true;
  ASSERT_TRUE(Cours()->ModifierArticle(f2, c));
  EXPECT_EQ(Cours()->ListeCoursAnnuels().GetItem(0), f2);
  EXPECT_EQ(Cours()->NumerosArticlesDeCoursPereNumero(pere), (TCardinalDynArray{f1, annule, f2}));
  // a father with sons cannot go
  EXPECT_THROW(Cours()->DetruireCS(pere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TCoursTest, FreresVoisins) {
  using enum TypeGenrePeriode;
  const uint32_t pere = T.NouveauCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t a = T.Fils(pere, 2, 2, SemaineA);
  const uint32_t ab = T.Fils(pere, 3, 1, SemaineAB);
  const uint32_t a2 = T.Fils(pere, 0, 3, SemaineA);
  T.Fils(pere, 2, 2, SemaineB);   // other fortnight
  T.Fils(pere, 0, 2, SemaineA);   // ends just before
  T.Fils(pere, 4, 1, SemaineAB);  // starts just after
  EXPECT_EQ(Cours()->NumerosCoursFreresVoisins(a), (TCardinalDynArray{ab, a2}));
  EXPECT_TRUE(Cours()->NumerosCoursFreresVoisins(pere).empty());
  EXPECT_TRUE(Cours()->NumerosCoursFreresVoisins(999).empty());
}

TEST_F(TCoursTest, ChampsDifferents) {
  TypeCours a = Cours()->NouvelArticle();
  TypeCours b = a;
  b.VerrouJaune = true;
  b.ValeurTri1 = 7;
  b.DomaineCours = TypeDomaine::DepuisMot(a.DomaineCours.EnMot() | (uint64_t(1) << 53));  // week 53 bit
  EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(a, b).EstVide());
  b.Place = 4;
  b.DomainePotentiel.Inclure(3);
  b.DerniereModif = TDateTime(1.5);
  EXPECT_EQ(TXiCours::ChampsDifferentsEntreCours(a, b),
            (TypeChampsCours{TypeChampCours::chPlace, TypeChampCours::chDomainePotentiel,
                             TypeChampCours::chDerniereModif}));
}

TEST_F(TCoursTest, CompteurIdentifiantEtIdentifiants) {
  EXPECT_EQ(Cours()->FCompteurIdentifiant, 0u);
  Cours()->NourrirCompteurIdentifiant(8);
  Cours()->NourrirCompteurIdentifiant(3);
  EXPECT_EQ(Cours()->FCompteurIdentifiant, 8u);
  EXPECT_EQ(Cours()->GetNewCompteurIdentifiant(), 9u);
  const uint32_t a = T.NouveauCours([](TypeCours& c) { c.IdentifiantCours = 9; });
  T.NouveauCours([](TypeCours& c) { c.IdentifiantCours = 4; });
  const uint32_t b = T.NouveauCours([](TypeCours& c) { c.IdentifiantCours = 9; });
  EXPECT_EQ(Cours()->ListeCoursDIdentifiant(9), (TCardinalDynArray{a, b}));
}

TEST_F(TCoursTest, EchecsExtraitsEtMatieres) {
  const uint32_t m = T.Matiere("MATHS");
  auto extrait = [&](TypeEtatCours AEtat) {
    return T.NouveauCours([&](TypeCours& c) {
      c.EstExtrait = true;
      c.DansDomaine = true;
      c.Etat = AEtat;
      c.NumeroMatiere = m;
    });
  };
  const uint32_t impose = extrait(TypeEtatCours::Impose);
  EXPECT_FALSE(Cours()->IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace());
  const uint32_t echec = extrait(TypeEtatCours::EnEchec);
  T.NouveauCours([&](TypeCours& c) { c.NumeroMatiere = m; c.StatutCours = TypeStatutCours::EnseignementAnnule; });
  T.NouveauCours([](TypeCours& c) { c.Etat = TypeEtatCours::EnEchec; });  // not extracted
  EXPECT_TRUE(Cours()->IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace());
  EXPECT_EQ(Cours()->ListeDesEchecsDeCours().Items(), (std::vector<uint32_t>{echec}));
  EXPECT_EQ(Cours()->NumerosArticlesDeStatutNormalDeMatiereNumero(m), (TCardinalDynArray{impose, echec}));
  EXPECT_EQ(Cours()->NumerosArticlesDeMatiereNumero(m).size(), 3u);
}

TEST(PlaceEtDureeTest, OrdreEtEgalite) {
  const TypeDomaine d{1, 2};
  const TypePlaceEtDuree a = InitialiserPlaceEtDuree(3, 2, TypeGenrePeriode::SemaineA, d);
  TypePlaceEtDuree b = a;
  b.Domaine = TypeDomaine::DepuisMot(d.EnMot() | (uint64_t(1) << 54));
  EXPECT_TRUE(PlacesEtDureesEgales(a, b));
  EXPECT_EQ(ComparerPlacesEtDurees(a, b), 0);
  b.Duree = 1;
  b.Periode = TypeGenrePeriode::SemaineB;
  EXPECT_TRUE(PlaceEtDureeInferieure(a, b));  // the period before the duration
  EXPECT_EQ(PlaceEtDureeVide().Periode, TypeGenrePeriode::SemaineAB);
  const TypeEtatCours e = TypeEtatCours::Impose;
  EXPECT_EQ(TexteDeValeurEnumereeOuEnsemble(TypeInfo<TypeEtatCours>(), &e), QStringLiteral("Impose"));
  const TypeImpsMonoBloc s{TypeImpMonoBloc::TISC_Regroupement, TypeImpMonoBloc::TISC_Parties};
  EXPECT_EQ(TexteDeValeurEnumereeOuEnsemble(TypeInfo<TypeImpsMonoBloc>(), &s),
            QStringLiteral("[TISC_Regroupement, TISC_Parties]"));
  EXPECT_TRUE(MembresOntUnNom(TypeInfo<TypeImpsMonoBloc>(), &s));
  const uint8_t horsBornes = 9;
  EXPECT_FALSE(MembresOntUnNom(TypeInfo<TypeEtatCours>(), &horsBornes));
  EXPECT_EQ(TexteDeValeurEnumereeOuEnsemble(TypeInfo<uint32_t>(), &a.Place), QStringLiteral("Unknown type"));
}

TEST(RepartitionTest, ModesDeRepartition) {
  using enum TypeModeRepartition;
  TypeModeRepartitionCours m{};
  EXPECT_FALSE(ModeRepartitionCoursDeModeRepartition(Aucun, m));
  EXPECT_EQ(m, TypeModeRepartitionCours::rModeRepartitionStd);
  EXPECT_TRUE(ModeRepartitionCoursDeModeRepartition(QUnProf, m));
  EXPECT_EQ(m, TypeModeRepartitionCours::rModeRepartitionQuinzaines);
  EXPECT_EQ(ModeRepartitionDeModeRepartitionCours(TypeModeRepartitionCours::rModeRepartitionQuelconque), Personnalise);
  EXPECT_EQ(VerrouDEtatCours(TypeEtatCours::Impose), TypeVerrou::VerrouilleMemePlace);
  EXPECT_EQ(VerrouDEtatCours(TypeEtatCours::Pose), TypeVerrou::NonVerrouille);
}

}  // namespace
