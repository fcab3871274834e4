#include <gtest/gtest.h>

#include <functional>

#include "data/params/ParametresLibelle.h"
#include "data/stored/NetParametresLibelle.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"
#include "tests/data/params/ValeursCommande.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypePositionPlage;
using enum TypeSortie;

// ASequences of APlaces places, ADuree days a sequence.
TParametresGrille* Grille(uint32_t ASequences, uint32_t APlaces, double ADuree) {
  TParametresGrille* g = Create<TParametresGrille>();
  TypeParametresGrilleNouvelleBase n;
  n.SequencesParJour = ASequences;
  n.PlacesParSequence = APlaces;
  n.DureeSequence = TypeDuree(ADuree);
  n.PremierJourSemaine = 2;
  for (uint32_t j = 0; j < 7; ++j) n.JoursOuvres[j] = j < 5;
  g->InitialiserParametresGrille(n);
  return g;
}

// The labels block of a grid (by default 5 one-hour sequences of 2 places:
// 10 places of 30 minutes) with its stored twin under "PARAMBASE" of a test
// base; started before the twin joins, so without commands.
struct TBaseLibelle {
  explicit TBaseLibelle(bool ASauverModifications, uint32_t ASequences = 5, uint32_t APlaces = 2,
                        std::function<void(TParametresGrille*)> AAvant = nullptr)
      : FGrille(Grille(ASequences, APlaces, 1.0 / 24)),
        FProprietaire(Create<TParametresLibelle>(FGrille.get())),
        FBase(ASauverModifications),
        FBloc(FProprietaire.get()),
        FNetBase(FBase.FNetBase) {
    if (AAvant) AAvant(FGrille.get());
    FBloc->Initialiser();
    Unite()->AjouterNetParametresBase(FNet = Create<TNetParametresLibelle>(FNetBase, FBloc));
  }
  TNetDonneeParametresBase* Unite() const {
    return static_cast<TNetDonneeParametresBase*>(FNetBase->NetDonnee(NomNetDonneeParametresBase()));
  }
  Owned<TParametresGrille> FGrille;
  Owned<TParametresLibelle> FProprietaire;
  TBaseStockeeTav FBase;
  TParametresLibelle* FBloc;
  TNetBaseMonoFichier* FNetBase;
  TNetParametresLibelle* FNet = nullptr;
};

// The hour texts of one position, joined by blanks.
QString Heures(const TParametresLibelle& L, TypePositionPlage APosition) {
  QStringList r;
  for (const TypeInfosLibelleHoraire& e : L.FLibellesHoraires[uint32_t(APosition)]) r << e.StrHeure;
  return r.join(QLatin1Char(' '));
}

// Where each hour of a position is shown: one character a place, "E" screen
// only, "I" printer only, "2" both, "." neither.
QString Affichages(const TParametresLibelle& L, TypePositionPlage APosition) {
  QString r;
  for (const TypeInfosLibelleHoraire& e : L.FLibellesHoraires[uint32_t(APosition)])
    r += e.AffichageHeure[Ecran] ? (e.AffichageHeure[Imprimante] ? u'2' : u'E') : (e.AffichageHeure[Imprimante] ? u'I' : u'.');
  return r;
}

QString Sequences(const TParametresLibelle& L) {
  QStringList r;
  for (const Type_Sequence::TypeSequence& s : L.FSequences)
    r << s.StrSequence + QLatin1Char(':') + QString::number(s.AffichageSequence[Ecran]) +
             QString::number(s.AffichageSequence[Imprimante]);
  return r.join(QLatin1Char(' '));
}

TDateTime H(int AHeures, int AMinutes) { return EncodeTime(AHeures, AMinutes, 0, 0); }

// Two sequences of two places (4 places, 5 hour labels), written by hand:
// weeks "Q1" "Q2"; starts 06:00 (shown), 09:00, 10:30 (screen), 12:00
// (printer), none; ends 09:00 (shown), 10:30, 12:00, 15:00 (shown), none;
// sequences "M1" on screen and "Soi" on paper.
const char* const cFixtureLibelle =
    "04000000 4C49424C  02000000 5131 02000000 5132  ABCDEFFF  05000000"
    "  000000000000D03F 01 01  000000000000D83F 00 00  000000000000DC3F 01 00  000000000000E03F 00 01"
    "  0000000000000000 00 00"
    "  000000000000D83F 01 01  000000000000DC3F 00 00  000000000000E03F 00 00  000000000000E43F 01 01"
    "  0000000000000000 00 00"
    "  ABCDEFFF  02000000 4D31 01 00  03000000 536F69 00 01  ABCDEFFF";

}  // namespace

TEST(ParametresLibelle, ANewBlockFillsTheHoursFromEightOClock) {
  TBaseLibelle b(false);
  const TParametresLibelle& l = *b.FBloc;
  EXPECT_EQ(l.FLibelleSemaineA, QStringLiteral("Q1"));
  EXPECT_EQ(l.FLibelleSemaineB, QStringLiteral("Q2"));
  EXPECT_EQ(l.FLibellesExtraction, std::vector<QString>(7, QStringLiteral("...")));
  EXPECT_EQ(l.GetLibelleExtractionUtilisateur(6), QStringLiteral("..."));
  EXPECT_EQ(l.GetLibelleExtractionUtilisateur(7), QString());
  EXPECT_EQ(Heures(l, H_Debut), QStringLiteral("08.00 08.30 09.00 09.30 10.00 10.30 11.00 11.30 12.00 12.30 13.00"));
  EXPECT_EQ(Heures(l, H_Fin), QStringLiteral("08.30 09.00 09.30 10.00 10.30 11.00 11.30 12.00 12.30 13.00 13.30"));
  // starts of even places, ends of odd places
  EXPECT_EQ(Affichages(l, H_Debut), QStringLiteral("2.2.2.2.2.2"));
  EXPECT_EQ(Affichages(l, H_Fin), QStringLiteral(".2.2.2.2.2."));
  EXPECT_EQ(Sequences(l), QStringLiteral("1:11 2:11 3:11 4:11 5:11"));
  EXPECT_TRUE(l.LibellesHorairesAssignes());

  Owned<TParametresLibelle> vide(Create<TParametresLibelle>(b.FGrille.get()));
  EXPECT_FALSE(vide->LibellesHorairesAssignes());
  EXPECT_EQ(vide->FLibellesExtraction, std::vector<QString>(7));
  EXPECT_TRUE(vide->FSequences.empty());
}

TEST(ParametresLibelle, FullHoursInTheAfternoonShiftTheShownHours) {
  TBaseLibelle b(false, 5, 2, [](TParametresGrille* g) {
    g->FAvecHeuresPleinesApresMidi = true;
    g->FDemiPension.FFinDemiPension = 9;
  });
  // From place 9 on: starts of odd places, ends of even places; the end of
  // place 8 on the printer.
  EXPECT_EQ(Affichages(*b.FBloc, H_Debut), QStringLiteral("2.2.2.2.22."));
  EXPECT_EQ(Affichages(*b.FBloc, H_Fin), QStringLiteral(".2.2.2.2I.2"));
}

TEST(ParametresLibelle, HoursEnteredAreShiftedOrSetAlone) {
  TBaseLibelle b(true);
  TParametresLibelle* l = b.FBloc;
  {
    IPtr<ITransactionBase> depart = b.FNetBase->CreerTransaction(false);
    l->SetRemplirLibelleHeures(0, H_Debut, H(8, 30), false, false);
    depart->Commit();
  }
  ASSERT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 3), QStringLiteral("10.00"));
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);

  // The hour in force entered again: nothing.
  l->SetRemplirLibelleHeures(3, H_Debut, H(10, 0), true, true);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  l->SetRemplirLibelleHeures(3, H_Debut, H(10, 15), true, true);
  EXPECT_EQ(Heures(*l, H_Debut), QStringLiteral("08.30 09.00 09.30 10.15 10.45 11.15 11.45 12.15 12.45 13.15 13.45"));
  EXPECT_EQ(Heures(*l, H_Fin), QStringLiteral("09.00 09.30 10.00 10.45 11.15 11.45 12.15 12.45 13.15 13.45 14.15"));
  const QStringList decalage = DecrireCommandes(t);
  ASSERT_EQ(decalage.size(), 2 * 8 + 1);
  EXPECT_EQ(decalage.front(), QStringLiteral("LIBL 4 HORAIREHEURE,HORAIREPLACE,HORAIREPOS"));
  EXPECT_EQ(decalage.back(),
            QStringLiteral("LIBL 6 HORAIREDEPUISSAISIE,HORAIREHEURE,HORAIREPLACE,HORAIREPOS,HORAIREREPERCUTER"));

  // From the end of place 3: its start stays.
  l->SetRemplirLibelleHeures(3, H_Fin, H(11, 0), true, true);
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 3), QStringLiteral("10.15"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Fin, 3), QStringLiteral("11.00"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 4), QStringLiteral("11.00"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Fin, 2), QStringLiteral("10.00"));

  // Without carrying over, or with no hour: the entry alone.
  const qsizetype avant = CommandesEnAttente(t).size();
  l->SetRemplirLibelleHeures(5, H_Fin, H(7, 0), true, false);
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Fin, 5), QStringLiteral("07.00"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 6), QStringLiteral("12.00"));
  l->SetRemplirLibelleHeures(6, H_Debut, TDateTime(), true, true);
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 6), QStringLiteral("00.00"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Fin, 6), QStringLiteral("12.30"));
  EXPECT_EQ(DecrireCommandes(t).mid(avant),
            (QStringList{"LIBL 4 HORAIREHEURE,HORAIREPLACE,HORAIREPOS",
                         "LIBL 6 HORAIREDEPUISSAISIE,HORAIREHEURE,HORAIREPLACE,HORAIREPOS,HORAIREREPERCUTER",
                         "LIBL 4 HORAIREHEURE,HORAIREPLACE,HORAIREPOS",
                         "LIBL 6 HORAIREDEPUISSAISIE,HORAIREHEURE,HORAIREPLACE,HORAIREPOS,HORAIREREPERCUTER"}));

  // The commands replayed in order give the same block.
  TBaseLibelle cible(false);
  cible.FBloc->SetRemplirLibelleHeures(0, H_Debut, H(8, 30), false, false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  EXPECT_EQ(Heures(*cible.FBloc, H_Fin), Heures(*l, H_Fin));
}

TEST(ParametresLibelle, EntrySettersSendTheirValuesWhenTheEntryChanges) {
  TBaseLibelle b(true);
  TParametresLibelle* l = b.FBloc;
  const QByteArray depart = EcrireBloc(b.FNet);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  l->SetLibelleSemaineA(QStringLiteral("Q1"));
  l->SetLibelleSemaineB(QStringLiteral("Q2"));
  l->SetHeureLibelleHoraire(H_Fin, 2, H(9, 30));
  l->SetAffichageHeureLibelleHoraire(H_Fin, 2, false, Ecran);
  l->SetStrHeureLibelleHoraire(H_Debut, 0, QStringLiteral("08.00"));
  l->SetStrSequence(1, QStringLiteral("2"));
  l->SetAffichageSequence(1, Imprimante, true);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  const struct {
    std::function<void()> Changer;
    const char* Commande;
  } cas[] = {
      {[&] { l->SetLibelleSemaineA(QStringLiteral("Sem A")); }, "LIBL 0 =\"Sem A\""},
      {[&] { l->SetLibelleSemaineB(QStringLiteral("Sem B")); }, "LIBL 1 =\"Sem B\""},
      {[&] { l->SetHeureLibelleHoraire(H_Fin, 2, TDateTime(0.5)); }, "LIBL 4 HORAIREHEURE=0.5,HORAIREPLACE=2,HORAIREPOS=1"},
      {[&] { l->SetAffichageHeureLibelleHoraire(H_Fin, 2, true, Imprimante); },
       "LIBL 5 HORAIREPLACE=2,HORAIREPOS=1,HORAIRESORTIE=1,HORAIREVISIBLE=1"},
      {[&] { l->SetStrHeureLibelleHoraire(H_Debut, 0, QStringLiteral("8h00 matin")); },
       "LIBL 7 HORAIREPLACE=0,HORAIREPOS=0,HORAIRESTRHEURE=\"8h00 matin\""},
      {[&] { l->SetStrSequence(4, QStringLiteral("Soir")); }, "LIBL 8 PL=4,ST=\"Soir\""},
      {[&] { l->SetStrSequence(4, QStringLiteral("Soir")); }, "LIBL 8 PL=4,ST=\"Soir\""},  // cut: differs again
      {[&] { l->SetAffichageSequence(0, Ecran, false); }, "LIBL 9 AF=0,PL=0,TS=0"},
      {[&] { l->SetRemplirSequencesParDefaut(); }, "LIBL 10 "},
      {[&] { l->SetStrSequence(2, QStringLiteral("AM")); }, "LIBL 8 PL=2,ST=\"AM\""},
      {[&] { l->ReinitialiserLibellesHoraires(); }, "LIBL 3 "},
      {[&] { l->SetHeureLibelleHoraire(H_Debut, 10, TDateTime()); }, "LIBL 4 HORAIREHEURE=0,HORAIREPLACE=10,HORAIREPOS=0"},
  };
  QStringList attendu;
  for (const auto& k : cas) {
    k.Changer();
    attendu << QString::fromUtf8(k.Commande);
  }
  EXPECT_EQ(DecrireCommandesValeurs(t), attendu);
  EXPECT_EQ(l->GetStrSequence(4), QStringLiteral("5"));
  EXPECT_EQ(l->GetStrSequence(2), QStringLiteral("AM"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 0), QString());
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 10), QStringLiteral("00.00"));
  EXPECT_EQ(l->GetHeureLibelleHoraire(H_Debut, 11).Value, 0.0);
  EXPECT_FALSE(l->GetAffichageHeureLibelleHoraire(H_Fin, 11, Ecran));

  TBaseLibelle cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  EXPECT_EQ(cible.FBloc->FLibelleSemaineB, QStringLiteral("Sem B"));
  t->Rollback();
  EXPECT_EQ(EcrireBloc(b.FNet), depart);
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Debut, 0), QStringLiteral("08.00"));
}

TEST(ParametresLibelle, TextsAreCutAndEntriesCopiedWithoutCommand) {
  TBaseLibelle b(true);
  TParametresLibelle* l = b.FBloc;
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  l->SetStrSequence(0, QStringLiteral("Matin"));
  EXPECT_EQ(l->GetStrSequence(0), QStringLiteral("Mat"));
  l->SetStrHeureLibelleHoraire(H_Fin, 1, QStringLiteral("9 heures"));
  EXPECT_EQ(l->GetStrHeureLibelleHoraire(H_Fin, 1), QStringLiteral("9 heur"));
  const qsizetype commandes = CommandesEnAttente(t).size();

  TypeInfosLibelleHoraire e{QStringLiteral("x"), TDateTime(0.75), {true, false}};
  l->SetLibelleHoraire(H_Fin, 4, e);
  EXPECT_EQ(l->FLibellesHoraires[1][4], e);
  l->InitialiserSequences({{QStringLiteral("A"), {true, false}}, {QStringLiteral("B"), {false, true}}});
  EXPECT_EQ(Sequences(*l), QStringLiteral("A:10 B:01 :00 :00 :00"));
  l->InitialiserSequences(TSequenceDynArray(9, {QStringLiteral("Z"), {true, true}}));
  EXPECT_EQ(l->FSequences.size(), 5u);
  l->SetLibelleExtraction(6, QStringLiteral("six"));
  l->SetLibelleExtraction(7, QStringLiteral("sept"));
  l->SetLibelleExtractionUtilisateur(0, QStringLiteral("zéro"));
  EXPECT_EQ(l->FLibellesExtraction[6], QStringLiteral("six"));
  EXPECT_EQ(l->FLibellesExtraction.size(), 7u);
  EXPECT_EQ(l->GetLibelleExtractionUtilisateur(0), QStringLiteral("zéro"));
  EXPECT_EQ(CommandesEnAttente(t).size(), commandes);

  // Places and sequences out of the arrays: refused before any change.
  const QByteArray avant = EcrireBloc(b.FNet);
  EXPECT_THROW(l->SetHeureLibelleHoraire(H_Debut, 11, H(9, 0)), ERangeError);
  EXPECT_THROW(l->SetAffichageHeureLibelleHoraire(H_Fin, 11, true, Ecran), ERangeError);
  EXPECT_THROW(l->SetStrHeureLibelleHoraire(H_Fin, 11, QStringLiteral("x")), ERangeError);
  EXPECT_THROW(l->SetRemplirLibelleHeures(11, H_Debut, H(9, 0), false, false), ERangeError);
  EXPECT_THROW(l->SetStrSequence(5, QStringLiteral("x")), ERangeError);
  EXPECT_THROW(l->SetAffichageSequence(5, Ecran, false), ERangeError);
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  EXPECT_EQ(CommandesEnAttente(t).size(), commandes);
}

TEST(ParametresLibelle, ReplayNeedsEveryValueAndLeavesOutSelectorsOutOfRange) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseLibelle b(false);
  TParametresLibelle* l = b.FBloc;
  const QByteArray avant = EcrireBloc(b.FNet);
  using P = TParametresBase;
  // Commands 4 to 7 without one of their values: left out, without error.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } incomplets[] = {
      {4, {P::MakeCardinal(0, "HORAIREPOS"), P::MakeCardinal(1, "HORAIREPLACE")}},
      {5, {P::MakeCardinal(0, "HORAIREPOS"), P::MakeCardinal(1, "HORAIREPLACE"), P::MakeBoolean(false, "HORAIREVISIBLE")}},
      {6, {P::MakeCardinal(0, "HORAIREPOS"), P::MakeCardinal(1, "HORAIREPLACE"), P::MakeBoolean(true, "HORAIREDEPUISSAISIE"),
           P::MakeDateTime(TDateTime(0.5), "HORAIREHEURE")}},
      {7, {P::MakeCardinal(1, "HORAIREPLACE"), P::MakeChaine("x", "HORAIRESTRHEURE")}},
  };
  for (const auto& c : incomplets) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    EXPECT_NO_THROW(l->TraiterCommandeModification(c.Id, d.get())) << c.Id;
  }
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  EXPECT_TRUE(journaux->Entrees.isEmpty());

  // Selectors out of range: left out and journalled.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } horsLimites[] = {
      {4, {P::MakeCardinal(0, "HORAIREPOS"), P::MakeCardinal(11, "HORAIREPLACE"), P::MakeDateTime(TDateTime(0.5), "HORAIREHEURE")}},
      {4, {P::MakeCardinal(2, "HORAIREPOS"), P::MakeCardinal(1, "HORAIREPLACE"), P::MakeDateTime(TDateTime(0.5), "HORAIREHEURE")}},
      {5, {P::MakeCardinal(1, "HORAIREPOS"), P::MakeCardinal(1, "HORAIREPLACE"), P::MakeCardinal(2, "HORAIRESORTIE"),
           P::MakeBoolean(false, "HORAIREVISIBLE")}},
      {6, {P::MakeCardinal(0, "HORAIREPOS"), P::MakeCardinal(99, "HORAIREPLACE"), P::MakeBoolean(false, "HORAIREDEPUISSAISIE"),
           P::MakeBoolean(false, "HORAIREREPERCUTER"), P::MakeDateTime(TDateTime(0.5), "HORAIREHEURE")}},
      {7, {P::MakeCardinal(1, "HORAIREPOS"), P::MakeCardinal(4000000000u, "HORAIREPLACE"), P::MakeChaine("x", "HORAIRESTRHEURE")}},
      {8, {P::MakeCardinal(5, "PL"), P::MakeChaine("x", "ST")}},
      {9, {P::MakeCardinal(0, "PL"), P::MakeCardinal(2, "TS"), P::MakeBoolean(false, "AF")}},
  };
  for (const auto& c : horsLimites) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    l->TraiterCommandeModification(c.Id, d.get());
  }
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {2, 11, -1}) l->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), qsizetype(std::size(horsLimites)));
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("LIBL 4 : HORAIREPLACE = 11 hors limites")))
      << journaux->Entrees[0].toStdString();
  EXPECT_TRUE(journaux->Entrees[5].contains(QStringLiteral("LIBL 8 : PL = 5 hors limites")));

  // The others need their values.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } requis[] = {{0, {}}, {1, {}}, {8, {P::MakeCardinal(1, "PL")}}, {9, {P::MakeCardinal(1, "PL"), P::MakeBoolean(true, "AF")}}};
  for (const auto& c : requis) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    EXPECT_THROW(l->TraiterCommandeModification(c.Id, d.get()), EExceptionLectureFichier) << c.Id;
  }
}

TEST(NetParametresLibelle, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = DepuisHex(cFixtureLibelle);
  TBaseLibelle b(false, 2, 2);
  LireBloc(b.FNet, fixture);
  const TParametresLibelle& l = *b.FBloc;
  EXPECT_EQ(Heures(l, H_Debut), QStringLiteral("06.00 09.00 10.30 12.00 00.00"));
  EXPECT_EQ(Heures(l, H_Fin), QStringLiteral("09.00 10.30 12.00 15.00 00.00"));
  EXPECT_EQ(Affichages(l, H_Debut), QStringLiteral("2.EI."));
  EXPECT_EQ(Affichages(l, H_Fin), QStringLiteral("2..2."));
  EXPECT_EQ(Sequences(l), QStringLiteral("M1:10 Soi:01"));
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);

  // More hour labels than the grid's: read to the end, the extra dropped.
  TBaseLibelle petite(false, 2, 1);  // 2 places, 3 labels
  LireBloc(petite.FNet, fixture);
  EXPECT_EQ(Heures(*petite.FBloc, H_Debut), QStringLiteral("06.00 09.00 10.30"));
  EXPECT_EQ(Heures(*petite.FBloc, H_Fin), QStringLiteral("09.00 10.30 12.00"));
  EXPECT_EQ(Sequences(*petite.FBloc), QStringLiteral("M1:10 Soi:01"));
}

TEST(NetParametresLibelle, ABadRecordStopsTheReadingAndChangesNothing) {
  const QByteArray fixture = DepuisHex(cFixtureLibelle);
  TBaseLibelle b(false, 2, 2);
  const QByteArray avant = EcrireBloc(b.FNet);
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "LIBX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(20, 1, "\xAC")),
            QStringLiteral("Canary non vérifié (décalage ?)"));
  // A negative count, or one beyond the bytes left.
  for (const char* compte : {"FFFFFFFF", "00000080", "07000000", "FFFFFF7F"})
    EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(24, 4, DepuisHex(compte))).left(33),
              QStringLiteral("Nombre de libellés horaires incor"))
        << compte;
  // An hour that is no date-time.
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(28, 8, DepuisHex("000000000000F87F"))),
            QStringLiteral("Heure de libellé horaire incorrecte (décalage ?)"));
  // One sequence more than the grid's: the guard is not where it should be.
  TBaseLibelle une(false, 1, 2);
  EXPECT_THROW(LireBloc(une.FNet, fixture), EExceptionLectureFichier);
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(NetParametresLibelle, TheOlderReaderReadsTheWeekAndExtractionLabelsAlone) {
  TBaseLibelle b(false);
  auto lire = [&](const QByteArray& AOctets, const std::function<void(IFormatter*)>& ALire) {
    Owned<TMemoryStream> m(Create<TMemoryStream>());
    m->WriteBytes(AOctets);
    m->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
    ALire(f.get());
    return m->Position();
  };
  EXPECT_EQ(lire(DepuisHex("01000000 41 01000000 42 FF"), [&](IFormatter* f) { b.FNet->LireLibellesSemaines(f); }), 10);
  EXPECT_EQ(b.FBloc->FLibelleSemaineA, QStringLiteral("A"));
  EXPECT_EQ(b.FBloc->FLibelleSemaineB, QStringLiteral("B"));
  const QByteArray sept = DepuisHex("01000000 31 01000000 32 01000000 33 01000000 34 01000000 35 01000000 36 01000000 37");
  EXPECT_EQ(lire(sept, [&](IFormatter* f) { b.FNet->LireLibellesExtractionPourTaille(f); }), 35);
  EXPECT_EQ(b.FBloc->FLibellesExtraction,
            (std::vector<QString>{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(lire(DepuisHex("01000000 61 01000000 62 01000000 63"),
                 [&](IFormatter* f) { b.FNet->LireLibellesExtractionPourTaille(f, 2); }),
            10);
  EXPECT_EQ(b.FBloc->FLibellesExtraction, (std::vector<QString>{"a", "b", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(lire(sept, [&](IFormatter* f) { b.FNet->LireLibellesExtractionPourTaille(f, 9); }), 35);
  EXPECT_THROW(lire(sept.left(30), [&](IFormatter* f) { b.FNet->LireLibellesExtractionPourTaille(f); }),
               EExceptionLectureFichier);
}
