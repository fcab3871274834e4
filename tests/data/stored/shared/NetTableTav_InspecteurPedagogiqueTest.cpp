// The stored pedagogical inspectors: the seven fields in their order, the
// credentials as a mandatory reference and the other three as optional ones,
// the extraction flag left to the table, and the two service interfaces.
#include <gtest/gtest.h>

#include <tuple>

#include "data/stored/shared/NetTableTav_InspecteurPedagogique.h"
#include "data/stored/shared/ServiceTav_InspecteurPedagogique.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneInspecteur = 86;

QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

// The referenced articles: civility 21, credentials 31 and 32, contact record 41.
struct TReferences {
  explicit TReferences(TBaseTavFichier& b) {
    TypeCivilite c{};
    c.Ident = 21;
    c.Nom = QStringLiteral("M.");
    Civilite = b.FBaseXi->FCivilite->CreerArticle(c);
    TypeAuthentifiant a{};
    a.Ident = 31;
    a.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
    Authentifiant = b.FBaseXi->FAuthentifiant->CreerArticle(a);
    a.Ident = 32;
    a.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
    AuthentifiantCAS = b.FBaseXi->FAuthentifiant->CreerArticle(a);
    TypeCoordonnees k{};
    k.Ident = 41;
    Coordonnees = b.FBaseXi->FCoordonnees->CreerArticle(k);
  }
  uint32_t Civilite, Authentifiant, AuthentifiantCAS, Coordonnees;
};

TypeInspecteurPedagogique Inspecteur(TBaseTavFichier& b, uint32_t AIdent) {
  TXiInspecteurPedagogique* t = b.FBaseXi->FInspecteurPedagogique;
  return t->Get(t->IdentEnNumero(AIdent));
}

TEST(NetInspecteurPedagogique, OneClassForEveryFile) {
  for (const auto& [produit, v] : {std::pair{P::PVH_QUIRANE, Version(9, 0, 0, 0)}, std::pair{P::PVH_KVO, Version(14, 0, 0, 0)},
                                    std::pair{P::PVH_KVO, Version(16, 0, 3, 0)}}) {
    TBaseTavFichier b(produit, v);
    ASSERT_NE(nullptr, b.NetXi(cLigneInspecteur));
    EXPECT_EQ("TNetInspecteurPedagogique", b.NetXi(cLigneInspecteur)->ClassName());
  }
}

TEST(NetInspecteurPedagogique, WrittenAndReadBackWithItsNamesAndFourReferences) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const TReferences r(b);
  const QByteArray fichier = EnteteTable(5, 2) + cArTi + u32(4) + u32(21) + chaine(QString::fromUtf8("Lefèvre")) +
                             chaine(QString::fromUtf8("Hélène")) + u32(31) + u32(32) + u32(41) + cArTi + u32(5) +
                             u32(0) + chaine("Martin") + chaine("") + u32(32) + u32(0) + u32(0);
  EXPECT_TRUE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneInspecteur), fichier).isEmpty());
  const TypeInspecteurPedagogique i = Inspecteur(b, 4);
  EXPECT_EQ(QString::fromUtf8("Lefèvre"), i.Nom);
  EXPECT_EQ(QString::fromUtf8("Hélène"), i.Prenom);
  EXPECT_EQ(r.Civilite, i.NumeroCivilite);
  EXPECT_EQ(r.Authentifiant, i.NumeroAuthentifiant);
  EXPECT_EQ(r.AuthentifiantCAS, i.NumeroAuthentifiantCAS);
  EXPECT_EQ(r.Coordonnees, i.NumeroCoordonnees);
  // not stored: a new inspector's value
  EXPECT_TRUE(i.EstExtrait);
  const TypeInspecteurPedagogique j = Inspecteur(b, 5);
  EXPECT_EQ(0u, j.NumeroCivilite);
  EXPECT_EQ(r.AuthentifiantCAS, j.NumeroAuthentifiant);
  EXPECT_EQ(0u, j.NumeroAuthentifiantCAS);
  EXPECT_EQ(0u, j.NumeroCoordonnees);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneInspecteur)).toHex());

  // a 15 file: cp1252, no marker
  TBaseTavFichier c(P::PVH_KVO, Version(15, 0, 2, 0));
  TReferences rc(c);
  TBaseTavFichier::Lire(c.NetXi(cLigneInspecteur),
                        EnteteTable(4, 1) + u32(4) + u32(21) + chaine(QString::fromUtf8("Lefèvre"), true) +
                            chaine(QString::fromUtf8("Hélène"), true) + u32(31) + u32(0) + u32(41),
                        true);
  EXPECT_EQ(QString::fromUtf8("Hélène"), Inspecteur(c, 4).Prenom);
  EXPECT_EQ(rc.Coordonnees, Inspecteur(c, 4).NumeroCoordonnees);
}

TEST(NetInspecteurPedagogique, CredentialsAreMandatoryTheOtherReferencesOptional) {
  struct Cas {
    uint32_t Civilite, Authentifiant, AuthentifiantCAS, Coordonnees;
    const char* Erreur;  // nil: none
  };
  const Cas cas[] = {
      {0, 31, 0, 0, nullptr},
      {0, 0, 0, 0, "Article inexistant TXiAuthentifiant - IDENT = 0"},
      {0, 99, 32, 41, "Article inexistant TXiAuthentifiant - IDENT = 99"},
      {22, 31, 0, 0, "Article inexistant TXiCivilite - IDENT = 22"},
      {21, 31, 33, 0, "Article inexistant TXiAuthentifiant - IDENT = 33"},
      {21, 31, 32, 42, "Article inexistant TXiCoordonnees - IDENT = 42"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Erreur ? c.Erreur : "none");
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const TReferences r(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLigneInspecteur), EnteteTable(4, 1) + cArTi + u32(4) + u32(c.Civilite) + chaine("Durand") +
                                       chaine("Paul") + u32(c.Authentifiant) + u32(c.AuthentifiantCAS) +
                                       u32(c.Coordonnees));
    if (c.Erreur) {
      EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiInspecteurPedagogique")) << erreur.toStdString();
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Erreur))) << erreur.toStdString();
    } else {
      EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
    }
    // read all the same, an unknown reference as 0
    ASSERT_EQ(1u, b.FBaseXi->FInspecteurPedagogique->NombreArticles());
    const TypeInspecteurPedagogique i = Inspecteur(b, 4);
    EXPECT_EQ(c.Authentifiant == 31 ? r.Authentifiant : 0u, i.NumeroAuthentifiant);
    EXPECT_EQ(c.Civilite == 21 ? r.Civilite : 0u, i.NumeroCivilite);
  }

  // writing without credentials: ident 0 and the warning
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiInspecteurPedagogique* t = b.FBaseXi->FInspecteurPedagogique;
  TypeInspecteurPedagogique i = t->NouvelArticle();
  i.Ident = 4;
  i.Nom = QStringLiteral("Durand");
  t->CreerArticle(i);
  try {
    TBaseTavFichier::Ecrire(b.NetXi(cLigneInspecteur));
    ADD_FAILURE() << "no error";
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    const QString texte = TexteDuResultat(copie.GetResultat().get());
    EXPECT_TRUE(texte.contains("Erreur conversion sérialisation TXiInspecteurPedagogique")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Article inexistant TXiAuthentifiant - Numero = 0")) << texte.toStdString();
  }
}

TEST(NetInspecteurPedagogique, ARecordCutShortOrAStringCountBeyondTheBytesIsRefused) {
  const QByteArray article = cArTi + u32(4) + u32(0) + chaine("Durand") + chaine("Paul") + u32(31) + u32(0) + u32(0);
  for (int n : {3, 7, 11, 17, 25, 31, int(article.size()) - 1}) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneInspecteur), EnteteTable(4, 1) + article.left(n)).isEmpty())
        << n;
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneInspecteur),
                                              EnteteTable(4, 1) + cArTi + u32(4) + u32(0) + u32(0x7FFFFFF0) + "abc")
                   .isEmpty());
  EXPECT_EQ(0u, b.FBaseXi->FInspecteurPedagogique->NombreArticles());
}

template <class I>
QStringList Operations() {
  QStringList r;
  std::apply([&r](auto... m) { ((r << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
             typename I::KvoMethodes::Tuple{});
  return r;
}

TEST(NetInspecteurPedagogique, ServiceGuidsAndOperationOrder) {
  EXPECT_EQ("{73D19CB4-A67B-4991-850F-D4416ACB46E9}", GUIDToString(IServiceInspecteurPedagogique::IID));
  EXPECT_EQ("CreerSurModele CreerSurModeleAvecCoordonnees Creer ModifierCivilite ModifierCiviliteTableau ModifierNom "
            "ModifierPrenom ModifierLoginSelonModeTableau AffecterMotDePasseAleatoireTableau ModifierCoordonnees "
            "ModifierAuthentifiant ModifierAuthentifiantCAS Supprimer SupprimerTableau",
            Operations<IServiceInspecteurPedagogique>().join(' '));
  EXPECT_EQ("{B41E6E95-B7EE-4EF3-A085-762DAB67BD04}", GUIDToString(IServiceInspecteurPedagogiqueSuppression::IID));
  EXPECT_EQ("EstSupprimable", Operations<IServiceInspecteurPedagogiqueSuppression>().join(' '));
  IPtr<IServiceInspecteurPedagogiqueSuppression> s;
  EXPECT_THROW(ProxyServiceInspecteurPedagogiqueSuppression(nullptr, s), Exception);
}

}  // namespace
}  // namespace kvotest
