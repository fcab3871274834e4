// The stored forecast courses: the current record field by field (count,
// idents, 14 bytes per composition), the 256-byte record of twelve entries
// of older files, and counts that the bytes left cannot hold.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_CoursPrevisionnel.h"
#include "tests/data/stored/NetCoursFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

const QByteArray cPrevision16 = Octets(
    "02000000"                               // number of compositions
    "0D000000 19000000 1A000000 1B000000"    // Ident 13, level 25, service 26, alignment 27
    "03000000 000000000000B03F 01 00"        // 3 courses of 0.0625 day, every other week
    "01000000 000000000000C03F 00 01");      // 1 course of 0.125 day, split

// The 256-byte record: entries 0 (count 0, skipped), 3 and 11.
QByteArray Prevision256(bool AVide) {
  QByteArray o(256, '\0');
  Poser32(o, 0, 13);
  Poser32(o, 4, TReferencesCours::cNiveau);
  Poser32(o, 8, TReferencesCours::cServicePrev);
  Poser32(o, 12, TReferencesCours::cAlignementPrev);
  PoserReel(o, 16 + 8 * 0, 0.5);  // TableDureeCours
  PoserReel(o, 16 + 8 * 3, 0.0625);
  PoserReel(o, 16 + 8 * 11, 0.125);
  Poser32(o, 160 + 4 * 0, 3);     // TablePeriodeCours
  Poser32(o, 208 + 4 * 0, 1);     // TableGenreDureeCours
  if (AVide) return o;
  Poser32(o, 112 + 4 * 3, 2);     // TableNombreCours
  Poser32(o, 160 + 4 * 3, 3);
  Poser32(o, 208 + 4 * 3, 1);
  Poser32(o, 112 + 4 * 11, 1);
  Poser32(o, 160 + 4 * 11, 1);
  return o;
}

const TypeCoursPrevisionnel& Prevision(TBaseKVOFichier& b) {
  TXiCoursPrevisionnel* t = b.FBaseXi->FCoursPrevisionnel;
  return *t->Contenu(t->IdentEnNumero(13));
}

}  // namespace

TEST(NetCoursPrevisionnel, TheCurrentRecordReadsItsCompositionsAndWritesBackByteForByte) {
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  TReferencesCours r(b);
  TNetXi* net = b.NetXi("COURSPREVISIONNEL");
  ASSERT_EQ(QStringLiteral("TNetCoursPrevisionnel"), net->ClassName());
  EXPECT_FALSE(net->InfosArticle().TailleNetArticlePersistanteFixe);
  const QByteArray unite = EnteteTable(13, 1) + cArTi + cPrevision16;
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, unite));
  const TypeCoursPrevisionnel& p = Prevision(b);
  EXPECT_EQ(r.Niveau, p.NumeroNiveau);
  EXPECT_EQ(r.ServicePrev, p.NumeroServicePrev);
  EXPECT_EQ(r.AlignementPrev, p.NumeroAlignementPrev);
  EXPECT_EQ((ListeCompositionCoursPrev{{3, 0.0625, true, false}, {1, 0.125, false, true}}), p.ListeCompositions);
  EXPECT_EQ(unite, TBaseTavFichier::Ecrire(net));

  // no composition: the count 0 and the four idents
  TXiCoursPrevisionnel* t = b.FBaseXi->FCoursPrevisionnel;
  TypeCoursPrevisionnel vide = p;
  vide.ListeCompositions.Clear();
  vide.NumeroServicePrev = 0;
  ASSERT_TRUE(t->ModifierArticle(t->IdentEnNumero(13), vide));
  EXPECT_EQ(EnteteTable(13, 1) + cArTi + Octets("00000000 0D000000 19000000 00000000 1B000000"),
            TBaseTavFichier::Ecrire(net));
}

TEST(NetCoursPrevisionnel, TheOlderRecordMakesACompositionOfEachEntryWithCourses) {
  struct Cas {
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {{Version(14, 0, 98, 0), "TNetCoursPrevisionnelKVOAvant1500"},
                     {Version(14, 0, 99, 0), "TNetCoursPrevisionnelKVOAvant1600"},
                     {Version(15, 0, 98, 9), "TNetCoursPrevisionnelKVOAvant1600"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    for (bool vide : {false, true}) {
      TBaseKVOFichier b(c.V);
      TReferencesCours r(b);
      TNetXi* net = b.NetXi("COURSPREVISIONNEL");
      ASSERT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
      EXPECT_EQ(256, net->TailleNetArticle());
      EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, EnteteTable(13, 1) + Prevision256(vide), true));
      const TypeCoursPrevisionnel& p = Prevision(b);
      EXPECT_EQ(r.Niveau, p.NumeroNiveau);
      EXPECT_EQ(r.ServicePrev, p.NumeroServicePrev);
      EXPECT_EQ(r.AlignementPrev, p.NumeroAlignementPrev);
      const ListeCompositionCoursPrev attendu =
          vide ? ListeCompositionCoursPrev{}
               : ListeCompositionCoursPrev{{2, 0.0625, true, true}, {1, 0.125, false, false}};
      EXPECT_EQ(attendu, p.ListeCompositions);
    }
  }
  TBaseKVOFichier b(Version(15, 0, 99, 0));
  EXPECT_EQ(QStringLiteral("TNetCoursPrevisionnel"), b.NetXi("COURSPREVISIONNEL")->ClassName());
}

TEST(NetCoursPrevisionnel, ACountTheBytesLeftCannotHoldOrACutUnitStopsTheReading) {
  for (uint32_t nombre : {0xFFFFFFFFu, 0x7FFFFFFFu, 3u}) {
    SCOPED_TRACE(nombre);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    TReferencesCours r(b);
    QByteArray article = cPrevision16;
    Poser32(article, 0, nombre);
    const QString erreur =
        TBaseTavFichier::ErreurLecture(b.NetXi("COURSPREVISIONNEL"), EnteteTable(13, 1) + cArTi + article);
    EXPECT_TRUE(erreur.contains(QStringLiteral("nombre de compositions incorrect %1").arg(int32_t(nombre))))
        << erreur.toStdString();
    EXPECT_EQ(0u, b.FBaseXi->FCoursPrevisionnel->NombreArticles());
  }
  const QByteArray unite = EnteteTable(13, 1) + cArTi + cPrevision16;
  for (int32_t taille = 8; taille < unite.size(); ++taille) {
    SCOPED_TRACE(taille);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    TReferencesCours r(b);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi("COURSPREVISIONNEL"), unite.left(taille)).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FCoursPrevisionnel->NombreArticles());
  }
}

}  // namespace kvotest
