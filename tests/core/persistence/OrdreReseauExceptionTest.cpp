#include <gtest/gtest.h>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/OrdreReseau.h"

namespace kvo {
namespace {

// An order whose parameter 1 is an object and parameter 2 a number.
class TOrdreAvecException : public TOrdreReseau {
  KVO_CLASS_ORDRE_RESEAU(TOrdreAvecException, TOrdreReseau)
  KVO_PUBLISHED(KVO_PROPERTY(TObject*, Incident), KVO_PROPERTY(uint32_t, Ident))

 public:
  explicit TOrdreAvecException(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  void TraiterOrdre(IPtr<IResultat>& AResultat) override { AResultat = nullptr; }
};

TEST(OrdreReseauExceptionTest, TheOrderKeepsItsOwnCopyOfTheException) {
  Owned<TOrdreAvecException> o(Create<TOrdreAvecException>());
  EXPECT_EQ(o->GetValeurParametreExceptionSerialisable(1), nullptr);
  {
    EExceptionLectureFichier e(QStringLiteral("Canary non vérifié (décalage ?)"));
    o->SetValeurParametreExceptionSerialisable(1, &e);
  }
  const EExceptionSerialisable* lue = o->GetValeurParametreExceptionSerialisable(1);
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(lue->ClassName(), QStringLiteral("EExceptionLectureFichier"));
  EXPECT_EQ(lue->Message(), QStringLiteral("Canary non vérifié (décalage ?)"));
  // Replacing and clearing free the former copies (the sanitiser checks).
  EExceptionEcritureFichier autre(QStringLiteral("autre"));
  o->SetValeurParametreExceptionSerialisable(1, &autre);
  EXPECT_EQ(o->GetValeurParametreExceptionSerialisable(1)->ClassName(), QStringLiteral("EExceptionEcritureFichier"));
  o->SetValeurParametreExceptionSerialisable(1, nullptr);
  EXPECT_EQ(o->GetValeurParametreExceptionSerialisable(1), nullptr);
  // An object parameter given back to the caller's object is not freed by the order.
  Owned<TObject> libre(Create<TObject>());
  o->SetValeurParametreObject(1, libre.get());
  o->SetValeurParametreObject(1, nullptr);
}

TEST(OrdreReseauExceptionTest, AnotherClassOrKindIsACastError) {
  Owned<TOrdreAvecException> o(Create<TOrdreAvecException>());
  Owned<TObject> objet(Create<TObject>());
  o->SetValeurParametreObject(1, objet.get());
  EXPECT_THROW(o->GetValeurParametreExceptionSerialisable(1), EInvalidCast);
  o->SetValeurParametreObject(1, nullptr);
  // Parameter 2 is a number, parameter 0 the result: neither holds objects.
  EXPECT_THROW(o->GetValeurParametreExceptionSerialisable(2), EInvalidCast);
  EExceptionNet e(QStringLiteral("x"));
  EXPECT_THROW(o->SetValeurParametreExceptionSerialisable(2, &e), EInvalidCast);
  EXPECT_THROW(o->GetValeurParametreExceptionSerialisable(0), EInvalidCast);
}

TEST(OrdreReseauExceptionTest, TheExceptionTravelsWithTheRequestAsItsOwnClass) {
  DeclarerMetaInfoClasse(&TOrdreAvecException::StaticClass());
  Owned<TOrdreAvecException> o(Create<TOrdreAvecException>());
  EExceptionArretServeurNecessaire e(QStringLiteral("TentativeReconnexion en échec"));
  o->SetValeurParametreExceptionSerialisable(1, &e);
  o->SetValeurParametreCardinal(2, 7);
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get(), false, true));
  f->SerialiserObjet(o.get(), TFSModeRequete::Instance());
  flux->SetPosition(0);
  Owned<TOrdreAvecException> copie(static_cast<TOrdreAvecException*>(
      f->DeserialiserObjet(TFSModeRequete::Instance(), &TOrdreAvecException::StaticClass())));
  ASSERT_TRUE(copie);
  const EExceptionSerialisable* lue = copie->GetValeurParametreExceptionSerialisable(1);
  ASSERT_NE(lue, nullptr);
  EXPECT_NE(dynamic_cast<const EExceptionArretServeurNecessaire*>(lue), nullptr);
  EXPECT_EQ(lue->Message(), QStringLiteral("TentativeReconnexion en échec"));
  EXPECT_EQ(copie->GetValeurParametreCardinal(2), 7u);
  EXPECT_EQ(flux->Restant(), 0);
}

}  // namespace
}  // namespace kvo
