#include <gtest/gtest.h>

#include "data/tables/TableKVO_Violation.h"
#include "tests/data/tables/TablesRessourcesFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreRessource;
using enum TypeDiagnostic;

TEST(Diagnostics, SoixanteCinqMembresDansLOrdre) {
  EXPECT_EQ(EnumTraits<TypeDiagnostic>::Count, 65u);
  EXPECT_EQ(uint8_t(DiagVoeuCours), 1);
  EXPECT_EQ(uint8_t(DiagRecreation), 20);
  EXPECT_EQ(uint8_t(DiagOccupe), 47);
  EXPECT_EQ(uint8_t(DiagEnchainementImposeDemiJournee), 64);
  EXPECT_EQ(sizeof(TypeDiagnostic), 1u);
}

TEST(QuantitesViolation, LesAlternativesPartagentLeursOctets) {
  TypeQuantiteViolation q;
  TypeNbCoursParJour jours{};
  jours[6].TotalSoir = -3;
  jours[0].TotalMatin = 7;
  q.SetDemiJours(jours);
  EXPECT_EQ(q.DemiJours()[6].TotalSoir, -3);
  EXPECT_EQ(q.Places(), 7);  // the first byte of every alternative
  TypeBitSetServices services;
  services.Inclure(0);
  services.Inclure(31);
  q.SetServicesOqp(services);
  EXPECT_TRUE(q.ServicesOqp().Contient(31));
  EXPECT_EQ(q.DemiJours()[6].TotalSoir, -3);  // beyond the set's 4 bytes, untouched
  TypeQuantiteViolationHebdo hebdo;
  hebdo[52] = q;
  EXPECT_EQ(hebdo[52], q);
  EXPECT_THROW(hebdo[0], ERangeError);
  EXPECT_THROW(hebdo[53], ERangeError);
}

struct TViolationsTest : ::testing::Test {
  TViolationsTest() {
    R.Brancher(Contraintes.get());
    R.Brancher(Violations.get());
    R.Brancher(Liens.get());
    P1 = R.Prof("DUPONT");
    C1 = R.Classe("6A");
    const uint32_t m = R.Matiere("MATHS");
    Contrainte = Creer(Contraintes.get(), TypeContrainteMatiereClasse{0, C1, m, m, TypeIncompatibiliteMatiereClasse::MaxHJournee, 2,
                                                                     TypeGenreSuccessionImposee::gsiAucune});
    for (int i = 0; i < 4; ++i) CoursN[i] = R.Cours.NouveauCours();
  }
  static TypeIdentiteViolation Identite(TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiag,
                                        TypePlageViolation APlage = TypePlageViolation::pvJournee,
                                        uint32_t AContrainte = 0) {
    TypeIdentiteViolation i{};
    i.FGenreRessource = AGenre;
    i.FNumeroRessource = ANumero;
    i.FPremierJour = 1;
    i.FDernierJour = 1;
    i.FPlage = APlage;
    i.FDiagnostic = ADiag;
    i.FNumeroContrainteMatiere = AContrainte;
    return i;
  }
  uint32_t Violation(const TypeIdentiteViolation& AIdentite) {
    TypeViolation v{};
    v.FIdentite = AIdentite;
    v.FDomaineViole = TypeDomaine{2};
    return Creer(Violations.get(), v);
  }
  uint32_t Lien(uint32_t AViolation, uint32_t AMaitre, uint32_t APere, uint32_t AEsclave = 0,
                uint32_t APereEsclave = 0) {
    TypeRelationViolationCours l{};
    l.FNumeroViolation = AViolation;
    l.FNumeroCours = AMaitre;
    l.FNumeroCoursPere = APere;
    l.FContribution.FNumeroCompliceEsclave = AEsclave;
    l.FContribution.FNumeroPereDeCompliceEsclave = APereEsclave;
    return Creer(Liens.get(), l);
  }

  TTablesRessources R;
  Owned<TXiContrainteMatiereClasse> Contraintes{
      TXiContrainteMatiereClasse::CreerTableIndexee(R.Classes.get(), R.Matieres)};
  Owned<TXiViolation> Violations{TXiViolation::CreerTableIndexee(R.Classes.get(), Contraintes.get(), R.Parties.get(),
                                                                 R.Professeurs.get(), R.Salles.get())};
  Owned<TXiRelationViolationCours> Liens{
      TXiRelationViolationCours::CreerTableIndexee(R.Cours.Cours.get(), Violations.get())};
  uint32_t P1 = 0, C1 = 0, Contrainte = 0;
  uint32_t CoursN[4]{};
};

TEST_F(TViolationsTest, UneIdentiteUneViolation) {
  EXPECT_EQ(Violations->NumeroArticleDIdentite(Identite(Professeur, P1, DiagOccupe)), 0u);
  EXPECT_TRUE(Violations->NumerosArticlesDeContrainteMatiereNumero(Contrainte).empty());
  EXPECT_FALSE(Liens->ReferenceLeCours(CoursN[0]));

  const uint32_t v = Violation(Identite(Professeur, P1, DiagOccupe));
  // differing only by the range, or only by the subject constraint: two violations
  const uint32_t matin = Violation(Identite(Professeur, P1, DiagOccupe, TypePlageViolation::pvMatin));
  const uint32_t deClasse = Violation(Identite(Classe, C1, DiagOccupe, TypePlageViolation::pvJournee, 0));
  const uint32_t deContrainte = Violation(Identite(Classe, C1, DiagOccupe, TypePlageViolation::pvJournee, Contrainte));
  EXPECT_NE(matin, 0u);
  EXPECT_NE(deContrainte, 0u);
  EXPECT_EQ(Violation(Identite(Professeur, P1, DiagOccupe)), 0u);
  EXPECT_EQ(Violations->NumeroArticleDIdentite(Identite(Classe, C1, DiagOccupe, TypePlageViolation::pvJournee,
                                                         Contrainte)),
            deContrainte);
  // a copy whose padding differs is the same identity
  TypeIdentiteViolation bruit;
  std::memset(static_cast<void*>(&bruit), 0xA5, sizeof bruit);
  const TypeIdentiteViolation exacte = Identite(Professeur, P1, DiagOccupe);
  bruit.FGenreRessource = exacte.FGenreRessource;
  bruit.FNumeroRessource = exacte.FNumeroRessource;
  bruit.FPremierJour = exacte.FPremierJour;
  bruit.FDernierJour = exacte.FDernierJour;
  bruit.FPlage = exacte.FPlage;
  bruit.FDiagnostic = exacte.FDiagnostic;
  bruit.FNumeroContrainteMatiere = exacte.FNumeroContrainteMatiere;
  EXPECT_EQ(Violations->NumeroArticleDIdentite(bruit), v);

  EXPECT_EQ(Violations->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(P1, Professeur), (TCardinalDynArray{v, matin}));
  // a teacher's violation naming the constraint's number does not count
  ASSERT_EQ(P1, Contrainte);
  const uint32_t prof = Violation(Identite(Professeur, P1, DiagRecreation, TypePlageViolation::pvJournee, Contrainte));
  EXPECT_NE(prof, 0u);
  EXPECT_EQ(Violations->NumerosArticlesDeContrainteMatiereNumero(Contrainte), (TCardinalDynArray{deContrainte}));
  // what a violation names stays
  EXPECT_THROW(Contraintes->DetruireCS(Contrainte), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Classes->DetruireCS(C1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Violation(Identite(Salle, 77, DiagOccupe)), EExceptionReferencementInvalide);
  EXPECT_THROW(Violation(Identite(Classe, C1, DiagHorsGrille, TypePlageViolation::pvJournee, 99)),
               EExceptionReferencementInvalide);
  // a kind or diagnostic byte beyond its enumeration is stored, checked against no table
  EXPECT_NE(Violation(Identite(TypeGenreRessource(9), 77, TypeDiagnostic(200))), 0u);
  EXPECT_EQ(Violations->NumerosArticlesDeRessourceIdentiteNumeroEtGenre(C1, Classe), (TCardinalDynArray{deClasse, deContrainte}));
}

TEST_F(TViolationsTest, LesCoursDUneViolation) {
  const uint32_t v = Violation(Identite(Professeur, P1, DiagOccupe));
  const uint32_t w = Violation(Identite(Professeur, P1, DiagRecreation));
  const auto [a, b, c, d] = CoursN;
  const uint32_t l1 = Lien(w, a, a), l2 = Lien(v, b, a, c, 0), l3 = Lien(v, a, a), l4 = Lien(v, b, a, 0, d);
  EXPECT_EQ(Lien(v, a, a), 0u);  // one link per (violation, master, accomplice)
  EXPECT_EQ(Liens->NumeroArticleDeViolationEtCours(v, b, c), l2);
  EXPECT_EQ(Liens->NumerosArticlesDeViolationNumero(v), (TCardinalDynArray{l3, l4, l2}));
  EXPECT_EQ(Liens->NumerosArticlesDeCoursNumero(a), (TCardinalDynArray{l3, l1}));
  EXPECT_EQ(Liens->NumerosArticlesDeCoursPereNumero(a), (TCardinalDynArray{l2, l3, l4, l1}));
  EXPECT_EQ(Liens->NumerosArticlesDeCompliceEsclaveNumero(c), (TCardinalDynArray{l2}));
  EXPECT_EQ(Liens->NumerosArticlesDePereDeCompliceEsclaveNumero(d), (TCardinalDynArray{l4}));
  // named only as its accomplice's parent: still referred to
  EXPECT_TRUE(Liens->ReferenceLeCours(d));
  EXPECT_TRUE(Liens->ReferenceLeCours(c));
  EXPECT_FALSE(Liens->ReferenceLeCours(R.Cours.NouveauCours()));
  EXPECT_THROW(R.Cours.Cours->DetruireCS(d), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Violations->DetruireCS(v), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Lien(v, a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Lien(v, a, a, 999), EExceptionReferencementInvalide);
  for (uint32_t l : Liens->NumerosArticlesDeViolationNumero(v)) Liens->DetruireCS(l);
  Violations->DetruireCS(v);
  EXPECT_FALSE(Liens->ReferenceLeCours(d));
  EXPECT_NO_THROW(R.Cours.Cours->DetruireCS(d));
}

}  // namespace
