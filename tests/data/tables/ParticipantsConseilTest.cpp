#include <gtest/gtest.h>

#include "data/tables/TableKVO_AutreParticipantConseil.h"
#include "data/tables/TableKVO_PresidentConseil.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The two tables of council participants have one shape.
template <class Xi>
struct TParticipantsConseil : ::testing::Test {
  using T = typename Xi::TTypeArticle;
  TParticipantsConseil() {
    FCoordonnees->InitialiserReferencement();
    FTable->InitialiserReferencement();
  }
  uint32_t Civilite(const QString& ANom) {
    TypeCivilite c = FCivilites->NouvelArticle();
    c.Nom = ANom;
    return Creer(FCivilites.get(), c);
  }
  uint32_t Coordonnees() { return Creer(FCoordonnees.get(), FCoordonnees->NouvelArticle()); }
  T Personne(const QString& ANom, const QString& APrenom, uint32_t ACivilite = 0, uint32_t ACoordonnees = 0) {
    T p = FTable->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ACivilite;
    p.NumeroCoordonnees = ACoordonnees;
    return p;
  }

  Owned<TXiCivilite> FCivilites{TXiCivilite::CreerTableIndexee()};
  Owned<TXiCoordonnees> FCoordonnees{TXiCoordonnees::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<Xi> FTable{Xi::CreerTableIndexee(FCivilites.get(), FCoordonnees.get())};
};
using TypesParticipants = ::testing::Types<TXiPresidentConseil, TXiAutreParticipantConseil>;
TYPED_TEST_SUITE(TParticipantsConseil, TypesParticipants);

TYPED_TEST(TParticipantsConseil, UnNomEtUnPrenomParPersonne) {
  auto& t = this->FTable;
  const auto neuf = t->NouvelArticle();
  EXPECT_EQ(neuf.NumeroCivilite, 0u);
  EXPECT_EQ(neuf.NumeroCoordonnees, 0u);
  EXPECT_TRUE(neuf.Nom.isEmpty() && neuf.Prenom.isEmpty() && neuf.Fonction.isEmpty());
  const uint32_t paul = Creer(t.get(), this->Personne("Martin", "Paul"));
  const uint32_t anne = Creer(t.get(), this->Personne("Martin", "Anne"));
  ASSERT_NE(paul, 0u);
  ASSERT_NE(anne, 0u);
  EXPECT_EQ(Creer(t.get(), this->Personne("Martin", "Paul")), 0u);
  EXPECT_EQ(t->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(t->NombreArticles(), 2u);
  EXPECT_EQ(t->NumeroArticleDeNomEtPrenom("Martin", "Anne"), anne);
  EXPECT_EQ(t->NumeroArticleDeNomEtPrenom("Martin", "Paul"), paul);
  EXPECT_EQ(t->NumeroArticleDeNomEtPrenom("Martin", "Jean"), 0u);
}

TYPED_TEST(TParticipantsConseil, LesReferencesParParcoursDansLOrdreDeCreation) {
  auto& t = this->FTable;
  const uint32_t m = this->Civilite("M."), mme = this->Civilite("Mme");
  const uint32_t c1 = this->Coordonnees(), c2 = this->Coordonnees();
  // created so that the name order differs from the creation order
  const uint32_t z = Creer(t.get(), this->Personne("Zola", "Émile", m, c2));
  const uint32_t a = Creer(t.get(), this->Personne("Aubrac", "Lucie", mme, c1));
  const uint32_t b = Creer(t.get(), this->Personne("Blum", "Léon", m, c1));
  EXPECT_EQ(t->NumerosArticlesDeCiviliteNumero(m), (TCardinalDynArray{z, b}));
  EXPECT_EQ(t->NumerosArticlesDeCoordonneesNumero(c1), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(t->NumerosArticlesDeCiviliteNumero(0).empty());
  // references guard deletion and refuse a missing target, 0 allowed
  EXPECT_THROW(this->FCivilites->DetruireCS(mme), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(this->FCoordonnees->DetruireCS(c2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Creer(t.get(), this->Personne("Curie", "Marie", 99, 0)), EExceptionReferencementInvalide);
  EXPECT_THROW(Creer(t.get(), this->Personne("Curie", "Marie", 0, 99)), EExceptionReferencementInvalide);
  t->DetruireCS(a);
  EXPECT_NO_THROW(this->FCivilites->DetruireCS(mme));
}

TEST(ParticipantsConseil, LesAutresParticipantsParFonction) {
  Owned<TXiAutreParticipantConseil> t(TXiAutreParticipantConseil::CreerTableIndexee(nullptr, nullptr));
  auto personne = [&](const char* ANom, const char* AFonction) {
    TypeAutreParticipantConseil p = t->NouvelArticle();
    p.Nom = QString::fromUtf8(ANom);
    p.Fonction = QString::fromUtf8(AFonction);
    return Creer(t.get(), p);
  };
  const uint32_t a = personne("A", "Infirmière");
  const uint32_t b = personne("B", "CPE");
  const uint32_t c = personne("C", "Infirmière");
  // the function index is not unique: both nurses, by function then number
  EXPECT_EQ(t->FIndexParFonction->NumerosArticles(), (std::vector<uint32_t>{b, a, c}));
}

}  // namespace
