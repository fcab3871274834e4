#include "core/persistence/FichierVerrouille.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include "core/persistence/FichierReseau.h"
#include "core/rtl/Finally.h"

namespace kvo {
namespace {

using enum TypeModeOuvertureFichier;

constexpr TypeModeOuvertureFichier LS = GOF_LectureSeule, LE = GOF_LectureEcriture,
                                   LEX = GOF_LectureEcritureExclusive, LSX = GOF_LectureSeuleExclusive;

struct TCasMatrice {
  TypeModeOuvertureFichier Tenu, Demande;
  bool Accepte;
};

const TCasMatrice Matrice[] = {
    {LS, LS, true},    {LS, LE, true},    {LS, LEX, false},  {LS, LSX, true},    //
    {LE, LS, true},    {LE, LE, false},   {LE, LEX, false},  {LE, LSX, false},   //
    {LEX, LS, false},  {LEX, LE, false},  {LEX, LEX, false}, {LEX, LSX, false},  //
    {LSX, LS, true},   {LSX, LE, false},  {LSX, LEX, false}, {LSX, LSX, true},
};

class FichierVerrouilleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    Nom = Dossier.filePath("base.kvo");
    Ecrire(Nom, "contenu");
  }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QByteArray Lire(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Asks the mode from a child process over its own descriptor.
  bool DemanderDansUnAutreProcessus(TypeModeOuvertureFichier AMode) {
    QByteArray nom = QFile::encodeName(Nom);
    pid_t pid = fork();
    if (pid == 0) {
      bool ecriture = AMode == LE || AMode == LEX;
      int fd = ::open(nom.constData(), ecriture ? O_RDWR : O_RDONLY);
      _exit(fd >= 0 && PoserVerrouMode(fd, AMode) ? 0 : 1);
    }
    int statut = -1;
    waitpid(pid, &statut, 0);
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  }
  QTemporaryDir Dossier;
  QString Nom;
};

TEST_F(FichierVerrouilleTest, MatriceEntreDeuxDescripteursDuProcessus) {
  for (const TCasMatrice& c : Matrice) {
    SCOPED_TRACE((EnumTraits<TypeModeOuvertureFichier>::Nom(c.Tenu) + " / " +
                  EnumTraits<TypeModeOuvertureFichier>::Nom(c.Demande))
                     .toStdString());
    Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Nom));
    Owned<TFichierVerrouille> demande(Create<TFichierVerrouille>(Nom));
    ASSERT_TRUE(tenu->Ouvrir(c.Tenu));
    EXPECT_EQ(demande->Ouvrir(c.Demande), c.Accepte);
    EXPECT_EQ(demande->EstOuvert(), c.Accepte);
    if (!c.Accepte) {
      EXPECT_FALSE(demande->DerniereErreur().isEmpty());
    }
  }
}

TEST_F(FichierVerrouilleTest, MatriceEntreDeuxProcessus) {
  for (const TCasMatrice& c : Matrice) {
    SCOPED_TRACE((EnumTraits<TypeModeOuvertureFichier>::Nom(c.Tenu) + " / " +
                  EnumTraits<TypeModeOuvertureFichier>::Nom(c.Demande))
                     .toStdString());
    Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Nom));
    ASSERT_TRUE(tenu->Ouvrir(c.Tenu));
    EXPECT_EQ(DemanderDansUnAutreProcessus(c.Demande), c.Accepte);
  }
}

TEST_F(FichierVerrouilleTest, LeVerrouSurvitALaFermetureDUnAutreDescripteurEtTombeALaFermeture) {
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Nom));
  ASSERT_TRUE(tenu->Ouvrir(LE));
  // Closing another descriptor of the same file, as any library might.
  int autre = ::open(QFile::encodeName(Nom).constData(), O_RDONLY);
  ASSERT_GE(autre, 0);
  ::close(autre);
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LE));
  tenu->Fermer();
  EXPECT_TRUE(DemanderDansUnAutreProcessus(LEX));
}

TEST_F(FichierVerrouilleTest, LaFinDuProcessusQuiTientLeVerrouLeLibere) {
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  QByteArray nom = QFile::encodeName(Nom);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ::open(nom.constData(), O_RDWR);
    char c = fd >= 0 && PoserVerrouMode(fd, LEX) ? 'o' : 'n';
    (void)!write(tube[1], &c, 1);
    pause();  // killed below, as a crash would end it
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(tube[0], &c, 1), 1);
  ASSERT_EQ(c, 'o');
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(Nom));
  EXPECT_FALSE(f->Ouvrir(LS));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(f->Ouvrir(LS));
  ::close(tube[0]);
  ::close(tube[1]);
}

TEST_F(FichierVerrouilleTest, AttenteBorneeQuandLeVerrouResteTenu) {
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Nom));
  ASSERT_TRUE(tenu->Ouvrir(LEX));
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(Nom));
  EXPECT_FALSE(f->Ouvrir(LS, 3 * TFichierVerrouille::PauseEntreEssaisMs));
  EXPECT_FALSE(f->EstOuvert());
}

TEST_F(FichierVerrouilleTest, CreerRefuseUnFichierExistantEtNeLeToucheJamais) {
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(Nom));
  EXPECT_FALSE(f->Creer(LE));
  EXPECT_EQ(Lire(Nom), "contenu");
  Owned<TFichierVerrouille> g(Create<TFichierVerrouille>(Dossier.filePath("neuf.kvo")));
  EXPECT_TRUE(g->Creer(LE));
  EXPECT_TRUE(g->EstOuvert());
}

// Where the system would let another process delete, rename, overwrite or
// truncate a file in use, the lock decides.
TEST_F(FichierVerrouilleTest, SuppressionRenommageEcrasementDemandentLeVerrouExclusif) {
  QString autre = Dossier.filePath("autre.kvo");
  Ecrire(autre, "autre");
  for (TypeModeOuvertureFichier m : {LS, LE, LEX, LSX}) {
    SCOPED_TRACE(EnumTraits<TypeModeOuvertureFichier>::Nom(m).toStdString());
    Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(Nom));
    ASSERT_TRUE(tenu->Ouvrir(m));
    EXPECT_FALSE(SupprimerFichierVerrouille(Nom));
    EXPECT_FALSE(RenommerFichierVerrouille(Nom, Dossier.filePath("x.kvo")));
    EXPECT_FALSE(RenommerFichierVerrouille(autre, Nom));  // held target
    EXPECT_FALSE(CopierFichierVerrouille(autre, Nom));
    EXPECT_EQ(Lire(Nom), "contenu");
    EXPECT_EQ(Lire(autre), "autre");
  }
  // Nobody holds them any more.
  EXPECT_TRUE(CopierFichierVerrouille(autre, Nom));
  EXPECT_EQ(Lire(Nom), "autre");
  EXPECT_TRUE(RenommerFichierVerrouille(Nom, Dossier.filePath("x.kvo")));
  EXPECT_FALSE(QFileInfo::exists(Nom));
  EXPECT_TRUE(SupprimerFichierVerrouille(Dossier.filePath("x.kvo")));
  EXPECT_FALSE(SupprimerFichierVerrouille(Dossier.filePath("x.kvo")));
}

TEST_F(FichierVerrouilleTest, CopieSurElleMemeRefuseeSansRienPerdre) {
  EXPECT_FALSE(CopierFichierVerrouille(Nom, Nom));
  EXPECT_EQ(Lire(Nom), "contenu");
}

TEST_F(FichierVerrouilleTest, SupprimerEtTronquerParLeDetenteur) {
  Owned<TFichierVerrouille> lecteur(Create<TFichierVerrouille>(Nom));
  Owned<TFichierVerrouille> ecrivain(Create<TFichierVerrouille>(Nom));
  ASSERT_TRUE(lecteur->Ouvrir(LS));
  ASSERT_TRUE(ecrivain->Ouvrir(LE));
  EXPECT_FALSE(lecteur->Tronquer(0));  // read-only holder
  EXPECT_TRUE(ecrivain->Tronquer(3));
  EXPECT_EQ(Lire(Nom), "con");
  // A reader is present: the writer cannot take the exclusive lock and keeps its own.
  EXPECT_FALSE(ecrivain->Supprimer());
  EXPECT_TRUE(ecrivain->EstOuvert());
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LE));
  lecteur->Fermer();
  EXPECT_TRUE(ecrivain->Supprimer());
  EXPECT_FALSE(QFileInfo::exists(Nom));
}

TEST_F(FichierVerrouilleTest, ChangerDeModeSansJamaisLacherLeVerrou) {
  Owned<TFichierVerrouille> f(Create<TFichierVerrouille>(Nom));
  ASSERT_TRUE(f->Ouvrir(LEX));
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LS));
  ASSERT_TRUE(f->ChangerMode(LE));
  EXPECT_EQ(f->Mode(), LE);
  EXPECT_TRUE(DemanderDansUnAutreProcessus(LS));
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LE));
  // A reader is present: the exclusive mode is refused and LE kept.
  Owned<TFichierVerrouille> lecteur(Create<TFichierVerrouille>(Nom));
  ASSERT_TRUE(lecteur->Ouvrir(LS));
  EXPECT_FALSE(f->ChangerMode(LEX));
  EXPECT_EQ(f->Mode(), LE);
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LE));
  lecteur->Fermer();
  ASSERT_TRUE(f->ChangerMode(LEX));
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LS));
  ASSERT_TRUE(f->ChangerMode(LS));
  EXPECT_TRUE(DemanderDansUnAutreProcessus(LE));
  EXPECT_FALSE(DemanderDansUnAutreProcessus(LEX));
  // Opened for reading: writing modes are refused.
  Owned<TFichierVerrouille> seul(Create<TFichierVerrouille>(Dossier.filePath("autre.kvo")));
  Ecrire(seul->NomFichier(), "x");
  ASSERT_TRUE(seul->Ouvrir(LS));
  EXPECT_FALSE(seul->ChangerMode(LE));
  EXPECT_EQ(seul->Mode(), LS);
}

// A copy over an existing target goes through a temporary file: a failure
// at any step, or the end of the process, leaves the old target or the whole
// copy, never a part of it, and a failure leaves no temporary file.
int GEtapeEnErreur = -1;
int GEtapeFatale = -1;
int CrochetCopie(TypeEtapeRemplacement AEtape) {
  if (int(AEtape) == GEtapeFatale) raise(SIGKILL);
  return int(AEtape) == GEtapeEnErreur ? ENOSPC : 0;
}

TEST_F(FichierVerrouilleTest, CopieSurUneCibleExistanteJamaisPartielle) {
  const QString cible = Dossier.filePath("cible.kvo");
  const QByteArray source = QByteArray("source complète ").repeated(2000);
  Ecrire(Nom, source);
  TFichierReseau::SetCrochetRemplacement(&CrochetCopie);
  auto fin = Finally([] {
    TFichierReseau::SetCrochetRemplacement(nullptr);
    GEtapeEnErreur = GEtapeFatale = -1;
  });
  auto fichiers = [&] { return QDir(Dossier.path()).entryList(QDir::Files, QDir::Name); };
  for (int k = 0; k <= int(EnumTraits<TypeEtapeRemplacement>::High); ++k) {
    SCOPED_TRACE(k);
    Ecrire(cible, "ancienne cible");
    GEtapeEnErreur = k;
    const bool ok = CopierFichierVerrouille(Nom, cible);
    GEtapeEnErreur = -1;
    // Past the rename the target is the whole copy, though the call failed.
    EXPECT_FALSE(ok);
    EXPECT_EQ(Lire(cible), k >= int(TypeEtapeRemplacement::erFichierRenomme) ? source : QByteArray("ancienne cible"));
    EXPECT_EQ(fichiers(), (QStringList{"base.kvo", "cible.kvo"}));

    Ecrire(cible, "ancienne cible");
    const pid_t pid = fork();
    if (pid == 0) {
      GEtapeFatale = k;
      _exit(CopierFichierVerrouille(Nom, cible) ? 0 : 1);
    }
    int statut = 0;
    waitpid(pid, &statut, 0);
    EXPECT_TRUE(WIFSIGNALED(statut));
    EXPECT_EQ(Lire(cible), k >= int(TypeEtapeRemplacement::erFichierRenomme) ? source : QByteArray("ancienne cible"));
    EXPECT_TRUE(SupprimerFichierVerrouille(cible));  // nothing holds it any more
    for (const QString& n : fichiers())
      if (n != "base.kvo") QFile::remove(Dossier.filePath(n));
  }
  // A new target that cannot be written is removed again.
  GEtapeEnErreur = int(TypeEtapeRemplacement::erImageEcrite);
  EXPECT_FALSE(CopierFichierVerrouille(Nom, cible));
  EXPECT_EQ(fichiers(), QStringList{"base.kvo"});
  GEtapeEnErreur = -1;
  EXPECT_TRUE(CopierFichierVerrouille(Nom, cible));
  EXPECT_EQ(Lire(cible), source);
  EXPECT_EQ(fichiers(), (QStringList{"base.kvo", "cible.kvo"}));
}

// Only the leftovers of this file's own replacements go: the form that
// NomFichierTemporaire gives, regular files directly in the folder, nobody
// holding them.
TEST_F(FichierVerrouilleTest, TemporairesResiduelsDuSeulFichier) {
  const QString dossier = Dossier.path() + '/';
  auto guid = [] { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); };
  const QString propre1 = NomFichierTemporaire(Nom), propre2 = NomFichierTemporaire(Nom);
  EXPECT_TRUE(propre1.startsWith(dossier + "base.kvo.{"));
  EXPECT_TRUE(propre1.endsWith("}.tmp"));
  EXPECT_NE(propre1, propre2);
  Ecrire(propre1, "reste");
  Ecrire(propre2, "reste");
  const QStringList gardes = {dossier + "autre.kvo." + guid() + ".tmp",             // another file's
                              dossier + "base.kvo." + guid().toLower() + ".tmp",    // not the form
                              dossier + "base.kvo.tmp", dossier + guid() + ".tmp",  // not the form
                              dossier + "base.kvo." + guid() + ".tmp.x"};
  for (const QString& g : gardes) Ecrire(g, "garder");
  const QString dehors = Dossier.filePath("dehors.txt");
  Ecrire(dehors, "cible du lien");
  const QString lien = dossier + "base.kvo." + guid() + ".tmp";
  ASSERT_TRUE(QFile::link(dehors, lien));
  const QString sousDossier = dossier + "base.kvo." + guid() + ".tmp";
  ASSERT_TRUE(QDir().mkdir(sousDossier));
  const QString tenu = NomFichierTemporaire(Nom);  // a save in progress
  Owned<TFichierVerrouille> enCours(Create<TFichierVerrouille>(tenu));
  ASSERT_TRUE(enCours->Creer(LE));

  EXPECT_EQ(SupprimerTemporairesResiduels(Nom), 2);
  EXPECT_FALSE(QFileInfo::exists(propre1));
  EXPECT_FALSE(QFileInfo::exists(propre2));
  for (const QString& g : gardes) EXPECT_EQ(Lire(g), "garder") << g.toStdString();
  EXPECT_TRUE(QFileInfo(lien).isSymLink());
  EXPECT_EQ(Lire(dehors), "cible du lien");
  EXPECT_TRUE(QFileInfo(sousDossier).isDir());
  EXPECT_TRUE(QFileInfo::exists(tenu));
  EXPECT_EQ(Lire(Nom), "contenu");
  enCours->Fermer();
  EXPECT_EQ(SupprimerTemporairesResiduels(Nom), 1);
  EXPECT_FALSE(QFileInfo::exists(tenu));
}

}  // namespace
}  // namespace kvo
