#pragma once
// The open base of the tests of the base commands: the single-file test base
// of BaseTestFixture.h built as base 0 by the list of open bases, with what
// a test needs to steer it: a write that fails, the names the user gives to
// a save-as, a load that asks for a backup, the writes of the user's
// settings counted. The scripted dialogs answer the questions, the journals
// are faked, and the user's folder of application data is a temporary one.
//
//   TEssaiCommandesBase::SetUp(): base 0 is built on first use
//   ASSERT_TRUE(CreerNouvelleBase(F.Chemin("College.kvo"), nullptr));
//   Base()->EchecEcriture = "disque arraché";
#include <gtest/gtest.h>

#include <QFile>

#include "core/persistence/ListeNetBases.h"
#include "core/tables/BaseXi.h"
#include "tests/core/persistence/BaseTestFixture.h"
#include "tests/domain/appbase/DialoguesScriptes.h"

namespace kvotest {

class TNetBaseCommandes : public TNetBaseFixture {
  KVO_CLASS_NET_BASE(TNetBaseCommandes, TNetBaseFixture)

 public:
  using TNetBaseFixture::TNetBaseFixture;

  // The names the next save-as choices answer, in order; none left: cancelled.
  static inline QStringList Choix;
  static inline int ChoixDemandes = 0;
  // The file whose reading is abandoned for the backup named next.
  static inline QString LectureVersBackup, Backup;
  static inline int EcrituresParametresUtilisateur = 0;

  bool ChoixFichierEnregistrerSous(const QString&, QString& ANomFichier, bool& ASuppression) override {
    ++ChoixDemandes;
    if (Choix.isEmpty()) return false;
    ANomFichier = Choix.takeFirst();
    ASuppression = false;
    return true;
  }
  // A save of the open base raises what the test asks.
  void EcrireBase(kvo::IFormatter* AFormatter, kvo::IProgression* AProgression,
                  kvo::IGestionResultatVerrouillageFichier* AGestionnaire, kvo::IPtr<kvo::IErreur>& AErreur) override {
    if (Echec) Echec();
    inherited::EcrireBase(AFormatter, AProgression, AGestionnaire, AErreur);
  }
  bool PreparerChargement(kvo::TypeOptionsChargements AOptions) override {
    if (!LectureVersBackup.isEmpty() && NomBase() == LectureVersBackup)
      throw kvo::EExceptionAbandonPourRecuperationBackup(Backup);
    return inherited::PreparerChargement(AOptions);
  }
  bool GererInfosUtilisateur(bool AEnLecture) override {
    if (!AEnLecture) ++EcrituresParametresUtilisateur;
    return false;
  }

  std::function<void()> Echec;

 protected:
  ~TNetBaseCommandes() override = default;
};

class TInstanciateurCommandes : public kvo::TCustomInstanciateurBase {
  KVO_CLASS(TInstanciateurCommandes, kvo::TCustomInstanciateurBase)

 public:
  void InstancierBase(uint32_t ANumero, kvo::TypeCoupleBaseXiNetBase& ACouple) override {
    ACouple.BaseXi = kvo::Create<TBaseXiStockee>(ANumero);
    auto* b = kvo::Create<TNetBaseCommandes>(ANumero, ACouple.BaseXi, kvo::TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                             &TNetControleBaseTest::CreateControleBase,
                                             &kvo::CreerSessionDeTravail<TSessionModifiable>);
    b->AffecterListeNetFormatterClass(kvo::IPtr<kvo::IListeNetFormatterClass>(kvo::Create<TListeFormatterBaseTest>()));
    ACouple.NetBase = b;
  }

 protected:
  ~TInstanciateurCommandes() override = default;
};

class TEssaiCommandesBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(F.FDossierTemporaire.isValid());
    FXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", F.Chemin("donnees").toUtf8());
    TNetBaseCommandes::Choix.clear();
    TNetBaseCommandes::ChoixDemandes = 0;
    TNetBaseCommandes::LectureVersBackup.clear();
    TNetBaseCommandes::EcrituresParametresUtilisateur = 0;
    kvo::SetRangBaseCourante(0);
    kvo::ListeNetBases()->SetInstanciateurBase(kvo::Create<TInstanciateurCommandes>());
  }
  void TearDown() override {
    kvo::ListeNetBases()->Vider();
    kvo::ListeNetBases()->SetInstanciateurBase(nullptr);
    if (FXdg.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", FXdg);
  }

  // The base of the current number (built on first use).
  TNetBaseCommandes* Base() const { return dynamic_cast<TNetBaseCommandes*>(kvo::NetBaseCourante()); }
  // Adds an article to the open base and marks its session modified.
  void Modifier(uint32_t AIdent, const QString& ANom) const {
    TypeArticleTest a{};
    a.Ident = AIdent;
    a.Nom = ANom;
    EXPECT_NE(0u, static_cast<TBaseXiStockee*>(Base()->BaseXi())->Table()->CreerArticle(a));
    Base()->SessionDeTravail()->DeclencherSessionModifiee();
  }
  QStringList Fichiers(const QString& ADossier = QString()) const {
    return QDir(ADossier.isEmpty() ? F.FDossier.path() : ADossier).entryList(QDir::Files, QDir::Name);
  }

  TBaseTestFixture F;
  TDialoguesScriptes Dialogues;
  kvo::IPtr<TJournauxFactices> Journaux{kvo::Create<TJournauxFactices>()};
  TEnregistrementExtension JournauxEnregistres{kvo::IJournauxEvenements::IID, Journaux.get()};
  QByteArray FXdg;
};

}  // namespace kvotest
