#include "domain/calendar/RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include "domain/calendar/WinMAJRessource.h"
#include "tests/domain/calendar/BaseCalendrier.h"

namespace kvo {
namespace {

using kvotest::Semaines;
using V = std::vector<uint32_t>;
using O = TypeOrigineCreationRAPCC;

// Two calendars; an alternation "A" linked to T1 and T2 of the trimesters,
// to S1 of the semesters and to the whole year.
class RelationAPCCTest : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    TBaseCalendrier::SetUp();
    T = Calendrier("Trimestres");
    S = Calendrier("Semestres");
    T1 = Periode("T1", Semaines(1, 12), {T});
    T2 = Periode("T2", Semaines(13, 24), {T});
    S1 = Periode("S1", Semaines(1, 18), {S});
    A = Alternance("A");
    for (auto [periode, calendrier] : {std::pair{T1, T}, std::pair{T2, T}, std::pair{S1, S}, std::pair{AnneeComplete, 0u}})
      Liens.push_back(Lier(A, periode, calendrier));
  }
  kvotest::TServiceRelationAPCCTest* Service() {
    return kvotest::EnregistrerServiceTest<kvotest::TServiceRelationAPCCTest>(
        Liste.get(), B->FRelationAlternancePeriodeCalendrierCalendrier);
  }
  uint32_t T = 0, S = 0, T1 = 0, T2 = 0, S1 = 0, A = 0;
  V Liens;
};

TEST_F(RelationAPCCTest, ReadingTheLinks) {
  using R = TRelationAlternancePeriodeCalendrierCalendrier;
  EXPECT_EQ(R::Get(Liens[2]).NumeroPeriodeCalendrier, S1);
  EXPECT_THROW(R::Get(9999), EExceptionArticleInexistant);
  EXPECT_THROW(R::Get(1, nullptr), EExceptionArticleInexistant);
  EXPECT_TRUE(R::Existe(Liens[0], B.get()));
  EXPECT_FALSE(R::Existe(Liens[0], nullptr));
  EXPECT_EQ(R::ListeRelationsAlternance(A, B.get()), (V{Liens[3], Liens[0], Liens[1], Liens[2]}));
  EXPECT_EQ(R::NumeroParAlternancePeriodeCalendrierCalendrier(A, T2, T), Liens[1]);
  EXPECT_EQ(R::NumeroParAlternancePeriodeCalendrierCalendrier(A, T2, S), 0u);

  EXPECT_TRUE(ExisteRelation(A, S1, S));
  EXPECT_EQ(B->FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleCourant(), Liens[2]);
  EXPECT_FALSE(ExisteRelation(A, S1, T));
  EXPECT_EQ(CalendriersDePeriode(T1), (V{T}));
  EXPECT_EQ(NombreCalendriersDePeriode(AnneeComplete), 1u);
  V vus;
  EXPECT_TRUE(VisiterCalendriersDePeriode(T1, [&](uint32_t c) {
    vus.push_back(c);
    return c == T;
  }));
  EXPECT_EQ(vus, V{T});
}

TEST_F(RelationAPCCTest, AlternationTexts) {
  B->FAlternance->AccederParNumero(A);
  QString texte = QStringLiteral("x");
  StrPeriodesDAlternance(texte);
  EXPECT_EQ(texte, "T1 + T2 , S1");
  EXPECT_FALSE(AlternanceAPeriodeCloturee());
  Cloturer(S1);
  EXPECT_TRUE(AlternanceAPeriodeCloturee());

  TypeParametresVerrouSemaines verrou{TypeDomaine{40}, true};
  DomaineVerrouillageAlternance(A, verrou);
  EXPECT_EQ(verrou.FDomaineVerrouillage, DomaineComplet) << "the whole year is one of its periods";
  EXPECT_TRUE(verrou.FClotureAutomatique);
  const uint32_t b = Alternance("B");
  Lier(b, T2, T);
  DomaineVerrouillageAlternance(b, verrou);
  EXPECT_EQ(verrou.FDomaineVerrouillage, Semaines(13, 24));
  DomaineVerrouillageAlternance(9999, verrou);
  EXPECT_EQ(verrou.FDomaineVerrouillage, DomaineVide);

  TypeAlternance a = B->FAlternance->Get(b);
  a.Numerateur = 18;
  ASSERT_TRUE(B->FAlternance->ModifierArticle(b, a));
  EXPECT_EQ(StrCodeAlternance(b), "B");
  EXPECT_EQ(StrNumerateurAlternance(b), "18");
  EXPECT_EQ(StrCodeAlternance(9999), "");
  EXPECT_EQ(StrNumerateurAlternance(9999), "");
  EXPECT_TRUE(ChercherAlternanceParCode("B"));
  EXPECT_EQ(B->FAlternance->NumeroArticleCourant(), b);
  EXPECT_FALSE(ChercherAlternanceParCode("Z"));
  EXPECT_EQ(NombreAlternances(), B->FAlternance->NombreArticles());
}

TEST_F(RelationAPCCTest, CoursesOnAClosedCalendar) {
  const uint32_t cours = CoursCalendrier(S, TypeEtatCours::Pose, {3}, {3});
  const uint32_t autre = CoursCalendrier(T, TypeEtatCours::Pose, {3}, {3});
  const uint32_t classe = Classe("6A");
  Relation(cours, G::Classe, classe);
  B->FCours->AccederParNumero(cours);
  B->FRequetesDomaines->InitialiserDomainesClotures();
  EXPECT_FALSE(CalendrierDuCoursACloture());
  EXPECT_FALSE(RessourceACoursSurCalendrierCloture(G::Classe, classe));
  Cloturer(S1);
  B->FRequetesDomaines->InitialiserDomainesClotures();
  EXPECT_TRUE(CalendrierDuCoursACloture());
  EXPECT_TRUE(RessourceACoursSurCalendrierCloture(G::Classe, classe));
  B->FCours->AccederParNumero(autre);
  EXPECT_FALSE(CalendrierDuCoursACloture());
  EXPECT_FALSE(RessourceACoursSurCalendrierCloture(G::Classe, 9999));
}

TEST_F(RelationAPCCTest, ServiceFacades) {
  auto* s = Service();
  const uint32_t cree = CreerRelationAPCC(O::OCRAPCC_Utilisateur, A, S1, T);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(B->FRelationAlternancePeriodeCalendrierCalendrier->NumeroArticleCourant(), cree);
  EXPECT_TRUE(SupprimerRelationAPCCCourante());
  EXPECT_FALSE(B->FRelationAlternancePeriodeCalendrierCalendrier->Existe(cree));

  EXPECT_TRUE(DeplacerRelationsVersPeriode({}, T2));
  const uint32_t t3 = Periode("T3", Semaines(25, 36));
  EXPECT_TRUE(DeplacerRelationsDePeriodeDeCalendrier(T, T1, t3));
  EXPECT_EQ(B->FRelationAlternancePeriodeCalendrierCalendrier->Get(Liens[0]).NumeroPeriodeCalendrier, t3);
  EXPECT_TRUE(B->FRelationAlternancePeriodeCalendrierCalendrier->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(T1, T)
                  .empty());
  EXPECT_FALSE(DeplacerRelationsVersPeriode({Liens[0], 9999}, T1)) << "an error in the result";
  EXPECT_TRUE(CreerRelationsAnnuellesCalendrier(S));
  B->FCalendrier->AccederParNumero(T);
  EXPECT_TRUE(CreerRelationsAnnuellesCalendrierCourant());
  EXPECT_TRUE(DetacherPeriodeDuCalendrier(S1, S));
  RemplacerPeriodeDuCalendrier(T1, T, T2);
  EXPECT_EQ(s->FAppels, (QStringList{QStringLiteral("Creer %1 %2 %3").arg(A).arg(S1).arg(T),
                                     QStringLiteral("Supprimer %1").arg(cree),
                                     QStringLiteral("ModifierPeriodeCalendrierTableau %1 OOT_ContinuerSiErreur").arg(t3),
                                     QStringLiteral("ModifierPeriodeCalendrierTableau %1 OOT_ContinuerSiErreur").arg(T1),
                                     QStringLiteral("CreerRelationsAlternancesAnnuellesCalendrier %1").arg(S),
                                     QStringLiteral("CreerRelationsAlternancesAnnuellesCalendrier %1").arg(T),
                                     QStringLiteral("DetacherPeriodeCalendrierDuCalendrier %1 %2").arg(S1).arg(S),
                                     QStringLiteral("RemplacerPeriode %1 %2 %3").arg(T1).arg(T).arg(T2)}));
}

TEST_F(RelationAPCCTest, CopyingTheAlternationsOfAPeriod) {
  Service();
  const uint32_t b = Alternance("B");
  Lier(b, T2, T);
  const uint32_t t3 = Periode("T3", Semaines(25, 36));
  Lier(b, t3, T);
  EXPECT_TRUE(CopierAlternancesDePeriode(t3, T2, T));
  auto* liens = B->FRelationAlternancePeriodeCalendrierCalendrier;
  EXPECT_NE(liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(A, t3, T), 0u);
  EXPECT_EQ(liens->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(t3, T).size(), 3u) << "B was already there";
  const uint32_t nouveau = liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(A, t3, T);
  EXPECT_EQ(liens->Get(nouveau).OrigineCreation, O::OCRAPCC_Utilisateur);
}

TEST_F(RelationAPCCTest, FacadesAnswerFalseWhenTheServiceFails) {
  // no service registered
  EXPECT_EQ(CreerRelationAPCC(O::OCRAPCC_Utilisateur, A, S1, T), 0u);
  EXPECT_FALSE(SupprimerRelationAPCC(Liens[0]));
  auto* s = Service();
  s->FLever = true;
  EXPECT_EQ(CreerRelationAPCC(O::OCRAPCC_Utilisateur, A, S1, T), 0u);
  EXPECT_FALSE(SupprimerRelationAPCC(Liens[0]));
  EXPECT_FALSE(DeplacerRelationsVersPeriode({Liens[0]}, T2));
  EXPECT_FALSE(DeplacerRelationsDePeriodeDeCalendrier(T, T1, T2));
  EXPECT_FALSE(CreerRelationsAnnuellesCalendrier(T));
  EXPECT_FALSE(DetacherPeriodeDuCalendrier(T1, T));
  EXPECT_FALSE(CopierAlternancesDePeriode(T2, S1, S));
  RemplacerPeriodeDuCalendrier(T1, T, T2);
  EXPECT_EQ(B->FRelationAlternancePeriodeCalendrierCalendrier->NombreArticles(), Liens.size() + 3) << "nothing changed";
}

}  // namespace
}  // namespace kvo
