// The stored subjects: the reader each file takes, the current record read
// and written byte for byte with its two references, every older layout of
// this product and of the grade book from hand-written fixtures, the empty
// subject, and the framing's guards.
#include <gtest/gtest.h>

#include "data/stored/shared/ConvertisseurMatiereQRNAvantTavrin.h"
#include "data/stored/shared/NetTableTav_Matiere.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavMatiereTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneMatiere = 96;
constexpr uint32_t cIdentGroupe = 21, cIdentDiscipline = 31, cIdentDisciplineVide = 30;

// A string as a version-16 base file holds it: u32 length, UTF-8 bytes.
QByteArray texte(const char* AUtf8) { return u32(uint32_t(qstrlen(AUtf8))) + QByteArray(AUtf8); }

// The current record, field by field.
QByteArray Courant(uint32_t AIdent, const char* ACode, const char* ALibelle, const char* ALibelleLong,
                   int32_t ACouleur, uint32_t AEffectif, uint32_t AGroupe, uint32_t ADiscipline) {
  return u32(AIdent) + texte(ACode) + texte(ALibelle) + texte(ALibelleLong) + u32(uint32_t(ACouleur)) + u32(AEffectif) +
         u32(AGroupe) + u32(ADiscipline);
}

// A base of that file with the group 21, the discipline 31 and the old
// empty discipline 30 (no name).
struct TBaseMatieres : TBaseTavFichier {
  TBaseMatieres(P AProduit, const TypeVersion& AVersion) : TBaseTavFichier(AProduit, AVersion) {
    TypeMetaMatiere g{};
    FBaseXi->FMetaMatiere->InitialiserArticle(g);
    g.Ident = cIdentGroupe;
    g.Libelle = "SCIENCES";
    Groupe = FBaseXi->FMetaMatiere->CreerArticle(g);
    TypeDiscipline d{};
    FBaseXi->FDiscipline->InitialiserArticle(d);
    d.Ident = cIdentDiscipline;
    d.Nom = "MATHS";
    Discipline = FBaseXi->FDiscipline->CreerArticle(d);
    d.Ident = cIdentDisciplineVide;
    d.Nom = Type_ChaineCourte8();
    DisciplineVide = FBaseXi->FDiscipline->CreerArticle(d);
  }
  TNetXi* Net() const { return NetXi(cLigneMatiere); }
  TXiMatiere* Table() const { return FBaseXi->FMatiere; }
  TypeMatiere Matiere(uint32_t AIdent) const { return Table()->Get(Table()->IdentEnNumero(AIdent)); }
  TypeMatiere Nouvelle() const {
    TypeMatiere m{};
    Table()->InitialiserArticle(m);
    return m;
  }
  uint32_t Groupe = 0, Discipline = 0, DisciplineVide = 0;
};

}  // namespace

TEST(NetMatiere, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    int32_t Taille;
    bool ConvertisseurCodes;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(13, 5, 0, 0), "TNetMatiereKVOAvant1400", 68, false},
      {P::PVH_KVO, Version(14, 0, 0, 0), "TNetMatiereKVOAvant1500", 64, false},
      {P::PVH_KVO, Version(14, 0, 98, 0), "TNetMatiereKVOAvant1500", 64, false},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetMatiereKVOAvant1600", 97, false},
      {P::PVH_KVO, Version(15, 0, 99, 2), "TNetMatiereKVOAvant1600", 97, false},
      {P::PVH_KVO, Version(15, 0, 99, 3), "TNetMatiere", 32, false},
      {P::PVH_QUIRANE, Version(10, 0, 0, 9), "TNetMatiereQRNAvant10_0_1", 124, true},
      {P::PVH_QUIRANE, Version(10, 0, 1, 0), "TNetMatiereQRNAvant11_0_0", 132, true},
      {P::PVH_QUIRANE, Version(10, 9, 0, 0), "TNetMatiereQRNAvant11_0_0", 132, true},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), "TNetMatiereQRNAvant1200", 250, true},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetMatiere", 32, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe + (" " + TypeVersion::EnChaine(c.V, false, 4).toStdString()));
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_NE(nullptr, b.NetXi(cLigneMatiere));
    EXPECT_EQ(c.Classe, b.NetXi(cLigneMatiere)->ClassName());
    EXPECT_EQ(c.Taille, b.NetXi(cLigneMatiere)->TailleNetArticle());
    EXPECT_EQ("MATIERE", b.NetXi(cLigneMatiere)->NomDonnee());
    EXPECT_EQ(c.ConvertisseurCodes, ConvertisseurCodeSconetMatiere(b.FBase) != nullptr);
  }
}

TEST(NetMatiere, TheCurrentRecordReadsAndWritesBackByteForByteWithItsReferences) {
  TBaseMatieres b(P::PVH_KVO, Version(16, 0, 3, 0));
  // the head count (7) is written before the two idents
  const QByteArray fichier = EnteteTable(5, 2) + cArTi +
                             Courant(4, "MATHS", "Mathématiques", "Mathématiques appliquées", 0x00FF8000, 7,
                                     cIdentGroupe, cIdentDiscipline) +
                             cArTi + Courant(5, "EPS", "Sport", "", -1, 0, 0, 0);
  TBaseTavFichier::Lire(b.Net(), fichier);
  ASSERT_EQ(2u, b.Table()->NombreArticles());
  const TypeMatiere m = b.Matiere(4);
  EXPECT_EQ("MATHS", m.Code);
  EXPECT_EQ(QString::fromUtf8("Mathématiques"), m.Libelle);
  EXPECT_EQ(QString::fromUtf8("Mathématiques appliquées"), m.LibelleLong);
  EXPECT_EQ(0x00FF8000, m.CouleurMatiere);
  EXPECT_EQ(7u, m.EffectifParGroupe);
  EXPECT_EQ(b.Groupe, m.NumeroMetaMatiere);
  EXPECT_EQ(b.Discipline, m.NumeroDiscipline);
  // never stored: what a new article gets
  EXPECT_EQ(b.Nouvelle().ValeurTriMatiere, m.ValeurTriMatiere);
  EXPECT_FALSE(m.EstExtraite);
  EXPECT_EQ(0u, b.Matiere(5).NumeroMetaMatiere);
  EXPECT_EQ(-1, b.Matiere(5).CouleurMatiere);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.Net()).toHex());
}

TEST(NetMatiere, UnknownReferencesAreWarningsAndTheSubjectIsKept) {
  TBaseMatieres b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.Net(), EnteteTable(4, 1) + cArTi + Courant(4, "M", "M", "", 0, 0, 55, 66));
  EXPECT_TRUE(erreur.contains(QString::fromUtf8("Erreur conversion déserialisation TXiMatiere"))) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiMetaMatiere - IDENT = 55")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiDiscipline - IDENT = 66")) << erreur.toStdString();
  ASSERT_EQ(1u, b.Table()->NombreArticles());
  EXPECT_EQ(0u, b.Matiere(4).NumeroMetaMatiere);
  EXPECT_EQ(0u, b.Matiere(4).NumeroDiscipline);
}

TEST(NetMatiere, OlderTimetableLayoutsDecodeTheirFixtures) {
  // Each layout with a discipline: present, the old empty one (none, no
  // error), 0 (none, with an error: the reference is mandatory).
  struct Layout {
    TypeVersion V;
    QByteArray (*Article)(uint32_t ADiscipline);
    int32_t Taille;
  };
  const QString libelle = QString::fromUtf8("Éducation musicale");
  static const QString sLibelle = libelle;
  const Layout layouts[] = {
      {Version(13, 5, 0, 0),
       [](uint32_t d) {
         return u32(4) + ansi(6, "EDMUS") + ansi(32, sLibelle) + u32(0x0000FF00) + u32(99) + u32(d) + u32(77) + u32(12) +
                u8(1) + zeros(3);
       },
       68},
      {Version(14, 0, 50, 0),
       [](uint32_t d) {
         return u32(4) + ansi(6, "EDMUS") + ansi(32, sLibelle) + u32(0x0000FF00) + u32(99) + u32(d) + u32(12) + u8(1) +
                zeros(3);
       },
       64},
      {Version(15, 0, 99, 2),
       [](uint32_t d) {
         return u32(4) + large(6, "EDMUS") + large(30, sLibelle) + u32(0x0000FF00) + u32(99) + u32(d) + u32(12) + u8(1);
       },
       97},
  };
  for (const Layout& l : layouts) {
    for (uint32_t discipline : {cIdentDiscipline, cIdentDisciplineVide, 0u}) {
      SCOPED_TRACE(TypeVersion::EnChaine(l.V, false, 4).toStdString() + " discipline " + std::to_string(discipline));
      TBaseMatieres b(P::PVH_KVO, l.V);
      const QByteArray article = l.Article(discipline);
      ASSERT_EQ(l.Taille, article.size());
      const QString erreur = TBaseTavFichier::ErreurLecture(b.Net(), EnteteTable(4, 1) + article, true);
      EXPECT_EQ(discipline == 0, erreur.contains("Article inexistant TXiDiscipline - IDENT = 0")) << erreur.toStdString();
      const TypeMatiere m = b.Matiere(4);
      EXPECT_EQ("EDMUS", m.Code);
      EXPECT_EQ(libelle, m.Libelle);
      EXPECT_EQ(0x0000FF00, m.CouleurMatiere);
      EXPECT_EQ(12u, m.EffectifParGroupe);
      EXPECT_EQ(discipline == cIdentDiscipline ? b.Discipline : 0u, m.NumeroDiscipline);
      EXPECT_EQ("", m.LibelleLong);
      EXPECT_EQ(0u, m.NumeroMetaMatiere);
    }
  }
}

TEST(NetMatiere, OlderGradeBookLayoutsDecodeTheirFixtures) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    bool LibelleLong;   // kept, or emptied by that version
    const char* Sconet;  // handed to the code converter
  };
  const Cas cas[] = {
      {Version(10, 0, 0, 9),
       u32(4) + ansi(16, "MATHEMATIQUES-1") + ansi(30, "Maths") + ansi(67, "Mathématiques") + u32(cIdentGroupe), false,
       ""},
      {Version(10, 9, 0, 0),
       u32(4) + ansi(16, "MATHEMATIQUES-1") + ansi(30, "Maths") + ansi(67, "Mathématiques") + u32(cIdentGroupe) +
           ansi(6, "061300") + zeros(1),
       true, "061300"},
      {Version(11, 5, 0, 0),
       cArTi + u32(4) + large(16, "MATHEMATIQUES-1") + large(30, "Maths") + large(65, "Mathématiques") +
           u32(cIdentGroupe) + large(6, "061300"),
       true, "061300"},
  };
  EXPECT_EQ(124, cas[0].Article.size());
  EXPECT_EQ(132, cas[1].Article.size());
  EXPECT_EQ(4 + 250, cas[2].Article.size());
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseMatieres b(P::PVH_QUIRANE, c.V);
    TBaseTavFichier::Lire(b.Net(), EnteteTable(4, 1) + c.Article, true);
    const TypeMatiere m = b.Matiere(4);
    const TypeMatiere nouvelle = b.Nouvelle();
    EXPECT_EQ("MATHEMATIQUES-1", m.Code);
    EXPECT_EQ("Maths", m.Libelle);
    EXPECT_EQ(c.LibelleLong ? QString::fromUtf8("Mathématiques") : QString(), m.LibelleLong);
    EXPECT_EQ(b.Groupe, m.NumeroMetaMatiere);
    // what the grade book does not hold stays as a new subject has it
    EXPECT_EQ(nouvelle.CouleurMatiere, m.CouleurMatiere);
    EXPECT_EQ(nouvelle.EffectifParGroupe, m.EffectifParGroupe);
    EXPECT_EQ(0u, m.NumeroDiscipline);
    ASSERT_NE(nullptr, ConvertisseurCodeSconetMatiere(b.FBase));
    EXPECT_EQ(c.Sconet, ConvertisseurCodeSconetMatiere(b.FBase)->GetCode(4));
  }
}

TEST(NetMatiere, AGradeBookSubjectWithoutGroupIsAnErrorOnlyWhereTheGroupIsMandatory) {
  struct Cas {
    TypeVersion V;
    const char* Libelle;
    uint32_t Groupe;
    bool Erreur;
  };
  const Cas cas[] = {
      {Version(10, 9, 0, 0), "Maths", 0, true},
      // the empty subject may have no group
      {Version(10, 9, 0, 0), "", 0, false},
      // the data section of an 11.x file holds subjects without a group
      {Version(11, 5, 0, 0), "Maths", 0, false},
      // a group that does not exist is an error anywhere
      {Version(11, 5, 0, 0), "Maths", 55, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString() + " '" + c.Libelle + "'");
    TBaseMatieres b(P::PVH_QUIRANE, c.V);
    const bool v11 = c.V.NoVersion == 11;
    const QByteArray article =
        v11 ? cArTi + u32(4) + large(16, "") + large(30, c.Libelle) + large(65, "") + u32(c.Groupe) + large(6, "")
            : u32(4) + ansi(16, "") + ansi(30, c.Libelle) + ansi(67, "") + u32(c.Groupe) + ansi(6, "") + zeros(1);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.Net(), EnteteTable(4, 1) + article, true);
    EXPECT_EQ(c.Erreur, erreur.contains("Article inexistant TXiMetaMatiere")) << erreur.toStdString();
    ASSERT_EQ(1u, b.Table()->NombreArticles());
    EXPECT_EQ(0u, b.Matiere(4).NumeroMetaMatiere);
  }
  // an 11.x subject replayed from the command section needs its group
  TBaseMatieres b(P::PVH_QUIRANE, Version(11, 5, 0, 0));
  auto* net = static_cast<TNetMatiereQRNAvant1200*>(b.Net());
  TypeNetMatiereQRNAvant1200 r;
  r.Ident = 4;
  r.Libelle = "Maths";
  for (TypeNetCommande commande : {TypeNetCommande::C, TypeNetCommande::M}) {
    TypeMatiere m = b.Nouvelle();
    const IPtr<IErreur> e = net->DeserialiserArticle(r, m, commande);
    EXPECT_EQ(commande == TypeNetCommande::M, static_cast<bool>(e));
  }
}

TEST(NetMatiere, TheEmptySubjectIsFoundOrCreatedLightGrey) {
  {
    TBaseMatieres b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceMatiereTest>(b.Proxies(), b.Table());
    TBaseTavFichier::Lire(b.Net(), EnteteTable(4, 1) + cArTi + Courant(4, "M", "Maths", "", 0, 0, 0, 0));
    ASSERT_EQ(2u, b.Table()->NombreArticles());
    EXPECT_EQ(QStringList({"Creer '' '' 0 12632256 0"}), s->FAppels);
    const uint32_t vide = b.Table()->NumeroArticleVide();
    ASSERT_NE(0u, vide);
    EXPECT_TRUE(TXiMatiere::EstLArticleVide(b.Table()->Get(vide)));
    EXPECT_EQ(TColor(0xC0C0C0), b.Table()->Get(vide).CouleurMatiere);
    // the next pass finds it
    static_cast<TCustomNetTable*>(b.Net())->GererArticlesInitiaux(false);
    EXPECT_EQ(1, s->FAppels.size());
    EXPECT_EQ(vide, b.Table()->NumeroArticleVide());
  }
  {
    // read from the file: found, nothing created
    TBaseMatieres b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceMatiereTest>(b.Proxies(), b.Table());
    TBaseTavFichier::Lire(b.Net(), EnteteTable(4, 1) + cArTi + Courant(4, "", "", "", 0, 0, 0, 0));
    EXPECT_EQ(b.Table()->IdentEnNumero(4), b.Table()->NumeroArticleVide());
    EXPECT_TRUE(s->FAppels.isEmpty());
  }
  {
    // search only, then a failing service: none, the number left at 0
    TBaseMatieres b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceMatiereTest>(b.Proxies(), b.Table());
    static_cast<TCustomNetTable*>(b.Net())->GererArticlesInitiaux(true);
    s->FLever = true;
    static_cast<TCustomNetTable*>(b.Net())->GererArticlesInitiaux(false);
    EXPECT_EQ(0u, b.Table()->NombreArticles());
    EXPECT_EQ(0u, b.Table()->NumeroArticleVide());
    EXPECT_EQ(1, s->FAppels.size());
  }
}

TEST(NetMatiere, BadInputStopsTheReadingWithAClearError) {
  const QByteArray courant = cArTi + Courant(4, "MATHS", "Maths", "Long", 1, 2, 0, 0);
  struct Cas {
    P Produit;
    TypeVersion V;
    QByteArray Octets;
    const char* Attendu;
  };
  std::vector<Cas> cas = {
      // a count beyond the bytes left, refused before anything is allocated
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(4, 200000000) + courant, "nombre d'articles incorrect"},
      // a string length beyond the bytes
      {P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(4, 1) + cArTi + u32(4) + u32(0x7FFFFFF0) + QByteArray("MATHS"), ""},
      // cut inside an older article
      {P::PVH_KVO, Version(15, 0, 0, 0), EnteteTable(4, 1) + zeros(96), "(décalage ?)"},
      {P::PVH_QUIRANE, Version(11, 5, 0, 0), EnteteTable(4, 1) + cArTi + zeros(249), "article incomplet"},
      {P::PVH_QUIRANE, Version(10, 0, 0, 0), EnteteTable(4, 1) + zeros(123), "(décalage ?)"},
  };
  // the current record cut at the end of each field but the last
  const int32_t taille = int32_t(courant.size());
  for (int32_t fin : {4 + 4, 4 + 4 + 4 + 5, 4 + 4 + 4 + 5 + 4 + 5, 4 + 4 + 4 + 5 + 4 + 5 + 4 + 4, taille - 5, taille - 1})
    cas.push_back({P::PVH_KVO, Version(16, 0, 3, 0), EnteteTable(4, 1) + courant.left(fin), ""});
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Octets.size());
    TBaseMatieres b(c.Produit, c.V);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.Net(), c.Octets, true);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.Attendu))) << erreur.toStdString();
    EXPECT_EQ(0u, b.Table()->NombreArticles());
  }
}

}  // namespace kvotest
