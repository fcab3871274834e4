#include <gtest/gtest.h>

#include "tests/data/tables/BaseXiKvoFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The placement rules, violations, attachments and forecast in the whole
// timetable base: made in the base's order, their kinds reach the tables the
// registry gives.
struct TBaseKvoReglesTest : ::testing::Test {
  template <class Xi>
  Xi* T() {
    return Base->Table<Xi>();
  }
  template <class Xi>
  uint32_t Charger(Xi* ATable, typename Xi::TTypeArticle AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  Owned<TBaseXiKvoTest> Base{Create<TBaseXiKvoTest>()};
};

TEST_F(TBaseKvoReglesTest, OrdreEtRegistre) {
  const auto& ordre = Base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  // class weights, subject constraints, availabilities, incompatible
  // teachers, relaxations, priorities, optimisation preferences
  const std::vector<TXiClientServeur_*> suite{
      T<TXiRelationClasseMatiere>(), T<TXiContrainteMatiereClasse>(), T<TXiDisponibilite>(),
      T<TXiRelationProfsIncompatibles>(), T<TXiRelationAssouplissementMatiereRessource>(),
      T<TXiPrioriteRessourceGroupeDeSalles>(), T<TXiPrefsOptim>()};
  for (std::size_t i = 1; i < suite.size(); ++i) EXPECT_LT(rang(suite[i - 1]), rang(suite[i])) << i;
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreArticleDispo>()),
            (std::vector<TXiClientServeur_*>{T<TXiProfesseur>(), T<TXiClasse>(), T<TXiSalle>(), T<TXiCours>()}));
}

TEST_F(TBaseKvoReglesTest, LesGenresDesignentLeursTables) {
  TypeProfesseur p = T<TXiProfesseur>()->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  const uint32_t prof = Charger(T<TXiProfesseur>(), p);
  TypeSalle s = T<TXiSalle>()->NouvelArticle();
  s.Nom = QStringLiteral("S1");
  const uint32_t salle = Charger(T<TXiSalle>(), s);
  TypeDisponibilite d{};
  d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
  d.NumeroArticle = salle;
  d.DomaineDisponibilite = TypeDomaine{1};
  ASSERT_NE(Charger(T<TXiDisponibilite>(), d), 0u);
  TypeViolation v{};
  v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
  v.FIdentite.FNumeroRessource = prof;
  v.FIdentite.FDiagnostic = TypeDiagnostic::DiagOccupe;
  ASSERT_NE(Charger(T<TXiViolation>(), v), 0u);
  EXPECT_THROW(T<TXiSalle>()->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiProfesseur>()->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  // a course of the number of the room is not held by the room's availability
  d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
  d.Ident = T<TXiDisponibilite>()->GetIdentValide();
  EXPECT_THROW((void)T<TXiDisponibilite>()->CreerCS(d), EExceptionReferencementInvalide);
  TypePoleDisciplinaire pole{};
  pole.Libelle = QStringLiteral("Sciences");
  pole.NumeroCoordinateur = 999;
  pole.Ident = T<TXiPoleDisciplinaire>()->GetIdentValide();
  EXPECT_THROW((void)T<TXiPoleDisciplinaire>()->CreerCS(pole), EExceptionReferencementInvalide);
}

}  // namespace
