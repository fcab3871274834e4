#include <gtest/gtest.h>

#include <functional>

#include "core/objects/Traduction.h"
#include "data/params/ParametresConfiguration.h"
#include "data/stored/NetParametresConfiguration.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/data/params/BlocStocke.h"
#include "tests/data/params/ValeursCommande.h"

using namespace kvo;
using namespace kvotest;

namespace {

using TBaseConfiguration = TBaseBloc<TParametresConfiguration, TNetParametresConfiguration>;
using G = TypeGenreAffichageRessourceEleve;

// Pupils managed, shown by group at rank -2, sequences shown, the
// discipline not, the comment "Base é", no print warning, 50 pages.
QByteArray FixtureConfiguration() {
  return DepuisHex("03000000 504346  01 02000000 FEFFFFFF 01 00 07000000 4261736520C3A9 00 32000000");
}

struct TTraductionCommentaire {
  TTraductionCommentaire() { DefinirTraduction(QStringLiteral("WinFichiCommentaireFichier"), QStringLiteral("Ma base")); }
  ~TTraductionCommentaire() { DefinirTraduction(QStringLiteral("WinFichiCommentaireFichier"), QString()); }
};

}  // namespace

TEST(ParametresConfiguration, StartsWithTheTranslatedComment) {
  TTraductionCommentaire traduction;
  Owned<TParametresConfiguration> c(Create<TParametresConfiguration>());
  c->FCommentaireBase = QStringLiteral("autre");
  c->FLimiteAlerteImpression = 3;
  c->Initialiser();
  EXPECT_FALSE(c->FGestionParEleves);
  EXPECT_EQ(c->FGenreAffichageRessourceEleve, G::greElevesDeClasse);
  EXPECT_EQ(c->FRangRessourceEleve, 0);
  EXPECT_FALSE(c->FAfficherSequences);
  EXPECT_FALSE(c->FDisciplineProfesseurAffichee);
  EXPECT_EQ(c->FCommentaireBase, QStringLiteral("Ma base"));
  EXPECT_TRUE(c->FDeclencherAlerteImpression);
  EXPECT_EQ(c->FLimiteAlerteImpression, 100);
}

TEST(ParametresConfiguration, ChangesAreCommandsWithTheirValuesAndReplayRestoresThem) {
  TBaseConfiguration b(true);
  TParametresConfiguration* c = b.FBloc;
  const QByteArray depart = EcrireBloc(b.FNet);
  IPtr<ITransactionBase> t = b.FNetBase->CreerTransaction(false);
  // Equal values: nothing.
  c->SetGestionParEleves(false);
  c->SetGenreAffichageEtRangRessourceEleve(G::greElevesDeClasse, 0);
  c->SetGenreAffichageRessourceEleve(G::greElevesDeClasse);
  c->SetRangRessourceEleve(0);
  c->SetAfficherSequences(false);
  c->SetDisciplineProfesseurAffichee(false);
  c->SetCommentaireBase(c->FCommentaireBase);
  c->SetDeclencherAlerteImpression(true);
  c->SetLimiteAlerteImpression(100);
  EXPECT_TRUE(CommandesEnAttente(t).empty());

  const struct {
    std::function<void()> Changer;
    const char* Commande;
  } cas[] = {
      {[&] { c->SetGestionParEleves(true); }, "PCF 0 =1"},
      {[&] { c->SetGenreAffichageEtRangRessourceEleve(G::greElevesDeClasse, 4); }, "PCF 1 RS=4"},
      {[&] { c->SetGenreAffichageEtRangRessourceEleve(G::greElevesDeNiveau, 4); }, "PCF 1 GA=3"},
      {[&] { c->SetGenreAffichageEtRangRessourceEleve(G::grePersonnalise, -1); }, "PCF 1 GA=0,RS=-1"},
      {[&] { c->SetGenreAffichageRessourceEleve(G::greElevesDeGroupe); }, "PCF 2 =2"},
      {[&] { c->SetRangRessourceEleve(7); }, "PCF 3 =7"},
      {[&] { c->SetAfficherSequences(true); }, "PCF 4 =1"},
      {[&] { c->SetDisciplineProfesseurAffichee(true); }, "PCF 5 =1"},
      {[&] { c->SetCommentaireBase(QStringLiteral("Année 2026")); }, "PCF 6 =\"Année 2026\""},
      {[&] { c->SetDeclencherAlerteImpression(false); }, "PCF 7 =0"},
      {[&] { c->SetLimiteAlerteImpression(250); }, "PCF 8 =250"},
  };
  QStringList attendu;
  for (const auto& k : cas) {
    k.Changer();
    attendu << QString::fromUtf8(k.Commande);
  }
  EXPECT_EQ(DecrireCommandesValeurs(t), attendu);
  EXPECT_EQ(c->FGenreAffichageRessourceEleve, G::greElevesDeGroupe);
  EXPECT_EQ(c->FRangRessourceEleve, 7);

  TBaseConfiguration cible(false);
  RejouerCommandes(t, cible);
  EXPECT_EQ(EcrireBloc(cible.FNet), EcrireBloc(b.FNet));
  t->Rollback();
  EXPECT_EQ(EcrireBloc(b.FNet), depart);
}

TEST(ParametresConfiguration, ReplayTakesTheKeysPresentAndIgnoresUnknownKinds) {
  auto* journaux = Create<TJournauxFactices>();
  IPtr<IJournauxEvenements> garde(journaux);
  TEnregistrementExtension enregistrement(IJournauxEvenements::IID, garde.get());
  TBaseConfiguration b(false);
  TParametresConfiguration* c = b.FBloc;
  using P = TParametresBase;
  Owned<TDictionnaireParametres> rang(DictionnaireDe({P::MakeInteger(5, "RS")}));
  c->TraiterCommandeModification(1, rang.get());
  EXPECT_EQ(c->FGenreAffichageRessourceEleve, G::greElevesDeClasse);
  EXPECT_EQ(c->FRangRessourceEleve, 5);
  Owned<TDictionnaireParametres> genre(DictionnaireDe({P::MakeCardinal(2, "GA")}));
  c->TraiterCommandeModification(1, genre.get());
  EXPECT_EQ(c->FGenreAffichageRessourceEleve, G::greElevesDeGroupe);
  EXPECT_EQ(c->FRangRessourceEleve, 5);

  // A kind that names none changes nothing and is journalled.
  const QByteArray avant = EcrireBloc(b.FNet);
  Owned<TDictionnaireParametres> genre4(DictionnaireDe({P::MakeCardinal(4, "GA"), P::MakeInteger(9, "RS")}));
  c->TraiterCommandeModification(1, genre4.get());
  Owned<TDictionnaireParametres> seul4(DictionnaireDe({P::MakeCardinal(4)}));
  c->TraiterCommandeModification(2, seul4.get());
  Owned<TDictionnaireParametres> vide(DictionnaireDe({}));
  c->TraiterCommandeModification(1, vide.get());  // neither key: nothing to change
  for (int32_t id : {9, -1}) c->TraiterCommandeModification(id, vide.get());
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
  ASSERT_EQ(journaux->Entrees.size(), 2);
  EXPECT_TRUE(journaux->Entrees[0].contains(QStringLiteral("PCF 1 : genre d'affichage 4 hors limites")))
      << journaux->Entrees[0].toStdString();

  for (int32_t id : {0, 2, 3, 4, 5, 6, 7, 8}) {
    try {
      c->TraiterCommandeModification(id, vide.get());
      ADD_FAILURE() << id;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
  }
}

TEST(NetParametresConfiguration, HandWrittenBytesReadAndWrittenBack) {
  const QByteArray fixture = FixtureConfiguration();
  TBaseConfiguration b(false);
  LireBloc(b.FNet, fixture);
  const TParametresConfiguration& c = *b.FBloc;
  EXPECT_TRUE(c.FGestionParEleves);
  EXPECT_EQ(c.FGenreAffichageRessourceEleve, G::greElevesDeGroupe);
  EXPECT_EQ(c.FRangRessourceEleve, -2);
  EXPECT_TRUE(c.FAfficherSequences);
  EXPECT_FALSE(c.FDisciplineProfesseurAffichee);
  EXPECT_EQ(c.FCommentaireBase, QStringLiteral("Base é"));
  EXPECT_FALSE(c.FDeclencherAlerteImpression);
  EXPECT_EQ(c.FLimiteAlerteImpression, 50);
  EXPECT_EQ(EcrireBloc(b.FNet), fixture);
}

TEST(NetParametresConfiguration, ABadRecordStopsTheReadingAndChangesNothing) {
  const QByteArray fixture = FixtureConfiguration();
  TBaseConfiguration b(false);
  const QByteArray avant = EcrireBloc(b.FNet);
  EXPECT_EQ(MessageLectureBloc(b.FNet, QByteArray(fixture).replace(4, 3, "PCX")),
            QStringLiteral("Nom de paramètres de base incorrect (décalage ?)"));
  for (int taille = 0; taille < fixture.size(); ++taille)
    EXPECT_THROW(LireBloc(b.FNet, fixture.left(taille)), EExceptionLectureFichier) << taille;
  QByteArray genre = fixture;
  genre[8] = char(4);
  EXPECT_EQ(MessageLectureBloc(b.FNet, genre), QStringLiteral("Genre d'affichage des élèves inconnu : 4 (décalage ?)"));
  EXPECT_EQ(EcrireBloc(b.FNet), avant);
}
