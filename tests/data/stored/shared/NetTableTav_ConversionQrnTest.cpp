// The two tables of older grade-book files: which file registers them, the
// raw enumeration records, the text pieces merged into their first piece
// (dangling and looping chains, a very long chain), the texts of version 11
// field by field, and the text lookup of the other tables' readers.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_ConversionQrn.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneTexte = 2, cLigneEnumeration = 3;

// A piece of text of the files before 11.0.0: 264 raw bytes.
QByteArray Piece(uint32_t AIdent, const QString& ATexte, uint32_t ASuivant) {
  return u32(AIdent) + ansi(255, ATexte) + u32(ASuivant);
}
// A field-by-field string of a version-11 file: u32 count then cp1252.
QByteArray chaine(const QString& t) {
  const QByteArray b = TEncodage::ANSI().Encoder(t);
  return u32(uint32_t(b.size())) + b;
}

TXiTexteQrnAvant1200* Textes(TBaseTavFichier& b) { return b.FBaseXi->Table<TXiTexteQrnAvant1200>(); }
QString Texte(TBaseTavFichier& b, uint32_t AIdent) {
  return TNetTexteQrnAvant1200::StrTexteDIdent(b.FBaseXi.get(), AIdent, b.FBaseXi->FCivilite);
}
int32_t NombreTablesDeClasse(TBaseTavFichier& b, const TClassInfo& AClasse) {
  int32_t n = 0;
  for (TXiClientServeur_* t : b.FBaseXi->Tables()) n += &t->ClassTypeXiCS() == &AClasse ? 1 : 0;
  return n;
}

}  // namespace

TEST(NetConversionQrn, OnlyOlderGradeBookFilesRegisterTheTables) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Texte;        // the reader of TEXTE, nullptr for none
    const char* Enumeration;  // the reader of ENUMERATION, nullptr for none
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(9, 9, 0, 0), "TNetTexteQRNAvant11_0_0", "TNetEnumerationQRNAvant11_0_0"},
      {P::PVH_QUIRANE, Version(10, 5, 0, 0), "TNetTexteQRNAvant11_0_0", nullptr},
      // three numbers: the sub-release is not compared
      {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetTexteQrnAvant1200", nullptr},
      {P::PVH_QUIRANE, Version(11, 2, 0, 0), "TNetTexteQrnAvant1200", nullptr},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), nullptr, nullptr},
      {P::PVH_KVO, Version(9, 0, 0, 0), nullptr, nullptr},
      {P::PVH_KVO, Version(16, 0, 3, 0), nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* texte = b.NetXi(cLigneTexte);
    TNetXi* enumeration = b.NetXi(cLigneEnumeration);
    EXPECT_EQ(c.Texte ? QString::fromLatin1(c.Texte) : QString(), texte ? texte->ClassName() : QString());
    EXPECT_EQ(c.Enumeration ? QString::fromLatin1(c.Enumeration) : QString(),
              enumeration ? enumeration->ClassName() : QString());
    // the in-memory tables exist exactly when their stored table does
    EXPECT_EQ(texte != nullptr, Textes(b) != nullptr);
    EXPECT_EQ(enumeration != nullptr, b.FBaseXi->Table<TXiEnumerationQrnAvant11_0_0>() != nullptr);
    if (texte) {
      EXPECT_EQ(texte->Xi(), Textes(b));
    }
    EXPECT_EQ(texte != nullptr, b.FBase->SuffixesDemandes.contains(QStringLiteral(".TLG")));
    EXPECT_EQ(enumeration != nullptr, b.FBase->SuffixesDemandes.contains(QStringLiteral(".ENU")));
    if (!texte) {
      EXPECT_EQ(nullptr, TInstanciateurTexteQrnAvant1200::Instancier(b.FBase));
      EXPECT_EQ(nullptr, TInstanciateurEnumerationQRNAvant11_0_0::Instancier(b.FBase));
    }
  }
  // declared anew for the same file: the database object keeps one table of each
  TBaseTavFichier b(P::PVH_QUIRANE, Version(9, 9, 0, 0));
  b.FBase->SetVersion(Version(9, 8, 0, 0), true);
  EXPECT_EQ(1, NombreTablesDeClasse(b, TXiTexteQrnAvant1200::StaticClass()));
  EXPECT_EQ(1, NombreTablesDeClasse(b, TXiEnumerationQrnAvant11_0_0::StaticClass()));
  EXPECT_EQ(Textes(b), b.NetXi(cLigneTexte)->Xi());
}

TEST(NetEnumerationQrn, RawRecordsAreCopiedWithTheirLabelCutTo35) {
  const QString long40 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
  const QByteArray articles = u32(2) + ansi(35, QString::fromUtf8("Employé de bureau")) + u8(1) + zeros(3) +
                              u32(3) + ansi(35, long40.left(35), 40) + u8(3) + zeros(3) +
                              u32(4) + ansi(35, "Inconnu") + u8(7) + zeros(3);
  ASSERT_EQ(3 * 44, articles.size());
  TBaseTavFichier b(P::PVH_QUIRANE, Version(9, 9, 0, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEnumeration), EnteteTable(4, 3) + articles, true);
  TXiEnumerationQrnAvant11_0_0* t = b.FBaseXi->Table<TXiEnumerationQrnAvant11_0_0>();
  ASSERT_EQ(3u, t->NombreArticles());
  const TypeEnumerationQRNAvant11_0_0& employe = t->Get(t->IdentEnNumero(2));
  EXPECT_EQ(QString::fromUtf8("Employé de bureau"), employe.Libelle.EnChaine());
  EXPECT_EQ(TypeGenreEnumerationAvant11_0_0::LienDeParente, employe.Genre);
  const TypeEnumerationQRNAvant11_0_0& coupe = t->Get(t->IdentEnNumero(3));
  EXPECT_EQ(long40.left(35), coupe.Libelle.EnChaine());
  EXPECT_EQ(TypeGenreEnumerationAvant11_0_0::StatutEleve, coupe.Genre);
  // the cut label and the kind beyond the four are reported, the articles kept
  EXPECT_TRUE(erreur.contains("Champ Libelle : longueur 40")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Champ Genre : valeur 7")) << erreur.toStdString();
  EXPECT_EQ(TypeGenreEnumerationAvant11_0_0::Profession, t->Get(t->IdentEnNumero(4)).Genre);
}

TEST(NetTexteQrn, PiecesAreMergedIntoTheirFirstPiece) {
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  // B is stored before its head A; E names a piece that does not exist
  const QByteArray pieces = Piece(2, "le ", 3) + Piece(1, "Bonjour ", 2) + Piece(3, QString::fromUtf8("monde élève"), 0) +
                            Piece(4, "Seul", 0) + Piece(5, "Orphelin", 99);
  TBaseTavFichier::Lire(b.NetXi(cLigneTexte), EnteteTable(5, 5) + pieces, true);
  TXiTexteQrnAvant1200* t = Textes(b);
  ASSERT_EQ(3u, t->NombreArticles());
  EXPECT_EQ(QString::fromUtf8("Bonjour le monde élève"), Texte(b, 1));
  EXPECT_EQ("Seul", Texte(b, 4));
  EXPECT_EQ("Orphelin", Texte(b, 5));
  // the continuation pieces are gone; ident 0 and unknown idents read as ''
  for (uint32_t ident : {0u, 2u, 3u, 99u}) {
    EXPECT_EQ(0u, ident ? t->IdentEnNumero(ident) : 0u);
    EXPECT_EQ("", Texte(b, ident)) << ident;
  }
  // a base without the table answers '' too
  TBaseTavFichier k(P::PVH_KVO, Version(16, 0, 3, 0));
  EXPECT_EQ("", Texte(k, 1));
  EXPECT_EQ("", TNetTexteQrnAvant1200::StrTexteDIdent(nullptr, 1, nullptr));
}

TEST(NetTexteQrn, ALoopingChainIsCutAtItsFirstRepeatWithAnError) {
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  const QByteArray pieces = Piece(1, "a", 2) + Piece(2, "b", 3) + Piece(3, "c", 2) + Piece(4, "d", 0);
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneTexte), EnteteTable(4, 4) + pieces, true);
  EXPECT_TRUE(erreur.contains("le texte d'ident 1 revient à la pièce d'ident 2")) << erreur.toStdString();
  ASSERT_EQ(2u, Textes(b)->NombreArticles());
  EXPECT_EQ("abc", Texte(b, 1));
  EXPECT_EQ("d", Texte(b, 4));
  // a ring without a head is left as read
  TBaseTavFichier c(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  TBaseTavFichier::Lire(c.NetXi(cLigneTexte), EnteteTable(2, 2) + Piece(1, "x", 2) + Piece(2, "y", 1), true);
  EXPECT_EQ(2u, Textes(c)->NombreArticles());
  EXPECT_EQ("x", Texte(c, 1));
}

TEST(NetTexteQrn, AChainOfAHundredThousandPiecesIsMergedWithoutRecursion) {
  constexpr uint32_t n = 100000;
  QByteArray pieces;
  pieces.reserve(qsizetype(n) * 264 + 8);
  pieces += EnteteTable(n, int32_t(n));
  for (uint32_t i = 1; i <= n; ++i) pieces += Piece(i, i % 10 == 0 ? "0" : "x", i < n ? i + 1 : 0);
  TBaseTavFichier b(P::PVH_QUIRANE, Version(10, 5, 0, 0));
  TBaseTavFichier::Lire(b.NetXi(cLigneTexte), pieces, true);
  ASSERT_EQ(1u, Textes(b)->NombreArticles());
  const QString texte = Texte(b, 1);
  EXPECT_EQ(qsizetype(n), texte.size());
  EXPECT_EQ("xxxxxxxxx0x", texte.left(11));
}

TEST(NetTexteQrn, Version11TextsAreReadFieldByField) {
  TBaseTavFichier b(P::PVH_QUIRANE, Version(11, 2, 0, 0));
  const QString long_ = QString(300, QChar(u'é')) + QStringLiteral(" fin");
  const QByteArray fichier = EnteteTable(5, 2) + cArTi + u32(4) + chaine(long_) + cArTi + u32(5) + chaine("");
  TBaseTavFichier::Lire(b.NetXi(cLigneTexte), fichier, true);
  EXPECT_EQ(2u, Textes(b)->NombreArticles());
  EXPECT_EQ(long_, Texte(b, 4));
  EXPECT_EQ("", Texte(b, 5));
}

TEST(NetConversionQrn, ArticlesCutShortOrCountsBeyondTheBytesStopTheReading) {
  struct Cas {
    TypeVersion V;
    int32_t Ligne;
    QByteArray Octets;
  };
  const QByteArray enumeration = u32(2) + ansi(35, "Ouvrier") + u8(0) + zeros(3);
  const Cas cas[] = {
      {Version(9, 9, 0, 0), cLigneEnumeration, EnteteTable(2, 1) + enumeration.left(30)},
      {Version(9, 9, 0, 0), cLigneEnumeration, EnteteTable(2, 1000000) + enumeration},
      {Version(10, 5, 0, 0), cLigneTexte, EnteteTable(2, 1) + Piece(2, "a", 0).left(263)},
      {Version(10, 5, 0, 0), cLigneTexte, EnteteTable(2, 1000000) + Piece(2, "a", 0)},
      {Version(11, 2, 0, 0), cLigneTexte, EnteteTable(2, 1) + cArTi + u32(2) + u32(10) + QByteArray("abc")},
      {Version(11, 2, 0, 0), cLigneTexte, EnteteTable(2, 1) + cArTi + u32(2) + u32(0x7FFFFFF0) + QByteArray("abc")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Octets.size());
    TBaseTavFichier b(P::PVH_QUIRANE, c.V);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), c.Octets, true).isEmpty());
    EXPECT_EQ(0u, static_cast<TNetXi*>(b.NetXi(c.Ligne))->Xi()->NombreArticles());
  }
}

}  // namespace kvotest
