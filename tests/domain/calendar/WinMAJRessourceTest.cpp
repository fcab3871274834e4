#include "domain/calendar/WinMAJRessource.h"

#include <gtest/gtest.h>

#include "domain/calendar/WinRelationProfAHE.h"
#include "core/persistence/InterfacesTransaction.h"
#include "tests/domain/calendar/BaseGrilles.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
constexpr double cHeure = 1.0 / 24;

// A transactional base whose simulation flag the test sets.
class TBaseTransSimulee : public TObjetInterfacable, public IBaseTrans {
  KVO_CLASS(TBaseTransSimulee, TObjetInterfacable)
  KVO_IMPLEMENTS(IBaseTrans)

 public:
  TBaseTransSimulee() : TObjetInterfacable(false) {}
  IPtr<ITransactionBase> CreerTransaction(bool) override { return {}; }
  bool EnSimulation() override { return FSimulation; }
  bool FSimulation = false;
};

class WinMAJRessourceBase : public kvotest::TBaseGrilles {
 protected:
  // A placed course of the teacher on those weeks, ADuree one-hour places.
  uint32_t CoursProf(uint32_t AProf, uint32_t APlace, uint32_t ADuree, TypeDomaine ADomaine = Annee()) {
    const uint32_t c = Cours(APlace, ADuree, S::EnseignementNormal, E::Pose, ADomaine);
    Relation(c, G::Professeur, AProf, true, ADomaine);
    return c;
  }
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement) {
    TypeCours c = B->FCours->Get(ACours);
    AChangement(c);
    ASSERT_TRUE(B->FCours->ModifierArticle(ACours, c));
  }
  double Heures(G AGenre, uint32_t ANumero) {
    return OccupationDeRessource(B.get(), AGenre, ANumero).EnReel() / cHeure;
  }
  uint32_t Activite(TypeGenreAHE AGenre, bool ADepuisVUV, uint32_t AProf, double AHeures) {
    TypeAHE a = B->FAHE->NouvelArticle();
    const QString code = QStringLiteral("A%1").arg(B->FAHE->NombreArticles());
    a.Code = code;
    a.Libelle = code;
    a.Genre = AGenre;
    a.DepuisVUV = ADepuisVUV;
    TypeRelationProfAHE r = B->FRelationProfAHE->NouvelArticle();
    r.NumeroAHE = Creer(B->FAHE, a);
    r.NumeroProfesseur = AProf;
    r.DureeAHE = TypeDuree(AHeures * cHeure);
    return Creer(B->FRelationProfAHE, r);
  }
};

class WinMAJRessource : public WinMAJRessourceBase {};

TEST_F(WinMAJRessource, ACourseEveryWeekGivesItsWeeklyDuration) {
  const uint32_t prof = Prof("Martin");
  const uint32_t c = CoursProf(prof, 0, 2);
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);
  EXPECT_NEAR(OccupationDeRessource(B.get(), G::Professeur, prof).EnReel(),
              B->FRequetesCours->DureeCoursNumero(c).EnReel(), 1e-12);
}

TEST_F(WinMAJRessource, OccupancyCountsTheDisplayedWeeks) {
  const uint32_t prof = Prof("Martin");
  CoursProf(prof, 0, 2);
  CoursProf(prof, 10, 3, Semaines(19, 36));
  EXPECT_NEAR(Heures(G::Professeur, prof), 3.5, 1e-9);
  EtatDomaine().DomaineAffichage = Semaines(1, 18);
  MarquerRessourceAActualiser(G::Professeur, prof);
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);
  EtatDomaine().DomaineAffichage = Semaines(19, 52);  // weeks beyond the year do not count
  MarquerRessourceAActualiser(G::Professeur, prof);
  EXPECT_NEAR(Heures(G::Professeur, prof), 5, 1e-9);
}

TEST_F(WinMAJRessource, WeightedHoursFollowTheWeeks) {
  const uint32_t prof = Prof("Martin");
  const uint32_t c = CoursProf(prof, 0, 2);
  const uint32_t relation = B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(c).front();
  const TypeDuree d(2 * cHeure);
  struct Cas {
    TypeDomaine Affiche, Limite;
    double Heures;
  };
  const Cas cas[] = {
      {Annee(), DomaineComplet, 2},
      {Semaines(1, 18), DomaineComplet, 2},  // half the year displayed: still two hours a week
      {Annee(), Semaines(1, 9), 0.5},        // a quarter of the displayed weeks
      {DomaineVide, DomaineComplet, 0},
  };
  for (const Cas& k : cas)
    EXPECT_NEAR(CalculerTauxOccupation(B.get(), relation, G::Professeur, d, k.Affiche, k.Limite).EnReel() / cHeure,
                k.Heures, 1e-9);
  EXPECT_EQ(CalculerTauxOccupation(B.get(), 999, G::Professeur, d, Annee(), DomaineComplet).EnReel(), 0.0);
}

TEST_F(WinMAJRessource, FathersAndOtherStatusesNeverCount) {
  const uint32_t prof = Prof("Martin");
  const uint32_t pere = CoursProf(prof, 0, 3);
  Modifier(pere, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
  const uint32_t fils = CoursProf(prof, 0, 1);
  Modifier(fils, [&](TypeCours& c) {
    c.Parente = TypeParenteCours::CoursFils;
    c.NumeroCoursPere = pere;
  });
  const uint32_t conseil = CoursProf(prof, 5, 2);
  Modifier(conseil, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
  EXPECT_NEAR(Heures(G::Professeur, prof), 1, 1e-9);
}

TEST_F(WinMAJRessource, AMarkedResourceIsRefreshedOnce) {
  const uint32_t prof = Prof("Martin");
  CoursProf(prof, 0, 2);
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);  // computed when first asked
  CoursProf(prof, 10, 1);
  EXPECT_FALSE(ActualiserRessourceSiMarquee(B.get(), G::Professeur, prof));
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);  // not marked: unchanged
  MarquerRessourceAActualiser(G::Professeur, prof);
  EXPECT_TRUE(ActualiserRessourceSiMarquee(B.get(), G::Professeur, prof));
  EXPECT_FALSE(RessourceEstMarquee(G::Professeur, prof));
  EXPECT_FALSE(ActualiserRessourceSiMarquee(B.get(), G::Professeur, prof));
  EXPECT_NEAR(Heures(G::Professeur, prof), 3, 1e-9);
  MarquerRessourceAActualiser(G::Professeur, 0);
  EXPECT_FALSE(ActualiserRessourceSiMarquee(B.get(), G::Professeur, 0));
}

TEST_F(WinMAJRessource, CurrentArticleFormsMarkAndRefreshTheArticleTheTableIsOn) {
  const uint32_t prof = Prof("Martin"), autre = Prof("Durand");
  const uint32_t cours = CoursProf(prof, 0, 2);
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);
  CoursProf(prof, 10, 1);
  ASSERT_TRUE(B->FProfesseur->AccederParNumero(prof));
  MarquerRessourceCouranteAActualiser(B.get(), G::Professeur);
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, prof));
  EXPECT_FALSE(RessourceEstMarquee(G::Professeur, autre));
  EXPECT_TRUE(ActualiserRessourceCouranteSiMarquee(B.get(), G::Professeur));
  EXPECT_FALSE(ActualiserRessourceCouranteSiMarquee(B.get(), G::Professeur));  // unmarked now
  Owned<TFormateurDureeEnHeuresEtMinutes> f(Create<TFormateurDureeEnHeuresEtMinutes>("h", "", ""));
  EXPECT_EQ(OccupationDeRessourceCouranteEnChaine(B.get(), G::Professeur, *f), "3h00");
  // the resources of the current course
  ASSERT_TRUE(B->FCours->AccederParNumero(cours));
  MarquerRessourcesCoursCourantAActualiser(B.get());
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, prof));
  // a number the table does not hold keeps its mark and is not computed
  MarquerRessourceAActualiser(G::Professeur, 999);
  EXPECT_FALSE(ActualiserRessourceExistanteSiMarquee(B.get(), G::Professeur, 999));
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, 999));
  EXPECT_TRUE(ActualiserRessourceExistanteSiMarquee(B.get(), G::Professeur, prof));
  EXPECT_FALSE(RessourceEstMarquee(G::Professeur, prof));
}

TEST_F(WinMAJRessource, ASimulationMarksTheResourceAgain) {
  const uint32_t prof = Prof("Martin");
  CoursProf(prof, 0, 2);
  Owned<TBaseTransSimulee> trans(Create<TBaseTransSimulee>());
  TSetupBaseXi::SetBaseTrans(B.get(), trans.get());
  trans->FSimulation = true;
  MarquerRessourceAActualiser(G::Professeur, prof);
  EXPECT_NEAR(Heures(G::Professeur, prof), 2, 1e-9);  // still answers
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, prof));
  trans->FSimulation = false;
  CoursProf(prof, 10, 2);
  EXPECT_NEAR(Heures(G::Professeur, prof), 4, 1e-9);  // recomputed after the simulation
  EXPECT_FALSE(RessourceEstMarquee(G::Professeur, prof));
  TSetupBaseXi::SetBaseTrans(B.get(), nullptr);
}

TEST_F(WinMAJRessource, TeacherFieldsAndActivities) {
  const uint32_t prof = Prof("Martin"), autre = Prof("Durand");
  CoursProf(prof, 0, 2);
  TypePonderation p = B->FPonderation->NouvelArticle();
  p.Numerateur = 3;
  p.Denominateur = 2;
  const uint32_t ponderation = Creer(B->FPonderation, p);
  TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(
      B->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(prof, G::Professeur).front());
  r.NumeroPonderation = ponderation;
  ASSERT_TRUE(B->FRelationCoursRessource->ModifierArticle(
      B->FRelationCoursRessource->NumerosArticlesDeRessourceNumeroEtGenre(prof, G::Professeur).front(), r));
  Activite(TypeGenreAHE::Etablissement, false, prof, 2);
  Activite(TypeGenreAHE::Etablissement, true, prof, 1);
  Activite(TypeGenreAHE::Academie, false, prof, 3);
  MarquerToutesRessourcesAActualiser(B.get());
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, autre));
  EXPECT_NEAR(OccupationPondereeProfesseur(B.get(), prof).EnReel() / cHeure, 3, 1e-9);
  EXPECT_NEAR(AHEProfesseur(B.get(), prof).EnReel() / cHeure, 3, 1e-9);
  EXPECT_NEAR(DechargeProfesseur(B.get(), prof).EnReel() / cHeure, 3, 1e-9);
  EXPECT_NEAR(SommeAHE(B.get(), prof, true).EnReel() / cHeure, 1, 1e-9);
  EXPECT_NEAR(SommeAHE(B.get(), prof, false).EnReel() / cHeure, 2, 1e-9);
  EXPECT_EQ(DemiJourneesAbsenceProfesseur(B.get(), prof), 0u);
  // a teacher with no activity
  EXPECT_EQ(AHEProfesseur(B.get(), autre).EnReel(), 0.0);
  EXPECT_EQ(DechargeProfesseur(B.get(), autre).EnReel(), 0.0);
  EXPECT_EQ(OccupationPondereeProfesseur(B.get(), autre).EnReel(), 0.0);
  EXPECT_EQ(AHEProfesseur(B.get(), 999).EnReel(), 0.0);
  // the current teacher's
  ASSERT_TRUE(B->FProfesseur->AccederParNumero(prof));
  EXPECT_NEAR(DechargeProfesseurCourant(B.get()).EnReel() / cHeure, 3, 1e-9);
  EXPECT_NEAR(OccupationDeRessourceCourante(B.get(), G::Professeur).EnReel() / cHeure, 2, 1e-9);
  Owned<TFormateurDureeEnHeuresEtMinutes> f(Create<TFormateurDureeEnHeuresEtMinutes>("h", "", ""));
  EXPECT_EQ(OccupationDeRessourceEnChaine(B.get(), G::Professeur, prof, *f), "2h00");
}

TEST_F(WinMAJRessource, ATeacherOfSeveralOccurrencesCountsItsOwnCourses) {
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Equipe EPS");
  p.NombreDoccurences = 3;
  const uint32_t equipe = Creer(B->FProfesseur, p);
  CoursProf(equipe, 0, 2);
  CoursProf(equipe, 0, 2);  // two at once: a team of several teachers
  CoursProf(equipe, 20, 1, Semaines(1, 18));
  EXPECT_NEAR(Heures(G::Professeur, equipe), 4.5, 1e-9);
}

TEST_F(WinMAJRessource, PlacedPlacesWeekByWeekOfClassesAndParts) {
  const uint32_t classe = Classe("6A");
  const uint32_t place = Cours(0, 2, S::EnseignementNormal, E::Pose, Semaines(1, 4));
  const uint32_t impose = Cours(5, 1, S::EnseignementNormal, E::Impose, TypeDomaine{2});
  const uint32_t aPoser = Cours(8, 1, S::EnseignementNormal, E::APoser, Semaines(1, 4));
  for (uint32_t c : {place, impose, aPoser}) Relation(c, G::Classe, classe, true, B->FCours->Get(c).DomaineCours);
  const std::array<uint32_t, 52> d = DureePlaceeDeRessource(B.get(), G::Classe, classe);
  EXPECT_EQ(d[0], 2u);
  EXPECT_EQ(d[1], 3u);
  EXPECT_EQ(d[3], 2u);
  EXPECT_EQ(d[4], 0u);
  // weighted over the 36 weeks shown; the unplaced course by the most weeks it may take
  const uint32_t n = B->FRequetesCours->CalculerNombreSemainesDuCoursNumero(aPoser, DomaineComplet);
  EXPECT_NEAR(Heures(G::Classe, classe), (2 * 4 + 1 + n) / 36.0, 1e-9);
}

TEST_F(WinMAJRessource, MarksOfACourseAndOfLinkedResources) {
  const uint32_t prof = Prof("Martin"), classe = Classe("6A"), salle = Salle("S1");
  TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
  p.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, p);
  const uint32_t c = CoursProf(prof, 0, 1);
  Relation(c, G::Salle, salle);
  OccupationsDeLaBase(B.get());
  MarquerRessourcesCoursAActualiser(B.get(), c);
  EXPECT_TRUE(RessourceEstMarquee(G::Professeur, prof));
  EXPECT_TRUE(RessourceEstMarquee(G::Salle, salle));
  EXPECT_FALSE(RessourceEstMarquee(G::Classe, classe));
  MarquerRessourceEtLieesAActualiser(B.get(), G::PartieDivision, partie);
  EXPECT_TRUE(RessourceEstMarquee(G::Classe, classe));
  EXPECT_TRUE(RessourceEstMarquee(G::PartieDivision, partie));
  // a new occupancy table starts from nothing marked
  LibererOccupationsDeLaBase(B.get());
  EXPECT_FALSE(RessourceEstMarquee(G::Professeur, prof));
  MarquerRessourcesAActualiser(G::Salle, {salle, 0});
  EXPECT_TRUE(RessourceEstMarquee(G::Salle, salle));
  OccupationsDeLaBase(B.get());
  EXPECT_FALSE(RessourceEstMarquee(G::Salle, salle));
}

}  // namespace
}  // namespace kvo

namespace kvo {
namespace {

class DetailOccupation : public WinMAJRessourceBase {};

TEST_F(DetailOccupation, WeightedHoursByClass) {
  const uint32_t prof = Prof("Martin"), a = Classe("6A"), b = Classe("6B"), c = Classe("6C");
  TypePartieDeClasse p = B->FPartieDeClasse->NouvelArticle();
  p.NumeroClasse = b;
  const uint32_t partieB = Creer(B->FPartieDeClasse, p);
  const auto cours = [&](uint32_t APlace, uint32_t ADuree, E AEtat) {
    const uint32_t n = Cours(APlace, ADuree, S::EnseignementNormal, AEtat, Annee());
    Modifier(n, [](TypeCours& k) { k.Periode = TypeGenrePeriode::SemaineAB; });
    return n;
  };
  const uint32_t deux = cours(0, 2, E::Pose), une = cours(5, 1, E::Impose), aPoser = cours(8, 1, E::APoser);
  const uint32_t lienUne = Relation(une, G::Professeur, prof, true, Annee());
  Relation(deux, G::Professeur, prof, true, Annee());
  Relation(aPoser, G::Professeur, prof, true, Annee());
  Relation(deux, G::PartieDivision, partieB);  // the part's class, once for the course
  Relation(deux, G::Classe, b);
  Relation(une, G::Classe, a);
  Relation(deux, G::Classe, a);
  Relation(aPoser, G::Classe, c);
  EXPECT_EQ(DetailOccupationParClasse(B.get(), prof, Annee(), nullptr, false, false), "3h00");
  EXPECT_EQ(DetailOccupationParClasse(B.get(), prof, Annee(), nullptr, true, false),
            "3h00 (6A : 3h00 ; 6B : 2h00)");
  const TypeDomaine moitie = Semaines(1, 18);
  EXPECT_EQ(DetailOccupationParClasse(B.get(), prof, Annee(), &moitie, true, false), "1h30 (6A : 1h30 ; 6B : 1h00)");
  TypePonderation w = B->FPonderation->NouvelArticle();
  w.Numerateur = 3;
  w.Denominateur = 2;
  TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(lienUne);
  r.NumeroPonderation = Creer(B->FPonderation, w);
  ASSERT_TRUE(B->FRelationCoursRessource->ModifierArticle(lienUne, r));
  // relations without a weighting add nothing to the weighted total
  EXPECT_EQ(DetailOccupationParClasse(B.get(), prof, Annee(), nullptr, true, true), "1h30 (6A : 1h30)");
  EXPECT_EQ(DetailOccupationParClasse(B.get(), Prof("Durand"), Annee(), nullptr, true, false), "0h00");
}

}  // namespace
}  // namespace kvo
