// The stored tables of the subject groups, teacher functions, grades,
// establishment kinds, medical information, kinship links, first languages,
// national nomenclatures, countries and calendar periods in their base: the
// reader each file picks, whole units read and written back, and the
// built-in articles through the test services.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_FonctionProf.h"
#include "data/stored/shared/NetTableTav_GenreEtablissement.h"
#include "data/stored/shared/NetTableTav_Grade.h"
#include "data/stored/shared/NetTableTav_InfoMedicale.h"
#include "data/stored/shared/NetTableTav_LV1.h"
#include "data/stored/shared/NetTableTav_LienParente.h"
#include "data/stored/shared/NetTableTav_MetaMatiere.h"
#include "data/stored/shared/NetTableTav_ModaliteVUV.h"
#include "data/stored/shared/NetTableTav_MotifDeSortie.h"
#include "data/stored/shared/NetTableTav_Option.h"
#include "data/stored/shared/NetTableTav_Orientation.h"
#include "data/stored/shared/NetTableTav_Pays.h"
#include "data/stored/shared/NetTableTav_PeriodeCalendrier.h"
#include "tests/data/shared/TablesTavFixture.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavRefTest.h"

using namespace kvo;

namespace kvotest {
namespace {

using P = TypeProduitVarnholt;

// Rows of the file order.
enum : int32_t {
  cLignePays = 22, cLigneGenreEtablissement = 31, cLigneFonctionProf = 39, cLigneInfoMedicale = 40, cLigneLV1 = 48,
  cLigneModaliteVUV = 51, cLigneMotifDeSortie = 52, cLigneOption = 54, cLigneOrientation = 55,
  cLignePeriodeCalendrier = 56, cLigneGrade = 89, cLigneMetaMatiere = 92, cLigneLienParente = 98
};

TEST(NetTablesTav, ChaqueFichierPrendLeLecteurDeSaBorne) {
  struct Cas {
    int32_t Ligne;
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {
      {cLigneMetaMatiere, P::PVH_QUIRANE, Version(10, 9, 9, 9), "TNetMetaMatiereQRNAvant11_0_0"},
      {cLigneMetaMatiere, P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetMetaMatiereQRNAvant12_0_0"},
      {cLigneMetaMatiere, P::PVH_QUIRANE, Version(11, 9, 9, 9), "TNetMetaMatiereQRNAvant12_0_0"},
      {cLigneMetaMatiere, P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetMetaMatiere"},
      {cLigneMetaMatiere, P::PVH_KVO, Version(10, 0, 0, 0), "TNetMetaMatiere"},
      {cLigneFonctionProf, P::PVH_KVO, Version(14, 0, 98, 9), "TNetFonctionProfKVOAvant1500"},
      {cLigneFonctionProf, P::PVH_KVO, Version(14, 0, 99, 0), "TNetFonctionProfKVOAvant1600"},
      {cLigneFonctionProf, P::PVH_KVO, Version(15, 9, 9, 9), "TNetFonctionProfKVOAvant1600"},
      {cLigneFonctionProf, P::PVH_KVO, Version(16, 0, 0, 0), "TNetFonctionProf"},
      {cLigneFonctionProf, P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetFonctionProf"},
      {cLigneGrade, P::PVH_KVO, Version(15, 0, 0, 0), "TNetGradeKVOAvant1600"},
      {cLigneGenreEtablissement, P::PVH_KVO, Version(14, 0, 0, 0), "TNetGenreEtablissementKVOAvant1500"},
      {cLigneInfoMedicale, P::PVH_QUIRANE, Version(10, 5, 0, 0), "TNetInfoMedicaleQRNAvant11_0_0"},
      {cLigneInfoMedicale, P::PVH_QUIRANE, Version(11, 3, 0, 0), "TNetInfoMedicaleQRNAvant12_0_0"},
      {cLigneInfoMedicale, P::PVH_KVO, Version(11, 3, 0, 0), "TNetInfoMedicale"},
      {cLigneLienParente, P::PVH_KVO, Version(14, 0, 50, 0), "TNetLienParenteKVOAvant1500"},
      {cLigneLienParente, P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetLienParenteQRNAvant11_0_0"},
      {cLigneLienParente, P::PVH_KVO, Version(14, 0, 99, 0), "TNetLienParente"},
      {cLigneLienParente, P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetLienParente"},
      {cLigneLV1, P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetLV1QRNAvant11_0_0"},
      {cLigneLV1, P::PVH_KVO, Version(10, 9, 0, 0), "TNetLV1"},
      {cLigneModaliteVUV, P::PVH_KVO, Version(14, 0, 98, 0), "TNetModaliteGEPKVOAvant1500"},
      {cLigneModaliteVUV, P::PVH_KVO, Version(14, 0, 99, 0), "TNetModaliteVUV"},
      {cLigneMotifDeSortie, P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetMotifDeSortieQRNAvant11_0_0"},
      // three numbers: the sub-release is not compared
      {cLigneMotifDeSortie, P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetMotifDeSortie"},
      {cLigneMotifDeSortie, P::PVH_KVO, Version(14, 0, 50, 0), "TNetMotifSortieKVOAvant1500"},
      {cLigneOption, P::PVH_QUIRANE, Version(10, 2, 0, 0), "TNetOptionQRNAvant11_0_0"},
      {cLigneOption, P::PVH_QUIRANE, Version(11, 0, 0, 0), "TNetOption"},
      {cLigneOrientation, P::PVH_QUIRANE, Version(10, 2, 0, 0), "TNetOrientationQRNAvant11_0_0"},
      {cLignePays, P::PVH_QUIRANE, Version(10, 2, 0, 0), "TNetPaysQRNAvant11_0_0"},
      {cLignePays, P::PVH_KVO, Version(14, 0, 2, 0), "TNetPaysKVOAvant1500"},
      {cLignePays, P::PVH_KVO, Version(15, 0, 0, 0), "TNetPays"},
      {cLignePeriodeCalendrier, P::PVH_KVO, Version(14, 0, 2, 0), "TNetPeriodeCalendrierKVOAvant1500"},
      {cLignePeriodeCalendrier, P::PVH_KVO, Version(15, 6, 0, 0), "TNetPeriodeCalendrierKVOAvant1600"},
      {cLignePeriodeCalendrier, P::PVH_KVO, Version(16, 0, 0, 0), "TNetPeriodeCalendrier"},
  };
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_TRUE(net) << c.Classe;
    EXPECT_EQ(net->ClassName(), c.Classe) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
  }
}

TEST(NetTablesTav, LesTablesAnciennesGardentLeurSuffixeEtLeurVersionDeCreation) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  for (const char* s : {".MTM", ".IFM", ".LPA", ".LV1", ".MSE", ".OPT", ".ORI", ".PAY"})
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(QString::fromLatin1(s))) << s;
}

// A version-16 unit: header, then each article behind its marker.
TEST(NetTablesTav, UneUniteCouranteSeRelitEtSeReecritOctetPourOctet) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray pays = EnteteTable(12, 2) + cArTi + u32(3) + large(3, "BEL") + large(30, "BELGIQUE") +
                          large(30, "BELGE") + cArTi + u32(12) + large(3, "ITA") + large(30, "ITALIE") +
                          large(30, "ITALIENNE");
  TBaseTavFichier::Lire(b.NetXi(cLignePays), pays);
  ASSERT_EQ(b.FBaseXi->FPays->NombreArticles(), 2u);
  EXPECT_EQ(b.FBaseXi->FPays->GetNom(b.FBaseXi->FPays->IdentEnNumero(12)), "ITALIE");
  EXPECT_EQ(TBaseTavFichier::Ecrire(b.NetXi(cLignePays)).toHex(), pays.toHex());

  const QByteArray infos = EnteteTable(5, 1) + cArTi + u32(5) + u32(8) + u32(4) + QByteArray("Lait") + u32(1) + u8(1);
  TBaseTavFichier::Lire(b.NetXi(cLigneInfoMedicale), infos);
  const TypeInfoMedicale* i = b.FBaseXi->FInfoMedicale->Contenu(b.FBaseXi->FInfoMedicale->IdentEnNumero(5));
  ASSERT_TRUE(i);
  EXPECT_EQ(i->OrigineCreation, TypeOrigineCreationInfoMedicale::OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(TBaseTavFichier::Ecrire(b.NetXi(cLigneInfoMedicale)).toHex(), infos.toHex());
}

// Older files: raw articles of the older size, without marker for this
// product before 16.
TEST(NetTablesTav, UneUniteAncienneSeLitDansSaDisposition) {
  TPaysDistributionTest france;
  TBaseTavFichier b(P::PVH_KVO, Version(15, 2, 0, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneFonctionProf), EnteteTable(4, 1) + u32(4) + large(25, "DOCUMENT"), true);
  TXiFonctionProf* f = b.FBaseXi->FFonctionProf;
  ASSERT_EQ(f->NombreArticles(), 1u);
  EXPECT_EQ(f->Contenu(f->IdentEnNumero(4))->OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation);

  TBaseTavFichier p(P::PVH_KVO, Version(14, 0, 2, 0));
  const QByteArray periode = u32(2) + ansi(25, "Année") + QByteArray::fromHex("FEFFFFFFFFFF1F") + ansi(2, "A") +
                             ansi(25, "  Année Complète") + zeros(2) + u32(0) + u8(0) + zeros(3);
  TBaseTavFichier::Lire(p.NetXi(cLignePeriodeCalendrier), EnteteTable(2, 1) + periode, true);
  TXiPeriodeCalendrier* t = p.FBaseXi->FPeriodeCalendrier;
  ASSERT_EQ(t->NombreArticles(), 1u);
  const TypePeriodeCalendrier* a = t->Contenu(t->IdentEnNumero(2));
  EXPECT_EQ(a->OrigineCreation, TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete);
  EXPECT_EQ(a->DomainePeriode.Compter(), 52);
}

TEST(NetTablesTav, UnArticleCoupeOuUnNombreExcessifArreteLaLecture) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray article = cArTi + u32(3) + large(12, "LATIN") + large(12, "GREC") + large(12, "");
  for (int n : {1, 4, 7, 20, 85})
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneOption), EnteteTable(3, 1) + article.left(n)).isEmpty()) << n;
  EXPECT_TRUE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneOption), EnteteTable(3, 1000) + article)
                  .contains(QStringLiteral("(décalage ?)")));
}

class NetTablesTavPreExistants : public ::testing::Test {
 protected:
  NetTablesTavPreExistants() {
    MetaMatieres = EnregistrerServiceTest<TServiceMetaMatiereTest>(B.Proxies(), B.FBaseXi->FMetaMatiere);
    Fonctions = EnregistrerServiceTest<TServiceFonctionProfTest>(B.Proxies(), B.FBaseXi->FFonctionProf);
    Grades = EnregistrerServiceTest<TServiceGradeTest>(B.Proxies(), B.FBaseXi->FGrade);
    Genres = EnregistrerServiceTest<TServiceGenreEtablissementTest>(B.Proxies(), B.FBaseXi->FGenreEtablissement);
    Infos = EnregistrerServiceTest<TServiceInfoMedicaleTest>(B.Proxies(), B.FBaseXi->FInfoMedicale);
    Periodes = EnregistrerServiceTest<TServicePeriodeCalendrierTest>(B.Proxies(), B.FBaseXi->FPeriodeCalendrier);
  }
  void Gerer(int32_t ALigne, bool AChercherSeulement) { B.NetXi(ALigne)->GererArticlesInitiaux(AChercherSeulement); }

  TPaysDistributionTest FFrance;
  TBaseTavFichier B{P::PVH_KVO, Version(16, 0, 3, 0)};
  TServiceMetaMatiereTest* MetaMatieres;
  TServiceFonctionProfTest* Fonctions;
  TServiceGradeTest* Grades;
  TServiceGenreEtablissementTest* Genres;
  TServiceInfoMedicaleTest* Infos;
  TServicePeriodeCalendrierTest* Periodes;
};

TEST_F(NetTablesTavPreExistants, TrenteGroupesDeMatieresDontUnAdopte) {
  TXiMetaMatiere* t = B.FBaseXi->FMetaMatiere;
  TypeMetaMatiere francais = t->NouvelArticle();
  francais.Libelle = QStringLiteral("FRANCAIS");
  const uint32_t n = Creer(t, francais);
  Gerer(cLigneMetaMatiere, false);
  EXPECT_EQ(t->NombreArticles(), 30u);
  EXPECT_EQ(MetaMatieres->FAppels.size(), 29);
  EXPECT_EQ(MetaMatieres->FAppels.first(), "Creer MATHEMATIQUES");
  EXPECT_EQ(t->Contenu(n)->OrigineCreation, TypeOrigineCreationMetaMatiere::OCMM_Pre_Francais);
  for (TypeOrigineCreationMetaMatiere o : ToutesLesValeurs<TypeOrigineCreationMetaMatiere>{}) {
    if (o == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) continue;
    const uint32_t m = t->NumeroArticleDOrigineCreationSaufUtilisateur(o);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(t->Contenu(m)->Libelle.EnChaine(), LibellesMetaMatierePredefinie(o).Libelle);
    if (m != n) {
      EXPECT_EQ(t->Contenu(m)->LibelleLong.EnChaine(), LibellesMetaMatierePredefinie(o).LibelleLong);
    }
  }
  // Found again by origin: nothing more.
  Gerer(cLigneMetaMatiere, false);
  EXPECT_EQ(MetaMatieres->FAppels.size(), 29);
}

TEST_F(NetTablesTavPreExistants, LaRechercheSeuleNeCreeRienMaisAdopte) {
  TXiMetaMatiere* t = B.FBaseXi->FMetaMatiere;
  TypeMetaMatiere latin = t->NouvelArticle();
  latin.Libelle = QStringLiteral("LATIN");
  const uint32_t n = Creer(t, latin);
  Gerer(cLigneMetaMatiere, true);
  EXPECT_TRUE(MetaMatieres->FAppels.isEmpty());
  EXPECT_EQ(t->NombreArticles(), 1u);
  EXPECT_EQ(t->Contenu(n)->OrigineCreation, TypeOrigineCreationMetaMatiere::OCMM_Pre_Latin);

  Gerer(cLigneFonctionProf, true);
  Gerer(cLigneInfoMedicale, true);
  Gerer(cLignePeriodeCalendrier, true);
  EXPECT_TRUE(Fonctions->FAppels.isEmpty());
  EXPECT_TRUE(Infos->FAppels.isEmpty());
  EXPECT_TRUE(Periodes->FAppels.isEmpty());
  EXPECT_EQ(B.FBaseXi->FFonctionProf->NombreArticles(), 0u);
  EXPECT_EQ(B.FBaseXi->FPeriodeCalendrier->NumeroAnneeComplete(), 0u);
}

TEST_F(NetTablesTavPreExistants, FonctionsCreeesParOrigineEtUnEchecAvale) {
  Fonctions->FLever = true;
  Gerer(cLigneFonctionProf, false);
  EXPECT_EQ(Fonctions->FAppels.size(), 6);
  EXPECT_EQ(B.FBaseXi->FFonctionProf->NombreArticles(), 0u);
  Fonctions->FLever = false;
  Fonctions->FAppels.clear();
  Gerer(cLigneFonctionProf, false);
  EXPECT_EQ(Fonctions->FAppels.join('|'),
            "Creer ENSEIGNT|Creer DIRECTION|Creer SURVEILL.|Creer EDUCATION|Creer DOCUMENT|Creer ASSIST ETR");
  TXiFonctionProf* t = B.FBaseXi->FFonctionProf;
  const uint32_t doc = t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation);
  EXPECT_TRUE(t->EstPreExistant(doc));
  EXPECT_FALSE(t->EstModifiable(doc));
}

TEST_F(NetTablesTavPreExistants, GradesEtGenresTrouvesOuAdoptes) {
  TXiGrade* g = B.FBaseXi->FGrade;
  TypeGrade ae = g->NouvelArticle();
  ae.Libelle = TexteTraduisible("WinGrade/AE", "AE");
  const uint32_t n = Creer(g, ae);
  Gerer(cLigneGrade, false);
  EXPECT_EQ(g->NombreArticles(), 3u);
  EXPECT_EQ(g->Contenu(n)->OrigineCreation, TypeOrigineCreationGrade::OCG_Pre_AE);
  EXPECT_EQ(Grades->FAppels.join('|'), "Creer PEGC|Creer AGREGE");

  Gerer(cLigneGenreEtablissement, false);
  TXiGenreEtablissement* k = B.FBaseXi->FGenreEtablissement;
  EXPECT_EQ(k->NombreArticles(), 3u);
  ASSERT_NE(k->NumeroArticleVide(), 0u);
  EXPECT_EQ(k->Contenu(k->NumeroArticleVide())->OrigineCreation, TypeOrigineCreationGenreEtablissement::OCGE_Vide);
  EXPECT_EQ(k->Contenu(k->NumeroArticleVide())->Libelle.EnChaine(), "");
}

TEST_F(NetTablesTavPreExistants, VingtTroisInfosMedicalesDontUneAdoptee) {
  TXiInfoMedicale* t = B.FBaseXi->FInfoMedicale;
  TypeInfoMedicale lait = ArticleInfoMedicaleStd(cInfosMedicalesStd[7]);
  lait.OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
  const uint32_t n = Creer(t, lait);
  Gerer(cLigneInfoMedicale, false);
  EXPECT_EQ(t->NombreArticles(), 23u);
  EXPECT_EQ(t->Contenu(n)->OrigineCreation, TypeOrigineCreationInfoMedicale::OCIFM_Pre_Allergene_Lait);
  EXPECT_EQ(Infos->FAppels.filter("ModifierOrigineCreation").size(), 1);
  EXPECT_EQ(Infos->FAppels.filter("CreerSurModele").size(), 22);
  for (const TypeInfoMedicaleStd& l : cInfosMedicalesStd)
    EXPECT_TRUE(t->EstPreExistant(t->NumeroArticleDOrigineCreationSaufUtilisateur(l.OrigineCreation)));
}

TEST_F(NetTablesTavPreExistants, LaPeriodeAnneeCompleteCreeeUneFois) {
  Gerer(cLignePeriodeCalendrier, false);
  TXiPeriodeCalendrier* t = B.FBaseXi->FPeriodeCalendrier;
  ASSERT_EQ(Periodes->FAppels.join('|'), QStringLiteral("Creer   Année Complète 0"));
  const uint32_t n = t->NumeroAnneeComplete();
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->Contenu(n)->DomainePeriode.Compter(), 52);
  Gerer(cLignePeriodeCalendrier, false);
  EXPECT_EQ(Periodes->FAppels.size(), 1);
  EXPECT_EQ(t->NumeroAnneeComplete(), n);
  // A raising service leaves 0.
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  EnregistrerServiceTest<TServicePeriodeCalendrierTest>(c.Proxies(), c.FBaseXi->FPeriodeCalendrier)->FLever = true;
  c.NetXi(cLignePeriodeCalendrier)->GererArticlesInitiaux(false);
  EXPECT_EQ(c.FBaseXi->FPeriodeCalendrier->NumeroAnneeComplete(), 0u);
}

}  // namespace
}  // namespace kvotest
