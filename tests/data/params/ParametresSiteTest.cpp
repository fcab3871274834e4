#include <gtest/gtest.h>

#include <functional>

#include "data/params/ParametresSite.h"
#include "data/stored/NetParametresSite.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"
#include "tests/data/params/ValeursCommande.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseSite = TBaseBloc<TParametresSite, TNetParametresSite>;
using A = TypeGenreActivation;

// Changes at the breaks; break 1 inactive before place 2, break 2 active
// before place 5, break 3 active before place 9; 4 changes for teachers, 2
// for pupils.
QByteArray FixtureSite() {
  return DepuisHex("03000000 534954  02000000  00 02000000  01 05000000  01 09000000  04000000 02000000");
}

// The same values in the 40-byte record of files before 15.0.99.5, with
// stray bytes in the padding and the reserved word.
QByteArray FixtureSiteAvant15_0_99_5() {
  return DepuisHex("02 AAAAAA  00 BBBBBB  02000000  01 CCCCCC  05000000  01 DDDDDD  09000000  EEEEEEEE"
                   "  04000000 02000000");
}

// "kind p1/p2/p3 positions max-teachers/max-pupils"
QString Decrire(const TParametresSite& s) {
  return QStringLiteral("%1 %2%3%4 %5/%6/%7 %8/%9")
      .arg(int(s.FGenreActivation))
      .arg(int(s.FPause1Activation))
      .arg(int(s.FPause2Activation))
      .arg(int(s.FPause3Activation))
      .arg(s.FPause1Position)
      .arg(s.FPause2Position)
      .arg(s.FPause3Position)
      .arg(s.FMaxChangementsProfs)
      .arg(s.FMaxChangementsEleves);
}

}  // namespace

TEST(ParametresSite, StartingValuesFollowThePlacesOfADay) {
  const struct {
    uint32_t Places;
    const char* Attendu;
  } cas[] = {{0, "0 000 1/1/1 3/3"}, {1, "0 000 1/1/1 3/3"}, {2, "0 000 1/1/1 1/1"}, {3, "0 000 1/1/2 2/2"},
             {4, "0 000 1/2/3 3/3"}, {5, "0 000 1/2/4 3/3"}, {8, "0 000 1/4/7 3/3"}};
  for (const auto& c : cas) {
    Owned<TParametresSite> s(Create<TParametresSite>());
    s->FGenreActivation = A::SurPauses;
    s->FPause2Activation = true;
    s->InitialiserSite(c.Places);
    EXPECT_EQ(Decrire(*s), QString::fromLatin1(c.Attendu)) << c.Places;
  }
  Owned<TParametresSite> s(Create<TParametresSite>());
  EXPECT_EQ(Decrire(*s), QStringLiteral("0 000 1/1/1 3/3"));

  // From another block: its kind, flags and maxima with the positions given.
  Owned<TParametresSite> source(Create<TParametresSite>());
  source->InitialiserSite(8);
  source->FGenreActivation = A::ToutMoment;
  source->FPause3Activation = true;
  source->FMaxChangementsEleves = 1;
  s->InitialiserSite(*source, 2, 3, 4);
  EXPECT_EQ(Decrire(*s), QStringLiteral("1 001 2/3/4 3/1"));
}

TEST(ParametresSite, EachSetterComparesItsOwnFieldAndTellsItBySelector) {
  TBaseSite b(true);
  TParametresSite* s = b.FBloc;
  s->InitialiserSite(8);
  const QByteArray depart = EcrireBloc(b.FNet);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  s->SetGenreActivation(A::Aucune);
  s->SetPause1Activation(false);
  s->SetPause2Activation(false);
  s->SetPause3Activation(false);
  s->SetPause1Position(1);
  s->SetPause2Position(4);
  s->SetPause3Position(7);
  s->SetMaxChangementsProfs(3);
  s->SetMaxChangementsEleves(3);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  const struct {
    std::function<void()> Changer;
    const char* Commande;
  } cas[] = {
      {[&] { s->SetGenreActivation(A::SurPauses); }, "SIT 0 =2"},
      {[&] { s->SetPause2Activation(true); }, "SIT 1 ACT=1,PAU=2"},
      {[&] { s->SetPause1Activation(true); }, "SIT 1 ACT=1,PAU=1"},
      {[&] { s->SetPause3Activation(true); }, "SIT 1 ACT=1,PAU=3"},
      {[&] { s->SetPause1Activation(false); }, "SIT 1 ACT=0,PAU=1"},
      {[&] { s->SetPause1Position(2); }, "SIT 2 PAU=1,POS=2"},
      {[&] { s->SetPause2Position(2); }, "SIT 2 PAU=2,POS=2"},
      {[&] { s->SetPause3Position(6); }, "SIT 2 PAU=3,POS=6"},
      {[&] { s->SetMaxChangementsProfs(5); }, "SIT 3 GRES=0,MAX=5"},
      {[&] { s->SetMaxChangementsEleves(2); }, "SIT 3 GRES=1,MAX=2"},
  };
  QStringList attendu;
  for (const auto& k : cas) {
    k.Changer();
    attendu << QString::fromUtf8(k.Commande);
  }
  EXPECT_EQ(DecrireCommandesValeurs(t), attendu);
  EXPECT_EQ(Decrire(*s), QStringLiteral("2 011 2/2/6 5/2"));

  TBaseSite cible(false);
  cible.FBloc->InitialiserSite(8);
  RejouerCommandes(t, cible);
  EXPECT_EQ(Decrire(*cible.FBloc), Decrire(*s));
  t->Rollback();
  EXPECT_EQ(EcrireBloc(b.FNet), depart);
}

TEST(ParametresSite, ReplayedSelectorsOutOfRangeChangeNothingAndAreJournalled) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseSite b(false);
  const QByteArray avant = EcrireBloc(b.FNet);
  using P = TParametresBase;
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } cas[] = {
      {1, {P::MakeCardinal(4, "PAU"), P::MakeBoolean(true, "ACT")}},
      {1, {P::MakeCardinal(0, "PAU")}},
      {2, {P::MakeCardinal(4, "PAU"), P::MakeCardinal(6, "POS")}},
      {3, {P::MakeCardinal(2, "GRES"), P::MakeCardinal(6, "MAX")}},
      {0, {P::MakeCardinal(3)}},
  };
  for (const auto& c : cas) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    b.FBloc->TraiterCommandeModification(c.Id, d.get());
  }
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  for (int32_t id : {4, -1}) b.FBloc->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), qsizetype(std::size(cas)));
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("SIT 1 : PAU = 4 hors limites")))
      << journaux->Entrees[0].toStdString();
  EXPECT_TRUE(journaux->Entrees[3].contains(QStringLiteral("SIT 3 : GRES = 2 hors limites")));

  // The selector and the value are required.
  const struct {
    int32_t Id;
    std::vector<TCustomParametre*> Valeurs;
  } incomplets[] = {
      {0, {}},
      {1, {P::MakeBoolean(true, "ACT")}},
      {1, {P::MakeCardinal(2, "PAU")}},
      {2, {P::MakeCardinal(2, "PAU")}},
      {3, {P::MakeCardinal(1, "GRES")}},
      {3, {P::MakeCardinal(1, "MAX")}},
  };
  for (const auto& c : incomplets) {
    Owned<TDictionnaireParametres> d(DictionnaireDe(c.Valeurs));
    EXPECT_THROW(b.FBloc->TraiterCommandeModification(c.Id, d.get()), EExceptionLectureFichier) << c.Id;
  }
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}

TEST(NetParametresSite, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureSite();
  EXPECT_EQ(fixture.size() - 7, 27);
  TBaseSite b(false);
  LireBloc(b.FNet, fixture);
  EXPECT_EQ(Decrire(*b.FBloc), QStringLiteral("2 011 2/5/9 4/2"));
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
}

TEST(NetParametresSite, TheRecordOfFilesBefore15_0_99_5HasNoCode) {
  const QByteArray fixture = FixtureSiteAvant15_0_99_5();
  ASSERT_EQ(fixture.size(), 40);
  TBaseSite b(false);
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBytes(fixture + QByteArray("\x07", 1));
  m->SetPosition(0);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
  b.FNet->LireAvant15_0_99_5(f.get());
  EXPECT_EQ(Decrire(*b.FBloc), QStringLiteral("2 011 2/5/9 4/2"));
  EXPECT_EQ(m->Position(), 40);
}

TEST(NetParametresSite, ABadRecordStopsTheReadingAndChangesNothing) {
  TBaseSite b(false);
  const QByteArray avant = EcrireBloc(b.FNet);
  const QByteArray fixture = FixtureSite();
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 3, "STI")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  QByteArray genre = fixture;
  genre[7] = char(3);
  EXPECT_EQ(MessageLectureBloc(b.FNet, genre), QStringLiteral("Genre d'activation des sites inconnu : 3 (décalage ?)"));

  const QByteArray ancien = FixtureSiteAvant15_0_99_5();
  auto lireAncien = [&](const QByteArray& AOctets) {
    Owned<TMemoryStream> m(Create<TMemoryStream>());
    m->WriteBytes(AOctets);
    m->SetPosition(0);
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(m.get()));
    b.FNet->LireAvant15_0_99_5(f.get());
  };
  for (int taille = 0; taille < ancien.size(); ++taille)
    EXPECT_THROW(lireAncien(ancien.left(taille)), EExceptionLectureFichier) << taille;
  QByteArray ancienGenre = ancien;
  ancienGenre[0] = char(3);
  EXPECT_THROW(lireAncien(ancienGenre), EExceptionLectureFichier);
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}
