#include <gtest/gtest.h>

#include "core/persistence/NetParametresBase.h"
#include "tests/core/persistence/NetXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

QByteArray Ecrire(TNetParametresBase* AParametres) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  AParametres->Ecrire(f.get());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

void Lire(TNetParametresBase* AParametres, const QByteArray& AOctets) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  AParametres->Lire(f.get());
}

QString MessageLecture(TNetParametresBase* AParametres, const QByteArray& AOctets) {
  try {
    Lire(AParametres, AOctets);
  } catch (const EExceptionLectureFichier& e) {
    return e.Message();
  }
  return QString();
}

// "TESTPARAM", 7, the guard, "x".
const char* const kBloc = "09000000 54455354504152414D 07000000 ABCDEFFF 01000000 78";

}  // namespace

TEST(NetParametresBase, LocalChangesMarkTheLoadedSessionOnly) {
  TBaseStockee b(false);
  b.FNetBase->DesactiverEtatBase(TypeEtatBase::ebBaseChargee);
  EXPECT_TRUE(b.FNetParametres->GestionLocale());
  EXPECT_FALSE(b.FNetBase->GetEstModifiee());
  b.FNetBase->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
  b.FParametres->SetValeur(3);
  EXPECT_TRUE(b.FNetBase->GetEstModifiee());
  EXPECT_EQ(b.FFichier->Size(), 0);
  TBaseStockee j(true);
  EXPECT_FALSE(j.FNetParametres->GestionLocale());
}

TEST(NetParametresBase, RollbackRestoresTheStateBeforeTheFirstChange) {
  TBaseStockee b(false);
  b.FParametres->SetValeur(1);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  b.FParametres->SetValeur(2);
  b.FParametres->SetValeur(3);
  t->Rollback();
  EXPECT_EQ(b.FParametres->FValeur, 1u);

  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> interne = b.FNetBase->CreerTransaction(false);
  b.FParametres->SetValeur(4);
  interne->Commit();
  b.FParametres->SetValeur(5);
  externe->Rollback();
  EXPECT_EQ(b.FParametres->FValeur, 1u);
}

TEST(NetParametresBase, BlockIsByteExactAndReadBackStrictly) {
  TBaseStockee b(false);
  b.FParametres->FValeur = 7;
  b.FParametres->FTexte = QStringLiteral("x");
  const QByteArray bloc = DepuisHex(kBloc);
  EXPECT_EQ(Ecrire(b.FNetParametres).toHex(), bloc.toHex());
  b.FParametres->FValeur = 0;
  Lire(b.FNetParametres, bloc);
  EXPECT_EQ(b.FParametres->FValeur, 7u);
  // The name is compared ignoring case.
  EXPECT_EQ(MessageLecture(b.FNetParametres, QByteArray(bloc).replace(4, 4, "test")), QString());
  EXPECT_EQ(MessageLecture(b.FNetParametres, QByteArray(bloc).replace(4, 4, "TOTO")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int bit = 0; bit < 32; ++bit) {
    QByteArray o = bloc;
    o[17 + bit / 8] = char(uint8_t(o[17 + bit / 8]) ^ (1u << (bit % 8)));
    EXPECT_EQ(MessageLecture(b.FNetParametres, o), QStringLiteral("Canary non vérifié (décalage ?)")) << bit;
  }
  for (int taille = 0; taille < bloc.size(); ++taille)
    EXPECT_THROW(Lire(b.FNetParametres, bloc.left(taille)), EExceptionLectureFichier) << taille;
}

TEST(NetParametresBase, HolderRegistersByNameAndIgnoresUnknownBlocks) {
  TBaseStockee b(false);
  auto* unite = static_cast<TNetDonneeParametresBase*>(b.FNetBase->NetDonnee(QStringLiteral("PARAMBASE")));
  ASSERT_TRUE(unite);
  EXPECT_EQ(unite->Dictionnaire()->GetParametre(QStringLiteral("TESTPARAM")), b.FNetParametres);
  EXPECT_EQ(unite->Dictionnaire()->GetParametre(QStringLiteral("testparam")), nullptr);
  TNetParametresBase* autre = Create<TNetParametresBase>(b.FNetBase, QStringLiteral("TESTPARAM"), nullptr);
  EXPECT_THROW(unite->AjouterNetParametresBase(autre), EListError);
  autre->Free();
  Owned<TCommandeModificationParametreBase> c(Create<TCommandeModificationParametreBase>(
      unite, nullptr, TCustomParametres{}, 1u, QStringLiteral("INCONNU")));
  c->SetEstTemporaire(false);
  IPtr<IErreur> e;
  unite->TraiterCommandeModification(c.get(), e);
  EXPECT_FALSE(e);
}
