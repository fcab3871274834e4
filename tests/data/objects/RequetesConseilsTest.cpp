#include "data/objects/RequetesConseils.h"

#include <gtest/gtest.h>

#include "core/rtl/DateTime.h"
#include "tests/data/objects/BaseCours.h"

namespace kvo {
namespace {

using V = std::vector<uint32_t>;
using GP = TypeGenreParticipantConseil;

V Elements(const ListeCardinal& AListe) { return AListe.Items(); }

class RequetesConseilsTest : public kvotest::TBaseCours {
 protected:
  TRequetesConseils* R() { return B->FRequetesConseils; }
  uint32_t Convocation(uint32_t AConseil, GP AGenre, uint32_t ANumero, bool AObligatoire) {
    TypeConvocationConseil c{};
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = ANumero;
    c.EstObligatoire = AObligatoire;
    return Creer(B->FConvocationConseil, c);
  }
  void Horaire(uint32_t ASession, uint32_t APlace, TDateTime AHeure) {
    TypeHoraireSession h{};
    h.NumeroSession = ASession;
    h.PlaceDansJour = APlace;
    h.PositionPlage = TypePositionPlage::H_Debut;
    h.Horaire = AHeure;
    Creer(B->FHoraireSession, h);
  }
  uint32_t President(const char* ANom) {
    TypePresidentConseil p{};
    p.Nom = QString::fromUtf8(ANom);
    return Creer(B->FPresidentConseil, p);
  }
  void SetPresident(uint32_t ACours, uint32_t APresident) {
    TypeCours c = B->FCours->Get(ACours);
    c.NumeroPresident = APresident;
    B->FCours->ModifierArticle(ACours, c);
  }
};

TEST_F(RequetesConseilsTest, CouncilsOfAResourceAPresidentAndASummonedParticipant) {
  const uint32_t prof = Prof("Martin"), pres = President("Dupont");
  const uint32_t s1 = Session(Mercredi, LundiSuivant), s2 = Session(D0 + 21, D0 + 25);
  uint32_t cc1, cc2, cc3;
  const uint32_t c1 = Conseil(s1, 1, E::Pose, true, &cc1);
  const uint32_t c2 = Conseil(s1, 2, E::Pose, true, &cc2);
  const uint32_t c3 = Conseil(s2, 1, E::Pose, true, &cc3);
  const uint32_t r1 = Relation(cc1, G::Professeur, prof, true);
  const uint32_t r2 = Relation(cc2, G::Professeur, prof, false);
  Relation(cc3, G::Professeur, prof, true);
  Relation(Cours(15, 1), G::Professeur, prof);  // an ordinary course
  SetPresident(cc1, pres);
  SetPresident(cc3, pres);
  Convocation(c1, GP::pcProfesseur, prof, true);
  Convocation(c2, GP::pcProfesseur, prof, false);
  Convocation(c3, GP::pcProfesseur, prof, true);

  EXPECT_EQ(R()->GetTableauRelationsCoursRessourcesAvecRessourceDansUnConseil(s1, G::Professeur, prof), (V{r1, r2}));
  const struct {
    uint32_t Session;
    bool Obligatoires;
    V Ressource, Convoque;
  } cas[] = {
      {s1, false, {c1, c2}, {c1, c2}},
      {s1, true, {c1}, {c1}},
      {s2, false, {c3}, {c3}},
      {s2 + 1, false, {}, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(R()->GetTableauConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(c.Session, G::Professeur, prof,
                                                                                  c.Obligatoires),
              c.Ressource);
    EXPECT_EQ(Elements(R()->GetListeConseilsDeClasseDeRessourceNumeroPourLaSessionNumero(c.Session, G::Professeur,
                                                                                         prof, c.Obligatoires)),
              c.Ressource);
    EXPECT_EQ(R()->GetTableauConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(c.Session, GP::pcProfesseur,
                                                                                   prof, c.Obligatoires),
              c.Convoque);
    EXPECT_EQ(Elements(R()->GetListeConseilsDeRessourceConvoqueeNumeroPourLaSessionNumero(
                  c.Session, GP::pcProfesseur, prof, c.Obligatoires)),
              c.Convoque);
  }
  EXPECT_EQ(R()->GetTableauConseilsDePresidentNumeroPourLaSessionNumero(s1, pres), V{c1});
  EXPECT_EQ(Elements(R()->GetListeConseilsDePresidentNumeroPourLaSessionNumero(s2, pres)), V{c3});
  EXPECT_EQ(R()->GetTableauConseilsDePresidentNumeroPourLaSessionNumero(s1, pres + 1), V{});
}

// Today is Wednesday 9 September 2026; a running session started on Monday
// 7 and its councils of that day start at 10:00.
TEST_F(RequetesConseilsTest, CouncilsAndSummonsToCome) {
  const TDateTime aujourdhui = D0 + 9;
  const uint32_t prof = Prof("Martin"), classe = Classe("3A");
  const uint32_t passee = Session(D0, aujourdhui - 1), enCours = Session(aujourdhui, aujourdhui + 5),
                 future = Session(aujourdhui + 14, aujourdhui + 18);
  Horaire(enCours, 0, EncodeTime(10, 0, 0, 0));
  uint32_t cc;
  const uint32_t cPassee = Conseil(passee, 0, E::Pose, true, &cc);
  Relation(cc, G::Classe, classe);
  const uint32_t cPlace = Conseil(enCours, 0, E::Pose, true, &cc);
  Relation(cc, G::Classe, classe);
  const uint32_t cAPlacer = Conseil(enCours, 0, E::APoser, true, &cc);
  Relation(cc, G::Classe, classe);
  const uint32_t cFutur = Conseil(future, 0, E::Pose, true, &cc);
  Relation(cc, G::Classe, classe);
  Conseil(enCours, 1);  // of no class
  const struct {
    int Heure;
    V AVenir;
  } cas[] = {{9, {cPlace, cAPlacer, cFutur}}, {11, {cAPlacer, cFutur}}};
  for (const auto& c : cas) {
    THorlogeFigee horloge(aujourdhui + EncodeTime(c.Heure, 0, 0, 0));
    EXPECT_EQ(R()->NumerosConseilsDeClasseDeClasseNumero(classe), (V{cPassee, cPlace, cAPlacer, cFutur}));
    EXPECT_EQ(R()->NumerosConseilsDeClasseAVenirDeClasseNumero(classe), c.AVenir) << c.Heure;
  }

  // summoned to two councils of the past session and one of the running one
  Convocation(cPassee, GP::pcProfesseur, prof, true);
  Convocation(Conseil(passee, 1), GP::pcProfesseur, prof, true);
  const uint32_t courante = Convocation(cPlace, GP::pcProfesseur, prof, false);
  THorlogeFigee horloge(aujourdhui + EncodeTime(11, 0, 0, 0));
  EXPECT_EQ(R()->NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(GP::pcProfesseur, prof),
            V{courante});
  EXPECT_EQ(R()->NumerosConvocationConseilGenreParticipantNumeroDansConseilsAVenir(GP::pcEleve, prof), V{});
}

// A council on Tuesday 8 September at the session's slot 1, i.e. timetable
// place 15 (Tuesday slot 5), of a teacher.
TEST_F(RequetesConseilsTest, ResourcesTakenByCompulsoryCouncils) {
  const uint32_t prof = Prof("Martin"), salle = Salle("B12");
  const uint32_t s = Session(Mercredi, LundiSuivant);
  uint32_t cc;
  Conseil(s, 4 * 6 + 1, E::Pose, true, &cc);
  const uint32_t relation = Relation(cc, G::Professeur, prof, true);
  const uint32_t cours = Cours(15, 1);
  Relation(cours, G::Professeur, prof);
  Relation(cours, G::Salle, salle);
  const uint32_t tot = Cours(12, 2);  // ends where the session day starts
  Relation(tot, G::Professeur, prof);

  const TypePlaceEtDuree mardi = B->FCours->PlaceVraieEtDuree(cours);
  EXPECT_EQ(R()->ListeSessionsCandidatesSurPlaceEtDuree(mardi), V{s});
  EXPECT_EQ(R()->ListeSessionsCandidatesSurPlaceEtDuree(B->FCours->PlaceVraieEtDuree(tot)), V{});
  TypePlaceEtDuree semaine5 = mardi;
  semaine5.Domaine = TypeDomaine{5};
  EXPECT_EQ(R()->ListeSessionsCandidatesSurPlaceEtDuree(semaine5), V{});

  EXPECT_TRUE(R()->RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(s, G::Professeur, prof, mardi, true));
  EXPECT_TRUE(R()->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Professeur, prof, mardi, true));
  EXPECT_FALSE(R()->RessourceNumeroDuGenreOccupeeParUnConseilALaPlace(G::Salle, salle, mardi, false));
  EXPECT_TRUE(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cours, s));
  EXPECT_FALSE(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(tot, s));
  EXPECT_FALSE(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cc, s));  // a council course
  EXPECT_FALSE(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cours + 100, s));
  EXPECT_EQ(R()->DomaineAnnulationSurConseilDeClasseCoursNumero(cours, DomaineComplet), TypeDomaine{2});
  EXPECT_EQ(R()->DomaineAnnulationSurConseilDeClasseCoursNumero(cours, TypeDomaine{1, 3}), DomaineVide);
  EXPECT_EQ(R()->DomaineAnnulationSurConseilDeClasseCoursNumero(tot, DomaineComplet), DomaineVide);

  // a council the teacher need not attend takes nothing
  TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
  r.RessourceObligatoire = false;
  B->FRelationCoursRessource->ModifierArticle(relation, r);
  EXPECT_FALSE(R()->RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(s, G::Professeur, prof, mardi, true));
  EXPECT_TRUE(R()->RessourceNumeroDuGenreOccupeeParUnConseilDeSessionALaPlace(s, G::Professeur, prof, mardi, false));
  EXPECT_FALSE(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cours, s));
  EXPECT_EQ(R()->DomaineAnnulationSurConseilDeClasseCoursNumero(cours, DomaineComplet), DomaineVide);
  EXPECT_THROW(R()->UneRessourceDuCoursNumeroAUnConseilObligatoireSousLeCours(cours, s + 1),
               EExceptionArticleInexistant);
}

TEST_F(RequetesConseilsTest, CouncilCoursesToPlaceAndMainTeachers) {
  const uint32_t s = Session(Mercredi, LundiSuivant), autre = Session(D0 + 21, D0 + 25);
  uint32_t place, aPlacer, echec, ailleurs;
  Conseil(s, 1, E::Pose, true, &place);
  Conseil(s, 2, E::APoser, true, &aPlacer);
  const uint32_t cEchec = Conseil(s, 3, E::EnEchec, false, &echec);
  Conseil(autre, 1, E::APoser, true, &ailleurs);
  EXPECT_EQ(R()->NumerosCoursConseilsAPlacerPourSession(s, false), (V{echec, aPlacer}));  // by state
  EXPECT_EQ(R()->NumerosCoursConseilsAPlacerPourSession(s, true), V{aPlacer});
  EXPECT_EQ(Elements(R()->ListeDesEchecsDeConseilPourSession(s)), V{echec});
  EXPECT_EQ(Elements(R()->ListeDesEchecsDeConseilPourSession(autre)), V{});

  const uint32_t prof = Prof("Martin"), autreProf = Prof("Durand");
  Relation(echec, G::Classe, Classe("3A", prof));
  const struct {
    uint32_t Prof, Conseil;
    bool Principal;
  } cas[] = {{prof, cEchec, true}, {autreProf, cEchec, false}, {prof, cEchec + 100, false}};
  for (const auto& c : cas)
    EXPECT_EQ(R()->LeProfNumeroEstProfPrincipalDuConseilNumero(c.Prof, c.Conseil), c.Principal) << c.Prof;
  EXPECT_TRUE(R()->LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(prof, echec));
  EXPECT_FALSE(R()->LeProfNumeroEstProfPrincipalDuConseilDeCoursNumero(prof, aPlacer));
}

}  // namespace
}  // namespace kvo
