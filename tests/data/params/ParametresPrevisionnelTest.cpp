#include <gtest/gtest.h>

#include "data/params/ParametresPrevisionnel.h"
#include "data/stored/NetParametresPrevisionnel.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBasePrevisionnel = TBaseBloc<TParametresPrevisionnel, TNetParametresPrevisionnel>;

// Per-class calculation on, the services column hidden, last retrieval on
// day 45000; services without discipline allowed, unavailabilities not
// counted; 0.5 and 0.25 days of hours; 28 pupils per class, 12 per group.
QByteArray FixturePrevisionnel() {
  return DepuisHex("03000000 505256  01 02000000 0000000000F9E540  01 00  000000000000E03F 000000000000D03F"
                   "  1C000000 0C000000");
}

}  // namespace

TEST(ParametresPrevisionnel, ColumnSetsTravelAsTheirByte) {
  using enum TypeOptionColService;
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal({ColServiceME}), 2u);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal({ColServicePond, ColServiceME, ColServiceHeuresVUV}), 7u);
  EXPECT_EQ(TMethodesOptionsColService::CardinalEnEnsemble(0xFFFFFF05u), (TypeOptionsColService{ColServicePond, ColServiceHeuresVUV}));
}

TEST(ParametresPrevisionnel, ChangesAreCommandsWithTheirKeys) {
  TBasePrevisionnel b(true);
  TParametresPrevisionnel* p = b.FBloc;
  EXPECT_EQ(p->FNombreElevesParClasseParDefaut, 30u);
  EXPECT_TRUE(p->FTenirCompteIndisposRepartition);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  // Equal values: nothing.
  p->SetPreferencesPrev(p->PreferencesPrev());
  p->SetAffecterServicesSansDiscipline(false);
  p->SetTenirCompteIndisposRepartition(true);
  p->SetTotalDGH(0);
  p->SetTotalHS(0);
  p->SetNombreElevesParClasseParDefaut(30);
  p->SetNombreElevesParGroupeParDefaut(15);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  TypePreferencesPrev prefs = p->PreferencesPrev();
  prefs.DateDerniereRecup = TDateTime(45000.0);
  p->SetPreferencesPrev(prefs);  // the changed key alone
  prefs.CalculParClassePrev = true;
  prefs.ColsMasquees = {TypeOptionColService::ColServiceME};
  p->SetPreferencesPrev(prefs);
  p->SetAffecterServicesSansDiscipline(true);
  p->SetTenirCompteIndisposRepartition(false);
  p->SetTotalDGH(5e-324);  // any difference counts
  p->SetTotalHS(0.25);
  p->SetNombreElevesParClasseParDefaut(28);
  p->SetNombreElevesParGroupeParDefaut(12);
  EXPECT_EQ(DecrireCommandes(t), (QStringList{"PRV 0 DATERECUP", "PRV 0 CALCLASSE,COLSMASQ", "PRV 1 ", "PRV 2 ",
                                              "PRV 3 ", "PRV 4 ", "PRV 5 ", "PRV 6 "}));
  EXPECT_EQ(p->GetTotalDGH(), TypeDuree(5e-324));

  // The commands replayed on another base give the same block.
  TBasePrevisionnel cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  t->Rollback();
  EXPECT_EQ(p->FNombreElevesParGroupeParDefaut, 15u);
  EXPECT_EQ(p->PreferencesPrev(), TypePreferencesPrev{});
}

TEST(ParametresPrevisionnel, ReplayReadsThePreferencesPresentAndNeedsTheOthers) {
  TBasePrevisionnel b(false);
  TParametresPrevisionnel* p = b.FBloc;
  TypePreferencesPrev prefs;
  prefs.CalculParClassePrev = true;
  prefs.ColsMasquees = {TypeOptionColService::ColServicePond};
  p->SetPreferencesPrev(prefs);
  Owned<TDictionnaireParametres> date(DictionnaireDe({TParametresBase::MakeDateTime(TDateTime(100.0), "DATERECUP")}));
  p->TraiterCommandeModification(0, date.get());
  prefs.DateDerniereRecup = TDateTime(100.0);
  EXPECT_EQ(p->PreferencesPrev(), prefs);
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {1, 2, 3, 4, 5, 6}) {
    try {
      p->TraiterCommandeModification(id, vide.get());
      ADD_FAILURE() << id;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
  }
  const QByteArray avant = EcrireBloc(b.FNet);
  for (int32_t id : {7, -1}) p->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(NetParametresPrevisionnel, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixturePrevisionnel();
  EXPECT_EQ(fixture.size() - 7, 39);
  TBasePrevisionnel b(false);
  LireBloc(b.FNet, fixture);
  const TParametresPrevisionnel& p = *b.FBloc;
  EXPECT_TRUE(p.PreferencesPrev().CalculParClassePrev);
  EXPECT_EQ(p.PreferencesPrev().ColsMasquees, (TypeOptionsColService{TypeOptionColService::ColServiceME}));
  EXPECT_EQ(p.PreferencesPrev().DateDerniereRecup, TDateTime(45000.0));
  EXPECT_TRUE(p.FAffecterServicesSansDiscipline);
  EXPECT_FALSE(p.FTenirCompteIndisposRepartition);
  EXPECT_EQ(p.FValeurTotalDGH, 0.5);
  EXPECT_EQ(p.FValeurTotalHS, 0.25);
  EXPECT_EQ(p.FNombreElevesParClasseParDefaut, 28u);
  EXPECT_EQ(p.FNombreElevesParGroupeParDefaut, 12u);
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
}

TEST(NetParametresPrevisionnel, AWrongCodeOrCutBytesStopTheReading) {
  const QByteArray fixture = FixturePrevisionnel();
  TBasePrevisionnel b(false);
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 3, "RES")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
}
