#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/tables/ExecuteurSQL.h"
#include "data/tables/StructureTable.h"
#include "tests/harness/MessageDe.h"

using namespace kvo;
using enum TypeFormatSpecifiqueSQL;

namespace {

TEST(StructureTable, DeclarationsSelonLeDialecte) {
  for (TypeFormatSpecifiqueSQL f : {FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle}) {
    Owned<TStructureTable> s(Create<TStructureTable>(f));
    auto* chaine = s->AjouterChamp(Create<TStructureChampChaine>(QStringLiteral("C"), 255));
    auto* cardinal = s->AjouterChamp(Create<TStructureChampCardinal>(QStringLiteral("N")));
    auto* entier = s->AjouterChamp(Create<TStructureChampInteger>(QStringLiteral("I")));
    EXPECT_EQ(chaine->GetDeclaration(), "VARCHAR (255)");
    chaine->SetNullInterdit(true);
    EXPECT_EQ(chaine->GetDeclaration(), "VARCHAR (255) NOT NULL");
    EXPECT_EQ(cardinal->GetDeclaration(), f == FSSQL_MySQL ? "INTEGER UNSIGNED" : "INTEGER");
    EXPECT_EQ(entier->GetDeclaration(), "INTEGER");
    entier->SetValeur(int32_t(-12));
    EXPECT_EQ(entier->GetValeur(), "-12");
    cardinal->SetValeur(uint32_t(4000000000u));
    EXPECT_EQ(cardinal->GetValeur(), "4000000000");
  }
}

TEST(StructureTable, LitterauxDesChaines) {
  struct Cas {
    TypeFormatSpecifiqueSQL Format;
    const char* Valeur;
    const char* Litteral;
  };
  for (const Cas& c : {Cas{FSSQL_Aucun, "", "''"}, Cas{FSSQL_Aucun, "O'Neil", "'O''Neil'"},
                       Cas{FSSQL_Oracle, "a\\b", "'a\\b'"}, Cas{FSSQL_MySQL, "a\\b", "'a\\\\b'"},
                       Cas{FSSQL_MySQL, "\\'", "'\\\\'''"}}) {
    Owned<TStructureTable> s(Create<TStructureTable>(c.Format));
    auto* chaine = s->AjouterChamp(Create<TStructureChampChaine>(QStringLiteral("C"), 10));
    chaine->SetValeur(QString::fromUtf8(c.Valeur));
    EXPECT_EQ(chaine->GetValeur(), QString::fromUtf8(c.Litteral)) << c.Valeur;
  }
}

// The setters of another type leave the value as it was.
TEST(StructureTable, LesValeursDUnAutreTypeSontIgnorees) {
  Owned<TStructureTable> s(Create<TStructureTable>());
  TStructureChamp* champs[] = {s->AjouterChamp(Create<TStructureChampChaine>(QStringLiteral("C"), 10)),
                               s->AjouterChamp(Create<TStructureChampCardinal>(QStringLiteral("N"))),
                               s->AjouterChamp(Create<TStructureChampInteger>(QStringLiteral("I")))};
  for (TStructureChamp* c : champs) {
    const QString avant = c->GetValeur();
    c->SetValeur(TDateTime(45000.5));
    c->SetValeur(true);
    c->SetValeur(TypeDomaine());
    EXPECT_EQ(c->GetValeur(), avant);
  }
  champs[0]->SetValeur(uint32_t(3));
  champs[1]->SetValeur(QStringLiteral("7"));
  EXPECT_EQ(champs[0]->GetValeur(), "''");
  EXPECT_EQ(champs[1]->GetValeur(), "0");
}

TEST(StructureTable, LaTableDesFichiersExternes) {
  Owned<TStructureTable> s(Create<TStructureTable>(FSSQL_MySQL));
  DeclarerStructureFichierExterne(s.get());
  EXPECT_EQ(s->Nom(), "OST_FICHIEREXTERNE");
  QStringList decl;
  for (TStructureChamp* c : s->Champs()) decl << c->Nom() + " " + c->GetDeclaration();
  EXPECT_EQ(decl, (QStringList{"IDENT INTEGER UNSIGNED NOT NULL", "GENRE INTEGER UNSIGNED NOT NULL",
                               "CHEMINRELATIF VARCHAR (255) NOT NULL", "TAILLE INTEGER", "CHECKSUM VARCHAR (65)"}));
  ASSERT_NE(s->ClePrimaire(), nullptr);
  EXPECT_EQ(s->ClePrimaire()->Nom(), "PK_OST_FICHIEREXTERNE");
  EXPECT_EQ(s->ClePrimaire()->Champs(), (std::vector<TStructureChamp*>{s->Champ("IDENT")}));
  ASSERT_EQ(s->Indexes().size(), 1u);
  EXPECT_EQ(s->Indexes()[0]->Nom(), "IX_OST_FICHIEREXTERNE");
  EXPECT_TRUE(s->Indexes()[0]->Unique());
  EXPECT_EQ(s->Indexes()[0]->Champs(), (std::vector<TStructureChamp*>{s->Champ("GENRE"), s->Champ("CHEMINRELATIF")}));
  // a second primary key replaces (and frees) the first
  s->SetClePrimaire(Create<TStructureContraintePK>(QStringLiteral("PK2"), std::vector<TStructureChamp*>{}));
  EXPECT_EQ(s->ClePrimaire()->Nom(), "PK2");
}

// Hostile texts go through bound values: they come back as they went in and
// the table is still there.
TEST(StructureTable, LesValeursSontLieesPasCollees) {
  const QString connexion = QStringLiteral("kvo_test_structure");
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
    base.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(base.open());
    Owned<TStructureTable> s(Create<TStructureTable>());
    DeclarerStructureFichierExterne(s.get());
    CreerTableSQL(base, s.get());
    Owned<TLigneValeursSQL> ligne(Create<TLigneValeursSQL>(s.get()));
    const QStringList hostiles{QStringLiteral("x'); DROP TABLE OST_FICHIEREXTERNE; --"), QStringLiteral("'; DROP TABLE"),
                               QStringLiteral("O'Neil \"guillemets\" \\ %1 ?"), QString()};
    uint32_t ident = 0;
    for (const QString& h : hostiles) {
      ++ident;
      AffecterValeursFichierExterne(ligne.get(), ident, 2, h + QString::number(ident), -5, h);
      InsererLigneSQL(base, s.get());
    }
    // the unique index of the table holds
    EXPECT_THROW(InsererLigneSQL(base, s.get()), Exception);
    QSqlQuery q(base);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT IDENT, CHEMINRELATIF, TAILLE, CHECKSUM FROM OST_FICHIEREXTERNE ORDER BY IDENT")));
    int i = 0;
    while (q.next()) {
      EXPECT_EQ(q.value(1).toString(), hostiles[i] + QString::number(i + 1));
      EXPECT_EQ(q.value(2).toInt(), -5);
      EXPECT_EQ(q.value(3).toString(), hostiles[i]);
      ++i;
    }
    EXPECT_EQ(i, hostiles.size());
    base.close();
  }
  QSqlDatabase::removeDatabase(connexion);
}

class TProxyFichierExterneTest : public TProxyServiceInvocable {
  KVO_CLASS_SERIALISABLE(TProxyFichierExterneTest, TProxyServiceInvocable)

 public:
  explicit TProxyFichierExterneTest(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) {}
  void InvoquerLocalement(int32_t, IContexteSerialisation*, TStream*) override {}
};

class TServiceFichierExterneTest : public TObjetInterfacable, public IServiceFichierExterne {
  KVO_CLASS(TServiceFichierExterneTest, TObjetInterfacable)
  KVO_IMPLEMENTS(IServiceFichierExterne)

 public:
  TServiceFichierExterneTest() : TObjetInterfacable(true) {}
  void RejouerOperationsEnAttente() override {}
  void ViderOperationsEnAttente() override {}
};

class TAutreServiceTest : public TObjetInterfacable {
  KVO_CLASS(TAutreServiceTest, TObjetInterfacable)

 public:
  TAutreServiceTest() : TObjetInterfacable(true) {}
};

// The service is found by its GUID; otherwise the failure names it.
TEST(StructureTable, LeServiceDesFichiersExternes) {
  Owned<TListeProxiesServicesInvocables> liste(Create<TListeProxiesServicesInvocables>());
  EXPECT_EQ(MessageDe([&] { GetServiceFichierExterne(liste.get()); }),
            QStringLiteral("Service non recensé {44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"));
  IPtr<IInterface> autre(Create<TAutreServiceTest>());
  RecenserProxy(liste.get(), IPtr<IProxyServiceInvocable>(Create<TProxyFichierExterneTest>()).get(),
                IServiceFichierExterne::IID, autre.get(), -1);
  EXPECT_THROW(GetServiceFichierExterne(liste.get()), EIntfCastError);
  IPtr<IServiceFichierExterne> service(Create<TServiceFichierExterneTest>());
  RecenserProxy(liste.get(), IPtr<IProxyServiceInvocable>(Create<TProxyFichierExterneTest>()).get(),
                IServiceFichierExterne::IID, service.get(), -1);
  EXPECT_TRUE(MemeObjet(GetServiceFichierExterne(liste.get()).get(), service.get()));
}

}  // namespace
