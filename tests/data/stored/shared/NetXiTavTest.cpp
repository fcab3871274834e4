// The family of stored shared tables: markers by product and version,
// version bounds, reader rows, registration, the codecs' guards, the old
// one-file-per-table streams, and the service accessor.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_Civilite.h"
#include "data/stored/shared/ServiceTav_Civilite.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {
using P = TypeProduitVarnholt;
}

TEST(NetXiTav, ArticleMarkersFollowTheProductAndItsFirstVersionWithThem) {
  struct Cas {
    P Produit;
    TypeVersion V;
    bool Marqueurs;
  };
  const Cas cas[] = {
      {P::PVH_TAVRIN, Version(1, 0, 0, 0), true},       {P::PVH_KVO, Version(15, 99, 99, 99), false},
      {P::PVH_KVO, Version(16, 0, 0, 0), true},         {P::PVH_QUIRANE, Version(10, 9, 0, 0), false},
      {P::PVH_QUIRANE, Version(11, 0, 0, 0), true},     {P::PVH_QUIRANE, Version(11, 0, 0, 5), true},
      {P::PVH_OX, Version(8, 0, 1, 99), false},         {P::PVH_OX, Version(8, 0, 2, 0), true},
      {P::PVH_NONASSIGNE, Version(99, 0, 0, 0), false}, {P::PVH_BASEUTILISATEUR, Version(16, 0, 0, 0), false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.Marqueurs, MarqueursArticlesLus(c.Produit, c.V))
        << EnumTraits<P>::Nom(c.Produit).toStdString() << " " << TypeVersion::EnChaine(c.V, false, 4).toStdString();
}

TEST(NetXiTav, VersionBoundsCompareAsManyNumbersAsTheyWrite) {
  EXPECT_FALSE((TypeBorneVersion{11, 0, 0}.PlusAncienne(Version(11, 0, 0, 5))));
  EXPECT_TRUE((TypeBorneVersion{11, 0, 0, 6}.PlusAncienne(Version(11, 0, 0, 5))));
  EXPECT_TRUE((TypeBorneVersion{11, 0, 0}.PlusAncienne(Version(10, 99, 99, 99))));
  EXPECT_FALSE((TypeBorneVersion{14}.PlusAncienne(Version(14, 0, 0, 0))));
  EXPECT_TRUE((TypeBorneVersion{14}.PlusAncienne(Version(13, 99, 0, 0))));
  // unsigned: a huge number is newer, never negative
  EXPECT_FALSE((TypeBorneVersion{16, 0, 0}.PlusAncienne(Version(16, 0xFFFFFFFFu, 0, 0))));
}

TEST(NetXiTav, TheInstantiatorTakesTheFirstReaderRowThatHoldsAndRegistersWithTheOldSuffix) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
    int32_t Taille;
  };
  const Cas cas[] = {
      {P::PVH_QUIRANE, Version(10, 99, 99, 99), "TNetCiviliteQRNAvant11_0_0", 28},
      {P::PVH_QUIRANE, Version(11, 0, 0, 5), "TNetCiviliteQRNAvant12_0_0", 46},
      {P::PVH_QUIRANE, Version(11, 99, 0, 0), "TNetCiviliteQRNAvant12_0_0", 46},
      {P::PVH_QUIRANE, Version(12, 0, 0, 0), "TNetCivilite", 12},
      {P::PVH_KVO, Version(14, 99, 99, 99), "TNetCiviliteKVOAvant1500", 12},
      {P::PVH_KVO, Version(15, 0, 0, 0), "TNetCiviliteKVOAvant1600", 16},
      {P::PVH_KVO, Version(15, 9, 0, 0), "TNetCiviliteKVOAvant1600", 16},
      {P::PVH_KVO, Version(16, 0, 0, 0), "TNetCivilite", 12},
      {P::PVH_TAVRIN, Version(10, 0, 0, 0), "TNetCivilite", 12},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe);
    TBaseTavFichier b(c.Produit, c.V);
    TNetXi* net = b.NetXi(13);
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ("CIVILITE", net->NomDonnee());
    EXPECT_EQ(c.Taille, net->TailleNetArticle());
    EXPECT_EQ(c.Taille != 12 || QString::fromLatin1(c.Classe) != "TNetCivilite",
              net->InfosArticle().TailleNetArticlePersistanteFixe);
    EXPECT_EQ(MarqueursArticlesLus(c.Produit, c.V), net->InfosArticle().GestionCanaryArticle);
    EXPECT_EQ(b.FBaseXi->FCivilite, net->Xi());
    EXPECT_TRUE(b.FBase->SuffixesDemandes.contains(".CIV"));
  }
}

TEST(NetXiTav, TablesRegisteredWithoutSuffixLandInTheControlFile) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 0, 0));
  b.FBase->SuffixesDemandes.clear();
  TNetXi* net = EnregistrerNetXiTav(b.FBase, &CreerNetXi<TNetCivilite>, &TXiCivilite::StaticClass(),
                                    QStringLiteral("CIVILITEBIS"));
  ASSERT_NE(nullptr, net);
  EXPECT_EQ(QStringList{b.FBase->GetSuffixe()}, b.FBase->SuffixesDemandes);
  EXPECT_EQ(1, b.FBase->NbNetFichiers());
  EXPECT_EQ(nullptr, EnregistrerNetXiTav(b.FBase, nullptr, &TXiCivilite::StaticClass(), QStringLiteral("AUCUNE")));
  EXPECT_EQ(nullptr, b.FBase->NetDonnee(QStringLiteral("AUCUNE")));
  // the creation version the table engine reads
  net->SetVersionCreation(10, 0, 0, 0);
  EXPECT_EQ(10u, net->VersionCreation().NoVersion);
}

TEST(NetXiTav, AStoredSharedTableNeedsASharedDatabaseObject) {
  TBaseXiStockee autre(0u);
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 0, 0));
  EXPECT_THROW(CreerNetXi<TNetCivilite>(b.FBase, QStringLiteral("X"), nullptr, &autre), EInvalidCast);
}

TEST(NetXiTav, CodecsNeverReadPastTheirSlot) {
  IPtr<IErreur> e;
  // cnt8(3): a length of 255 is cut to the slot
  const QByteArray c = Octets("FF 41 42 43 44");
  EXPECT_EQ("ABC", CodecNetTav::LireCompte8(reinterpret_cast<const uint8_t*>(c.constData()), 3, e, "Code"));
  ASSERT_TRUE(e);
  EXPECT_TRUE(ContientErreurs(e.get()));
  EXPECT_EQ("Champ Code : longueur 255 au-delà de 3 caractères, tronquée", TexteDuResultat(e.get()));
  // wide(2): 0xFFFF is cut the same way
  e = nullptr;
  const QByteArray w = Octets("FFFF 4100 4200");
  EXPECT_EQ("AB", CodecNetTav::LireLarge(reinterpret_cast<const uint8_t*>(w.constData()), 2, e, "Nom"));
  EXPECT_TRUE(e);
  // cp1252 bytes
  e = nullptr;
  const QByteArray a = Octets("02 E9 80 00");
  EXPECT_EQ(QString::fromUtf8("é€"), CodecNetTav::LireCompte8(reinterpret_cast<const uint8_t*>(a.constData()), 3, e, "X"));
  EXPECT_FALSE(e);
  // one-byte ordinals beyond the enumeration become 0
  EXPECT_EQ(TypeOrigineCreationCivilite::OCC_Pre_MonsieurMadame,
            CodecNetTav::LireEnum8<TypeOrigineCreationCivilite>(4, e, "Origine"));
  EXPECT_FALSE(e);
  EXPECT_EQ(TypeOrigineCreationCivilite::OCC_Utilisateur,
            CodecNetTav::LireEnum8<TypeOrigineCreationCivilite>(5, e, "Origine"));
  EXPECT_TRUE(e);
  // writing cuts and zero-fills
  uint8_t sortie[8];
  std::fill(std::begin(sortie), std::end(sortie), 0xAA);
  CodecNetTav::EcrireLarge(sortie, 3, QStringLiteral("ABCDE"));
  EXPECT_EQ(Octets("0300 4100 4200 4300"), QByteArray(reinterpret_cast<const char*>(sortie), 8));
  CodecNetTav::EcrireLarge(sortie, 3, QStringLiteral("A"));
  EXPECT_EQ(Octets("0100 4100 0000 0000"), QByteArray(reinterpret_cast<const char*>(sortie), 8));
}

TEST(NetXiTav, AnOldOneFilePerTableStreamSkipsItsFirstRecordAndAPartialLastOne) {
  TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
  TNetXi* net = b.NetXi(13);
  const QByteArray entete(16, 'x');
  const QByteArray a = Octets("07000000 0300 4D00 6D00 6500 00000000");
  const QByteArray c = Octets("08000000 0200 4D00 2E00 0000 00000000");
  TBaseTavFichier::LireFluxSimple(net, entete + a + c + QByteArray(5, '\0'));
  TXiCivilite* t = b.FBaseXi->FCivilite;
  EXPECT_EQ(2u, t->NombreArticles());
  EXPECT_EQ("M.", t->Get(t->IdentEnNumero(8)).Nom);
  // shorter than one record: nothing
  TBaseTavFichier b2(P::PVH_KVO, Version(15, 5, 0, 0));
  TBaseTavFichier::LireFluxSimple(b2.NetXi(13), QByteArray(7, '\0'));
  EXPECT_EQ(0u, b2.FBaseXi->FCivilite->NombreArticles());
}

TEST(NetXiTav, TheServiceAccessorAsksTheProxyList) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 0, 0));
  try {
    ProxyServiceCivilite(b.Proxies());
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ("Service non recensé {672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}", e.Message());
  }
  EXPECT_THROW(ProxyServiceCivilite(nullptr), Exception);
  auto* s = EnregistrerServiceTest<TServiceCiviliteTest>(b.Proxies(), b.FBaseXi->FCivilite);
  EXPECT_EQ(static_cast<IServiceCivilite*>(s), ProxyServiceCivilite(b.Proxies()).get());
  EXPECT_EQ(static_cast<IServiceCivilite*>(s), ProxyServiceCivilite(b.FBaseXi->ListeProxies()).get());
  // a service that does not support the interface
  IPtr<IInterface> autre(static_cast<IInterface*>(Create<TObjetInterfacable>(true)));
  RecenserProxy(b.Proxies(), IPtr<IProxyServiceInvocable>(Create<TProxyServiceLocal>()).get(), IServiceCivilite::IID,
                autre.get(), -1);
  EXPECT_THROW(ProxyServiceCivilite(b.Proxies()), EIntfCastError);
}

}  // namespace kvotest
