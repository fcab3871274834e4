#include "app/base/Registre.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/RegistreComposant.h"
#include "app/base/VHPath.h"

namespace kvo {
namespace {

// Both registry roots in a temporary folder for the life of the fixture.
class RegistreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, Dossier.filePath("user.conf"));
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, Dossier.filePath("machine.conf"));
    InitialiserRegistre("KVO", 16, 0, 10);
  }
  void TearDown() override {
    LibererRegistre();
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, QString());
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, QString());
  }
  QStringList Bases() {
    QStringList r;
    for (int n = 1; n <= NombreMaxBasesMemorisees + 1; ++n) r << LireBaseMemorisee(n);
    while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
  }
  QTemporaryDir Dossier;
};

TEST_F(RegistreTest, RecentBasesMoveDownAndKeepNoDuplicate) {
  EXPECT_EQ(CleProduit(), "Software\\Varnholt\\KVO\\16.0\\");
  MemoriserBase("/bases/A.kvo");
  MemoriserBase("/bases/B.kvo");
  MemoriserBase("/BASES/a.kvo");  // the same base, spelt otherwise
  EXPECT_EQ(Bases(), QStringList({"/BASES/a.kvo", "/bases/B.kvo"}));
}

// The foundations reach the list through the implementation the application
// modules registered at start-up.
TEST_F(RegistreTest, TheFoundationsRememberBasesThroughTheRegisteredSettings) {
  MemoriserBase("/bases/A.kvo");
  AjouterBaseRecente("/bases/B.kvo");
  EXPECT_EQ(Bases(), QStringList({"/bases/B.kvo", "/bases/A.kvo"}));
}

TEST_F(RegistreTest, TheTwentyFirstBasePushesTheOldestOut) {
  for (int i = 1; i <= 21; ++i) MemoriserBase(QString("/bases/%1.kvo").arg(i));
  const QStringList b = Bases();
  ASSERT_EQ(b.size(), 20);
  EXPECT_EQ(b.first(), "/bases/21.kvo");
  EXPECT_EQ(b.last(), "/bases/2.kvo");
}

TEST_F(RegistreTest, SessionValuesAndRecordedErrors) {
  EXPECT_EQ(LireValeurSession("Jamais écrite"), "");
  EXPECT_TRUE(RegistreModule()->fWasError);
  EXPECT_EQ(RegistreModule()->fErrorMessage,
            "Key \"Jamais écrite\" not found in path \"Software\\Varnholt\\KVO\\16.0\\Session\"");
  EcrireValeurSession("Chemin Executable", "/opt/kvo/");
  EXPECT_EQ(LireValeurSession("Chemin Executable"), "/opt/kvo/");
  EXPECT_FALSE(RegistreModule()->fWasError);

  Owned<TRegistre> r(Create<TRegistre>());
  EXPECT_EQ(r->LireUserClef("Software\\Absent", "x"), "");
  EXPECT_EQ(r->fErrorMessage, "OpenKey failed for path \"Software\\Absent\"");
  r->EcrireUserClef("Software\\Essai", "long", QString(TRegistre::TailleMaxValeur + 1, u'x'));
  EXPECT_EQ(r->LireUserClef("Software\\Essai", "long"), "");  // longer than the buffer
  EXPECT_TRUE(r->fWasError);

  QFile bloquant(Dossier.filePath("fichier"));
  ASSERT_TRUE(bloquant.open(QIODevice::WriteOnly));
  TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, Dossier.filePath("fichier/machine.conf"));
  r->EcrireClef("Software\\Essai", "v", "1");
  EXPECT_TRUE(r->fWasError);
  EXPECT_EQ(r->fErrorMessage, "CreateKey failed for path \"Software\\Essai\"");
}

TEST_F(RegistreTest, ABadCountOfRecentBasesFallsBackOnTheDefault) {
  EXPECT_EQ(NombreBasesMemorisees(), 5);  // missing: half the maximum, written back
  EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "5");
  EcrireNombreBasesMemorisees(8);
  EXPECT_EQ(LireNombreBasesMemorisees(10), 8);
  for (const char* mauvais : {"abc", "-3", "99", ""}) {
    EcrireValeurSession("NombreBasesMemorisees", mauvais);
    EXPECT_EQ(LireNombreBasesMemorisees(10), 5) << mauvais;
    EXPECT_TRUE(RegistreModule()->fWasError) << mauvais;
    EXPECT_TRUE(RegistreModule()->fErrorMessage.contains("n'est pas une valeur entière correcte")) << mauvais;
    EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "5") << mauvais;
  }
}

TEST_F(RegistreTest, DefaultBasePath) {
  const QString exe = RepertoireExecutable();
  EXPECT_EQ(CheminBaseParDefaut("kvo", "", false), exe + "*.kvo");  // nothing remembered
  EXPECT_EQ(CheminBaseParDefaut("kvo", "", true), "");

  QFile base(Dossier.filePath("ecole.kvo"));
  ASSERT_TRUE(base.open(QIODevice::WriteOnly));
  MemoriserBase(base.fileName());
  EXPECT_EQ(CheminBaseParDefaut(".kvo", "", true), base.fileName());
  MemoriserBase(Dossier.filePath("archive.zip"));  // another kind, missing
  EXPECT_EQ(CheminBaseParDefaut(".kvo", "", false), Dossier.path() + "/*.kvo");
  MemoriserBase("/dossier/absent/ecole.kvo");
  EXPECT_EQ(CheminBaseParDefaut(".kvo", "", false), "*.kvo");
  EXPECT_EQ(CheminBaseParDefaut(".kvo", "", true), "");
}

// A form for the placement operations.
class TFenetreEssai : public IFenetrePlacable {
 public:
  QString NomClasse() const override { return "TFenetreEssai"; }
  bool LirePlacement(bool& AMaximise, QRect& ARect) const override {
    AMaximise = Maximise;
    ARect = Rect;
    return true;
  }
  void AppliquerPlacement(bool AMaximise, const QRect& ARect) override {
    Maximise = AMaximise;
    Rect = ARect;
  }
  QRect Rectangle() const override { return Rect; }
  void Deplacer(const QPoint& AHautGauche) override { Rect.moveTopLeft(AHautGauche); }
  bool Maximise = false;
  QRect Rect;
};

struct TCasPlacement {
  const char* Nom;
  QString Valeur;
  TPositionFenetre Mode;
  bool MainForm;
  bool Applique;
  QRect Attendu;
};

TEST_F(RegistreTest, WindowPlacementsInsideAndOutsideTheDesktop) {
  TGeometrieEcran ecran{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), std::nullopt, std::nullopt};
  const QStringList chemin{"Grilles", "Cours"};
  const TCasPlacement cas[] = {
      {"inside", "0;100;200;500;600", TPositionFenetre::poScreenCenter, false, true, QRect(200, 100, 400, 400)},
      {"maximised, even outside", "1;-50;-50;2000;3000", TPositionFenetre::poScreenCenter, false, true,
       QRect(-50, -50, 3050, 2050)},
      {"partly outside: centred on the screen", "0;900;1800;1300;2000", TPositionFenetre::poScreenCenter, false, false,
       QRect(760, 440, 400, 200)},
      {"malformed: main form centre", "0;1;2;3", TPositionFenetre::poMainFormCenter, true, false,
       QRect(100, 150, 400, 200)},
      {"no main form: screen centre", "x;1;2;3;4", TPositionFenetre::poOwnerFormCenter, false, false,
       QRect(760, 440, 400, 200)},
      {"default position", "", TPositionFenetre::poDefault, false, false, QRect(0, 0, 400, 200)},
      {"designed: left alone", "", TPositionFenetre::poDesigned, false, false, QRect(10, 10, 400, 200)},
  };
  for (const TCasPlacement& c : cas) {
    TFenetreEssai f;
    f.Rect = QRect(10, 10, 400, 200);
    if (!c.Valeur.isEmpty()) RegistreModule()->EcrireUserClef(CleProduit() + "Windows\\Grilles\\Cours", "TFenetreEssai1", c.Valeur);
    TGeometrieEcran g = ecran;
    if (c.MainForm) g.FenetrePrincipale = QRect(0, 50, 600, 400);
    EXPECT_EQ(RestaurerPlacementFenetre(f, c.Mode, g, chemin, "1"), c.Applique) << c.Nom;
    EXPECT_EQ(f.Rect, c.Attendu) << c.Nom;
  }

  TFenetreEssai grande;
  grande.Rect = QRect(10, 10, 2500, 1500);
  EXPECT_FALSE(RestaurerPlacementFenetre(grande, TPositionFenetre::poScreenCenter, ecran, {"Autre"}, ""));
  EXPECT_EQ(grande.Rect.topLeft(), QPoint(0, 0));  // kept at the desktop's top-left corner

  TFenetreEssai sauvee;
  sauvee.Rect = QRect(300, 200, 640, 480);
  SauverPlacementFenetre(sauvee, chemin, "2");
  EXPECT_EQ(RegistreModule()->LireUserClef(CleProduit() + "Windows\\Grilles\\Cours", "TFenetreEssai2"),
            "0;200;300;680;940");
  TFenetreEssai relue;
  EXPECT_TRUE(RestaurerPlacementFenetre(relue, TPositionFenetre::poDesigned, ecran, chemin, "2"));
  EXPECT_EQ(relue.Rect, sauvee.Rect);
}

TEST_F(RegistreTest, ComponentReadsBothRootsInTheAskedOrder) {
  using enum VCLRegis::TypeOrdreLectureClefs;
  Owned<VCLRegis::TRegistre> r(Create<VCLRegis::TRegistre>());
  r->SetPath("Software\\Varnholt\\Essai");
  EXPECT_EQ(r->LireClefsStr("v", "defaut", OLC_MachineUser), "defaut");
  r->EcrireMachineClefStr("v", "machine");
  EXPECT_EQ(r->LireClefsStr("v", "defaut", OLC_MachineUser), "machine");
  r->EcrireUserClefStr("v", "user");
  EXPECT_EQ(r->LireClefsStr("v", "defaut", OLC_MachineUser), "user");
  EXPECT_EQ(r->LireClefsStr("v", "defaut", OLC_UserMachine), "machine");
  EXPECT_EQ(r->LireClefsStr("v", "defaut", VCLRegis::TypeOrdreLectureClefs(7)), "defaut");

  r->EcrireClefsInt("n", 42);
  EXPECT_EQ(r->LireUserClefInt("n", -1), 42);
  EXPECT_EQ(r->LireMachineClefInt("n", -1), 42);
  r->EcrireUserClefStr("n", "quarante");
  EXPECT_EQ(r->LireClefsInt("n", -1, OLC_MachineUser), 42);  // the user value is no number: the machine one stays
  EXPECT_TRUE(r->fWasError);

  r->EcrireUserClef("Software\\Varnholt\\Essai\\Sous", "x", "1");
  r->DetruireUserClef("Sous");
  EXPECT_FALSE(r->fWasError);
  EXPECT_EQ(r->LireUserClef("Software\\Varnholt\\Essai\\Sous", "x"), "");
  r->DetruireUserClef("Sous");
  EXPECT_EQ(r->fErrorMessage, "RegDeleteKey failed for path \"Software\\Varnholt\\Essai\" key \"Sous\"");
}

}  // namespace
}  // namespace kvo
