#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "core/objects/Traduction.h"
#include "data/params/ParametresRessources.h"
#include "data/stored/NetParametresRessources.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseRessources = TBaseBloc<TParametresRessources, TNetParametresRessources>;
using enum TEnumOptionsNomGroupe;

// Prefixes by class only; the ten texts "a" to "j"; split parts without
// class prefix and with the suffix "#"; groups named level, class, -, -
// with the suffix "Gr."; a quota of 0.75 days.
QByteArray FixtureRessources() {
  QByteArray o = DepuisHex("04000000 52455353  01 00");
  for (char c = 'a'; c <= 'j'; ++c) o += DepuisHex("01000000") + QByteArray(1, c);
  o += DepuisHex("00 01000000 23");
  o += DepuisHex("ABCDEFFF  01 02 00 00 03000000 47722E");
  o += DepuisHex("ABCDEFFF  000000000000E83F");
  return o;
}
constexpr int kGardes[] = {66, 81};

}  // namespace

TEST(ParametresRessources, DefaultsFromTheTranslationsAndTheCountry) {
  DefinirTraduction(QStringLiteral("WinPreferenceNommagePartieFille"), QStringLiteral("Filles"));
  const TypePaysDistribution pays = GetPaysDistribution();
  DefinirPaysDistribution(TypePaysDistribution::FRANCE);
  Owned<TParametresRessources> r(Create<TParametresRessources>());
  r->Initialiser();
  DefinirPaysDistribution(pays);
  DefinirTraduction(QStringLiteral("WinPreferenceNommagePartieFille"), QString());
  const TypeNommagePartie& n = r->NommagePartiesGenerees();
  EXPECT_TRUE(n.FPrefixerAvecClasse && n.FPrefixerAvecMatiere && n.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(n.FNomPartieFille, QStringLiteral("Filles"));
  EXPECT_EQ(n.FSuffixePartiesDbl, QStringLiteral("P.#"));
  EXPECT_EQ(r->NommageGroupesGeneres().PatternNom,
            (TypePatternNommageGroupe{eongClasse, eongCodeMatiere, eongSuff, eongNum123}));
  EXPECT_EQ(r->NommageGroupesGeneres().SuffixeNom, QStringLiteral("Gr."));
  EXPECT_EQ(r->QuotiteProfesseurParDefaut(), TypeDuree(0.75));
}

TEST(ParametresRessources, ChangesSendOnlyTheKeysThatDiffer) {
  EXPECT_EQ(PatternNommageEnCardinal({eongNiveau, eongClasse, eongVide, eongVide}), 0x00000201u);
  TBaseRessources b(true);
  TParametresRessources* r = b.FBloc;
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  r->SetNommagePartiesGenerees(r->NommagePartiesGenerees());
  r->SetNommageGroupesGeneres(r->NommageGroupesGeneres());
  r->SetValeurQuotiteProfesseurParDefaut(r->FValeurQuotiteProfesseurParDefaut);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  TypeNommagePartie n = r->NommagePartiesGenerees();
  n.FPrefixerAvecMatiere = false;
  n.FNomPartie2Tiers = QStringLiteral("2/3");
  n.FPartitionArbitraire = QStringLiteral("libre");
  n.FSuffixePartiesDbl = QStringLiteral("D#");
  r->SetNommagePartiesGenerees(n);
  TypeNommageGroupe g = r->NommageGroupesGeneres();
  g.SuffixeNom = QStringLiteral("G");
  r->SetNommageGroupesGeneres(g);  // the default pattern: the suffix alone
  g.PatternNom = {eongNiveau, eongClasse, eongVide, eongVide};
  r->SetNommageGroupesGeneres(g);
  r->SetValeurQuotiteProfesseurParDefaut(0.5);
  EXPECT_EQ(DecrireCommandes(t), (QStringList{"RESS 1 NomPart2Tiers,PartitionArb,PrefAvecMatiere,PrefSuffPartiesDebl",
                                              "RESS 2 SuffixeNom", "RESS 2 PatternNom", "RESS 3 "}));
  TBaseRessources cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  t->Rollback();
  EXPECT_EQ(r->NommageGroupesGeneres().SuffixeNom, QStringLiteral("Gr."));
}

TEST(ParametresRessources, ReplayKeepsTheValuesTheCommandDoesNotName) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseRessources b(false);
  TParametresRessources* r = b.FBloc;
  TypeNommagePartie attendu = r->NommagePartiesGenerees();
  Owned<TDictionnaireParametres> fille(DictionnaireDe({TParametresBase::MakeChaine("F", "NomPartFille")}));
  r->TraiterCommandeModification(1, fille.get());
  attendu.FNomPartieFille = QStringLiteral("F");
  EXPECT_EQ(r->NommagePartiesGenerees(), attendu);
  // A pattern naming no element: the command is left out, journalled.
  const QByteArray avant = EcrireBloc(b.FNet);
  Owned<TDictionnaireParametres> pattern(DictionnaireDe(
      {TParametresBase::MakeCardinal(0x07000000, "PatternNom"), TParametresBase::MakeChaine("X", "SuffixeNom")}));
  r->TraiterCommandeModification(2, pattern.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  EXPECT_EQ(journaux->Entrees.size(), 1);
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  EXPECT_THROW(r->TraiterCommandeModification(3, vide.get()), EExceptionLectureFichier);
  r->TraiterCommandeModification(0, vide.get());
  r->TraiterCommandeModification(4, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(NetParametresRessources, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureRessources();
  TBaseRessources b(false);
  LireBloc(b.FNet, fixture);
  const TypeNommagePartie& n = b.FBloc->NommagePartiesGenerees();
  EXPECT_TRUE(n.FPrefixerAvecClasse);
  EXPECT_FALSE(n.FPrefixerAvecMatiere);
  EXPECT_EQ(n.FPrefixeStd, QStringLiteral("a"));
  EXPECT_EQ(n.FNomPartieFille, QStringLiteral("c"));
  EXPECT_EQ(n.FPartitionArbitraire, QStringLiteral("j"));
  EXPECT_FALSE(n.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(n.FSuffixePartiesDbl, QStringLiteral("#"));
  EXPECT_EQ(b.FBloc->NommageGroupesGeneres().PatternNom,
            (TypePatternNommageGroupe{eongNiveau, eongClasse, eongVide, eongVide}));
  EXPECT_EQ(b.FBloc->NommageGroupesGeneres().SuffixeNom, QStringLiteral("Gr."));
  EXPECT_EQ(b.FBloc->QuotiteProfesseurParDefaut(), TypeDuree(0.75));
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
  // An empty suffix reads back empty.
  QByteArray vide = fixture;
  vide.replace(kGardes[0] + 8, 7, DepuisHex("00000000"));
  LireBloc(b.FNet, vide);
  EXPECT_TRUE(b.FBloc->NommageGroupesGeneres().SuffixeNom.isEmpty());
  EXPECT_EQ(EcrireBloc(b.FNet), vide);
}

TEST(NetParametresRessources, WrongCodesGuardsPatternsAndCutBytesStopTheReading) {
  const QByteArray fixture = FixtureRessources();
  TBaseRessources b(false);
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 4, "RESX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int garde : kGardes) {
    QByteArray o = fixture;
    ASSERT_EQ(o.mid(garde, 4), DepuisHex("ABCDEFFF")) << garde;
    o[garde + 3] = char(0xFE);
    EXPECT_EQ(MessageLectureBloc(b.FNet, o), QStringLiteral("Canary non vérifié (décalage ?)")) << garde;
  }
  QByteArray pattern = fixture;
  pattern[kGardes[0] + 5] = char(7);
  EXPECT_THROW(LireBloc(b.FNet, pattern), EExceptionLectureFichier);
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
}
