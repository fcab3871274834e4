// The stored subject constraints of classes: the current record byte for
// byte, the two older layouts, the references (no class allowed, both
// subjects mandatory), a kind beyond its enumeration, and bad input.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_ContrainteMatiereClasse.h"
#include "tests/data/stored/ClassesKVOTest.h"

using namespace kvo;

namespace kvotest {

namespace {

// Class 5 and subjects 41, 42 in the base's tables.
struct TReferencesContrainte {
  uint32_t Classe, Matiere1, Matiere2;
};
TReferencesContrainte ReferencesContrainte(TBaseKVOFichier& b) {
  TypeClasse c{};
  b.FBaseXi->FClasse->InitialiserArticle(c);
  c.Ident = 5;
  TypeMatiere m{};
  b.FBaseXi->FMatiere->InitialiserArticle(m);
  m.Ident = 41;
  m.Code = QStringLiteral("MATHS");
  const uint32_t m1 = b.FBaseXi->FMatiere->CreerArticle(m);
  m.Ident = 42;
  m.Code = QStringLiteral("PHYS");
  return {b.FBaseXi->FClasse->CreerArticle(c), m1, b.FBaseXi->FMatiere->CreerArticle(m)};
}

const TypeContrainteMatiereClasse& Contrainte(TBaseKVOFichier& b, uint32_t AIdent) {
  TXiContrainteMatiereClasse* t = b.FBaseXi->FContrainteMatiereClasse;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// ident 9, class 5, subjects 41 and 42, the kind, the hours.
QByteArray Debut(uint32_t AClasse, uint8_t AGenre) { return u32(9) + u32(AClasse) + u32(41) + u32(42) + u8(AGenre); }

}  // namespace

TEST(NetContrainteMatiereClasse, EachLayoutReadsItsFieldsAndTheCurrentOneWritesBackByteForByte) {
  using enum TypeIncompatibiliteMatiereClasse;
  struct Cas {
    TypeVersion V;
    const char* Classe;
    QByteArray Article;
    TypeGenreSuccessionImposee Succession;
  };
  const Cas cas[] = {
      {Version(16, 0, 3, 0), "TNetContrainteMatiereClasse", cArTi + Debut(5, 5) + u32(6) + u8(2),
       TypeGenreSuccessionImposee::gsiJplus1},
      {Version(15, 0, 98, 9), "TNetContrainteMatiereClasseKVOAvant1600", Debut(5, 5) + u32(6),
       TypeGenreSuccessionImposee::gsiAucune},
      {Version(14, 0, 98, 5), "TNetContrainteMatiereClasseKVOAvant1500", Debut(5, 5) + Octets("A5A5A5") + u32(6),
       TypeGenreSuccessionImposee::gsiAucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseKVOFichier b(c.V);
    const TReferencesContrainte r = ReferencesContrainte(b);
    TNetXi* net = b.NetXi("CONTRAINTEMATIERECLASSE");
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    const QByteArray unite = EnteteTable(9, 1) + c.Article;
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, unite, c.V.NoVersion < 16));
    const TypeContrainteMatiereClasse& k = Contrainte(b, 9);
    EXPECT_EQ(r.Classe, k.NumeroClasse);
    EXPECT_EQ(r.Matiere1, k.NumeroMatiere1);
    EXPECT_EQ(r.Matiere2, k.NumeroMatiere2);
    EXPECT_EQ(MaxHJournee, k.Incompatibilite);
    EXPECT_EQ(6u, k.MaxHeures);
    EXPECT_EQ(c.Succession, k.GenreSuccessionImposee);
    if (c.V.NoVersion == 16) {
      EXPECT_EQ(unite.toHex(), TBaseTavFichier::Ecrire(net).toHex());
    }
  }
}

TEST(NetContrainteMatiereClasse, NoClassIsAllowedButBothSubjectsAreMandatory) {
  struct Cas {
    QByteArray Article;
    const char* Erreur;  // empty: none
  };
  const Cas cas[] = {
      {cArTi + u32(9) + u32(0) + u32(41) + u32(42) + u8(0) + u32(0) + u8(0), ""},
      {cArTi + u32(9) + u32(5) + u32(0) + u32(42) + u8(0) + u32(0) + u8(0),
       "Article inexistant TXiMatiere - IDENT = 0"},
      {cArTi + u32(9) + u32(6) + u32(41) + u32(43) + u8(0) + u32(0) + u8(0),
       "Article inexistant TXiClasse - IDENT = 6\r\nArticle inexistant TXiMatiere - IDENT = 43"},
      // kinds beyond their enumerations: the first value, with an error
      {cArTi + u32(9) + u32(5) + u32(41) + u32(42) + u8(9) + u32(0) + u8(3), "Incompatibilite"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Erreur);
    TBaseKVOFichier b(Version(16, 0, 3, 0));
    ReferencesContrainte(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("CONTRAINTEMATIERECLASSE"), EnteteTable(9, 1) + c.Article);
    if (*c.Erreur == '\0')
      EXPECT_EQ(QString(), erreur);
    else
      EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Erreur))) << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FContrainteMatiereClasse->NombreArticles());
  }
  TBaseKVOFichier b(Version(16, 0, 3, 0));
  ReferencesContrainte(b);
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("CONTRAINTEMATIERECLASSE"),
                                                        EnteteTable(9, 1) + cas[3].Article);
  EXPECT_TRUE(erreur.contains(QStringLiteral("GenreSuccessionImposee"))) << erreur.toStdString();
  EXPECT_EQ(TypeIncompatibiliteMatiereClasse::MemeDemiJournee, Contrainte(b, 9).Incompatibilite);
  EXPECT_EQ(TypeGenreSuccessionImposee::gsiAucune, Contrainte(b, 9).GenreSuccessionImposee);
}

TEST(NetContrainteMatiereClasse, AUnitCutAnywhereOrOvercountedStopsWithAClearError) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
  };
  const Cas cas[] = {
      {Version(16, 0, 3, 0), cArTi + Debut(5, 1) + u32(0) + u8(0)},
      {Version(15, 0, 5, 0), Debut(5, 1) + u32(0)},
      {Version(14, 0, 98, 5), Debut(5, 1) + Octets("000000") + u32(0)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Article.size());
    const bool ansi = c.V.NoVersion < 16;
    const QByteArray unite = EnteteTable(9, 1) + c.Article;
    for (int32_t taille = 0; taille < unite.size(); ++taille) {
      SCOPED_TRACE(taille);
      TBaseKVOFichier b(c.V);
      ReferencesContrainte(b);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi("CONTRAINTEMATIERECLASSE"), unite.left(taille), ansi).isEmpty());
      EXPECT_EQ(0u, b.FBaseXi->FContrainteMatiereClasse->NombreArticles());
    }
    TBaseKVOFichier b(c.V);
    ReferencesContrainte(b);
    const QString erreur =
        TBaseTavFichier::ErreurLecture(b.NetXi("CONTRAINTEMATIERECLASSE"), EnteteTable(9, 2) + c.Article, ansi);
    // refused before reading, or at the missing marker
    EXPECT_TRUE(erreur.contains(ansi ? QStringLiteral("nombre d'articles incorrect 2")
                                     : QStringLiteral("CONTRAINTEMATIERECLASSE - Canary article non vérifié")))
        << erreur.toStdString();
  }
}

}  // namespace kvotest
