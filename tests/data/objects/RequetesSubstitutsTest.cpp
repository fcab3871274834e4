#include "data/objects/RequetesSubstituts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/data/objects/BaseCours.h"

namespace kvo {
namespace {

using V = std::vector<uint32_t>;
using enum TypeDifferenceSubstitut;
using enum TypeComparaisonSubstitut;
using TD = TypeDifferencesSubstitut;

// The rules as they are written down, tried in turn.
TypeComparaisonSubstitut ClassementEcrit(TD d) {
  const auto tous = [&](TD f) { return f <= d; };
  if (d.Contient(dsOrphelin)) return csSubstitutOrphelin;
  if (tous({dsPlacesIncluses, dsDomaineInclus, dsMemesRessources, dsMemeMatiere}))
    return d.Contient(dsMemesPlacesExactes) ? csSubstitutMaintenuIdentique : csSubstitutMaintenu;
  if (tous({dsMemesRessources, dsMemeMatiere}))
    return d.Contient(dsMemeDuree) ? csSubstitutDeplace : csSubstitutMemesRessources;
  if (tous({dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus, dsAvecProfsInclus,
            dsAvecElevesInclus, dsAvecSallesIncluses}))
    return csSubstitutRessourceAbsente;
  if (d.Contient(dsAvecElevesInclus))
    return d.Contient(dsMemesPlacesExactes) ? csSubstitutRemplaceIdentique : csSubstitutRemplace;
  return csSubstitutModifie;
}

TEST(ComparaisonSubstitut, EveryDifferenceSetClassesAsTheRulesSay) {
  for (uint32_t bits = 0; bits < 0x10000; ++bits) {
    TD d;
    for (uint32_t b = 0; b < 16; ++b)
      if (bits & (1u << b)) d.Inclure(TypeDifferenceSubstitut(b));
    ASSERT_EQ(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(d), ClassementEcrit(d)) << bits;
  }
  EXPECT_EQ(int(csSubstitutModifie), 8);
  EXPECT_EQ(sizeof(TD), 2u);
  TD d{dsMemesPlacesExactes, dsElevesEnCommun};
  uint16_t mot;
  std::memcpy(&mot, &d, sizeof mot);
  EXPECT_EQ(mot, 0x8001);  // flag n at bit n
}

// An ordinary course on Tuesday slots 2-3 of every week (subject M1, class
// 3A, teacher P1, room R1); its substitutes stand in for it in week 2.
class RequetesSubstitutsTest : public kvotest::TBaseCours {
 protected:
  void SetUp() override {
    TBaseCours::SetUp();
    M1 = Matiere("M1");
    M2 = Matiere("M2");
    K = Classe("3A");
    K2 = Classe("3B");
    P1 = Prof("P1");
    P2 = Prof("P2");
    R1 = Salle("R1");
    Gr = Groupe("G1");
    N = Cours(12, 2, S::EnseignementNormal, E::Pose, DomaineComplet, M1);
    Ressources(N, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}});
  }
  void Ressources(uint32_t ACours, std::initializer_list<std::pair<G, uint32_t>> ARessources) {
    for (const auto& [g, n] : ARessources) Relation(ACours, g, n);
  }
  uint32_t Substitut(uint32_t APlace, uint32_t ADuree, std::initializer_list<std::pair<G, uint32_t>> ARessources,
                     uint32_t AMatiere = 0, S AStatut = S::EnseignementRemplacement, TypeDomaine ADomaine = {2},
                     uint32_t AInitial = 0) {
    const uint32_t s = Cours(APlace, ADuree, AStatut, E::Pose, ADomaine, AMatiere ? AMatiere : M1);
    Ressources(s, ARessources);
    TypeRelationCoursSubstitut l{};
    l.NumeroCoursNormal = AInitial ? AInitial : N;
    l.NumeroCoursSubstitut = s;
    l.Domaine = ADomaine;
    Creer(B->FRelationCoursSubstitut, l);
    return s;
  }
  uint32_t Identique() { return Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}); }
  uint32_t Annulation(uint32_t ACours, TypeGenreCauseAnnulation AGenre, TypeDomaine ASemaines) {
    TypeAnnulationCours a = B->FAnnulationCours->NouvelArticle();
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = AGenre;
    a.DomaineAnnulation = ASemaines;
    return Creer(B->FAnnulationCours, a);
  }
  TRequetesSubstituts* R() { return B->FRequetesSubstituts; }

  uint32_t M1 = 0, M2 = 0, K = 0, K2 = 0, P1 = 0, P2 = 0, R1 = 0, Gr = 0, N = 0;
};

TEST_F(RequetesSubstitutsTest, SubstitutesComparedWithTheirInitialCourse) {
  const struct {
    const char* Cas;
    uint32_t Place, Duree;
    std::vector<std::pair<G, uint32_t>> Ressources;
    bool AutreMatiere;
    TypeComparaisonSubstitut Classe;
  } cas[] = {
      {"identique", 12, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, false, csSubstitutMaintenuIdentique},
      {"groupe en plus", 12, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}, {G::Groupe, Gr}}, false,
       csSubstitutMaintenuIdentique},
      {"raccourci", 13, 1, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, false, csSubstitutMaintenu},
      {"deplace", 25, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, false, csSubstitutDeplace},
      {"deplace et allonge", 25, 3, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, false,
       csSubstitutMemesRessources},
      {"autre matiere", 12, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, true,
       csSubstitutRessourceAbsente},
      {"remplacement simple", 12, 2, {{G::Classe, K}, {G::Professeur, P2}, {G::Salle, R1}}, false,
       csSubstitutRemplaceIdentique},
      {"remplace et deplace", 25, 2, {{G::Classe, K}, {G::Professeur, P2}, {G::Salle, R1}}, false,
       csSubstitutRemplace},
      {"sans professeur", 12, 2, {{G::Classe, K}, {G::Salle, R1}}, false, csSubstitutRemplaceIdentique},
      {"autre classe", 12, 2, {{G::Classe, K2}, {G::Professeur, P1}, {G::Salle, R1}}, false, csSubstitutModifie},
  };
  for (const auto& c : cas) {
    const uint32_t s = Cours(c.Place, c.Duree, S::EnseignementRemplacement, E::Pose, {2}, c.AutreMatiere ? M2 : M1);
    for (const auto& [g, n] : c.Ressources) Relation(s, g, n);
    TypeRelationCoursSubstitut l{};
    l.NumeroCoursNormal = N;
    l.NumeroCoursSubstitut = s;
    l.Domaine = {2};
    Creer(B->FRelationCoursSubstitut, l);
    const TD d = R()->ComparerSubstitutEtCoursInitial(s, {2});
    EXPECT_EQ(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(d), c.Classe) << c.Cas << " " << d.ToString().toStdString();
  }
}

TEST_F(RequetesSubstitutsTest, DifferencesOfIdenticalReplacedAndOrphanSubstitutes) {
  const uint32_t identique = Identique();
  EXPECT_FALSE(R()->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(identique, {2}));  // the identical one
  EXPECT_EQ(R()->ComparerSubstitutEtCoursInitial(identique, {2}),
            (TD{dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus, dsMemesRessources, dsMemesEleves,
                dsAvecProfsInclus, dsMemeMatiere, dsAvecElevesInclus, dsMemesProfs, dsMemesSalles,
                dsAvecSallesIncluses, dsElevesEnCommun}));
  const uint32_t remplace = Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P2}, {G::Salle, R1}});
  EXPECT_EQ(R()->ComparerSubstitutEtCoursInitial(remplace, {2}),
            (TD{dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus, dsMemesEleves,
                dsRemplacementSimple, dsMemeMatiere, dsAvecElevesInclus, dsMemesSalles, dsAvecSallesIncluses,
                dsElevesEnCommun}));
  // a longer substitute includes the initial places
  const uint32_t long_ = Substitut(11, 4, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}});
  EXPECT_TRUE(R()->ComparerSubstitutEtCoursInitial(long_, {2}).Contient(dsPlacesIncluant));
  // without initial course, or an ordinary course: an orphan
  const uint32_t orphelin = Cours(12, 2, S::EnseignementRemplacement, E::Pose, {2}, M1);
  EXPECT_EQ(R()->ComparerSubstitutEtCoursInitial(orphelin, {2}), TD{dsOrphelin});
  EXPECT_EQ(R()->ComparerSubstitutEtCoursInitial(N, {2}), TD{dsOrphelin});
  EXPECT_EQ(TRequetesSubstituts::DifferencesSubstitut2ComparaisonSubstitut(TD{dsOrphelin}), csSubstitutOrphelin);
  EXPECT_FALSE(R()->LeSubstitutNumeroEstDeplace(orphelin));
  EXPECT_EQ(R()->ProfsAyantDisparuDansSubstitut(orphelin, {2}), V{});
  EXPECT_EQ(R()->ProfsAyantDisparuDansSubstitut(remplace, {2}), V{P1});
}

TEST_F(RequetesSubstitutsTest, FilteredSubstitutesAndTestsAtAPlace) {
  const uint32_t maintenu = Substitut(13, 1, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}});
  const uint32_t permanence = Substitut(12, 1, {{G::Classe, K}, {G::Professeur, P2}}, 0, S::EnseignementPermanence);
  const uint32_t sansSalle = Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P1}});
  using F = TypeFiltreCoursSubstituts;
  const struct {
    TypeFiltresCoursSubstituts Filtre;
    V Attendus;
  } filtres[] = {
      {{}, {maintenu, permanence, sansSalle}},
      {{F::fcsIgnorerMaintenus}, {permanence, sansSalle}},
      {{F::fcsIgnorerPermanence}, {maintenu, sansSalle}},
      {{F::fcsIgnorerMaintenus, F::fcsIgnorerPermanence}, {sansSalle}},
  };
  for (const auto& f : filtres)
    EXPECT_EQ(R()->NumerosSubstitutsPourCoursNumeroSurDomaine(N, {2}, f.Filtre), f.Attendus) << f.Filtre.ToString().toStdString();
  EXPECT_EQ(R()->NumerosSubstitutsPourCoursNumeroSurDomaine(N, {3}, {}), V{});
  EXPECT_TRUE(R()->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(maintenu, {2}));
  EXPECT_FALSE(R()->LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(permanence, {2}));

  // at place 12 the study-hall substitute and the one without room (still
  // held by its teacher); at 13 the latter only (the maintained one is left out)
  const uint32_t tout = TRequetesSubstituts::cToutePlace;
  const struct {
    uint32_t Place;
    bool Strict, Permanence, Maintenu;
  } cas[] = {
      {12, false, true, true}, {12, true, false, false}, {13, false, false, true},
      {13, true, false, true}, {14, false, false, false}, {14, true, false, false},
      {tout, false, true, true},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(R()->LeCoursNumeroEstEnPermanenceSurLeDomaine(N, {2}, c.Strict, c.Place), c.Permanence)
        << c.Place << " " << c.Strict;
    EXPECT_EQ(R()->LeCoursNumeroEstMaintenuSurLeDomaine(N, {2}, c.Strict, c.Place), c.Maintenu)
        << c.Place << " " << c.Strict;
  }
}

TEST_F(RequetesSubstitutsTest, CourseKeptByAtLeastOneTeacher) {
  const uint32_t autre = Cours(32, 2, S::EnseignementNormal, E::Pose, DomaineComplet, M1);
  Ressources(autre, {{G::Classe, K}, {G::Professeur, P1}, {G::Professeur, P2}, {G::Salle, R1}});
  Substitut(32, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}}, M2, S::EnseignementRemplacement, {2}, autre);
  EXPECT_TRUE(R()->LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(autre, {2}, true, 32));
  EXPECT_FALSE(R()->LeCoursNumeroEstMaintenuSurLeDomaine(autre, {2}, true, 32));  // another subject
  EXPECT_FALSE(R()->LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(N, {2}, true, 12));  // none there
}

TEST_F(RequetesSubstitutsTest, ReplacingTeachers) {
  using enum TypeDeterminationRemplacement;
  const uint32_t remplace = Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P2}, {G::Salle, R1}});
  const uint32_t deplace = Substitut(25, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Salle, R1}});
  const uint32_t renfort = Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P1}, {G::Professeur, P2}});
  const uint32_t autreClasse = Substitut(12, 2, {{G::Classe, K2}, {G::Professeur, P2}});
  const struct {
    uint32_t Prof, Substitut;
    TypeDeterminationRemplacement Determination;
    bool Remplacant;
  } cas[] = {
      {P2, remplace, drProfsNouveauxSontRemplacants, true},
      {P2, remplace, drRemplacantsSimplesSeulement, true},
      {P1, remplace, drProfsNouveauxSontRemplacants, false},  // not in the substitute
      {P1, deplace, drProfsNouveauxSontRemplacants, false},
      {P1, deplace, drProfsNouveauxOuDeplacesSontRemplacants, true},
      {P2, renfort, drProfsNouveauxSontRemplacants, true},
      {P2, renfort, drRemplacantsSimplesSeulement, false},  // not one for one
      {P2, autreClasse, drProfsNouveauxSontRemplacants, false},
      {P2, remplace + 100, drProfsNouveauxSontRemplacants, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(R()->LeProfEstRemplacantDansSubstitut(c.Prof, c.Substitut, DomaineComplet, c.Determination),
              c.Remplacant)
        << c.Prof << " " << c.Substitut << " " << int(c.Determination);
  EXPECT_TRUE(R()->LeSubstitutNumeroEstDeplace(deplace));
  EXPECT_FALSE(R()->LeSubstitutNumeroEstDeplace(remplace));
  EXPECT_TRUE(R()->LeSubstitutNumeroEstDeplace(Substitut(13, 2, {{G::Classe, K}})));  // ends later
  EXPECT_TRUE(R()->LeSubstitutNumeroEstDeplace(Substitut(11, 1, {{G::Classe, K}})));  // starts earlier
}

// Substitutes of P2 on Wednesday and Thursday of week 2; the range ends on
// Wednesday 9 September.
TEST_F(RequetesSubstitutsTest, ReplacementsCountedUpToAWednesday) {
  using enum TypeDeterminationRemplacement;
  const uint32_t mercredi = Substitut(22, 2, {{G::Classe, K}, {G::Professeur, P2}});
  const uint32_t jeudi = Substitut(32, 2, {{G::Classe, K}, {G::Professeur, P2}});
  Owned<TAssociationCardinalDomaine> a(Create<TAssociationCardinalDomaine>());
  a->Inclure(999, 5);  // not cleared first
  R()->AjouterRemplacementsPourProf(P2, D0 + 7, D0 + 9, drProfsNouveauxSontRemplacants, false, a.get());
  EXPECT_EQ(a->GetValeur(mercredi), TypeDomaine{2});
  EXPECT_EQ(a->GetValeur(jeudi), DomaineVide);
  EXPECT_EQ(a->GetValeur(999), TypeDomaine{5});
  R()->AjouterRemplacementsPourProf(P2, D0 + 7, D0 + 10, drProfsNouveauxSontRemplacants, false, a.get());
  EXPECT_EQ(a->GetValeur(jeudi), TypeDomaine{2});

  // counted on absences only: the initial course must be cancelled by an absence
  Owned<TAssociationCardinalDomaine> b(Create<TAssociationCardinalDomaine>());
  R()->AjouterRemplacementsPourProf(P2, D0 + 7, D0 + 10, drProfsNouveauxSontRemplacants, true, b.get());
  EXPECT_EQ(b->NombreCouples(), 0);
  Annulation(N, TypeGenreCauseAnnulation::gcaAbsence, {2});
  R()->AjouterRemplacementsPourProf(P2, D0 + 7, D0 + 10, drProfsNouveauxSontRemplacants, true, b.get());
  EXPECT_EQ(b->GetValeur(mercredi), TypeDomaine{2});
  EXPECT_EQ(b->GetValeur(jeudi), TypeDomaine{2});
}

TEST_F(RequetesSubstitutsTest, CancellationWeeksByCause) {
  using enum TypeCauseAnnulationCours;
  const uint32_t substitut = Substitut(12, 2, {{G::Classe, K}, {G::Professeur, P2}}, 0, S::EnseignementRemplacement,
                                       {3});
  Annulation(N, TypeGenreCauseAnnulation::gcaManuelle, {5});
  Ferie(D0 + 7 * 2 + 1);  // Tuesday of week 3
  const TypeCausesAnnulationCours toutes{cacAbsence,   cacManuelle,       cacPourFairePlace,  cacTemporaire,
                                         cacSubstitut, cacSessionConseil, cacConseilDeClasse, cacJourFerie};
  const struct {
    uint32_t Cours;
    TypeCausesAnnulationCours Filtre;
    TypeDomaine Attendu;
  } cas[] = {
      {N, {cacSubstitut}, {3}},
      {N, {cacManuelle}, {5}},
      {N, {cacAbsence, cacTemporaire}, {}},
      {N, {cacJourFerie}, {3}},
      {N, toutes, {3, 5}},
      {substitut, {cacJourFerie}, {}},  // holidays only cancel ordinary courses
      {substitut, toutes, {}},
      {N + 100, toutes, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(R()->DomaineAnnulationCoursNumero(c.Cours, c.Filtre), c.Attendu) << c.Cours << " " << c.Filtre.ToString().toStdString();
  EXPECT_TRUE(R()->CoursEstAnnuleSurDomaine(N, {3, 7}, toutes));
  EXPECT_FALSE(R()->CoursEstAnnuleSurDomaine(N, {7}, toutes));
  EXPECT_TRUE(R()->CoursEstAnnuleSurToutLeDomaine(N, {3, 5}, toutes));
  EXPECT_FALSE(R()->CoursEstAnnuleSurToutLeDomaine(N, {3, 6}, toutes));
  EXPECT_TRUE(R()->CoursEstAnnuleSurToutLeDomaine(N, {}, toutes));
}

// A council of P1's session on Tuesday 8 September at the course's time.
TEST_F(RequetesSubstitutsTest, CancellationWeeksForCouncils) {
  using enum TypeCauseAnnulationCours;
  const uint32_t s = Session(Mercredi, LundiSuivant, 0);  // the session day is the timetable day
  uint32_t cc;
  Conseil(s, 4 * 6 + 2, E::Pose, true, &cc);
  Relation(cc, G::Professeur, P1);
  EXPECT_EQ(R()->DomaineAnnulationCoursNumero(N, {cacConseilDeClasse}), TypeDomaine{2});
  EXPECT_EQ(R()->DomaineAnnulationCoursNumeroPourDomaine(N, {cacConseilDeClasse}, {1, 3}), DomaineVide);
  EXPECT_EQ(R()->DomaineAnnulationCoursNumero(N, {cacSessionConseil}), DomaineVide);
  TypeCoursGenantSession g{};
  g.NumeroSession = s;
  g.NumeroCours = N;
  g.Priorite = TypePrioriteCoursGenant::pcgAnnule;
  Creer(B->FCoursGenantSession, g);
  EXPECT_EQ(R()->DomaineAnnulationCoursNumero(N, {cacSessionConseil}), TypeDomaine{2});
}

}  // namespace
}  // namespace kvo
