#include <gtest/gtest.h>

#include "core/persistence/NetXi.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// Refuses every deletion from the publisher's "before" event.
class TRefusSuppression : public TObject {
  KVO_CLASS(TRefusSuppression, TObject)

 public:
  int32_t FAppels = 0;
  void Recevoir(TPublisher*, const QStringList& AEvenement, void*) {
    if (AEvenement.value(0) != QStringLiteral("AvantSuppression")) return;
    ++FAppels;
    throw Exception(QStringLiteral("suppression refusée"));
  }
};

}  // namespace

TEST(NetXiCourant, WritesOnTheCurrentArticleGoThroughTheWindow) {
  TBaseStockee b(false);
  TXiTest* t = b.Table();
  const uint32_t un = t->CreerCS(Article(QStringLiteral("Un")));
  ASSERT_TRUE(t->AccederParNumero(un));
  IPtr<IErreur> e;

  // Creer: the window's record becomes a new article, made current; the
  // article the window came from is left as stored.
  t->ArticleCourant() = Article(QStringLiteral("Deux"), 3);
  b.FNetXi->Creer(e);
  ASSERT_FALSE(e);
  const uint32_t deux = t->NumeroArticleCourant();
  ASSERT_NE(deux, un);
  EXPECT_EQ(Nom(t->Get(deux)), QStringLiteral("Deux"));
  EXPECT_EQ(t->Get(deux).Ident, 2u);
  EXPECT_EQ(t->ArticleCourant().Ident, 2u);
  EXPECT_EQ(Nom(t->Get(un)), QStringLiteral("Un"));

  // Modifier: the current article takes the window's record.
  t->ArticleCourant().NumeroClasse = 5;
  b.FNetXi->Modifier(e);
  ASSERT_FALSE(e);
  EXPECT_EQ(t->Get(deux).NumeroClasse, 5u);
  EXPECT_EQ(t->ArticleCourant().NumeroClasse, 5u);

  // Refused (a name already taken): nothing stored, the window shows the
  // current article again, the counter stays.
  t->ArticleCourant().Nom = QStringLiteral("Un");
  b.FNetXi->Modifier(e);
  EXPECT_TRUE(e);
  EXPECT_EQ(Nom(t->Get(deux)), QStringLiteral("Deux"));
  EXPECT_EQ(Nom(t->ArticleCourant()), QStringLiteral("Deux"));
  t->ArticleCourant().Nom = QStringLiteral("Un");
  b.FNetXi->Creer(e);
  EXPECT_TRUE(e);
  EXPECT_EQ(t->CompteurIdent(), 2u);
  EXPECT_EQ(t->NumeroArticleCourant(), deux);
  EXPECT_EQ(t->NombreArticles(), 2u);

  // Detruire: the current article goes.
  b.FNetXi->Detruire(e);
  ASSERT_FALSE(e);
  EXPECT_FALSE(t->Existe(deux));
  EXPECT_EQ(t->NumeroArticleCourant(), 0u);
  // No current article left: refused, nothing else touched.
  b.FNetXi->Detruire(e);
  EXPECT_TRUE(e);
  EXPECT_TRUE(t->Existe(un));
}

TEST(NetXiCourant, ADeletionWhoseBeforeNotificationRaisesStillDeletesThenRaises) {
  TBaseStockee b(true);  // journalising: the deletion writes its command at once
  TXiTest* t = b.Table();
  const uint32_t premier = t->CreerCS(Article(QStringLiteral("Premier")));
  const uint32_t second = t->CreerCS(Article(QStringLiteral("Second")));
  const uint32_t troisieme = t->CreerCS(Article(QStringLiteral("Troisieme")));
  const qint64 taille = b.FFichier->Size();
  Owned<TRefusSuppression> refus(Create<TRefusSuppression>());
  TypeCallbackNotification cb(refus.get(), &TRefusSuppression::Recevoir);
  ASSERT_TRUE(b.FBaseXi->Publisher()->AbonnerXiCS(t, TypeOperation::cNotifGenerique, 0, cb));
  ASSERT_TRUE(t->AccederParNumero(premier));

  // Through the guarded write of the table and straight on the stored table.
  EXPECT_THROW(t->DetruireCS(second), Exception);
  IPtr<IErreur> e;
  EXPECT_THROW(b.FNetXi->DetruireArticle(troisieme, e), Exception);
  EXPECT_FALSE(e);
  EXPECT_EQ(refus->FAppels, 2);
  // Both deletions were done and recorded; the current article is kept.
  EXPECT_FALSE(t->Existe(second));
  EXPECT_FALSE(t->Existe(troisieme));
  EXPECT_EQ(t->NombreArticles(), 1u);
  EXPECT_EQ(t->NumeroArticleCourant(), premier);
  EXPECT_EQ(Nom(t->ArticleCourant()), QStringLiteral("Premier"));
  EXPECT_GT(b.FFichier->Size(), taille);
  b.FBaseXi->Publisher()->DesabonnerXiCS(t, TypeOperation::cNotifGenerique, 0, cb);
}

TEST(NetXiCourant, TheStoredTableKeepsAnEmptyInformationAcrossACopy) {
  TBaseStockee b(false);
  Owned<TAssociationStringObject> infos(Create<TAssociationStringObject>(true, false));
  b.FNetXi->SauverInfos(infos.get());
  TObject* o = infos->GetValeur(QStringLiteral("TEST"));
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->Is<TInfoCustomNetTable>());
  b.FNetXi->RestaurerInfos(infos.get());
}
