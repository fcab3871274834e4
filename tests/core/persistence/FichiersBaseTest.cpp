#include "core/persistence/FichiersBase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kvo {
namespace {

using enum TypeModeOuvertureFichier;

class FichiersBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dossier.isValid()); }
  QString Chemin(const QString& ANom) const { return Dossier.filePath(ANom); }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets = "x") {
    QDir().mkpath(QFileInfo(ANom).path());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QStringList Trie(TStringList* AListe) {
    Owned<TStringList> l(AListe);
    QStringList r;
    for (int i = 0; i < l->Count(); ++i) r << QFileInfo(l->Strings(i)).fileName();
    r.sort();
    return r;
  }

  QTemporaryDir Dossier;
};

TEST_F(FichiersBaseTest, NomsDesFichiersUtilisateurs) {
  struct {
    uint8_t Genre;
    uint32_t Ident;
    const char* Util;
  } cas[] = {{1, 42, "01_0000002A.util"}, {255, 4294967295u, "FF_FFFFFFFF.util"}, {3, 42, "03_0000002A.util"}};
  for (auto& c : cas)
    EXPECT_EQ(TFichiersBase::GetNomFichierInfosUtilisateur("/b/Ecole.kvo", c.Genre, c.Ident),
              QString("/b/Ecole/UTILISATEURS/") + c.Util);
  EXPECT_EQ(TFichiersBase::GetNomFichierImpressionUtilisateur("/b/ Ecole .kvo", 1, 42),
            "/b/Ecole/UTILISATEURS/01_0000002A.imp");
}

TEST_F(FichiersBaseTest, ChercherFichiersBase) {
  for (const char* n : {"ecole.kvo", "ecole.SEM", "ecole.bak", "ecole.dat", "ecole.kvo.old", "ecole2.kvo", "autre.kvo"})
    Ecrire(Chemin(n));
  QDir().mkpath(Chemin("ecole.dossier"));
  Ecrire(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("ecole.kvo"), 1, 1));
  QString base = Chemin("ecole.kvo");
  QStringList ignorees = TFichiersBase::ExtensionsIgnorees();
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, nullptr, false, true)),
            (QStringList{"ecole.dat", "ecole.kvo"}));
  QStringList propres{Chemin("ECOLE.KVO")};
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, &propres, true, true)),
            (QStringList{"01_00000001.util", "ecole.dat"}));
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, ignorees, nullptr, false, false)),
            (QStringList{"ecole.SEM", "ecole.bak"}));
  // Neither excluding nor listing: nothing of the base's name.
  EXPECT_EQ(Trie(TFichiersBase::ChercherFichiersBase(base, {}, nullptr, true, false)),
            QStringList{"01_00000001.util"});
}

TEST_F(FichiersBaseTest, CopierEtDeplacerParNom) {
  Ecrire(Chemin("src/ecole.kvo"), "base");
  Ecrire(Chemin("src/ecole.dat"), "dat");
  Ecrire(Chemin("src/ecole.bak"), "bak");
  Ecrire(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("src/ecole.kvo"), 1, 1), "util");
  IPtr<IErreur> erreur;
  ASSERT_TRUE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("copie/lycee.kvo"), erreur,
                                                TFichiersBase::ExtensionsIgnorees(), true, true, false));
  EXPECT_FALSE(erreur);
  EXPECT_TRUE(QFileInfo::exists(Chemin("copie/lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("copie/lycee.dat")));
  EXPECT_FALSE(QFileInfo::exists(Chemin("copie/lycee.bak")));
  EXPECT_TRUE(QFileInfo::exists(TFichiersBase::GetNomFichierInfosUtilisateur(Chemin("copie/lycee.kvo"), 1, 1)));
  EXPECT_TRUE(QFileInfo::exists(Chemin("src/ecole.kvo")));

  // A held file refuses the move, with its message.
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Chemin("src/ecole.kvo")));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("dep/lycee.kvo"), erreur,
                                                 {".kvo"}, false, false, true));
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(erreur->GetStrMessage().startsWith("Erreur de renommage du fichier "));
  tenu->Fermer();
  EXPECT_TRUE(TFichiersBase::CopierFichiersBase(Chemin("src/ecole.kvo"), Chemin("dep/lycee.kvo"), erreur,
                                                TFichiersBase::ExtensionsIgnorees(), false, true, true));
  EXPECT_FALSE(QFileInfo::exists(Chemin("src/ecole.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("dep/lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("dep/lycee.dat")));
}

TEST_F(FichiersBaseTest, CopieDesFichiersPropresEtAnnexes) {
  Ecrire(Chemin("ecole.kvo"), "base");
  Ecrire(Chemin("ecole.dat"), "dat");
  IPtr<IErreur> erreur;
  QStringList un{Chemin("ecole.kvo")};
  ASSERT_TRUE(TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("c/copie.sav"), erreur, nullptr, &un));
  EXPECT_TRUE(QFileInfo::exists(Chemin("c/copie.sav")));  // single file: the target's extension kept
  QStringList deux{Chemin("ecole.kvo"), Chemin("ecole.dat")};
  ASSERT_TRUE(
      TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("d/copie.sav"), erreur, nullptr, &deux));
  EXPECT_TRUE(QFileInfo::exists(Chemin("d/copie.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("d/copie.dat")));
  // A target held by another opening is refused with the copy message.
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Chemin("d/copie.kvo")));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureSeule));
  EXPECT_FALSE(
      TFichiersBase::CopierFichiersEtAnnexes(Chemin("ecole.kvo"), Chemin("d/copie.sav"), erreur, nullptr, &deux));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetStrMessage(),
            QString("Erreur de copie du fichier %1 en %2").arg(Chemin("ecole.kvo"), Chemin("d/copie.kvo")));
}

TEST_F(FichiersBaseTest, SupprimerParNom) {
  Ecrire(Chemin("lycee.kvo"));
  Ecrire(Chemin("lycee.bak"));
  EXPECT_TRUE(TFichiersBase::SupprimerFichiersBase(Chemin("lycee.kvo"), TFichiersBase::ExtensionsIgnorees(), false,
                                                   true));
  EXPECT_FALSE(QFileInfo::exists(Chemin("lycee.kvo")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("lycee.bak")));
}

}  // namespace
}  // namespace kvo
