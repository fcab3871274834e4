#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "core/rtl/Finally.h"
#include "data/objects/ParametresGrille.h"
#include "data/objects/ParametresSelonPays.h"
#include "data/stored/NetParametresBaseKVO.h"
#include "data/stored/NetParametresGrille.h"
#include "tests/core/persistence/NetXiFixture.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

// Sets the distribution country for the life of the object.
struct TPays {
  explicit TPays(TypePaysDistribution APays) : FAvant(GetPaysDistribution()) { DefinirPaysDistribution(APays); }
  ~TPays() { DefinirPaysDistribution(FAvant); }
  TypePaysDistribution FAvant;
};

// A grid of ASequences sequences of APlaces places of ADuree days each,
// Monday first, AJours open days from Monday.
TParametresGrille* Grille(uint32_t ASequences, uint32_t APlaces, double ADuree = 1.0 / 24, uint32_t AJours = 6) {
  TParametresGrille* g = Create<TParametresGrille>();
  TypeParametresGrilleNouvelleBase n;
  n.SequencesParJour = ASequences;
  n.PlacesParSequence = APlaces;
  n.DureeSequence = TypeDuree(ADuree);
  n.PremierJourSemaine = 2;
  for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < AJours;
  g->InitialiserParametresGrille(n);
  return g;
}

QByteArray Zeros(int ANombre) { return QByteArray(ANombre, '\0'); }

// The stored grid, written by hand: 10 sequences of 2 one-hour places from
// Monday, Monday to Friday open, half-board on from place 8 to 10; service
// 0 from 8 to 9 for 120 pupils, 5 places on week 1 Monday and 7 on week 52
// day 6, active; the other services reset; half-board Monday to Friday;
// break 1 active at place 3, break 2 off at 255; Wednesday afternoon free;
// full-hour afternoons; grid not imposed.
QByteArray FixtureGrille() {
  QByteArray o = DepuisHex("03000000 47524C");
  o += DepuisHex("0A000000 02000000 555555555555A53F 02000000");
  o += DepuisHex("ABCDEFFF 01 01 01 01 01 00 00");
  o += DepuisHex("ABCDEFFF 00");
  o += DepuisHex("ABCDEFFF 01 00 08000000 0A000000");
  o += DepuisHex("08000000 09000000 78000000 05000000") + Zeros(4 * 362) + DepuisHex("07000000 01");
  for (int s = 1; s <= 3; ++s) o += DepuisHex("08000000 09000000 00000000") + Zeros(4 * 364) + DepuisHex("00");
  o += DepuisHex("ABCDEFFF 01 01 01 01 01 00 00");
  o += DepuisHex("ABCDEFFF 01 03000000 00 FF000000");
  o += DepuisHex("ABCDEFFF 00 00 00 00 00 00 00  00 00 01 00 00 00 00");
  o += DepuisHex("ABCDEFFF 01");
  o += DepuisHex("ABCDEFFF 00");
  return o;
}
constexpr int kGardes[] = {27, 38, 43, 5933, 5944, 5958, 5976, 5981};

QByteArray Ecrire(TNetParametresBase* ANet) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
  ANet->Ecrire(f.get());
  return static_cast<TMemoryStream*>(f->GetStream())->Bytes();
}

void Lire(TNetParametresBase* ANet, const QByteArray& AOctets) {
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBuffer(AOctets.constData(), AOctets.size());
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  ANet->Lire(f.get());
}

QString MessageLecture(TNetParametresBase* ANet, const QByteArray& AOctets) {
  try {
    Lire(ANet, AOctets);
  } catch (const EExceptionLectureFichier& e) {
    return e.Message();
  }
  return QStringLiteral("lu");
}

// A grid block with its stored twin, without a base (managed locally).
struct TGrilleStockee {
  TGrilleStockee() : FGrille(Create<TParametresGrille>()), FNet(Create<TNetParametresGrille>(nullptr, FGrille)) {}
  ~TGrilleStockee() {
    FNet->Free();
    FGrille->Free();
  }
  TParametresGrille* FGrille;
  TNetParametresGrille* FNet;
};

// The grid block under "PARAMBASE" of a stored test base; the base (and
// the twin) goes before the block.
struct TBaseGrille {
  explicit TBaseGrille(bool ASauverModifications)
      : FProprietaire(Create<TParametresGrille>()), FBase(ASauverModifications), FGrille(FProprietaire.get()),
        FNetBase(FBase.FNetBase) {
    FGrille->Initialiser();
    Unite()->AjouterNetParametresBase(FNet = Create<TNetParametresGrille>(FNetBase, FGrille));
  }
  TNetDonneeParametresBase* Unite() const {
    return static_cast<TNetDonneeParametresBase*>(FNetBase->NetDonnee(NomNetDonneeParametresBase()));
  }
  Owned<TParametresGrille> FProprietaire;
  TBaseStockeeTav FBase;
  TParametresGrille* FGrille;
  TNetBaseMonoFichier* FNetBase;
  TNetParametresGrille* FNet = nullptr;
};

// "id key=value ..." of a queued settings command.
QString Decrire(TCommandeModification* ACommande) {
  auto* c = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
  if (!c) return QStringLiteral("?");
  QStringList cles;
  TDictionnaireParametres* d = c->Parametres();
  for (int32_t i = 0; i < d->NombreCles(); ++i) cles << d->NiemeCle(i);
  return c->NomParametresBase() + QLatin1Char(' ') + QString::number(c->IdentifiantMethode()) + QLatin1Char(' ') +
         cles.join(QLatin1Char(','));
}

bool ABackup(const IPtr<ITransactionBase>& ATransaction) {
  auto* i = dynamic_cast<TInfosRollbackParametresBase*>(ATransaction->GetInfos(NomInfosTransParametresBase()));
  return i && i->ABackup(NomParametresGrille());
}

TDictionnaireParametres* Dictionnaire(const std::vector<TCustomParametre*>& AParametres) {
  TDictionnaireParametres* d = Create<TDictionnaireParametres>();
  for (TCustomParametre* p : AParametres) d->AjouterParametre(p);
  return d;
}

}  // namespace

// --- country defaults

TEST(ParametresSelonPays, CommonValuesThenTheCountry) {
  struct Cas {
    TypePaysDistribution Pays;
    uint32_t Places, Sequences;
    const char* Indicatif;
    bool MercrediLibre;
  };
  using enum TypePaysDistribution;
  const Cas cas[] = {{FRANCE, 2, 10, "+33", true},     {ITALIE, 1, 10, "+39", false},  {BELGIQUE, 2, 10, "+32", true},
                     {SUISSE, 2, 10, "+41", true},     {PAYSBAS, 2, 10, "+31", true},  {ALLEMAGNE, 4, 8, "+49", true},
                     {ANGLETERRE, 2, 10, "+44", true}, {MAROC, 2, 10, "+212", true},
                     {TypePaysDistribution(0x85), 4, 8, "+49", true},  // the low seven bits
                     {TypePaysDistribution(9), 2, 10, "+33", true}};   // unknown: the common values
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.Pays));
    TPays pays(c.Pays);
    TypeParametresSelonPays p;
    p.IndicatifTelephoniqueDef = QStringLiteral("reste");
    p.NbSemainesS1 = 99;
    InitialiserParametresSelonPays(p);
    EXPECT_EQ(p.PlacesParSequenceDef, c.Places);
    EXPECT_EQ(p.SequencesParJourDef, c.Sequences);
    EXPECT_EQ(p.IndicatifTelephoniqueDef, QString::fromUtf8(c.Indicatif));
    for (uint32_t j = 0; j < 7; ++j) {
      EXPECT_FALSE(p.JoursLibresDef[TypeDemiJournee::Matin][j]);
      EXPECT_EQ(p.JoursLibresDef[TypeDemiJournee::ApresMidi][j], j == 5 || (j == 2 && c.MercrediLibre)) << j;
    }
    TypeParametresGrilleNouvelleBase g;
    g.DureeSequence = TypeDuree(5.0);
    InitialiserParametresGrilleNouvelleBase(g);
    EXPECT_EQ(g.PlacesParSequence, c.Places);
    EXPECT_EQ(g.SequencesParJour, c.Sequences);
    EXPECT_EQ(g.PremierJourSemaine, 2u);
    EXPECT_EQ(g.DureeSequence, TypeDuree(1.0 / 24));
    EXPECT_EQ(g.JoursOuvres, (TypeJoursOuvres{true, true, true, true, true, true, false}));
  }
  {
    TPays pays(FRANCE);
    TypeParametresSelonPays f;
    InitialiserParametresSelonPays(f);
    EXPECT_EQ(f.OptionsCalculDef, (TypeOptions{{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30}}));
    EXPECT_TRUE(f.CompterTrousAutourDPProfDef);
    EXPECT_EQ(f.TailleNumeroNationalEleve, 13);
    EXPECT_EQ(f.QuotiteProfesseurParDefautDef, TypeDuree(0.75));
    EXPECT_EQ(f.NombreSemainesParDefaut, 36);
    EXPECT_EQ(f.NbSemainesS1, 18);
    EXPECT_EQ(f.OptionsSecondairesEtalementCours.JourneeLibre, -50);
    EXPECT_TRUE(f.OptionsSecondairesEtalementCours.EtatCoche);
  }
  TPays pays(ITALIE);
  TypeParametresSelonPays i;
  InitialiserParametresSelonPays(i);
  EXPECT_EQ(i.OptionsCalculDef, (TypeOptions{{10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30}}));
  EXPECT_TRUE(i.EtalerCoursSurSemaineDef);
  EXPECT_TRUE(i.VerrouillageActifDef);
  EXPECT_EQ(i.TailleNumeroNationalEleve, 16);
  EXPECT_EQ(i.QuotiteProfesseurParDefautDef, TypeDuree(0.0));
  EXPECT_EQ(i.NombreSemainesParDefaut, 33);
  EXPECT_EQ(i.NbSemainesT1, 14);
  EXPECT_EQ(i.OptionsSecondairesEtalementCours.Regroupement, 30);
  EXPECT_FALSE(i.OptionsSecondairesEtalementCours.EtatCoche);
}

// --- the block's values

TEST(ParametresGrille, NewBaseValuesFollowTheCountry) {
  TPays pays(TypePaysDistribution::ALLEMAGNE);
  Owned<TParametresGrille> g(Create<TParametresGrille>());
  g->Initialiser();
  EXPECT_EQ(g->FPlacesParJour, 32u);
  EXPECT_EQ(g->FPlacesParSemaine, 192u);
  EXPECT_EQ(g->FDureeSequenceEnMinutes, 60);
  EXPECT_EQ(g->FDureePlaceEnMinutes, 15);
  EXPECT_EQ(g->FPlacesParSemaineComplete, 224u);
  // Half-board from 4 hours (16 places) to 4 places later; the afternoon
  // starts at its end, not at a stale value.
  EXPECT_EQ(g->FDemiPension.FDebutDemiPension, 16u);
  EXPECT_EQ(g->FDemiPension.FFinDemiPension, 20u);
  EXPECT_EQ(g->FPlaceDemiJournee, 20u);
  EXPECT_EQ(g->FDemiPension.FServices[3].FFinService, 17u);
  EXPECT_EQ(g->FJoursConcernesDemiPension, (TypeTableauJours{true, true, true, true, true, true, false}));
  EXPECT_EQ(g->FInterClasse.FPlace[0], 255);
  EXPECT_TRUE(g->FJoursLibres[TypeDemiJournee::ApresMidi][2]);
}

TEST(ParametresGrille, DerivedFigures) {
  Owned<TParametresGrille> g(Grille(10, 2));
  EXPECT_EQ(g->FPlacesParSemaine, 120u);
  EXPECT_EQ(g->FBitsetsParSemaineMoins1, 3u);
  EXPECT_EQ(g->FBitsetsParSemaine, 4u);
  EXPECT_EQ(g->FDemiPension.FDebutDemiPension, 8u);
  EXPECT_EQ(g->FDemiPension.FFinDemiPension, 10u);
  Owned<TParametresGrille> h(Grille(8, 2, 1.0 / 24, 4));
  EXPECT_EQ(h->FPlacesParSemaine, 64u);
  EXPECT_EQ(h->FBitsetsParSemaineMoins1, 2u);
  EXPECT_EQ(h->FBitsetsParSemaine, 3u);
  // Zero sequences keep the other figures; setting them back recomputes.
  g->SetSequencesParJour(0);
  EXPECT_EQ(g->FPlacesParJour, 20u);
  EXPECT_EQ(g->FPlacesParSemaine, 120u);
  g->SetSequencesParJour(8);
  EXPECT_EQ(g->FPlacesParSemaine, 96u);
  g->SetJoursOuvres({});
  EXPECT_EQ(g->FJoursParSemaine, 0u);
  EXPECT_EQ(g->FPlacesParSemaine, 96u);
  g->SetJoursOuvres({true, false, true, false, false, false, false});
  EXPECT_EQ(g->FPlacesParSemaine, 32u);
  EXPECT_EQ(g->ExtractInfosBase().JoursParSemaineMoins1, 1u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g->JoursSemaine_DemiPension()), 3u);
}

TEST(ParametresGrille, HalfBoardReset) {
  struct Cas {
    uint32_t Sequences, Places;
    double DureeSequence;
    uint32_t Debut, Fin;
  };
  const Cas cas[] = {
      {10, 2, 1.0 / 24, 8, 10},  // 4 hours of 30-minute places
      {1, 2, 2.0 / 24, 0, 2},    // 2 one-hour places: 2 div 2 - 1
      {1, 1, 1.0 / 24, 0, 1},    // 1 place: start 0, not a wrap-around
      {3, 1, 1.0 / 24, 0, 1},    // 3 places: 3 div 2 - 1
      {8, 4, 1.0 / 24, 16, 20},
      {4, 1, 2.0 / 24, 2, 3},    // 4 two-hour places: 4 hours is 2 places
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(QString::number(c.Sequences * c.Places).toStdString());
    Owned<TParametresGrille> g(Grille(c.Sequences, c.Places, c.DureeSequence));
    EXPECT_EQ(g->FDemiPension.FDebutDemiPension, c.Debut);
    EXPECT_EQ(g->FDemiPension.FFinDemiPension, c.Fin);
    EXPECT_EQ(g->FPlaceDemiJournee, c.Fin);
  }
  // The continuous day resets every service to the places of the day;
  // switching it off changes nothing but the flag.
  Owned<TParametresGrille> g(Grille(10, 2));
  g->SetDemiPensionServiceEffectif(1, 30);
  g->SetDemiPensionServiceRemplissage(2, 5, 9, 3);
  g->SetDemiPensionActivations(true, true);
  g->SetJourneeContinue(true);
  EXPECT_EQ(g->FDemiPension.FDebutDemiPension, 20u);
  EXPECT_EQ(g->FDemiPension.FFinDemiPension, 20u);
  EXPECT_EQ(g->FDemiPension.FServices[1].FEffectifService, 0u);
  EXPECT_EQ(g->FDemiPension.FServices[2].FRemplissage(5, 3), 0u);
  EXPECT_EQ(g->FDemiPension.FServices[0].FFinService, 21u);
  EXPECT_FALSE(g->FDemiPension.FActivation);
  const TypeDemiPension avant = g->FDemiPension;
  g->SetJourneeContinue(false);
  EXPECT_FALSE(g->FJourneeContinue);
  EXPECT_EQ(g->FDemiPension, avant);
}

TEST(ParametresGrille, SettersCheckTheirSelectors) {
  Owned<TParametresGrille> g(Grille(10, 2));
  EXPECT_THROW(g->SetDemiPensionServiceRemplissage(4, 1, 1, 0), ERangeError);
  EXPECT_THROW(g->SetDemiPensionServiceRemplissage(0, 0, 1, 0), ERangeError);
  EXPECT_THROW(g->SetDemiPensionServiceRemplissage(0, 53, 1, 0), ERangeError);
  EXPECT_THROW(g->SetDemiPensionServiceRemplissage(0, 1, 1, 7), ERangeError);
  EXPECT_THROW(g->SetDemiPensionServiceActif(4, true), ERangeError);
  EXPECT_THROW(g->SetJoursConcernesDemiPension(7, true), ERangeError);
  EXPECT_THROW(g->SetInterClasseActive(0, true), ERangeError);
  EXPECT_THROW(g->SetInterClassePlace(3, 1), ERangeError);
  EXPECT_THROW(g->SetJoursLibres(2, 0, true), ERangeError);
  EXPECT_THROW(g->SetJoursLibres(0, 7, true), ERangeError);
  // Nothing beyond the last active service: no change.
  g->SetDemiPensionServiceActif(0, true);
  g->SetDemiPensionServicesInactifFrom(2);
  EXPECT_TRUE(g->FDemiPension.FServices[0].FServiceActif);
  g->SetDemiPensionServicesInactifFrom(0);
  EXPECT_FALSE(g->FDemiPension.FServices[0].FServiceActif);
}

// --- the setter and replay pattern

TEST(ParametresGrille, ChangesAreCommandsWithTheirKeys) {
  TBaseGrille b(true);
  TParametresGrille* g = b.FGrille;
  IPtr<ITransactionBase> externe = b.FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  // Equal values: no command, no rollback copy.
  g->SetSequencesParJour(g->FSequencesParJour);
  g->SetDemiPensionServiceDebutFin(1, g->FDemiPension.FServices[1].FDebutService,
                                   g->FDemiPension.FServices[1].FFinService);
  g->SetJoursOuvres(g->FJoursOuvres);
  g->SetDureeSequence(TypeDuree(1.0 / 24 + 1e-15));  // within the tolerance
  EXPECT_TRUE(CommandesEnAttente(t).empty());
  EXPECT_FALSE(ABackup(t));
  EXPECT_FALSE(ABackup(externe));

  g->SetSequencesParJour(9);
  EXPECT_TRUE(ABackup(t));
  EXPECT_TRUE(ABackup(externe));  // one copy in every open transaction
  g->SetDureeSequence(TypeDuree(0.5 / 24));
  g->SetPremierJourSemaine(3);
  g->SetDemiPensionServiceRemplissage(1, 52, 4, 6);
  g->SetDemiPensionServiceActif(2, true);
  g->SetDemiPensionServicesInactifFrom(1);
  g->SetDemiPensionServiceEffectif(3, 50);
  g->SetDemiPensionServiceDebutFin(0, 2, 3);
  g->SetDemiPensionDebutFin(6, 9);
  g->SetDemiPensionActivations(true, false);
  g->SetJourneeContinue(true);
  g->SetJoursConcernesDemiPension(6, true);
  g->SetInterClasseActive(2, true);
  g->SetInterClassePlace(1, 4);
  g->SetJoursLibres(1, 4, true);
  g->SetAvecHeuresPleinesApresMidi(true);
  g->SetGrilleImposeeparKVO(true);
  g->SetJoursOuvres({true, true, false, true, true, true, true});
  g->SetPlacesParSequence(3);
  QStringList commandes;
  for (TCommandeModification* c : CommandesEnAttente(t)) commandes << Decrire(c);
  // Keys are listed in the dictionary's order.
  EXPECT_EQ(commandes, (QStringList{"GRL 1 ", "GRL 2 ", "GRL 4 ", "GRL 9 JO,NS,SE,VA", "GRL 10 NS,SA",
                                    "GRL 11 NF", "GRL 12 EF,NS", "GRL 13 DE,FI,NS", "GRL 14 DB,FN", "GRL 15 AC,AR",
                                    "GRL 16 ", "GRL 17 JO,VA", "GRL 18 AC,IN", "GRL 19 IN,PL", "GRL 20 ND,NJ,VA",
                                    "GRL 21 ", "GRL 22 ", "GRL 23 JO2,JO6", "GRL 0 "}));
  // A whole fill table: one command per cell that differs.
  TypeRemplissage r = g->FDemiPension.FServices[0].FRemplissage;
  r(1, 0) = 3;
  r(30, 5) = 8;
  const std::size_t avant = CommandesEnAttente(t).size();
  g->SetDemiPensionServiceRemplissage(0, r);
  EXPECT_EQ(CommandesEnAttente(t).size(), avant + 2);
  EXPECT_EQ(g->FDemiPension.FServices[0].FRemplissage, r);
  t->Rollback();
  externe->Rollback();
}

TEST(ParametresGrille, ReplayIsIdempotentAndStrict) {
  // The commands of a journalising base, replayed on a second base.
  TBaseGrille source(true);
  TBaseGrille cible(false);
  IPtr<ITransactionBase> t = source.FNetBase->CreerTransaction(false);
  source.FGrille->SetDemiPensionServiceRemplissage(1, 12, 6, 2);
  source.FGrille->SetJoursOuvres({true, true, true, true, true, false, false});
  source.FGrille->SetInterClassePlace(2, 7);
  source.FGrille->SetDureeSequence(TypeDuree(0.75 / 24));
  source.FGrille->SetJourneeContinue(true);
  // Each command twice in a row: the second changes nothing.
  for (TCommandeModification* c : CommandesEnAttente(t))
    for (int fois = 0; fois < 2; ++fois) {
      IPtr<IErreur> e;
      cible.Unite()->TraiterCommandeModification(c, e);
      EXPECT_FALSE(e);
    }
  EXPECT_EQ(Ecrire(cible.FNet), Ecrire(source.FNet));
  t->Rollback();
  TParametresGrille* g = cible.FGrille;
  EXPECT_EQ(g->FDemiPension.FServices[1].FRemplissage(12, 2), 0u);  // reset by the continuous day
  EXPECT_TRUE(g->FJourneeContinue);
  EXPECT_EQ(g->FJoursParSemaine, 5u);
  EXPECT_EQ(g->FInterClasse.FPlace[1], 7);
  EXPECT_EQ(g->FDureePlaceEnMinutes, 45);

  // A missing required value stops the replay; an unknown identifier is ignored.
  Owned<TDictionnaireParametres> sansEffectif(Dictionnaire({TParametresBase::MakeCardinal(1, "NS")}));
  try {
    g->TraiterCommandeModification(12, sansEffectif.get());
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
  }
  const QByteArray avant = Ecrire(cible.FNet);
  Owned<TDictionnaireParametres> vide(Dictionnaire({}));
  for (int32_t id : {3, 5, 6, 7, 8, 24, -1}) g->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(Ecrire(cible.FNet), avant);
}

TEST(ParametresGrille, ReplayedSelectorsOutOfRangeAreJournalled) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TGrilleStockee s;
  s.FGrille->Initialiser();
  const QByteArray avant = Ecrire(s.FNet);
  using P = TParametresBase;
  struct Cas {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  };
  const Cas cas[] = {
      {9, {P::MakeCardinal(4, "NS"), P::MakeCardinal(1, "SE"), P::MakeCardinal(0, "JO"), P::MakeCardinal(1, "VA")}},
      {9, {P::MakeCardinal(0, "NS"), P::MakeCardinal(0, "SE"), P::MakeCardinal(0, "JO"), P::MakeCardinal(1, "VA")}},
      {9, {P::MakeCardinal(0, "NS"), P::MakeCardinal(53, "SE"), P::MakeCardinal(0, "JO"), P::MakeCardinal(1, "VA")}},
      {9, {P::MakeCardinal(0, "NS"), P::MakeCardinal(1, "SE"), P::MakeCardinal(7, "JO"), P::MakeCardinal(1, "VA")}},
      {10, {P::MakeCardinal(0xFFFFFFFF, "NS"), P::MakeBoolean(true, "SA")}},
      {11, {P::MakeCardinal(4, "NF")}},
      {12, {P::MakeCardinal(9, "NS"), P::MakeCardinal(1, "EF")}},
      {13, {P::MakeCardinal(4, "NS"), P::MakeCardinal(1, "DE"), P::MakeCardinal(2, "FI")}},
      {17, {P::MakeCardinal(7, "JO"), P::MakeBoolean(false, "VA")}},
      {18, {P::MakeCardinal(0, "IN"), P::MakeBoolean(true, "AC")}},
      {19, {P::MakeCardinal(3, "IN"), P::MakeInteger(1, "PL")}},
      {20, {P::MakeCardinal(2, "ND"), P::MakeCardinal(0, "NJ"), P::MakeBoolean(true, "VA")}},
      {20, {P::MakeCardinal(0, "ND"), P::MakeCardinal(7, "NJ"), P::MakeBoolean(true, "VA")}},
  };
  for (const Cas& c : cas) {
    Owned<TDictionnaireParametres> d(Dictionnaire(c.Valeurs));
    s.FGrille->TraiterCommandeModification(c.Id, d.get());
  }
  EXPECT_EQ(Ecrire(s.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), qsizetype(std::size(cas)));
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("GRL 9 : NS = 4 hors limites"))) << journaux->Entrees[0].toStdString();
}

TEST(ParametresGrille, WithoutStoredTwinEverythingStaysLocal) {
  Owned<TParametresGrille> g(Grille(10, 2));
  EXPECT_TRUE(g->GestionLocale());
  g->SetDemiPensionServiceRemplissage(0, TypeRemplissage{});
  TypeRemplissage r;
  r(2, 2) = 1;
  g->SetDemiPensionServiceRemplissage(0, r);
  g->SetJourneeContinue(true);
  EXPECT_EQ(g->FDemiPension.FDebutDemiPension, 20u);
  EXPECT_EQ(g->FDemiPension.FServices[0].FRemplissage(2, 2), 0u);
}

TEST(ParametresGrille, RollbackRestoresTheBlock) {
  TBaseGrille b(false);
  TParametresGrille* g = b.FGrille;
  const QByteArray avant = Ecrire(b.FNet);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  g->SetSequencesParJour(4);
  g->SetJourneeContinue(true);
  g->SetDemiPensionServiceRemplissage(3, 40, 2, 1);
  t->Rollback();
  EXPECT_EQ(Ecrire(b.FNet), avant);
  EXPECT_EQ(g->FPlacesParJour, 10u);
}

// --- the stored block

TEST(NetParametresGrille, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureGrille();
  ASSERT_EQ(fixture.size(), 7 + 5979);
  for (int garde : kGardes) ASSERT_EQ(fixture.mid(garde, 4), DepuisHex("ABCDEFFF")) << garde;
  TGrilleStockee s;
  Lire(s.FNet, fixture);
  const TParametresGrille& g = *s.FGrille;
  EXPECT_EQ(g.FSequencesParJour, 10u);
  EXPECT_EQ(g.FPlacesParSequence, 2u);
  EXPECT_EQ(g.FDureePlaceEnMinutes, 30);
  EXPECT_EQ(g.FPremierJourSemaine, 2u);
  EXPECT_EQ(g.FJoursParSemaine, 5u);
  EXPECT_EQ(g.FPlacesParSemaine, 100u);
  EXPECT_TRUE(g.FDemiPension.FActivation);
  EXPECT_FALSE(g.FDemiPension.FActivationRepartition);
  EXPECT_EQ(g.FPlaceDemiJournee, 10u);
  const TypeServiceDemiPension& s0 = g.FDemiPension.FServices[0];
  EXPECT_EQ(s0.FEffectifService, 120u);
  EXPECT_EQ(s0.FRemplissage(1, 0), 5u);
  EXPECT_EQ(s0.FRemplissage(52, 6), 7u);
  EXPECT_TRUE(s0.FServiceActif);
  EXPECT_FALSE(g.FDemiPension.FServices[1].FServiceActif);
  EXPECT_TRUE(g.FInterClasse.FActive[0]);
  EXPECT_EQ(g.FInterClasse.FPlace[0], 3);
  EXPECT_EQ(g.FInterClasse.FPlace[1], 255);
  EXPECT_TRUE(g.FJoursLibres[TypeDemiJournee::ApresMidi][2]);
  EXPECT_FALSE(g.FJoursLibres[TypeDemiJournee::Matin][2]);
  EXPECT_TRUE(g.FAvecHeuresPleinesApresMidi);
  EXPECT_FALSE(g.FGrilleImposeeparKVO);
  EXPECT_EQ(Ecrire(s.FNet).toHex(), fixture.toHex());
  // Read again over other values: the same block.
  TGrilleStockee autre;
  autre.FGrille->Initialiser();
  Lire(autre.FNet, fixture);
  EXPECT_EQ(Ecrire(autre.FNet), fixture);
}

TEST(NetParametresGrille, WrongCodesGuardsAndCutBytesStopTheReading) {
  const QByteArray fixture = FixtureGrille();
  TGrilleStockee s;
  EXPECT_EQ(MessageLecture(s.FNet, QByteArray(fixture).replace(4, 3, "grl")), QStringLiteral("lu"));
  // Another block where GRL is expected: the section is out of step.
  for (const char* autre : {"GRX", "PRV", "TPS"})
    EXPECT_EQ(MessageLecture(s.FNet, QByteArray(fixture).replace(4, 3, autre)),
              QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  EXPECT_EQ(MessageLecture(s.FNet, DepuisHex("04000000 414E4E45") + fixture.mid(7)),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int garde : kGardes) {
    QByteArray o = fixture;
    o[garde + 3] = char(0xFE);
    EXPECT_EQ(MessageLecture(s.FNet, o), QStringLiteral("Canary non vérifié (décalage ?)")) << garde;
  }
  // Cut anywhere: a file-reading error, never garbage.
  for (int taille = 0; taille < fixture.size(); taille += (taille > 64 && taille < fixture.size() - 64 ? 7 : 1))
    EXPECT_THROW(Lire(s.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
}

TEST(NetParametresBaseTavrin, GradeBookSchoolYearBlockWasTps) {
  struct Cas {
    TypeProduitVarnholt Produit;
    uint32_t Version;
    const char* Code;
    bool Lu;
  };
  const Cas cas[] = {{TypeProduitVarnholt::PVH_QUIRANE, 11, "TPS", true},
                     {TypeProduitVarnholt::PVH_QUIRANE, 11, "ANNEE", true},
                     {TypeProduitVarnholt::PVH_QUIRANE, 12, "TPS", false},
                     {TypeProduitVarnholt::PVH_KVO, 11, "TPS", false},
                     {TypeProduitVarnholt::PVH_KVO, 16, "annee", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Code);
    Owned<TBaseXiTavStockee> baseXi(Create<TBaseXiTavStockee>(0u));
    Owned<TNetBaseMonoFichier> base(CreerNetBaseTest(baseXi.get()));
    base->SetProduitLu(c.Produit);
    base->SetVersion(TypeVersion::Creer(c.Version, 0, 0, 0), true);
    Owned<TNetParametresBaseTavrin> annee(Create<TNetParametresBaseTavrin>(base.get(), QStringLiteral("ANNEE"), nullptr));
    const QByteArray code(c.Code);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>());
    f->WriteString(QString::fromLatin1(code));
    f->GetStream()->SetPosition(0);
    QString message = QStringLiteral("lu");
    try {
      annee->Lire(f.get());
    } catch (const EExceptionLectureFichier& e) {
      message = e.Message();
    }
    EXPECT_EQ(message == QStringLiteral("lu"), c.Lu) << message.toStdString();
  }
}

// --- conversions

TEST(ParametresGrille, DayNumberings) {
  Owned<TParametresGrille> g(Grille(10, 2, 1.0 / 24, 7));
  g->SetPremierJourSemaine(2);
  struct CasCalendaire {
    uint32_t Premier, Calendaire, Hebdo;
  };
  for (const CasCalendaire& c : {CasCalendaire{2, 1, 6}, {2, 2, 0}, {2, 7, 5}, {1, 2, 1}, {1, 1, 0}, {7, 1, 1}}) {
    g->SetPremierJourSemaine(c.Premier);
    EXPECT_EQ(g->JourCalendaireEnJourHebdo(c.Calendaire), c.Hebdo) << c.Premier << " " << c.Calendaire;
    EXPECT_EQ(g->JourHebdoEnJourCalendaire(c.Hebdo), c.Calendaire) << c.Premier << " " << c.Hebdo;
  }
  g->SetPremierJourSemaine(2);
  const TDateTime lundi = EncodeDate(2011, 9, 5);
  EXPECT_EQ(g->DateEnJourHebdo(lundi), 0u);
  EXPECT_EQ(g->DateEnJourHebdo(lundi + 6), 6u);
  // Monday closed, Tuesday to Saturday open.
  g->SetJoursOuvres({false, true, true, true, true, true, false});
  EXPECT_EQ(g->JourKVOEnJourHebdo(0), 1u);
  EXPECT_EQ(g->JourHebdoEnJourKvO(1), 0u);
  EXPECT_EQ(g->JourKVOEnJourHebdo(4), 5u);
  EXPECT_EQ(g->JourKVOEnJourHebdo(5), 5u);  // not that many open days: itself
  EXPECT_EQ(g->JourKVOEnJourCalendaire(0), 3u);
  bool trouve = true;
  EXPECT_EQ(g->JourHebdoEnJourKvO(0, trouve), 0xFFFFFFFFu);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(g->JourHebdoEnJourKvO(2, trouve), 1u);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(g->DateEnJourKVO(lundi + 2), 1u);
  EXPECT_EQ(g->JourHebdoLundiEnJourHebdo(0), 0u);
  g->SetPremierJourSemaine(1);
  EXPECT_EQ(g->JourHebdoLundiEnJourHebdo(0), 1u);
  EXPECT_EQ(g->JourHebdoLundiEnJourHebdo(6), 0u);
  EXPECT_EQ(g->DernierJourOuvreDeLaSemaineHebdo(), 5);
  EXPECT_EQ(g->DernierJourOuvreDeLaSemaineCalendaire(), 6);
  g->SetJoursOuvres({});
  EXPECT_EQ(g->DernierJourOuvreDeLaSemaineHebdo(), -1);
  EXPECT_EQ(g->DernierJourOuvreDeLaSemaineCalendaire(), -1);
}

TEST(ParametresGrille, DatesAndDurations) {
  Owned<TParametresGrille> g(Grille(10, 2, 1.0 / 24, 5));  // Monday to Friday
  const TDateTime lundi = EncodeDate(2011, 9, 5);
  const TDateTime vendredi = lundi + 4;
  EXPECT_TRUE(g->EstUnJourOuvre(vendredi));
  EXPECT_FALSE(g->EstUnJourOuvre(vendredi + 1));
  EXPECT_EQ(g->DatePlusXJoursOuvres(1, vendredi), lundi + 7);
  EXPECT_EQ(g->DatePlusXJoursOuvres(0, vendredi + 1), vendredi + 1);
  EXPECT_EQ(g->DateMoinsXJoursOuvres(1, lundi + 7), vendredi);
  EXPECT_EQ(g->DateMoinsXJoursOuvres(5, lundi + 7), lundi);
  EXPECT_EQ(g->DateMoinsXJoursOuvres(6, lundi + 7), lundi - 3);
  EXPECT_EQ(g->DateDebutSemaineDeLaDate(vendredi + 2), lundi);
  EXPECT_EQ(g->DateDebutSemaineDeLaDate(lundi), lundi);
  EXPECT_EQ(g->DateFinSemaineDeLaDate(lundi), lundi + 6);
  struct CasNombre {
    double Debut, Fin;
    uint32_t Nombre;
  };
  for (const CasNombre& c : {CasNombre{0, 14, 11}, {0, 0, 1}, {5, 6, 0}, {3, 1, 0}, {4, 7.5, 2}, {0, 20, 15}})
    EXPECT_EQ(g->NombreJoursOuvres(lundi + c.Debut, lundi + c.Fin), c.Nombre) << c.Debut << " " << c.Fin;
  // No open day, or a first day out of 1..7: an error instead of an endless walk.
  Owned<TParametresGrille> fermee(Grille(10, 2, 1.0 / 24, 0));
  EXPECT_THROW(fermee->DatePlusXJoursOuvres(1, lundi), EArgumentException);
  EXPECT_THROW(fermee->DateMoinsXJoursOuvres(1, lundi), EArgumentException);
  g->InitialiserPremierJourSemaine(9);
  EXPECT_THROW(g->DateDebutSemaineDeLaDate(lundi), EArgumentException);
  EXPECT_THROW(g->DateFinSemaineDeLaDate(lundi), EArgumentException);
  g->InitialiserPremierJourSemaine(0);
  EXPECT_THROW(g->DateFinSemaineDeLaDate(lundi), EArgumentException);
  g->InitialiserPremierJourSemaine(2);

  EXPECT_EQ(g->DureeEnSequencesEntieres(TypeDuree(2.5 / 24)), 2);
  EXPECT_EQ(g->DureeEnNombrePlaces(TypeDuree(2.5 / 24)), 5);
  EXPECT_EQ(g->NombrePlacesEnDuree(3), TypeDuree(1.5 / 24));
  EXPECT_EQ(g->NombreSequencesMaxDansUnJour(), 24);
  g->SetDureeSequence(TypeDuree(0.5 / 24));
  EXPECT_EQ(g->NombreSequencesMaxDansUnJour(), 24);  // 48 capped
  g->SetDureeSequence(TypeDuree(2.0 / 24));
  EXPECT_EQ(g->NombreSequencesMaxDansUnJour(), 12);
  g->InitialiserDureeSequence(TypeDuree(0.0));
  EXPECT_EQ(g->DureeEnNombrePlaces(TypeDuree(1.0 / 24)), 2147483647);
}

TEST(ParametresGrille, FreeHalfDays) {
  Owned<TParametresGrille> g(Grille(10, 2, 1.0 / 24, 5));  // half-board 8 to 10, 20 places a day
  g->SetJoursLibres(1, 2, true);                            // Wednesday afternoon
  g->SetJoursLibres(0, 4, true);                            // Friday morning
  g->SetJoursLibres(0, 3, true);
  g->SetJoursLibres(1, 3, true);                            // all Thursday
  struct Cas {
    uint32_t Place;
    bool Libre;
  };
  for (const Cas& c : {Cas{40 + 7, false}, {40 + 9, false}, {40 + 10, true}, {40 + 19, true}, {80 + 7, true},
                       {80 + 8, false}, {60 + 9, true}, {0, false}, {200, false}})
    EXPECT_EQ(g->LaPlaceEstDansDemiJNonTravaillee(c.Place), c.Libre) << c.Place;
}

TEST(NetParametresBaseKVO, TakesTheTimetableDatabaseObjectOfItsBase) {
  Owned<TBaseXiKVO> kvo(Create<TBaseXiKVO>(0u));
  Owned<TNetBaseMonoFichier> base(CreerNetBaseTest(kvo.get()));
  Owned<TNetParametresBaseKVO> bloc(Create<TNetParametresBaseKVO>(base.get(), QStringLiteral("CALC"), nullptr));
  EXPECT_EQ(bloc->BaseXiKVO(), kvo.get());
  EXPECT_EQ(bloc->BaseXiTav(), kvo.get());
  Owned<TBaseXiTavStockee> partage(Create<TBaseXiTavStockee>(0u));
  Owned<TNetBaseMonoFichier> base2(CreerNetBaseTest(partage.get()));
  Owned<TNetParametresBaseKVO> bloc2(Create<TNetParametresBaseKVO>(base2.get(), QStringLiteral("CALC"), nullptr));
  EXPECT_EQ(bloc2->BaseXiKVO(), nullptr);
  EXPECT_EQ(bloc2->BaseXiTav(), partage.get());
  Owned<TNetParametresBaseKVO> sansBase(Create<TNetParametresBaseKVO>(nullptr, QStringLiteral("CALC"), nullptr));
  EXPECT_EQ(sansBase->BaseXiKVO(), nullptr);
}

// A base whose database object is no shared one is refused, and the block
// stays unbound (not bound to a twin that no longer exists).
TEST(NetParametresBaseTavrin, ABlockOfABaseWithoutSharedDatabaseObjectIsRefused) {
  Owned<TBaseXiStockee> autre(Create<TBaseXiStockee>(0u));
  Owned<TNetBaseMonoFichier> base(CreerNetBaseTest(autre.get()));
  Owned<TParametresGrille> grille(Create<TParametresGrille>());
  EXPECT_THROW(Create<TNetParametresGrille>(base.get(), grille.get()), EInvalidCast);
  EXPECT_EQ(grille->GetPersistanceParametresBase(), nullptr);
  EXPECT_THROW(Create<TNetParametresBaseKVO>(base.get(), QStringLiteral("CALC"), grille.get()), EInvalidCast);
  EXPECT_EQ(grille->GetPersistanceParametresBase(), nullptr);
}
