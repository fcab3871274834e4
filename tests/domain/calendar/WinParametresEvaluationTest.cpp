#include "domain/calendar/WinParametresEvaluation.h"

#include <gtest/gtest.h>

#include "tests/domain/calendar/BaseCalendrier.h"

namespace kvo {
namespace {

using kvotest::Semaines;
using kvotest::UneSurDeux;

// 36 weeks alternating fortnight 1 (odd weeks) and fortnight 2 (even weeks).
class WinParametresEvaluationTest : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    TBaseCalendrier::SetUp();
    Frequences(UneSurDeux(1, 35), UneSurDeux(2, 36));
  }
  // The twins of weeks 1 to 52 that are not 0, as (week, twin).
  static std::vector<std::pair<int, uint32_t>> Jumelles() {
    std::vector<std::pair<int, uint32_t>> r;
    for (int w = 1; w <= 52; ++w)
      if (EtatEvaluation().SemaineJumelle(w)) r.emplace_back(w, EtatEvaluation().SemaineJumelle(w));
    return r;
  }
  using J = std::vector<std::pair<int, uint32_t>>;
};

TEST_F(WinParametresEvaluationTest, TheWholeYearIsOneGroup) {
  CalculerDomainesAnnee();
  EXPECT_EQ(EtatEvaluation().DomaineEvaluation, (TypeDomaine{1, 2}));
  EXPECT_EQ(Jumelles(), (J{{1, 2}, {2, 1}}));
  EXPECT_TRUE(EtatEvaluation().QuinzainesSansJumelles.empty());
}

TEST_F(WinParametresEvaluationTest, EachTrimesterIsAGroup) {
  const uint32_t t = Calendrier("Trimestres");
  Periode("T1", Semaines(1, 12), {t});
  Periode("T2", Semaines(13, 24), {t});
  Periode("T3", Semaines(25, 36), {t});
  // holds no first week of a group: splits nothing
  Periode("V", Semaines(5, 8), {t});
  CalculerDomainesAnnee();
  EXPECT_EQ(EtatEvaluation().DomaineEvaluation, (TypeDomaine{1, 2, 13, 14, 25, 26}));
  EXPECT_EQ(Jumelles(), (J{{1, 2}, {2, 1}, {13, 14}, {14, 13}, {25, 26}, {26, 25}}));
  EXPECT_TRUE(EtatEvaluation().QuinzainesSansJumelles.empty());

  // the course's processing weeks kept to the evaluation weeks
  const uint32_t cours = CoursCalendrier(t, TypeEtatCours::Pose, {14}, {14});
  EXPECT_EQ(DomaineEvaluationDeCours(cours, {14}, false), (TypeDomaine{13, 14}));
  EXPECT_EQ(DomaineEvaluationDeCours(cours, TypeDomaine::DepuisMot((uint64_t(0xE0) << 48) | 1), false), DomaineVide)
      << "weeks 0, 53 to 55 are no weeks";
  EXPECT_EQ(DomaineEvaluationDeCours(9999, {14}, false), DomaineVide);
}

TEST_F(WinParametresEvaluationTest, AGroupOfOneFortnightHasNoTwin) {
  const uint32_t t = Calendrier("T"), s = Calendrier("S"), autre = Calendrier("Autre");
  Periode("A", Semaines(1, 24), {t});
  Periode("Q", UneSurDeux(25, 35), {t, s});
  CalculerDomainesAnnee();
  EXPECT_EQ(EtatEvaluation().DomaineEvaluation, (TypeDomaine{1, 2, 25, 26}));
  EXPECT_EQ(Jumelles(), (J{{1, 2}, {2, 1}, {25, 25}, {26, 26}}));
  struct Cas {
    uint32_t Calendrier;
    uint32_t Article;
    TypeDomaine Domaine;
  } const cas[] = {{t, 1, {25}}, {s, 2, {25}}, {autre, 0, DomaineVide}, {0, 0, DomaineVide}};
  for (const Cas& c : cas) {
    uint32_t article = 99;
    TypeDomaine d{7};
    QuinzainesSansJumellesDeCalendrier(c.Calendrier, article, d);
    EXPECT_EQ(article, c.Article) << c.Calendrier;
    EXPECT_EQ(d, c.Domaine) << c.Calendrier;
  }
  for (int w : {0, 53, 54, 55, 200, -1}) EXPECT_EQ(EtatEvaluation().SemaineJumelle(w), 0u) << w;

  // a new computation starts afresh
  Frequences(Semaines(1, 36), DomaineVide);
  CalculerDomainesAnnee();
  EXPECT_EQ(EtatEvaluation().DomaineEvaluation, (TypeDomaine{1, 25, 26}));
  EXPECT_EQ(Jumelles(), (J{{1, 1}, {25, 25}, {26, 26}}));
  uint32_t article = 0;
  TypeDomaine d;
  QuinzainesSansJumellesDeCalendrier(t, article, d);
  EXPECT_EQ(d, (TypeDomaine{1, 25}));
}

TEST_F(WinParametresEvaluationTest, AnEmptyYearHasNoEvaluationWeek) {
  Frequences(DomaineVide, DomaineVide, DomaineVide);
  CalculerDomainesAnnee();
  EXPECT_TRUE(EtatEvaluation().DomaineEvaluation.EstVide());
  EXPECT_TRUE(Jumelles().empty());
  // weeks beyond 52 in the stored set are not weeks of the year
  Frequences(DomaineVide, DomaineVide, TypeDomaine::DepuisMot((uint64_t(0xE0) << 48) | 1));
  CalculerDomainesAnnee();
  EXPECT_TRUE(Jumelles().empty());
}

}  // namespace
}  // namespace kvo
