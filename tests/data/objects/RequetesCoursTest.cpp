#include "data/objects/RequetesCours.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;

TypeDomaine Semaines(int a, int b) { return TypeDomaine().InclureIntervalle(a, b); }

// One-hour places, a school year of 36 weeks with weeks 10 and 20 public
// holidays throughout.
class RequetesCoursTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    B->FParametresAnnee->SetSemainesCompletesFeriees(TypeDomaine{10, 20});
  }
  uint32_t Cours(P APeriode, TypeDomaine APotentiel, uint32_t ADuree = 2, TypeEtatCours AEtat = TypeEtatCours::APoser,
                 TypeDomaine APlace = DomaineVide) {
    TypeCours c = B->FCours->NouvelArticle();
    c.Periode = APeriode;
    c.DomainePotentiel = APotentiel;
    c.DomaineCours = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.NumeroAlternance = 0;
    return Creer(B->FCours, c);
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource, TypeDomaine ADomaine = DomaineComplet) {
    TypeRelationCoursRessource r = B->FRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    Creer(B->FRelationCoursRessource, r);
  }
  uint32_t Classe(const char* ANom, uint32_t AEtablissement = 0) {
    TypeClasse k = B->FClasse->NouvelArticle();
    k.Nom = QString::fromUtf8(ANom);
    k.NumeroEtablissement = AEtablissement;
    return Creer(B->FClasse, k);
  }
  // A child of APere (made a parent course).
  uint32_t Fils(uint32_t APere, uint32_t ADuree, TypeDomaine APotentiel = DomaineComplet) {
    TypeCours p = B->FCours->Get(APere);
    p.Parente = TypeParenteCours::CoursPere;
    EXPECT_TRUE(B->FCours->ModifierArticle(APere, p));
    const uint32_t n = Cours(P::SemaineAB, APotentiel, ADuree);
    TypeCours f = B->FCours->Get(n);
    f.Parente = TypeParenteCours::CoursFils;
    f.NumeroCoursPere = APere;
    EXPECT_TRUE(B->FCours->ModifierArticle(n, f));
    return n;
  }
  static double Heures(TypeDuree ADuree) { return ADuree.EnReel() * 24; }
  TRequetesCours* R() { return B->FRequetesCours; }
};

TEST_F(RequetesCoursTest, WeeksAndDurations) {
  const TypeDomaine cinq = Semaines(8, 13);  // six weeks, one of them a holiday
  const uint32_t quinzaine = Cours(P::SemaineA, cinq);
  const uint32_t placee = Cours(P::SemaineA, cinq, 2, TypeEtatCours::Pose, TypeDomaine{8, 12});
  const uint32_t hebdo = Cours(P::SemaineAB, cinq);
  struct Cas {
    uint32_t Cours;
    uint32_t Max, Semaines;
  } const cas[] = {{quinzaine, 3, 3}, {placee, 3, 2}, {hebdo, 5, 5}, {999, 0, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(R()->CalculerNombreSemainesMaxDuCoursNumero(c.Cours, DomaineComplet), c.Max) << c.Cours;
    EXPECT_EQ(R()->CalculerNombreSemainesDuCoursNumero(c.Cours, DomaineComplet), c.Semaines) << c.Cours;
  }
  EXPECT_EQ(R()->CalculerNombreSemainesDuCoursNumero(hebdo, Semaines(1, 9)), 2u);
  EXPECT_DOUBLE_EQ(Heures(R()->DureeCoursNumero(hebdo)), 2.0);
  EXPECT_EQ(R()->DureeCoursNumero(999), TypeDuree());
}

TEST_F(RequetesCoursTest, AlternatedDurations) {
  // 36 weeks of the school year of which 34 are worked
  const TypeDomaine annee = Semaines(1, 36);
  TypeDomaine moitie;
  for (int w = 1; w <= 36; w += 2) moitie.Inclure(w);  // 18 weeks, none a holiday
  const uint32_t hebdoMoitie = Cours(P::SemaineAB, moitie);
  const uint32_t quinzaine = Cours(P::SemaineA, annee);
  const TypeDuree deuxHeures = B->FParametresGrille->NombrePlacesEnDuree(2);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeDomaine Reference;
    double Heures;
  } const cas[] = {
      {"weekly on 18 of 34 worked weeks", hebdoMoitie, annee, 2.0 * 18 / 34},
      {"fortnightly over the whole year", quinzaine, annee, 1.0},
      {"a reference without worked week", quinzaine, TypeDomaine{10, 20}, 0.0},
      {"an empty reference", quinzaine, DomaineVide, 0.0},
      {"a missing course", 999, annee, 0.0},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(Heures(R()->CalculerDureeAlterneeDuCours(c.Cours, deuxHeures, c.Reference, DomaineComplet)), c.Heures,
                1e-9)
        << c.Nom;

  // a numerator: the weekly alternation of the whole year, in no calendar
  TypeAlternance a = B->FAlternance->NouvelArticle();
  a.Code = QStringLiteral("H");
  a.DomaineAlternance = DomaineComplet;
  a.ChoixFrequence = {TypeFrequencePlace::H};
  a.Numerateur = 36;
  const uint32_t h = Creer(B->FAlternance, a);
  TypeRelationAlternancePeriodeCalendrierCalendrier lien{};
  lien.NumeroAlternance = h;
  lien.NumeroPeriodeCalendrier = 1;
  Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, lien);
  const uint32_t annuel = Cours(P::SemaineAB, DomaineComplet);
  EXPECT_NEAR(Heures(R()->CalculerDureeAlterneeDuCours(annuel, deuxHeures, DomaineComplet, DomaineComplet, int32_t(h))),
              2.0, 1e-9);

  // a parent's teaching duration is the sum of its children's, never its own
  const uint32_t pere = Cours(P::SemaineAB, annee, 10);
  Fils(pere, 2, annee);
  Fils(pere, 3, annee);
  EXPECT_NEAR(Heures(R()->DureeDEnseignementDuCoursNumero(pere, annee)), 5.0, 1e-9);
  EXPECT_NEAR(Heures(R()->DureeDEnseignementDuCoursNumero(hebdoMoitie, annee)), 2.0 * 18 / 34, 1e-9);
  EXPECT_EQ(R()->DureeDEnseignementDuCoursNumero(999, annee), TypeDuree());
}

TEST_F(RequetesCoursTest, ClassesEstablishmentsAndSites) {
  const uint32_t k1 = Classe("3A", 1), k2 = Classe("3B", 2);
  TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.Nom = QStringLiteral("G1");
  pc.NumeroClasse = k2;
  pc.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPDedoublement;
  const uint32_t partie = Creer(B->FPartieDeClasse, pc);
  const uint32_t c = Cours(P::SemaineAB, DomaineComplet);
  Relation(c, G::Classe, k1, Semaines(1, 10));
  Relation(c, G::PartieDivision, partie, Semaines(11, 20));
  EXPECT_EQ(R()->NumerosClassesDeCoursNumero(c, DomaineComplet), (TCardinalDynArray{k1, k2}));
  EXPECT_EQ(R()->NumerosClassesDeCoursNumero(c, Semaines(11, 12)), (TCardinalDynArray{k2}));
  EXPECT_TRUE(R()->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(c, 2));
  EXPECT_FALSE(R()->LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(c, 3));

  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  const uint32_t prof = Creer(B->FProfesseur, p);
  Relation(c, G::Professeur, prof);
  EXPECT_TRUE(R()->LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(prof, 1));
  B->FProfesseur->SetNumeroProfesseurNonDesigne(prof);
  EXPECT_FALSE(R()->LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(prof, 1));

  // a child course holding only a halved part
  const uint32_t pere = Cours(P::SemaineAB, DomaineComplet);
  Relation(Fils(pere, 1), G::PartieDivision, partie);
  EXPECT_FALSE(R()->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(pere, DomaineComplet));
  pc = B->FPartieDeClasse->Get(partie);
  pc.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  ASSERT_TRUE(B->FPartieDeClasse->ModifierArticle(partie, pc));
  EXPECT_TRUE(R()->LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(pere, DomaineComplet));

  TypeSalle s = B->FSalle->NouvelArticle();
  s.Nom = QStringLiteral("R1");
  s.NumeroSite = 4;
  Relation(c, G::Salle, Creer(B->FSalle, s));
  TypeCours avecSite = B->FCours->Get(c);
  avecSite.NumeroSite = 2;
  ASSERT_TRUE(B->FCours->ModifierArticle(c, avecSite));
  EXPECT_EQ(R()->ListeDesSitesDuCours(c, DomaineComplet, false), TCardinalDynArray{4});
  EXPECT_EQ(R()->ListeDesSitesDuCours(c, DomaineComplet, true), (TCardinalDynArray{2, 4}));
  EXPECT_EQ(R()->ListeDesSitesDuCours(999, DomaineComplet, true), TCardinalDynArray{});
}

TEST_F(RequetesCoursTest, CoursesOfTheSameDay) {
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  const uint32_t prof = Creer(B->FProfesseur, p);
  const auto place = [&](uint32_t APlace, TypeDomaine ADomaine) {
    const uint32_t c = Cours(P::SemaineAB, ADomaine, 1, TypeEtatCours::Pose, ADomaine);
    TypeCours cours = B->FCours->Get(c);
    cours.Place = APlace;
    EXPECT_TRUE(B->FCours->ModifierArticle(c, cours));
    Relation(c, G::Professeur, prof);
    return c;
  };
  const uint32_t mardi = place(12, DomaineComplet), mardiTard = place(18, DomaineComplet);
  const uint32_t mercredi = place(22, DomaineComplet), mardiS3 = place(15, TypeDomaine{3});
  (void)mercredi;
  const TypeEnsembleStatut normal{TypeStatutCours::EnseignementNormal};
  EXPECT_EQ(R()->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normal, D0 + 8 + 0.4, {}),
            (TCardinalDynArray{mardi, mardiTard}));
  EXPECT_EQ(R()->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normal, D0 + 15, {}),
            (TCardinalDynArray{mardi, mardiTard, mardiS3}));
  EXPECT_EQ(R()->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normal, mardi, 2, {}),
            (TCardinalDynArray{mardi, mardiTard}));
  EXPECT_EQ(R()->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normal, D0 + 12, {}),
            TCardinalDynArray{});  // a Saturday
  EXPECT_EQ(R()->NumerosCoursDeRessourceSurMemeJourneeQue(G::Professeur, prof, normal, D0 - 6, {}),
            TCardinalDynArray{});  // before week 1
  EXPECT_EQ(R()->NumerosCoursDeRessourcesLieesSurMemeJourneeQue(G::Professeur, prof, normal, D0 + 8, {}),
            (TCardinalDynArray{mardi, mardiTard}));
}

TEST_F(RequetesCoursTest, TreatmentWeekSets) {
  TypeCalendrier cal = B->FCalendrier->NouvelArticle();
  cal.Libelle = QStringLiteral("Trimestres");
  cal.Rang = 1;
  const uint32_t t = Creer(B->FCalendrier, cal);
  int w = 1;
  uint32_t premier = 0;
  for (const char* nom : {"T1", "T2", "T3"}) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Libelle = QString::fromUtf8(nom);
    p.DomainePeriode = Semaines(w, w + 11);
    p.EstCloturee = w == 1;
    TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    r.NumeroPeriodeCalendrier = Creer(B->FPeriodeCalendrier, p);
    if (!premier) premier = r.NumeroPeriodeCalendrier;
    r.NumeroCalendrier = t;
    r.NumeroAlternance = uint32_t(w);
    Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
    w += 12;
  }
  B->FRequetesDomaines->InitialiserDomainesClotures();
  const uint32_t nNormal = Cours(P::SemaineAB, DomaineComplet);
  TypeCours normal = B->FCours->Get(nNormal);
  normal.NumeroCalendrier = t;
  normal.Fractionnable = false;
  ASSERT_TRUE(B->FCours->ModifierArticle(nNormal, normal));
  TypeCours annule = normal;
  annule.StatutCours = TypeStatutCours::EnseignementAnnule;
  annule.DomaineCours = Semaines(1, 5);
  struct Cas {
    const char* Nom;
    const TypeCours* Cours;
    TypeDomaine Domaine;
    bool Automatique, SaufClotures;
    TypeDomaine Attendu;
  } const cas[] = {
      {"widened to the trimester", &normal, TypeDomaine{14}, false, false, Semaines(13, 24)},
      {"closed weeks left out", &normal, Semaines(2, 14), false, true, Semaines(13, 24)},
      {"automatic, not divisible: all its weeks", &normal, TypeDomaine{14}, true, true, Semaines(13, 36)},
      {"cancelled: placed weeks only", &annule, Semaines(3, 14), false, true, Semaines(3, 5)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->DomaineTraitementDuCours(*c.Cours, c.Domaine, c.Automatique, c.SaufClotures), c.Attendu) << c.Nom;
  EXPECT_EQ(R()->DomaineTraitementCoursNumero(999, DomaineComplet, false, false), DomaineVide);
  EXPECT_TRUE(R()->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(nNormal, premier));
  EXPECT_FALSE(R()->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(999, premier));
}

}  // namespace
}  // namespace kvo
