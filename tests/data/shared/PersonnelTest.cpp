#include <gtest/gtest.h>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/DateTime.h"
#include "core/rtl/Finally.h"
#include "core/tables/ExceptionsXi.h"
#include "data/shared/TableTav_Personnel.h"

using namespace kvo;
using namespace kvotest;

namespace {

TypeLoginCrypte Login(const QString& AClair) {
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, AClair);
  return l;
}

struct TPersonnels {
  TPersonnels() { Personnels->InitialiserReferencement(); }
  uint32_t Authentifiant(const QString& ALogin) {
    TypeAuthentifiant a = Authentifiants->NouvelArticle();
    a.Login = Login(ALogin);
    return Creer(Authentifiants, a);
  }
  uint32_t Personnel(const QString& ANom, const QString& APrenom, uint32_t AFonction, uint32_t AAuthentifiant) {
    TypePersonnel p = Personnels->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroFonction = AFonction;
    p.NumeroAuthentifiant = AAuthentifiant;
    return Creer(Personnels, p);
  }
  TChiffrementDeTest Chiffrement;
  Owned<TXiAuthentifiant> Authentifiants{TXiAuthentifiant::CreerTableIndexee()};
  Owned<TXiAutorisationPersonnel> Autorisations{TXiAutorisationPersonnel::CreerTableIndexee()};
  Owned<TXiCivilite> Civilites{TXiCivilite::CreerTableIndexee()};
  Owned<TXiPays> Pays{TXiPays::CreerTableIndexee()};
  Owned<TXiDepartement> Departements{TXiDepartement::CreerTableIndexee()};
  Owned<TXiVille> Villes{TXiVille::CreerTableIndexee(Departements.get())};
  Owned<TXiCoordonnees> Coordonnees{TXiCoordonnees::CreerTableIndexee(Departements.get(), Pays.get(), Villes.get())};
  Owned<TXiFonctionPersonnel> Fonctions{TXiFonctionPersonnel::CreerTableIndexee()};
  Owned<TXiPersonnel> Personnels{TXiPersonnel::CreerTableIndexee(
      Authentifiants.get(), Autorisations.get(), Civilites.get(), Coordonnees.get(), Fonctions.get())};
};

}  // namespace

TEST(LoginCrypte, EncodedTrimmedUpperCasedAndComparedByClearText) {
  TChiffrementDeTest chiffrement;
  const TypeLoginCrypte l = Login(QStringLiteral("  dupont "));
  EXPECT_EQ(DecoderLoginCrypte(l), "DUPONT");
  EXPECT_EQ(l.FValeurCryptee.size(), 68u);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(l.data()), 68).indexOf("DUPONT"), -1);  // never in clear
  TypeMotDePasseCrypte m, vide;
  EncoderMotDePasseCrypte(m, QStringLiteral(" secret"));
  EncoderMotDePasseCrypte(vide, QString());
  EXPECT_EQ(DecoderMotDePasseCrypte(m), " SECRET");  // not trimmed
  EXPECT_EQ(vide, TypeMotDePasseCrypte{});           // a form of its own
  EXPECT_EQ(DecoderMotDePasseCrypte(vide), "");
  EXPECT_THROW(EncoderMotDePasseCrypte(m, QString(14, u'x')), EConvertError);
  // Identical bytes equal; otherwise the clear texts, case ignored.
  TypeLoginCrypte autre = l;
  autre[60] ^= 1;  // same text, other bytes
  EXPECT_EQ(OrdreLoginsCryptes(l, autre), 0);
  EXPECT_EQ(OrdreLoginsCryptes(Login("abel"), Login("Bob")), -1);
  EXPECT_EQ(TComparerLoginCrypte::ComparerLoginsCryptes(&l, &l), 0);
}

TEST(LoginCrypte, WithoutACipherOnlyEmptyTextsEncode) {
  const TChiffrementIdentifiants* installe = DefinirChiffrementIdentifiants(nullptr);
  auto remettre = Finally([&] { DefinirChiffrementIdentifiants(installe); });
  ASSERT_FALSE(ChiffrementIdentifiantsInstalle());
  TypeLoginCrypte l;
  EncoderLoginCrypte(l, QStringLiteral("  "));
  EXPECT_EQ(l, TypeLoginCrypte{});
  EXPECT_THROW(EncoderLoginCrypte(l, QStringLiteral("dupont")), EConvertError);
  EXPECT_EQ(DecoderLoginCrypte(l), "");
  TypeLoginCrypte x{}, y{};
  y[0] = 1;
  EXPECT_EQ(OrdreLoginsCryptes(x, y), -1);  // by bytes
}

TEST(TableTav_Authentifiant, DefaultsWithAFrozenClock) {
  TChiffrementDeTest chiffrement;
  Owned<TXiAuthentifiant> t(TXiAuthentifiant::CreerTableIndexee());
  const TDateTime instant = EncodeDate(2011, 9, 5) + EncodeTime(8, 30, 0, 0);
  THorlogeFigee horloge(instant);
  const TypeAuthentifiant a = t->NouvelArticle();
  EXPECT_EQ(a.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_FALSE(a.MasquerMDP);
  EXPECT_EQ(a.DateModifMDP, instant);
  EXPECT_EQ(DecoderLoginCrypte(a.Login), "");
  EXPECT_EQ(DecoderMotDePasseCrypte(a.MotDePasse), "");
  EXPECT_EQ(TXiAuthentifiant::NumeroArticleVide(), 0u);
}

TEST(TableTav_Authentifiant, OneLoginPerConnectionAndAccountKindCaseIgnored) {
  using C = TypeGenreConnexion;
  using G = TypeGenreAuthentifiant;
  TChiffrementDeTest chiffrement;
  Owned<TXiAuthentifiant> t(TXiAuthentifiant::CreerTableIndexee());
  auto creer = [&](const char* ALogin, C AConnexion, G AGenre) {
    TypeAuthentifiant a = t->NouvelArticle();
    a.Login = Login(ALogin);
    a.GenreConnexion = AConnexion;
    a.GenreAuthentifiant = AGenre;
    return Creer(t, a);
  };
  const uint32_t n = creer("dupont", C::GConnex_Resp, G::GAut_Tavrin);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(creer("DUPONT", C::GConnex_Resp, G::GAut_Tavrin), 0u);
  EXPECT_NE(creer("Dupont", C::GConnex_Eleves, G::GAut_Tavrin), 0u);
  EXPECT_NE(creer("dupont", C::GConnex_Resp, G::GAut_ENT), 0u);
  EXPECT_EQ(t->NumeroArticleDeLoginGenreConnexionEtGenreAuth(Login("DuPont"), C::GConnex_Resp, G::GAut_Tavrin), n);
  EXPECT_EQ(t->NumeroArticleDeLoginGenreConnexionEtGenreAuth(Login("martin"), C::GConnex_Resp, G::GAut_Tavrin), 0u);
}

TEST(TableTav_Personnel, NamesCollideByCaseAcrossFunctions) {
  TPersonnels p;
  const uint32_t a = p.Authentifiant("a"), b = p.Authentifiant("b");
  const uint32_t cpe = Creer(p.Fonctions, TypeFonctionPersonnel{0, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur,
                                                               "CPE", TypeGenreFonctionPersonnel::FP_Autre});
  const uint32_t n = p.Personnel("Martin", "Léa", cpe, a);
  EXPECT_EQ(p.Personnel("MARTIN", "léa", 0, b), 0u);  // index 2, even in another function
  EXPECT_EQ(p.Personnels->NumeroArticleDeNomEtPrenom("martin", "LÉA"), n);
  EXPECT_EQ(p.Personnels->NumeroArticleDeFonctionNomEtPrenom(cpe, "Martin", "Léa"), n);
  EXPECT_EQ(p.Personnels->NumeroArticleDeFonctionNomEtPrenom(0, "Martin", "Léa"), 0u);
}

TEST(TableTav_Personnel, StaffWithoutFunctionInNameOrder) {
  TPersonnels p;
  const uint32_t a = p.Authentifiant("a");
  const uint32_t fonction = Creer(p.Fonctions, TypeFonctionPersonnel{});
  const uint32_t z = p.Personnel("Zola", "E", 0, a);
  p.Personnel("Hugo", "V", fonction, a);
  const uint32_t b = p.Personnel("balzac", "H", 0, a);
  EXPECT_EQ(p.Personnels->NumerosArticlesDeFonctionNumero(0), (std::vector<uint32_t>{b, z}));
  EXPECT_EQ(p.Personnels->NumerosArticlesDAuthentifiantNumero(a), (std::vector<uint32_t>{1, 2, 3}));
  // Index 4: the extracted first.
  TypePersonnel hugo = p.Personnels->Get(2);
  hugo.EstExtrait = true;
  p.Personnels->ModifierCS(2, hugo);
  std::vector<uint32_t> ordre;
  for (TypeIter<TypePersonnel> it = p.Personnels->IndexParExtraitNomEtPrenom()->FromStart(); it.Suivant();)
    ordre.push_back(it.Numero());
  EXPECT_EQ(ordre, (std::vector<uint32_t>{2, b, z}));
}

TEST(TableTav_Personnel, CredentialsRequiredOtherReferencesOptional) {
  TPersonnels p;
  EXPECT_THROW(p.Personnel("Sans", "Login", 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(p.Personnel("Faux", "Login", 0, 42), EExceptionReferencementInvalide);
  const uint32_t a = p.Authentifiant("a");
  const uint32_t c = Creer(p.Coordonnees, p.Coordonnees->NouvelArticle());
  const uint32_t civ = Creer(p.Civilites, TypeCivilite{0, TypeOrigineCreationCivilite::OCC_Utilisateur, "Dr"});
  TypePersonnel s = p.Personnels->NouvelArticle();
  s.Nom = "Curie";
  s.NumeroAuthentifiant = a;
  s.NumeroAuthentifiantCAS = a;
  s.NumeroCoordonnees = c;
  s.NumeroCivilite = civ;
  const uint32_t n = Creer(p.Personnels, s);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(p.Personnels->NumerosArticlesDeCoordonneesNumero(c), std::vector<uint32_t>{n});
  EXPECT_EQ(p.Personnels->NumerosArticlesDAuthentifiantCASNumero(a), std::vector<uint32_t>{n});
  EXPECT_EQ(p.Personnels->NumerosArticlesDeCiviliteNumero(civ), std::vector<uint32_t>{n});
  EXPECT_TRUE(p.Personnels->NumerosArticlesDAutorisationNumero(5).empty());
  EXPECT_THROW(p.Authentifiants->DetruireCS(a), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(p.Coordonnees->DetruireCS(c), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(p.Civilites->DetruireCS(civ), EExceptionReferencementArticleSurSuppression);
  s.NumeroAuthentifiant = 0;
  EXPECT_THROW(p.Personnels->ModifierCS(n, s), EExceptionReferencementInvalide);
}
