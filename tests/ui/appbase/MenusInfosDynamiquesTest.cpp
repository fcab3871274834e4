#include "ui/appbase/MenusInfosDynamiques.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "app/base/InfosDynamiques.h"
#include "app/base/OuvertureDocument.h"

using namespace kvo;

namespace {

QList<QUrl>& LiensMenusOuverts() {
  static QList<QUrl> ouverts;
  return ouverts;
}

QStringList Textes(const QMenu& AMenu) {
  QStringList r;
  for (QAction* a : AMenu.actions()) r << a->text() + (a->isEnabled() ? "" : " (inactif)") + (a->menu() ? " >" : "");
  return r;
}

class MenusInfosDynamiquesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QByteArray reponse =
        "<InfosDynamiques><channel><item><guid>g</guid><description>d</description><target>admin</target></item>"
        "</channel><menus>"
        "<menu><title>Tutoriels</title><link>https://www.exemple.fr/tuto</link><target>prof</target></menu>"
        "<menu><title>Piège</title><link>file:///etc/passwd</link></menu>"
        "<menu><title>Sans lien</title></menu>"
        "<menu><title>Aide</title><menus><menu><title>Forum</title><link>https://forum.exemple.fr/</link>"
        "<target>admin</target></menu></menus></menu>"
        "</menus></InfosDynamiques>";
    ASSERT_TRUE(EnregistrerCacheInfosDynamiques(TThreadInfosDynamiques::FusionnerReponse(nullptr, reponse), Cache));
    LiensMenusOuverts().clear();
    FAvant = InstallerOuvreurDocument([](const QUrl& u) {
      LiensMenusOuverts() << u;
      return true;
    });
  }
  void TearDown() override { InstallerOuvreurDocument(FAvant); }
  QTemporaryDir Dossier;
  QString Cache = Dossier.filePath("CacheInfosDyn.xml");

 private:
  TOuvreurDocument FAvant = nullptr;
};

TEST_F(MenusInfosDynamiquesTest, TheItemsFollowTheTargetsAndReplaceTheFormerOnes) {
  QMenu aide;
  aide.addAction("Sommaire");
  aide.addAction("A propos");
  TypeEnsCibleInfosDyn prof, admin;
  prof.Inclure(TypeCibleInfosDyn::CID_Professeur);
  admin.Inclure(TypeCibleInfosDyn::CID_Administrateur);
  int clics = 0;
  ConstruireMenusStd(prof, 1, [&] { ++clics; }, &aide, Cache);
  EXPECT_EQ(Textes(aide), (QStringList{"Sommaire", "Voir les informations... (inactif)", "Tutoriels", "Piège", "A propos"}));
  ConstruireMenusStd(admin, 1, [&] { ++clics; }, &aide, Cache);  // built again: the former items go
  EXPECT_EQ(Textes(aide), (QStringList{"Sommaire", "Voir les informations...", "Piège", "Aide >", "A propos"}));
  aide.actions()[1]->trigger();
  EXPECT_EQ(clics, 1);
  aide.actions()[3]->menu()->actions()[0]->trigger();  // Forum
  aide.actions()[2]->trigger();                         // the file: link is refused
  EXPECT_EQ(LiensMenusOuverts(), QList<QUrl>{QUrl("https://forum.exemple.fr/")});
  EXPECT_EQ(DetruireMenusDyn(&aide), 3);
  EXPECT_EQ(Textes(aide), (QStringList{"Sommaire", "A propos"}));
}

}  // namespace
