// The stored civilities: the current layout byte for byte, each older
// layout from a hand-written fixture, the framing's guards, and the four
// built-in civilities through the service.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Civilite.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using O = TypeOrigineCreationCivilite;

// Version 16: one article, ident 7, "Mme", user origin.
const QByteArray cCivilite16 = Octets("07000000 01000000 41725469 07000000 00000000 03000000 4D6D65");

const TypeCivilite& Civ(TBaseTavFichier& b, uint32_t AIdent) {
  TXiCivilite* t = b.FBaseXi->FCivilite;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

}  // namespace

TEST(NetCivilite, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TBaseTavFichier::Lire(b.NetXi(13), cCivilite16);
  ASSERT_EQ(1u, b.FBaseXi->FCivilite->NombreArticles());
  EXPECT_EQ("Mme", Civ(b, 7).Nom);
  EXPECT_EQ(O::OCC_Utilisateur, Civ(b, 7).OrigineCreation);
  EXPECT_EQ(cCivilite16, TBaseTavFichier::Ecrire(b.NetXi(13)));

  // every field, accents in UTF-8
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray deux = Octets("0A000000 02000000 41725469 09000000 04000000 08000000 4D2E20657420C3A9 "
                                 "41725469 0A000000 02000000 00000000");
  TBaseTavFichier::Lire(c.NetXi(13), deux);
  EXPECT_EQ(QString::fromUtf8("M. et é"), Civ(c, 9).Nom);
  EXPECT_EQ(O::OCC_Pre_MonsieurMadame, Civ(c, 9).OrigineCreation);
  EXPECT_EQ(O::OCC_Pre_Mademoiselle, Civ(c, 10).OrigineCreation);
  EXPECT_EQ(10u, c.FBaseXi->FCivilite->CompteurIdent());
  EXPECT_EQ(deux, TBaseTavFichier::Ecrire(c.NetXi(13)));
}

TEST(NetCivilite, OlderLayoutsDecodeTheirFixturesWithTheOriginOfTheName) {
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Ansi;
    const char* Article;  // after the 8-byte header, marker included when the version has them
    const char* Nom;
    O Origine;
  };
  const Cas cas[] = {
      // 15.5: 16 raw bytes, wide(5), no marker
      {P::PVH_KVO, Version(15, 5, 0, 0), true, "07000000 0300 4D006D006500 00000000", "Mme", O::OCC_Pre_Madame},
      // 14.x: 12 raw bytes, cnt8(7); the couple's old name of this product (renamed once read)
      {P::PVH_KVO, Version(14, 2, 0, 0), true, "07000000 05 4D2C4D6D65 0000", "M. et Mme", O::OCC_Pre_MonsieurMadame},
      // grade book 11.5: 46 bytes behind the marker, wide(20)
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), true,
       "41725469 07000000 0600 200020006D002E0020002000 00000000000000000000000000000000000000000000000000000000",
       "  m.  ", O::OCC_Pre_Monsieur},
      // grade book 10.9: 28 bytes, cnt8(23), no marker; its couple is "M. et Mme"
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), true,
       "07000000 09 4D2E206574204D6D65 0000000000000000000000000000", "M. et Mme", O::OCC_Pre_MonsieurMadame},
      // a name matching no built-in one
      {P::PVH_KVO, Version(15, 5, 0, 0), true, "07000000 0300 44007200 2E00 00000000", "Dr.", O::OCC_Utilisateur},
  };
  TPaysDistributionTest france;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseTavFichier b(c.Produit, c.V);
    TBaseTavFichier::Lire(b.NetXi(13), EnteteTable(7, 1) + Octets(c.Article), c.Ansi);
    ASSERT_EQ(1u, b.FBaseXi->FCivilite->NombreArticles());
    EXPECT_EQ(QString::fromUtf8(c.Nom), Civ(b, 7).Nom);
    EXPECT_EQ(c.Origine, Civ(b, 7).OrigineCreation);
  }
}

TEST(NetCivilite, BadInputStopsWithAClearErrorOrMarksTheArticle) {
  struct Cas {
    TypeVersion V;
    QByteArray Octets;
    const char* Attendu;  // part of the error's text
    uint32_t Articles;    // read all the same
  };
  const QByteArray a15 = Octets("07000000 0300 4D006D006500 00000000");
  const Cas cas[] = {
      // cut inside an article (raw and field by field) and inside the header
      {Version(15, 5, 0, 0), EnteteTable(7, 1) + a15.left(10), "(décalage ?)", 0},
      {Version(16, 0, 0, 0), cCivilite16.left(cCivilite16.size() - 1), "", 0},
      {Version(16, 0, 0, 0), cCivilite16.left(5), "Erreur lecture entête", 0},
      {Version(16, 0, 0, 0), cCivilite16.left(10), "nombre d'articles incorrect 1 (décalage ?)", 0},
      // a count beyond the bytes, refused before anything is allocated
      {Version(16, 0, 0, 0), EnteteTable(7, 1000000000) + cCivilite16.mid(8), "nombre d'articles incorrect", 0},
      {Version(15, 5, 0, 0), EnteteTable(7, 2) + a15, "(décalage ?)", 0},
      // a wrong marker
      {Version(16, 0, 0, 0), EnteteTable(7, 1) + Octets("41414141") + cCivilite16.mid(12), "Canary", 0},
      // an origin ordinal out of range
      {Version(16, 0, 0, 0), EnteteTable(7, 1) + Octets("41725469 07000000 05000000 03000000 4D6D65"),
       "Erreur de lecture du flux", 0},
      // a wide length of 0xFFFF in a 5-character slot: cut, the article kept with an error
      {Version(15, 5, 0, 0), EnteteTable(7, 1) + Octets("07000000 FFFF 4D006D006500 41004200"),
       "longueur 65535 au-delà de 5", 1},
      // ident 0 is refused
      {Version(15, 5, 0, 0), EnteteTable(7, 1) + Octets("00000000 0300 4D006D006500 00000000"), "Ident = 0", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, c.V);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(13), c.Octets, true);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    EXPECT_EQ(c.Articles, b.FBaseXi->FCivilite->NombreArticles());
  }
  // the cut name
  TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::ErreurLecture(b.NetXi(13), EnteteTable(7, 1) + Octets("07000000 FFFF 4D006D006500 41004200"), true);
  EXPECT_EQ("MmeAB", Civ(b, 7).Nom);
}

TEST(NetCivilite, HolesAreSkipped) {
  TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(b.NetXi(13),
                        EnteteTable(7, 2) + QByteArray(16, char(0xFF)) + Octets("07000000 0300 4D006D006500 00000000"),
                        true);
  EXPECT_EQ(1u, b.FBaseXi->FCivilite->NombreArticles());
}

// --- built-in civilities

namespace {

struct TBaseCivilites : TBaseTavFichier {
  explicit TBaseCivilites(const TypeVersion& AVersion = Version(16, 0, 3, 0))
      : TBaseTavFichier(P::PVH_KVO, AVersion),
        FService(EnregistrerServiceTest<TServiceCiviliteTest>(Proxies(), FBaseXi->FCivilite)) {}
  TXiCivilite* T() const { return FBaseXi->FCivilite; }
  TServiceCiviliteTest* FService;
};

}  // namespace

TEST(NetCivilite, ANewBaseGetsTheFourBuiltInCivilitiesThroughTheService) {
  TBaseCivilites b;
  static_cast<TCustomNetTable*>(b.NetXi(13))->GererArticlesInitiaux(false);
  ASSERT_EQ(4u, b.T()->NombreArticles());
  const std::pair<O, const char*> attendus[] = {{O::OCC_Pre_Monsieur, "M."},
                                                {O::OCC_Pre_Mademoiselle, "Mlle"},
                                                {O::OCC_Pre_Madame, "Mme"},
                                                {O::OCC_Pre_MonsieurMadame, "M. et Mme"}};
  for (const auto& [origine, nom] : attendus) {
    const uint32_t n = b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    ASSERT_NE(0u, n) << nom;
    EXPECT_EQ(QString::fromUtf8(nom), b.T()->Get(n).Nom);
    EXPECT_TRUE(b.T()->EstPreExistant(n));
  }
  EXPECT_EQ(4, b.FService->FAppels.size());
  // once more: all found, nothing called
  static_cast<TCustomNetTable*>(b.NetXi(13))->GererArticlesInitiaux(false);
  EXPECT_EQ(4u, b.T()->NombreArticles());
  EXPECT_EQ(4, b.FService->FAppels.size());
}

TEST(NetCivilite, SearchOnlyAndAFailingServiceCreateNothing) {
  for (bool lever : {false, true}) {
    TBaseCivilites b;
    b.FService->FLever = lever;
    static_cast<TCustomNetTable*>(b.NetXi(13))->GererArticlesInitiaux(!lever);
    EXPECT_EQ(0u, b.T()->NombreArticles());
    EXPECT_EQ(lever ? 4 : 0, b.FService->FAppels.size());
    EXPECT_TRUE(b.T()->EstPreExistant(0));
  }
}

TEST(NetCivilite, AUserArticleNamedLikeABuiltInOneIsAdopted) {
  TBaseCivilites b;
  // a 16 file holding "Mlle" as a user civility
  TBaseTavFichier::Lire(b.NetXi(13), Octets("07000000 01000000 41725469 07000000 00000000 04000000 4D6C6C65"));
  EXPECT_EQ(4u, b.T()->NombreArticles());
  const uint32_t mlle = b.T()->IdentEnNumero(7);
  EXPECT_EQ(mlle, b.T()->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCC_Pre_Mademoiselle));
  EXPECT_TRUE(b.FService->FAppels.contains(QStringLiteral("ModifierOrigineCreation %1").arg(mlle)));
}

TEST(NetCivilite, TheCoupleIsRenamedOnlyAfterAFileOfThisProductOlderThan16) {
  TPaysDistributionTest france;
  {
    // 15.5: "M,Mme" is the couple, renamed
    TBaseCivilites b(Version(15, 5, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(13), EnteteTable(7, 1) + Octets("07000000 0500 4D002C004D006D006500"), true);
    EXPECT_EQ("M. et Mme", Civ(b, 7).Nom);
    EXPECT_EQ(O::OCC_Pre_MonsieurMadame, Civ(b, 7).OrigineCreation);
  }
  {
    // 16: the user's name for it stays
    TBaseCivilites b;
    TBaseTavFichier::Lire(b.NetXi(13), Octets("07000000 01000000 41725469 07000000 04000000 08000000 4D2B4D6D65202020"));
    EXPECT_EQ("M+Mme   ", Civ(b, 7).Nom);
  }
}

}  // namespace kvotest
