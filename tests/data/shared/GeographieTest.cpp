#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "app/base/PaysDistribution.h"
#include "core/tables/ExceptionsXi.h"
#include "data/objects/ParametresSelonPays.h"
#include "data/shared/TableTav_Coordonnees.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TGeographie {
  TGeographie() {
    Villes->InitialiserReferencement();
    Coordonnees->InitialiserReferencement();
  }
  uint32_t Departement(const char* ACode, const char* ALibelle = "") {
    return Creer(Departements, TypeDepartement{0, ACode, ALibelle});
  }
  uint32_t Ville(const QString& ALibelle, uint32_t ADepartement) {
    return Creer(Villes, TypeVille{0, ALibelle, ADepartement, {}});
  }
  Owned<TXiPays> Pays{TXiPays::CreerTableIndexee()};
  Owned<TXiDepartement> Departements{TXiDepartement::CreerTableIndexee()};
  Owned<TXiVille> Villes{TXiVille::CreerTableIndexee(Departements.get())};
  Owned<TXiCoordonnees> Coordonnees{
      TXiCoordonnees::CreerTableIndexee(Departements.get(), Pays.get(), Villes.get())};
};

}  // namespace

TEST(TableTav_Departement, CodesAreNormalisedByTheTableNotByItsBase) {
  TGeographie g;
  const uint32_t ain = g.Departement("001", "Ain");
  const uint32_t corse = g.Departement("2A", "Corse-du-Sud");
  for (const char* code : {"1", " 1", "001", "01"}) EXPECT_EQ(g.Departements->NumeroArticleDeCode(code), ain) << code;
  EXPECT_EQ(g.Departements->NumeroArticleDeCode("2a"), corse);
  EXPECT_EQ(g.Departements->NumeroArticleDeCode(""), 0u);
  EXPECT_EQ(static_cast<TXiDepartement_Base*>(g.Departements.get())->NumeroArticleDeCode("1"), 0u);
  EXPECT_EQ(static_cast<TXiDepartement_Base*>(g.Departements.get())->NumeroArticleDeCode("001"), ain);
  EXPECT_EQ(g.Departements->StrCodeDepartement(corse), "2A");
  EXPECT_EQ(g.Departements->GetLibelleLong(ain), "Ain");
  EXPECT_EQ(g.Departements->StrCodeDepartement(99), "");
  EXPECT_EQ(g.Departement("2a"), 0u);  // the code is unique, case ignored
}

TEST(TableTav_Pays, NationalitiesAreUniqueEvenEmptyCodesAreNot) {
  TGeographie g;
  const uint32_t france = Creer(g.Pays, TypePays{0, "FR", "France", "Française"});
  EXPECT_NE(Creer(g.Pays, TypePays{0, "FR", "Guyane", "Guyanaise"}), 0u);  // same code
  EXPECT_EQ(Creer(g.Pays, TypePays{0, "XX", "Autre", "FRANÇAISE"}), 0u);
  EXPECT_EQ(Creer(g.Pays, TypePays{0, "XX", "france", "Autre"}), 0u);
  EXPECT_NE(Creer(g.Pays, TypePays{0, "AA", "Antarctique", ""}), 0u);
  EXPECT_EQ(Creer(g.Pays, TypePays{0, "BB", "Nulle part", ""}), 0u);  // the empty nationality once
  EXPECT_EQ(g.Pays->NumeroArticleDeNom("FRANCE"), france);
  EXPECT_EQ(g.Pays->NumeroArticleDeNationalite("française"), france);
  EXPECT_EQ(g.Pays->GetNom(france), "France");
  EXPECT_EQ(g.Pays->GetNom(0), "");
  EXPECT_EQ(g.Pays->NumeroArticleParDefaut(), 0u);
}

TEST(TableTav_Ville, UniqueTownByName) {
  TGeographie g;
  const uint32_t d1 = g.Departement("001"), d2 = g.Departement("002");
  g.Ville("Paris", d1);
  g.Ville("Paris", d2);
  const uint32_t lyon = g.Ville("Lyon", d1);
  const uint32_t sans = g.Ville("Nulle", 0);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("Paris", false), 0u);  // two départements
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("Lyon", false), lyon);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("Lyon", true), 0u);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("Nulle", true), sans);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("LYON", false), 0u);  // exact characters
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle("Marseille", false), 0u);
  // Names beyond 30 characters compare on their first 30.
  const QString trente = QStringLiteral("Saint-Rémy-de-la-Haute-Provenc");
  ASSERT_EQ(trente.size(), 30);
  const uint32_t longue = g.Ville(trente + "e-Est", d1);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle(trente, false), longue);
  g.Ville(trente + "e-Ouest", d2);
  EXPECT_EQ(g.Villes->NumeroVilleUniqueDeLibelle(trente, false), 0u);
  // By code: the normalised code, a code nobody has looks without département.
  EXPECT_EQ(g.Villes->NumeroArticleParLibelleEtCodeDepartement("lyon", "1"), lyon);
  EXPECT_EQ(g.Villes->NumeroArticleParLibelleEtCodeDepartement("Nulle", "999"), sans);
  EXPECT_EQ(g.Villes->CodeDepartementDeArticleNumero(lyon), "001");
  EXPECT_EQ(g.Villes->CodeDepartementDeArticleNumero(sans), "");
  EXPECT_THROW(g.Villes->CodeDepartementDeArticleNumero(999), EExceptionArticleInexistant);
  EXPECT_EQ(g.Villes->NumerosArticlesDeDepartementNumero(d1), (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_THROW(g.Departements->DetruireCS(d1), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTav_Coordonnees, DefaultsAndDepartementFallBack) {
  const TypePaysDistribution avant = GetPaysDistribution();
  DefinirPaysDistribution(TypePaysDistribution::FRANCE);
  TGeographie g;
  DefinirPaysDistribution(avant);
  const TypeCoordonnees c = g.Coordonnees->NouvelArticle();
  EXPECT_TRUE(c.CourrierPapierAutorise);
  EXPECT_FALSE(c.SMSAutorise || c.EMailAutorise || c.AdressePrivee);
  EXPECT_EQ(c.TelephonePortable.Indicatif, "+33");
  EXPECT_EQ(c.NumeroVille + c.NumeroDepartement + c.NumeroPays, 0u);

  const uint32_t d1 = g.Departement("001"), d2 = g.Departement("002");
  const uint32_t ville = g.Ville("Bourg", d1);
  TypeCoordonnees a = c;
  const uint32_t vide = Creer(g.Coordonnees, a);
  a.NumeroVille = ville;
  const uint32_t parVille = Creer(g.Coordonnees, a);
  a.NumeroDepartement = d2;
  const uint32_t propre = Creer(g.Coordonnees, a);
  EXPECT_EQ(g.Coordonnees->NumeroDepartement(vide), 0u);
  EXPECT_EQ(g.Coordonnees->NumeroDepartement(parVille), d1);
  EXPECT_EQ(g.Coordonnees->NumeroDepartement(propre), d2);
  EXPECT_THROW(g.Coordonnees->NumeroDepartement(99), EExceptionArticleInexistant);
  EXPECT_EQ(g.Coordonnees->NumerosArticlesDeVilleNumero(ville), (std::vector<uint32_t>{parVille, propre}));
  EXPECT_EQ(g.Coordonnees->NumerosArticlesDeDepartementNumero(d2), (std::vector<uint32_t>{propre}));
  a.NumeroPays = 42;
  EXPECT_THROW(Creer(g.Coordonnees, a), EExceptionReferencementInvalide);
  EXPECT_THROW(g.Villes->DetruireCS(ville), EExceptionReferencementArticleSurSuppression);
}

TEST(ParametresSelonPays, MobilePrefixByCountry) {
  const TypePaysDistribution avant = GetPaysDistribution();
  const std::pair<TypePaysDistribution, const char*> cas[] = {
      {TypePaysDistribution::FRANCE, "+33"},   {TypePaysDistribution::ITALIE, "+39"},
      {TypePaysDistribution::BELGIQUE, "+32"}, {TypePaysDistribution::SUISSE, "+41"},
      {TypePaysDistribution::PAYSBAS, "+31"},  {TypePaysDistribution::ALLEMAGNE, "+49"},
      {TypePaysDistribution::ANGLETERRE, "+44"}, {TypePaysDistribution::MAROC, "+212"}};
  for (auto [pays, indicatif] : cas) {
    DefinirPaysDistribution(pays);
    TypeParametresSelonPays p;
    InitialiserParametresSelonPays(p);
    EXPECT_EQ(p.IndicatifTelephoniqueDef, indicatif);
  }
  DefinirPaysDistribution(TypePaysDistribution::ITALIE);
  TGeographie g;  // fixed at creation
  DefinirPaysDistribution(avant);
  EXPECT_EQ(g.Coordonnees->NouvelArticle().TelephonePortable.Indicatif, "+39");
}
