// Developer options: the tables of both option sets (keys, types, defaults,
// descriptions), the value texts, editing, and the options file: round trip,
// partial file, refused reading, damaged file.
#include "app/base/OptionsWrapper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/OptionsKVO.h"
#include "core/objects/OptionsLibrairies.h"
#include "core/rtl/Finally.h"
#include "tests/domain/appbase/DialoguesScriptes.h"

using namespace kvo;

namespace kvo {
KVO_ENUM(TypeCouleurEssai, uint8_t, Rouge, Vert, Bleu)
}

namespace kvotest {
namespace {

using TypeCouleursEssai = TSet<TypeCouleurEssai, 0, 7>;

struct TValeursEssai {
  int32_t Entier = -3;
  uint32_t Cardinal = 7;
  int64_t Grand = 1234567890123;
  double Reel = 2.5;
  QString Texte = "abc";
  bool Booleen = true;
  TypeCouleurEssai Couleur = TypeCouleurEssai::Bleu;
  TypeCouleursEssai Couleurs{TypeCouleurEssai::Rouge, TypeCouleurEssai::Bleu};
};
TValeursEssai GValeurs;

class TOptionsEssai : public TOptionsWrapper {
  KVO_CLASS(TOptionsEssai, TOptionsWrapper)

 public:
  TOptionsEssai() : TOptionsWrapper("Options essai") {}
  void BindOptions(TypeModeLiaison AMode) override {
    AddSubTree("groupe");
    Bind("entier", GValeurs.Entier, AMode, "un entier", -3);
    Bind("groupe.cardinal", GValeurs.Cardinal, AMode, "un cardinal", uint32_t(7));
    Bind("groupe.grand", GValeurs.Grand, AMode, "un grand", int64_t(0));
    Bind("reel", GValeurs.Reel, AMode, "un réel", 2.5);
    Bind("texte", GValeurs.Texte, AMode, "un texte", QString("abc"));
    Bind("booleen", GValeurs.Booleen, AMode, "un booléen", true);
    BindEnum("couleur", GValeurs.Couleur, AMode, "une couleur", TypeCouleurEssai::Bleu);
    BindSet("couleurs", GValeurs.Couleurs, AMode, "des couleurs", TypeCouleursEssai{});
  }

 protected:
  ~TOptionsEssai() override = default;
};

// An entry interface that answers as told.
class TSaisieFactice : public TObjetInterfacable, public IOptionSaisiesDiverses {
  KVO_CLASS(TSaisieFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IOptionSaisiesDiverses)

 public:
  TSaisieFactice() : TObjetInterfacable(true) {}
  bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ACaption, const QStringList& AListeEnum) override {
    Demandes << ACaption + "|" + AListeEnum.join(",");
    if (!Confirmer) return false;
    AValeur = Valeur;
    return true;
  }
  QStringList Demandes;
  bool Confirmer = true;
  TypeValeurProp Valeur;

 protected:
  ~TSaisieFactice() override = default;
};

struct OptionsWrapper : ::testing::Test {
  QTemporaryDir Config;
  QByteArray XdgAvant = qgetenv("XDG_CONFIG_HOME");
  TDialoguesScriptes Dialogues;
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", Config.path().toUtf8());
    GValeurs = TValeursEssai{};
  }
  void TearDown() override {
    if (XdgAvant.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", XdgAvant);
    GValeurs = TValeursEssai{};
  }
  // The options as the window lists them: key | type | value | default? | description.
  static QStringList Liste(TOptionsWrapper* AOptions) {
    QStringList l;
    for (int32_t i = 0; i < AOptions->GetNbOptions(); ++i)
      l << AOptions->CleOptionNumero(i) + "|" + AOptions->TypeOptionNumero(i) + "|" + AOptions->ValeurOptionNumero(i) +
               "|" + (AOptions->EstValeurParDefautOptionNumero(i) ? "D" : "M") + "|" + AOptions->DescriptionOptionNumero(i);
    return l;
  }
  static int32_t Numero(TOptionsWrapper* AOptions, const QString& ACle) {
    for (int32_t i = 0; i < AOptions->GetNbOptions(); ++i)
      if (AOptions->CleOptionNumero(i) == ACle) return i;
    return -1;
  }
};

TEST_F(OptionsWrapper, TheKeysTypesValueTextsAndDescriptions) {
  GValeurs.Grand = 5;
  GValeurs.Reel = 0.25;
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  o->Initialiser();
  EXPECT_EQ((QStringList{"booleen|Boolean|TRUE|D|un booléen", "couleur|TypeCouleurEssai|Bleu|D|une couleur",
                         "couleurs|set of TypeCouleurEssai|[Rouge, Bleu]|M|des couleurs", "entier|Integer|-3|D|un entier",
                         "groupe.cardinal|Cardinal|7|D|un cardinal", "groupe.grand|Int64|5|M|un grand",
                         "reel|Extended|0,25|M|un réel", "texte|STRING|abc|D|un texte"}),
            Liste(o.get()));
}

TEST_F(OptionsWrapper, ValueTextsOfEnumerationsAndSetsOutsideTheirNames) {
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  o->Initialiser();
  o->ValeurOptions()->Affecter("couleur", TypeValeurProp::DepuisInteger(9));
  const uint8_t horsNoms[] = {0x82};  // Vert and 7
  o->ValeurOptions()->AffecterSet("couleurs", horsNoms);
  EXPECT_EQ("9", o->ValeurOptionNumero(Numero(o.get(), "couleur")));
  EXPECT_EQ("[Vert, 7]", o->ValeurOptionNumero(Numero(o.get(), "couleurs")));
  o->ValeurOptions()->Affecter("booleen", TypeValeurProp::DepuisBooleen(false));
  EXPECT_EQ("FALSE", o->ValeurOptionNumero(Numero(o.get(), "booleen")));
}

TEST_F(OptionsWrapper, EditingTogglesBooleansAsksTheOthersAndResetsToDefaults) {
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  o->Initialiser();
  IPtr<TSaisieFactice> saisie(Create<TSaisieFactice>());
  o->SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(saisie.get()));
  const int32_t b = Numero(o.get(), "booleen"), c = Numero(o.get(), "couleur"), e = Numero(o.get(), "entier");
  EXPECT_TRUE(o->EditerOptionNumero(b));
  EXPECT_EQ("FALSE", o->ValeurOptionNumero(b));
  EXPECT_TRUE(saisie->Demandes.isEmpty());
  saisie->Valeur = TypeValeurProp::DepuisInteger(1);
  EXPECT_TRUE(o->EditerOptionNumero(c));
  EXPECT_EQ("Vert", o->ValeurOptionNumero(c));
  EXPECT_EQ(QStringList{"Modification de couleur (TypeCouleurEssai)|Rouge,Vert,Bleu"}, saisie->Demandes);
  saisie->Confirmer = false;
  saisie->Valeur = TypeValeurProp::DepuisInteger(40);
  EXPECT_TRUE(o->EditerOptionNumero(e));
  EXPECT_EQ("-3", o->ValeurOptionNumero(e));
  EXPECT_TRUE(o->AffecterValeurParDefautAOptionNumero(b));
  EXPECT_TRUE(o->EstValeurParDefautOptionNumero(b));
  // the variables change only when the values are applied
  EXPECT_TRUE(GValeurs.Booleen);
  EXPECT_EQ(TypeCouleurEssai::Bleu, GValeurs.Couleur);
  o->Valider();
  EXPECT_EQ(TypeCouleurEssai::Vert, GValeurs.Couleur);
}

TEST_F(OptionsWrapper, TheFileRoundTripsAfterTheQuestion) {
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  GValeurs.Entier = 12;
  GValeurs.Texte = "é<&>\"";
  GValeurs.Couleurs = TypeCouleursEssai{TypeCouleurEssai::Vert};
  GValeurs.Reel = 0.375;
  o->Initialiser();
  o->ToFile();
  EXPECT_EQ(QDir(Config.path()).filePath("Options essai.xml").section('/', -1),
            o->FichierSauvegarde().section('/', -1));
  ASSERT_TRUE(o->FichierSauvegarde().startsWith(Config.path()));
  const TValeursEssai ecrites = GValeurs;
  GValeurs = TValeursEssai{};
  TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>();
  EXPECT_EQ(ecrites.Entier, GValeurs.Entier);
  EXPECT_EQ(ecrites.Texte, GValeurs.Texte);
  EXPECT_EQ(ecrites.Couleurs, GValeurs.Couleurs);
  EXPECT_DOUBLE_EQ(ecrites.Reel, GValeurs.Reel);
  EXPECT_EQ(QStringList{"message:|" + o->QuestionLectureFichier() + "|[MDBYes,MDBNo]|MDTAlerte"}, Dialogues->Journal);
  EXPECT_TRUE(o->QuestionLectureFichier().contains("(TOptionsEssai)"));
  EXPECT_TRUE(QFile::exists(o->FichierSauvegarde()));
}

TEST_F(OptionsWrapper, APartialFileChangesItsKeysOnlyAndNoKeepsEverything) {
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  QDir().mkpath(QFileInfo(o->FichierSauvegarde()).path());
  const QByteArray partiel =
      "<?xml version=\"1.0\"?><Options><Proprietes nom=\"groupe\"><Cardinal nom=\"cardinal\" val=\"99\"/></Proprietes>"
      "<Boolean nom=\"booleen\" val=\"False\"/></Options>";
  QFile f(o->FichierSauvegarde());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(partiel);
  f.close();

  Dialogues->Reponses = {mrNo};
  TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>();
  EXPECT_EQ(7u, GValeurs.Cardinal);
  EXPECT_TRUE(GValeurs.Booleen);
  EXPECT_TRUE(QFile::exists(o->FichierSauvegarde()));

  GValeurs.Entier = 55;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>();
  EXPECT_EQ(99u, GValeurs.Cardinal);
  EXPECT_FALSE(GValeurs.Booleen);
  EXPECT_EQ(55, GValeurs.Entier);  // not in the file
  EXPECT_EQ("abc", GValeurs.Texte);
}

TEST_F(OptionsWrapper, ADamagedFileIsDeletedAndChangesNothing) {
  Owned<TOptionsEssai> o(Create<TOptionsEssai>());
  QDir().mkpath(QFileInfo(o->FichierSauvegarde()).path());
  const QByteArray fichiers[] = {
      "<Options><Integer nom=\"entier\" val=\"5\"/><Cardinal nom=\"groupe.cardinal\"",  // cut short
      "pas du xml",
      "<Autre><Integer nom=\"entier\" val=\"5\"/></Autre>",                              // another root
      "<Options><Integer nom=\"entier\" val=\"5\"/><Inconnu nom=\"x\"/></Options>",     // an unknown kind
      "<Options><Set nom=\"couleurs\">ZZ</Set><Integer nom=\"entier\" val=\"5\"/></Options>",
  };
  for (const QByteArray& contenu : fichiers) {
    SCOPED_TRACE(contenu.constData());
    QFile f(o->FichierSauvegarde());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
    f.close();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>();
    EXPECT_EQ(-3, GValeurs.Entier);
    EXPECT_FALSE(QFile::exists(o->FichierSauvegarde()));
  }
  // a value of another kind than its option is left out, the others are read
  QFile f(o->FichierSauvegarde());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<Options><String nom=\"entier\">cinq</String><Integer nom=\"couleur\" val=\"0\"/>"
          "<Integer nom=\"reel\" val=\"4\"/></Options>");
  f.close();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsEssai>();
  EXPECT_EQ(-3, GValeurs.Entier);
  EXPECT_EQ(TypeCouleurEssai::Rouge, GValeurs.Couleur);
  EXPECT_DOUBLE_EQ(2.5, GValeurs.Reel);
}

// The product's options: every key with its type, default and description.
TEST_F(OptionsWrapper, TheProductOptionsTable) {
  const TOptionsKVO avant = OptionsKVO();
  auto retablir = Finally([&] { OptionsKVO() = avant; });
  OptionsKVO() = TOptionsKVO{};
  Owned<TOptionsWrapperKVO> o(Create<TOptionsWrapperKVO>());
  o->Initialiser();
  EXPECT_EQ(cNomOptionsKVO, o->NomOptions());
  const QStringList attendu = {
      "CoursComplexes.LimiteNbPartiesCompletantPartition|Integer|2|D|Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties",
      "CoursComplexes.SimulerGenererGroupesDesOuvertureFiche|Boolean|TRUE|D|Rajouter des précisions de noms de groupes à l'ouverture de la fiche",
      "DebloquerQuiranePourSortie|Boolean|FALSE|D|Desactive le délai d'export ver quirane (7/7/2010)",
      "GestionUtilisateurs.sans_en_monoposte|Boolean|TRUE|D|enlève profils/mdp/login en monoposte",
      "affichage.numero_cours|Boolean|FALSE|D|affiche le numéro des cours",
      "affichage.place_cours|Boolean|FALSE|D|affiche le numéro de place dans la fiche cours",
      "affichage.plusieurs_conseils|Boolean|FALSE|D|(option italienne) si true, on peut créer plusieurs conseils pour une classe au sein d'une même session",
      "debug|Boolean|FALSE|D|active le mode de debug (accès aux menus + infos détaillées)",
      "dev.AvecChoixLogin|Boolean|TRUE|D|Mode login choix possible",
      "dev.breakpoint|Boolean|FALSE|D|activation des points d'arrêt",
      "dev.desactiver_sauvegarde_forcee|Boolean|FALSE|D|désactive sauvegarde forcée à l'ouverture de base",
      "dev.FicheCoursSurListeAbsence|Boolean|TRUE|D|Afficher la fiche cours sur la sélection dans la liste des absences",
      "dev.SansTestTop|Boolean|TRUE|D|(absence de) test du TOP des ressources pour l'evaluation des cours",
      "evaluateur.activer_surdiagnostics|Boolean|FALSE|D|activation des surdiagnostics",
      "evaluateur.tracer_lundi_neweval|Boolean|FALSE|D|tracer nouvelles évaluations lundi matin",
      "impression.infos_fiche|Boolean|FALSE|D|afficher parametres ouverture fiche",
      "impression.tracecadre|Boolean|FALSE|D|debug impression",
      "multicalcul.limite_calculs|Cardinal|500|D|nombre max de calculs du multicalcul",
      "optimisation.duree_max|Cardinal|0|D|durée max optimisation (en secondes)",
      "optimisation.parametres_amelioration|set of TypeParamAmeliorationOptim|[TjsUtiliserGenantsIndirect]|D|paramètres expérimentaux pour l'amélioration",
      "optimisation.periode_actualisation|Cardinal|60|D|période actualisation graphe (en secondes)",
      "placementauto.delai_max_reevaluation|Cardinal|50|D|délai maximum avant réévaluation",
      "placementauto.passes_resoluteur|Cardinal|2|D|nb passes résoluteur intégré",
      "placementauto.timeout_placement|Cardinal|30000|D|timeout placement d'un cours (en ms)",
      "placementauto.timeout_resoluteur|Cardinal|300000|D|timeout résoluteur intégré (en ms)",
      "repartitionsalles.attirer_salles_domaine_voisin|Boolean|TRUE|D|algo réutilisant même salle entre cours fractionnés",
      "repartitionsalles.avec_arrangement_final_salles|Boolean|TRUE|D|passe finale pour occuper les prioritaires libres",
      "repartitionsalles.avec_messagebox_confirmation|Boolean|FALSE|D|messages de confirmation pour debuggage fin",
      "repartitionsalles.priorite_lot_duree_globale|Boolean|FALSE|D|traite les lots par durée * semaines au lieu de durée puis semaines",
      "repartitionsalles.ventiler_salles|Boolean|FALSE|D|utiliser les salles libres de préférence (sans doute obsolète)",
      "trace.actif|Boolean|FALSE|D|activation des traces",
  };
  QStringList liste = Liste(o.get());
  QStringList tri = attendu;
  liste.sort(Qt::CaseInsensitive);
  tri.sort(Qt::CaseInsensitive);
  EXPECT_EQ(tri, liste);
}

TEST_F(OptionsWrapper, TheLibraryOptionsTable) {
  const TOptionsLibrairies avant = OptionsLibrairies();
  const TAutresOptionsLibrairies autresAvant = AutresOptionsLibrairies();
  auto retablir = Finally([&] {
    OptionsLibrairies() = avant;
    AutresOptionsLibrairies() = autresAvant;
  });
  OptionsLibrairies() = TOptionsLibrairies{};
  AutresOptionsLibrairies() = TAutresOptionsLibrairies{};
  Owned<TOptionsWrapperLibrairies> o(Create<TOptionsWrapperLibrairies>());
  o->Initialiser();
  EXPECT_EQ(cNomOptionsLibrairies, o->NomOptions());
  QStringList liste = Liste(o.get());
  for (QString& l : liste) l = l.section('|', 0, 3);  // descriptions checked apart
  liste.sort(Qt::CaseInsensitive);
  QStringList attendu = {"assertions.asm_int_3|TypeOptionAssert|cAssertStd|D",
                         "debug|Boolean|FALSE|D",
                         "netbase.affichageTrace|Boolean|FALSE|D",
                         "reseau.TaillePaquetsFlux|Cardinal|64|D",
                         "reseau.TraceChargementBase|Cardinal|0|D",
                         "resultatbase.profondeurpileappels|Integer|-1|D",
                         "resultatbase.tracer|Boolean|FALSE|D",
                         "resultatbase.tracerpileappel|Boolean|FALSE|D",
                         "serveurhttp.desactiverfiltrefichiers|Boolean|FALSE|D",
                         "trace.actif|Boolean|FALSE|D",
                         "xi.checkIndexes|Boolean|FALSE|D",
                         "xi.debugxi|Boolean|FALSE|D",
                         "xi.decalagexi|Boolean|FALSE|D",
                         "xi.IgnoreCheckCurrent|Boolean|TRUE|D",
                         "xi.verifreferencement|Boolean|FALSE|D",
                         "xi.verifximodifie|Boolean|FALSE|D"};
  attendu.sort(Qt::CaseInsensitive);
  EXPECT_EQ(attendu, liste);
  EXPECT_EQ("point d'arrêt automatique sur assertion fausse",
            o->DescriptionOptionNumero(Numero(o.get(), "assertions.asm_int_3")));
  // the assertion mode read from the file reaches the handler's option
  OptionsLibrairies().AssertionsAsmInt3 = TypeOptionAssert::cAssertDialogue;
  o->Initialiser();
  o->ToFile();
  OptionsLibrairies().AssertionsAsmInt3 = TypeOptionAssert::cAssertStd;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  EXPECT_EQ(TypeOptionAssert::cAssertDialogue, OptionsLibrairies().AssertionsAsmInt3);
}

}  // namespace
}  // namespace kvotest
