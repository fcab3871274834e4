#include "core/persistence/NetFichier.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/NetDonnee.h"

namespace kvo {
namespace {

using enum TypeModeOuvertureFichier;

class TFormatterFichierTest : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TFormatterFichierTest, TNetDatabaseFormatter)

 public:
  static uint16_t Signature() { return 0x1045; }
};

class TListeFichierTest : public TListeNetFormatterClass {
  KVO_CLASS(TListeFichierTest, TListeNetFormatterClass)

 protected:
  void RemplirListeFormatters() override {
    FNetFormatterEcriture = &TFormatterFichierTest::StaticClass();
    FNetFormattersClassLecture = {&TFormatterFichierTest::StaticClass()};
  }
};

// A unit holding one word; counts the commands replayed on it.
class TDonneeTest : public TCustomNetDonnee {
  KVO_CLASS(TDonneeTest, TCustomNetDonnee)

 public:
  TDonneeTest(QString ANom, uint16_t AValeur) : TCustomNetDonnee(nullptr, std::move(ANom)), FValeur(AValeur) {}
  void TraiterCommandeModification(TCommandeModification*, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    ++FRejouees;
  }
  uint16_t FValeur;
  int FRejouees = 0;
  bool FEchecEcriture = false;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (AFormatter->ReadWord(FValeur) < 0) throw EExceptionLectureFichier();
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (FEchecEcriture) throw Exception(QStringLiteral("échec voulu"));
    AFormatter->WriteWord(FValeur);
  }
};

// The settings file writes two numbers.
class TFichierParametresTest : public TNetFichierParametres {
  KVO_CLASS(TFichierParametresTest, TNetFichierParametres)

 public:
  using TNetFichierParametres::TNetFichierParametres;
  int32_t FA = 1, FB = 2;
  void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->WriteLongInt(FA);
    AFormatter->WriteLongInt(FB);
  }
  void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    AFormatter->ReadLongInt(FA);
    AFormatter->ReadLongInt(FB);
  }
};

QByteArray Hex(const char* AHex) { return QByteArray::fromHex(AHex); }

// Header (signature 0x1045, 01 00, zero version), count 2, PARAM with two
// blocks, DATA "Salles" (BEEF), DATA "Cours" (0007).
QByteArray ImageAttendue() {
  QByteArray r = Hex("45100100");
  r += QByteArray(272, '\0');
  r += Hex("02000000");
  r += Hex("05000000" "504152414d" "08000000" "01000000" "02000000");
  r += Hex("04000000" "44415441" "06000000" "53616c6c6573" "0b000000") + "TDonneeTest" + Hex("02000000" "efbe");
  r += Hex("04000000" "44415441" "05000000" "436f757273" "0b000000") + "TDonneeTest" + Hex("02000000" "0700");
  return r;
}

class NetFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    Nom = Dossier.filePath("base.kvo");
    Fichier.reset(Create<TFichierParametresTest>(nullptr, QStringLiteral(".kvo"), nullptr));
    Fichier->SetNomFichier(Nom, true);
    Fichier->SetListeNetFormatterClass(Create<TListeFichierTest>());
    Fichier->AjouterNetDonnee(Salles.get());
    Fichier->AjouterNetDonnee(Cours.get());
  }
  void TearDown() override { TFichierReseau::SetCrochetRemplacement(nullptr); }
  static QByteArray Lire(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  TCommandeModification* Commande(TCustomNetDonnee* AUnite, uint32_t AIdent) {
    return Create<TCommandeModificationParametreBase>(AUnite, nullptr, TCustomParametres{}, AIdent,
                                                      QStringLiteral("BLOC"));
  }
  void EcrireFichier() {
    ASSERT_FALSE(Fichier->CreerFichier(GOF_LectureEcriture));
    IPtr<IErreur> e;
    Fichier->Ecrire(nullptr, nullptr, e, true);
    ASSERT_FALSE(e);
  }
  void AjouterCommandes(std::initializer_list<uint32_t> AIdents) {
    std::vector<TCommandeModification*> liste;
    for (uint32_t i : AIdents) liste.push_back(Commande(Salles.get(), i));
    IPtr<IErreur> e;
    Fichier->EcrireCommandes(liste, e);
    for (TCommandeModification* c : liste) c->Free();
    EXPECT_FALSE(e);
  }

  // The open file holds the first ATaille bytes of AOctets.
  void Restaurer(const QByteArray& AOctets, int64_t ATaille) {
    TStream* flux = Fichier->Fichier()->Stream();
    flux->SetPosition(0);
    flux->WriteBuffer(AOctets.constData(), AOctets.size());
    ASSERT_TRUE(Fichier->Fichier()->FichierVerrouille()->Tronquer(ATaille));
  }

  QTemporaryDir Dossier;
  QString Nom;
  Owned<TDonneeTest> Salles{Create<TDonneeTest>(QStringLiteral("Salles"), uint16_t(0xBEEF))};
  Owned<TDonneeTest> Cours{Create<TDonneeTest>(QStringLiteral("Cours"), uint16_t(7))};
  Owned<TFichierParametresTest> Fichier;
};

TEST_F(NetFichierTest, DispositionExacteEtCommandesAjoutees) {
  EcrireFichier();
  EXPECT_EQ(Lire(Nom), ImageAttendue());
  EXPECT_TRUE(Fichier->NecessiteFlush() == false);
  AjouterCommandes({1});
  const QByteArray apresUne = Lire(Nom);
  AjouterCommandes({2, 3});
  const QByteArray apresDeux = Lire(Nom);
  EXPECT_TRUE(Fichier->NecessiteFlush());
  // Appending leaves every earlier byte as it was.
  EXPECT_TRUE(apresUne.startsWith(ImageAttendue()));
  EXPECT_TRUE(apresDeux.startsWith(apresUne));
  const QByteArray premier = apresUne.mid(ImageAttendue().size());
  EXPECT_TRUE(premier.startsWith(Hex("03000000" "434d44")));
  EXPECT_EQ(apresDeux.count(Hex("03000000" "434d44")), 3);
  Fichier->Flush();
  EXPECT_FALSE(Fichier->NecessiteFlush());

  // Reading back: both appends are replayed, the units and settings read.
  Salles->FValeur = 0;
  Fichier->FA = 0;
  TFichierReseau* ouvert = Fichier->Fichier();
  QStringList lues;
  IPtr<IErreur> e;
  Fichier->Lire(nullptr, lues, e, nullptr);
  EXPECT_FALSE(e) << (e ? TexteDuResultat(e.get()).toStdString() : "");
  EXPECT_EQ(lues, (QStringList{"Salles", "Cours"}));
  EXPECT_EQ(Salles->FValeur, 0xBEEF);
  EXPECT_EQ(Fichier->FA, 1);
  EXPECT_EQ(Salles->FRejouees, 3);
  EXPECT_EQ(Fichier->Fichier(), ouvert);

  // A full write replaces the commands by the state of the units.
  Fichier->Ecrire(nullptr, nullptr, e, true);
  EXPECT_EQ(Lire(Nom), ImageAttendue());
}

// Lire works on the image taken at its start, through a file object over it.
TEST_F(NetFichierTest, LectureDepuisUnFormatterEtImage) {
  EcrireFichier();
  Owned<TMemoryStream> serie(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(serie.get()));
  Fichier->SerialiserFichier(f.get());
  f->WriteStream(Owned<TMemoryStream>(Create<TMemoryStream>()).get());
  Fichier->FermerFichier();
  QFile::remove(Nom);  // the disk no longer matters
  serie->SetPosition(0);
  Salles->FValeur = 0;
  QStringList lues;
  IPtr<IErreur> e;
  Fichier->Lire(f.get(), lues, e, nullptr);
  EXPECT_FALSE(e);
  EXPECT_EQ(Salles->FValeur, 0xBEEF);
  EXPECT_FALSE(Fichier->FichierOuvert());
  // An empty stream for this file reads nothing, without error.
  lues.clear();
  Fichier->Lire(f.get(), lues, e, nullptr);
  EXPECT_FALSE(e);
  EXPECT_TRUE(lues.isEmpty());
}

// A stop during an append leaves a record cut short at the end. Held for
// writing, the file is kept as a backup, cut back to its last whole record
// and read with a warning; held for reading only, the file is left as it is
// and the cut record is an error. The commands before it stand either way.
TEST_F(NetFichierTest, DerniereCommandeCoupeeRetireeOuSignalee) {
  EcrireFichier();
  AjouterCommandes({1});
  const QByteArray avecUne = Lire(Nom);
  AjouterCommandes({2});
  const QByteArray complet = Lire(Nom);
  const QString sauvegarde = Dossier.filePath("base_CMD.bak");
  for (TypeModeOuvertureFichier mode : {GOF_LectureEcriture, GOF_LectureSeule}) {
    for (int64_t coupe = avecUne.size() + 1; coupe < complet.size(); ++coupe) {
      SCOPED_TRACE(EnumTraits<TypeModeOuvertureFichier>::Nom(mode).toStdString() + " " + std::to_string(coupe));
      Fichier->FermerFichier();
      Ecrire(Nom, complet.left(coupe));
      ASSERT_FALSE(Fichier->OuvrirFichier(mode, false));
      Salles->FRejouees = 0;
      QStringList lues;
      IPtr<IErreur> e;
      ASSERT_NO_THROW(Fichier->Lire(nullptr, lues, e, nullptr));
      ASSERT_TRUE(e);
      EXPECT_EQ(Salles->FRejouees, 1);
      EXPECT_EQ(lues.size(), 2);
      if (mode == GOF_LectureEcriture) {
        EXPECT_FALSE(ContientErreurs(e.get())) << TexteDuResultat(e.get()).toStdString();
        EXPECT_TRUE(TexteDuResultat(e.get()).contains("dernière commande incomplète retirée"));
        EXPECT_TRUE(TexteDuResultat(e.get()).contains(sauvegarde));
        EXPECT_EQ(Lire(Nom), avecUne);
        EXPECT_EQ(Lire(sauvegarde), complet.left(coupe));
        EXPECT_EQ(Fichier->Fichier()->ModeOuverture(), GOF_LectureEcriture);
        // The next append follows the last whole record.
        AjouterCommandes({3});
        EXPECT_TRUE(Lire(Nom).startsWith(avecUne));
        EXPECT_EQ(Lire(Nom).size(), complet.size());
        ASSERT_TRUE(QFile::remove(sauvegarde));
      } else {
        EXPECT_TRUE(ContientErreurs(e.get()));
        EXPECT_TRUE(TexteDuResultat(e.get()).contains("LireCommande " + Nom + " : Erreur chargement"));
        EXPECT_EQ(Lire(Nom), complet.left(coupe));
        EXPECT_FALSE(QFile::exists(sauvegarde));
      }
    }
  }
  // Bytes that are no beginning of a record are damage, never cut.
  Fichier->FermerFichier();
  QByteArray abime = complet;
  abime[avecUne.size() + 4] = 'X';  // the marker of the last record
  Ecrire(Nom, abime);
  ASSERT_FALSE(Fichier->OuvrirFichier(GOF_LectureEcriture, false));
  QStringList lues;
  IPtr<IErreur> e;
  Fichier->Lire(nullptr, lues, e, nullptr);
  EXPECT_TRUE(ContientErreurs(e.get()));
  EXPECT_EQ(Lire(Nom), abime);
  EXPECT_FALSE(QFile::exists(sauvegarde));
}

// A full disk during an append (the file size limit of the process, so that
// the system writes part of the records and refuses the rest): the file goes
// back to its bytes before the append and the error is raised.
TEST_F(NetFichierTest, AjoutEnEchecLaisseLeFichierIdentique) {
  EcrireFichier();
  AjouterCommandes({1});
  const QByteArray avant = Lire(Nom);
  AjouterCommandes({2, 3});
  const int64_t ajout = Lire(Nom).size() - avant.size();
  for (int64_t permis = 0; permis < ajout; permis += 5) {
    SCOPED_TRACE(permis);
    Restaurer(avant, avant.size());
    const pid_t pid = fork();
    if (pid == 0) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limite{rlim_t(avant.size() + permis), rlim_t(avant.size() + permis)};
      setrlimit(RLIMIT_FSIZE, &limite);
      std::vector<TCommandeModification*> liste{Commande(Salles.get(), 2), Commande(Salles.get(), 3)};
      IPtr<IErreur> e;
      try {
        Fichier->EcrireCommandes(liste, e);
      } catch (const EExceptionEcritureFichier&) {
        _exit(0);
      }
      _exit(1);
    }
    int statut = -1;
    waitpid(pid, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(Lire(Nom), avant);
  }
}

// A unit the file no longer holds is skipped and reported; the rest reads.
TEST_F(NetFichierTest, DonneeInconnueSauteeAvecSonMessage) {
  EcrireFichier();
  Cours.reset();
  Salles->FValeur = 0;
  QStringList lues;
  IPtr<IErreur> e;
  Fichier->Lire(nullptr, lues, e, nullptr);
  ASSERT_TRUE(e);
  EXPECT_TRUE(TexteDuResultat(e.get()).contains(
      "La netdonnee Cours est écrite dans le fichier mais n'est plus connue (peut-être normal)"));
  EXPECT_EQ(lues, QStringList{"Salles"});
  EXPECT_EQ(Salles->FValeur, 0xBEEF);
}

TEST_F(NetFichierTest, FichierTronqueDansLesSectionsRefuse) {
  EcrireFichier();
  const QByteArray image = Lire(Nom);
  for (int coupe = 0; coupe < image.size(); coupe += 7) {
    SCOPED_TRACE(coupe);
    Restaurer(image, coupe);
    QStringList lues;
    IPtr<IErreur> e;
    EXPECT_THROW(Fichier->Lire(nullptr, lues, e, nullptr), EExceptionNet);
  }
}

// A failure while the image is built, or while it is saved, leaves the file
// on disk as it was and the open file in place.
TEST_F(NetFichierTest, EchecDEcritureLaisseLeFichierIntact) {
  EcrireFichier();
  TFichierReseau* ouvert = Fichier->Fichier();
  Salles->FValeur = 0x1111;
  Cours->FEchecEcriture = true;
  IPtr<IErreur> e;
  try {
    Fichier->Ecrire(nullptr, nullptr, e, true);
    ADD_FAILURE();
  } catch (const EExceptionEcritureFichier& ex) {
    EXPECT_TRUE(TexteDuResultat(const_cast<EExceptionEcritureFichier&>(ex).GetResultat().get()).contains("échec voulu"));
  }
  EXPECT_EQ(Lire(Nom), ImageAttendue());
  EXPECT_EQ(Fichier->Fichier(), ouvert);
  Cours->FEchecEcriture = false;
  // A full disk at the save.
  TFichierReseau::SetCrochetRemplacement([](TypeEtapeRemplacement AEtape) {
    return AEtape == TypeEtapeRemplacement::erImageEcrite ? ENOSPC : 0;
  });
  EXPECT_THROW(Fichier->Ecrire(nullptr, nullptr, e, true), EExceptionEcritureFichierPhysique);
  EXPECT_EQ(Lire(Nom), ImageAttendue());
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"base.kvo"});
  EXPECT_EQ(Fichier->Fichier(), ouvert);
  // Commands on a closed file raise before anything is written.
  Fichier->FermerFichier();
  std::vector<TCommandeModification*> liste{Commande(Salles.get(), 1)};
  EXPECT_THROW(Fichier->EcrireCommandes(liste, e), EExceptionEcritureFichier);
  liste.front()->Free();
  EXPECT_EQ(Lire(Nom), ImageAttendue());
}

// Rewriting the settings keeps the rest of the file, appended commands included.
TEST_F(NetFichierTest, ReecritureDesParametres) {
  EcrireFichier();
  AjouterCommandes({1});
  QByteArray attendu = Lire(Nom);
  Fichier->FA = 0x55;
  EXPECT_FALSE(Fichier->EcrireParametresBases());
  attendu[293] = 0x55;
  EXPECT_EQ(Lire(Nom), attendu);
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"base.kvo"});
}

TEST_F(NetFichierTest, CopiesSansPerteDeLaCible) {
  EcrireFichier();
  const QString cible = Dossier.filePath("copie.kvo");
  Ecrire(cible, "cible existante");
  {
    Owned<TFichierVerrouille> tenue(Create<TFichierVerrouille>(cible));
    ASSERT_TRUE(tenue->Ouvrir(GOF_LectureSeule));
    IPtr<IErreur> e = Fichier->CopierFichierPossible(cible, false);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), "Impossible de copier le fichier " + Nom + " en " + cible);
  }
  EXPECT_FALSE(Fichier->CopierFichierPossible(Dossier.filePath("copie.txt"), true));
  EXPECT_EQ(Lire(cible), "cible existante");

  // Held exclusively: the system copy is refused and the target kept; the
  // copy through the open file works.
  Fichier->FermerFichier();
  ASSERT_FALSE(Fichier->OuvrirFichier(GOF_LectureEcritureExclusive, false));
  EXPECT_TRUE(Fichier->CopierFichier(cible, true, false));
  EXPECT_EQ(Lire(cible), "cible existante");
  EXPECT_FALSE(Fichier->CopierFichier(cible, false, false));
  EXPECT_EQ(Lire(cible), ImageAttendue());
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), (QStringList{"base.kvo", "copie.kvo"}));
}

TEST_F(NetFichierTest, NomsOuvertureEtDonnees) {
  EXPECT_FALSE(Fichier->SetNomFichier(QString(), true));
  EXPECT_EQ(Fichier->NomFichier(), Nom);
  Fichier->SetNomFichier(Dossier.filePath("autre"), true);
  EXPECT_EQ(Fichier->NomFichier(), Dossier.filePath("autre.kvo"));
  Fichier->SetNomFichier(Dossier.filePath("autre.bak"), false);
  EXPECT_EQ(Fichier->NomFichier(), Dossier.filePath("autre.kvo"));
  Fichier->SetNomFichier(Dossier.filePath("autre.ctl"), true);
  EXPECT_EQ(Fichier->Suffixe(), ".ctl");
  EXPECT_EQ(Fichier->NomFichier(), Dossier.filePath("autre.ctl"));
  IPtr<IErreur> e = Fichier->OuvrirFichier(GOF_LectureEcriture, false);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "Le fichier " + Dossier.filePath("autre.ctl") + " n'existe pas");
  Fichier->SetNomFichier(Nom, true);
  EcrireFichier();
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Nom));
  EXPECT_FALSE(autre->Ouvrir(GOF_LectureEcriture));
  Owned<TNetFichier> second(Create<TNetFichier>(nullptr, QStringLiteral(".kvo"), nullptr));
  second->SetNomFichier(Nom, false);
  e = second->OuvrirFichier(GOF_LectureEcriture, false);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), "Impossible d'ouvrir le fichier " + Nom);

  EXPECT_EQ(Fichier->GetNombreDonnees(), 2);
  EXPECT_EQ(Fichier->GetNetDonnee(1), Cours.get());
  EXPECT_EQ(Fichier->GetNetDonnee(2), nullptr);
  EXPECT_EQ(Fichier->GetNetDonnee(-1), nullptr);
  Fichier->SetEnvoiPartiel(true);
  EXPECT_TRUE(Salles->GetEnvoiPartiel());
  EXPECT_TRUE(Cours->GetEnvoiPartiel());
  // A unit destroyed leaves the file.
  Cours.reset();
  EXPECT_EQ(Fichier->GetNombreDonnees(), 1);
  EXPECT_TRUE(Fichier->SupprimerFichier());
  EXPECT_FALSE(QFile::exists(Nom));
}

}  // namespace
}  // namespace kvo
