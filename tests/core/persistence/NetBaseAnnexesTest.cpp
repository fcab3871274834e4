#include <gtest/gtest.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>

#include "core/containers/CompresseurZip.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/NetFichier.h"
#include "core/rtl/LittleEndian.h"
#include "tests/core/persistence/BaseTestFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// Records what a zip writer is given; refuses the names listed.
class TZipFactice : public TCompresseurZip {
  KVO_CLASS(TZipFactice, TCompresseurZip)

 public:
  void DefinirNomFichierZip(const QString&) override {}
  bool AjouterFichier(const QString& ANomFichier, bool) override {
    ParNom << ANomFichier;
    return !Refuses.contains(ANomFichier);
  }
  bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool) override {
    ParFlux << ANomFichier;
    Tailles << AStream->Size();
    return !Refuses.contains(ANomFichier);
  }
  QStringList ParNom, ParFlux, Refuses;
  QList<int64_t> Tailles;

 protected:
  ~TZipFactice() override = default;
};

// Per-user settings: one number, written and read with the plain formatter.
class TNetBaseUtilisateur : public TNetBaseFixture {
  KVO_CLASS_NET_BASE(TNetBaseUtilisateur, TNetBaseFixture)

 public:
  using TNetBaseFixture::TNetBaseFixture;
  uint32_t Reglage = 0;
  QStringList Appels;
  bool GererInfosUtilisateur(bool) override { return true; }
  IPtr<IErreur> InitialiserInfosUtilisateur() override {
    Appels << QStringLiteral("Initialiser");
    Reglage = 1;
    return nullptr;
  }
  IPtr<IErreur> LireInfosUtilisateur(IFormatter* AFormatter, IProgression*) override {
    Appels << QStringLiteral("Lire");
    if (AFormatter->ReadCardinal(Reglage) < 0) throw EExceptionLectureFichier();
    return nullptr;
  }
  IPtr<IErreur> EcrireInfosUtilisateur(IFormatter* AFormatter) override {
    AFormatter->WriteCardinal(Reglage);
    return nullptr;
  }
  IPtr<IErreur> FaireApresChargementUtilisateur() override {
    Appels << QStringLiteral("Apres");
    return nullptr;
  }

 protected:
  ~TNetBaseUtilisateur() override = default;
};

class TEcouteur : public TObject {
  KVO_CLASS(TEcouteur, TObject)

 public:
  void SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) {
    if (AEvenement == TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs) ++FinsLecture;
  }
  int FinsLecture = 0;
};

class NetBaseAnnexes : public ::testing::Test {
 protected:
  TNetBaseUtilisateur* BaseSurDisque() {
    auto* baseXi = Create<TBaseXiStockee>(0u);
    F.FBasesXi.push_back(baseXi);
    auto* b = Create<TNetBaseUtilisateur>(0u, baseXi, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                          &TNetControleBaseTest::CreateControleBase,
                                          &CreerSessionDeTravail<TSessionModifiable>);
    b->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeFormatterBaseTest>()));
    F.FBases.push_back(b);
    b->CreerBaseAvecFichiers(F.Chemin(QStringLiteral("ecole.ctl")), {}, nullptr, nullptr, 3, 42, nullptr);
    return b;
  }
  void Ecrire(const QString& ANom, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }

  TBaseTestFixture F;
};

}  // namespace

TEST_F(NetBaseAnnexes, ZipperBaseAddsTheOpenFilesFromTheirStreamAndTheExtraFilesByName) {
  TNetBaseUtilisateur* b = BaseSurDisque();
  const QString controle = F.Chemin(QStringLiteral("ecole.ctl"));
  Ecrire(F.Chemin(QStringLiteral("ecole.txt")), "notes");
  Ecrire(F.Chemin(QStringLiteral("ecole.bak")), "ancienne");  // an ignored extension
  Ecrire(F.Chemin(QStringLiteral("autre.txt")), "pas de cette base");
  const QString reglages = b->GetNomFichierInfosUtilisateur(3, 42);
  ASSERT_TRUE(QFileInfo::exists(reglages));  // written by the creation

  Owned<TZipFactice> zip(Create<TZipFactice>());
  EXPECT_TRUE(b->ZipperBase(zip.get()));
  EXPECT_EQ(zip->ParFlux, QStringList{controle});
  EXPECT_EQ(zip->Tailles, QList<int64_t>{QFileInfo(controle).size()});
  EXPECT_TRUE(zip->ParNom.isEmpty());

  Owned<TZipFactice> complet(Create<TZipFactice>());
  EXPECT_TRUE(b->ZipperBase(complet.get(), TNetBase::TOptionsFichiersAnnexes::ParDefaut()));
  EXPECT_EQ(complet->ParFlux, QStringList{controle});
  QStringList parNom = complet->ParNom, attendus{reglages, F.Chemin(QStringLiteral("ecole.txt"))};
  parNom.sort();
  attendus.sort();
  EXPECT_EQ(parNom, attendus);

  // One refused addition makes the answer false; the others are still tried.
  Owned<TZipFactice> refus(Create<TZipFactice>());
  refus->Refuses << F.Chemin(QStringLiteral("ecole.txt"));
  EXPECT_FALSE(b->ZipperBase(refus.get(), TNetBase::TOptionsFichiersAnnexes::ParDefaut()));
  EXPECT_EQ(refus->ParNom.size(), 2);
}

TEST_F(NetBaseAnnexes, PerUserSettingsAreWrittenNextToTheBaseAndReadBack) {
  TNetBaseUtilisateur* b = BaseSurDisque();
  const QString nom = b->GetNomFichierInfosUtilisateur(3, 42);
  EXPECT_EQ(nom, F.Chemin(QStringLiteral("ecole/UTILISATEURS/03_0000002A.util")));
  EXPECT_EQ(b->GetNomFichierImpressionUtilisateur(255, 0xFFFFFFFFu),
            F.Chemin(QStringLiteral("ecole/UTILISATEURS/FF_FFFFFFFF.imp")));

  b->Reglage = 77;
  b->SauvegarderInfosUtilisateurDansFichier(3, 42, nullptr);
  b->Reglage = 0;
  b->Appels.clear();
  Owned<TEcouteur> e(Create<TEcouteur>());
  b->GestionnaireEvenements()->Event<TEvenementNetBase>().Add({e.get(), &TEcouteur::SurEvenement});
  b->ChargerInfosUtilisateurDepuisFichier(3, 42, nullptr);
  EXPECT_EQ(b->Reglage, 77u);
  EXPECT_EQ(b->Appels, (QStringList{"Lire", "Apres"}));
  EXPECT_EQ(e->FinsLecture, 2);  // after the read, then in every case

  // Another user has no file yet: initialised, told once.
  b->Appels.clear();
  e->FinsLecture = 0;
  b->ChargerInfosUtilisateurDepuisFichier(3, 43, nullptr);
  EXPECT_EQ(b->Reglage, 1u);
  EXPECT_EQ(b->Appels, (QStringList{"Initialiser", "Apres"}));
  EXPECT_EQ(e->FinsLecture, 1);

  // A damaged file never stops the caller; the settings are not read.
  Ecrire(nom, QByteArray("\x01", 1));
  b->Appels.clear();
  b->Reglage = 5;
  EXPECT_NO_THROW(b->ChargerInfosUtilisateurDepuisFichier(3, 42, nullptr));
  EXPECT_EQ(b->Appels, (QStringList{"Lire", "Apres"}));
  b->GestionnaireEvenements()->Event<TEvenementNetBase>().Remove({e.get(), &TEcouteur::SurEvenement});
}

// The per-user settings file is replaced whole: a full disk while it is
// written leaves the previous settings, and no temporary file.
TEST_F(NetBaseAnnexes, PerUserSettingsThatCannotBeWrittenKeepThePreviousFile) {
  TNetBaseUtilisateur* b = BaseSurDisque();
  const QString nom = b->GetNomFichierInfosUtilisateur(3, 42);
  b->Reglage = 77;
  b->SauvegarderInfosUtilisateurDansFichier(3, 42, nullptr);
  const QByteArray avant = F.LireOctets(nom);
  ASSERT_FALSE(avant.isEmpty());
  b->Reglage = 78;
  TFichierReseau::SetCrochetRemplacement(
      [](TypeEtapeRemplacement AEtape) { return AEtape == TypeEtapeRemplacement::erImageEcrite ? ENOSPC : 0; });
  EXPECT_THROW(b->SauvegarderInfosUtilisateurDansFichier(3, 42, nullptr), EExceptionEcritureFichierPhysique);
  TFichierReseau::SetCrochetRemplacement(nullptr);
  EXPECT_EQ(F.LireOctets(nom), avant);
  EXPECT_EQ(QDir(QFileInfo(nom).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(nom).fileName()});
  b->SauvegarderInfosUtilisateurDansFichier(3, 42, nullptr);
  EXPECT_NE(F.LireOctets(nom), avant);
}

TEST_F(NetBaseAnnexes, DeletingTheBaseRemovesItsFilesAndThePerUserFiles) {
  TNetBaseUtilisateur* b = BaseSurDisque();
  const QString reglages = b->GetNomFichierInfosUtilisateur(3, 42);
  ASSERT_TRUE(QFileInfo::exists(reglages));
  EXPECT_TRUE(b->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(F.Chemin(QStringLiteral("ecole.ctl"))));
  EXPECT_FALSE(QFileInfo::exists(reglages));
}

TEST_F(NetBaseAnnexes, TheFileOfABaseIsSerialisedWithoutTheUnitsNamed) {
  TNetBaseUtilisateur* b = BaseSurDisque();
  TypeArticleTest a{};
  a.Ident = 1;
  a.Nom = QStringLiteral("Salle");
  EXPECT_NE(0u, static_cast<TBaseXiStockee*>(b->BaseXi())->Table()->CreerArticle(a));
  IPtr<IErreur> e;
  b->EcrireBase(nullptr, nullptr, nullptr, e);
  ASSERT_FALSE(e);
  const QByteArray fichier = TBaseTestFixture::LireOctets(F.Chemin(QStringLiteral("ecole.ctl")));
  ASSERT_TRUE(fichier.contains("TEST"));

  Owned<TBinaryFormatter> sortie(Create<TBinaryFormatter>());
  SerialiserBaseSansNetDonnees(b, b->NetFichier(0), {QStringLiteral("TEST")}, sortie.get());
  const QByteArray ecrit = static_cast<TMemoryStream*>(sortie->GetStream())->Bytes();
  ASSERT_GT(ecrit.size(), 4 + 280);
  const QByteArray copie = ecrit.mid(4);
  EXPECT_EQ(GetLE<int32_t>(reinterpret_cast<const uint8_t*>(ecrit.constData())), copie.size());
  EXPECT_EQ(copie.left(276), fichier.left(276));  // the header as it is
  EXPECT_EQ(GetLE<int32_t>(reinterpret_cast<const uint8_t*>(copie.constData()) + 276),
            GetLE<int32_t>(reinterpret_cast<const uint8_t*>(fichier.constData()) + 276) - 1);
  EXPECT_FALSE(copie.contains("TEST"));
  EXPECT_TRUE(copie.contains("PARAMBASE"));
  // The table is the last unit of the file: the copy is the file up to its section.
  const QByteArray marque("\x04\x00\x00\x00" "DATA" "\x04\x00\x00\x00" "TEST", 16);
  const qsizetype debut = fichier.indexOf(marque);
  ASSERT_GT(debut, 280);
  EXPECT_EQ(copie.mid(280), fichier.mid(280, debut - 280));
}
