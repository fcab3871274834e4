#include <gtest/gtest.h>

#include "core/persistence/CommandeModification.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

const char* const kArticleA = "01000000 0100 4100 00000000000000000000000000000000000000000000 02000000 00000000 00";

// The CMD record of the creation of article A in "TEST".
QByteArray CommandeCreationA() {
  return DepuisHex("03000000 434D44 45000000 02000000 4D41 04000000 54455354 00000000 2F000000 01000000 27000000") +
         DepuisHex(kArticleA);
}

Owned<TBinaryFormatter> Lecteur(const QByteArray& AOctets, TBaseStockee& ABase, Owned<TMemoryStream>& AFlux) {
  AFlux.reset(Create<TMemoryStream>());
  AFlux->WriteBuffer(AOctets.constData(), AOctets.size());
  AFlux->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(AFlux.get()));
  f->SetContexte(ABase.FContexte.get());
  return f;
}

void Rejouer(const QByteArray& AOctets, TBaseStockee& ABase, TFormatSerialisation AFormat = TFSFichierCommandes::Instance()) {
  Owned<TMemoryStream> flux;
  Owned<TBinaryFormatter> f = Lecteur(AOctets, ABase, flux);
  IPtr<IErreur> erreur;
  RejouerCommandes(f.get(), AFormat, QStringLiteral("base.kvo"), erreur);
  ASSERT_FALSE(erreur) << erreur->GetStrMessage().toStdString();
}

}  // namespace

TEST(CommandeModification, ArticleCommandIsByteExactAndReplays) {
  TBaseStockee b(true);
  EXPECT_NE(0u, b.Table()->CreerCS(Article(QStringLiteral("A"), 2, 0)));
  // No open level: written at once.
  EXPECT_EQ(b.FFichier->Bytes().toHex(), CommandeCreationA().toHex());

  TBaseStockee c(false);
  Rejouer(b.FFichier->Bytes(), c);
  const uint32_t n = c.Table()->IdentEnNumero(1);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Nom(c.Table()->Get(n)), QStringLiteral("A"));
  EXPECT_EQ(c.Table()->CompteurIdent(), 1u);
}

TEST(CommandeModification, CommandsQueuePerLevelAndReachTheFileAtTheOutermostCommit) {
  TBaseStockee b(true);
  TXiTest* t = b.Table();
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  const uint32_t un = t->CreerCS(Article(QStringLiteral("Un")));
  const uint32_t deux = t->CreerCS(Article(QStringLiteral("Deux")));
  IPtr<ITransactionBase> interne = b.FNetBase->CreerTransaction(false);
  TypeArticleTest m = t->Get(un);
  m.NumeroClasse = 4;
  t->ModifierCS(un, m);
  EXPECT_EQ(CommandesEnAttente(interne).size(), 1u);
  interne->Commit();
  EXPECT_EQ(CommandesEnAttente(externe).size(), 3u);
  IPtr<ITransactionBase> annulee = b.FNetBase->CreerTransaction(false);
  TypeArticleTest m2 = t->Get(deux);
  m2.NumeroClasse = 9;
  t->ModifierCS(deux, m2);
  annulee->Rollback();  // the modification's command goes with it
  EXPECT_EQ(CommandesEnAttente(externe).size(), 3u);
  EXPECT_EQ(b.FFichier->Size(), 0);
  t->DetruireCS(deux);  // the command carries the article as it was
  externe->Commit();
  EXPECT_GT(b.FFichier->Size(), 0);

  TBaseStockee c(false);
  Rejouer(b.FFichier->Bytes(), c);
  ASSERT_EQ(c.Table()->NombreArticles(), 1u);
  const TypeArticleTest lu = c.Table()->Get(c.Table()->IdentEnNumero(t->Get(un).Ident));
  EXPECT_EQ(lu.NumeroClasse, 4u);
  EXPECT_EQ(c.Table()->IdentEnNumero(2), 0u);
}

TEST(CommandeModification, SettingsCommandTravelsAsMPAndReplays) {
  TBaseStockee b(true);
  b.FParametres->SetValeur(5);
  const QByteArray octets = b.FFichier->Bytes();
  EXPECT_TRUE(octets.toHex().startsWith(
      DepuisHex("03000000 434D44").toHex()));
  EXPECT_TRUE(octets.mid(11).toHex().startsWith(
      DepuisHex("02000000 4D50 09000000 504152414D42415345 09000000 54455354504152414D 01000000 01000000 "
                "06000000 56616C657572")
          .toHex()));
  TBaseStockee c(false);
  Rejouer(octets, c);
  EXPECT_EQ(c.FParametres->FValeur, 5u);
}

TEST(CommandeModification, OlderFormatsAreReadOnly) {
  TBaseStockee b(true);
  Owned<TCommandeModificationArticle> c(Create<TCommandeModificationArticle>(b.FNetXi, nullptr, 0u, TypeNetCommande::C));
  c->SetEstTemporaire(false);
  for (TFormatSerialisation format :
       {TFSFichierCommandesPlusFormat::Instance(), TFSFichierCommandesAvantArticleNetXiSerialise::Instance()}) {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
    try {
      EcrireEnregistrementCommande(f.get(), c.get(), format);
      FAIL();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("L'écriture dans un ancien format n'est pas supportée"));
    }
  }
  // The older article part: no length, the content inline.
  TBaseStockee r(false);
  Rejouer(DepuisHex("03000000 434D44 46000000 02000000 4D41 00000000 01 04000000 54455354 00000000 01000000 27000000") +
              DepuisHex(kArticleA),
          r, TFSFichierCommandesPlusFormat::Instance());
  EXPECT_EQ(r.Table()->NombreArticles(), 1u);
}

TEST(CommandeModification, BadRecordsStopWithAClearError) {
  const QByteArray complet = CommandeCreationA();
  for (int taille = 0; taille < complet.size(); ++taille) {
    SCOPED_TRACE(taille);
    TBaseStockee b(false);
    Owned<TMemoryStream> flux;
    Owned<TBinaryFormatter> f = Lecteur(complet.left(taille), b, flux);
    EXPECT_THROW(LireEnregistrementCommande(f.get(), TFSFichierCommandes::Instance(), "x"), EExceptionLectureStream);
  }
  QByteArray enorme = complet;
  enorme.replace(29, 4, DepuisHex("FFFFFF7F"));  // the article stream's count
  QByteArray negatif = complet;
  negatif.replace(7, 4, DepuisHex("FFFFFFFF"));  // the record's size
  QByteArray inconnue = complet;
  inconnue.replace(21, 4, QByteArray("ABCD"));   // a unit the base does not have
  TBaseStockee b(false);
  for (const QByteArray& o : {enorme, negatif}) {
    Owned<TMemoryStream> flux;
    Owned<TBinaryFormatter> f = Lecteur(o, b, flux);
    try {
      LireEnregistrementCommande(f.get(), TFSFichierCommandes::Instance(), "base.kvo")->Free();
      FAIL();
    } catch (const EExceptionLectureStream& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("LireCommande base.kvo : Erreur chargement"));
    }
  }
  Owned<TMemoryStream> flux;
  Owned<TBinaryFormatter> f = Lecteur(inconnue, b, flux);
  EXPECT_THROW(LireEnregistrementCommande(f.get(), TFSFichierCommandes::Instance(), "x"), EListError);
}
