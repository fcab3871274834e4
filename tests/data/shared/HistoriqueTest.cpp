#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_ClasseHistorique.h"
#include "data/shared/TableTav_EleveHistorique.h"
#include "data/shared/TableTav_ProfesseurHistorique.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

TEST(Historique, LesProfesseursParNomAvecOuSansAccents) {
  Owned<TXiCivilite> civilites(TXiCivilite::CreerTableIndexee());
  Owned<TXiProfesseurHistorique> t(TXiProfesseurHistorique::CreerTableIndexee(civilites.get()));
  t->InitialiserReferencement();
  EXPECT_EQ(t->TrouverNumeroDeNomEtPrenom("Légère", "Zoé", false), 0u);
  EXPECT_EQ(t->TrouverNumeroDeNomEtPrenom("Legere", "Zoe", true), 0u);
  TypeCivilite c = civilites->NouvelArticle();
  c.Nom = "Mme";
  const uint32_t mme = Creer(civilites.get(), c);
  auto professeur = [&](const char* ANom, const char* APrenom, uint32_t ACivilite) {
    return Creer(t.get(), TypeProfesseurHistorique{0, QString::fromUtf8(ANom), QString::fromUtf8(APrenom), ACivilite});
  };
  const uint32_t zoe = professeur("Légère", "Zoé", mme);
  const uint32_t anne = professeur("Légère", "Anne", 0);
  const uint32_t dupont = professeur("Dupont", "Zoé", 0);
  ASSERT_NE(zoe, 0u);
  ASSERT_NE(anne, 0u);
  EXPECT_EQ(professeur("Légère", "Zoé", 0), 0u);
  EXPECT_THROW(professeur("Autre", "Nom", 99), EExceptionReferencementInvalide);
  EXPECT_EQ(t->NumerosArticlesDeCiviliteNumero(mme), (TCardinalDynArray{zoe}));
  EXPECT_THROW(civilites->DetruireCS(mme), EExceptionReferencementArticleSurSuppression);
  struct TCas {
    const char* Nom;
    const char* Prenom;
    bool AuxAccents;
    uint32_t Attendu;
  } const cas[] = {
      {"Légère", "Zoé", false, zoe},
      {"Legere", "Zoe", false, 0},
      {"dupont", "ZOE", true, dupont},
      {"Legere", "Anne", true, anne},
      {" LEGERE", "anne ", true, anne},
      // only the entry the ASCII key reaches is looked at: "Legere" sorts
      // before "Légère", so the cursor stops on Anne whatever the first name
      {"Legere", "Zoe", true, 0},
      {"Legere", "Marie", true, 0},
  };
  for (const TCas& k : cas)
    EXPECT_EQ(t->TrouverNumeroDeNomEtPrenom(QString::fromUtf8(k.Nom), QString::fromUtf8(k.Prenom), k.AuxAccents),
              k.Attendu)
        << k.Nom << " " << k.Prenom << " " << k.AuxAccents;
}

TEST(Historique, LesClassesParNom) {
  Owned<TXiClasseHistorique> t(TXiClasseHistorique::CreerTableIndexee());
  EXPECT_EQ(t->TrouverNumeroDeNom("3ème A", true), 0u);
  const uint32_t a = Creer(t.get(), TypeClasseHistorique{0, QStringLiteral("3ème A")});
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Creer(t.get(), TypeClasseHistorique{0, QStringLiteral("3ème A")}), 0u);
  EXPECT_EQ(t->TrouverNumeroDeNom("3ème A", false), a);
  EXPECT_EQ(t->TrouverNumeroDeNom("3eme A", false), 0u);
  EXPECT_EQ(t->TrouverNumeroDeNom("3EME a", true), a);
  EXPECT_EQ(t->TrouverNumeroDeNom("3eme B", true), 0u);
}

TEST(Historique, LesElevesParNomPrenomEtDateDeNaissance) {
  Owned<TXiEleveHistorique> t(TXiEleveHistorique::CreerTableIndexee());
  const TDateTime d1 = EncodeDate(2010, 3, 4), d2 = EncodeDate(2011, 5, 6);
  const uint32_t a = Creer(t.get(), TypeEleveHistorique{0, "Martin", "Paul", d1});
  const uint32_t b = Creer(t.get(), TypeEleveHistorique{0, "Martin", "Paul", d2});
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Creer(t.get(), TypeEleveHistorique{0, "Martin", "Paul", d1}), 0u);
  EXPECT_EQ(t->Resultat(), cResultatCreationRefusee);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtdateDeNaissance("Martin", "Paul", d2), b);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtdateDeNaissance("Martin", "Paul", d1), a);
  EXPECT_EQ(t->NumeroArticleDeNomPrenomEtdateDeNaissance("Martin", "Paul", EncodeDate(2012, 1, 1)), 0u);
}

}  // namespace
