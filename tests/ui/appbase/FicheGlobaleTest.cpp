#include "ui/appbase/FicheGlobale.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/AccesRegistre.h"
#include "app/base/Registre.h"
#include "core/objects/Traduction.h"

using namespace kvo;

namespace {

// The session settings in a temporary folder for the life of the fixture.
class FicheGlobaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, Dossier.filePath("user.conf"));
    InitialiserRegistre("KVO", 16, 0, 10);
  }
  void TearDown() override {
    LibererRegistre();
    TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, QString());
  }
  QTemporaryDir Dossier;
};

TEST_F(FicheGlobaleTest, TheBaseDialogFilterListsTheFourKinds) {
  DefinirTraduction("EcranPriBases", "Bases");
  TFicheGlobale g;
  DefinirTraduction("EcranPriBases", "");
  EXPECT_EQ(g.FiltreOuvertureBases(),
            "Bases KVO (*.kvo)|*.kvo|Bases KVO (*.bak)|*.bak|Bases KVO (*.tmp)|*.tmp|Bases KVO (*.arch)|*.arch");
  EXPECT_EQ(TFicheGlobale::FiltreQt("Bases KVO (*.kvo)|*.kvo|Tout|*.*"), "Bases KVO (*.kvo);;Tout (*.*)");
}

TEST_F(FicheGlobaleTest, ArchiveFoldersStopAtFiftyAndADuplicateRewritesTheValues) {
  {
    TFicheGlobale g;
    EXPECT_TRUE(g.ListeArchivage().isEmpty());
    for (int i = 1; i <= 50; ++i) g.AjouterUnDossierDArchivage(QString("/archives/%1").arg(i, 2, 10, QChar('0')));
    g.AjouterUnDossierDArchivage("/archives/51");
    EXPECT_EQ(g.ListeArchivage().size(), 50);
    EXPECT_FALSE(g.ListeArchivage().contains("/archives/51"));
    EXPECT_EQ(LireValeurSession("NombreRepertoiresArchives"), "50");
  }
  EcrireValeurSession("NombreRepertoiresArchives", "2");
  EcrireValeurSession("RepArch1", "/b");
  EcrireValeurSession("RepArch2", "/a");
  {
    TFicheGlobale g;
    EXPECT_EQ(g.ListeArchivage(), (QStringList{"/a", "/b"}));
    EcrireValeurSession("RepArch1", "effacé");
    g.AjouterUnDossierDArchivage("/b");  // already there: not added, values written again
    EXPECT_EQ(g.ListeArchivage(), (QStringList{"/a", "/b"}));
    EXPECT_EQ(LireValeurSession("RepArch1"), "/a");
    EXPECT_EQ(LireValeurSession("RepArch2"), "/b");
  }
  for (const char* compte : {"deux", "", "2x"}) {
    EcrireValeurSession("NombreRepertoiresArchives", compte);
    TFicheGlobale g;
    EXPECT_TRUE(g.ListeArchivage().isEmpty()) << compte;
  }
}

TEST_F(FicheGlobaleTest, TheSpellCheckerTakesTheLanguagesDictionaryWhenInstalled) {
  QDir(Dossier.path()).mkdir("hunspell");
  const QString dossier = Dossier.filePath("hunspell");
  for (const char* nom : {"fr_FR.dic", "it_IT.dic", "de_DE.dic"}) QFile(dossier + "/" + nom).open(QIODevice::WriteOnly);
  struct TCas {
    const char* Langue;
    const char* Editeur;
    const char* Dictionnaire;
  };
  for (const TCas& c : {TCas{"fr", "FR", "fr_FR"}, TCas{"it", "IT", "it_IT"}, TCas{"de", "FR", "de_DE"},
                        TCas{"nl", "NL", "fr_FR"}, TCas{"", "FR", "fr_FR"}}) {
    const TParametresCorrecteur p = ParametresCorrecteurPourLangue(c.Langue, {dossier});
    EXPECT_EQ(p.LangueEditeur, c.Editeur) << c.Langue;
    EXPECT_EQ(p.Dictionnaire, c.Dictionnaire) << c.Langue;
    EXPECT_EQ(p.FichierDictionnaire, dossier + "/" + c.Dictionnaire + ".dic") << c.Langue;
  }
  DefinirTraduction("CodeLocaleProgramme", "1040");
  EXPECT_EQ(TFicheGlobale::CodeLangueISO639(), "it");
  DefinirTraduction("CodeLocaleProgramme", "");
  EXPECT_EQ(TFicheGlobale::CodeLangueISO639(), "fr");
}

}  // namespace
