#include "app/base/HooksTraduction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/ChainesRessources.h"

using namespace kvo;

namespace {

TEST(HooksTraduction, ResourceStringsByIdentifier) {
  EXPECT_EQ(UNatureExecutable, 1);
  const int32_t id = IdChaineRessource(TChaineRessource::EntiteSgml_SEntiteInconnue);
  EXPECT_EQ(LoadStr(id), "L'entité '%s' est inconnue");
  EXPECT_EQ(FmtLoadStr(id, {"&x;"}), "L'entité '&x;' est inconnue");
  EXPECT_EQ(LoadStr(IdPremiereChaineRessource - NombreChainesRessources()), "");  // no such string
  EXPECT_EQ(LoadStr(70000), "");
  EXPECT_EQ(LoadStr(0), "");
  EXPECT_EQ(NomChaineRessource(TChaineRessource::EntiteSgml_SEntiteInconnue), "EntiteSgml_SEntiteInconnue");
}

TEST(HooksTraduction, FilesComparedByTheirCanonicalPath) {
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath("a/f.drc");
  ASSERT_TRUE(QDir().mkpath(dossier.filePath("a")));
  EXPECT_TRUE(TUtilitaireFichier::EcrireFichier(fichier, "contenu"));
  EXPECT_EQ(TUtilitaireFichier::LireFichier(fichier), "contenu");
  EXPECT_EQ(TUtilitaireFichier::LireFichier(dossier.filePath("absent")), "");
  EXPECT_FALSE(TUtilitaireFichier::EcrireFichier(dossier.filePath("absent/x/f"), "c"));
  ASSERT_TRUE(QFile::link(dossier.filePath("a"), dossier.filePath("lien")));
  struct Cas {
    QString A, B;
    bool Meme;
  } cas[] = {
      {fichier, dossier.filePath("a/../a/./f.drc"), true},
      {fichier, dossier.filePath("lien/f.drc"), true},
      {fichier, dossier.filePath("a/F.drc"), false},  // case counts here
      {dossier.filePath("absent/x"), dossier.filePath("absent/y/../x"), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(TUtilitaireFichier::DesignentLeMemeFichier(c.A, c.B), c.Meme) << c.B.toStdString();
}

}  // namespace
