// The stored medical acts and case-file actors: current layouts byte for
// byte, the grade-book layouts from hand-written fixtures, the example actors.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ActeMedical.h"
#include "data/stored/shared/NetTableTav_ActeurDossier.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using OA = TypeOrigineCreationActeurDossier;
constexpr int32_t cLigneActeMedical = 5;
constexpr int32_t cLigneActeurDossier = 6;

const QByteArray cRadio = Octets("03000000 0500 52006100640069006F00 00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000");

}  // namespace

TEST(NetActeMedical, ReadersByVersionTheCreationVersionAndTheOldSuffix) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    int32_t Taille;
  };
  const Cas cas[] = {{P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetActeMedicalQRNAvant11_0_0", 48},
                     {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetActeMedical", 86},
                     {P::PVH_KVO, Version(10, 0, 0, 0), "TNetActeMedical", 86}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(cLigneActeMedical);
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_EQ(10u, net->VersionCreation().NoVersion);
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".ACM"));
  }
}

TEST(NetActeMedical, CurrentLayoutRoundTripAndAnOldLabelCutTo40) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(3, 1) + cArTi + cRadio;
  ASSERT_EQ(8 + 4 + 86, fichier.size());
  TBaseTavFichier::Lire(b.NetXi(cLigneActeMedical), fichier);
  TXiActeMedical* t = b.FBaseXi->FActeMedical;
  EXPECT_EQ("Radio", t->Get(t->IdentEnNumero(3)).Libelle.EnChaine());
  EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneActeMedical)));

  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 9, 0, 0));
  const QByteArray ancien = EnteteTable(4, 1) + Octets("04000000 2B 4142434445464748494A4B4C4D4E4F505152535455565758595A3031323334353637383961626364656667 ");
  ASSERT_EQ(8 + 48, ancien.size());
  TBaseTavFichier::Lire(q.NetXi(cLigneActeMedical), ancien, true);
  TXiActeMedical* tq = q.FBaseXi->FActeMedical;
  EXPECT_EQ("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd", tq->Get(tq->IdentEnNumero(4)).Libelle.EnChaine());
}

TEST(NetActeurDossier, CurrentLayoutFieldByFieldAndAnOrdinalOutOfRange) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(2, 1) + cArTi + Octets("02000000 02000000 0D000000") + QByteArray("Un professeur");
  TBaseTavFichier::Lire(b.NetXi(cLigneActeurDossier), fichier);
  TXiActeurDossier* t = b.FBaseXi->FActeurDossier;
  const TypeActeurDossier& a = t->Get(t->IdentEnNumero(2));
  EXPECT_EQ(OA::OCAD_Expl_UnProfesseur, a.OrigineCreation);
  EXPECT_EQ("Un professeur", a.Nom);
  EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneActeurDossier)));

  // an origin of 0x107: kept as user's with an error, never an invalid value
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      c.NetXi(cLigneActeurDossier), EnteteTable(2, 1) + cArTi + Octets("02000000 07010000 01000000 58"));
  EXPECT_TRUE(erreur.contains("OrigineCreation")) << erreur.toStdString();
  TXiActeurDossier* tc = c.FBaseXi->FActeurDossier;
  ASSERT_EQ(1u, tc->NombreArticles());
  EXPECT_EQ(OA::OCAD_Utilisateur, tc->Get(tc->IdentEnNumero(2)).OrigineCreation);
}

TEST(NetActeurDossier, GradeBookLayoutsDeriveTheOriginFromTheName) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    const char* Classe;
    OA Origine;
  };
  const Cas cas[] = {
      {Version(10, 5, 0, 0), Octets("05000000 10 2020756E2050524F4645535345555220 000000000000000000000000000000000000000000000000000000"), "TNetActeurDossierQRNAvant11_0_0", OA::OCAD_Expl_UnProfesseur},
      {Version(11, 2, 0, 0), cArTi + Octets("05000000 0700 6C002700C9004C00C80056004500 000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"), "TNetActeurDossierQRNAvant12_0_0", OA::OCAD_Expl_LEleve},
      {Version(11, 2, 0, 0), cArTi + Octets("05000000 0500 52006100640069006F00 00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"), "TNetActeurDossierQRNAvant12_0_0", OA::OCAD_Utilisateur},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(P::PVH_QUIRANE, c.V);
    EXPECT_EQ(QString::fromLatin1(c.Classe), b.NetXi(cLigneActeurDossier)->ClassName());
    TBaseTavFichier::Lire(b.NetXi(cLigneActeurDossier), EnteteTable(5, 1) + c.Article, true);
    TXiActeurDossier* t = b.FBaseXi->FActeurDossier;
    ASSERT_EQ(1u, t->NombreArticles());
    EXPECT_EQ(c.Origine, t->Get(t->IdentEnNumero(5)).OrigineCreation);
  }
}

TEST(NetActeurDossier, ExampleActorsOnlyIntoAnEmptyTableAndAUserNamesakeIsAdopted) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceActeurDossierTest>(b.Proxies(), b.FBaseXi->FActeurDossier);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneActeurDossier))->GererArticlesInitiaux(false);
    TXiActeurDossier* t = b.FBaseXi->FActeurDossier;
    EXPECT_EQ(3u, t->NombreArticles());
    EXPECT_EQ(QString::fromUtf8("Un autre élève"),
              t->Get(t->NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCAD_Expl_UnAutreEleve)).Nom);
    EXPECT_EQ(3, s->FAppels.size());
    // search-only: nothing
    TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
    EnregistrerServiceTest<TServiceActeurDossierTest>(c.Proxies(), c.FBaseXi->FActeurDossier);
    static_cast<TCustomNetTable*>(c.NetXi(cLigneActeurDossier))->GererArticlesInitiaux(true);
    EXPECT_EQ(0u, c.FBaseXi->FActeurDossier->NombreArticles());
  }
  {
    // one user actor read: no example at all
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EnregistrerServiceTest<TServiceActeurDossierTest>(b.Proxies(), b.FBaseXi->FActeurDossier);
    TBaseTavFichier::Lire(b.NetXi(cLigneActeurDossier),
                          EnteteTable(2, 1) + cArTi + Octets("02000000 00000000 03000000 414243"));
    EXPECT_EQ(1u, b.FBaseXi->FActeurDossier->NombreArticles());
  }
  {
    // a user actor named like an example becomes it
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    TXiActeurDossier* t = b.FBaseXi->FActeurDossier;
    auto* s = EnregistrerServiceTest<TServiceActeurDossierTest>(b.Proxies(), t);
    TypeActeurDossier a{};
    t->InitialiserArticle(a);
    a.Nom = QString::fromUtf8("L'élève");
    const uint32_t n = t->CreerCS(a);
    static_cast<TCustomNetTable*>(b.NetXi(cLigneActeurDossier))->GererArticlesInitiaux(false);
    EXPECT_TRUE(s->FAppels.isEmpty());  // the table held an article
    // the examples asked of an empty-looking table
    TGestionnaireArticlesInitiauxActeurDossier* g = Create<TGestionnaireArticlesInitiauxActeurDossier>(b.FBaseXi.get());
    IPtr<IGestionnaireArticlesInitiaux> garde(g);
    g->GererArticlesExemples(0);
    EXPECT_EQ(3u, t->NombreArticles());
    EXPECT_EQ(n, t->NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCAD_Expl_LEleve));
    EXPECT_TRUE(s->FAppels.contains(QStringLiteral("Modifier %1").arg(n)));
  }
}

}  // namespace kvotest
