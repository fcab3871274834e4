#include "core/persistence/FichierReseau.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/rtl/Exceptions.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"

namespace kvo {
namespace {

using enum TypeModeOuvertureFichier;
using enum TypeEtapeRemplacement;

int GEtapeFatale = -1;
int GEtapeEnErreur = -1;
int GErreurInjectee = 0;

int CrochetTest(TypeEtapeRemplacement AEtape) {
  if (int(AEtape) == GEtapeFatale) raise(SIGKILL);
  return int(AEtape) == GEtapeEnErreur ? GErreurInjectee : 0;
}

class FichierReseauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    Nom = Dossier.filePath("base.kvo");
    Ecrire(Nom, Ancien);
    TFichierReseau::SetCrochetRemplacement(&CrochetTest);
    GEtapeFatale = GEtapeEnErreur = -1;
  }
  void TearDown() override { TFichierReseau::SetCrochetRemplacement(nullptr); }

  static void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QByteArray Lire(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Whether another description could take the mode right now.
  bool Libre(TypeModeOuvertureFichier AMode) const {
    int fd = ::open(QFile::encodeName(Nom).constData(), O_RDWR);
    if (fd < 0) return false;
    const bool ok = PoserVerrouMode(fd, AMode);
    ::close(fd);
    return ok;
  }
  QStringList Fichiers() const { return QDir(Dossier.path()).entryList(QDir::Files); }
  static Owned<TMemoryStream> Image(const QByteArray& AOctets) {
    Owned<TMemoryStream> m(Create<TMemoryStream>());
    m->WriteBytes(AOctets);
    return m;
  }

  QTemporaryDir Dossier;
  QString Nom;
  const QByteArray Ancien = QByteArray("ancienne base, assez longue pour voir une copie partielle").repeated(50);
  const QByteArray Nouveau = QByteArray("NOUVELLE IMAGE").repeated(300);
};

TEST_F(FichierReseauTest, RemplacerContenuGardeLeVerrouEtLeNom) {
  Owned<TFichierReseau> f(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, false, false));
  EXPECT_TRUE(f->IsValidHandleFichier());
  EXPECT_FALSE(Libre(GOF_LectureEcriture));
  f->RemplacerContenu(*Image(Nouveau));
  EXPECT_EQ(Lire(Nom), Nouveau);
  EXPECT_EQ(f->NomFichier(), Nom);
  EXPECT_EQ(Fichiers(), QStringList{"base.kvo"});
  // The lock moved with the content: still held, and only by us.
  EXPECT_FALSE(Libre(GOF_LectureEcriture));
  EXPECT_TRUE(Libre(GOF_LectureSeule));
  EXPECT_TRUE(f->IsValidHandleFichier());
  // The stream (and its formatter) now read the new file.
  QByteArray relu(Nouveau.size(), '\0');
  f->Stream()->SetPosition(0);
  f->Stream()->ReadBuffer(relu.data(), relu.size());
  EXPECT_EQ(relu, Nouveau);
  {
    IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(static_cast<IInterface*>(f.get()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetStream(), f->Stream());
  }
  f->Flush();
  f.reset();
  EXPECT_TRUE(Libre(GOF_LectureEcritureExclusive));
}

// The child saves and is killed at step k; the file is the old one or the
// new one, whole, and no lock survives the process.
TEST_F(FichierReseauTest, UnArretBrutalAChaqueEtapeNeLaissePasDeFichierDechire) {
  for (int k = 0; k <= int(EnumTraits<TypeEtapeRemplacement>::High); ++k) {
    SCOPED_TRACE(k);
    Ecrire(Nom, Ancien);
    pid_t pid = fork();
    if (pid == 0) {
      GEtapeFatale = k;
      try {
        Owned<TFichierReseau> f(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, false, false));
        f->RemplacerContenu(*Image(Nouveau));
      } catch (...) {
        _exit(2);
      }
      _exit(0);
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
    const QByteArray contenu = Lire(Nom);
    EXPECT_EQ(contenu, k >= int(erFichierRenomme) ? Nouveau : Ancien);
    EXPECT_TRUE(Libre(GOF_LectureEcritureExclusive));
    for (const QString& n : Fichiers())
      if (n != "base.kvo") QFile::remove(Dossier.filePath(n));
  }
}

TEST_F(FichierReseauTest, UneErreurDEcritureLaisseLAncienFichierEtLeDit) {
  struct TCas {
    TypeEtapeRemplacement Etape;
    int Erreur;
  };
  const TCas cas[] = {{erFichierTemporaireCree, ENOSPC}, {erImageEcrite, ENOSPC}, {erImageSynchronisee, EIO}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(int(c.Etape));
    Owned<TFichierReseau> f(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, false, false));
    GEtapeEnErreur = int(c.Etape);
    GErreurInjectee = c.Erreur;
    try {
      f->RemplacerContenu(*Image(Nouveau));
      ADD_FAILURE() << "aucune erreur";
    } catch (const EExceptionEcritureFichierPhysique& e) {
      EXPECT_TRUE(e.Message().contains(QString::fromLocal8Bit(std::strerror(c.Erreur)))) << e.Message().toStdString();
    }
    GEtapeEnErreur = -1;
    EXPECT_EQ(Lire(Nom), Ancien);
    EXPECT_EQ(Fichiers(), QStringList{"base.kvo"});
    EXPECT_FALSE(Libre(GOF_LectureEcriture));
    EXPECT_TRUE(f->IsValidHandleFichier());
    // Still usable: the next save goes through.
    f->RemplacerContenu(*Image(Nouveau));
    EXPECT_EQ(Lire(Nom), Nouveau);
    Ecrire(Nom, Ancien);
  }
}

TEST_F(FichierReseauTest, OuvertureCreationEtEcrasement) {
  const QString absent = Dossier.filePath("absent.kvo");
  EXPECT_THROW(Create<TFichierReseau>(absent, GOF_LectureEcriture, nullptr, false, false, false), EFCreateError);
  {
    Owned<TFichierReseau> cree(Create<TFichierReseau>(absent, GOF_LectureEcriture, nullptr, true, false, false));
    EXPECT_EQ(cree->Stream()->Size(), 0);
  }
  {
    Owned<TFichierReseau> tenu(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, false, false));
    // Held elsewhere: neither opened for writing nor overwritten.
    EXPECT_THROW(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, false, false), EFOpenError);
    EXPECT_THROW(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, true, false), EFCreateError);
    EXPECT_EQ(Lire(Nom), Ancien);
    // The copy form reads through the holder's own descriptor.
    const QString copie = Dossier.filePath("copie.kvo");
    Owned<TFichierReseau> c(Create<TFichierReseau>(tenu.get(), copie, GOF_LectureEcriture, true, false, false));
    EXPECT_EQ(Lire(copie), Ancien);
  }
  Owned<TFichierReseau> ecrase(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, true, false));
  EXPECT_EQ(ecrase->Stream()->Size(), 0);
  EXPECT_EQ(Fichiers().size(), 3);  // base, absent, copie: nothing set aside is left
}

TEST_F(FichierReseauTest, SurUnFluxEnMemoire) {
  Owned<TMemoryStream> m(Image("abc"));
  Owned<TFichierReseau> f(Create<TFichierReseau>(m.get(), false, nullptr));
  EXPECT_FALSE(f->IsValidHandleFichier());
  f->Flush();
  f->RemplacerContenu(*Image("xy"));
  EXPECT_EQ(m->Size(), 2);
  EXPECT_EQ(f->NomFichier(), QString());
}

}  // namespace
}  // namespace kvo
