#include <gtest/gtest.h>

#include "data/tables/TableKVO_PoleDisciplinaire.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The teachers, subjects (the first one empty), levels and AHE the
// attachments name; their own references are not checked here.
struct TRessourcesRattachements {
  TRessourcesRattachements() { Matieres->SetNumeroArticleVide(Matiere(QString())); }
  uint32_t Prof(const QString& ANom) {
    TypeProfesseur p = Professeurs->NouvelArticle();
    p.Nom = ANom;
    return Creer(Professeurs.get(), p);
  }
  uint32_t Matiere(const QString& ACode) {
    TypeMatiere m = Matieres->NouvelArticle();
    m.Code = ACode;
    m.Libelle = ACode;
    return Creer(Matieres.get(), m);
  }
  Owned<TXiMatiere> Matieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiProfesseur> Professeurs{TXiProfesseur::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                     nullptr, nullptr, nullptr, nullptr, Matieres.get(),
                                                                     nullptr, nullptr, nullptr, nullptr, nullptr)};
};

struct TRattachementsTest : ::testing::Test {
  TRattachementsTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Poles.get(), Matieres.get(), Niveaux.get(),
                                                                           MembresPoles.get(), AHEs.get()})
      t->InitialiserReferencement();
    P1 = R.Prof("DUPONT");
    P2 = R.Prof("MARTIN");
  }
  uint32_t Pole(const QString& ALibelle, uint32_t ACoordinateur = 0) {
    TypePoleDisciplinaire p = Poles->NouvelArticle();
    p.Libelle = ALibelle;
    p.NumeroCoordinateur = ACoordinateur;
    return Creer(Poles.get(), p);
  }
  uint32_t Niveau(const QString& ALibelle) {
    TypeNiveau n = NiveauxTav->NouvelArticle();
    n.Libelle = ALibelle;
    return Creer(NiveauxTav.get(), n);
  }

  TRessourcesRattachements R;
  Owned<TXiNiveau> NiveauxTav{TXiNiveau::CreerTableIndexee()};
  Owned<TXiAHE> AHETav{TXiAHE::CreerTableIndexee()};
  Owned<TXiPoleDisciplinaire> Poles{TXiPoleDisciplinaire::CreerTableIndexee(R.Professeurs.get())};
  Owned<TXiRelationProfMatiere> Matieres{TXiRelationProfMatiere::CreerTableIndexee(R.Matieres.get(), R.Professeurs.get())};
  Owned<TXiRelationProfNiveau> Niveaux{TXiRelationProfNiveau::CreerTableIndexee(NiveauxTav.get(), R.Professeurs.get())};
  Owned<TXiRelationProfPoleDisciplinaire> MembresPoles{
      TXiRelationProfPoleDisciplinaire::CreerTableIndexee(Poles.get(), R.Professeurs.get())};
  Owned<TXiRelationProfAHE> AHEs{TXiRelationProfAHE::CreerTableIndexee(AHETav.get(), R.Professeurs.get())};
  uint32_t P1 = 0, P2 = 0;
};

TEST_F(TRattachementsTest, MatieresPrincipalesDAbord) {
  // subjects 1 (empty) to 9
  std::vector<uint32_t> m{0};
  for (int i = 1; i <= 9; ++i) m.push_back(i == 1 ? R.Matieres->NumeroArticleVide() : R.Matiere(QString::number(i)));
  ASSERT_EQ(m[9], 9u);
  auto lier = [&](uint32_t AProf, uint32_t AMatiere, bool APrincipale) {
    return Creer(Matieres.get(), TypeRelationProfMatiere{0, AProf, AMatiere, APrincipale, false});
  };
  const uint32_t l5 = lier(P1, 5, false), l2 = lier(P1, 2, false), l9 = lier(P1, 9, true);
  lier(P2, 5, false);
  EXPECT_EQ(Matieres->NumerosMatieresDeProfNumero(P1), (TCardinalDynArray{9, 2, 5}));
  EXPECT_EQ(Matieres->NumerosArticlesDeProfNumero(P1), (TCardinalDynArray{l9, l2, l5}));
  EXPECT_EQ(Matieres->NumerosProfsDeMatiereNumero(5), (TCardinalDynArray{P1, P2}));
  EXPECT_EQ(Matieres->NumeroParProfEtMatiere(P1, 2), l2);
  EXPECT_EQ(Matieres->NumeroArticleDeMatiereEtProfesseur(2, P1), l2);
  EXPECT_EQ(lier(P1, 2, true), 0u);  // one link per subject and teacher
}

TEST_F(TRattachementsTest, NiveauxParOrdre) {
  std::vector<uint32_t> n{0};
  for (int i = 1; i <= 7; ++i) n.push_back(Niveau(QString::number(i)));
  auto lier = [&](uint32_t AProf, uint32_t ANiveau, uint32_t AOrdre) {
    return Creer(Niveaux.get(), TypeRelationProfNiveau{0, AProf, ANiveau, AOrdre, 3, 1, TypeDuree(0.1), false});
  };
  const uint32_t l4 = lier(P1, n[4], 2), l7 = lier(P1, n[7], 1);
  const uint32_t autre = lier(P2, n[4], 1);
  EXPECT_EQ(Niveaux->NumerosNiveauxDeProfNumero(P1), (TCardinalDynArray{n[4], n[7]}));
  EXPECT_EQ(Niveaux->NumerosArticlesDeProfNumero(P1), (TCardinalDynArray{l7, l4}));
  EXPECT_EQ(Niveaux->NumerosProfsDeNiveauNumero(n[4]), (TCardinalDynArray{P2, P1}));
  EXPECT_EQ(Niveaux->NumerosArticlesDeNiveauNumero(n[4]), (TCardinalDynArray{autre, l4}));
  EXPECT_EQ(Niveaux->NumeroArticleParProfEtNiveau(P1, n[7]), l7);
  EXPECT_EQ(lier(P1, n[7], 5), 0u);
}

TEST_F(TRattachementsTest, PolesEtCoordinateurs) {
  const uint32_t vide = Pole(QString());
  Poles->SetNumeroArticleVide(vide);
  EXPECT_FALSE(Poles->EstSupprimable(vide));
  EXPECT_FALSE(Poles->EstModifiable(vide));
  for (const char* cle : cClesPolesExemples) EXPECT_NE(Pole(TexteTraduisible(cle, cle)), 0u);
  const uint32_t sciences = Pole(QStringLiteral("Sciences"), P1);
  EXPECT_TRUE(Poles->EstSupprimable(sciences));
  EXPECT_EQ(Pole(QStringLiteral("Sciences")), 0u);  // one pole per label
  EXPECT_EQ(Poles->NumeroArticleDeLibelle(Type_ChaineCourte30(QStringLiteral("Sciences"))), sciences);
  EXPECT_EQ(Poles->NumerosArticlesDeCoordinateurNumero(P1), (TCardinalDynArray{sciences}));
  const uint32_t membre = Creer(MembresPoles.get(), TypeRelationProfPoleDisciplinaire{0, P2, sciences});
  EXPECT_EQ(MembresPoles->NumerosProfsDePoleNumero(sciences), (TCardinalDynArray{P2}));
  EXPECT_EQ(MembresPoles->NumerosPolesDeProfNumero(P2), (TCardinalDynArray{sciences}));
  EXPECT_EQ(MembresPoles->NumeroArticleDePoleEtProfesseur(sciences, P2), membre);
  // the coordinator is held until the pole lets it go
  EXPECT_THROW(R.Professeurs->DetruireCS(P1), EExceptionReferencementArticleSurSuppression);
  TypePoleDisciplinaire p = Poles->Get(sciences);
  p.NumeroCoordinateur = 0;
  Poles->ModifierCS(sciences, p);
  EXPECT_NO_THROW(R.Professeurs->DetruireCS(P1));
  EXPECT_THROW(Poles->DetruireCS(sciences), EExceptionReferencementArticleSurSuppression);

  Owned<TXiPoleDisciplinaire> copie(TXiPoleDisciplinaire::CreerTableIndexee(nullptr));
  copie->Assign(Poles.get());
  EXPECT_EQ(copie->NumeroArticleVide(), vide);
  copie->Vider();
  EXPECT_EQ(copie->NumeroArticleVide(), 0u);
}

TEST_F(TRattachementsTest, HeuresAHE) {
  auto ahe = [&](const QString& ACode) {
    TypeAHE a{};
    a.Code = ACode;
    return Creer(AHETav.get(), a);
  };
  const uint32_t a1 = ahe("A1"), a2 = ahe("A2");
  const uint32_t l2 = Creer(AHEs.get(), TypeRelationProfAHE{0, a2, P1, TypeDuree(0.05)});
  const uint32_t l1 = Creer(AHEs.get(), TypeRelationProfAHE{0, a1, P1, TypeDuree(0.02)});
  const uint32_t autre = Creer(AHEs.get(), TypeRelationProfAHE{0, a2, P2, TypeDuree(0.02)});
  EXPECT_EQ(AHEs->NumerosAHEDeProfesseurNumero(P1), (TCardinalDynArray{a1, a2}));
  EXPECT_EQ(AHEs->NumerosArticlesDeProfesseurNumero(P1), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(AHEs->NumerosArticlesDAHENumero(a2), (TCardinalDynArray{l2, autre}));
  EXPECT_EQ(AHEs->NumeroArticleDeProfEtAHE(P2, a2), autre);
  EXPECT_THROW(AHETav->DetruireCS(a1), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
