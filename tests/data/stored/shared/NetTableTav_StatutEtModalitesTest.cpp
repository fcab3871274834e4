// The stored nomenclatures of a teacher's situation (assignment and service
// modalities, natures of support, statuses): the reader each file takes, the
// current layouts byte for byte, the origin an older label gives in each
// edition, and the built-in articles found, adopted or created.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ModaliteAffectation.h"
#include "data/stored/shared/NetTableTav_ModaliteService.h"
#include "data/stored/shared/NetTableTav_NatureSupport.h"
#include "data/stored/shared/NetTableTav_Statut.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavMatiereTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using Pays = TypePaysDistribution;
using enum TypeNetCommande;
constexpr int32_t cLigneStatut = 90, cLigneModaliteAffectation = 91, cLigneModaliteService = 94,
                  cLigneNatureSupport = 95;

void GererInitiaux(TBaseTavFichier& b, int32_t ALigne, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(ALigne))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetNomenclaturesProfesseur, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Suffixe;  // of the class names
    int32_t Taille, TailleStatut;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(14, 0, 98, 0), "KVOAvant1500", 32, 60},
      {P::PVH_KVO, Version(14, 0, 99, 0), "KVOAvant1600", 56, 108},
      {P::PVH_KVO, Version(15, 0, 0, 0), "KVOAvant1600", 56, 108},
      {P::PVH_KVO, Version(15, 9, 99, 9), "KVOAvant1600", 56, 108},
      {P::PVH_KVO, Version(16, 0, 0, 0), "", 57, 108},
      // grade-book files hold the current layouts
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), "", 57, 108},
  };
  const std::pair<int32_t, const char*> tables[] = {{cLigneModaliteAffectation, "TNetModaliteAffectation"},
                                                    {cLigneModaliteService, "TNetModaliteService"},
                                                    {cLigneNatureSupport, "TNetNatureSupport"},
                                                    {cLigneStatut, "TNetStatut"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    for (const auto& [ligne, classe] : tables) {
      TNetXi* net = b.NetXi(ligne);
      ASSERT_NE(nullptr, net) << classe;
      EXPECT_EQ(QString::fromLatin1(classe) + c.Suffixe, net->ClassName());
      EXPECT_EQ(ligne == cLigneStatut ? c.TailleStatut : c.Taille, net->TailleNetArticle()) << classe;
    }
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_EQ("MODALITEAFFECTATION", b.NetXi(cLigneModaliteAffectation)->NomDonnee());
  EXPECT_EQ("MODALITESERVICE", b.NetXi(cLigneModaliteService)->NomDonnee());
  EXPECT_EQ("NATURESUPPORT", b.NetXi(cLigneNatureSupport)->NomDonnee());
  EXPECT_EQ("STATUT", b.NetXi(cLigneStatut)->NomDonnee());
}

TEST(NetNomenclaturesProfesseur, TheCurrentLayoutsReadAndWriteBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  struct Cas {
    int32_t Ligne;
    QByteArray Article;
  };
  const Cas cas[] = {
      {cLigneModaliteAffectation, u32(4) + u8(2) + large(25, "REMPLACEMENT LONG")},
      {cLigneModaliteService, u32(5) + u8(0) + large(25, QString::fromUtf8("Temps partagé"))},
      {cLigneNatureSupport, u32(6) + u8(4) + large(25, "SNB")},
      {cLigneStatut, u32(7) + u8(1) + large(50, "Stagiaire") + u8(2)},
  };
  for (const Cas& c : cas) {
    const QByteArray fichier = EnteteTable(9, 1) + cArTi + c.Article;
    TBaseTavFichier::Lire(b.NetXi(c.Ligne), fichier);
    EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(c.Ligne)).toHex()) << c.Ligne;
  }
  const TypeModaliteAffectation& m = b.FBaseXi->FModaliteAffectation->Get(b.FBaseXi->FModaliteAffectation->IdentEnNumero(4));
  EXPECT_EQ(TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement, m.OrigineCreation);
  EXPECT_EQ("REMPLACEMENT LONG", m.Libelle.EnChaine());
  const TypeStatut s = b.FBaseXi->FStatut->Get(b.FBaseXi->FStatut->IdentEnNumero(7));
  EXPECT_EQ(TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire, s.OrigineCreation);
  EXPECT_EQ("Stagiaire", s.Libelle.EnChaine());
  EXPECT_EQ(TypeStatutProfesseur::STP_Aucun, s.Statut);
}

// Each row: an old label in an edition, the origin both older layouts give it.
TEST(NetNomenclaturesProfesseur, AnOlderLabelGivesItsOriginByTheWholeLabelInEachEdition) {
  struct Cas {
    Pays Edition;
    const char* Libelle;
    int Origine;
  };
  const Cas affectations[] = {
      {Pays::FRANCE, "poste def", 1},      {Pays::FRANCE, "POSTE DEF.", 0}, {Pays::FRANCE, "POST. DEF.", 0},
      {Pays::ITALIE, "POST. DEF.", 1},     {Pays::ITALIE, "POSTE DEF", 0},  {Pays::BELGIQUE, "Remplaceme", 2},
      {Pays::FRANCE, " REMPLACEME", 0},
  };
  const Cas services[] = {
      {Pays::FRANCE, "MI-TMPS", 3},    {Pays::FRANCE, "tmps part", 2},  {Pays::FRANCE, "TMPS PLEIN", 1},
      {Pays::ITALIE, "TEMPO PIENO", 1}, {Pays::FRANCE, "TEMPO PIENO", 0}, {Pays::ITALIE, "TMPS PLEIN", 0},
  };
  const Cas natures[] = {
      {Pays::FRANCE, "BMP", 1}, {Pays::ITALIE, "ch", 2}, {Pays::FRANCE, "PEPS", 3},
      {Pays::FRANCE, "SNB", 4}, {Pays::FRANCE, "SNB ", 0},
  };
  const Cas statuts[] = {
      {Pays::FRANCE, "Définitif", 2},     {Pays::FRANCE, "PROVISOIRE", 1},  {Pays::SUISSE, "Provisoire", 1},
      {Pays::ITALIE, "Titolare", 2},      {Pays::ITALIE, "Provvisorio", 1}, {Pays::ITALIE, "Définitif", 0},
      {Pays::ANGLETERRE, "Definitive", 2}, {Pays::ANGLETERRE, "Temporary", 1}, {Pays::FRANCE, "Titolare", 0},
  };
  // The two older layouts of a 25-character label table decode the same row.
  auto verifier25 = [](const Cas& c, auto AArticle, auto ALayout1500, auto ALayout1600) {
    using T = decltype(AArticle);
    using L1500 = decltype(ALayout1500);
    using L1600 = decltype(ALayout1600);
    TPaysDistributionTest edition(c.Edition);
    const QString libelle = QString::fromUtf8(c.Libelle);
    const QByteArray v15 = u32(3) + ansi(25, libelle) + zeros(2), v14_5 = u32(3) + large(25, libelle);
    ASSERT_EQ(L1500::Taille, v15.size());
    ASSERT_EQ(L1600::Taille, v14_5.size());
    T a{}, b{};
    EXPECT_FALSE(L1500::Deserialiser(v15, a, C));
    EXPECT_FALSE(L1600::Deserialiser(v14_5, b, C));
    for (const T& t : {a, b}) {
      EXPECT_EQ(3u, t.Ident);
      EXPECT_EQ(libelle, t.Libelle.EnChaine());
      EXPECT_EQ(c.Origine, int(t.OrigineCreation)) << c.Libelle << " " << int(c.Edition);
    }
  };
  for (const Cas& c : affectations)
    verifier25(c, TypeModaliteAffectation{}, TypeNetModaliteAffectationKVOAvant1500{},
               TypeNetModaliteAffectationKVOAvant1600{});
  for (const Cas& c : services)
    verifier25(c, TypeModaliteService{}, TypeNetModaliteServiceKVOAvant1500{}, TypeNetModaliteServiceKVOAvant1600{});
  for (const Cas& c : natures)
    verifier25(c, TypeNatureSupport{}, TypeNetNatureSupportKVOAvant1500{}, TypeNetNatureSupportKVOAvant1600{});
  for (const Cas& c : statuts) {
    TPaysDistributionTest edition(c.Edition);
    const QString libelle = QString::fromUtf8(c.Libelle);
    // the stored kind is kept whatever the label; the default flag is not taken
    const QByteArray v14 = u32(3) + ansi(50, libelle) + u8(1) + u8(1) + zeros(3);
    const QByteArray v15 = u32(3) + large(50, libelle) + u8(1) + u8(1);
    ASSERT_EQ(TypeNetStatutKVOAvant1500::Taille, v14.size());
    ASSERT_EQ(TypeNetStatutKVOAvant1600::Taille, v15.size());
    TypeStatut a{}, b{};
    EXPECT_FALSE(TypeNetStatutKVOAvant1500::Deserialiser(v14, a, C));
    EXPECT_FALSE(TypeNetStatutKVOAvant1600::Deserialiser(v15, b, C));
    for (const TypeStatut& s : {a, b}) {
      EXPECT_EQ(libelle, s.Libelle.EnChaine());
      EXPECT_EQ(TypeStatutProfesseur::STP_Provisoire, s.Statut);
      EXPECT_EQ(c.Origine, int(s.OrigineCreation)) << c.Libelle << " " << int(c.Edition);
    }
  }
}

TEST(NetNomenclaturesProfesseur, OlderFilesAreReadThroughTheirLayouts) {
  TPaysDistributionTest france;
  TBaseTavFichier b(P::PVH_KVO, Version(14, 0, 98, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneStatut),
                        EnteteTable(3, 2) + u32(2) + ansi(50, QString::fromUtf8("Définitif")) + u8(0) + u8(1) +
                            zeros(3) + u32(3) + ansi(50, "Contractuel") + u8(2) + u8(0) + zeros(3),
                        true);
  TXiStatut* statuts = b.FBaseXi->FStatut;
  ASSERT_EQ(2u, statuts->NombreArticles());
  EXPECT_EQ(statuts->IdentEnNumero(2), statuts->GetNumeroStatutDefinitif());
  EXPECT_EQ(TypeStatutProfesseur::STP_Aucun, statuts->Get(statuts->IdentEnNumero(3)).Statut);

  TBaseTavFichier c(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::Lire(c.NetXi(cLigneModaliteService), EnteteTable(8, 1) + u32(8) + large(25, "MI-TMPS"), true);
  TXiModaliteService* services = c.FBaseXi->FModaliteService;
  EXPECT_EQ(services->IdentEnNumero(8),
            services->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps));
}

TEST(NetNomenclaturesProfesseur, BuiltInArticlesAreCreatedInTheirOrderWithTheirKinds) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  auto* statuts = EnregistrerServiceTest<TServiceStatutTest>(b.Proxies(), b.FBaseXi->FStatut);
  auto* affectations = EnregistrerServiceTest<TServiceModaliteAffectationTest>(b.Proxies(), b.FBaseXi->FModaliteAffectation);
  auto* services = EnregistrerServiceTest<TServiceModaliteServiceTest>(b.Proxies(), b.FBaseXi->FModaliteService);
  auto* natures = EnregistrerServiceTest<TServiceNatureSupportTest>(b.Proxies(), b.FBaseXi->FNatureSupport);
  for (int32_t ligne : {cLigneStatut, cLigneModaliteAffectation, cLigneModaliteService, cLigneNatureSupport})
    GererInitiaux(b, ligne, false);
  const QString definitif = TexteTraduisible("WinStatutDefinitif", "Définitif");
  const QString provisoire = TexteTraduisible("WinStatutProvisoire", "Provisoire");
  EXPECT_EQ(QStringList({QStringLiteral("Creer %1 0 2").arg(definitif), QStringLiteral("Creer %1 1 1").arg(provisoire)}),
            statuts->FAppels);
  EXPECT_EQ(QStringList({"Creer " + TexteTraduisible("WinModaliteAffectation/POSTEDEF", "POSTE DEF"),
                         "Creer " + TexteTraduisible("WinModaliteAffectation/REMPLACEME", "REMPLACEME")}),
            affectations->FAppels);
  EXPECT_EQ(QStringList({"Creer " + TexteTraduisible("WinModaliteService/DefautMITMPS", "MI-TMPS"),
                         "Creer " + TexteTraduisible("WinModaliteService/DefautTMPSPLEIN", "TMPS PLEIN"),
                         "Creer " + TexteTraduisible("WinModaliteService/DefautTMPSPART", "TMPS PART")}),
            services->FAppels);
  EXPECT_EQ(QStringList({"Creer " + TexteTraduisible("WinNatureSupport/CH", "CH"),
                         "Creer " + TexteTraduisible("WinNatureSupport/PEPS", "PEPS"),
                         "Creer " + TexteTraduisible("WinNatureSupport/BMP", "BMP"),
                         "Creer " + TexteTraduisible("WinNatureSupport/SNB", "SNB")}),
            natures->FAppels);

  TXiStatut* t = b.FBaseXi->FStatut;
  const uint32_t n = t->GetNumeroStatutDefinitif();
  ASSERT_NE(0u, n);
  EXPECT_EQ(TypeStatutProfesseur::STP_Definitif, t->Get(n).Statut);
  EXPECT_TRUE(t->EstPreExistant(n));
  EXPECT_EQ(4u, b.FBaseXi->FNatureSupport->NombreArticles());
  EXPECT_NE(0u, b.FBaseXi->FModaliteService->NumeroArticleDOrigineCreationSaufUtilisateur(
                    TypeOrigineCreationModaliteService::OCMS_Pre_TempsPartage));

  // a second pass finds them all by their origin
  for (int32_t ligne : {cLigneStatut, cLigneModaliteAffectation, cLigneModaliteService, cLigneNatureSupport})
    GererInitiaux(b, ligne, false);
  EXPECT_EQ(2, statuts->FAppels.size());
  EXPECT_EQ(4, natures->FAppels.size());
}

TEST(NetNomenclaturesProfesseur, AUserArticleWithABuiltInLabelIsAdoptedEvenWhenOnlySearching) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  auto* natures = EnregistrerServiceTest<TServiceNatureSupportTest>(b.Proxies(), b.FBaseXi->FNatureSupport);
  TypeNatureSupport peps{};
  b.FBaseXi->FNatureSupport->InitialiserArticle(peps);
  peps.Ident = 12;
  peps.Libelle = TexteTraduisible("WinNatureSupport/PEPS", "PEPS");
  const uint32_t n = b.FBaseXi->FNatureSupport->CreerArticle(peps);
  GererInitiaux(b, cLigneNatureSupport, true);
  EXPECT_EQ(TypeOrigineCreationNatureSupport::OCNS_Pre_PEPS, b.FBaseXi->FNatureSupport->Get(n).OrigineCreation);
  EXPECT_EQ(1u, b.FBaseXi->FNatureSupport->NombreArticles());
  EXPECT_TRUE(natures->FAppels.isEmpty());

  // a failing service creates nothing and raises nothing
  natures->FLever = true;
  GererInitiaux(b, cLigneNatureSupport, false);
  EXPECT_EQ(1u, b.FBaseXi->FNatureSupport->NombreArticles());
  EXPECT_EQ(3, natures->FAppels.size());
}

TEST(NetNomenclaturesProfesseur, BadInputStopsTheReadingOrMarksTheArticle) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    QByteArray Octets;
    const char* Attendu;
    uint32_t Articles;
  };
  const QByteArray statut = cArTi + u32(7) + u8(1) + large(50, "Stagiaire") + u8(1);
  const Cas cas[] = {
      // cut inside an article, in each layout
      {cLigneStatut, Version(16, 0, 3, 0), EnteteTable(7, 1) + statut.left(60), "article incomplet", 0},
      {cLigneStatut, Version(14, 0, 0, 0), EnteteTable(7, 1) + u32(7) + ansi(50, "X"), "(décalage ?)", 0},
      {cLigneModaliteAffectation, Version(15, 0, 0, 0), EnteteTable(7, 1) + u32(7) + large(20, "X"), "(décalage ?)", 0},
      // a count beyond the bytes left
      {cLigneNatureSupport, Version(16, 0, 3, 0), EnteteTable(7, 100000000) + cArTi + u32(7) + u8(1) + large(25, "BMP"),
       "nombre d'articles incorrect", 0},
      // a kind or an origin beyond its enumeration: the first value and an error, the article kept
      {cLigneStatut, Version(16, 0, 3, 0), EnteteTable(7, 1) + cArTi + u32(7) + u8(1) + large(50, "S") + u8(9), "Statut",
       1},
      {cLigneModaliteService, Version(16, 0, 3, 0), EnteteTable(7, 1) + cArTi + u32(7) + u8(7) + large(25, "S"),
       "OrigineCreation", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Attendu);
    TBaseTavFichier b(P::PVH_KVO, c.V);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), c.Octets, true);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    EXPECT_EQ(c.Articles, static_cast<TNetXi*>(b.NetXi(c.Ligne))->Xi()->NombreArticles());
  }
}

}  // namespace kvotest
