// The stored alternations, national alternations and calendars: current
// layouts byte for byte, older layouts of this product from hand-written
// fixtures, the origins of old codes, and the yearly standard alternations.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Alternance.h"
#include "data/stored/shared/NetTableTav_AlternanceVUV.h"
#include "data/stored/shared/NetTableTav_Calendrier.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
using OA = TypeOrigineCreationAlternance;
constexpr int32_t cLigneAlternance = 8;
constexpr int32_t cLigneAlternanceGEP = 9;
constexpr int32_t cLigneCalendrier = 12;

TypeChoixFrequencePlace Choix(std::initializer_list<TypeFrequencePlace> A) {
  TypeChoixFrequencePlace c;
  for (TypeFrequencePlace f : A) c.Inclure(f);
  return c;
}

}  // namespace

TEST(NetAlternance, ReadersAtEachBoundOfThisProductsVersions) {
  struct Cas {
    P Produit;
    TypeVersion V;
    int32_t Ligne;
    const char* Classe;
    int32_t Taille;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(14, 0, 98, 9), cLigneAlternance, "TNetAlternanceKVOAvant1500", 20},
      {P::PVH_KVO, Version(14, 0, 99, 0), cLigneAlternance, "TNetAlternanceKVOAvant1600", 25},
      {P::PVH_KVO, Version(15, 0, 98, 9), cLigneAlternance, "TNetAlternanceKVOAvant1600", 25},
      {P::PVH_KVO, Version(15, 0, 99, 0), cLigneAlternance, "TNetAlternance", 26},
      {P::PVH_QUIRANE, Version(10, 0, 0, 0), cLigneAlternance, "TNetAlternance", 26},
      {P::PVH_KVO, Version(14, 0, 98, 9), cLigneAlternanceGEP, "TNetAlternanceGEPKVOAvant1500", 68},
      {P::PVH_KVO, Version(15, 9, 0, 0), cLigneAlternanceGEP, "TNetAlternanceGEPKVOAvant1600", 125},
      {P::PVH_KVO, Version(16, 0, 0, 0), cLigneAlternanceGEP, "TNetAlternanceVUV", 124},
      {P::PVH_KVO, Version(14, 0, 98, 9), cLigneCalendrier, "TNetCalendrierKVOAvant1500", 36},
      {P::PVH_KVO, Version(14, 0, 99, 0), cLigneCalendrier, "TNetCalendrier", 61},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(b.FBase->GetSuffixe()));  // the single file, no old suffix
  }
}

TEST(NetAlternance, CurrentLayoutRoundTripAndOlderLayouts) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QByteArray fichier = EnteteTable(3, 1) + cArTi + Octets("03000000 03 0100 5100 00000000 12000000 06 FEFFFFFFFFFF1F00");
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternance), fichier);
    TXiAlternance* t = b.FBaseXi->FAlternance;
    const TypeAlternance& a = t->Get(t->IdentEnNumero(3));
    EXPECT_EQ(OA::OCA_Pre_Q, a.OrigineCreation);
    EXPECT_EQ("Q", a.Code.EnChaine());
    EXPECT_EQ(18u, a.Numerateur);
    EXPECT_EQ(Choix({TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}), a.ChoixFrequence);
    EXPECT_EQ(TypeDomaine::kMasqueSemaines, a.DomaineAlternance.EnMot());
    EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneAlternance)));
  }
  TPaysDistributionTest france;
  {
    // 15.0: 25 bytes, the origin from the code, case ignored
    TBaseTavFichier b(P::PVH_KVO, Version(15, 0, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternance), EnteteTable(4, 1) + Octets("04000000 0200 71003200 0000 12000000 04 FEFFFFFFFFFF1F00"), true);
    TXiAlternance* t = b.FBaseXi->FAlternance;
    EXPECT_EQ(OA::OCA_Pre_Q2, t->Get(t->IdentEnNumero(4)).OrigineCreation);
  }
  {
    // 14.0: 20 bytes, a counted code and a 7-byte week set holding weeks 1 and 2
    TBaseTavFichier b(P::PVH_KVO, Version(14, 0, 2, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternance), EnteteTable(5, 1) + Octets("05000000 02 7131 00 12000000 02 06000000000000"), true);
    TXiAlternance* t = b.FBaseXi->FAlternance;
    const TypeAlternance& a = t->Get(t->IdentEnNumero(5));
    EXPECT_EQ(OA::OCA_Pre_Q1, a.OrigineCreation);
    EXPECT_EQ("q1", a.Code.EnChaine());
    EXPECT_EQ(Choix({TypeFrequencePlace::QZ1}), a.ChoixFrequence);
    EXPECT_EQ((TypeDomaine{1, 2}).EnMot(), a.DomaineAlternance.EnMot());
  }
}

TEST(NetAlternance, AnOriginOrAFrequenceOutOfRangeIsClearedWithAnError) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  QByteArray article = Octets("03000000 03 0100 5100 00000000 12000000 06 FEFFFFFFFFFF1F00");
  article[4] = char(0x20);
  article[17] = char(0xFE);
  const QString erreur =
      TBaseTavFichier::ErreurLecture(b.NetXi(cLigneAlternance), EnteteTable(3, 1) + cArTi + article);
  EXPECT_TRUE(erreur.contains("OrigineCreation")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("ChoixFrequence")) << erreur.toStdString();
  TXiAlternance* t = b.FBaseXi->FAlternance;
  ASSERT_EQ(1u, t->NombreArticles());
  EXPECT_EQ(OA::OCA_Utilisateur, t->Get(t->IdentEnNumero(3)).OrigineCreation);
  EXPECT_EQ(Choix({TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}), t->Get(t->IdentEnNumero(3)).ChoixFrequence);
}

TEST(NetAlternance, OriginsOfOldCodesByCountry) {
  struct Cas {
    TypePaysDistribution Pays;
    const char* Code;
    uint32_t Numerateur;
    OA Origine;
  };
  using enum TypePaysDistribution;
  const Cas cas[] = {
      {FRANCE, "", 0, OA::OCA_Vide},          {FRANCE, "h", 35, OA::OCA_Pre_H},
      {FRANCE, "Q1", 0, OA::OCA_Pre_Q1},      {FRANCE, "t23", 0, OA::OCA_PreSiTrim_T23},
      {FRANCE, "S2", 0, OA::OCA_PreSiSem_S2}, {FRANCE, "F7", 0, OA::OCA_Expl_Hebdo},
      {FRANCE, "7", 1, OA::OCA_Expl_Hebdo},   {FRANCE, "F7", 1, OA::OCA_Utilisateur},
      {FRANCE, "f7", 0, OA::OCA_Utilisateur}, {FRANCE, "53", 1, OA::OCA_Utilisateur},
      {FRANCE, "A", 0, OA::OCA_Utilisateur},  {PAYSBAS, "A", 0, OA::OCA_Pre_Q1},
      {PAYSBAS, "b", 0, OA::OCA_Pre_Q2},      {ITALIE, "S", 0, OA::OCA_Pre_H},
      {ITALIE, "QD1", 0, OA::OCA_PreSiSem_S1}, {ANGLETERRE, "W2", 0, OA::OCA_PreSiSem_S2},
      {ANGLETERRE, "S1", 0, OA::OCA_Utilisateur},
  };
  for (const Cas& c : cas) {
    TPaysDistributionTest pays(c.Pays);
    EXPECT_EQ(c.Origine, OrigineAlternanceAncienne(QString::fromLatin1(c.Code), c.Numerateur))
        << c.Code << " " << c.Numerateur << " " << EnumTraits<TypePaysDistribution>::Nom(c.Pays).toStdString();
  }
}

TEST(NetAlternance, TheFiveStandardAlternationsAreCreatedOnlyWhenMissing) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiAlternance* t = b.FBaseXi->FAlternance;
  auto* s = EnregistrerServiceTest<TServiceAlternanceTest>(b.Proxies(), t);
  auto* net = static_cast<TCustomNetTable*>(b.NetXi(cLigneAlternance));
  net->GererArticlesInitiaux(true);
  EXPECT_EQ(0u, t->NombreArticles());
  EXPECT_EQ(0u, t->GetAlternanceStd(OA::OCA_Pre_H));
  net->GererArticlesInitiaux(false);
  EXPECT_EQ(5u, t->NombreArticles());
  EXPECT_EQ(QStringList({"Creer ", "Creer H", "Creer Q", "Creer Q1", "Creer Q2"}), s->FAppels);
  for (OA o : {OA::OCA_Vide, OA::OCA_Pre_H, OA::OCA_Pre_Q, OA::OCA_Pre_Q1, OA::OCA_Pre_Q2}) {
    const uint32_t n = t->GetAlternanceStd(o);
    ASSERT_NE(0u, n);
    EXPECT_EQ(o, t->Get(n).OrigineCreation);
  }
  EXPECT_EQ(TypeDomaine::kMasqueSemaines, t->Get(t->GetAlternanceStd(OA::OCA_Pre_Q1)).DomaineAlternance.Semaines());
  EXPECT_EQ(0u, t->Get(t->GetAlternanceStd(OA::OCA_Vide)).DomaineAlternance.Semaines());
  // all there: nothing more
  net->GererArticlesInitiaux(false);
  EXPECT_EQ(5, s->FAppels.size());
  // a failing service: swallowed, the roles stay empty
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  EnregistrerServiceTest<TServiceAlternanceTest>(c.Proxies(), c.FBaseXi->FAlternance)->FLever = true;
  static_cast<TCustomNetTable*>(c.NetXi(cLigneAlternance))->GererArticlesInitiaux(false);
  EXPECT_EQ(0u, c.FBaseXi->FAlternance->NombreArticles());
}

namespace {

// The school year's weeks, once the year block holds them.
template <class T>
bool DefinirSemaines(T* AParametres, uint32_t ANombre) {
  if constexpr (requires { AParametres->FNombreSemaines; }) {
    AParametres->FNombreSemaines = ANombre;
    return true;
  } else {
    return false;
  }
}

}  // namespace

TEST(NetAlternance, TheStandardNumeratorsFollowTheWeeksOfTheSchoolYear) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  if (!DefinirSemaines(b.FBaseXi->FParametresAnnee, 35)) GTEST_SKIP() << "the year block has no week count yet";
  TXiAlternance* t = b.FBaseXi->FAlternance;
  EnregistrerServiceTest<TServiceAlternanceTest>(b.Proxies(), t);
  static_cast<TCustomNetTable*>(b.NetXi(cLigneAlternance))->GererArticlesInitiaux(false);
  EXPECT_EQ(35u, t->Get(t->GetAlternanceStd(OA::OCA_Pre_H)).Numerateur);
  for (OA o : {OA::OCA_Pre_Q, OA::OCA_Pre_Q1, OA::OCA_Pre_Q2}) EXPECT_EQ(18u, t->Get(t->GetAlternanceStd(o)).Numerateur);
  EXPECT_EQ(0u, t->Get(t->GetAlternanceStd(OA::OCA_Vide)).Numerateur);
}

TEST(NetAlternanceVUV, CurrentLayoutRoundTripAndOlderLayoutsDropTheProcessedFlag) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QByteArray fichier = EnteteTable(2, 1) + cArTi + Octets("02000000 0100 5100 00000000 12000000 0100 5100  0900 5100750069006E007A00610069006E006500 0000 1400 55006E0065002000730065006D00610069006E006500200073007500720020006400650075007800 00000000000000000000000000000000000000000000000000000000000000000000000000000000");
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternanceGEP), fichier);
    EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneAlternanceGEP)));
  }
  {
    TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternanceGEP), EnteteTable(2, 1) + Octets("02000000 0100 5100 00000000 12000000 0100 5100  0900 5100750069006E007A00610069006E006500 0000 1400 55006E0065002000730065006D00610069006E006500200073007500720020006400650075007800 00000000000000000000000000000000000000000000000000000000000000000000000000000000 01"), true);
    TXiAlternanceVUV* t = b.FBaseXi->FAlternanceVUV;
    EXPECT_EQ("Une semaine sur deux", t->Get(t->IdentEnNumero(2)).LibelleLong.EnChaine());
  }
  {
    TBaseTavFichier b(P::PVH_KVO, Version(14, 0, 2, 0));
    TBaseTavFichier::Lire(b.NetXi(cLigneAlternanceGEP), EnteteTable(2, 1) + Octets("02000000 01 51 0000 12000000 01 51  09 5175696E7A61696E65 00 16 556E652073656D61696E6520737572206465757820E9 000000000000000000000000000000000000 01 00"), true);
    TXiAlternanceVUV* t = b.FBaseXi->FAlternanceVUV;
    const TypeAlternanceVUV& a = t->Get(t->IdentEnNumero(2));
    EXPECT_EQ(QString::fromUtf8("Une semaine sur deux é"), a.LibelleLong.EnChaine());
    EXPECT_EQ("Quinzaine", a.LibelleCourt.EnChaine());
    EXPECT_EQ("Q", a.CodeOfficiel.EnChaine());
    EXPECT_EQ(18u, a.Numerateur);
  }
}

TEST(NetCalendrier, CurrentLayoutRoundTripAndTheOldModelNumbering) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QByteArray fichier = EnteteTable(6, 1) + cArTi + Octets("06000000 0A00 5400720069006D00650073007400720065007300 000000000000000000000000000000000000000000000000000000000000 00 02000000");
    TBaseTavFichier::Lire(b.NetXi(cLigneCalendrier), fichier);
    EXPECT_EQ(fichier, TBaseTavFichier::Ecrire(b.NetXi(cLigneCalendrier)));
  }
  struct Cas {
    uint8_t Ancien;
    TypeModeleCalendrier Modele;
    bool Erreur;
  };
  const Cas cas[] = {{0, TypeModeleCalendrier::Trimestriel, false},
                     {1, TypeModeleCalendrier::Semestriel, false},
                     {2, TypeModeleCalendrier::Personnalise, false},
                     {3, TypeModeleCalendrier::Trimestriel, true}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(P::PVH_KVO, Version(14, 0, 2, 0));
    QByteArray article = Octets("06000000 08 50E972696F646573 0000000000000000000000000000000000 02 00 02000000");
    article[30] = char(c.Ancien);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneCalendrier), EnteteTable(6, 1) + article, true);
    EXPECT_EQ(c.Erreur, !erreur.isEmpty()) << erreur.toStdString();
    TXiCalendrier* t = b.FBaseXi->FCalendrier;
    const TypeCalendrier& k = t->Get(t->IdentEnNumero(6));
    EXPECT_EQ(c.Modele, k.ModeleCalendrier);
    EXPECT_EQ(QString::fromUtf8("Périodes"), k.Libelle.EnChaine());
    EXPECT_EQ(2u, k.Rang);
  }
}

}  // namespace kvotest
