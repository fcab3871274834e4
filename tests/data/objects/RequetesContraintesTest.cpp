#include "data/objects/RequetesContraintes.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

using G = TypeGenreRessource;

class RequetesContraintesTest : public ::testing::Test {
 protected:
  template <class Xi, class T>
  static uint32_t Creer(Xi* ATable, T AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
  TRequetesContraintes* R() { return B->FRequetesContraintes; }
};

TEST_F(RequetesContraintesTest, TeachersClassesPartsGroupsAndRooms) {
  TypeContraintesProfesseur cp = B->FContraintesProfesseur->NouvelArticle();
  cp.TravailEnDemiJournee = true;
  cp.MaxHeuresParJour = 6;
  cp.JoursLibresGarantis = 1;
  cp.DemiJoursLibresGarantis = 2;
  cp.NombreHeuresEcourteesAuPlusTard = 3;
  TypeProfesseur p = B->FProfesseur->NouvelArticle();
  p.Nom = QStringLiteral("Martin");
  p.NombreDoccurences = 2;
  p.NumeroContraintes = Creer(B->FContraintesProfesseur, cp);
  const uint32_t prof = Creer(B->FProfesseur, p);
  p.Nom = QStringLiteral("Durand");
  p.NumeroContraintes = 999;  // names no article: the defaults
  const uint32_t profSansContraintes = Creer(B->FProfesseur, p);

  TypeContraintesClasse cc = B->FContraintesClasse->NouvelArticle();
  cc.MaxHeuresMatin = 4;
  cc.JoursEcourtesAuPlusTotGarantis = 1;
  TypeClasse k = B->FClasse->NouvelArticle();
  k.Nom = QStringLiteral("3A");
  k.NumeroContraintes = Creer(B->FContraintesClasse, cc);
  const uint32_t classe = Creer(B->FClasse, k);
  TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.Nom = QStringLiteral("P1");
  pc.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, pc);
  TypeGroupe g = B->FGroupe->NouvelArticle();
  g.Nom = QStringLiteral("G");
  const uint32_t groupe = Creer(B->FGroupe, g);
  TypeSalle s = B->FSalle->NouvelArticle();
  s.Nom = QStringLiteral("Labos");
  s.NombreDOccurences = 3;
  const uint32_t salles = Creer(B->FSalle, s);

  const TypeContraintesProfesseur defaut = B->FContraintesProfesseur->NouvelArticle();
  struct Cas {
    G Genre;
    uint32_t Numero;
    uint32_t Occurrences;
    bool DemiJournee;
    uint32_t MaxJour, MaxMatin, LibresJours, LibresDemiJours, EcourtesTot, HeuresTard, MatinsMax;
  } const cas[] = {
      {G::Professeur, prof, 2, true, 6, 0, 1, 2, 0, 3, cp.MaxMatinsTravailles},
      {G::Professeur, profSansContraintes, 2, false, 0, 0, 0, 0, 0, defaut.NombreHeuresEcourteesAuPlusTard, 8},
      {G::Classe, classe, 1, false, 0, 4, 0, 0, 1, cc.NombreHeuresEcourteesAuPlusTard, cc.MaxMatinsTravailles},
      {G::PartieDivision, partie, 1, false, 0, 4, 0, 0, 1, cc.NombreHeuresEcourteesAuPlusTard, cc.MaxMatinsTravailles},
      {G::Groupe, groupe, 1, false, 0, 0, 0, 0, 0, 0, 0},
      {G::Salle, salles, 3, false, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.Numero);
    const TypeContraintesRessource r = R()->ContraintesRessource(c.Genre, c.Numero);
    EXPECT_EQ(r.Genre, c.Genre);
    EXPECT_EQ(r.NumeroArticle, c.Numero);
    EXPECT_EQ(r.NombreDOccurences, c.Occurrences);
    EXPECT_EQ(r.TravailEnDemiJournee, c.DemiJournee);
    EXPECT_EQ(R()->MaxHeuresParJour(c.Genre, c.Numero), c.MaxJour);
    EXPECT_EQ(R()->MaxHeuresMatin(c.Genre, c.Numero), c.MaxMatin);
    EXPECT_EQ(R()->JoursLibresGarantis(c.Genre, c.Numero), c.LibresJours);
    EXPECT_EQ(R()->DemiJoursLibresGarantis(c.Genre, c.Numero), c.LibresDemiJours);
    EXPECT_EQ(R()->JoursEcourtesAuPlusTotGarantis(c.Genre, c.Numero), c.EcourtesTot);
    EXPECT_EQ(R()->NombreHeuresEcourteesAuPlusTard(c.Genre, c.Numero), c.HeuresTard);
    EXPECT_EQ(R()->MaxMatinsTravailles(c.Genre, c.Numero), c.MatinsMax);
  }
  EXPECT_EQ(R()->ContraintesProfesseur(profSansContraintes).MaxMatinsTravailles, 8u);
  EXPECT_EQ(R()->ContraintesClasse(999).MaxMatinsTravailles, B->FContraintesClasse->NouvelArticle().MaxMatinsTravailles);
}

TEST_F(RequetesContraintesTest, MissingResourcesGiveTheZeroRecord) {
  TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.Nom = QStringLiteral("P1");
  pc.NumeroClasse = 0;
  const uint32_t partieSansClasse = Creer(B->FPartieDeClasse, pc);
  for (G genre : ToutesLesValeurs<G>{}) {
    for (uint32_t n : {0u, 999u}) {
      const TypeContraintesRessource r = R()->ContraintesRessource(genre, n);
      EXPECT_EQ(r.NumeroArticle, 0u);
      EXPECT_EQ(r.NombreDOccurences, 0u);
      EXPECT_EQ(r.MaxMatinsTravailles, 0u);
      EXPECT_TRUE(r.JoursConcernesDemiPension == TypeJoursSemaine{});
    }
  }
  EXPECT_EQ(R()->ContraintesRessource(static_cast<G>(9), 1).NombreDOccurences, 0u);
  // a part whose class is gone still reports itself, with no constraint
  const TypeContraintesRessource r = R()->ContraintesRessource(G::PartieDivision, partieSansClasse);
  EXPECT_EQ(r.Genre, G::PartieDivision);
  EXPECT_EQ(r.NombreDOccurences, 1u);
  EXPECT_EQ(r.MaxMatinsTravailles, 0u);
}

}  // namespace
}  // namespace kvo
