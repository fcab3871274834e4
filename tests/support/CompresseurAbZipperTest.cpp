#include "support/CompresseurAbZipper.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/rtl/Stream.h"
#include "support/ModulesSupport.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"

using namespace kvo;

namespace {

// The entries of an archive read back: name -> content.
std::map<QString, QByteArray> Lire(const QString& AArchive) {
  std::map<QString, QByteArray> r;
  int erreur = 0;
  zip_t* z = zip_open(QFile::encodeName(AArchive).constData(), ZIP_RDONLY, &erreur);
  if (!z) return r;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, zip_uint64_t(i), 0, &st);
    QByteArray contenu(qsizetype(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    zip_fread(f, contenu.data(), st.size);
    zip_fclose(f);
    r[QString::fromUtf8(st.name)] = contenu;
  }
  zip_close(z);
  return r;
}

class CompresseurAbZipperTest : public ::testing::Test {
 protected:
  void Ecrire(const QString& ANom, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(Chemin(ANom)).path());
    QFile f(Chemin(ANom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
  }
  QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }
  QTemporaryDir FDossier;
};

// The foundations make writers through the maker the support modules register.
TEST_F(CompresseurAbZipperTest, TheSupportModulesRegisterTheMakerOfWriters) {
  kvotest::TEnregistrementExtension sans(IFabriqueCompresseurZip::IID, nullptr);
  EXPECT_THROW(Owned<TCompresseurZip> z(CreerCompresseurZip()), ENotSupportedException);
  for (const TModule& m : ModulesSupport())
    if (m.Initialiser) m.Initialiser();
  Owned<TCompresseurZip> z(CreerCompresseurZip(Chemin("copie")));
  auto* ab = dynamic_cast<TCompresseurAbZipper*>(z.get());
  ASSERT_TRUE(ab);
  EXPECT_EQ(ab->NomFichierZip(), Chemin("copie.zip"));
}

TEST_F(CompresseurAbZipperTest, NamesFilesStreamsAndFilters) {
  Ecrire("donnees/a.kvo", "base A");
  Ecrire("donnees/sous/b.kvo", "base B");
  Ecrire("donnees/c.txt", "texte");
  Owned<TCompresseurAbZipper> z(Create<TCompresseurAbZipper>(Chemin("sauvegarde")));
  EXPECT_EQ(z->NomFichierZip(), Chemin("sauvegarde.zip"));
  z->DefinirRepertoireBase(Chemin("donnees"));
  EXPECT_EQ(z->AjouterFichiersAvecFiltre(Chemin("donnees"), "*.kvo", true), 2);
  EXPECT_TRUE(z->AjouterFichier(Chemin("donnees/c.txt"), false));
  EXPECT_FALSE(z->AjouterFichier(Chemin("absent.txt"), false));
  Owned<TMemoryStream> m(Create<TMemoryStream>());
  m->WriteBytes("en mémoire");
  EXPECT_TRUE(z->AjouterFichierDepuisStream("journal/notes.txt", m.get(), false));
  EXPECT_TRUE(z->Enregistrer());

  const auto entrees = Lire(Chemin("sauvegarde.zip"));
  const std::map<QString, QByteArray> attendu{
      {"a.kvo", "base A"}, {"sous/b.kvo", "base B"}, {"c.txt", "texte"}, {"notes.txt", "en mémoire"}};
  EXPECT_EQ(entrees, attendu);
}

TEST_F(CompresseurAbZipperTest, ZipExtensionInAnyCaseAndWritingOnFree) {
  Ecrire("x.txt", "x");
  {
    Owned<TCompresseurAbZipper> z(Create<TCompresseurAbZipper>());
    z->DefinirNomFichierZip(Chemin("ARCHIVE.ZIP"));
    EXPECT_EQ(z->NomFichierZip(), Chemin("ARCHIVE.ZIP"));
    // Outside the base directory the name keeps its path, without its root.
    EXPECT_TRUE(z->AjouterFichier(Chemin("x.txt"), true));
  }
  const auto entrees = Lire(Chemin("ARCHIVE.ZIP"));
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_FALSE(entrees.begin()->first.startsWith('/'));
  EXPECT_TRUE(entrees.begin()->first.endsWith("/x.txt"));
}

TEST_F(CompresseurAbZipperTest, UnnamedOrUnwritableArchiveAnswersFalse) {
  Ecrire("x.txt", "x");
  Owned<TCompresseurAbZipper> z(Create<TCompresseurAbZipper>());
  EXPECT_FALSE(z->AjouterFichier(Chemin("x.txt"), false));
  Ecrire("pas-un-zip.zip", "ceci n'est pas une archive");
  z->DefinirNomFichierZip(Chemin("pas-un-zip.zip"));
  EXPECT_FALSE(z->AjouterFichier(Chemin("x.txt"), false));
}

}  // namespace
