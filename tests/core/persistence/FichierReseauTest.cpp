#include "core/persistence/FichierReseau.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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
  // Overwriting never empties the file beforehand: it stays whole until a
  // complete content replaces it, so a failure on the way loses nothing.
  Owned<TFichierReseau> ecrase(Create<TFichierReseau>(Nom, GOF_LectureEcriture, nullptr, false, true, false));
  EXPECT_FALSE(ecrase->FichierCree());
  EXPECT_EQ(Lire(Nom), Ancien);
  EXPECT_FALSE(Libre(GOF_LectureEcriture));
  EXPECT_TRUE(Libre(GOF_LectureSeule));  // the mode asked, not the exclusive one taken to check
  GEtapeEnErreur = int(erImageEcrite);
  GErreurInjectee = ENOSPC;
  EXPECT_THROW(ecrase->RemplacerContenu(*Image(Nouveau)), EExceptionEcritureFichierPhysique);
  EXPECT_EQ(Lire(Nom), Ancien);
  GEtapeEnErreur = -1;
  ecrase->RemplacerContenu(*Image(Nouveau));
  EXPECT_EQ(Lire(Nom), Nouveau);
  EXPECT_EQ(Fichiers().size(), 3);  // base, absent, copie: no temporary file is left
  // The copy form over an existing file replaces it whole as well.
  Owned<TFichierReseau> source(Create<TFichierReseau>(Image("copie complète").release(), true, nullptr));
  ecrase.reset();
  Owned<TFichierReseau> copie(Create<TFichierReseau>(source.get(), Nom, GOF_LectureEcriture, false, true, false));
  EXPECT_EQ(Lire(Nom), QByteArray("copie complète"));
}

// Process A holds the file and saves while process B waits for a lock that
// A's mode refuses. Each save frees the lock of the old, replaced inode that
// B was waiting on: B must not take it for the file's, nor read that image.
// B is granted the new file once A closes it or is killed.
TEST_F(FichierReseauTest, UneAttenteNEstJamaisAccordeeSurUnFichierRemplace) {
  struct TCas {
    TypeModeOuvertureFichier Tenu, Attendu;
    bool Tuer;
  };
  const TCas cas[] = {{GOF_LectureEcriture, GOF_LectureEcritureExclusive, false},
                      {GOF_LectureEcriture, GOF_LectureEcritureExclusive, true},
                      {GOF_LectureEcritureExclusive, GOF_LectureSeule, false},
                      {GOF_LectureEcritureExclusive, GOF_LectureSeule, true},
                      {GOF_LectureEcritureExclusive, GOF_LectureEcriture, false}};
  auto ecrireOctet = [](int AFd, char AOctet) { ASSERT_EQ(::write(AFd, &AOctet, 1), 1); };
  auto lireOctet = [](int AFd) {
    char c = 0;
    return ::read(AFd, &c, 1) == 1 ? c : '\0';
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE((EnumTraits<TypeModeOuvertureFichier>::Nom(c.Tenu) + " / " +
                  EnumTraits<TypeModeOuvertureFichier>::Nom(c.Attendu) + (c.Tuer ? " tué" : " fermé"))
                     .toStdString());
    Ecrire(Nom, Ancien);
    int ordres[2], etats[2];
    ASSERT_EQ(pipe(ordres), 0);
    ASSERT_EQ(pipe(etats), 0);
    const pid_t a = fork();
    if (a == 0) {
      // A: holds, saves on 's', closes on 'f' and stays alive until killed.
      try {
        Owned<TFichierReseau> f(Create<TFichierReseau>(Nom, c.Tenu, nullptr, false, false, false));
        char ordre = 'p';
        (void)!::write(etats[1], &ordre, 1);
        while (::read(ordres[0], &ordre, 1) == 1) {
          if (ordre == 's') f->RemplacerContenu(*Image(Nouveau));
          if (ordre == 'f') f.reset();
          (void)!::write(etats[1], &ordre, 1);
        }
      } catch (...) {
        _exit(2);
      }
      pause();
      _exit(0);
    }
    ASSERT_EQ(lireOctet(etats[0]), 'p');
    int rapport[2];
    ASSERT_EQ(pipe(rapport), 0);
    const pid_t b = fork();
    if (b == 0) {
      // B: waits for its lock, then reports what it reads.
      ::close(rapport[0]);
      QByteArray lu("refusé");
      try {
        Owned<TFichierReseau> f(Create<TFichierReseau>(Nom, c.Attendu, nullptr, false, false, true));
        lu = f->Stream()->ReadBytes(f->Stream()->Size());
      } catch (...) {
      }
      (void)!::write(rapport[1], lu.constData(), size_t(lu.size()));
      _exit(0);
    }
    ::close(rapport[1]);
    auto rapportArrive = [&] {
      pollfd p{rapport[0], POLLIN, 0};
      return ::poll(&p, 1, 0) > 0;
    };
    for (int sauvegarde = 0; sauvegarde < 2; ++sauvegarde) {
      ::usleep(150 * 1000);
      ecrireOctet(ordres[1], 's');
      EXPECT_EQ(lireOctet(etats[0]), 's');
    }
    ::usleep(300 * 1000);
    EXPECT_FALSE(rapportArrive()) << "B a eu son verrou pendant que A tenait le fichier";
    if (c.Tuer) {
      kill(a, SIGKILL);
    } else {
      ecrireOctet(ordres[1], 'f');
      EXPECT_EQ(lireOctet(etats[0]), 'f');
    }
    QByteArray lu;
    char tampon[4096];
    for (ssize_t n; (n = ::read(rapport[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, n);
    EXPECT_EQ(lu, Nouveau);
    waitpid(b, nullptr, 0);
    kill(a, SIGKILL);
    waitpid(a, nullptr, 0);
    for (int fd : {ordres[0], ordres[1], etats[0], etats[1], rapport[0]}) ::close(fd);
  }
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
