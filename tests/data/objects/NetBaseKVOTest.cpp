// The stored timetable base: the units it declares for a new base and for
// the files of older versions and products, in the file order; the single
// file; the parameter section written and read in its order.
#include <gtest/gtest.h>

#include <QStringList>

#include "core/objects/BinaryFormatter.h"
#include "core/rtl/Stream.h"
#include "data/objects/NetBaseKVO.h"
#include "data/stored/NetParametresAnnee.h"
#include "data/stored/NetParametresGrille.h"
#include "data/stored/NetParametresLibelle.h"
#include "data/stored/NetParametresSite.h"
#include "data/stored/WinFormatterKVO.h"
#include "tests/core/persistence/BaseTestFixture.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;

namespace kvotest {
namespace {

class TNetBaseKVOTest : public TNetBaseKVO {
  KVO_CLASS_NET_BASE(TNetBaseKVOTest, TNetBaseKVO)

 public:
  using TNetBaseKVO::TNetBaseKVO;
  bool GetBaseChargee() override { return Chargee; }
  void FaireApresLireParametres() override {}
  bool Chargee = false;

 protected:
  ~TNetBaseKVOTest() override = default;
};

TypeVersion V(uint32_t A, uint32_t B, uint32_t C, uint32_t D) { return Version(A, B, C, D); }

// A timetable base on its database object, the application writing 16.0.3.0.
struct TBaseKVOStockee {
  TBaseKVOStockee()
      : FInfo(Create<TInformationApplicationFactice>(V(16, 0, 3, 0))),
        FEnregistrement(IInformationApplication::IID, FInfo.get()),
        FBaseXi(Create<TBaseXiKVO>(0u)),
        FBase(Create<TNetBaseKVOTest>(0u, FBaseXi.get(), TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                      &TNetControleBaseTest::CreateControleBase, nullptr)) {}
  ~TBaseKVOStockee() { FBase->Free(); }
  TBaseKVOStockee(const TBaseKVOStockee&) = delete;
  TBaseKVOStockee& operator=(const TBaseKVOStockee&) = delete;

  // The names of the units of the single file, in order.
  QStringList Unites() const {
    QStringList noms;
    TNetFichier* f = FBase->NetFichier(0);
    for (int32_t i = 0; i < f->GetNombreDonnees(); ++i) noms << f->GetNetDonnee(i)->NomDonnee();
    return noms;
  }
  void Lire(TypeProduitVarnholt AProduit, const TypeVersion& AVersion) {
    FBase->SetProduitLu(AProduit);
    FBase->SetVersion(AVersion, true);
  }

  IPtr<TInformationApplicationFactice> FInfo;
  TEnregistrementExtension FEnregistrement;
  Owned<TBaseXiKVO> FBaseXi;
  TNetBaseKVOTest* FBase;
};

const char* const cConditionnellesKVO[] = {"ETABLISSEMENTKVOAVANTTAVRIN", "LIEU", "ETABLISSEMENTVS",
                                           "ELEVECONSEIL", "PARENTDELEVECONSEIL", "PRECISION", "INFOSPROFESSEUR",
                                           "RELATIONALIGNEMENTMATIERE", "SERVICECLASSEPREV",
                                           "RELATIONSERVICESCLASSEPREV", "RELATIONSERVICECLASSEPREVMATIEREMEF"};

}  // namespace

TEST(NetBaseKVO, ANewBaseDeclaresTheSettingsUnitThenEveryTableInFileOrder) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
  const QStringList unites = b.Unites();
  ASSERT_EQ(190, unites.size());
  EXPECT_EQ(1, b.FBase->NbNetFichiers());
  EXPECT_EQ("PARAMBASE", unites[0]);
  EXPECT_EQ("FICHIEREXTERNE", unites[1]);
  EXPECT_EQ(unites.indexOf("PROFESSEUR") + 1, unites.indexOf("JOURFERIE"));
  EXPECT_EQ("SMSENVOYE", unites.last());
  EXPECT_TRUE(unites.contains("EXAMENSCOLAIRE"));
  EXPECT_FALSE(unites.contains("EXAMENTAVLAIRE"));
  for (const char* n : cConditionnellesKVO) EXPECT_FALSE(unites.contains(QString::fromLatin1(n))) << n;
  EXPECT_FALSE(b.FBase->EtatsBase().Contient(TypeEtatBase::ebEnConversion));

  // the rows' units follow the written order; their stored tables hold the base's tables
  int32_t precedente = 0;
  for (const TypeLigneOrdreFichier& l : OrdreFichier()) {
    EXPECT_GT(l.Ligne, precedente);
    precedente = l.Ligne;
    if (TCustomNetDonnee* d = b.FBase->NetDonneeDeLigne(l.Ligne)) {
      EXPECT_EQ(QString::fromLatin1(l.Nom), d->NomDonnee());
    }
  }
  auto* professeurs = dynamic_cast<TNetXi*>(b.FBase->NetDonneeDeLigne(101));
  ASSERT_NE(nullptr, professeurs);
  EXPECT_EQ(b.FBaseXi->FProfesseur, professeurs->Xi());
  EXPECT_EQ(b.FBaseXi->FJourFerie, static_cast<TNetXi*>(b.FBase->NetDonneeDeLigne(103))->Xi());

  // the fourteen blocks are in the settings unit under their codes
  ASSERT_NE(nullptr, b.FBase->NetDonneeParametresBaseTav());
  EXPECT_EQ(14, b.FBase->NetDonneeParametresBaseTav()->Dictionnaire()->Nombre());
  for (const char* code : OrdreSectionParametres())
    EXPECT_NE(nullptr, b.FBase->NetDonneeParametresBaseTav()->Dictionnaire()->GetParametre(QString::fromLatin1(code)));
  EXPECT_EQ(b.FBaseXi->FParametresCalculateur, b.FBase->FNetParametresCalculateur->ParametresBase());
  EXPECT_NE(nullptr, dynamic_cast<TNetParametresAnnee*>(b.FBase->FNetParametresAnnee));

  // the settings unit of a timetable base, created with 16.0.0.0
  TNetDonneeParametresBaseKVO* unite = b.FBase->NetDonneeParametresBaseKVO();
  ASSERT_NE(nullptr, unite);
  EXPECT_EQ(static_cast<TNetDonneeParametresBaseTavrin*>(unite), b.FBase->NetDonneeParametresBaseTav());
  EXPECT_EQ(unite, b.FBase->NetFichier(0)->GetNetDonnee(0));
  EXPECT_TRUE(TypeVersion::EgaleA(unite->VersionCreation(), V(16, 0, 0, 0), 4));
}

TEST(NetBaseKVO, TheFormatterIsAlwaysTheBinaryOne) {
  TBaseKVOStockee b;
  EXPECT_EQ(&TBinaryFormatter::StaticClass(), b.FBase->FormatterClass());
  Owned<TBaseXiKVO> baseXi(Create<TBaseXiKVO>(0u));
  TNetBaseKVOTest* autre = Create<TNetBaseKVOTest>(0u, baseXi.get(), TypeEtatsBase{}, &TObject::StaticClass(), nullptr,
                                                   nullptr, &TNetControleBaseTest::CreateControleBase, nullptr);
  EXPECT_EQ(&TBinaryFormatter::StaticClass(), autre->FormatterClass());
  autre->Free();
}

TEST(NetBaseKVO, OlderFilesAddTheirRowsInPlaceAndConvert) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(13, 0, 2, 0));
  QStringList unites = b.Unites();
  EXPECT_EQ(201, unites.size());
  for (const char* n : cConditionnellesKVO) EXPECT_TRUE(unites.contains(QString::fromLatin1(n))) << n;
  EXPECT_EQ(unites.indexOf("PROFESSEUR") + 1, unites.indexOf("ETABLISSEMENTKVOAVANTTAVRIN"));
  EXPECT_EQ(unites.indexOf("MODALITE") + 1, unites.indexOf("LIEU"));
  EXPECT_EQ(unites.indexOf("RELATIONCOURSRESSOURCE") + 1, unites.indexOf("PRECISION"));
  EXPECT_FALSE(unites.contains("TEXTE"));
  EXPECT_TRUE(b.FBase->EtatsBase().Contient(TypeEtatBase::ebEnConversion));

  // the version changes again: every unit is declared anew for it
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
  EXPECT_EQ(190, b.Unites().size());
  EXPECT_FALSE(b.FBase->EtatsBase().Contient(TypeEtatBase::ebEnConversion));
}

TEST(NetBaseKVO, RowsOfTheConditionsByProductAndVersion) {
  struct Cas {
    TypeProduitVarnholt Produit;
    TypeVersion Version;
    std::vector<const char*> Presentes;
    std::vector<const char*> Absentes;
  };
  using P = TypeProduitVarnholt;
  const Cas cas[] = {
      {P::PVH_QUIRANE, V(9, 9, 0, 0), {"TEXTE", "ENUMERATION", "LIEU"}, {"ETABLISSEMENTVS"}},
      {P::PVH_QUIRANE, V(11, 0, 0, 0), {"TEXTE"}, {"ENUMERATION"}},
      {P::PVH_QUIRANE, V(12, 0, 0, 0), {"ETABLISSEMENTKVOAVANTTAVRIN"}, {"TEXTE", "ENUMERATION"}},
      {P::PVH_KVO, V(14, 0, 5, 0), {"RELATIONALIGNEMENTMATIERE", "ETABLISSEMENTVS"}, {"LIEU", "PRECISION"}},
      {P::PVH_KVO, V(14, 0, 99, 0), {"INFOSPROFESSEUR"}, {"SERVICECLASSEPREV"}},
      {P::PVH_TAVRIN, V(15, 0, 0, 0), {"ETABLISSEMENTKVOAVANTTAVRIN"}, {"ETABLISSEMENTVS", "TEXTE"}},
      {P::PVH_KVO, V(16, 0, 0, 0), {}, {"ETABLISSEMENTKVOAVANTTAVRIN", "ETABLISSEMENTVS", "INFOSPROFESSEUR"}},
  };
  for (const Cas& c : cas) {
    TBaseKVOStockee b;
    b.Lire(c.Produit, c.Version);
    const QStringList unites = b.Unites();
    const QString version = TypeVersion::EnChaine(c.Version, false, 4);
    for (const char* n : c.Presentes) EXPECT_TRUE(unites.contains(QString::fromLatin1(n))) << n << " " << version.toStdString();
    for (const char* n : c.Absentes) EXPECT_FALSE(unites.contains(QString::fromLatin1(n))) << n << " " << version.toStdString();
    EXPECT_EQ("PARAMBASE", unites.first());
  }
  // grade-book rows come before every other table
  TBaseKVOStockee b;
  b.Lire(P::PVH_QUIRANE, V(9, 9, 0, 0));
  EXPECT_EQ((QStringList{"PARAMBASE", "TEXTE", "ENUMERATION", "FICHIEREXTERNE"}), b.Unites().mid(0, 4));
}

TEST(NetBaseKVO, ANewBaseWrittenAndReadBackKeepsItsArticles) {
  QTemporaryDir dossier;
  const QString nom = dossier.filePath(QStringLiteral("ecole.ctl"));
  auto idents = [](TXiClientServeur_* ATable) {
    std::vector<uint32_t> v;
    for (uint32_t n : ATable->ListeArticlesParIdent()) v.push_back(ATable->NumeroEnIdent(n));
    return v;
  };
  {
    TBaseKVOStockee b;
    b.FBase->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeFormatterBaseTest>()));
    b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
    b.FBase->SetNomBase(nom);
    for (uint32_t ident : {8u}) {   // stand-in stored tables keep the idents alone
      TypeRelationProfsIncompatibles a{};
      a.Ident = ident;
      EXPECT_NE(0u, b.FBaseXi->FRelationProfsIncompatibles->CreerArticle(a));
    }
    TNetFichier* f = b.FBase->NetFichier(0);
    ASSERT_EQ(nullptr, f->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture).get());
    IPtr<IErreur> erreur;
    f->Ecrire(nullptr, nullptr, erreur, false);
    EXPECT_EQ(nullptr, erreur.get());
    f->FermerFichier();
  }
  TBaseKVOStockee c;
  c.FBase->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeFormatterBaseTest>()));
  IPtr<IErreur> erreur;
  try {
    erreur = c.FBase->LireBaseDepuisFichiers(nom, {}, nullptr, 0, 0, nullptr);
  } catch (EResultat& e) {
    std::string texte;
    if (IPtr<IResultat> r = e.GetResultat())
      for (const IPtr<IResultat>& d : r->Descendants()) texte += d->GetStrMessage().toStdString() + " / ";
    FAIL() << texte;
  }
  EXPECT_EQ(nullptr, erreur.get()) << (erreur ? erreur->GetStrMessage().toStdString() : std::string());
  EXPECT_EQ((std::vector<uint32_t>{8}), idents(c.FBaseXi->FRelationProfsIncompatibles));
  EXPECT_EQ(190, c.Unites().size());
}

TEST(NetBaseKVO, EveryStoredTableLandsInTheSingleFile) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
  Owned<TBaseXiStockee> autre(Create<TBaseXiStockee>(0u));
  TNetXi* civ = b.FBase->AjouterNetXi(&CreerNetXi<TNetXiArticleTest>, &TXiTest::StaticClass(), "TESTCIV", ".CIV");
  ASSERT_NE(nullptr, civ);
  EXPECT_EQ(1, b.FBase->NbNetFichiers());
  EXPECT_EQ("TESTCIV", b.Unites().last());
  EXPECT_EQ(nullptr, b.FBase->AjouterNetXi(nullptr, &TXiTest::StaticClass(), "RIEN", ".CIV"));
}

TEST(NetBaseKVO, TheDatabaseObjectMustBeATimetableOne) {
  TInformationApplicationFactice* info = Create<TInformationApplicationFactice>(V(16, 0, 3, 0));
  IPtr<IInformationApplication> compte(info);
  Owned<TBaseXiTav> tav(Create<TBaseXiTav>(0u));
  EXPECT_THROW(Create<TNetBaseKVOTest>(0u, tav.get(), TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                       &TNetControleBaseTest::CreateControleBase, nullptr),
               EInvalidCast);
}

TEST(NetBaseKVO, TheOldNameOfTheExamsUnitIsReadAsTheNewOne) {
  for (const TypeVersion& v : {V(13, 0, 0, 0), V(16, 0, 3, 0)}) {
    EXPECT_EQ("EXAMENSCOLAIRE", TraduireNomNetDonneeKVO("EXAMENTAVLAIRE", v));
    EXPECT_EQ("EXAMENSCOLAIRE", TraduireNomNetDonneeKVO("examentavlaire", v));
  }
  EXPECT_EQ("CIVILITE", TraduireNomNetDonneeKVO("CIVILITE", V(16, 0, 3, 0)));
}

TEST(NetBaseKVO, NoBaseOfANumber) {
  EXPECT_EQ(nullptr, NetBaseKVODeNumero(3));
  EXPECT_EQ(nullptr, NetBaseKVODeNumero(-1));
  EXPECT_FALSE(BaseChargeeDeNumero(3));
}

// --- the parameter section

namespace {

QByteArray EcrireSection(TNetDonneeParametresBase* AUnite) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
  EcrireSectionParametres(AUnite, f.get());
  return flux->Bytes();
}

void LireSection(TNetDonneeParametresBase* AUnite, const QByteArray& AOctets,
                 const TypeVersion& AVersion = Version(16, 0, 3, 0)) {
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  flux->WriteBytes(AOctets);
  flux->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
  LireSectionParametres(AUnite, f.get(), AVersion);
}

}  // namespace

TEST(NetBaseKVO, TheParameterSectionRunsInItsOrder) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
  TNetDonneeParametresBase* unite = b.FBase->NetDonneeParametresBaseTav();
  TypeParametresGrilleNouvelleBase depart;
  InitialiserParametresGrilleNouvelleBase(depart);
  b.FBaseXi->InitialiserParametres(depart);
  const QByteArray octets = EcrireSection(unite);
  EXPECT_NO_THROW(LireSection(unite, octets));

  // the properties block, then the grid block, each behind its code
  QByteArray attendu;
  for (const char* code : {"PROP", "GRL"}) {
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    TNetParametresBase* net = unite->Dictionnaire()->GetParametre(QString::fromLatin1(code));
    ASSERT_NE(net, nullptr) << code;
    net->Ecrire(f.get());
    EXPECT_TRUE(flux->Bytes().mid(4).startsWith(code)) << code;
    attendu += flux->Bytes();
  }
  EXPECT_TRUE(octets.startsWith(attendu));
  EXPECT_NE(nullptr, dynamic_cast<TNetParametresGrille*>(b.FBase->FNetParametresGrille));
  // a section read applies the grid's values to the block
  const uint32_t sequences = b.FBaseXi->FParametresGrille->FSequencesParJour;
  ASSERT_NE(0u, sequences);
  b.FBaseXi->FParametresGrille->FSequencesParJour = 0;
  LireSection(unite, octets);
  EXPECT_EQ(sequences, b.FBaseXi->FParametresGrille->FSequencesParJour);
  EXPECT_EQ(QStringList({"PROP", "GRL", "ANNEE", "SIT", "PRV", "CTCT", "PTA", "PGEP", "PCF", "STAT", "CALC", "PID",
                         "LIBL", "RESS"}),
            [] {
              QStringList l;
              for (const char* c : OrdreSectionParametres()) l << QString::fromLatin1(c);
              return l;
            }());
}

TEST(NetBaseKVO, ANewBaseStartsEveryBlock) {
  Owned<TBaseXiKVO> base(Create<TBaseXiKVO>(0u));
  TypeParametresGrilleNouvelleBase depart;
  InitialiserParametresGrilleNouvelleBase(depart);
  depart.SequencesParJour = 9;
  depart.PlacesParSequence = 4;
  base->InitialiserParametres(depart);
  EXPECT_EQ(9u, base->FParametresGrille->FSequencesParJour);
  EXPECT_EQ(4u, base->FParametresGrille->FPlacesParSequence);
  EXPECT_EQ(36u, base->FParametresGrille->FPlacesParJour);
  // the site block's breaks from the grid's 36 places a day
  EXPECT_EQ(1u, base->FParametresSite->FPause1Position);
  EXPECT_EQ(18u, base->FParametresSite->FPause2Position);
  EXPECT_EQ(35u, base->FParametresSite->FPause3Position);
  EXPECT_EQ(3u, base->FParametresSite->FMaxChangementsEleves);
}

TEST(NetBaseKVO, TheSiteBlockOfAFileBefore15_0_99_5IsItsOlderRecordWhileLoading) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(15, 0, 99, 4));
  TNetParametresBase* net = b.FBase->NetDonneeParametresBaseTav()->Dictionnaire()->GetParametre("SIT");
  ASSERT_NE(nullptr, dynamic_cast<TNetParametresSite*>(net));
  auto lire = [&](const QByteArray& AOctets) {
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    flux->WriteBytes(AOctets);
    flux->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    net->Lire(f.get());
    return flux->Position();
  };
  const TParametresSite& site = *b.FBaseXi->FParametresSite;
  b.FBase->ActiverEtatBase(TypeEtatBase::ebEnChargement);
  EXPECT_EQ(40, lire(DepuisHex("01000000 01000000 03000000 00000000 04000000 00000000 05000000 00000000"
                               " 06000000 07000000")));
  EXPECT_EQ(TypeGenreActivation::ToutMoment, site.FGenreActivation);
  EXPECT_TRUE(site.FPause1Activation);
  EXPECT_EQ(3u, site.FPause1Position);
  EXPECT_EQ(6u, site.FMaxChangementsProfs);
  EXPECT_EQ(7u, site.FMaxChangementsEleves);
  // Out of loading (a rollback reads its backup), the current layout.
  b.FBase->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
  EXPECT_EQ(34, lire(DepuisHex("03000000 534954 00000000 00 01000000 00 02000000 00 03000000 03000000 03000000")));
  EXPECT_EQ(TypeGenreActivation::Aucune, site.FGenreActivation);
  EXPECT_FALSE(site.FPause1Activation);
}

TEST(NetBaseKVO, TheLabelsBlockOfAFileBefore16_0_2CarriesTheExtractionLabels) {
  // One sequence of one place: two hour labels of each position.
  const QByteArray debut = DepuisHex(
      "04000000 4C49424C  01000000 41 01000000 42  ABCDEFFF  02000000"
      "  000000000000D83F 01 01  0000000000000000 00 00  000000000000DC3F 01 00  0000000000000000 00 00");
  const QByteArray extraction = DepuisHex(
      "ABCDEFFF  02000000 4531 02000000 4532 02000000 4533 02000000 4534 02000000 4535 02000000 4536"
      " 02000000 4537");
  const QByteArray fin = DepuisHex("ABCDEFFF  01000000 58 01 00  ABCDEFFF");
  const struct {
    TypeVersion Version;
    QByteArray Octets;
    bool Lu;
  } cas[] = {{V(16, 0, 1, 0), debut + extraction + fin, true},
             {V(16, 0, 1, 9), debut + fin, false},
             {V(16, 0, 2, 0), debut + fin, true},
             {V(16, 0, 2, 0), debut + extraction + fin, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(TypeVersion::EnChaine(c.Version, false, 4).toStdString());
    TBaseKVOStockee b;
    b.Lire(TypeProduitVarnholt::PVH_KVO, c.Version);
    TypeParametresGrilleNouvelleBase depart;
    InitialiserParametresGrilleNouvelleBase(depart);
    depart.SequencesParJour = 1;
    depart.PlacesParSequence = 1;
    b.FBaseXi->InitialiserParametres(depart);
    TParametresLibelle* libelle = b.FBaseXi->FParametresLibelle;
    TNetParametresBase* net = b.FBase->NetDonneeParametresBaseTav()->Dictionnaire()->GetParametre("LIBL");
    ASSERT_NE(nullptr, dynamic_cast<TNetParametresLibelle*>(net));
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    flux->WriteBytes(c.Octets);
    flux->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    b.FBase->ActiverEtatBase(TypeEtatBase::ebEnChargement);
    if (!c.Lu) {
      EXPECT_THROW(net->Lire(f.get()), EExceptionLectureFichier);
      continue;
    }
    net->Lire(f.get());
    EXPECT_EQ(flux->Position(), flux->Size());
    EXPECT_EQ(QStringLiteral("09.00"), libelle->GetStrHeureLibelleHoraire(TypePositionPlage::H_Debut, 0));
    EXPECT_EQ(QStringLiteral("X"), libelle->GetStrSequence(0));
    EXPECT_EQ(c.Octets.size() > debut.size() + fin.size() ? QStringLiteral("E7") : QStringLiteral("..."),
              libelle->FLibellesExtraction[6]);
    // written back without them
    b.FBase->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    Owned<TBinaryFormatter> ecriture(Create<TBinaryFormatter>());
    net->Ecrire(ecriture.get());
    EXPECT_EQ(static_cast<TMemoryStream*>(ecriture->GetStream())->Bytes(), debut + fin);
  }
}

TEST(NetBaseKVO, ASectionOutOfStepOrCutOrTooRecentIsRefused) {
  TBaseKVOStockee b;
  b.Lire(TypeProduitVarnholt::PVH_KVO, V(16, 0, 3, 0));
  TNetDonneeParametresBase* unite = b.FBase->NetDonneeParametresBaseTav();
  const QByteArray octets = EcrireSection(unite);
  // another block order fails at the first code
  try {
    Owned<TMemoryStream> flux(Create<TMemoryStream>());
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(flux.get()));
    f->WriteString("GRL");
    f->WriteString("PROP");
    LireSection(unite, flux->Bytes());
    ADD_FAILURE() << "read";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ("Nom de paramètres de base incorrect (décalage ?)", e.Message());
  }
  // cut at every length
  for (int32_t n = 0; n < octets.size(); ++n) EXPECT_THROW(LireSection(unite, octets.left(n)), EExceptionLectureFichier) << n;
  // a file of a later version
  EXPECT_THROW(LireSection(unite, octets, V(16, 0, 4, 0)), EExceptionLectureFichier);
  EXPECT_THROW(LireSection(unite, octets, V(17, 0, 0, 0)), EExceptionLectureFichier);
  EXPECT_NO_THROW(LireSection(unite, octets, V(16, 0, 3, 9)));
  EXPECT_NO_THROW(LireSection(unite, octets, V(16, 0, 2, 0)));
  // before 16.0.2 the properties block holds no identity card: these bytes are out of step
  EXPECT_THROW(LireSection(unite, octets, V(16, 0, 1, 0)), EExceptionLectureFichier);
  // a unit without one of the blocks
  EXPECT_THROW(EcrireSectionParametres(nullptr, nullptr), EExceptionEcritureFichier);
}

}  // namespace kvotest
