// The stored course links: the course resources in their three layouts and
// with a kind beyond the five, the links whose fields are all Cardinals (the
// same bytes in every version), the substitute courses and their 7-byte
// weeks before version 15, and their bad input.
#include <gtest/gtest.h>

#include "data/stored/NetTableKVO_RelationCours.h"
#include "data/stored/NetTableKVO_RelationCoursEtiquette.h"
#include "data/stored/NetTableKVO_RelationCoursRessource.h"
#include "data/stored/NetTableKVO_RelationCoursServiceVUV.h"
#include "data/stored/NetTableKVO_RelationCoursSubstitut.h"
#include "tests/data/stored/NetCoursFixture.h"

using namespace kvo;

namespace kvotest {

namespace {

constexpr uint32_t cCours = 11, cAutreCours = 12;

// Room 21 in course 11, every field away from its default.
const QByteArray cRelation16 = Octets(
    "33000000"                  // 0 Ident 51
    "0B000000"                  // 4 IdentCours 11
    "15000000"                  // 8 IdentRessource 21
    "04"                        // 12 GenreRessource Salle
    "0300 4700 7200 E900"       // 13 NomGroupe "Gré" (16 units)
    "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000"
    "0600000000000001"          // 47 DomaineRelation weeks 1, 2, FEmpty 1
    "04000000"                  // 55 IdentAlternance 4
    "03000000"                  // 59 IdentPonderation 3
    "05000000"                  // 63 IdentMatiere 5
    "01"                        // 67 RessourceObligatoire
    "16000000");                // 68 IdentProfesseurProprietaire 22

// The same before version 15: natural alignment, ANSI name, 7-byte weeks.
const QByteArray cRelation14 = Octets(
    "33000000 0B000000 15000000 04"
    "03 4772E9 00000000000000000000000000"  // 13 NomGroupe, length byte then 16 bytes
    "06000000000000"                        // 30 DomaineRelation weeks 1, 2 (7 bytes)
    "AAAAAA"                                // 37 padding
    "04000000 03000000 05000000"            // 40 alternation, 44 weighting, 48 subject
    "01 AAAAAA");                           // 52 RessourceObligatoire, padding

struct TBaseCours {
  explicit TBaseCours(const TypeVersion& AVersion) : B(AVersion), R(B) {
    Cours = ArticleDIdent(B.FBaseXi->FCours, cCours);
    AutreCours = ArticleDIdent(B.FBaseXi->FCours, cAutreCours);
  }
  TypeRelationCoursRessource Relation(uint32_t AIdent) {
    TXiRelationCoursRessource* t = B.FBaseXi->FRelationCoursRessource;
    return t->Get(t->IdentEnNumero(AIdent));
  }
  // The unit, the articles behind their markers from version 16 on.
  QString Lire(const char* ATable, std::initializer_list<QByteArray> AArticles) {
    const bool ancien = TypeVersion::PlusAncienneQueNumeros(B.FBase->Version(), 16, 0, 0, 0, 4);
    QByteArray u = EnteteTable(60, int32_t(AArticles.size()));
    for (const QByteArray& a : AArticles) u += (ancien ? QByteArray() : cArTi) + a;
    return TBaseTavFichier::ErreurLecture(B.NetXi(ATable), u, ancien);
  }
  TBaseKVOFichier B;
  TReferencesCours R;
  uint32_t Cours, AutreCours;
};

}  // namespace

TEST(NetRelationCoursRessource, EachLayoutReadsTheSameBindingAndTheCurrentOneWritesBackByteForByte) {
  struct Cas {
    TypeVersion V;
    const char* Classe;
    QByteArray Article;
    bool Proprietaire;
    uint64_t Domaine;
  };
  const Cas cas[] = {
      {Version(16, 0, 3, 0), "TNetRelationCoursRessource", cRelation16, true, 0x0100000000000006ull},
      {Version(16, 0, 2, 9), "TNetRelationCoursRessourceKVOAvant16_0_3", cRelation16.left(68), false,
       0x0100000000000006ull},
      {Version(14, 0, 99, 0), "TNetRelationCoursRessourceKVOAvant16_0_3", cRelation16.left(68), false,
       0x0100000000000006ull},
      {Version(14, 0, 98, 0), "TNetRelationCoursRessourceKVOAvant1500", cRelation14, false, 0x06ull},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseCours b(c.V);
    TNetXi* net = b.B.NetXi("RELATIONCOURSRESSOURCE");
    ASSERT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(c.Article.size(), net->TailleNetArticle());
    EXPECT_EQ(QString(), b.Lire("RELATIONCOURSRESSOURCE", {c.Article}));
    const TypeRelationCoursRessource r = b.Relation(51);
    EXPECT_EQ(b.Cours, r.NumeroCours);
    EXPECT_EQ(TypeGenreRessource::Salle, r.GenreRessource);
    EXPECT_EQ(b.R.Salle, r.NumeroRessource);
    EXPECT_EQ(QString::fromUtf8("Gré"), r.NomGroupe.EnChaine());
    EXPECT_EQ(c.Domaine, r.DomaineRelation.EnMot());
    EXPECT_EQ(b.R.Alternance, r.NumeroAlternance);
    EXPECT_EQ(b.R.Ponderation, r.NumeroPonderation);
    EXPECT_EQ(b.R.Matiere, r.NumeroMatiere);
    EXPECT_TRUE(r.RessourceObligatoire);
    EXPECT_EQ(c.Proprietaire ? b.R.Professeur : 0u, r.NumeroProfesseurProprietaire);
  }
  TBaseCours b(Version(16, 0, 3, 0));
  ASSERT_EQ(QString(), b.Lire("RELATIONCOURSRESSOURCE", {cRelation16}));
  EXPECT_EQ(EnteteTable(60, 1) + cArTi + cRelation16, TBaseTavFichier::Ecrire(b.B.NetXi("RELATIONCOURSRESSOURCE")));
}

TEST(NetRelationCoursRessource, AKindBeyondTheFiveKeepsTheLinkWithResourceZeroAndWritesIdentZero) {
  TBaseCours b(Version(16, 0, 3, 0));
  QByteArray article = cRelation16;
  article[12] = 7;
  const QString erreur = b.Lire("RELATIONCOURSRESSOURCE", {article});
  EXPECT_EQ(1, erreur.count(QStringLiteral("Relation cours ressource : genre invalide"))) << erreur.toStdString();
  EXPECT_FALSE(erreur.contains(QStringLiteral("Article inexistant"))) << erreur.toStdString();
  const TypeRelationCoursRessource r = b.Relation(51);
  EXPECT_EQ(7, int(r.GenreRessource));
  EXPECT_EQ(0u, r.NumeroRessource);
  EXPECT_EQ(b.Cours, r.NumeroCours);
  EXPECT_EQ(b.R.Alternance, r.NumeroAlternance);
  EXPECT_EQ(b.R.Ponderation, r.NumeroPonderation);
  EXPECT_EQ(b.R.Matiere, r.NumeroMatiere);

  QString ecriture;
  const QByteArray ecrit = EcrireAvecErreur(b.B.NetXi("RELATIONCOURSRESSOURCE"), ecriture);
  EXPECT_TRUE(ecriture.contains(QStringLiteral("Ressource inexistante"))) << ecriture.toStdString();
  QByteArray attendu = article;
  Poser32(attendu, 8, 0);
  EXPECT_EQ(EnteteTable(60, 1) + cArTi + attendu, ecrit);
}

TEST(NetRelationCoursRessource, ReferencesAllowedZeroOrNotAndTheSilentOwnerTeacher) {
  struct Cas {
    int32_t Offset;
    uint32_t Ident;
    const char* Erreur;  // nullptr: none
  };
  const Cas cas[] = {
      {59, 0, nullptr},                                             // weighting 0: none
      {55, 0, "Article inexistant TXiAlternance - IDENT = 0"},      // alternation 0
      {63, 0, "Article inexistant TXiMatiere - IDENT = 0"},         // subject 0
      {4, 0, "Article inexistant TXiCours - IDENT = 0"},            // course 0
      {8, 77, "Article inexistant TXiSalle - IDENT = 77"},          // an unknown room
      {68, 77, nullptr},                                            // an unknown owner: none, silently
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Offset);
    TBaseCours b(Version(16, 0, 3, 0));
    QByteArray article = cRelation16;
    Poser32(article, c.Offset, c.Ident);
    const QString erreur = b.Lire("RELATIONCOURSRESSOURCE", {article});
    if (c.Erreur)
      EXPECT_TRUE(erreur.contains(QString::fromLatin1(c.Erreur))) << erreur.toStdString();
    else
      EXPECT_EQ(QString(), erreur);
    EXPECT_EQ(1u, b.B.FBaseXi->FRelationCoursRessource->NombreArticles());
  }
  // on writing, an owner number no teacher has is an error
  TBaseCours b(Version(16, 0, 3, 0));
  ASSERT_EQ(QString(), b.Lire("RELATIONCOURSRESSOURCE", {cRelation16}));
  TXiRelationCoursRessource* t = b.B.FBaseXi->FRelationCoursRessource;
  TypeRelationCoursRessource r = b.Relation(51);
  r.NumeroProfesseurProprietaire = 999;
  ASSERT_TRUE(t->ModifierArticle(t->IdentEnNumero(51), r));
  QString ecriture;
  EcrireAvecErreur(b.B.NetXi("RELATIONCOURSRESSOURCE"), ecriture);
  EXPECT_TRUE(ecriture.contains(QStringLiteral("Numero = 999"))) << ecriture.toStdString();
}

TEST(NetRelationsCours, TheLinksOfCardinalsHoldTheSameBytesInVersions14And16) {
  struct Cas {
    const char* Table;
    const char* Classe16;
    const char* Classe14;
    QByteArray Article;
  };
  const Cas cas[] = {
      {"RELATIONCOURS", "TNetRelationCours", "TNetRelationCoursKVOAvant1500", Octets("07000000 0B000000 0C000000")},
      {"RELATIONCOURSETIQUETTE", "TNetRelationCoursEtiquette", "TNetRelationCoursEtiquetteKVOAvant1500",
       Octets("07000000 0B000000 17000000 2D000000")},
      {"RELATIONCOURSSERVICEGEP", "TNetRelationCoursServiceVUV", "TNetRelationCoursServiceGEPKVOAvant1500",
       Octets("07000000 0C000000 18000000")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Table);
    for (const TypeVersion& v : {Version(14, 0, 98, 0), Version(16, 0, 3, 0)}) {
      SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString());
      TBaseCours b(v);
      const bool ancien = v.NoVersion == 14;
      ASSERT_EQ(QString::fromLatin1(ancien ? c.Classe14 : c.Classe16), b.B.NetXi(c.Table)->ClassName());
      EXPECT_EQ(c.Article.size(), b.B.NetXi(c.Table)->TailleNetArticle());
      EXPECT_EQ(QString(), b.Lire(c.Table, {c.Article}));
      kvo::TBaseXiKVO* x = b.B.FBaseXi.get();
      if (c.Table == std::string_view("RELATIONCOURS")) {
        const TypeRelationCours r = x->FRelationCours->Get(x->FRelationCours->IdentEnNumero(7));
        EXPECT_EQ(b.Cours, r.NumeroCoursPere);
        EXPECT_EQ(b.AutreCours, r.NumeroCoursFils);
        EXPECT_EQ(b.Cours, x->FCours->Contenu(b.AutreCours)->NumeroCoursPere);
      } else if (c.Table == std::string_view("RELATIONCOURSETIQUETTE")) {
        const TypeRelationCoursEtiquette r = x->FRelationCoursEtiquette->Get(x->FRelationCoursEtiquette->IdentEnNumero(7));
        EXPECT_EQ(b.Cours, r.NumeroCours);
        EXPECT_EQ(b.R.Etiquette, r.NumeroEtiquetteCours);
        EXPECT_EQ(45u, r.Semaine);
      } else {
        const TypeRelationCoursServiceVUV r =
            x->FRelationCoursServiceVUV->Get(x->FRelationCoursServiceVUV->IdentEnNumero(7));
        EXPECT_EQ(b.AutreCours, r.NumeroCoursKvo);
        EXPECT_EQ(b.R.ServiceVUV, r.NumeroServiceVUV);
      }
      if (!ancien) {
        EXPECT_EQ(EnteteTable(60, 1) + cArTi + c.Article, TBaseTavFichier::Ecrire(b.B.NetXi(c.Table)));
      }
    }
  }
}

TEST(NetRelationCoursSubstitut, TheWeeksTakeEightBytesFromVersion15AndADeletionConvertsNothing) {
  const QByteArray courant = Octets("08000000 0B000000 0C000000 0600000000001003");
  const QByteArray ancien = Octets("08000000 0B000000 0C000000 06000000000010 AA");
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    uint64_t Domaine;
  };
  const Cas cas[] = {{Version(16, 0, 3, 0), courant, 0x0310000000000006ull},
                     {Version(14, 0, 98, 0), ancien, 0x0010000000000006ull}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseCours b(c.V);
    EXPECT_EQ(20, b.B.NetXi("RELATIONCOURSSUBSTITUT")->TailleNetArticle());
    EXPECT_EQ(QString(), b.Lire("RELATIONCOURSSUBSTITUT", {c.Article}));
    TXiRelationCoursSubstitut* t = b.B.FBaseXi->FRelationCoursSubstitut;
    const TypeRelationCoursSubstitut r = t->Get(t->IdentEnNumero(8));
    EXPECT_EQ(b.Cours, r.NumeroCoursNormal);
    EXPECT_EQ(b.AutreCours, r.NumeroCoursSubstitut);
    EXPECT_EQ(c.Domaine, r.Domaine.EnMot());
  }
  TBaseCours b(Version(16, 0, 3, 0));
  ASSERT_EQ(QString(), b.Lire("RELATIONCOURSSUBSTITUT", {courant}));
  auto* net = static_cast<TNetRelationCoursSubstitut*>(b.B.NetXi("RELATIONCOURSSUBSTITUT"));
  EXPECT_EQ(EnteteTable(60, 1) + cArTi + courant, TBaseTavFichier::Ecrire(net));

  // a deletion replayed: unknown courses, yet nothing converted or reported
  TypeNetRelationCoursSubstitut inconnu;
  inconnu.Ident = 9;
  inconnu.IdentCoursNormal = 98;
  inconnu.IdentCoursSubstitut = 99;
  TypeRelationCoursSubstitut a{};
  EXPECT_FALSE(net->DeserialiserArticle(inconnu, a, TypeNetCommande::S));
  EXPECT_EQ(0u, a.Ident);
  EXPECT_TRUE(net->DeserialiserArticle(inconnu, a, TypeNetCommande::C));
}

TEST(NetRelationCoursRessource, AnAnsiGroupNameLongerThanItsSlotIsCutThereWithAnError) {
  TBaseCours b(Version(14, 0, 98, 0));
  QByteArray article = cRelation14;
  article[13] = char(0xFF);
  for (int32_t i = 14; i < 30; ++i) article[i] = char('A' + (i - 14));
  const QString erreur = b.Lire("RELATIONCOURSRESSOURCE", {article});
  EXPECT_TRUE(erreur.contains(QStringLiteral("Champ NomGroupe : longueur 255 au-delà de 16"))) << erreur.toStdString();
  const TypeRelationCoursRessource r = b.Relation(51);
  EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOP"), r.NomGroupe.EnChaine());
  EXPECT_EQ(0x06ull, r.DomaineRelation.EnMot());  // the next field read in its place
  EXPECT_EQ(b.R.Matiere, r.NumeroMatiere);
}

TEST(NetRelationsCours, ADamagedUnitStopsWithAClearError) {
  struct Cas {
    TypeVersion V;
    const char* Table;
    QByteArray Article;
  };
  const Cas cas[] = {
      {Version(16, 0, 3, 0), "RELATIONCOURSRESSOURCE", cRelation16},
      {Version(16, 0, 2, 0), "RELATIONCOURSRESSOURCE", cRelation16.left(68)},
      {Version(14, 0, 98, 0), "RELATIONCOURSRESSOURCE", cRelation14},
      {Version(16, 0, 3, 0), "RELATIONCOURS", Octets("07000000 0B000000 0C000000")},
      {Version(16, 0, 3, 0), "RELATIONCOURSETIQUETTE", Octets("07000000 0B000000 17000000 2D000000")},
      {Version(16, 0, 3, 0), "RELATIONCOURSSUBSTITUT", Octets("08000000 0B000000 0C000000 0600000000001003")},
      {Version(16, 0, 3, 0), "RELATIONCOURSSERVICEGEP", Octets("07000000 0C000000 18000000")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Table) + " " + TypeVersion::EnChaine(c.V, false, 4).toStdString());
    const bool ancien = c.V.NoVersion < 16;
    const QByteArray unite = EnteteTable(9, 1) + (ancien ? QByteArray() : cArTi) + c.Article;
    for (int32_t taille = 8; taille < unite.size(); ++taille) {
      TBaseCours b(c.V);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.B.NetXi(c.Table), unite.left(taille), ancien).isEmpty()) << taille;
    }
    TBaseCours b(c.V);
    QByteArray trop = unite;
    Poser32(trop, 4, 2);
    // without markers the count is refused at once, with them the missing
    // article stops the reading
    const QString erreur = TBaseTavFichier::ErreurLecture(b.B.NetXi(c.Table), trop, ancien);
    if (ancien)
      EXPECT_TRUE(erreur.contains(QStringLiteral("nombre d'articles incorrect 2"))) << erreur.toStdString();
    else
      EXPECT_FALSE(erreur.isEmpty());
  }
}

}  // namespace kvotest
