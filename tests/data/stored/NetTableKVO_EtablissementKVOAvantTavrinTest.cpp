// The establishment tables of timetable files before 16.0.0.0: both layouts
// of the base's own establishment become an establishment, its contact
// details and an establishment of the base, translated for the later
// tables, the town set once the base is read; the teachers' other
// establishments; the tables registered by product and version; bad input.
#include <gtest/gtest.h>

#include "core/objects/Convertisseurs.h"
#include "data/stored/NetTableKVO_EtablissementKVOAvantTavrin.h"
#include "data/stored/NetTableKVO_EtablissementVS.h"
#include "tests/data/stored/ClassesKVOTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;

// The fields of an old establishment as both layouts hold them.
struct TChampsEtablissement {
  uint32_t Ident = 7;
  QString Nom = QString::fromUtf8("Collège Émile Zola");
  uint32_t Rang = 0xA501;  // its low byte: secondary
  QString Adresse = QStringLiteral("12 rue des Écoles");
  uint32_t IdentGenre = 3;
  QString RNE = QStringLiteral("0290001A");
  QString CodePostal = QStringLiteral("29200");
  QString Ville = QStringLiteral("Brest");
  QString Academie = QStringLiteral("Rennes");
  QString Departement = QStringLiteral("Finistère");
  QString TelSecretariat = QStringLiteral("0298000001"), TelScolarite = QStringLiteral("0298000002"),
          Fax = QStringLiteral("0298000003");
  double Date = 45000.5;
  QString RNESconet = QStringLiteral("0290001B");
  int32_t Annee = 2014;
  uint8_t Statut = 1, Sensible = 2, Origine = 1;
  QString Chemin = QStringLiteral("C:\\Export");
};

QByteArray f64(double v) {
  QByteArray r(8, '\0');
  PutLE<double>(reinterpret_cast<uint8_t*>(r.data()), v);
  return r;
}

// 1000 bytes, natural alignment, counted Windows-1252 strings.
QByteArray OctetsEtablissementKVOAvant1500(const TChampsEtablissement& E) {
  QByteArray r(1000, char(0xA5));  // padding as garbage
  Placer(r, 0, u32(E.Ident));
  Placer(r, 4, ansi(255, E.Nom));
  Placer(r, 260, u32(E.Rang));
  Placer(r, 264, ansi(255, E.Adresse));
  Placer(r, 520, u32(E.IdentGenre));
  Placer(r, 524, ansi(8, E.RNE));
  Placer(r, 533, ansi(5, E.CodePostal));
  Placer(r, 539, ansi(30, E.Ville));
  Placer(r, 570, ansi(30, E.Academie));
  Placer(r, 601, ansi(40, E.Departement));
  Placer(r, 642, ansi(20, E.TelSecretariat));
  Placer(r, 663, ansi(20, E.TelScolarite));
  Placer(r, 684, ansi(20, E.Fax));
  Placer(r, 712, f64(E.Date));
  Placer(r, 720, ansi(8, E.RNESconet));
  Placer(r, 732, u32(uint32_t(E.Annee)));
  Placer(r, 736, u8(E.Statut) + u8(E.Sensible) + u8(E.Origine));
  Placer(r, 739, ansi(255, E.Chemin));
  return r;
}

// 1943 bytes, packed, wide strings.
QByteArray OctetsEtablissementKVOAvantTavrin(const TChampsEtablissement& E) {
  QByteArray r(1943, '\0');
  Placer(r, 0, u32(E.Ident));
  Placer(r, 4, large(255, E.Nom));
  Placer(r, 516, u32(E.Rang));
  Placer(r, 520, large(255, E.Adresse));
  Placer(r, 1032, u32(E.IdentGenre));
  Placer(r, 1036, large(8, E.RNE));
  Placer(r, 1054, large(5, E.CodePostal));
  Placer(r, 1066, large(30, E.Ville));
  Placer(r, 1128, large(30, E.Academie));
  Placer(r, 1190, large(40, E.Departement));
  Placer(r, 1272, large(20, E.TelSecretariat));
  Placer(r, 1314, large(20, E.TelScolarite));
  Placer(r, 1356, large(20, E.Fax));
  Placer(r, 1398, f64(E.Date));
  Placer(r, 1406, large(8, E.RNESconet));
  Placer(r, 1424, u32(uint32_t(E.Annee)));
  Placer(r, 1428, u8(E.Statut) + u8(E.Sensible) + u8(E.Origine));
  Placer(r, 1431, large(255, E.Chemin));
  return r;
}

struct TServicesEtablissement {
  TServiceEtablissementTest* Etablissements;
  TServiceVilleTest* Villes;
};

TServicesEtablissement ServicesEtablissement(TBaseKVOFichier& b) {
  auto* e = EnregistrerServiceTest<TServiceEtablissementTest>(b.Proxies(), b.FBaseXi->FEtablissement);
  e->FCoordonnees = b.FBaseXi->FCoordonnees;
  return {e, EnregistrerServiceTest<TServiceVilleTest>(b.Proxies(), b.FBaseXi->FVille)};
}

uint32_t GenreEtablissement3(TBaseKVOFichier& b) {
  TypeGenreEtablissement g{};
  g.Ident = 3;
  g.Libelle = QStringLiteral("COLLEGE");
  return b.FBaseXi->FGenreEtablissement->CreerArticle(g);
}

uint32_t Translater(TBaseKVOFichier& b, const char* ANom, uint32_t AAncien) {
  return b.FBase->Convertisseurs()->Translater(QString::fromLatin1(ANom), AAncien);
}

}  // namespace

TEST(NetEtablissementKVOAvantTavrin, BothLayoutsMakeTheEstablishmentItsContactDetailsAndItsBaseTranslated) {
  struct Cas {
    TypeVersion V;
    const char* Classe;
    bool Ancien;  // the 1000-byte layout
  };
  const Cas cas[] = {{Version(13, 9, 0, 0), "TNetEtablissementKVOAvant1500", true},
                     {Version(14, 0, 98, 5), "TNetEtablissementKVOAvant1500", true},
                     {Version(14, 0, 99, 0), "TNetEtablissementKVOAvantTavrin", false},
                     {Version(15, 0, 98, 9), "TNetEtablissementKVOAvantTavrin", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseKVOFichier b(c.V);
    const TServicesEtablissement s = ServicesEtablissement(b);
    const uint32_t genre = GenreEtablissement3(b);
    TNetXi* net = b.NetXi("ETABLISSEMENTKVOAVANTTAVRIN");
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString::fromLatin1(c.Classe), net->ClassName());
    EXPECT_EQ(nullptr, net->Xi());
    const TChampsEtablissement champs;
    const QByteArray article = c.Ancien ? OctetsEtablissementKVOAvant1500(champs) : OctetsEtablissementKVOAvantTavrin(champs);
    EXPECT_EQ(article.size(), net->TailleNetArticle());
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, EnteteTable(7, 1) + article, true));

    TXiEtablissementBase* bases = b.FBaseXi->FEtablissementBase;
    ASSERT_EQ(1u, bases->NombreArticles());
    const uint32_t nb = bases->NumerosArticles().front();
    const TypeEtablissementBase& eb = bases->Get(nb);
    EXPECT_EQ(TypeRangEtablissement::Et_Secondaire, eb.Rang);
    EXPECT_TRUE(eb.Sensible);
    EXPECT_DOUBLE_EQ(45000.5, eb.DateFichiersSconet.Value);
    EXPECT_EQ("0290001B", eb.NumeroRNESconet);
    EXPECT_EQ(2014, eb.AnneeScolaireSconet);
    EXPECT_EQ(TypeOrigineConstruction::OC_VUV, eb.OrigineConstruction);
    EXPECT_EQ("C:\\Export", eb.CheminExportationQuirane);
    const TypeEtablissement& e = b.FBaseXi->FEtablissement->Get(eb.NumeroEtablissement);
    EXPECT_EQ(QString::fromUtf8("Collège Émile Zola"), e.Nom);
    EXPECT_EQ("0290001A", e.NumeroRNE);
    EXPECT_EQ(TypeStatutEtablissement::SE_Prive, e.Statut);
    EXPECT_EQ(genre, e.NumeroGenreEtablissement);
    EXPECT_EQ("Rennes", e.Academie);
    const TypeCoordonneesEtablissement co = b.FBaseXi->FRequetesEtablissement->GetCoordonnees(eb.NumeroEtablissement);
    EXPECT_EQ(QString::fromUtf8("12 rue des Écoles"), co.Adresse1);
    EXPECT_EQ("29200", co.CodePostal);
    EXPECT_EQ("0298000001", co.TelSecretariat);
    EXPECT_EQ("0298000002", co.TelScolarite);
    EXPECT_EQ("0298000003", co.Fax);
    EXPECT_EQ(0u, co.NumeroVille);

    // old 7 is the establishment of the base for the tables read afterwards
    EXPECT_EQ(eb.Ident, Translater(b, cTranslateurEtablissementKVOAvantTavrin, 7));
    EXPECT_EQ(0u, Translater(b, cTranslateurEtablissementKVOAvantTavrin, 8));

    // once the base is read, the town is made and set in the contact details
    b.FBase->Convertisseurs()->TraiterPostLecture();
    ASSERT_EQ(1u, b.FBaseXi->FVille->NombreArticles());
    const uint32_t brest = b.FBaseXi->FVille->NumerosArticles().front();
    EXPECT_EQ("Brest", b.FBaseXi->FVille->Get(brest).Libelle);
    EXPECT_EQ(brest, b.FBaseXi->FRequetesEtablissement->GetCoordonnees(eb.NumeroEtablissement).NumeroVille);
    EXPECT_EQ(QString::fromUtf8("12 rue des Écoles"),
              b.FBaseXi->FRequetesEtablissement->GetCoordonnees(eb.NumeroEtablissement).Adresse1);
    EXPECT_EQ(QStringList{"Creer Brest"}, s.Villes->FAppels);
  }
}

TEST(NetEtablissementKVOAvantTavrin, AnExistingTownIsTakenAndAFailingTownServiceLosesNothing) {
  for (bool echec : {false, true}) {
    SCOPED_TRACE(echec);
    TBaseKVOFichier b(Version(15, 0, 5, 0));
    const TServicesEtablissement s = ServicesEtablissement(b);
    TypeVille v{};
    v.Ident = 40;
    v.Libelle = QStringLiteral("Quimper");
    const uint32_t quimper = b.FBaseXi->FVille->CreerArticle(v);
    TChampsEtablissement e1, e2, e3;
    e1.IdentGenre = e2.IdentGenre = e3.IdentGenre = 0;
    // one establishment of the base per rank
    e2.Rang = 0;
    e3.Rang = 2;
    e2.Ident = 8;
    e2.Nom = QStringLiteral("Lycée de Cornouaille");
    e2.RNE = QStringLiteral("0290002B");
    e2.Ville = QStringLiteral("Quimper");
    e3.Ident = 9;
    e3.Nom = QStringLiteral("Lycée sans ville");
    e3.RNE = QStringLiteral("0290003C");
    e3.Ville.clear();
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(
                             b.NetXi("ETABLISSEMENTKVOAVANTTAVRIN"),
                             EnteteTable(9, 3) + OctetsEtablissementKVOAvantTavrin(e1) +
                                 OctetsEtablissementKVOAvantTavrin(e2) + OctetsEtablissementKVOAvantTavrin(e3),
                             true));
    s.Villes->FLever = echec;
    b.FBase->Convertisseurs()->TraiterPostLecture();
    auto ville = [&](uint32_t AAncien) {
      TXiEtablissementBase* t = b.FBaseXi->FEtablissementBase;
      const uint32_t nb = t->IdentEnNumero(Translater(b, cTranslateurEtablissementKVOAvantTavrin, AAncien));
      return b.FBaseXi->FRequetesEtablissement->GetCoordonnees(t->Get(nb).NumeroEtablissement).NumeroVille;
    };
    EXPECT_EQ(quimper, ville(8));  // found, nothing made
    EXPECT_EQ(0u, ville(9));       // no label, no town
    if (echec) {
      EXPECT_EQ(0u, ville(7));
      EXPECT_EQ(1u, b.FBaseXi->FVille->NombreArticles());
    } else {
      EXPECT_EQ(QStringList{"Creer Brest"}, s.Villes->FAppels);
      EXPECT_NE(0u, ville(7));
    }
    EXPECT_EQ(3u, b.FBaseXi->FEtablissementBase->NombreArticles());
  }
}

TEST(NetEtablissementKVOAvantTavrin, AFailingEstablishmentServiceIsAnErrorOfTheArticle) {
  TBaseKVOFichier b(Version(15, 0, 5, 0));
  ServicesEtablissement(b).Etablissements->FLever = true;
  TChampsEtablissement e;
  e.IdentGenre = 0;
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi("ETABLISSEMENTKVOAVANTTAVRIN"),
                                                        EnteteTable(7, 1) + OctetsEtablissementKVOAvantTavrin(e), true);
  EXPECT_TRUE(erreur.contains(QStringLiteral("service en échec"))) << erreur.toStdString();
  EXPECT_EQ(0u, b.FBaseXi->FEtablissementBase->NombreArticles());
  EXPECT_EQ(0u, Translater(b, cTranslateurEtablissementKVOAvantTavrin, 7));
}

TEST(NetEtablissementKVOAvantTavrin, AFile15005NamingTheUnitEtablissementReachesTheOldTable) {
  TBaseKVOFichier b(Version(15, 0, 5, 0));
  ServicesEtablissement(b);
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TWinFormatterKVO15> f(Create<TWinFormatterKVO15>(flux.get(), TEncodage::ANSI()));
  QString nom;
  f->TraduireNomNetDonnee(QStringLiteral("ETABLISSEMENT"), Version(15, 0, 5, 0), nom);
  TNetXi* net = dynamic_cast<TNetXi*>(b.FBase->NetDonnee(nom));
  ASSERT_NE(nullptr, net);
  EXPECT_EQ("TNetEtablissementKVOAvantTavrin", net->ClassName());
  EXPECT_EQ(1943, net->TailleNetArticle());
  TChampsEtablissement e;
  e.IdentGenre = 0;
  TBaseTavFichier::Lire(net, EnteteTable(7, 1) + OctetsEtablissementKVOAvantTavrin(e), true);
  EXPECT_EQ(1u, b.FBaseXi->FEtablissementBase->NombreArticles());
  // from 15.0.99 on, the name is the table's own
  f->TraduireNomNetDonnee(QStringLiteral("ETABLISSEMENT"), Version(15, 0, 99, 0), nom);
  EXPECT_EQ("ETABLISSEMENT", nom);
}

TEST(NetEtablissementKVOAvantTavrin, TheOldTablesAreRegisteredByVersionAndProduct) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Etablissement;
    const char* EtablissementVS;
  };
  const Cas cas[] = {
      {P::PVH_KVO, Version(14, 0, 98, 5), "TNetEtablissementKVOAvant1500", "TNetEtablissementVSKVOAvant1500"},
      {P::PVH_KVO, Version(14, 0, 99, 0), "TNetEtablissementKVOAvantTavrin", "TNetEtablissementVSAvant1600"},
      {P::PVH_KVO, Version(15, 99, 99, 0), "TNetEtablissementKVOAvantTavrin", "TNetEtablissementVSAvant1600"},
      {P::PVH_KVO, Version(16, 0, 0, 0), "", ""},
      {P::PVH_KVO, Version(16, 0, 3, 0), "", ""},
      // the grade book's files have no teachers' establishments
      {P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetEtablissementKVOAvant1500", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseKVOFichier b(c.V, c.Produit);
    TNetXi* e = b.NetXi("ETABLISSEMENTKVOAVANTTAVRIN");
    TNetXi* vs = b.NetXi("ETABLISSEMENTVS");
    EXPECT_EQ(QString::fromLatin1(c.Etablissement), e ? e->ClassName() : QString());
    EXPECT_EQ(QString::fromLatin1(c.EtablissementVS), vs ? vs->ClassName() : QString());
    TDictionnaireConvertisseurs* d = b.FBase->Convertisseurs();
    EXPECT_EQ(e != nullptr, d && d->Get(QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin)));
    EXPECT_EQ(vs != nullptr, d && d->Get(QString::fromLatin1(cTranslateurEtablissementVSAvantTavrin)));
  }
}

TEST(NetEtablissementVS, TheTeachersEstablishmentsAreMadeForTeachersAndTranslated) {
  struct Cas {
    TypeVersion V;
    QByteArray Articles;
  };
  const Cas cas[] = {
      {Version(14, 0, 98, 5),
       (u32(4) + ansi(103, QString::fromUtf8("Lycée Kerichen"))) + (u32(6) + ansi(103, QStringLiteral("IUT")))},
      {Version(15, 0, 5, 0),
       (u32(4) + large(100, QString::fromUtf8("Lycée Kerichen"))) + (u32(6) + large(100, QStringLiteral("IUT")))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    ASSERT_EQ(2 * (c.V.NoVersion == 14 ? 108 : 206), c.Articles.size());
    TBaseKVOFichier b(c.V);
    const TServicesEtablissement s = ServicesEtablissement(b);
    TNetXi* net = b.NetXi("ETABLISSEMENTVS");
    ASSERT_NE(nullptr, net);
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(net, EnteteTable(6, 2) + c.Articles, true));
    EXPECT_EQ((QStringList{QString::fromUtf8("Creer Lycée Kerichen '' [UE_VSprof]"), "Creer IUT '' [UE_VSprof]"}),
              s.Etablissements->FAppels);
    TXiEtablissement* t = b.FBaseXi->FEtablissement;
    const uint32_t kerichen = t->IdentEnNumero(Translater(b, cTranslateurEtablissementVSAvantTavrin, 4));
    ASSERT_NE(0u, kerichen);
    EXPECT_EQ(QString::fromUtf8("Lycée Kerichen"), t->Get(kerichen).Nom);
    EXPECT_EQ(TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_VSprof}, t->Get(kerichen).Utilisation);
    EXPECT_NE(0u, Translater(b, cTranslateurEtablissementVSAvantTavrin, 6));
  }
  // a service that fails: nothing translated, no error, reading goes on
  TBaseKVOFichier b(Version(15, 0, 5, 0));
  ServicesEtablissement(b).Etablissements->FLever = true;
  EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(
                           b.NetXi("ETABLISSEMENTVS"),
                           EnteteTable(4, 2) + u32(4) + large(100, QStringLiteral("A")) + u32(5) + large(100, QStringLiteral("B")),
                           true));
  EXPECT_EQ(0u, Translater(b, cTranslateurEtablissementVSAvantTavrin, 4));
  EXPECT_EQ(0u, b.FBaseXi->FEtablissement->NombreArticles());
}

TEST(NetEtablissementKVOAvantTavrin, BadInputStopsWithAClearErrorInEveryLayout) {
  const TChampsEtablissement champs;
  struct Cas {
    TypeVersion V;
    const char* Table;
    QByteArray Article;
  };
  const Cas cas[] = {
      {Version(14, 0, 98, 5), "ETABLISSEMENTKVOAVANTTAVRIN", OctetsEtablissementKVOAvant1500(champs)},
      {Version(15, 0, 5, 0), "ETABLISSEMENTKVOAVANTTAVRIN", OctetsEtablissementKVOAvantTavrin(champs)},
      {Version(14, 0, 98, 5), "ETABLISSEMENTVS", u32(4) + ansi(103, QStringLiteral("IUT"))},
      {Version(15, 0, 5, 0), "ETABLISSEMENTVS", u32(4) + large(100, QStringLiteral("IUT"))},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.Table) + " " + std::to_string(c.Article.size()));
    const QByteArray unite = EnteteTable(7, 1) + c.Article;
    for (int32_t taille = 0; taille < unite.size(); ++taille) {
      SCOPED_TRACE(taille);
      TBaseKVOFichier b(c.V);
      ServicesEtablissement(b);
      EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(c.Table), unite.left(taille), true).isEmpty());
      EXPECT_EQ(0u, b.FBaseXi->FEtablissement->NombreArticles());
    }
    TBaseKVOFichier b(c.V);
    ServicesEtablissement(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(c.Table), EnteteTable(7, 2) + c.Article, true);
    EXPECT_TRUE(erreur.contains(QStringLiteral("nombre d'articles incorrect 2"))) << erreur.toStdString();
    EXPECT_EQ(0u, b.FBaseXi->FEtablissement->NombreArticles());
  }
  // a length byte past its slot and a rank beyond the enumeration: cut and 0, with errors, the article kept
  TBaseKVOFichier b(Version(14, 0, 98, 5));
  ServicesEtablissement(b);
  TChampsEtablissement e;
  e.IdentGenre = 0;
  e.Rang = 7;
  QByteArray article = OctetsEtablissementKVOAvant1500(e);
  Placer(article, 524, Octets("FF"));  // RNE number: 8 characters at most
  const QString erreur =
      TBaseTavFichier::ErreurLecture(b.NetXi("ETABLISSEMENTKVOAVANTTAVRIN"), EnteteTable(7, 1) + article, true);
  EXPECT_TRUE(erreur.contains(QStringLiteral("Champ NumeroRNE : longueur 255 au-delà de 8"))) << erreur.toStdString();
  EXPECT_TRUE(erreur.contains(QStringLiteral("Rang"))) << erreur.toStdString();
  ASSERT_EQ(1u, b.FBaseXi->FEtablissementBase->NombreArticles());
  const TypeEtablissementBase& eb = b.FBaseXi->FEtablissementBase->Get(b.FBaseXi->FEtablissementBase->NumerosArticles().front());
  EXPECT_EQ(TypeRangEtablissement::Et_Principal, eb.Rang);
  EXPECT_EQ(8, b.FBaseXi->FEtablissement->Get(eb.NumeroEtablissement).NumeroRNE.size());
}

}  // namespace kvotest
