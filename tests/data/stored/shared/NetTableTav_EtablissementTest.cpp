// The stored establishments and establishments of the base: field order and
// encodings of the current layouts, the 14/15 files' Windows-1252 strings,
// the layout of files before 16.0.2, the references (optional, and the
// mandatory establishment both ways), the translator of the establishments
// of older timetable files, and the example principal establishment.
#include <gtest/gtest.h>

#include <cstring>

#include "data/stored/shared/NetTableTav_Etablissement.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"
#include "data/stored/shared/ServiceTav_EtablissementBase.h"
#include "tests/data/stored/shared/EtablissementsKVOAvantTavrinTest.h"
#include "tests/data/stored/shared/NetTavFixture.h"
#include "tests/data/stored/shared/OctetsArticle.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

using namespace kvo;

namespace kvotest {

namespace {

using P = TypeProduitVarnholt;
constexpr int32_t cLigneEtablissement = 33, cLigneEtablissementBase = 34;

// A field-by-field string: u32 count then UTF-8 (16) or cp1252 (14, 15).
QByteArray chaine(const QString& t, bool AAnsi = false) {
  const QByteArray b = AAnsi ? TEncodage::ANSI().Encoder(t) : t.toUtf8();
  return u32(uint32_t(b.size())) + b;
}
QByteArray f64(double v) {
  QByteArray r(8, '\0');
  std::memcpy(r.data(), &v, 8);  // the stored double is little-endian, as the host
  return r;
}

const TypeEtablissement& Etablissement(TBaseTavFichier& b, uint32_t AIdent) {
  TXiEtablissement* t = b.FBaseXi->FEtablissement;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}
const TypeEtablissementBase& EtablissementBase(TBaseTavFichier& b, uint32_t AIdent) {
  TXiEtablissementBase* t = b.FBaseXi->FEtablissementBase;
  return *t->Contenu(t->IdentEnNumero(AIdent));
}

// Contact details 7, establishment kind 3 and zone 4 in the base's tables.
struct TReferencesEtablissement {
  uint32_t Coordonnees, Genre, Zone;
};
TReferencesEtablissement ReferencesEtablissement(TBaseTavFichier& b) {
  TypeCoordonnees c{};
  c.Ident = 7;
  TypeGenreEtablissement g{};
  g.Ident = 3;
  g.Libelle = QStringLiteral("COLLEGE");
  TypeZone z{};
  z.Ident = 4;
  z.Libelle = QStringLiteral("Zone A");
  return {b.FBaseXi->FCoordonnees->CreerArticle(c), b.FBaseXi->FGenreEtablissement->CreerArticle(g),
          b.FBaseXi->FZone->CreerArticle(z)};
}

uint32_t EtablissementCinq(TBaseTavFichier& b) {
  TypeEtablissement e{};
  e.Ident = 5;
  e.Nom = QStringLiteral("Lycée Condorcet");
  return b.FBaseXi->FEtablissement->CreerArticle(e);
}

// Fields 2 to 9 of the record after the ident, as the current layout writes them.
QByteArray CorpsEtablissement(bool AAnsi, uint32_t AIdentZone = 4) {
  return chaine(QString::fromUtf8("Collège Jean Moulin"), AAnsi) + chaine("JM", AAnsi) + chaine("CLG", AAnsi) +
         u32(7) + u32(3) + u8(0x05) + chaine("0750001A", AAnsi) + chaine(QString::fromUtf8("Créteil"), AAnsi) +
         u32(AIdentZone) + u32(1);
}

QByteArray EtablissementBaseAvant1602(uint32_t AIdentEtablissement, bool AAnsi = false) {
  return u32(1) + u32(1) + u8(1) + f64(46000.25) + chaine("0750001A", AAnsi) + u32(2025) + u32(2) +
         chaine(QString::fromUtf8("/export/années"), AAnsi) + chaine("H42", AAnsi) + u32(AIdentEtablissement);
}

QString TexteErreurEcriture(TCustomNetDonnee* AUnite) {
  try {
    TBaseTavFichier::Ecrire(AUnite);
  } catch (const EExceptionNet& e) {
    EExceptionNet copie = e;
    return TexteDuResultat(copie.GetResultat().get());
  }
  return {};
}

}  // namespace

// --- establishments

TEST(NetEtablissement, TheCurrentLayoutReadsItsFieldsAndWritesThemBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const TReferencesEtablissement r = ReferencesEtablissement(b);
  const QByteArray fichier = EnteteTable(5, 1) + cArTi + u32(5) + CorpsEtablissement(false);
  TBaseTavFichier::Lire(b.NetXi(cLigneEtablissement), fichier);
  const TypeEtablissement& e = Etablissement(b, 5);
  EXPECT_EQ(QString::fromUtf8("Collège Jean Moulin"), e.Nom);
  EXPECT_EQ("JM", e.Abreviation);
  EXPECT_EQ("CLG", e.Sigle);
  // the one byte 05 after the kind's ident
  EXPECT_EQ((TypeUtilisationsEtablissement{TypeUtilisationEtablissement::UE_Eleve,
                                           TypeUtilisationEtablissement::UE_VSprof}),
            e.Utilisation);
  EXPECT_EQ("0750001A", e.NumeroRNE);
  EXPECT_EQ(QString::fromUtf8("Créteil"), e.Academie);
  EXPECT_EQ(TypeStatutEtablissement::SE_Prive, e.Statut);
  EXPECT_EQ(r.Coordonnees, e.NumeroCoordonnees);
  EXPECT_EQ(r.Genre, e.NumeroGenreEtablissement);
  EXPECT_EQ(r.Zone, e.NumeroZone);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneEtablissement)).toHex());
}

TEST(NetEtablissement, FilesOf14And15ReadTheSameFieldsInWindows1252WithoutMarkers) {
  for (const TypeVersion& v : {Version(14, 0, 5, 0), Version(15, 9, 0, 0)}) {
    SCOPED_TRACE(TypeVersion::EnChaine(v, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, v);
    const TReferencesEtablissement r = ReferencesEtablissement(b);
    TBaseTavFichier::Lire(b.NetXi(cLigneEtablissement), EnteteTable(5, 1) + u32(5) + CorpsEtablissement(true), true);
    EXPECT_EQ(QString::fromUtf8("Collège Jean Moulin"), Etablissement(b, 5).Nom);
    EXPECT_EQ(QString::fromUtf8("Créteil"), Etablissement(b, 5).Academie);
    EXPECT_EQ(r.Zone, Etablissement(b, 5).NumeroZone);
  }
}

TEST(NetEtablissement, ReferencesAreOptionalAndAnUnknownOneIsAWarningOfTheArticle) {
  {
    // zone 0: no error, number 0
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    ReferencesEtablissement(b);
    EXPECT_EQ(QString(), TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEtablissement),
                                                        EnteteTable(5, 1) + cArTi + u32(5) + CorpsEtablissement(false, 0)));
    EXPECT_EQ(0u, Etablissement(b, 5).NumeroZone);
  }
  // nothing referenced exists: three warnings, the article read all the same
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const QString erreur = TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEtablissement),
                                                        EnteteTable(5, 1) + cArTi + u32(5) + CorpsEtablissement(false));
  for (const char* attendu : {"Erreur conversion déserialisation TXiEtablissement",
                              "Article inexistant TXiCoordonnees - IDENT = 7",
                              "Article inexistant TXiGenreEtablissement - IDENT = 3",
                              "Article inexistant TXiZone - IDENT = 4"})
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(attendu))) << attendu << " in " << erreur.toStdString();
  ASSERT_EQ(1u, b.FBaseXi->FEtablissement->NombreArticles());
  EXPECT_EQ(0u, Etablissement(b, 5).NumeroCoordonnees);
  EXPECT_EQ("JM", Etablissement(b, 5).Abreviation);

  // writing a number that the referenced table does not hold: ident 0 and a warning
  TypeEtablissement e = Etablissement(b, 5);
  e.NumeroZone = 41;
  b.FBaseXi->FEtablissement->ModifierArticle(b.FBaseXi->FEtablissement->IdentEnNumero(5), e);
  const QString ecriture = TexteErreurEcriture(b.NetXi(cLigneEtablissement));
  EXPECT_TRUE(ecriture.contains(QString::fromUtf8("Erreur conversion sérialisation TXiEtablissement")))
      << ecriture.toStdString();
  EXPECT_TRUE(ecriture.contains("Article inexistant TXiZone - Numero = 41")) << ecriture.toStdString();
}

TEST(NetEtablissement, BadInputStopsTheReadingWithAnErrorAndKeepsNoArticle) {
  const QByteArray entier = u32(5) + CorpsEtablissement(false);
  struct Cas {
    const char* Nom;
    QByteArray Article;
  };
  const Cas cas[] = {
      {"cut inside the name", entier.left(10)},
      {"cut before the status", entier.left(entier.size() - 2)},
      {"a string count beyond the bytes left", u32(5) + u32(0x7FFFFFF0) + QByteArray("abc")},
      {"a usage byte beyond the set", u32(5) + chaine("A") + chaine("") + chaine("") + u32(0) + u32(0) + u8(0x80) +
                                          chaine("") + chaine("") + u32(0) + u32(0)},
      {"a status beyond the enumeration", u32(5) + chaine("A") + chaine("") + chaine("") + u32(0) + u32(0) + u8(1) +
                                              chaine("") + chaine("") + u32(0) + u32(9)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EXPECT_FALSE(
        TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEtablissement), EnteteTable(5, 1) + cArTi + c.Article).isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FEtablissement->NombreArticles());
  }
}

// --- establishments of the base

TEST(NetEtablissementBase, EachFileTakesTheReaderOfItsBound) {
  struct Cas {
    P Produit;
    TypeVersion V;
    const char* Classe;
  };
  const Cas cas[] = {{P::PVH_KVO, Version(15, 0, 2, 0), "TNetEtablissementBaseAvant1602"},
                     {P::PVH_KVO, Version(16, 0, 1, 9), "TNetEtablissementBaseAvant1602"},
                     // three numbers: the sub-release is not compared
                     {P::PVH_KVO, Version(16, 0, 2, 0), "TNetEtablissementBase"},
                     {P::PVH_KVO, Version(16, 0, 3, 0), "TNetEtablissementBase"},
                     {P::PVH_QUIRANE, Version(10, 0, 0, 0), "TNetEtablissementBase"},
                     {P::PVH_QUIRANE, Version(15, 0, 0, 0), "TNetEtablissementBase"}};
  for (const Cas& c : cas) {
    TBaseTavFichier b(c.Produit, c.V);
    ASSERT_TRUE(b.NetXi(cLigneEtablissementBase)) << c.Classe;
    EXPECT_EQ(c.Classe, b.NetXi(cLigneEtablissementBase)->ClassName()) << TypeVersion::EnChaine(c.V, false, 4).toStdString();
    ASSERT_TRUE(b.NetXi(cLigneEtablissement));
    EXPECT_EQ("TNetEtablissement", b.NetXi(cLigneEtablissement)->ClassName());
  }
}

TEST(NetEtablissementBase, TheCurrentLayoutReadsItsFieldsAndWritesThemBackByteForByte) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  const uint32_t etablissement = EtablissementCinq(b);
  const QByteArray fichier =
      EnteteTable(1, 1) + cArTi + EtablissementBaseAvant1602(5) + chaine(QString::fromUtf8("/ent/été"));
  TBaseTavFichier::Lire(b.NetXi(cLigneEtablissementBase), fichier);
  const TypeEtablissementBase& e = EtablissementBase(b, 1);
  EXPECT_EQ(TypeRangEtablissement::Et_Secondaire, e.Rang);
  EXPECT_TRUE(e.Sensible);
  EXPECT_EQ(46000.25, e.DateFichiersSconet.Value);
  EXPECT_EQ("0750001A", e.NumeroRNESconet);
  EXPECT_EQ(2025, e.AnneeScolaireSconet);
  EXPECT_EQ(TypeOrigineConstruction::OC_STSWEB, e.OrigineConstruction);
  EXPECT_EQ(QString::fromUtf8("/export/années"), e.CheminExportationQuirane);
  EXPECT_EQ("H42", e.NumeroHebergement);
  EXPECT_EQ(etablissement, e.NumeroEtablissement);
  EXPECT_EQ(QString::fromUtf8("/ent/été"), e.CheminExportationSocleEnt);
  EXPECT_EQ(fichier.toHex(), TBaseTavFichier::Ecrire(b.NetXi(cLigneEtablissementBase)).toHex());
}

TEST(NetEtablissementBase, FilesBefore1602HaveNoEntExportFolder) {
  struct Cas {
    TypeVersion V;
    bool Ansi;
    QByteArray Marqueur;
  };
  const Cas cas[] = {{Version(15, 0, 2, 0), true, {}}, {Version(16, 0, 1, 9), false, cArTi}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.V, false, 4).toStdString());
    TBaseTavFichier b(P::PVH_KVO, c.V);
    const uint32_t etablissement = EtablissementCinq(b);
    // two articles: the reader must stop each at its tenth field
    const QByteArray fichier = EnteteTable(2, 2) + c.Marqueur + EtablissementBaseAvant1602(5, c.Ansi) + c.Marqueur +
                               u32(2) + u32(0) + u8(0) + f64(0) + chaine("") + u32(0) + u32(0) + chaine("") +
                               chaine("") + u32(5);
    TBaseTavFichier::Lire(b.NetXi(cLigneEtablissementBase), fichier, c.Ansi);
    ASSERT_EQ(2u, b.FBaseXi->FEtablissementBase->NombreArticles());
    EXPECT_EQ(QString::fromUtf8("/export/années"), EtablissementBase(b, 1).CheminExportationQuirane);
    EXPECT_EQ(etablissement, EtablissementBase(b, 1).NumeroEtablissement);
    EXPECT_TRUE(EtablissementBase(b, 1).CheminExportationSocleEnt.isEmpty());
    EXPECT_EQ(TypeRangEtablissement::Et_Principal, EtablissementBase(b, 2).Rang);
  }
}

TEST(NetEtablissementBase, TheEstablishmentIsMandatoryOnReadingAndOnWriting) {
  for (uint32_t ident : {0u, 99u}) {
    SCOPED_TRACE(ident);
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EtablissementCinq(b);
    const QString erreur = TBaseTavFichier::ErreurLecture(
        b.NetXi(cLigneEtablissementBase), EnteteTable(1, 1) + cArTi + EtablissementBaseAvant1602(ident) + chaine(""));
    EXPECT_TRUE(erreur.contains(QString::fromUtf8("Erreur conversion déserialisation TXiEtablissementBase")))
        << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QStringLiteral("Article inexistant TXiEtablissement - IDENT = %1").arg(ident)))
        << erreur.toStdString();
    ASSERT_EQ(1u, b.FBaseXi->FEtablissementBase->NombreArticles());
    EXPECT_EQ(0u, EtablissementBase(b, 1).NumeroEtablissement);
    EXPECT_EQ("H42", EtablissementBase(b, 1).NumeroHebergement);
    // written back: the error again
    const QString ecriture = TexteErreurEcriture(b.NetXi(cLigneEtablissementBase));
    EXPECT_TRUE(ecriture.contains(QString::fromUtf8("Erreur conversion sérialisation TXiEtablissementBase")))
        << ecriture.toStdString();
    EXPECT_TRUE(ecriture.contains("Article inexistant TXiEtablissement - Numero = 0")) << ecriture.toStdString();
  }
}

TEST(NetEtablissementBase, ACutOrOutOfRangeRecordStopsTheReading) {
  const QByteArray entier = EtablissementBaseAvant1602(5) + chaine("/ent");
  const QByteArray rangHorsEnumeration = u32(1) + u32(3) + entier.mid(8);
  for (const QByteArray& article : {entier.left(entier.size() - 1), entier.left(13), rangHorsEnumeration}) {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    EtablissementCinq(b);
    EXPECT_FALSE(TBaseTavFichier::ErreurLecture(b.NetXi(cLigneEtablissementBase), EnteteTable(1, 1) + cArTi + article)
                     .isEmpty());
    EXPECT_EQ(0u, b.FBaseXi->FEtablissementBase->NombreArticles());
  }
}

// --- the translator of the establishments of older timetable files

TEST(NetEtablissementBase, AnOldEstablishmentIdentGoesThroughTheTranslatorThenIsMandatory) {
  TBaseTavFichier b(P::PVH_KVO, Version(15, 5, 0, 0));
  EtablissementCinq(b);
  TypeEtablissementBase e{};
  b.FBaseXi->FEtablissementBase->InitialiserArticle(e);
  e.Ident = 2;
  e.NumeroEtablissement = b.FBaseXi->FEtablissement->IdentEnNumero(5);
  const uint32_t numero = b.FBaseXi->FEtablissementBase->CreerArticle(e);
  auto* net = dynamic_cast<TNetXiTav*>(b.NetXi(cLigneEtablissementBase));
  ASSERT_TRUE(net);

  // absent: 0 and the mandatory reference's warning
  IPtr<IErreur> erreur;
  EXPECT_EQ(0u, NumeroEtablissementBaseDAncienIdent(net, 7, erreur));
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(TexteDuResultat(erreur.get()).contains("Article inexistant TXiEtablissementBase - IDENT = 0"));

  // present: the old ident it knows, and 0 with a warning for one it does not
  TraduireEtablissementsKVOAvantTavrin(b.FBase, {{7, 2}, {8, 99}});
  erreur = nullptr;
  EXPECT_EQ(numero, NumeroEtablissementBaseDAncienIdent(net, 7, erreur));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(0u, NumeroEtablissementBaseDAncienIdent(net, 8, erreur));
  EXPECT_EQ(0u, NumeroEtablissementBaseDAncienIdent(net, 9, erreur));
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(TexteDuResultat(erreur.get()).contains("IDENT = 99"));

  // a file of the writing version has no dictionary: 0
  TBaseTavFichier c(P::PVH_KVO, Version(16, 0, 3, 0));
  ASSERT_FALSE(c.FBase->Convertisseurs());
  EXPECT_EQ(0u, TranslaterDansLaBase(c.FBase, QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin), 7));
}

// --- the example principal establishment

namespace {

class TServiceEtablissementBaseTest : public TServiceTavTest<TXiEtablissementBase>, public IServiceEtablissementBase {
  KVO_CLASS(TServiceEtablissementBaseTest, TServiceTavTest<TXiEtablissementBase>)
  KVO_IMPLEMENTS(IServiceEtablissementBase)

 public:
  using TInterface = IServiceEtablissementBase;
  using TServiceTavTest<TXiEtablissementBase>::TServiceTavTest;
  TXiEtablissement* FEtablissements = nullptr;

  // The establishment of that name, then the establishment of the base naming it.
  IPtr<IResultat> Creer(TypeRangEtablissement ARang, QString ANom, QString ANumeroRNE,
                        uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 %2 '%3'").arg(int(ARang)).arg(ANom, ANumeroRNE));
    TypeEtablissement e{};
    FEtablissements->InitialiserArticle(e);
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    TypeEtablissementBase eb{};
    FTable->InitialiserArticle(eb);
    eb.Rang = ARang;
    eb.NumeroEtablissement = FEtablissements->CreerCS(e);
    ANumeroCree = FTable->CreerCS(eb);
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  IPtr<IResultat> ModifierRang(uint32_t, TypeRangEtablissement) override { return Autre("ModifierRang"); }
  IPtr<IResultat> ModifierSensible(uint32_t, bool) override { return Autre("ModifierSensible"); }
  IPtr<IResultat> ModifierNumeroRNESconet(uint32_t, QString) override { return Autre("ModifierNumeroRNESconet"); }
  IPtr<IResultat> ModifierDateFichiersSconet(uint32_t, TDateTime) override {
    return Autre("ModifierDateFichiersSconet");
  }
  IPtr<IResultat> ModifierAnneeScolaireSconetEtablissement(uint32_t, int32_t) override {
    return Autre("ModifierAnneeScolaireSconetEtablissement");
  }
  IPtr<IResultat> ModifierOrigineConstructionEtablissement(uint32_t, TypeOrigineConstruction) override {
    return Autre("ModifierOrigineConstructionEtablissement");
  }
  IPtr<IResultat> ModifierOrigineConstructionTableauEtablissements(const TCardinalDynArray&, TypeOrigineConstruction,
                                                                   TypeOptionOperationTableau) override {
    return Autre("ModifierOrigineConstructionTableauEtablissements");
  }
  IPtr<IResultat> ModifierCheminExportQuiraneEtablissement(uint32_t, QString) override {
    return Autre("ModifierCheminExportQuiraneEtablissement");
  }
  IPtr<IResultat> ModifierNumeroHebergementEtablissement(uint32_t, QString) override {
    return Autre("ModifierNumeroHebergementEtablissement");
  }
  IPtr<IResultat> ModifierCheminExportSocleEntEtablissement(uint32_t, QString) override {
    return Autre("ModifierCheminExportSocleEntEtablissement");
  }
  IPtr<IResultat> ModifierEtablissement(uint32_t, uint32_t) override { return Autre("ModifierEtablissement"); }

 protected:
  ~TServiceEtablissementBaseTest() override = default;
  IPtr<IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

TServiceEtablissementBaseTest* ServiceEtablissementBase(TBaseTavFichier& b) {
  auto* s = EnregistrerServiceTest<TServiceEtablissementBaseTest>(b.Proxies(), b.FBaseXi->FEtablissementBase);
  s->FEtablissements = b.FBaseXi->FEtablissement;
  return s;
}

void Gerer(TBaseTavFichier& b, bool AChercherSeulement) {
  static_cast<TCustomNetTable*>(b.NetXi(cLigneEtablissementBase))->GererArticlesInitiaux(AChercherSeulement);
}

}  // namespace

TEST(NetEtablissementBase, AnEmptyTableGetsThePrincipalEstablishmentVarnholtOnce) {
  TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
  auto* s = ServiceEtablissementBase(b);
  Gerer(b, true);  // search only: nothing made
  EXPECT_EQ(0u, b.FBaseXi->FEtablissementBase->NombreArticles());
  Gerer(b, false);
  Gerer(b, false);  // a second time: found by its rank
  EXPECT_EQ(QStringList{"Creer 0 VARNHOLT ''"}, s->FAppels);
  TXiEtablissementBase* t = b.FBaseXi->FEtablissementBase;
  ASSERT_EQ(1u, t->NombreArticles());
  const uint32_t principal = t->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Principal);
  ASSERT_NE(0u, principal);
  const TypeEtablissement& e = b.FBaseXi->FEtablissement->Get(t->Get(principal).NumeroEtablissement);
  EXPECT_EQ("VARNHOLT", e.Nom);
  EXPECT_TRUE(e.NumeroRNE.isEmpty());
}

TEST(NetEtablissementBase, NoExampleWhenArticlesWereReadOrTheServiceFails) {
  {
    // one secondary establishment read: the count of initial articles is not 0
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = ServiceEtablissementBase(b);
    EtablissementCinq(b);
    TBaseTavFichier::Lire(b.NetXi(cLigneEtablissementBase),
                          EnteteTable(1, 1) + cArTi + EtablissementBaseAvant1602(5) + chaine(""));
    Gerer(b, false);
    EXPECT_TRUE(s->FAppels.isEmpty());
    EXPECT_EQ(1u, b.FBaseXi->FEtablissementBase->NombreArticles());
  }
  {
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    auto* s = ServiceEtablissementBase(b);
    s->FLever = true;
    Gerer(b, false);
    EXPECT_EQ(1, s->FAppels.size());
    EXPECT_EQ(0u, b.FBaseXi->FEtablissementBase->NombreArticles());
  }
  {
    // no service at all: nothing, nothing raised
    TBaseTavFichier b(P::PVH_KVO, Version(16, 0, 3, 0));
    Gerer(b, false);
    EXPECT_EQ(0u, b.FBaseXi->FEtablissementBase->NombreArticles());
  }
}

}  // namespace kvotest
