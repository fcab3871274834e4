#include "core/tables/BaseXi.h"

#include <gtest/gtest.h>

#include "core/tables/ReferencementsXi.h"
#include "tests/core/tables/BaseXiFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

class BaseXiTest : public ::testing::Test {
 protected:
  Owned<TBaseXiTest> FBase{Create<TBaseXiTest>(0u)};
};

TEST_F(BaseXiTest, EnregistreTablesParametresEtRequetes) {
  ASSERT_EQ(FBase->NombreTables(), 2);
  EXPECT_EQ(FBase->TableDeRang(0), FBase->Premiere());
  EXPECT_EQ(FBase->TableDeRang(1), FBase->Derniere());
  EXPECT_THROW(FBase->TableDeRang(2), ERangeError);
  ASSERT_EQ(FBase->NombreParametresBase(), 1);
  EXPECT_EQ(FBase->ParametresBaseDeRang(0)->GetPublisher(), FBase->Publisher());
  ASSERT_EQ(FBase->NombreRequetes(), 1);
  EXPECT_TRUE(FBase->RequeteDeRang(0)->Is<TRequetesVisu>());
  // Every table shares the base's kinds.
  EXPECT_EQ(FBase->Premiere()->InfoParGenre(), FBase->InfoParGenre());
}

TEST_F(BaseXiTest, TableParClasse) {
  EXPECT_EQ(FBase->TableDeClasse(TXiDerniere::StaticClass()), FBase->Derniere());
  // Exact class only for TableDeClasse; derived classes for TableDeriveeDe.
  EXPECT_EQ(FBase->TableDeClasse(TXiTest::StaticClass()), nullptr);
  EXPECT_EQ(FBase->TableDeClasse(TXiSimple::StaticClass()), nullptr);
  EXPECT_EQ(FBase->TableDeriveeDe(TXiTest::StaticClass()), FBase->Derniere());
  EXPECT_EQ(FBase->TableDeriveeDe(TXiClientServeur_::StaticClass()), FBase->Derniere());
  EXPECT_EQ(FBase->TableDeriveeDe(TXiSimple::StaticClass()), nullptr);
}

TEST_F(BaseXiTest, UneSecondeTableDeMemeClasseRemplaceLaPremiereDansLaRecherche) {
  TXiDerniere* seconde = Create<TXiDerniere>();
  FBase->AjouterTable(seconde);
  EXPECT_EQ(FBase->NombreTables(), 3);
  EXPECT_EQ(FBase->TableDeClasse(TXiDerniere::StaticClass()), seconde);
}

TEST_F(BaseXiTest, LaPremiereTableReferenceLaDerniere) {
  ASSERT_EQ(FBase->Premiere()->Referencements().size(), 1u);
  EXPECT_EQ(FBase->Premiere()->Referencements()[0]->TablesReferencees(),
            std::vector<TXiClientServeur_*>{FBase->Derniere()});
  EXPECT_EQ(FBase->Derniere()->ReferencementsInverses().size(), 1u);
  const uint32_t d = FBase->Derniere()->CreerCS(Article("cible"));
  EXPECT_NE(0u, FBase->Premiere()->CreerCS(Article("source", 0, d)));
  EXPECT_TRUE(FBase->Derniere()->ArticleEstReference(d));
}

TEST_F(BaseXiTest, ViderEtTransactionSurToutesLesTables) {
  TypeTransactionBaseXi t = TSetupBaseXi::InitTransaction(FBase.get());
  EXPECT_EQ(t.FTransactions.size(), 2u);
  EXPECT_NE(0u, FBase->Derniere()->CreerArticle(Article("a")));
  RollbackTransactionBaseXi(t);
  EXPECT_EQ(FBase->Derniere()->NombreArticles(), 0u);

  EXPECT_NE(0u, FBase->Premiere()->CreerArticle(Article("b")));
  EXPECT_NE(0u, FBase->Derniere()->CreerArticle(Article("c")));
  FBase->Vider();
  EXPECT_EQ(FBase->Premiere()->NombreArticles() + FBase->Derniere()->NombreArticles(), 0u);
}

TEST_F(BaseXiTest, SansBaseTransactionnelle) {
  EXPECT_FALSE(FBase->EnSimulation());
  EXPECT_FALSE(FBase->CreerTransaction(false));
  IPtr<IInterface> service;
  FBase->ObtenirService(IBaseTrans::IID, service);
  EXPECT_FALSE(service);
}

TEST_F(BaseXiTest, CheminsXiCS) {
  struct Cas {
    bool AvecTable;
    TypeOperation Operation;
    uint32_t Numero;
    QString Chemin;
  };
  const Cas cas[] = {
      {false, TypeOperation::cNotifGenerique, 0, "XICS"},
      {true, TypeOperation::cNotifGenerique, 0, "XICS/TXiDerniere"},
      {true, TypeOperation::cNotifGenerique, 7, "XICS/TXiDerniere/NotifGenerique/7"},
      {true, TypeOperation::cNotifApresSuppression, 0, "XICS/TXiDerniere/ApresSuppression"},
      {false, TypeOperation::cNotifAvantCreation, 12, "XICS/AvantCreation/12"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TPublisherBaseXi::EvenementXiCS(c.AvecTable ? FBase->Derniere() : nullptr, c.Operation, c.Numero)
                  .join(u'/'),
              c.Chemin);
}

TEST_F(BaseXiTest, NotificationsXiCSSeulementAuxAbonnesEtHorsSimulation) {
  Owned<TEcouteur> e(Create<TEcouteur>());
  TPublisherBaseXi* p = FBase->Publisher();
  Owned<TBaseTransTest> trans(Create<TBaseTransTest>());
  TSetupBaseXi::SetBaseTrans(FBase.get(), trans.get());

  ASSERT_TRUE(p->AbonnerXiCS(FBase->Derniere(), TypeOperation::cNotifGenerique, 0, e->Callback()));
  EXPECT_EQ(p->NbAbonnements(FBase->Derniere()), 1);
  // A table nobody listens to: nothing.
  p->NotifierXiCS(FBase->Premiere(), TypeOperation::cNotifApresCreation, nullptr, 3);
  EXPECT_TRUE(e->Recus.isEmpty());
  p->NotifierXiCS(FBase->Derniere(), TypeOperation::cNotifApresCreation, nullptr, 3);
  EXPECT_EQ(e->Recus, QStringList{"ApresCreation/3"});

  // Inside a simulation nothing goes out, even to subscribers.
  trans->FSimulation = true;
  EXPECT_TRUE(FBase->EnSimulation());
  p->NotifierXiCS(FBase->Derniere(), TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_EQ(e->Recus.size(), 1);
  trans->FSimulation = false;

  // Listening to every table reaches the others too.
  ASSERT_TRUE(p->AbonnerXiCS(nullptr, TypeOperation::cNotifGenerique, 0, e->Callback()));
  p->NotifierXiCS(FBase->Premiere(), TypeOperation::cNotifApresModification, nullptr, 5);
  EXPECT_EQ(e->Recus.last(), "TXiPremiere/ApresModification/5");

  // A subscription that does not exist changes no count.
  EXPECT_FALSE(p->DesabonnerXiCS(FBase->Premiere(), TypeOperation::cNotifGenerique, 0, e->Callback()));
  EXPECT_EQ(p->NbAbonnements(FBase->Premiere()), 0);
  EXPECT_TRUE(p->DesabonnerXiCS(FBase->Derniere(), TypeOperation::cNotifGenerique, 0, e->Callback()));
  EXPECT_EQ(p->NbAbonnements(FBase->Derniere()), 0);
  EXPECT_TRUE(p->DesabonnerXiCS(nullptr, TypeOperation::cNotifGenerique, 0, e->Callback()));
  TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr);
}

// --- per-rank globals

TXiPremiere* GPremieres[3];
TypeArticleTest* GFenetresDernieres[3];
TBaseXi* GBases[3];
TBaseXiTest* GBaseRang1;
TBaseXiTest* GBaseRang2;

class TMajGlobalesTest : public TMajGlobalesTablesXi {
  KVO_CLASS(TMajGlobalesTest, TMajGlobalesTablesXi)

 protected:
  void AjouterGlobalesAGerer() override {
    AjouterObjetXi<TXiPremiere>(GPremieres);
    AjouterPointeurXi<TXiDerniere>(GFenetresDernieres);
    AjouterBaseXi<TBaseXi>(GBases);
    AjouterBaseXi<TBaseXiTest>(1, GBaseRang1);
    AjouterBaseXi<TBaseXiTest>(2, GBaseRang2);
  }
};

TEST_F(BaseXiTest, MettreAJourGlobales) {
  IPtr<IMajGlobalesTablesXi> maj = Create<TMajGlobalesTest>();
  maj->MettreAJourGlobales(1, FBase.get());
  EXPECT_EQ(GPremieres[1], FBase->Premiere());
  EXPECT_EQ(GFenetresDernieres[1], &FBase->Derniere()->ArticleCourant());
  EXPECT_EQ(GBases[1], FBase.get());
  EXPECT_EQ(GBaseRang1, FBase.get());
  EXPECT_EQ(GBaseRang2, nullptr);  // another rank: left alone
  EXPECT_EQ(GPremieres[0], nullptr);

  Owned<TBaseXiTest> autre(Create<TBaseXiTest>(2u));
  maj->MettreAJourGlobales(2, autre.get());
  EXPECT_EQ(GBaseRang2, autre.get());
  // A rank beyond the arrays writes nothing.
  maj->MettreAJourGlobales(7, autre.get());

  // Without a database object: the arrays at that rank and every rank variable.
  maj->MettreAJourGlobales(1, nullptr);
  EXPECT_EQ(GPremieres[1], nullptr);
  EXPECT_EQ(GFenetresDernieres[1], nullptr);
  EXPECT_EQ(GBases[1], nullptr);
  EXPECT_EQ(GBaseRang1, nullptr);
  EXPECT_EQ(GBaseRang2, nullptr);
  EXPECT_EQ(GPremieres[2], autre->Premiere());
  maj->MettreAJourGlobales(2, nullptr);
}

}  // namespace
