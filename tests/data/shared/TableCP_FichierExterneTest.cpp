#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "tests/data/shared/TablesTavFixture.h"

#include "core/rtl/Md5.h"
#include "data/shared/ConfigurationFichierExterne.h"
#include "data/shared/TableCP_FichierExterne.h"

using namespace kvo;
using namespace kvotest;
using enum TypeCompteRenduActionFichierExterne;

namespace {

// An external-file table whose kinds lie in a temporary folder, with files
// written there as the external-file service does.
struct TFichiersExternes {
  TFichiersExternes() {
    Table->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(Instanciateur.get()));
    Table->ResetConfiguration(QStringLiteral("base"));
  }
  QString Racine(uint32_t AGenre = GenreFichierExterneLettreType) { return Table->GetRepertoireRacinePourGenre(AGenre); }
  // Writes the file and records it; ATaille/AChecksum override what is recorded.
  uint32_t Fichier(const QString& ARelatif, const QByteArray& AOctets, uint32_t AGenre = GenreFichierExterneLettreType) {
    Ecrire(Racine(AGenre) + u'/' + ARelatif, AOctets);
    return Enregistrer(ARelatif, AOctets, AGenre);
  }
  uint32_t Enregistrer(const QString& ARelatif, const QByteArray& AOctets, uint32_t AGenre = GenreFichierExterneLettreType) {
    return Creer(Table, TypeFichierExterne{0, AGenre, ARelatif, AOctets.size(), Md5Hexa(AOctets)});
  }
  static void Ecrire(const QString& AChemin, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(AOctets);
  }
  // The report code GetStream raises; CRFEX_OK with the bytes read when none.
  TypeCompteRenduActionFichierExterne Lire(uint32_t ANumero, QByteArray* AOctets = nullptr) {
    try {
      Owned<TFluxSerialisable> flux(Table->GetStream(ANumero));
      EXPECT_EQ(flux->Position(), 0);
      if (AOctets) *AOctets = QByteArray(reinterpret_cast<const char*>(flux->Memory()), qsizetype(flux->Size()));
      return CRFEX_OK;
    } catch (const EResultat& e) {
      EResultat copie = e;
      IPtr<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(copie.GetResultat());
      return r ? r->GetCompteRendu() : CRFEX_ErreurIndetermine;
    }
  }
  QTemporaryDir Dossier;
  QString Exterieur = Dossier.path() + QStringLiteral("/dehors");
  Owned<TInstanciateurConfigurationFichierExterneTAV> Instanciateur{
      Create<TInstanciateurConfigurationFichierExterneTAV>(nullptr, Dossier.path() + QStringLiteral("/donnees"))};
  Owned<TXiFichierExterne> Table{TXiFichierExterne::CreerTableIndexee()};
};

int OuvertureRefusee(int, const char*, int) {
  errno = EACCES;
  return -1;
}

}  // namespace

TEST(TableCP_FichierExterne, KindsAndPaths) {
  TFichiersExternes f;
  const QString donnees = f.Dossier.path() + QStringLiteral("/donnees/");
  EXPECT_EQ(f.Table->GetRacineRepertoireTransaction(), donnees);
  EXPECT_EQ(f.Table->GetRepertoireRacinePrincipalPourGenre(2), donnees);
  EXPECT_EQ(f.Table->GetSousRepertoireGenrePourGenre(3), TConfigurationFichierExterneTAV::SousRepertoireLettreEnvoyee());
  EXPECT_EQ(f.Table->GetRepertoireRacinePourGenre(7), "");
  EXPECT_EQ(f.Table->GetListeGenreFichiersExternes(TypeOptionGenreFichierExterne::OGFEX_ASynchroniser).Count(), 0);
  EXPECT_FALSE(f.Table->ExisteFichiersExternesASynchroniser());

  const uint32_t n = f.Enregistrer("PROF_MDP.COU", "x");
  EXPECT_EQ(f.Enregistrer("PROF_MDP.COU", "y"), 0u);  // one path per kind
  const uint32_t m = f.Enregistrer("PROF_MDP.COU", "x", GenreFichierExterneLettreEnvoyee);
  EXPECT_NE(m, 0u);
  const QString sous = TConfigurationFichierExterneTAV::SousRepertoireLettreType();
  EXPECT_EQ(f.Table->CheminRelatif(n, true), sous + "/PROF_MDP.COU");
  EXPECT_EQ(f.Table->CheminRelatif(n, false), "PROF_MDP.COU");
  EXPECT_EQ(f.Table->CheminComplet(n), donnees + sous + "/PROF_MDP.COU");
  EXPECT_EQ(f.Table->CheminComplet(99), "");
  EXPECT_EQ(f.Table->NomFichier(n), "PROF_MDP.COU");
  EXPECT_EQ(f.Table->TailleFichier(n), 1);
  uint32_t trouve = 0;
  EXPECT_TRUE(f.Table->FichierExisteDejaEnBase(2, "PROF_MDP.COU", trouve));
  EXPECT_EQ(trouve, n);
  EXPECT_TRUE(f.Table->FichierExisteDejaEnBase(2, "prof_mdp.cou"));  // the index ignores case
  EXPECT_FALSE(f.Table->FichierExisteDejaEnBase(2, "prof_mdp.cou", trouve));  // the exact form does not
  EXPECT_EQ(f.Table->GetListeFichiersExternesDuGenre(3).Count(), 1);
  // A kind unknown to the configuration leads nowhere.
  const uint32_t inconnu = f.Enregistrer("a.cou", "x", 9);
  EXPECT_EQ(f.Table->CheminComplet(inconnu), "");
  EXPECT_EQ(f.Lire(inconnu), CRFEX_FichierInexistant);
}

TEST(TableCP_FichierExterne, StreamsAreCheckedBySizeThenDigest) {
  TFichiersExternes f;
  const QByteArray contenu("Madame, Monsieur,\r\n");
  const uint32_t n = f.Fichier("LETTRE.COU", contenu);
  QByteArray lu;
  EXPECT_EQ(f.Lire(n, &lu), CRFEX_OK);
  EXPECT_EQ(lu, contenu);
  bool synchrone = false;
  EXPECT_TRUE(f.Table->FichierSynchroneBase(n, synchrone));
  EXPECT_TRUE(synchrone);
  EXPECT_EQ(f.Table->TailleFichierSurDisque(n), contenu.size());

  QByteArray autre = contenu;
  autre[0] = 'm';  // same size, other bytes
  f.Ecrire(f.Table->CheminComplet(n), autre);
  EXPECT_EQ(f.Lire(n), CRFEX_FichierDesynchroniseBase);
  EXPECT_TRUE(f.Table->FichierSynchroneBase(n, synchrone));
  EXPECT_FALSE(synchrone);
  for (const QByteArray& taille : {contenu + "plus", contenu.left(3)}) {
    f.Ecrire(f.Table->CheminComplet(n), taille);
    EXPECT_EQ(f.Lire(n), CRFEX_FichierDesynchroniseBase);
  }
  // A file that exists but cannot be opened.
  f.Ecrire(f.Table->CheminComplet(n), contenu);
  const TOuvertureFichierExterne avant = DefinirOuvertureFichierExterne(&OuvertureRefusee);
  EXPECT_EQ(f.Lire(n), CRFEX_FichierVerrouille);
  EXPECT_FALSE(f.Table->FichierSynchroneBase(n, synchrone));
  DefinirOuvertureFichierExterne(avant);
  EXPECT_EQ(f.Lire(n), CRFEX_OK);
  // Deleted.
  ASSERT_TRUE(QFile::remove(f.Table->CheminComplet(n)));
  EXPECT_EQ(f.Lire(n), CRFEX_FichierInexistant);
  EXPECT_TRUE(f.Table->FichierSynchroneBase(n, synchrone));
  EXPECT_FALSE(synchrone);
  EXPECT_EQ(f.Table->TailleFichierSurDisque(n), 0);
  EXPECT_EQ(f.Lire(77), CRFEX_ArticleInexistant);
  // A missing kind root.
  QDir(f.Racine()).removeRecursively();
  EXPECT_EQ(f.Lire(n), CRFEX_FichierInexistant);
}

TEST(TableCP_FichierExterne, HostileRelativePathsLeadNowhere) {
  TFichiersExternes f;
  TFichiersExternes::Ecrire(f.Dossier.path() + QStringLiteral("/secret"), "secret");
  TFichiersExternes::Ecrire(f.Dossier.path() + QStringLiteral("/donnees/secret"), "secret");
  const QString hostiles[] = {QStringLiteral("../secret"),
                              QStringLiteral("../../secret"),
                              f.Dossier.path() + QStringLiteral("/secret"),
                              QStringLiteral("a/../../secret"),
                              QStringLiteral("a/.."),
                              QStringLiteral(""),
                              QStringLiteral("  "),
                              QStringLiteral("LETTRE") + QChar(0) + QStringLiteral("/../../secret")};
  for (const QString& chemin : hostiles) {
    EXPECT_FALSE(TXiFichierExterne::CheminRelatifSur(chemin)) << chemin.toStdString();
    const uint32_t n = f.Enregistrer(chemin, "secret");
    ASSERT_NE(n, 0u);
    EXPECT_EQ(f.Table->CheminComplet(n), "") << chemin.toStdString();
    EXPECT_EQ(f.Table->CheminRelatif(n, true), "");
    EXPECT_EQ(f.Lire(n), CRFEX_FichierInexistant) << chemin.toStdString();
    EXPECT_EQ(f.Table->TailleFichierSurDisque(n), 0);
    f.Table->DetruireCS(n);
  }
  EXPECT_TRUE(TXiFichierExterne::CheminRelatifSur("sous/./LETTRE..COU"));
  // The prefix is compared.
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/a/b/c.cou", "/a/b"), "c.cou");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/a/b/c.cou", "/a/b/"), "c.cou");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/x/y/c.cou", "/a/b"), "");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/a/bc/d.cou", "/a/b"), "");
  EXPECT_EQ(TXiFichierExterne::MakeCheminRelatif("/a/b/c.cou", ""), "");
}

TEST(TableCP_FichierExterne, SymbolicLinksAndSpecialFilesAreNeverFollowed) {
  TFichiersExternes f;
  const QByteArray secret("secret");
  TFichiersExternes::Ecrire(f.Exterieur + QStringLiteral("/secret.cou"), secret);
  QDir().mkpath(f.Racine());
  // A link to a file outside, and a folder link, recorded with the target's size and digest.
  ASSERT_EQ(::symlink(QFile::encodeName(f.Exterieur + "/secret.cou").constData(),
                      QFile::encodeName(f.Racine() + "/lien.cou").constData()), 0);
  ASSERT_EQ(::symlink(QFile::encodeName(f.Exterieur).constData(), QFile::encodeName(f.Racine() + "/sous").constData()), 0);
  const uint32_t lien = f.Enregistrer("lien.cou", secret);
  const uint32_t dossier = f.Enregistrer("sous/secret.cou", secret);
  for (uint32_t n : {lien, dossier}) {
    EXPECT_EQ(f.Lire(n), CRFEX_FichierInexistant);
    EXPECT_EQ(f.Table->TailleFichierSurDisque(n), 0);
    bool synchrone = true;
    EXPECT_TRUE(f.Table->FichierSynchroneBase(n, synchrone));
    EXPECT_FALSE(synchrone);
  }
  EXPECT_EQ(f.Table->GetListeFichiersExternesObsoletesDuGenre(2), (std::vector<uint32_t>{lien, dossier}));
  // A FIFO is no file: never opened, so nothing waits.
  ASSERT_EQ(::mkfifo(QFile::encodeName(f.Racine() + "/tube.cou").constData(), 0600), 0);
  const uint32_t tube = f.Enregistrer("tube.cou", "");
  EXPECT_EQ(f.Lire(tube), CRFEX_FichierInexistant);
  bool synchrone = true;
  EXPECT_TRUE(f.Table->FichierSynchroneBase(tube, synchrone));
  EXPECT_FALSE(synchrone);
  const uint32_t peripherique = f.Enregistrer("../../../../../../../../dev/zero", "");
  EXPECT_EQ(f.Lire(peripherique), CRFEX_FichierInexistant);
}

TEST(TableCP_FichierExterne, FolderScanAndObsoleteFiles) {
  TFichiersExternes f;
  const uint32_t a = f.Fichier("A.COU", "a");
  const uint32_t b = f.Fichier("sous/B.COU", "b");
  const uint32_t casse = f.Enregistrer("C.COU", "c");
  TFichiersExternes::Ecrire(f.Racine() + "/c.cou", "c");        // differs by case only
  TFichiersExternes::Ecrire(f.Racine() + "/INCONNU.COU", "z");  // known to no article
  const uint32_t absent = f.Enregistrer("ABSENT.COU", "x");
  EnsembleString base;
  base.AddArray({QStringLiteral("A.COU"), QStringLiteral("sous/B.COU"), QStringLiteral("C.COU")});
  const EnsembleString presents = TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(base, f.Racine(), {});
  EXPECT_TRUE(presents.Contains("A.COU"));
  EXPECT_TRUE(presents.Contains("sous/B.COU"));
  EXPECT_FALSE(presents.Contains("C.COU"));
  EXPECT_FALSE(presents.Contains("INCONNU.COU"));
  EXPECT_EQ(presents.Count(), 2);
  EXPECT_EQ(TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(base, f.Racine(), f.Racine() + "/sous").Count(), 1);
  EXPECT_EQ(TXiFichierExterne::GetListeFichiersPhysiquesExistantsEnBase(base, f.Racine() + "/rien", {}).Count(), 0);
  EXPECT_EQ(f.Table->GetListeFichiersExternesObsoletesDuGenre(2), (std::vector<uint32_t>{casse, absent}));
  EXPECT_TRUE(f.Table->GetListeFichiersExternesObsoletesDuGenre(3).empty());
  (void)a;
  (void)b;
}

TEST(TableCP_FichierExterne, ModifiedAndRenamed) {
  TFichiersExternes f;
  const uint32_t n = f.Enregistrer("A.COU", "abc");
  TypeFichierExterne nouveau = f.Table->Get(n);
  EXPECT_FALSE(f.Table->LeFichierPhysiqueExterneAEteModifie(n, nouveau));
  nouveau.Checksum = Md5Hexa("abd");
  EXPECT_TRUE(f.Table->LeFichierPhysiqueExterneAEteModifie(n, nouveau));
  nouveau.Checksum.clear();
  EXPECT_FALSE(f.Table->LeFichierPhysiqueExterneAEteModifie(n, nouveau));
  nouveau.Checksum = Md5Hexa("");
  nouveau.Taille = 0;
  EXPECT_FALSE(f.Table->LeFichierPhysiqueExterneAEteModifie(n, nouveau));
  EXPECT_TRUE(f.Table->LeFichierPhysiqueExterneAEteModifie(99, nouveau));
  nouveau.CheminRelatif = "a.cou";
  EXPECT_FALSE(f.Table->LeFichierPhysiqueExterneAEteRenomme(n, nouveau));
  nouveau.CheminRelatif = "B.COU";
  EXPECT_TRUE(f.Table->LeFichierPhysiqueExterneAEteRenomme(n, nouveau));
  EXPECT_FALSE(f.Table->LeFichierPhysiqueExterneAEteRenomme(99, nouveau));
}
