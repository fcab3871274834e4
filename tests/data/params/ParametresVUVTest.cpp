#include <gtest/gtest.h>

#include <functional>

#include "data/objects/UtilitaireTelephone.h"
#include "data/params/ParametresVUV.h"
#include "data/stored/NetParametresVUV.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"
#include "tests/data/params/ValeursCommande.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseVUV = TBaseBloc<TParametresVUV, TNetParametresVUV>;
using V = TypeVersionImportVUV;

// Conforming modules, service 7, not from PROECO, import version VUV9.
QByteArray FixtureVUV() { return DepuisHex("04000000 50474550  01 07000000 00 05000000"); }

struct TLecturePROSEC {
  explicit TLecturePROSEC(bool AValeur) : FAvant(Fonctionnalites().LecturePROSEC) {
    Fonctionnalites().LecturePROSEC = AValeur;
  }
  ~TLecturePROSEC() { Fonctionnalites().LecturePROSEC = FAvant; }
  bool FAvant;
};

}  // namespace

TEST(ParametresVUV, TheImportVersionDependsOnTheProduct) {
  for (const bool prosec : {false, true}) {
    TLecturePROSEC produit(prosec);
    Owned<TParametresVUV> v(Create<TParametresVUV>());
    v->FConformiteMEFSDepuisVUV = true;
    v->FNumeroServiceGEPAGenerer = 4;
    v->Initialiser();
    EXPECT_EQ(v->FVersionImportVUV, prosec ? V::PROSEC : V::VUV13);
    EXPECT_FALSE(v->FConformiteMEFSDepuisVUV);
    EXPECT_EQ(v->FNumeroServiceGEPAGenerer, 0u);
    EXPECT_FALSE(v->FBaseCreeeAPartirDePROECO);
  }
}

TEST(ParametresVUV, ChangesAreCommandsWithTheirValuesAndReplayRestoresThem) {
  TLecturePROSEC produit(false);
  TBaseVUV b(true);
  TParametresVUV* v = b.FBloc;
  const QByteArray depart = EcrireBloc(b.FNet);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  v->SetConformiteMEFSDepuisVUV(false);
  v->SetNumeroServiceGEPAGenerer(0);
  v->SetBaseCreeeAPartirDePROECO(false);
  v->SetVersionImportVUV(V::VUV13);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  const struct {
    std::function<void()> Changer;
    const char* Commande;
  } cas[] = {
      {[&] { v->SetConformiteMEFSDepuisVUV(true); }, "PGEP 0 =1"},
      {[&] { v->SetNumeroServiceGEPAGenerer(4000000000u); }, "PGEP 1 =4000000000"},
      {[&] { v->SetBaseCreeeAPartirDePROECO(true); }, "PGEP 2 =1"},
      {[&] { v->SetVersionImportVUV(V::VUV8NGM); }, "PGEP 3 =4"},
  };
  QStringList attendu;
  for (const auto& k : cas) {
    k.Changer();
    attendu << QString::fromUtf8(k.Commande);
  }
  EXPECT_EQ(DecrireCommandesValeurs(t), attendu);

  TBaseVUV cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  t->Rollback();
  EXPECT_EQ(EcrireBloc(b.FNet), depart);
}

TEST(ParametresVUV, ReplayNeedsItsValueAndIgnoresUnknownVersions) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseVUV b(false);
  const QByteArray avant = EcrireBloc(b.FNet);
  Owned<TDictionnaireParametres> version8(DictionnaireDe({TParametresBase::MakeCardinal(8)}));
  b.FBloc->TraiterCommandeModification(3, version8.get());
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {4, -1}) b.FBloc->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), 1);
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("PGEP 3 : version 8 hors limites")));
  for (int32_t id : {0, 1, 2, 3})
    EXPECT_THROW(b.FBloc->TraiterCommandeModification(id, vide.get()), EExceptionLectureFichier) << id;
}

TEST(NetParametresVUV, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureVUV();
  EXPECT_EQ(fixture.size() - 8, 10);
  TBaseVUV b(false);
  LireBloc(b.FNet, fixture);
  const TParametresVUV& v = *b.FBloc;
  EXPECT_TRUE(v.FConformiteMEFSDepuisVUV);
  EXPECT_EQ(v.FNumeroServiceGEPAGenerer, 7u);
  EXPECT_FALSE(v.FBaseCreeeAPartirDePROECO);
  EXPECT_EQ(v.FVersionImportVUV, V::VUV9);
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
}

TEST(NetParametresVUV, ABadRecordStopsTheReadingAndChangesNothing) {
  const QByteArray fixture = FixtureVUV();
  TBaseVUV b(false);
  const QByteArray avant = EcrireBloc(b.FNet);
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "PGEX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  QByteArray version = fixture;
  version[14] = char(8);
  EXPECT_EQ(MessageLectureBloc(b.FNet, version), QStringLiteral("Version d'import VUV inconnue : 8 (décalage ?)"));
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}
