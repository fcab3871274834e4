// The stored disciplines and national disciplines: the reader each file
// picks, the current records read and written byte for byte, every older
// layout decoding its hand-written fixture, and the optional reference of a
// discipline to its national discipline.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Discipline.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneDisciplineVUV = 25, cLigneDiscipline = 26;

const TypeDiscipline& Discipline(TBaseTavFichier& b, uint32_t AIdent) {
  TXiDiscipline* t = b.FBaseXi->FDiscipline;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypeDisciplineVUV& DisciplineVUV(TBaseTavFichier& b, uint32_t AIdent) {
  TXiDisciplineVUV* t = b.FBaseXi->FDisciplineVUV;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// The national discipline of ident 6 in the base's table.
uint32_t DisciplineVUVSix(TBaseTavFichier& b) {
  TypeDisciplineVUV d{};
  d.Ident = 6;
  d.Nom = "L0422";
  d.Libelle = "ANGLAIS";
  return b.FBaseXi->FDisciplineVUV->CreerArticle(d);
}

}  // namespace

TEST(NetDiscipline, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Discipline;
    const char* DisciplineVUV;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(14, 0, 98, 0), "TNetDisciplineKVOAvant1500", "TNetDisciplineGEPKVOAvant1500"},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetDiscipline", "TNetDisciplineGEPKVOAvant1600"},
      {P::PVH_KVO, Version(15, 9, 9, 9), "TNetDiscipline", "TNetDisciplineGEPKVOAvant1600"},
      {P::PVH_KVO, Version(16, 0, 0, 0), "TNetDiscipline", "TNetDisciplineVUV"},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetDisciplineQRNAvant11_0_0", "TNetDisciplineVUV"},
      // three numbers: the sub-release is not compared
      {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetDisciplineQRNAvant12_0_0", "TNetDisciplineVUV"},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), "TNetDisciplineQRNAvant12_0_0", "TNetDisciplineVUV"},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetDiscipline", "TNetDisciplineVUV"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_TRUE(b.NetXi(cLigneDiscipline) && b.NetXi(cLigneDisciplineVUV));
    EXPECT_EQ(c.Discipline, b.NetXi(cLigneDiscipline)->ClassName());
    EXPECT_EQ(c.DisciplineVUV, b.NetXi(cLigneDisciplineVUV)->ClassName());
  }
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".DSP"));
}

TEST(NetDiscipline, TheCurrentRecordsReadAndWriteBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray vuv = EnteteTable(6, 1) + cArTi + u32(6) + large(5, "L0422") + large(10, "ANGLAIS");
  TBaseTavFichier::Lire(b.NetXi(cLigneDisciplineVUV), vuv);
  ASSERT_EQ(8 + 4 + 38, vuv.size());
  EXPECT_EQ("L0422", DisciplineVUV(b, 6).Nom.EnChaine());
  EXPECT_EQ(vuv.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneDisciplineVUV)).toHex());

  const QByteArray disciplines = EnteteTable(4, 2) + cArTi + u32(3) + large(8, "ANG") + u32(6) +
                                 large(15, QString::fromUtf8("Anglais avancé")) + cArTi + u32(4) + large(8, "HG") +
                                 u32(0) + large(15, "Histoire-géo");
  TBaseTavFichier::Lire(b.NetXi(cLigneDiscipline), disciplines);
  EXPECT_EQ("ANG", Discipline(b, 3).Nom.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Anglais avancé"), Discipline(b, 3).Libelle.EnChaine());
  EXPECT_EQ(b.FBaseXi->FDisciplineVUV->IdentEnNumero(6), Discipline(b, 3).NumeroDisciplineVUV);
  EXPECT_EQ(0u, Discipline(b, 4).NumeroDisciplineVUV);
  EXPECT_EQ(disciplines.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneDiscipline)).toHex());
}

TEST(NetDiscipline, OlderLayoutsDecodeTheirFixtures) {
  struct Cas {
    P Produit;
    TypeVersion V;
    QByteArray Article;
    const char* Nom;
    bool AvecVUV;
  };
  const QString libelle = QString::fromUtf8("Éducation phys.");
  const Cas cas[] = {
      // an 11-character name keeps its first 8; hours, means and posts dropped
      {P::PVH_KVO, Version(14, 0, 98, 0),
       u32(3) + ansi(11, "EPS COLLEGE") + u32(0xFFFFFFFF) + u32(7) + u32(1) + u32(2) + u32(5) + u32(6) +
           ansi(15, libelle),
       "EPS COLL", true},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), u32(3) + ansi(8, "EPS") + ansi(18, libelle), "EPS", false},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), cArTi + u32(3) + large(8, "EPS") + large(15, libelle), "EPS", false},
  };
  EXPECT_EQ(56, cas[0].Article.size());
  EXPECT_EQ(32, cas[1].Article.size());
  EXPECT_EQ(4 + 54, cas[2].Article.size());
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    const uint32_t vuv = DisciplineVUVSix(b);
    TBaseTavFichier::Lire(b.NetXi(cLigneDiscipline), EnteteTable(3, 1) + c.Article, true);
    EXPECT_EQ(c.Nom, Discipline(b, 3).Nom.EnChaine());
    EXPECT_EQ(libelle, Discipline(b, 3).Libelle.EnChaine());
    // grade-book files know no national discipline
    EXPECT_EQ(c.AvecVUV ? vuv : 0u, Discipline(b, 3).NumeroDisciplineVUV);
  }
}

TEST(NetDisciplineVUV, OlderLayoutsDecodeTheirFixtures) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
  };
  const Cas cas[] = {
      {Version(14, 0, 50, 0), u32(6) + ansi(5, "L0422") + ansi(10, QString::fromUtf8("ANGLAIS LV")) + u8(1) + zeros(2)},
      {Version(15, 0, 0, 0), u32(6) + large(5, "L0422") + large(10, "ANGLAIS LV") + u8(1)},
  };
  EXPECT_EQ(24, cas[0].Article.size());
  EXPECT_EQ(39, cas[1].Article.size());
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TBaseTavFichier::Lire(b.NetXi(cLigneDisciplineVUV), EnteteTable(6, 1) + c.Article, true);
    EXPECT_EQ("L0422", DisciplineVUV(b, 6).Nom.EnChaine());
    EXPECT_EQ("ANGLAIS LV", DisciplineVUV(b, 6).Libelle.EnChaine());
  }
}

TEST(NetDiscipline, AnUnknownNationalDisciplineIsAWarningOnReadingAndOnWriting) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  DisciplineVUVSix(b);
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneDiscipline), EnteteTable(3, 1) + cArTi + u32(3) + large(8, "ANG") + u32(9) + large(15, "Anglais"));
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("Erreur conversion déserialisation TXiDiscipline")))
      << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiDisciplineVUV - IDENT = 9")) << erreur.toStdString();
  ASSERT_EQ(1u, b.FBaseXi->FDiscipline->NombreArticles());
  EXPECT_EQ(0u, Discipline(b, 3).NumeroDisciplineVUV);

  TypeDiscipline d = Discipline(b, 3);
  d.NumeroDisciplineVUV = 55;
  b.FBaseXi->FDiscipline->ModifierArticle(b.FBaseXi->FDiscipline->IdentEnNumero(3), d);
  try {
    TBaseTavFichier::Ecrire(b.NetXi(cLigneDiscipline));
    ADD_FAILURE() << "no error";
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    const QString texte = TexteDuResultat(copie.GetResultat().get());
    EXPECT_TRUE(texte.contains("Article inexistant TXiDisciplineVUV - Numero = 55")) << texte.toStdString();
  }
}

TEST(NetDiscipline, ACutRecordOrACountBeyondTheBytesStopsTheReading) {
  const QByteArray article = cArTi + u32(3) + large(8, "ANG") + u32(0) + large(15, "Anglais");
  for (const QByteArray& fichier : {EnteteTable(3, 1) + article.left(40), EnteteTable(3, 1000000) + article}) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneDiscipline), fichier).isEmpty());
  }
}

}  // namespace kvotest
