#include "data/objects/RequetesAnnulationsCours.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;

// A placed two-place course of a teacher and a class on Tuesday of every
// week (timetable places 12 and 13); absences and cancellations in week 2.
class RequetesAnnulationsCoursTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    TypeMotifAbsenceRessource m = B->FMotifAbsenceRessource->NouvelArticle();
    m.Libelle = QStringLiteral("Sortie");
    Motif = Creer(B->FMotifAbsenceRessource, m);
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QStringLiteral("3A");
    Classe = Creer(B->FClasse, k);
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("Martin");
    Prof = Creer(B->FProfesseur, p);
    Cours = NouveauCours(12, 2);
    Relation(Cours, G::Professeur, Prof);
    Relation(Cours, G::Classe, Classe);
  }
  uint32_t NouveauCours(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                        TypeDomaine ADomaine = DomaineComplet) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = TypeEtatCours::Pose;
    c.StatutCours = AStatut;
    c.DomaineCours = ADomaine;
    c.DomainePotentiel = ADomaine;
    return Creer(B->FCours, c);
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    Creer(B->FRelationCoursRessource, r);
  }
  // The absence, and the cancellation of the course it causes in week 2.
  uint32_t Annuler(G AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
    TypeAbsenceRessource a = B->FAbsenceRessource->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = Motif;
    const uint32_t absence = Creer(B->FAbsenceRessource, a);
    TypeAnnulationCours ac = B->FAnnulationCours->NouvelArticle();
    ac.NumeroCours = Cours;
    ac.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaAbsence;
    ac.NumeroCauseAnnulation = absence;
    ac.DomaineAnnulation = TypeDomaine{2};
    return Creer(B->FAnnulationCours, ac);
  }
  std::vector<uint32_t> Liberees(uint32_t ASemaine = 2) {
    return R()->EnsemblePlacesKvOAvecProfNumeroLibreDuCoursAnnuleParAbsenceDeClasse(ASemaine, Prof, Cours).Items();
  }
  TRequetesAnnulationsCours* R() { return B->FRequetesAnnulationsCours; }
  uint32_t Motif = 0, Classe = 0, Prof = 0, Cours = 0;
  // Tuesday of week 2 in annual places.
  static constexpr uint32_t cMardi2 = 70 + 10;
};

TEST_F(RequetesAnnulationsCoursTest, PlacesFreedByAClassTrip) {
  EXPECT_EQ(Liberees(), std::vector<uint32_t>{});  // nothing cancels it
  Annuler(G::Professeur, Prof, cMardi2, cMardi2 + 9);
  EXPECT_EQ(Liberees(), std::vector<uint32_t>{});  // the teacher's own absence alone frees nothing
  Annuler(G::Classe, Classe, cMardi2, cMardi2 + 9);
  EXPECT_EQ(Liberees(), std::vector<uint32_t>{});  // the teacher is away for the whole course
  EXPECT_EQ(Liberees(3), std::vector<uint32_t>{});
}

TEST_F(RequetesAnnulationsCoursTest, TheTeacherAwayOnOnePlace) {
  Annuler(G::Classe, Classe, cMardi2, cMardi2 + 9);
  EXPECT_EQ(Liberees(), (std::vector<uint32_t>{12, 13}));
  Annuler(G::Professeur, Prof, cMardi2 + 3, cMardi2 + 3);  // its second place
  EXPECT_EQ(Liberees(), std::vector<uint32_t>{12});
  EXPECT_EQ(R()->EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(2, Prof).Items(),
            std::vector<uint32_t>{12});
  EXPECT_EQ(R()->EnsemblePlacesLibereesParAbsenceDeClassePourLeProfesseur(0, Prof).Count(), 0);
}

TEST_F(RequetesAnnulationsCoursTest, TheTeacherTeachingASubstitute) {
  Annuler(G::Classe, Classe, cMardi2, cMardi2 + 9);
  const uint32_t substitut = NouveauCours(13, 1, TypeStatutCours::EnseignementRemplacement, TypeDomaine{2});
  Relation(substitut, G::Professeur, Prof);
  TypeRelationCoursSubstitut lien{};
  lien.NumeroCoursNormal = Cours;
  lien.NumeroCoursSubstitut = substitut;
  lien.Domaine = TypeDomaine{2};
  Creer(B->FRelationCoursSubstitut, lien);
  EXPECT_EQ(Liberees(), std::vector<uint32_t>{12});
}

TEST_F(RequetesAnnulationsCoursTest, ExpectedWeekSets) {
  TypeCours c = B->FCours->Get(Cours);
  c.DomaineCours = TypeDomaine().InclureIntervalle(2, 20);
  ASSERT_TRUE(B->FCours->ModifierArticle(Cours, c));
  TypeAnnulationCours manuelle = B->FAnnulationCours->NouvelArticle();
  manuelle.NumeroCours = Cours;
  manuelle.GenreCauseAnnulation = TypeGenreCauseAnnulation::gcaManuelle;
  manuelle.DomaineAnnulation = TypeDomaine().InclureIntervalle(1, 10);
  EXPECT_EQ(R()->DomaineAttenduPourAnnulation(Creer(B->FAnnulationCours, manuelle)),
            TypeDomaine().InclureIntervalle(2, 10));
  // the trip's absence runs from Tuesday of week 2 to Monday of week 3
  const uint32_t parAbsence = Annuler(G::Classe, Classe, cMardi2, 140 + 9);
  TypeAnnulationCours a = B->FAnnulationCours->Get(parAbsence);
  a.DomaineAnnulation = TypeDomaine().InclureIntervalle(1, 10);
  ASSERT_TRUE(B->FAnnulationCours->ModifierArticle(parAbsence, a));
  EXPECT_EQ(R()->DomaineAttenduPourAnnulation(parAbsence), (TypeDomaine{2, 3}));
  EXPECT_THROW(R()->DomaineAttenduPourAnnulation(999), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace kvo
