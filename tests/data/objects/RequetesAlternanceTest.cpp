#include "data/objects/RequetesAlternance.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

using F = TypeFrequencePlace;
using O = TypeOrigineCreationAlternance;

class RequetesAlternanceTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  // An alternation of that week set and frequencies, linked to the calendar (0 = none).
  uint32_t Alternance(const char* ACode, TypeDomaine ADomaine, TypeChoixFrequencePlace AFrequences,
                      uint32_t ANumerateur, uint32_t ACalendrier = 0, bool ALiee = true,
                      O AOrigine = O::OCA_Utilisateur) {
    TypeAlternance a = B->FAlternance->NouvelArticle();
    a.Code = QString::fromUtf8(ACode);
    a.DomaineAlternance = ADomaine;
    a.ChoixFrequence = AFrequences;
    a.Numerateur = ANumerateur;
    a.OrigineCreation = AOrigine;
    const uint32_t n = Creer(B->FAlternance, a);
    if (ALiee) {
      TypeRelationAlternancePeriodeCalendrierCalendrier r{};
      r.NumeroAlternance = n;
      r.NumeroCalendrier = ACalendrier;
      r.NumeroPeriodeCalendrier = ++FPeriode;
      Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
    }
    return n;
  }
  uint32_t Calendrier(TypeModeleCalendrier AModele) {
    TypeCalendrier c = B->FCalendrier->NouvelArticle();
    c.Libelle = QStringLiteral("Calendrier %1").arg(++FPeriode);
    c.ModeleCalendrier = AModele;
    c.Rang = ++FRang;
    return Creer(B->FCalendrier, c);
  }
  static TypeCours Cours(TypeGenrePeriode APeriode, TypeEtatCours AEtat, TypeChoixSemaine AChoix = {},
                         uint32_t ACalendrier = 0) {
    TypeCours c{};
    c.Periode = APeriode;
    c.Etat = AEtat;
    c.ChoixSemaine = AChoix;
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = DomaineComplet;
    return c;
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  TRequetesAlternance* R() { return B->FRequetesAlternance; }
  uint32_t FPeriode = 0;
  uint32_t FRang = 0;
};

TEST_F(RequetesAlternanceTest, BestAlternationOfACourse) {
  const uint32_t vide = B->FAlternance->GetAlternanceStd(O::OCA_Vide);
  const uint32_t cal = Calendrier(TypeModeleCalendrier::Personnalise);
  const uint32_t q1 = Alternance("Q1", DomaineComplet, {F::QZ1}, 18);
  const uint32_t q12 = Alternance("Q", DomaineComplet, {F::QZ1, F::QZ2}, 36);
  const uint32_t hq2 = Alternance("HQ2", DomaineComplet, {F::H, F::QZ2}, 36);
  const uint32_t h = Alternance("H", DomaineComplet, {F::H}, 36);
  const uint32_t hCal = Alternance("HC", DomaineComplet, {F::H}, 30, cal);
  const uint32_t hNonLiee = Alternance("HN", DomaineComplet, {F::H}, 30, cal, false);
  (void)hNonLiee;
  TypeDomaine s1a10;
  s1a10.InclureIntervalle(1, 10);
  const uint32_t h10 = Alternance("H10", s1a10, {F::H}, 10);

  using P = TypeGenrePeriode;
  using E = TypeEtatCours;
  using S = TypeSemaineFrequence;
  struct Cas {
    const char* Nom;
    TypeCours Cours;
    TypeDomaine Domaine;
    uint32_t Attendu;
  } const cas[] = {
      {"weekly placed", Cours(P::SemaineAB, E::Pose), DomaineComplet, h},
      {"weekly on part of the year", Cours(P::SemaineAB, E::APoser), s1a10, h10},
      {"fortnight A not on the whole year: no search", Cours(P::SemaineA, E::APoser), s1a10, vide},
      {"fortnight A unplaced", Cours(P::SemaineA, E::APoser), DomaineComplet, q1},
      {"Q with S1 and S2: exact frequencies", Cours(P::SemaineQ, E::APoser, {S::S1, S::S2}), DomaineComplet, q12},
      {"Q with S2: fewer frequencies wins", Cours(P::SemaineQ, E::EnEchec, {S::S2}), DomaineComplet, hq2},
      {"fortnight B placed", Cours(P::SemaineB, E::Impose), DomaineComplet, hq2},
      {"calendar link required", Cours(P::SemaineAB, E::Pose, {}, cal), DomaineComplet, hCal},
      {"Q with no week chosen: none shares", Cours(P::SemaineQ, E::APoser), DomaineComplet, vide},
      {"no alternation of that week set", Cours(P::SemaineAB, E::Pose), TypeDomaine{3, 4}, vide},
  };
  for (const Cas& c : cas) EXPECT_EQ(R()->DeterminerNumeroAlternanceDuCoursSurLeDomaine(c.Cours, c.Domaine), c.Attendu) << c.Nom;
  EXPECT_EQ(R()->DeterminerNumeroAlternanceDuCours(Cours(P::SemaineA, E::APoser)), q1);
}

TEST_F(RequetesAlternanceTest, Numerators) {
  const uint32_t cal = Calendrier(TypeModeleCalendrier::Personnalise);
  TypeDomaine s1a10;
  s1a10.InclureIntervalle(1, 10);
  Alternance("Q", DomaineComplet, {F::QZ1, F::QZ2}, 36);
  Alternance("Q1", DomaineComplet, {F::QZ1}, 18);
  Alternance("H", DomaineComplet, {F::H}, 36);
  Alternance("HA", s1a10, {F::H}, 10, cal);
  Alternance("HB", s1a10, {F::H}, 7, 0, false);
  struct Cas {
    TypeDomaine Domaine;
    uint32_t Calendrier;
    uint32_t Attendu;
  } const cas[] = {
      {DomaineComplet, 0, 36}, {s1a10, cal, 10}, {s1a10, 0, 0}, {DomaineVide, 0, 0}, {TypeDomaine{5}, cal, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->NumerateurAlternanceDuDomaineDansCalendrierNumero(c.Domaine, c.Calendrier), c.Attendu)
        << c.Domaine.ToString().toStdString();
  EXPECT_EQ(R()->NumerateurAlternanceAnnuelleDeFrequence(F::QZ1), 18u);  // {QZ1, QZ2} is not {QZ1}
  EXPECT_EQ(R()->NumerateurAlternanceAnnuelleDeFrequence(F::H), 36u);
  EXPECT_EQ(R()->NumerateurAlternanceAnnuelleDeFrequence(F::QZ2), 0u);
}

TEST_F(RequetesAlternanceTest, EditableCodes) {
  const uint32_t utilisateur = Alternance("U", DomaineComplet, {F::H}, 1);
  const uint32_t preQ = Alternance("Q", DomaineComplet, {F::QZ1, F::QZ2}, 1, 0, true, O::OCA_Pre_Q);
  const uint32_t t1 = Alternance("T1", TypeDomaine{1, 2}, {F::H}, 1, 0, true, O::OCA_PreSiTrim_T1);
  const uint32_t s2 = Alternance("S2", TypeDomaine{30}, {F::H}, 1, 0, true, O::OCA_PreSiSem_S2);
  EXPECT_TRUE(R()->CodeDeLAlternanceModifiable(utilisateur));
  EXPECT_FALSE(R()->CodeDeLAlternanceModifiable(preQ));
  EXPECT_TRUE(R()->CodeDeLAlternanceModifiable(t1));
  EXPECT_TRUE(R()->CodeDeLAlternanceModifiable(s2));
  EXPECT_TRUE(R()->CodeDeLAlternanceModifiable(999));  // not an article, yet modifiable for the table
  Calendrier(TypeModeleCalendrier::Trimestriel);
  EXPECT_FALSE(R()->CodeDeLAlternanceModifiable(t1));
  EXPECT_TRUE(R()->CodeDeLAlternanceModifiable(s2));
  Calendrier(TypeModeleCalendrier::Semestriel);
  EXPECT_FALSE(R()->CodeDeLAlternanceModifiable(s2));
  const uint32_t vide = B->FAlternance->GetAlternanceStd(O::OCA_Vide);
  if (vide) {
    EXPECT_FALSE(R()->CodeDeLAlternanceModifiable(vide));
  }
}

}  // namespace
}  // namespace kvo
