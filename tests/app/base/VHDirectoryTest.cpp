#include "app/base/VHDirectory.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/base/DisqueInfos.h"
#include "app/base/VHFile.h"
#include "app/base/VHPath.h"

namespace kvo {
namespace {

void Ecrire(const QString& AChemin, const QByteArray& AContenu) {
  QDir().mkpath(QFileInfo(AChemin).path());
  QFile f(AChemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(AContenu);
}

QByteArray Lire(const QString& AChemin) {
  QFile f(AChemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PathFileTest, MakeIllegalCharsAndFileHelpers) {
  EXPECT_EQ(TPath::Make("/bases", "/autre/ecole.kvo"), "/autre/ecole.kvo");  // the name carries its root
  EXPECT_EQ(TPath::Make("", "ecole.kvo"), "ecole.kvo");
  EXPECT_EQ(TPath::Make("/bases", "ecole.kvo"), "/bases/ecole.kvo");
  EXPECT_EQ(TPath::Make("/bases/", "ecole.kvo"), "/bases/ecole.kvo");
  EXPECT_EQ(TFile::ReplaceIllegalChars("a:b?c", "_"), "a_b_c");
  EXPECT_EQ(TFile::ReplaceIllegalChars("a\\b/c*d\"e<f>g|h", "-", "e"), "a-b-c-d---f-g-h");
  EXPECT_TRUE(TFile::EstCheminUNC("\\\\serveur\\partage"));
  EXPECT_TRUE(RepertoireExecutable().endsWith(u'/'));

  QTemporaryDir d;
  Ecrire(d.filePath("Ecole.KVO"), "abc");
  Ecrire(d.filePath("copie"), "abc");
  Ecrire(d.filePath("autre"), "abd");
  EXPECT_EQ(TFile::ExactFileCase(d.filePath("ecole.kvo")), d.filePath("Ecole.KVO"));
  EXPECT_EQ(TFile::ExactFileCase(d.filePath("absent")), "");
  EXPECT_TRUE(TFile::SameFile(d.filePath("Ecole.KVO"), d.filePath("copie")));
  EXPECT_FALSE(TFile::SameFile(d.filePath("Ecole.KVO"), d.filePath("autre")));
  EXPECT_EQ(TFile::GetSize(d.filePath("copie")), 3);
  EXPECT_EQ(TFile::GetSize(d.filePath("absent")), 0);
  EXPECT_EQ(TFile::LastWriteTime(d.filePath("absent")).Value, 0);
  EXPECT_GT(TFile::CreationTime(d.filePath("copie")).Value, 0);
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(d.path()));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d.filePath("absent")));
}

TEST(PathFileTest, EnvironmentVariablesAreExpanded) {
  qputenv("KVO_ESSAI", "/srv");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("${KVO_ESSAI}/a:$KVO_ESSAI:%KVO_ESSAI%:%INCONNUE_KVO%"),
            "/srv/a:/srv:/srv:%INCONNUE_KVO%");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("${KVO_ESSAI"), "");
  qunsetenv("KVO_ESSAI");
}

TEST(DirectoryTest, CopyKeepsExistingTargetsAndSkipsDotFolders) {
  QTemporaryDir source, cible;
  Ecrire(source.filePath("a.txt"), "nouveau");
  Ecrire(source.filePath("sous/b.txt"), "b");
  Ecrire(source.filePath(".cache/c.txt"), "c");
  QDir(source.path()).mkpath("vide");
  Ecrire(cible.filePath("a.txt"), "ancien");
  int pas = 0;
  TDirectory::CopyDirectory(source.path(), cible.path(), [&] { ++pas; }, false);
  EXPECT_EQ(Lire(cible.filePath("a.txt")), "ancien");
  EXPECT_EQ(Lire(cible.filePath("sous/b.txt")), "b");
  EXPECT_FALSE(QFileInfo::exists(cible.filePath(".cache")));
  EXPECT_FALSE(QFileInfo::exists(cible.filePath("vide")));
  EXPECT_EQ(pas, 2);
  TDirectory::CopyDirectory(source.path(), cible.path(), nullptr, true);
  EXPECT_TRUE(QFileInfo(cible.filePath("vide")).isDir());

  Owned<TStringList> dossiers(TDirectory::GetDirectories(source.path()));
  EXPECT_EQ(dossiers->Text(), "sous\r\nvide\r\n");
  Owned<TStringList> tout(TDirectory::GetFiles(source.path(), "*.*", false));
  EXPECT_EQ(tout->Text(), "a.txt\r\nsous\r\nvide\r\n");
  Owned<TStringList> txt(TDirectory::GetFiles(source.path(), "*.TXT"));
  EXPECT_EQ(txt->Count(), 1);
  EXPECT_EQ(TDirectory::FilesCount(source.path()), 1);
  EXPECT_EQ(TDirectory::AllFilesCount(source.path(), "*.*"), 3);
}

// Makes a file undeletable: a read-only folder for a user, the immutable
// flag for root. False when the system allows neither.
bool Verrouiller(const QString& ADossier, const QString& AFichier, bool AVerrou) {
  if (::geteuid() != 0) return QFile::setPermissions(ADossier, AVerrou ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const int fd = ::open(QFile::encodeName(AFichier).constData(), O_RDONLY);
  if (fd < 0) return false;
  int drapeaux = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
  drapeaux = AVerrou ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
  ::close(fd);
  return ok;
}

TEST(DirectoryTest, DeleteContentStopsAtTheFirstFailureAndNamesIt) {
  QTemporaryDir d;
  const QString dossier = d.filePath("donnees");
  Ecrire(dossier + "/a.kvo", "a");
  Ecrire(dossier + "/b.kvo", "b");
  Ecrire(dossier + "/c.kvo", "c");
  if (!Verrouiller(dossier, dossier + "/b.kvo", true)) GTEST_SKIP() << "no way to make a file undeletable here";
  IPtr<IErreur> e = TDirectory::DeleteContent(dossier, "*.kvo");
  Verrouiller(dossier, dossier + "/b.kvo", false);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->NombreFils(), 0);
  const QString m = e->GetStrMessage();
  const QString prefixe = ::geteuid() == 0 ? "b.kvo" : "a.kvo";  // a user cannot delete any of them
  EXPECT_TRUE(m.startsWith("Impossible de supprimer le fichier \"" + dossier + "\\" + prefixe + "\" (ATTR=81"))
      << m.toStdString();
  EXPECT_TRUE(m.endsWith(".")) << m.toStdString();
  EXPECT_TRUE(QFileInfo::exists(dossier + "/c.kvo"));  // stopped there
}

TEST(DirectoryTest, DeleteRemovesTheTreeButNeverFollowsALink) {
  QTemporaryDir d, dehors;
  Ecrire(dehors.filePath("garder.txt"), "x");
  Ecrire(d.filePath("arbre/sous/f.txt"), "f");
  QFile::link(dehors.path(), d.filePath("arbre/lien"));
  EXPECT_FALSE(TDirectory::Delete(d.filePath("arbre"), true));
  EXPECT_FALSE(QFileInfo::exists(d.filePath("arbre")));
  EXPECT_TRUE(QFileInfo::exists(dehors.filePath("garder.txt")));

  IPtr<IErreur> e = TDirectory::Delete(d.filePath("absent"), false);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->GetStrMessage().startsWith("Impossible de supprimer le dossier \"" + d.filePath("absent") + "\" : "));
}

TEST(DisqueInfosTest, AFolderIsReadyAMissingDriveIsNot) {
  QTemporaryDir d;
  QString message;
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(d.path(), true, &message));
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.path(), true), EDiskStatus::DS_DiskIsEmpty);
  Ecrire(d.filePath("f"), "x");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.path(), true), EDiskStatus::DS_DiskHasFiles);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(d.filePath("pas/encore/cree.kvo"), false));  // its nearest folder

  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(d.filePath("lecteur"), true, &message));
  EXPECT_TRUE(message.endsWith(" (" + d.filePath("lecteur") + "/)")) << message.toStdString();
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.filePath("lecteur"), true), EDiskStatus::DS_PathNotFound);
  EXPECT_NE(TDisqueInfos::GetTypeDisque(d.path(), true), TypeLecteur::SansRacine);
}

}  // namespace
}  // namespace kvo
