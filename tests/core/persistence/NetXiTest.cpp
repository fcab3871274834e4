#include <gtest/gtest.h>

#include "core/persistence/NetXi.h"
#include "core/rtl/Finally.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// The stored article of TypeArticleTest{1, "A", 2, 0, gtAucun}.
const char* const kArticleA = "01000000 0100 4100 00000000000000000000000000000000000000000000 02000000 00000000 00";

QByteArray Ecrire(TCustomNetDonnee* ADonnee) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  ADonnee->SerialiserTout(f.get(), TFSComplet::Instance());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

void Lire(TCustomNetDonnee* ADonnee, const QByteArray& AOctets, bool AAvecExceptions = false) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get(), false, AAvecExceptions));
  ADonnee->DeserialiserTout(f.get(), TFSComplet::Instance());
}

QString Texte(const EResultat& AException) {
  EResultat copie = AException;
  return TexteDuResultat(copie.GetResultat().get());
}

// Records the paths the publisher sends and moves the current article away
// from inside each notification.
class TEcouteur : public TObject {
  KVO_CLASS(TEcouteur, TObject)

 public:
  TXiTest* FTable = nullptr;
  QStringList FEvenements;
  void Recevoir(TPublisher*, const QStringList& AEvenement, void*) {
    FEvenements.append(AEvenement.value(0));
    FTable->AccederParNumero(0);
  }
};

}  // namespace

TEST(NetXi, GuardedWritesGoThroughTheStoredTwinWithoutCommand) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  t->SetCompteurIdent(10);
  IPtr<ITransactionBase> transaction = b.FNetBase->CreerTransaction(false);
  const uint32_t n1 = t->CreerCS(Article(QStringLiteral("Un")));
  const uint32_t n2 = t->CreerCS(Article(QStringLiteral("Deux")));
  EXPECT_EQ(t->Get(n1).Ident, 11u);
  EXPECT_EQ(t->Get(n2).Ident, 12u);
  // A name already taken: refused by the name index, the counter stays.
  EXPECT_THROW((void)t->CreerCS(Article(QStringLiteral("Un"))), EResultat);
  EXPECT_EQ(t->CompteurIdent(), 12u);
  EXPECT_EQ(t->Get(t->CreerCS(Article(QStringLiteral("Trois")))).Ident, 13u);
  TypeArticleTest m = t->Get(n1);
  m.NumeroClasse = 7;
  t->ModifierCS(n1, m);
  EXPECT_EQ(t->Get(n1).NumeroClasse, 7u);
  t->DetruireCS(n2);
  EXPECT_FALSE(t->Existe(n2));
  EXPECT_TRUE(b.FNetBase->GetEstModifiee());
  // The control does not journalise: nothing was built.
  EXPECT_TRUE(CommandesEnAttente(transaction).empty());
  transaction->Commit();
  EXPECT_EQ(b.FFichier->Size(), 0);
}

TEST(NetXi, RefusedWritesAnswerTheirResult) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  const uint32_t n = t->CreerCS(Article(QStringLiteral("Un")));
  EXPECT_NE(0u, t->CreerCS(Article(QStringLiteral("Deux"))));
  TypeArticleTest a = Article(QStringLiteral("Un"));
  uint32_t cree = 0;
  IPtr<IErreur> e;
  b.FNetXi->CreerArticle(&a, cree, e);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->GetEstUneErreur() || e->GetEstAnnulation());
  TypeArticleTest m = t->Get(n);
  m.Nom = QStringLiteral("Deux");
  EXPECT_TRUE(b.FNetXi->ModifierArticle(n, &m).get());
  EXPECT_TRUE(b.FNetXi->DetruireArticle(99u).get());
}

TEST(NetXi, PublisherHearsBeforeAndAfterWithTheCurrentArticleKept) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  const uint32_t premier = t->CreerCS(Article(QStringLiteral("Premier")));
  Owned<TEcouteur> ecouteur(Create<TEcouteur>());
  ecouteur->FTable = t;
  TypeCallbackNotification cb(ecouteur.get(), &TEcouteur::Recevoir);
  ASSERT_TRUE(b.FBaseXi->Publisher()->AbonnerXiCS(t, TypeOperation::cNotifGenerique, 0, cb));
  t->AccederParNumero(premier);
  const uint32_t n = t->CreerCS(Article(QStringLiteral("Autre")));
  EXPECT_EQ(t->NumeroArticleCourant(), premier);
  TypeArticleTest m = t->Get(n);
  m.NumeroClasse = 3;
  t->ModifierCS(n, m);
  t->DetruireCS(n);
  EXPECT_EQ(t->NumeroArticleCourant(), premier);
  EXPECT_EQ(ecouteur->FEvenements,
            (QStringList{"AvantCreation", "ApresCreation", "AvantModification", "ApresModification",
                         "AvantSuppression", "ApresSuppression"}));
  b.FBaseXi->Publisher()->DesabonnerXiCS(t, TypeOperation::cNotifGenerique, 0, cb);
}

TEST(NetXi, DataContentIsByteExactAndReadsBack) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  TypeArticleTest a = Article(QStringLiteral("A"), 2, 0, 1);
  EXPECT_NE(0u, t->CreerArticle(a));
  t->SetCompteurIdent(5);
  const QByteArray attendu = DepuisHex("05000000 01000000 41725469") + DepuisHex(kArticleA);
  EXPECT_EQ(Ecrire(b.FNetXi).toHex(), attendu.toHex());

  TBaseStockee c(false);
  Lire(c.FNetXi, attendu);
  ASSERT_EQ(c.Table()->NombreArticles(), 1u);
  EXPECT_EQ(c.Table()->CompteurIdent(), 5u);
  const TypeArticleTest lu = c.Table()->Get(c.Table()->IdentEnNumero(1));
  EXPECT_EQ(Nom(lu), QStringLiteral("A"));
  EXPECT_EQ(lu.NumeroClasse, 2u);
}

namespace {

// Reference 99 answers a warning when written, 98 an error.
class TNetXiAvertissement : public TNetXiArticleTest {
  KVO_CLASS(TNetXiAvertissement, TNetXiArticleTest)

 public:
  using TNetXiArticleTest::TNetXiArticleTest;
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur, uint32_t ANumero,
                          bool AFlag) override {
    inherited::SerialiserArticle_(AXiArticle, ANetArticle, AErreur, ANumero, AFlag);
    const uint32_t r = static_cast<const TypeArticleTest*>(AXiArticle)->Reference;
    if (r == 99) AErreur = CreerAvertissement(QStringLiteral("référence écrite 0"));
    if (r == 98) AErreur = TErreur::Creer(QStringLiteral("article illisible"));
  }
};

}  // namespace

TEST(NetXi, AnArticleWithWarningsOnlyIsWrittenAndTheWarningReported) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  EXPECT_NE(0u, t->CreerArticle(Article(QStringLiteral("A"), 2, 99, 1)));
  EXPECT_NE(0u, t->CreerArticle(Article(QStringLiteral("B"), 2, 98, 2)));
  TNetXiAvertissement* net =
      Create<TNetXiAvertissement>(b.FNetBase, b.FBaseXi, static_cast<TXiClientServeur_*>(t), QStringLiteral("TEST2"));
  auto fin = Finally([&] { net->Free(); });
  try {
    Ecrire(net);
    FAIL();
  } catch (const EExceptionSerializationNetDonnee& e) {
    EExceptionSerializationNetDonnee copie = e;
    const QString texte = TexteDuResultat(copie.GetResultat().get());
    EXPECT_TRUE(texte.contains(QStringLiteral("référence écrite 0")));
    EXPECT_TRUE(texte.contains(QStringLiteral("article illisible")));
  }
  // written again into a stream we keep: the first article whole, the second "AnEc"
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  try {
    net->SerialiserTout(f.get(), TFSComplet::Instance());
  } catch (const EExceptionSerializationNetDonnee&) {
  }
  const QByteArray octets = static_cast<TMemoryStream*>(f->GetStream())->Bytes();
  ASSERT_EQ(8 + 4 + kTailleArticleTest + 4, octets.size());
  EXPECT_EQ(DepuisHex("41725469"), octets.mid(8, 4));
  EXPECT_EQ(DepuisHex("416E4563"), octets.mid(8 + 4 + kTailleArticleTest, 4));
}

TEST(NetXi, ReadingCases) {
  const QByteArray article = DepuisHex(kArticleA);
  const QByteArray trou(kTailleArticleTest, char(0xFF));
  const QByteArray arti = DepuisHex("41725469"), anec = DepuisHex("416E4563");
  struct Cas {
    const char* nom;
    QByteArray octets;
    uint32_t articles;
    uint32_t compteur;
  };
  // Holes load nothing, an ident above the header's counter raises it.
  const Cas cas[] = {
      {"trou", DepuisHex("00000000 01000000") + arti + trou, 0, 0},
      {"ident au-dessus du compteur", DepuisHex("00000000 01000000") + arti + article, 1, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TBaseStockee b(false);
    Lire(b.FNetXi, c.octets);
    EXPECT_EQ(b.Table()->NombreArticles(), c.articles);
    EXPECT_EQ(b.Table()->CompteurIdent(), c.compteur);
  }
  {
    // "AnEc": skipped, the others still read, the unit fails at the end.
    TBaseStockee b(false);
    try {
      Lire(b.FNetXi, DepuisHex("01000000 02000000") + anec + arti + article);
      FAIL();
    } catch (const EExceptionDeserializationNetDonnee& e) {
      EXPECT_TRUE(Texte(e).contains(QStringLiteral("TEST - Article non écrit"))) << Texte(e).toStdString();
    }
    EXPECT_EQ(b.Table()->NombreArticles(), 1u);
  }
  const struct {
    const char* nom;
    QByteArray octets;
  } fatals[] = {
      {"marqueur XXXX", DepuisHex("00000000 01000000 58585858") + article},
      {"nombre négatif", DepuisHex("00000000 FFFFFFFF")},
      {"nombre au-delà des octets", DepuisHex("00000000 FFFFFF7F") + arti + article},
  };
  for (const auto& f : fatals) {
    SCOPED_TRACE(f.nom);
    TBaseStockee b(false);
    EXPECT_THROW(Lire(b.FNetXi, f.octets), EExceptionLectureFichier);
  }
}

TEST(NetXi, TruncatedDataStopsWithAClearError) {
  const QByteArray complet = DepuisHex("05000000 02000000 41725469") + DepuisHex(kArticleA) + DepuisHex("41725469") +
                             DepuisHex(kArticleA).replace(0, 1, "\x02");
  for (bool exceptions : {false, true})
    for (int taille = 0; taille < complet.size(); ++taille) {
      SCOPED_TRACE(taille);
      TBaseStockee b(false);
      EXPECT_THROW(Lire(b.FNetXi, complet.left(taille), exceptions), EExceptionNet);
    }
}

TEST(NetXi, ReplayOfRecordedChanges) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  QByteArray stocke = DepuisHex(kArticleA);
  IPtr<IErreur> e;
  b.FNetXi->TraiterNetModification(stocke, TypeNetCommande::C, 0, e);
  EXPECT_FALSE(e);
  const uint32_t n = t->IdentEnNumero(1);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->CompteurIdent(), 1u);
  EXPECT_FALSE(b.FNetBase->GetEstModifiee());  // replay marks nothing
  // The same name again: refused by the name index, the error names the table.
  QByteArray double_ = stocke;
  double_[0] = 9;
  b.FNetXi->TraiterNetModification(double_, TypeNetCommande::C, 0, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Impossible de créer un article (TEST) - Erreur = 2"));
  // An unknown ident: nothing, no error.
  b.FNetXi->TraiterNetModification(stocke, TypeNetCommande::M, 77, e);
  EXPECT_FALSE(e);
  b.FNetXi->TraiterNetModification(stocke, TypeNetCommande::S, 77, e);
  EXPECT_FALSE(e);
  QByteArray modifie = stocke;
  modifie[30] = 5;  // class
  b.FNetXi->TraiterNetModification(modifie, TypeNetCommande::M, 1, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(t->Get(n).NumeroClasse, 5u);
  b.FNetXi->TraiterNetModification(QByteArray(), TypeNetCommande::S, 1, e);
  EXPECT_FALSE(e);
  EXPECT_EQ(t->NombreArticles(), 0u);
}
