#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "data/shared/TableTav_ContraintesClasse.h"
#include "data/shared/TableTav_ContraintesProfesseur.h"
#include "data/shared/TableTav_Sequence.h"
#include "data/shared/TableTav_SequenceGrille.h"

using namespace kvo;
using namespace kvotest;

TEST(TableTav_Sequence, CodesAreUniqueNamesOfTheGridAreNot) {
  Owned<TXiSequence> s(TXiSequence::CreerTableIndexee());
  const uint32_t m1 = Creer(s, TypeSequence{0, "M1", 0, 2});
  EXPECT_EQ(Creer(s, TypeSequence{0, "m1", 4, 2}), 0u);
  EXPECT_EQ(s->NumeroArticleDeCodeSequence(Type_ChaineCourte2("m1")), m1);
  EXPECT_EQ(s->NumeroArticleDeCodeSequence(Type_ChaineCourte2("S1")), 0u);
  Owned<TXiSequenceGrille> g(TXiSequenceGrille::CreerTableIndexee());
  TypeSequenceGrille a{0, "M1", {}};
  a.AffichageSequence[TypeDestinationLibelle::PourImpression] = true;
  EXPECT_NE(Creer(g, a), 0u);
  EXPECT_NE(Creer(g, a), 0u);
  EXPECT_EQ(g->NombreIndexesComparaison(), 1);  // the ident index only
  EXPECT_TRUE(g->EstModifiable(1));
}

TEST(Type_JoursSemaine, ConversionsKeepSevenBits) {
  TypeJoursSemaine tous = TMethodesJoursSemaine::CardinalEnEnsemble(0xFF);
  for (uint8_t j = 0; j <= 6; ++j) EXPECT_TRUE(tous.Contient(j));
  EXPECT_EQ(tous.Compter(), 7);
  EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(0x180).Compter(), 0);
  TypeJoursSemaine lundiDimanche;
  lundiDimanche.Inclure(0);
  lundiDimanche.Inclure(6);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(lundiDimanche), 65u);
}

TEST(TypeInfoGrilleCalcul, EqualOnThreeFields) {
  TypeInfoGrilleCalcul a{6, 5, 10, 2, 20, 19, 120, 119, 3, 4};
  TypeInfoGrilleCalcul b = a;
  b.SequencesParJour = 9;
  b.BitsetsParSemaine = 0;
  EXPECT_TRUE(a == b);
  b.PlacesParJour = 18;
  EXPECT_FALSE(a == b);
  TypeInterClasse i{};
  i.FActive[1] = true;
  i.FPlace[1] = 7;
  EXPECT_FALSE(InterClasseEstActive(i, 1));
  EXPECT_TRUE(InterClasseEstActive(i, 2));
  EXPECT_EQ(PlaceInterClasse(i, 2), 7);
}

TEST(TParametresGrille, DerivedFiguresAndHalfBoardDays) {
  Owned<TParametresGrille> g(Create<TParametresGrille>());
  g->Initialiser();
  g->FSequencesParJour = 10;
  g->FPlacesParSequence = 2;
  g->MettreAJourLesChampsCalcules();
  TypeInfoGrilleCalcul infos;
  g->ExtractInfosBase(infos);
  EXPECT_EQ(infos.JoursParSemaine, 6u);
  EXPECT_EQ(infos.PlacesParJour, 20u);
  EXPECT_EQ(infos.PlacesParSemaine, 120u);
  EXPECT_EQ(infos.BitsetsParSemaineMoins1, 3u);
  EXPECT_EQ(infos.BitsetsParSemaine, 4u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g->JoursSemaine_DemiPension()), 0x3Fu);
  g->FJoursConcernesDemiPension[2] = false;
  g->FJoursConcernesDemiPension[6] = true;  // beyond the school week: not counted
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g->JoursSemaine_DemiPension()), 0x3Bu);
}

TEST(TableTav_Contraintes, DefaultsTakenFromTheGridAtCreationOnly) {
  Owned<TParametresGrille> g(Create<TParametresGrille>());
  g->Initialiser();
  g->FPlacesParSequence = 2;
  g->MettreAJourLesChampsCalcules();
  g->FJoursConcernesDemiPension = {true, false, true, false, false, false, false};
  Owned<TXiContraintesClasse> classes(TXiContraintesClasse::CreerTableIndexee(g.get()));
  Owned<TXiContraintesProfesseur> profs(TXiContraintesProfesseur::CreerTableIndexee(g.get()));
  const uint32_t c = Creer(classes, classes->NouvelArticle());
  const uint32_t p = Creer(profs, profs->NouvelArticle());
  g->FPlacesParSequence = 3;
  g->FJoursConcernesDemiPension = {};
  const TypeContraintesClasse cc = classes->Get(c);
  EXPECT_EQ(cc.MaxMatinsTravailles, 8u);
  EXPECT_EQ(cc.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(cc.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(cc.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(cc.JoursConcernesDemiPension), 5u);
  EXPECT_EQ(cc.MaxHeuresParJour, 0u);
  EXPECT_FALSE(cc.TravailEnDemiJournee);
  const TypeContraintesProfesseur cp = profs->Get(p);
  EXPECT_EQ(cp.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(cp.JoursLibresGarantis, 0u);
  EXPECT_EQ(profs->NouvelArticle().NombreHeuresEcourteesAuPlusTot, 3u);
  EXPECT_EQ(TXiContraintesClasse::NumeroArticleVide(), 0u);
  EXPECT_EQ(TXiContraintesProfesseur::NumeroArticleVide(), 0u);
  EXPECT_EQ(classes->NombreIndexesComparaison(), 1);
}
