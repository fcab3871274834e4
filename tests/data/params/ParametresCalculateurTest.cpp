#include <gtest/gtest.h>

#include <functional>

#include "data/objects/ParametresSelonPays.h"
#include "data/params/ParametresCalculateur.h"
#include "data/stored/NetParametresCalculateur.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeGenreOption;
using enum TypeChoixOptim;
using enum TypeTypeOptim;
using enum TypeGenreAssouplissement;
using enum TypeDiagnostic;
using P = TParametresBase;

// The block on a grid of eight sequences a day, with its stored twin.
struct TBaseCalculateur {
  explicit TBaseCalculateur(bool ASauverModifications)
      : Grille(Creer()), Base(ASauverModifications, Create<TParametresCalculateur>(Grille.get())),
        FBloc(Base.FBloc), FNet(Base.FNet) {}
  static TParametresGrille* Creer() {
    TParametresGrille* g = Create<TParametresGrille>();
    g->Initialiser();
    g->InitialiserSequencesParJour(8);
    return g;
  }
  Owned<TParametresGrille> Grille;  // outlives the block
  TBaseBloc<TParametresCalculateur, TNetParametresCalculateur> Base;
  TParametresCalculateur* FBloc;
  TNetParametresCalculateur* FNet;
};

// Weights 1 to 11 but -5 for the teachers' gaps; criterion 1 from 1 to 2 by
// 3, criterion 9 from -1 to 100 by 7, the others 0; grouped around the
// lunch break; fortnight options 1 and 3; limits 80, 20, 30, 15; days 0 and
// 6 ignored; services not spread; meetings grouped both ways; 5 constraints
// per resource; the teachers' load relaxed (3 violations, -2, 5) and the
// classes' shortened days (255, 127, -128); the classes' soft
// unavailabilities and the breaks not applied; violations on, no spreading,
// thresholds may be passed; teachers: isolated, gaps, free half-days;
// classes: none, free half-days, gaps.
QByteArray FixtureCalculateur() {
  return DepuisHex(
      "04000000 43414C43"
      " 01000000 02000000 FBFFFFFF 04000000 05000000 06000000 07000000 08000000 09000000 0A000000 0B000000"
      " 01000000 02000000 03000000"
      " 000000000000000000000000 000000000000000000000000 000000000000000000000000 000000000000000000000000"
      " 000000000000000000000000 000000000000000000000000 000000000000000000000000"
      " FFFFFFFF 64000000 07000000"
      " 01  0A000000  50000000 14000000 1E000000 0F000000  41000000  00  03000000  05000000"
      " 0103FE05 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 01FF7F80"
      " 1100000000000000  01 00 01  020100 030001");
}

TDictionnaireParametres* ParametresDe(const IPtr<ITransactionBase>& t, int i) {
  return static_cast<TCommandeModificationParametreBase*>(CommandesEnAttente(t)[i])->Parametres();
}

}  // namespace

TEST(ParametresCalculateur, SetsTravelAsNumbersOfTheirMembers) {
  using enum TypeOptionCalculQuinzaines;
  using enum TypeRegroupementRencontreElement;
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(
                {oqMaxHoraireMatiereStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine}),
            10u);
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(0xFFFFFFF1u),
            (TypeOptionsCalculQuinzaines{oqRepartirQuinzaineMemeMatiere}));
  EXPECT_TRUE(TMethodesOptionsCalculQuinzaines::CheckValue(15));
  EXPECT_FALSE(TMethodesOptionsCalculQuinzaines::CheckValue(16));
  EXPECT_EQ(TMethodesRegroupementRencontre::EnsembleEnCardinal({rrResponsables}), 2u);
  EXPECT_EQ(TMethodesRegroupementRencontre::CardinalEnEnsemble(7), (TypeRegroupementRencontre{rrProfs, rrResponsables}));
  EXPECT_TRUE(TMethodesRegroupementRencontre::CheckValue(3));
  EXPECT_FALSE(TMethodesRegroupementRencontre::CheckValue(4));

  using D = TMethodesDiagnosticsANePasAppliquer;
  EXPECT_EQ(D::EnsembleEnInt64({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours, DiagRecreation}),
            31);
  EXPECT_EQ(D::EnsembleEnInt64({DiagIndisponibiliteSoupleSalle, DiagOccupe, DiagEnchainementImposeDemiJournee}), 4);
  EXPECT_EQ(D::Int64EnEnsemble(0x7FFFFFFFFFFFFFF2), (TypeDiagnostics{DiagIndisponibiliteSoupleProf, DiagRecreation}));
  EXPECT_TRUE(D::CheckValue(31));
  EXPECT_FALSE(D::CheckValue(32));
  EXPECT_FALSE(D::CheckValue(-1));
}

TEST(ParametresCalculateur, NewBlockDefaults) {
  TBaseCalculateur b(false);
  const TParametresCalculateur& c = *b.FBloc;
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  TypeOptions attendues = pays.OptionsCalculDef;
  attendues[DemiHeureStupide] = 0;
  EXPECT_NE(pays.OptionsCalculDef[DemiHeureStupide], 0);
  EXPECT_EQ(c.FOptionsCalcul, attendues);
  EXPECT_EQ(c.FInfosPoids, (TypeInfosPoids{80, 0, 0, 0}));
  EXPECT_EQ(c.FRegroupementRencontres, TypeRegroupementRencontre{TypeRegroupementRencontreElement::rrResponsables});
  EXPECT_TRUE(c.FRepartitionServicesDP);
  EXPECT_EQ(c.FRegrouperAutourDemiPension, pays.RegrouperAutourDemiPensionDef);
  EXPECT_EQ(c.FEtalerCoursSurSemaine, pays.EtalerCoursSurSemaineDef);
  EXPECT_EQ(c.FPrioritesOptimisation[ttoProfs], (TypeListePrioOptim{tcoDJLibres, tcoTrous, tcoIsoles}));
  EXPECT_EQ(c.FPrioritesOptimisation[ttoClasses], (TypeListePrioOptim{tcoDJLibres, tcoTrous, tcoIsoles}));
  EXPECT_EQ(c.FAssouplissements, TypeTableauAssouplissements{});
  EXPECT_EQ(c.FOptionsMultiCalcul, TypeOptionsMultiCalcul{});
  EXPECT_TRUE(c.FIndispANePasAppliquer.EstVide());
  // Without a grid the weight limit is 0.
  Owned<TParametresCalculateur> seul(Create<TParametresCalculateur>());
  EXPECT_EQ(seul->FInfosPoids.LimiteMax, 0u);
}

TEST(ParametresCalculateur, ChangesAreCommandsWithTheirKeys) {
  TBaseCalculateur b(true);
  TParametresCalculateur* c = b.FBloc;
  IPtr<ITransactionBase> t = b.Base.FNetBase->CreerTransaction(false);
  // Equal values send nothing, nor a record equal but for its selector.
  // (The keys are described in the dictionary's order.)
  c->SetOptionsCalcul(c->FOptionsCalcul);
  c->SetOptionsMultiCalcul(c->FOptionsMultiCalcul);
  c->SetRegrouperAutourDemiPension(c->FRegrouperAutourDemiPension);
  c->SetOptionsCalculQuinzaines({});
  c->SetInfosPoids(c->FInfosPoids);
  c->SetJourneesAIgnorer({});
  c->SetRepartitionServicesDP(true);
  c->SetRegroupementRencontres(c->FRegroupementRencontres);
  c->SetMaxContraintesParRessource(0);
  c->SetIndispANePasAppliquer({});
  for (TypeGenreAssouplissement g : ToutesLesValeurs<TypeGenreAssouplissement>{}) c->SetAssouplissement(g, {});
  c->SetViolationsActives(false);
  c->SetEtalerCoursSurSemaine_Optim(c->FEtalerCoursSurSemaine);
  c->SetAutoriserDepassementSeuils(false);
  c->SetPrioritesOptimisation(ttoClasses, c->FPrioritesOptimisation[ttoClasses]);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  struct Cas {
    std::function<void()> Changer;
    QString Commande;
  };
  const Cas cas[] = {
      {[&] { c->SetOptionCalcul(TrouProf, -5); }, "CALC 0 GR,VL"},
      {[&] { c->SetOptionMultiCalcul(4, 0, 0, 2); }, "CALC 1 CR,PS"},
      {[&] { c->SetOptionMultiCalcul(4, 1, 9, 2); }, "CALC 1 CR,DB,FN"},
      {[&] { c->SetRegrouperAutourDemiPension(!c->FRegrouperAutourDemiPension); }, "CALC 2 "},
      {[&] { c->SetOptionsCalculQuinzaines({TypeOptionCalculQuinzaines::oqMaxHoraireProfStrictChaqueQuinzaine}); },
       "CALC 3 "},
      {[&] { c->SetInfosPoids({80, 0, 12, 0}); }, "CALC 5 JR"},
      {[&] { c->SetInfosPoids({60, 10, 12, 9}); }, "CALC 5 AM,MAT,MAX"},
      {[&] { c->SetJourneesAIgnorer({2, 5}); }, "CALC 6 "},
      {[&] { c->SetRepartitionServicesDP(false); }, "CALC 7 "},
      {[&] { c->SetRegroupementRencontres({}); }, "CALC 8 "},
      {[&] { c->SetMaxContraintesParRessource(4); }, "CALC 9 "},
      {[&] { c->SetIndispANePasAppliquer({DiagRecreation}); }, "CALC 10 "},
      {[&] { c->SetAssouplissement(aspSuccessionMatiere, {true, 0, 0, 0}); }, "CALC 11 AC,GR"},
      {[&] { c->SetAssouplissement(aspSuccessionMatiere, {true, 2, -3, 4}); }, "CALC 11 GR,NB,S1,S2"},
      {[&] { c->SetViolationsActives(true); }, "CALC 12 "},
      {[&] { c->SetEtalerCoursSurSemaine_Optim(!c->FEtalerCoursSurSemaine); }, "CALC 13 "},
      {[&] { c->SetAutoriserDepassementSeuils(true); }, "CALC 14 "},
      {[&] { c->SetPrioritesOptimisation(ttoClasses, {tcoDJLibres, tcoIsoles, tcoAucun}); }, "CALC 15 GO,P2,P3"},
  };
  QStringList attendues;
  for (const Cas& x : cas) {
    x.Changer();
    attendues << x.Commande;
  }
  EXPECT_EQ(DecrireCommandes(t), attendues);
  EXPECT_EQ(ParametresDe(t, 0)->GetCardinal("GR"), uint32_t(TrouProf));
  EXPECT_EQ(ParametresDe(t, 0)->GetInteger("VL"), -5);
  EXPECT_EQ(ParametresDe(t, 13)->GetInteger("S1"), -3);
  EXPECT_EQ(ParametresDe(t, 17)->GetInteger("P3"), int32_t(tcoAucun));

  // The commands replayed on another base give the same block.
  TBaseCalculateur cible(false);
  RejouerCommandes(t, cible.Base);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  EXPECT_EQ(cible.FBloc->FAssouplissements[aspSuccessionMatiere], (TypeAssouplissement{true, 2, -3, 4}));
  EXPECT_EQ(cible.FBloc->OptionMultiCalcul(4), (TypeBornesMultiCalcul{1, 9, 2}));
  EXPECT_EQ(cible.FBloc->FInfosPoids, (TypeInfosPoids{60, 10, 12, 9}));

  // The rollback gives the block as it was.
  TBaseCalculateur neuf(false);
  t->Rollback();
  EXPECT_EQ(EcrireBloc(b.FNet), EcrireBloc(neuf.FNet));
  EXPECT_EQ(c->FOptionsCalcul[TrouProf], neuf.FBloc->FOptionsCalcul[TrouProf]);
}

TEST(ParametresCalculateur, DiagnosticsBeyondTheFiveBitsStayInMemoryOnly) {
  TBaseCalculateur b(true);
  TParametresCalculateur* c = b.FBloc;
  IPtr<ITransactionBase> t = b.Base.FNetBase->CreerTransaction(false);
  c->SetIndispANePasAppliquer({DiagOccupe});
  ASSERT_EQ(DecrireCommandes(t), QStringList{"CALC 10 "});
  EXPECT_EQ(ParametresDe(t, 0)->GetInt64(QString()), 0);
  EXPECT_TRUE(c->FIndispANePasAppliquer.Contient(DiagOccupe));
  c->SetIndispANePasAppliquer({DiagOccupe});  // the same set: nothing
  EXPECT_EQ(CommandesEnAttente(t).size(), 1u);
  TBaseCalculateur cible(false);
  RejouerCommandes(t, cible.Base);
  EXPECT_TRUE(cible.FBloc->FIndispANePasAppliquer.EstVide());
  TBaseCalculateur relu(false);
  LireBloc(relu.FNet, EcrireBloc(b.FNet));
  EXPECT_TRUE(relu.FBloc->FIndispANePasAppliquer.EstVide());
}

TEST(ParametresCalculateur, SelectorsOutOfRangeRaiseBeforeAnyChange) {
  TBaseCalculateur b(false);
  TParametresCalculateur* c = b.FBloc;
  const QByteArray avant = EcrireBloc(b.FNet);
  EXPECT_THROW(c->SetOptionCalcul(TypeGenreOption(11), 1), ERangeError);
  EXPECT_THROW(c->SetOptionMultiCalcul(0, 1, 1, 1), ERangeError);
  EXPECT_THROW(c->SetOptionMultiCalcul(10, 1, 1, 1), ERangeError);
  EXPECT_THROW(c->SetAssouplissement(TypeGenreAssouplissement(11), {true, 1, 1, 1}), ERangeError);
  EXPECT_THROW(c->SetPrioritesOptimisation(TypeTypeOptim(2), {}), ERangeError);
  EXPECT_THROW(c->SetPrioritesOptimisation(ttoProfs, {tcoTrous, TypeChoixOptim(4), tcoAucun}), ERangeError);
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(ParametresCalculateur, ReplayOverTheCurrentValues) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseCalculateur b(false);
  TParametresCalculateur* c = b.FBloc;
  c->SetOptionMultiCalcul(2, 5, 6, 7);
  c->SetAssouplissement(aspMaxHoraireClasse, {true, 4, 5, 6});
  c->SetInfosPoids({1, 2, 3, 4});

  struct Cas {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  };
  // Optional keys over the current record.
  const Cas appliques[] = {
      {1, {P::MakeInteger(2, "CR"), P::MakeInteger(60, "FN")}},
      {11, {P::MakeCardinal(1, "GR"), P::MakeInteger(-1, "S2")}},
      {5, {P::MakeCardinal(9, "JR")}},
      {15, {P::MakeInteger(1, "GO"), P::MakeInteger(3, "P1")}},
      {10, {P::MakeInt64(0x7FFFFFFFFFFFFFFF)}},
      {3, {P::MakeCardinal(0xFFFFFFFF)}},
      {8, {P::MakeCardinal(1)}},
      {6, {P::MakeCardinal(0xFF)}},
  };
  for (const Cas& x : appliques) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(x.Valeurs));
    c->TraiterCommandeModification(x.Id, d.get());
  }
  EXPECT_EQ(c->OptionMultiCalcul(2), (TypeBornesMultiCalcul{5, 60, 7}));
  EXPECT_EQ(c->FAssouplissements[aspMaxHoraireClasse], (TypeAssouplissement{true, 4, 5, -1}));
  EXPECT_EQ(c->FInfosPoids, (TypeInfosPoids{1, 2, 9, 4}));
  EXPECT_EQ(c->FPrioritesOptimisation[ttoClasses], (TypeListePrioOptim{tcoAucun, tcoTrous, tcoIsoles}));
  EXPECT_EQ(c->FIndispANePasAppliquer.Compter(), 5);
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(c->FOptionsCalculQuinzaines), 15u);
  EXPECT_EQ(c->FRegroupementRencontres, TypeRegroupementRencontre{TypeRegroupementRencontreElement::rrProfs});
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(c->FJourneesAIgnorer), 0x7Fu);
  EXPECT_TRUE(journaux->Entrees.empty());

  // Kinds, criteria, lists and choices out of range: left out, journalled.
  const QByteArray avant = EcrireBloc(b.FNet);
  const Cas ignores[] = {
      {0, {P::MakeCardinal(11, "GR"), P::MakeInteger(1, "VL")}},
      {1, {P::MakeInteger(0, "CR"), P::MakeInteger(1, "DB")}},
      {1, {P::MakeInteger(10, "CR"), P::MakeInteger(1, "DB")}},
      {11, {P::MakeCardinal(0xFFFFFFFF, "GR"), P::MakeBoolean(true, "AC")}},
      {15, {P::MakeInteger(2, "GO"), P::MakeInteger(0, "P1")}},
      {15, {P::MakeInteger(0, "GO"), P::MakeInteger(1, "P1"), P::MakeInteger(4, "P2")}},
  };
  for (const Cas& x : ignores) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(x.Valeurs));
    c->TraiterCommandeModification(x.Id, d.get());
  }
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), qsizetype(std::size(ignores)));
  EXPECT_TRUE(journaux->Entrees[0].contains("CALC 0 : GR = 11 hors limites")) << journaux->Entrees[0].toStdString();
  EXPECT_TRUE(journaux->Entrees[5].contains("CALC 15 : P2 = 4 hors limites")) << journaux->Entrees[5].toStdString();

  // Required values missing; identifier 4 and unknown ones are ignored.
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
    try {
      c->TraiterCommandeModification(id, vide.get());
      ADD_FAILURE() << id;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu")) << id;
    }
  }
  for (int32_t id : {4, 5, 16, -1}) c->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(ParametresCalculateur, SpreadingCoursesOverTheWeek) {
  TBaseCalculateur b(true);
  TParametresCalculateur* c = b.FBloc;
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  EXPECT_EQ(c->GetStatutOptionsEtalementCours(), TypeStatutOptionsEtalementCours::cEtalementCoursDefaut);
  IPtr<ITransactionBase> t = b.Base.FNetBase->CreerTransaction(false);
  c->EtalerCoursSurSemaine_Auto(pays.OptionsSecondairesEtalementCours.EtatCoche, false);
  EXPECT_EQ(c->GetStatutOptionsEtalementCours(), TypeStatutOptionsEtalementCours::cEtalementCoursSecondaire);
  EXPECT_EQ(c->FOptionsCalcul[Regroupement], pays.OptionsSecondairesEtalementCours.Regroupement);
  EXPECT_EQ(c->FOptionsCalcul[JourneeLibre], pays.OptionsSecondairesEtalementCours.JourneeLibre);
  EXPECT_EQ(DecrireCommandes(t), (QStringList{"CALC 0 GR,VL", "CALC 0 GR,VL"}));
  c->EtalerCoursSurSemaine_Auto(!pays.OptionsSecondairesEtalementCours.EtatCoche, true);
  EXPECT_EQ(c->GetStatutOptionsEtalementCours(), TypeStatutOptionsEtalementCours::cEtalementCoursDefaut);
  c->SetOptionCalcul(JourneeLibre, 1234);
  EXPECT_EQ(c->GetStatutOptionsEtalementCours(), TypeStatutOptionsEtalementCours::cEtalementCoursCustom);

  // The relaxations of an older file are copied without a command.
  const size_t commandes = CommandesEnAttente(t).size();
  TypeTableauAssouplissements a{};
  a[aspJoursEcourtesGarantisClasse] = {true, 9, -9, 9};
  c->SetAssouplissements(a);
  EXPECT_EQ(c->FAssouplissements, a);
  EXPECT_EQ(CommandesEnAttente(t).size(), commandes);
}

TEST(NetParametresCalculateur, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureCalculateur();
  EXPECT_EQ(fixture.size() - 8, 247);
  TBaseCalculateur b(false);
  LireBloc(b.FNet, fixture);
  const TParametresCalculateur& c = *b.FBloc;
  EXPECT_EQ(c.FOptionsCalcul, (TypeOptions{{1, 2, -5, 4, 5, 6, 7, 8, 9, 10, 11}}));
  EXPECT_EQ(c.OptionMultiCalcul(1), (TypeBornesMultiCalcul{1, 2, 3}));
  EXPECT_EQ(c.OptionMultiCalcul(5), TypeBornesMultiCalcul{});
  EXPECT_EQ(c.OptionMultiCalcul(9), (TypeBornesMultiCalcul{-1, 100, 7}));
  EXPECT_TRUE(c.FRegrouperAutourDemiPension);
  EXPECT_EQ(c.FOptionsCalculQuinzaines,
            (TypeOptionsCalculQuinzaines{TypeOptionCalculQuinzaines::oqMaxHoraireMatiereStrictChaqueQuinzaine,
                                         TypeOptionCalculQuinzaines::oqMaxHoraireClasseStrictChaqueQuinzaine}));
  EXPECT_EQ(c.FInfosPoids, (TypeInfosPoids{80, 20, 30, 15}));
  EXPECT_EQ(c.FJourneesAIgnorer, (TypeJoursSemaine{0, 6}));
  EXPECT_FALSE(c.FRepartitionServicesDP);
  EXPECT_EQ(c.FRegroupementRencontres.Compter(), 2);
  EXPECT_EQ(c.FMaxContraintesParRessource, 5u);
  EXPECT_EQ(c.FAssouplissements[aspMaxHoraireProf], (TypeAssouplissement{true, 3, -2, 5}));
  EXPECT_EQ(c.FAssouplissements[aspPoidsPedagogiqueJournee], TypeAssouplissement{});
  EXPECT_EQ(c.FAssouplissements[aspJoursEcourtesGarantisClasse], (TypeAssouplissement{true, 255, 127, -128}));
  EXPECT_EQ(c.FIndispANePasAppliquer, (TypeDiagnostics{DiagIndisponibiliteSoupleClasse, DiagRecreation}));
  EXPECT_TRUE(c.FViolationsActives);
  EXPECT_FALSE(c.FEtalerCoursSurSemaine);
  EXPECT_TRUE(c.FAutoriserDepassementSeuils);
  EXPECT_EQ(c.FPrioritesOptimisation[ttoProfs], (TypeListePrioOptim{tcoIsoles, tcoTrous, tcoDJLibres}));
  EXPECT_EQ(c.FPrioritesOptimisation[ttoClasses], (TypeListePrioOptim{tcoAucun, tcoDJLibres, tcoTrous}));
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
}

TEST(NetParametresCalculateur, AWrongCodeCutBytesOrABadChoiceChangeNothing) {
  const QByteArray fixture = FixtureCalculateur();
  TBaseCalculateur b(false);
  const QByteArray neuf = EcrireBloc(b.FNet);
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "STAT")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille) {
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
    ASSERT_EQ(EcrireBloc(b.FNet), neuf) << taille;
  }
  QByteArray mauvaisChoix = fixture;
  mauvaisChoix[mauvaisChoix.size() - 2] = 4;
  EXPECT_EQ(MessageLectureBloc(b.FNet, mauvaisChoix), QStringLiteral("Priorité d'optimisation incorrecte (décalage ?)"));
  EXPECT_EQ(EcrireBloc(b.FNet), neuf);
}
