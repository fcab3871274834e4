// The stored school-path tables: activities outside teaching in their three
// layouts, orientation opinions, history classes and planned classes (their
// level reference both ways, their older raw records), and the built-in
// empty planned class and example opinions through test services.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_AHE.h"
#include "data/stored/shared/NetTableTav_AvisOrientation.h"
#include "data/stored/shared/NetTableTav_ClasseHistorique.h"
#include "data/stored/shared/NetTableTav_ClassePrev.h"
#include "data/stored/shared/ServiceTav_AvisOrientation.h"
#include "data/stored/shared/ServiceTav_ClassePrev.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneAHE = 7, cLigneAvisOrientation = 11, cLigneClassePrev = 15, cLigneClasseHistorique = 81;

// A field-by-field string: u32 count then UTF-8 (16) or cp1252 (14, 15).
QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}

const TypeAHE& AHE(TBaseTavFichier& b, uint32_t AIdent) {
  TXiAHE* t = b.FBaseXi->FAHE;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypeClassePrev& ClassePrev(TBaseTavFichier& b, uint32_t AIdent) {
  TXiClassePrev* t = b.FBaseXi->FClassePrev;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// A level of ident 12 in the base's level table.
uint32_t NiveauDouze(TBaseTavFichier& b) {
  TypeNiveau n{};
  n.Ident = 12;
  n.Libelle = QStringLiteral("Seconde");
  return b.FBaseXi->FNiveau->CreerArticle(n);
}

}  // namespace

// --- AHE

TEST(NetAHE, TheCurrentLayoutReadsAndWritesBackByteForByte) {
  const QByteArray article =
      u32(4) + large(4, "AB12") + large(10, "Lib") + large(40, QString::fromUtf8("Libellé long")) + u8(1) + u8(1);
  ASSERT_EQ(120, article.size());
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QByteArray fichier = EnteteTable(4, 1) + cArTi + article;
  TBaseTavFichier::Lire(b.NetXi(cLigneAHE), fichier);
  EXPECT_EQ("AB12", AHE(b, 4).Code.EnChaine());
  EXPECT_EQ(QString::fromUtf8("Libellé long"), AHE(b, 4).LibelleLong.EnChaine());
  EXPECT_EQ(TypeGenreAHE::Academie, AHE(b, 4).Genre);
  EXPECT_TRUE(AHE(b, 4).DepuisVUV);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneAHE)).toHex());
}

TEST(NetAHE, OlderTimetableLayoutsDecodeTheirFixtures) {
  const QString libelleLong = QString::fromUtf8("Activité périscolaire");
  const QByteArray avant1302 =
      u32(4) + ansi(3, "ABC") + ansi(10, "Club") + ansi(40, libelleLong) + u8(0) + u8(1) + zeros(2);
  const QByteArray avant1500 =
      u32(4) + ansi(4, "ABCD") + ansi(10, "Club") + ansi(40, libelleLong) + u8(0) + u8(1) + zeros(1);
  const QByteArray courant = u32(4) + large(4, "ABCD") + large(10, "Club") + large(40, libelleLong) + u8(0) + u8(1);
  ASSERT_EQ(64, avant1302.size());
  ASSERT_EQ(64, avant1500.size());
  struct Cas {
    TypeVersion V;
    QByteArray Article;
    const char* Code;
  };
  const Cas cas[] = {{Version(13, 0, 1, 9), avant1302, "ABC"},
                     {Version(13, 0, 2, 0), avant1500, "ABCD"},
                     {Version(14, 0, 98, 7), avant1500, "ABCD"},
                     {Version(14, 0, 99, 0), courant, "ABCD"},
                     {Version(15, 5, 0, 0), courant, "ABCD"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TBaseTavFichier::Lire(b.NetXi(cLigneAHE), EnteteTable(4, 1) + c.Article, true);
    EXPECT_EQ(QString::fromUtf8(c.Code), AHE(b, 4).Code.EnChaine());
    EXPECT_EQ("Club", AHE(b, 4).Libelle.EnChaine());
    EXPECT_EQ(libelleLong, AHE(b, 4).LibelleLong.EnChaine());
    EXPECT_EQ(TypeGenreAHE::Etablissement, AHE(b, 4).Genre);
    EXPECT_TRUE(AHE(b, 4).DepuisVUV);
  }
  // a grade-book file of any version reads the current record
  TBaseTavFichier q(P::PVH_QUIRANE, Version(10, 0, 0, 0));
  EXPECT_TRUE(TBaseTavFichier::ErreurLecture(q.NetXi(cLigneAHE), EnteteTable(4, 1) + avant1500, true).contains("décalage"));
}

// --- orientation opinions and history classes

TEST(NetAvisOrientationEtClasseHistorique, BothReadAndWriteTheirTwoFields) {
  for (int32_t ligne : {cLigneAvisOrientation, cLigneClasseHistorique}) {
    SCOPED_TRACE(ligne);
    const QString texte = QString::fromUtf8("Réservé");
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    const QByteArray fichier = EnteteTable(8, 2) + cArTi + u32(2) + chaine(texte) + cArTi + u32(8) + chaine("");
    TBaseTavFichier::Lire(b.NetXi(ligne), fichier);
    EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(ligne)).toHex());
    // a 15 file: cp1252, no marker
    TBaseTavFichier c(P::PVH_KVO, Version(15, 0, 2, 0));
    TBaseTavFichier::Lire(c.NetXi(ligne), EnteteTable(2, 1) + u32(2) + chaine(texte, true), true);
    if (ligne == cLigneAvisOrientation) {
      EXPECT_EQ(2u, b.FBaseXi->FAvisOrientation->NombreArticles());
      EXPECT_EQ(texte, c.FBaseXi->FAvisOrientation->Get(c.FBaseXi->FAvisOrientation->IdentEnNumero(2)).Libelle);
    } else {
      EXPECT_EQ(2u, b.FBaseXi->FClasseHistorique->NombreArticles());
      EXPECT_EQ(texte, c.FBaseXi->FClasseHistorique->Get(c.FBaseXi->FClasseHistorique->IdentEnNumero(2)).Nom);
    }
  }
}

TEST(NetAvisOrientationEtClasseHistorique, AStringCountBeyondTheBytesLeftIsRefused) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(
      b.NetXi(cLigneClasseHistorique), EnteteTable(2, 1) + cArTi + u32(2) + u32(0x7FFFFFF0) + QByteArray("abc"));
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_EQ(0u, b.FBaseXi->FClasseHistorique->NombreArticles());
}

// --- planned classes

TEST(NetClassePrev, TheLevelIsAnOptionalReferenceBothWays) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const uint32_t niveau = NiveauDouze(b);
  const QByteArray fichier = EnteteTable(3, 2) + cArTi + u32(2) + chaine("2nde A") + u32(12) + cArTi + u32(3) +
                             chaine("2nde B") + u32(0);
  TBaseTavFichier::Lire(b.NetXi(cLigneClassePrev), fichier);
  EXPECT_EQ(niveau, ClassePrev(b, 2).NumeroNiveau);
  EXPECT_EQ(0u, ClassePrev(b, 3).NumeroNiveau);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneClassePrev)).toHex());

  // an unknown level: number 0 and a warning, the article read all the same
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  NiveauDouze(c);
  const QString erreur = TBaseTavFichier::ErreurLecture(
      c.NetXi(cLigneClassePrev), EnteteTable(3, 1) + cArTi + u32(2) + chaine("2nde A") + u32(99));
  EXPECT_TRUE(erreur.contains("Erreur conversion déserialisation TXiClassePrev")) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains("Article inexistant TXiNiveau - IDENT = 99")) << erreur.toStdString();
  ASSERT_EQ(1u, c.FBaseXi->FClassePrev->NombreArticles());
  EXPECT_EQ(0u, ClassePrev(c, 2).NumeroNiveau);

  // writing a level number the table does not hold stores ident 0 with an error
  TypeClassePrev p = ClassePrev(c, 2);
  p.NumeroNiveau = 77;
  c.FBaseXi->FClassePrev->ModifierArticle(c.FBaseXi->FClassePrev->IdentEnNumero(2), p);
  try {
    TBaseTavFichier::Ecrire(c.NetXi(cLigneClassePrev));
    ADD_FAILURE() << "no error";
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    const QString texte = TexteDuResultat(copie.GetResultat().get());
    EXPECT_TRUE(texte.contains("Erreur conversion sérialisation TXiClassePrev")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Article inexistant TXiNiveau - Numero = 77")) << texte.toStdString();
  }
}

TEST(NetClassePrev, OlderTimetableLayoutsDecodeTheirFixtures) {
  struct Cas {
    TypeVersion V;
    QByteArray Article;
  };
  const QString nom = QString::fromUtf8("Term. spé");
  const Cas cas[] = {{Version(14, 0, 5, 0), u32(2) + ansi(19, nom) + u32(12)},
                     {Version(14, 0, 99, 0), u32(2) + large(16, nom) + u32(12)},
                     {Version(15, 5, 0, 0), u32(2) + large(16, nom) + u32(12)},
                     {Version(16, 0, 0, 0), cArTi + u32(2) + chaine(nom) + u32(12)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    const uint32_t niveau = NiveauDouze(b);
    const bool ansi = c.V.NoVersion < 16;
    TBaseTavFichier::Lire(b.NetXi(cLigneClassePrev), EnteteTable(2, 1) + c.Article, ansi);
    EXPECT_EQ(nom, ClassePrev(b, 2).Nom);
    EXPECT_EQ(niveau, ClassePrev(b, 2).NumeroNiveau);
  }
  EXPECT_EQ(28, cas[0].Article.size());
  EXPECT_EQ(42, cas[1].Article.size());
}

// --- every table of the school path

TEST(NetScolarite, EachFileTakesItsReaderAndNoTableCarriesACreationVersion) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {{cLigneAHE, Version(13, 0, 1, 9), "TNetAHEKVOAvant1302"},
                     {cLigneAHE, Version(13, 0, 2, 0), "TNetAHEKVOAvant1500"},
                     {cLigneAHE, Version(14, 0, 99, 0), "TNetAHE"},
                     {cLigneClassePrev, Version(14, 0, 98, 9), "TNetClassePrevKVOAvant1500"},
                     {cLigneClassePrev, Version(15, 9, 0, 0), "TNetClassePrevKVOAvant1600"},
                     {cLigneClassePrev, Version(16, 0, 0, 0), "TNetClassePrev"},
                     {cLigneAvisOrientation, Version(13, 0, 0, 0), "TNetAvisOrientation"},
                     {cLigneClasseHistorique, Version(13, 0, 0, 0), "TNetClasseHistorique"}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(P::PVH_KVO, c.V);
    TNetXi* net = b.NetXi(c.Ligne);
    ASSERT_TRUE(net) << c.Classe;
    EXPECT_EQ(c.Classe, net->ClassName()) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
    EXPECT_EQ(0u, net->VersionCreation().NoVersion) << c.Classe;
  }
}

TEST(NetScolarite, EveryLayoutCutInsideAnArticleOrOverCountedStopsTheReading) {
  struct Cas {
    int32_t Ligne;
    TypeVersion V;
    QByteArray Article;
  };
  const Cas cas[] = {
      {cLigneAHE, Version(13, 0, 1, 0), u32(4) + ansi(3, "A") + ansi(10, "B") + ansi(40, "C") + zeros(4)},
      {cLigneAHE, Version(14, 0, 0, 0), u32(4) + ansi(4, "A") + ansi(10, "B") + ansi(40, "C") + zeros(3)},
      {cLigneAHE, Version(16, 0, 3, 0), cArTi + u32(4) + large(4, "A") + large(10, "B") + large(40, "C") + zeros(2)},
      {cLigneClassePrev, Version(14, 0, 5, 0), u32(2) + ansi(19, "2nde") + u32(0)},
      {cLigneClassePrev, Version(15, 0, 0, 0), u32(2) + large(16, "2nde") + u32(0)},
      {cLigneClassePrev, Version(16, 0, 3, 0), cArTi + u32(2) + chaine("2nde") + u32(0)},
      {cLigneAvisOrientation, Version(16, 0, 3, 0), cArTi + u32(2) + chaine("Favorable")},
      {cLigneClasseHistorique, Version(16, 0, 3, 0), cArTi + u32(2) + chaine("3e B")}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Ligne);
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    const bool ansi = c.V.NoVersion < 16;
    for (const QByteArray& octets : {EnteteTable(4, 1) + c.Article.left(c.Article.size() - 1),
                                     EnteteTable(4, 1000000) + c.Article}) {
      TBaseTavFichier b(P::PVH_KVO, c.V);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Ligne), octets, ansi).isEmpty());
      EXPECT_EQ(0u, b.NetXi(c.Ligne)->Xi()->NombreArticles());
    }
  }
}

// --- built-in and example articles

namespace {

class TServiceClassePrevTest : public TServiceTavTest<TXiClassePrev>, public IServiceClassePrev {
  KVO_CLASS(TServiceClassePrevTest, TServiceTavTest<TXiClassePrev>)
  KVO_IMPLEMENTS(IServiceClassePrev)

 public:
  using TInterface = IServiceClassePrev;
  using TServiceTavTest<TXiClassePrev>::TServiceTavTest;

  void Creer(const QString& ANom, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer '%1'").arg(ANom));
    TypeClassePrev c{};
    FTable->InitialiserArticle(c);
    c.Nom = ANom;
    ANumeroCree = FTable->CreerCS(c);
  }
  void CreerSurModele(TypeClassePrev&, uint32_t&) override { Appel(QStringLiteral("CreerSurModele")); }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  void ModifierNom(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierNom")); }
  void ModifierNiveau(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierNiveau")); }
  IPtr<IResultat> ModifierNiveauTableau(const TCardinalDynArray&, uint32_t, TypeOptionOperationTableau) override {
    Appel(QStringLiteral("ModifierNiveauTableau"));
    return nullptr;
  }
  void CreerAPartirDesClasses() override { Appel(QStringLiteral("CreerAPartirDesClasses")); }

 protected:
  ~TServiceClassePrevTest() override = default;
};

class TServiceAvisOrientationTest : public TServiceTavTest<TXiAvisOrientation>, public IServiceAvisOrientation {
  KVO_CLASS(TServiceAvisOrientationTest, TServiceTavTest<TXiAvisOrientation>)
  KVO_IMPLEMENTS(IServiceAvisOrientation)

 public:
  using TInterface = IServiceAvisOrientation;
  using TServiceTavTest<TXiAvisOrientation>::TServiceTavTest;

  IPtr<IResultat> Creer(QString ALibelle, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    TypeAvisOrientation a{};
    FTable->InitialiserArticle(a);
    a.Libelle = ALibelle;
    ANumeroCree = FTable->CreerCS(a);
    return nullptr;
  }
  IPtr<IResultat> CreerSurModele(TypeAvisOrientation&, uint32_t&) override { return Autre("CreerSurModele"); }
  IPtr<IResultat> ModifierLibelle(uint32_t, QString) override { return Autre("ModifierLibelle"); }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceAvisOrientationTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

void Gerer(TBaseTavFichier& b, int32_t ALigne, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(ALigne))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetClassePrev, TheEmptyPlannedClassIsFoundOrCreatedAndItsNumberKept) {
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceClassePrevTest>(b.Proxies(), b.FBaseXi->FClassePrev);
    Gerer(b, cLigneClassePrev, false);
    ASSERT_EQ(1u, b.FBaseXi->FClassePrev->NombreArticles());
    const uint32_t vide = b.FBaseXi->FClassePrev->NumeroArticleVide();
    ASSERT_NE(0u, vide);
    EXPECT_TRUE(b.FBaseXi->FClassePrev->Get(vide).Nom.isEmpty());
    Gerer(b, cLigneClassePrev, true);   // found, search only
    EXPECT_EQ(vide, b.FBaseXi->FClassePrev->NumeroArticleVide());
    EXPECT_EQ(QStringList{"Creer ''"}, s->FAppels);
  }
  {
    // read from the file: adopted, nothing created
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceClassePrevTest>(b.Proxies(), b.FBaseXi->FClassePrev);
    TBaseTavFichier::Lire(b.NetXi(cLigneClassePrev), EnteteTable(5, 1) + cArTi + u32(5) + chaine("") + u32(0));
    Gerer(b, cLigneClassePrev, false);
    EXPECT_EQ(b.FBaseXi->FClassePrev->IdentEnNumero(5), b.FBaseXi->FClassePrev->NumeroArticleVide());
    EXPECT_TRUE(s->FAppels.isEmpty());
  }
  for (bool lever : {false, true}) {
    // read-only opening, or a service that fails: none, 0
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = EnregistrerServiceTest<TServiceClassePrevTest>(b.Proxies(), b.FBaseXi->FClassePrev);
    s->FLever = lever;
    b.FBaseXi->FClassePrev->SetNumeroArticleVide(9);
    Gerer(b, cLigneClassePrev, !lever);
    EXPECT_EQ(0u, b.FBaseXi->FClassePrev->NombreArticles());
    EXPECT_EQ(0u, b.FBaseXi->FClassePrev->NumeroArticleVide());
  }
}

TEST(NetAvisOrientation, MissingExampleOpinionsAreCreatedAgainAtEachModifiableOpening) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  TXiAvisOrientation* t = b.FBaseXi->FAvisOrientation;
  auto* s = EnregistrerServiceTest<TServiceAvisOrientationTest>(b.Proxies(), t);
  // one opinion read, renamed by the user from "Réservé"
  TBaseTavFichier::Lire(b.NetXi(cLigneAvisOrientation), EnteteTable(1, 1) + cArTi + u32(1) + chaine("Réservé (!)"));
  Gerer(b, cLigneAvisOrientation, false);
  const QStringList attendus{"Très favorable", "Favorable", "Doit faire ses preuves", "Réservé", "Très réservé",
                             "Défavorable"};
  QStringList appels;
  for (const QString& l : attendus) appels << QStringLiteral("Creer ") + l;
  EXPECT_EQ(appels, s->FAppels);
  EXPECT_EQ(7u, t->NombreArticles());
  // deleted by the user: back at the next opening; search-only openings create nothing
  t->DetruireCS(t->NumeroArticleDeLibelle("Favorable"));
  Gerer(b, cLigneAvisOrientation, true);
  EXPECT_EQ(6u, t->NombreArticles());
  Gerer(b, cLigneAvisOrientation, false);
  EXPECT_NE(0u, t->NumeroArticleDeLibelle("Favorable"));
  EXPECT_EQ(7, s->FAppels.size());
  // a failing service is swallowed, one call per missing label
  t->DetruireCS(t->NumeroArticleDeLibelle("Favorable"));
  t->DetruireCS(t->NumeroArticleDeLibelle("Défavorable"));
  s->FLever = true;
  Gerer(b, cLigneAvisOrientation, false);
  EXPECT_EQ(9, s->FAppels.size());
  EXPECT_EQ(5u, t->NombreArticles());
}

}  // namespace kvotest
