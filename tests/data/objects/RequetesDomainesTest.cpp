#include "data/objects/RequetesDomaines.h"

#include <gtest/gtest.h>

#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

TypeDomaine Semaines(int a, int b) { return TypeDomaine().InclureIntervalle(a, b); }

// A school year of 36 weeks; the complete-year period; a trimester calendar
// (weeks 1-12, 13-24, 25-36) and a semester one (1-18, 19-36).
class RequetesDomainesTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    AnneeComplete = Periode("Année", DomaineComplet);
    B->FPeriodeCalendrier->Affecter_NumeroAnneeComplete(AnneeComplete);
    T = Calendrier("Trimestres");
    T1 = Periode("T1", Semaines(1, 12), T);
    T2 = Periode("T2", Semaines(13, 24), T);
    T3 = Periode("T3", Semaines(25, 36), T);
    S = Calendrier("Semestres");
    S1 = Periode("S1", Semaines(1, 18), S);
    S2 = Periode("S2", Semaines(19, 36), S);
  }
  uint32_t Calendrier(const char* ALibelle) {
    TypeCalendrier c = B->FCalendrier->NouvelArticle();
    c.Libelle = QString::fromUtf8(ALibelle);
    c.Rang = ++FRang;
    return Creer(B->FCalendrier, c);
  }
  uint32_t Periode(const char* ALibelle, TypeDomaine ADomaine, uint32_t ACalendrier = 0) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Libelle = QString::fromUtf8(ALibelle);
    p.DomainePeriode = ADomaine;
    const uint32_t n = Creer(B->FPeriodeCalendrier, p);
    if (ACalendrier) Lier(n, ACalendrier);
    return n;
  }
  void Lier(uint32_t APeriode, uint32_t ACalendrier) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    r.NumeroAlternance = ++FAlternance;
    Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
  }
  void Cloturer(uint32_t APeriode) {
    TypePeriodeCalendrier p = B->FPeriodeCalendrier->Get(APeriode);
    p.EstCloturee = true;
    ASSERT_TRUE(B->FPeriodeCalendrier->ModifierArticle(APeriode, p));
  }
  TRequetesDomaines* R() { return B->FRequetesDomaines; }
  uint32_t AnneeComplete = 0, T = 0, T1 = 0, T2 = 0, T3 = 0, S = 0, S1 = 0, S2 = 0, FRang = 0, FAlternance = 0;
};

TEST_F(RequetesDomainesTest, WideningToPeriods) {
  const uint32_t seule = Calendrier("Annuel");
  Lier(AnneeComplete, seule);
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    uint32_t Calendrier;
    TypeDomaine Attendu;
  } const cas[] = {
      {"empty", DomaineVide, T, DomaineVide},
      {"empty, no calendar", DomaineVide, 0, DomaineVide},
      {"inside the second trimester", TypeDomaine{14, 15}, T, Semaines(13, 24)},
      {"straddling two trimesters", Semaines(11, 14), T, Semaines(1, 24)},
      {"two trimesters apart", TypeDomaine{1, 30}, T, Semaines(1, 12) + Semaines(25, 36)},
      {"every week of the school year", TypeDomaine{1, 13, 25}, T, DomaineComplet},
      {"a calendar of the complete year only", TypeDomaine{5}, seule, DomaineComplet},
      {"no calendar: every period met", TypeDomaine{14}, 0, Semaines(1, 24)},
      {"weeks beyond 52 are no weeks", TypeDomaine::DepuisMot(uint64_t(1) << 55), T, DomaineVide},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(c.Domaine, c.Calendrier), c.Attendu)
        << c.Nom << " " << R()->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(c.Domaine, c.Calendrier)
                               .ToString()
                               .toStdString();
}

TEST_F(RequetesDomainesTest, ClosedWeeks) {
  Cloturer(T1);
  Cloturer(S1);
  R()->InitialiserDomainesClotures();
  struct Cas {
    const char* Nom;
    uint32_t Calendrier;
    TypeDomaine Domaine;
    bool SaufClotures;
    TypeDomaine Attendu;
  } const cas[] = {
      {"first trimester closed", T, TypeDomaine{2, 3}, true, DomaineVide},
      {"first trimester, closures kept", T, TypeDomaine{2, 3}, false, Semaines(1, 12)},
      {"second trimester", T, TypeDomaine{14}, true, Semaines(13, 24)},
      {"first semester closed", S, TypeDomaine{14}, true, DomaineVide},
      {"no calendar: closed in both only", 0, TypeDomaine{2}, true, Semaines(13, 18)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(R()->DomaineTraitementCalendrierNumero(c.Calendrier, c.Domaine, c.SaufClotures), c.Attendu) << c.Nom;
  EXPECT_EQ(R()->DomaineClotureParCalendrier(0), Semaines(1, 18));
  EXPECT_EQ(R()->DomaineClotureParCalendrier(1), Semaines(1, 12));
  EXPECT_EQ(R()->DomaineClotureParCalendrier(2), Semaines(1, 18));

  // a third calendar has its own entry, and a week is excluded without
  // calendar only when every calendar closes it
  const uint32_t troisieme = Calendrier("Troisième");
  const uint32_t u1 = Periode("U1", Semaines(1, 6), troisieme);
  Periode("U2", Semaines(7, 36), troisieme);
  R()->MettreAJourDomainesClotures();
  EXPECT_EQ(R()->DomaineClotureParCalendrier(3), DomaineVide);
  EXPECT_EQ(R()->DomaineTraitementCalendrierNumero(0, TypeDomaine{2}, true), Semaines(1, 18));
  Cloturer(u1);
  R()->MettreAJourDomainesClotures();
  EXPECT_EQ(R()->DomaineClotureParCalendrier(3), Semaines(1, 6));
  EXPECT_EQ(R()->DomaineTraitementCalendrierNumero(0, TypeDomaine{2}, true), Semaines(7, 18));
  EXPECT_EQ(R()->DomaineTraitementCalendrierNumero(troisieme, TypeDomaine{2}, true), DomaineVide);
  EXPECT_EQ(R()->DomaineClotureParCalendrier(4), DomaineVide);
}

}  // namespace
}  // namespace kvo
