#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "data/params/ParametresContact.h"
#include "data/stored/NetParametresContact.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {
using TBaseContact = TBaseBloc<TParametresContact, TNetParametresContact>;
}

TEST(ParametresContact, CountryCodeDefaultCommandReplayAndStoredForm) {
  const TypePaysDistribution avant = GetPaysDistribution();
  DefinirPaysDistribution(TypePaysDistribution::MAROC);
  TBaseContact b(true);
  DefinirPaysDistribution(avant);
  TParametresContact* c = b.FBloc;
  EXPECT_EQ(c->IndicatifTelephonique(), QStringLiteral("+212"));
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  c->SetIndicatifTelephonique(QStringLiteral("+212"));
  EXPECT_TRUE(CommandesEnAttente(t).empty());
  c->SetIndicatifTelephonique(QStringLiteral("+33"));
  EXPECT_EQ(DecrireCommandes(t), QStringList{"CTCT 0 "});
  TBaseContact cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(cible.FBloc->IndicatifTelephonique(), QStringLiteral("+33"));
  t->Rollback();

  const QByteArray fixture = DepuisHex("04000000 43544354 03000000 2B3333");
  EXPECT_EQ(EcrireBloc(cible.FNet), fixture);
  LireBloc(b.FNet, fixture);
  EXPECT_EQ(c->IndicatifTelephonique(), QStringLiteral("+33"));
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "CTCX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  // A length beyond the bytes left: the reading error.
  EXPECT_THROW(LireBloc(b.FNet, DepuisHex("04000000 43544354 FFFFFF7F 2B")), EExceptionLectureFichier);
}
