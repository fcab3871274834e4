#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/TableTav_InspecteurPedagogique.h"

using namespace kvo;
using namespace kvotest;

namespace {

using OG = TypeOrigineCreationGenreEtablissement;
using OZ = TypeOrigineCreationZone;

// The built-ins as their stored tables' managers ensure them: by origin, else
// by label (then given the origin), else created.
template <class Xi, class O>
uint32_t AssurerPreExistant(Xi* ATable, O AOrigine, const QString& ALibelle) {
  uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine);
  if (n) return n;
  n = ATable->NumeroArticleDeLibelle(ALibelle);
  auto a = ATable->NouvelArticle();
  if (n) a = ATable->Get(n);
  a.Libelle = ALibelle;
  a.OrigineCreation = AOrigine;
  if (n)
    ATable->ModifierCS(n, a);
  else
    n = Creer(ATable, a);
  return n;
}

void AssurerPreExistants(TXiGenreEtablissement* AGenres, TXiZone* AZones) {
  AGenres->SetNumeroArticleVide(AssurerPreExistant(AGenres, OG::OCGE_Vide, QString()));
  AssurerPreExistant(AGenres, OG::OCGE_Pre_College, QStringLiteral("Collège"));
  AssurerPreExistant(AGenres, OG::OCGE_Pre_Lycee, QStringLiteral("Lycée"));
  const std::pair<OZ, const char*> zones[] = {{OZ::OCZ_Pre_PRAcademie, "Privé académie"},
                                              {OZ::OCZ_Pre_Etranger, "Etranger"},
                                              {OZ::OCZ_Pre_PUSecteur, "Public secteur"},
                                              {OZ::OCZ_Pre_PUHorsSecteur, "Public hors secteur"},
                                              {OZ::OCZ_Pre_PUAcademie, "Public académie"},
                                              {OZ::OCZ_Pre_PUHorsAcademie, "Public hors académie"}};
  for (auto [origine, libelle] : zones) AssurerPreExistant(AZones, origine, QString::fromUtf8(libelle));
}

struct TEtablissements {
  TEtablissements() {
    Etablissements->InitialiserReferencement();
    Bases->InitialiserReferencement();
    Inspecteurs->InitialiserReferencement();
  }
  uint32_t Etablissement(const QString& ANom, const QString& ARNE) {
    TypeEtablissement e = Etablissements->NouvelArticle();
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    return Creer(Etablissements, e);
  }
  uint32_t Inspecteur(const QString& ANom, const QString& APrenom) {
    TypeAuthentifiant a = Authentifiants->NouvelArticle();
    a.Login = TypeLoginCrypte{};
    a.Login[0] = uint8_t(Authentifiants->NombreArticles() + 1);  // distinct logins
    TypeInspecteurPedagogique i = Inspecteurs->NouvelArticle();
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroAuthentifiant = Creer(Authentifiants, a);
    return Creer(Inspecteurs, i);
  }
  Owned<TXiPays> Pays{TXiPays::CreerTableIndexee()};
  Owned<TXiDepartement> Departements{TXiDepartement::CreerTableIndexee()};
  Owned<TXiVille> Villes{TXiVille::CreerTableIndexee(Departements.get())};
  Owned<TXiCoordonnees> Coordonnees{TXiCoordonnees::CreerTableIndexee(Departements.get(), Pays.get(), Villes.get())};
  Owned<TXiZone> Zones{TXiZone::CreerTableIndexee()};
  Owned<TXiGenreEtablissement> Genres{TXiGenreEtablissement::CreerTableIndexee()};
  Owned<TXiEtablissement> Etablissements{
      TXiEtablissement::CreerTableIndexee(Coordonnees.get(), Genres.get(), Zones.get())};
  Owned<TXiEtablissementBase> Bases{TXiEtablissementBase::CreerTableIndexee(Etablissements.get())};
  Owned<TXiAuthentifiant> Authentifiants{TXiAuthentifiant::CreerTableIndexee()};
  Owned<TXiCivilite> Civilites{TXiCivilite::CreerTableIndexee()};
  Owned<TXiInspecteurPedagogique> Inspecteurs{
      TXiInspecteurPedagogique::CreerTableIndexee(Authentifiants.get(), Civilites.get(), Coordonnees.get())};
};

}  // namespace

TEST(TableTav_GenreEtablissement, BuiltInKindsAndTheirRules) {
  TEtablissements e;
  const uint32_t utilisateur = Creer(e.Genres, TypeGenreEtablissement{0, OG::OCGE_Utilisateur, "Lycée"});
  AssurerPreExistants(e.Genres.get(), e.Zones.get());
  AssurerPreExistants(e.Genres.get(), e.Zones.get());  // once is enough
  EXPECT_EQ(e.Genres->NombreArticles(), 3u);
  EXPECT_EQ(e.Genres->NumeroArticleVide(), e.Genres->NumeroArticleDOrigineCreationSaufUtilisateur(OG::OCGE_Vide));
  EXPECT_EQ(e.Genres->NumeroArticleDOrigineCreationSaufUtilisateur(OG::OCGE_Pre_Lycee), utilisateur);  // taken over
  EXPECT_EQ(e.Genres->NumeroArticleDOrigineCreationSaufUtilisateur(OG::OCGE_Utilisateur), 0u);
  EXPECT_EQ(e.Genres->NouvelArticle().OrigineCreation, OG::OCGE_Utilisateur);
  for (uint32_t n = 1; n <= 3; ++n) EXPECT_FALSE(e.Genres->EstSupprimable(n) || e.Genres->EstModifiable(n));
  EXPECT_TRUE(e.Genres->EstSupprimable(99));  // not an article
  EXPECT_EQ(Creer(e.Genres, TypeGenreEtablissement{0, OG::OCGE_Pre_College, "Autre"}), 0u);  // one per origin
  const uint32_t libre = Creer(e.Genres, TypeGenreEtablissement{0, OG::OCGE_Utilisateur, "EREA"});
  EXPECT_TRUE(e.Genres->EstModifiable(libre));
  EXPECT_EQ(e.Genres->NumeroArticleDeLibelle("erea"), libre);
  e.Genres->Vider();
  EXPECT_EQ(e.Genres->NumeroArticleVide(), 0u);
}

TEST(TableTav_Zone, BuiltInZonesAreProtected) {
  TEtablissements e;
  AssurerPreExistants(e.Genres.get(), e.Zones.get());
  EXPECT_EQ(e.Zones->NombreArticles(), 6u);
  for (uint32_t n = 1; n <= 6; ++n) EXPECT_FALSE(e.Zones->EstSupprimable(n) || e.Zones->EstModifiable(n)) << n;
  EXPECT_FALSE(e.Zones->EstSupprimable(99));  // not an article: False, unlike the kinds
  EXPECT_EQ(e.Zones->NumeroArticleDOrigineCreationSaufUtilisateur(OZ::OCZ_Utilisateur), 0u);
  EXPECT_EQ(e.Zones->NumeroArticleDOrigineCreationSaufUtilisateur(OZ::OCZ_Pre_PUSecteur), 3u);
  const uint32_t libre = Creer(e.Zones, TypeZone{0, OZ::OCZ_Utilisateur, 1, "Autre"});
  EXPECT_TRUE(e.Zones->EstSupprimable(libre));
  EXPECT_TRUE(e.Zones->EstModifiable(libre));
  EXPECT_EQ(Creer(e.Zones, TypeZone{0, OZ::OCZ_Utilisateur, 2, "autre"}), 0u);
}

TEST(TableTav_Etablissement, EmptyRneIsNeverUniqueNorFound) {
  TEtablissements e;
  const uint32_t a = e.Etablissement("Collège Jean Moulin", "0750001A");
  EXPECT_EQ(e.Etablissement("Autre", "0750001A"), 0u);
  const uint32_t s1 = e.Etablissement("Sans", "");
  const uint32_t s2 = e.Etablissement("Sans", "");
  EXPECT_NE(s1 * s2, 0u);
  EXPECT_EQ(e.Etablissements->NumeroArticleDeRNENumero(""), 0u);
  EXPECT_EQ(e.Etablissements->NumeroArticleDeRNENumero("0750001A"), a);
  EXPECT_EQ(e.Etablissements->NumerosArticlesDeNom("sans"), (std::vector<uint32_t>{s1, s2}));
  TypeEtablissement x = e.Etablissements->Get(s2);
  x.Utilisation.Inclure(TypeUtilisationEtablissement::UE_Accueil);
  x.NumeroZone = 5;
  EXPECT_THROW(e.Etablissements->ModifierCS(s2, x), EExceptionReferencementInvalide);
  x.NumeroZone = 0;
  e.Etablissements->ModifierCS(s2, x);
  EXPECT_EQ(e.Etablissements->NumerosArticlesDUtilisation(TypeUtilisationEtablissement::UE_Accueil),
            std::vector<uint32_t>{s2});
}

TEST(TableTav_EtablissementBase, TheMainEstablishmentIsTheLowestRank) {
  TEtablissements e;
  EXPECT_EQ(e.Bases->NumeroPrincipal(), 0u);
  const uint32_t etab = e.Etablissement("VARNHOLT", "");
  TypeEtablissementBase b = e.Bases->NouvelArticle();
  EXPECT_EQ(b.Rang, TypeRangEtablissement::Et_Principal);
  EXPECT_EQ(b.OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_THROW(Creer(e.Bases, b), EExceptionReferencementInvalide);  // an establishment is required
  b.NumeroEtablissement = etab;
  b.Rang = TypeRangEtablissement::Et_Secondaire;
  const uint32_t secondaire = Creer(e.Bases, b);
  EXPECT_EQ(e.Bases->NumeroPrincipal(), secondaire);
  EXPECT_FALSE(e.Bases->EstSupprimable(secondaire));
  EXPECT_EQ(Creer(e.Bases, b), 0u);  // one per rank
  b.Rang = TypeRangEtablissement::Et_Principal;
  const uint32_t principal = Creer(e.Bases, b);
  EXPECT_EQ(e.Bases->NumeroPrincipal(), principal);
  EXPECT_TRUE(e.Bases->EstSupprimable(secondaire));
  EXPECT_FALSE(e.Bases->EstSupprimable(principal));
  EXPECT_TRUE(e.Bases->EstModifiable(principal));
  EXPECT_EQ(e.Bases->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Secondaire), secondaire);
  EXPECT_EQ(e.Bases->NumerosArticlesDEtablissementNumero(etab), (std::vector<uint32_t>{secondaire, principal}));
  EXPECT_THROW(e.Etablissements->DetruireCS(etab), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTav_InspecteurPedagogique, AccentSearchAndExtraction) {
  TEtablissements e;
  const uint32_t n = e.Inspecteur(QStringLiteral("Lefèvre"), QStringLiteral("Hélène"));
  const uint32_t m = e.Inspecteur(QStringLiteral("Dupont"), QStringLiteral("Marc"));
  EXPECT_EQ(e.Inspecteur(QStringLiteral("LEFÈVRE"), QStringLiteral("hélène")), 0u);
  EXPECT_TRUE(e.Inspecteurs->Get(n).EstExtrait);
  EXPECT_EQ(e.Inspecteurs->TrouverNumeroDeNomEtPrenom(" lefevre ", "HELENE", true), n);
  EXPECT_EQ(e.Inspecteurs->TrouverNumeroDeNomEtPrenom("Lefevre", "Helene", false), 0u);
  EXPECT_EQ(e.Inspecteurs->TrouverNumeroDeNomEtPrenom("lefèvre", "hélène", false), n);
  EXPECT_EQ(e.Inspecteurs->TrouverNumeroDeNomEtPrenom("Lefevre", "Paul", true), 0u);

  EXPECT_EQ(e.Inspecteurs->NombreArticlesExtraits(), 2u);
  e.Inspecteurs->ExtraireSelection({});
  EXPECT_EQ(e.Inspecteurs->NombreArticlesExtraits(), 0u);
  const uint32_t selection[] = {n};
  e.Inspecteurs->ExtraireSelection(selection);
  EXPECT_EQ(e.Inspecteurs->NumerosArticlesExtraits(), std::vector<uint32_t>{n});
  e.Inspecteurs->ToutExtraire();
  EXPECT_EQ(e.Inspecteurs->NumerosArticlesExtraits(), (std::vector<uint32_t>{m, n}));  // by name

  const uint32_t tous[] = {n, m, 99};
  EXPECT_FALSE(e.Inspecteurs->AdressesEmailDefinies(tous));
  TypeCoordonnees c = e.Coordonnees->NouvelArticle();
  c.EMail = "ipr@ac.fr";
  TypeInspecteurPedagogique i = e.Inspecteurs->Get(m);
  i.NumeroCoordonnees = Creer(e.Coordonnees, c);
  e.Inspecteurs->ModifierCS(m, i);
  EXPECT_TRUE(e.Inspecteurs->AdressesEmailDefinies(tous));
  EXPECT_EQ(e.Inspecteurs->NumerosArticlesDeCoordonneesNumero(i.NumeroCoordonnees), std::vector<uint32_t>{m});
  i.NumeroAuthentifiant = 0;
  EXPECT_THROW(e.Inspecteurs->ModifierCS(m, i), EExceptionReferencementInvalide);
}
