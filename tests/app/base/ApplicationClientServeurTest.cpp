#include "app/base/ApplicationClientServeur.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <limits>

#include "app/base/DialoguesUtilisateur.h"
#include "app/base/DictionnaireTraduction.h"
#include "app/base/JournalEvenements.h"
#include "app/base/PaysDistribution.h"
#include "core/objects/TableTraductions.h"
#include "core/objects/Traduction.h"
#include "core/persistence/ListeNetBases.h"
#include "core/persistence/Persistable.h"

using namespace kvo;

namespace {

// Scripted dialogs: message boxes answer at once and are recorded; the wait
// window's end waits, handling events, until the script presses its button.
class TDialoguesScriptes : public TObjetInterfacable, public IDialoguesUtilisateur {
  KVO_CLASS(TDialoguesScriptes, TObjetInterfacable)
  KVO_IMPLEMENTS(IDialoguesUtilisateur)

 public:
  class TFiche : public TObjetInterfacable, public IFichePatience {
    KVO_CLASS(TFiche, TObjetInterfacable)
    KVO_IMPLEMENTS(IFichePatience)

   public:
    TFiche(TDialoguesScriptes* ADialogues, const TParametresFichePatience& AParametres)
        : TObjetInterfacable(true), FDialogues(ADialogues) {
      FDialogues->Journal << "creer:" + AParametres.Legende + "|" + AParametres.Texte;
    }
    void Afficher() override { FDialogues->Journal << "afficher"; }
    void Tracer(const QString& ATexte) override { FDialogues->Journal << "tracer:" + ATexte; }
    void TerminerTraitement() override {
      FDialogues->Journal << "tracer:Fin de traitement";
      QEventLoop boucle;
      QTimer::singleShot(30, &boucle, [this, &boucle] {
        FDialogues->Journal << "bouton Fermer";
        boucle.quit();
      });
      boucle.exec();
    }
    void Cacher() override { FDialogues->Journal << "cacher"; }

   protected:
    ~TFiche() override = default;
    TDialoguesScriptes* FDialogues;
  };

  TDialoguesScriptes() : TObjetInterfacable(true) {}
  int32_t MessageDialogue(const QString& ATexte, const QString& ATitre, TKvOMsgDlgButtons ABoutons,
                          TKvOMsgDlgType AGenre) override {
    Journal << "message:" + ATitre + "|" + ATexte + "|" + ABoutons.ToString() + "|" + EnumTraits<TKvOMsgDlgType>::Nom(AGenre);
    return ReponseParDefaut(ABoutons);
  }
  int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t, TKvOMsgDlgButtons ABoutons,
                                   TKvOMsgDlgType AGenre) override {
    return MessageDialogue(ATexte, ATitre, ABoutons, AGenre);
  }
  IPtr<IFichePatience> CreerFichePatience(const TParametresFichePatience& AParametres) override {
    return IPtr<IFichePatience>(Create<TFiche>(this, AParametres));
  }
  void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATache) override {
    Journal << "patience:" + ATexte;
    ATache();
  }
  QStringList Journal;

 protected:
  ~TDialoguesScriptes() override = default;
};

class TDroitFactice : public TObjetInterfacable {
  KVO_CLASS(TDroitFactice, TObjetInterfacable)

 public:
  TDroitFactice() : TObjetInterfacable(true) {}

 protected:
  ~TDroitFactice() override = default;
};

class TModeCommitDistant : public TObjetInterfacable, public IModeCommitApplication {
  KVO_CLASS(TModeCommitDistant, TObjetInterfacable)
  KVO_IMPLEMENTS(IModeCommitApplication)

 public:
  TModeCommitDistant() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitDistant; }

 protected:
  ~TModeCommitDistant() override = default;
};

KVO_INTERFACE(IAbonneA, IInterface, "{6F1D2A3B-0C4E-4B5A-9D8E-7F6A5B4C3D2E}")
};

class TAbonne : public TObjetInterfacable, public IAbonneA {
  KVO_CLASS(TAbonne, TObjetInterfacable)
  KVO_IMPLEMENTS(IAbonneA)

 public:
  TAbonne() : TObjetInterfacable(true) {}

 protected:
  ~TAbonne() override = default;
};

class TApplicationEssai : public TApplicationClientServeur {
  KVO_CLASS(TApplicationEssai, TApplicationClientServeur)

 public:
  void AvantInitialize() override { ++FAvant; }
  int FAvant = 0;

 protected:
  ~TApplicationEssai() override = default;
};

class ApplicationClientServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    FXdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", FDossier.path().toUtf8());
    FDialogues = IPtr<TDialoguesScriptes>(Create<TDialoguesScriptes>());
    TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesUtilisateur::IID,
                                                       static_cast<IDialoguesUtilisateur*>(FDialogues.get()));
    FApp = Create<TApplicationEssai>();
    FApp->DeclarerInstance();
    ASSERT_EQ(TInstanceApplicationVarnholt::Instance(), FApp);
  }
  void TearDown() override {
    TInstanceApplicationVarnholt::Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesUtilisateur::IID);
    TFabriquesApplication::DroitDeKVO() = nullptr;
    TFabriquesApplication::LibererBasesUtilisateurs() = nullptr;
    SetRangBaseCourante(0);
    if (FXdg.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", FXdg);
  }

  QTemporaryDir FDossier;
  QByteArray FXdg;
  IPtr<TDialoguesScriptes> FDialogues;
  TApplicationEssai* FApp = nullptr;
};

TEST_F(ApplicationClientServeur, StartRegistersAndFinalizeGivesBack) {
  IPtr<IInterface> journauxAvant = TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID);
  IPtr<IModeCommitApplication> modeAvant = GetModeCommitApplication();
  TFabriquesApplication::DroitDeKVO() = [] { return IPtr<IInterface>(static_cast<IInterface*>(Create<TDroitFactice>())); };
  FApp->Initialize();
  EXPECT_EQ(FApp->FAvant, 1);
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  ASSERT_TRUE(j);
  EXPECT_FALSE(MemeObjet(j.get(), journauxAvant.get()));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(cGuidDroitDeKVO));
  EXPECT_FALSE(j->AccederJournal(TypeGenreJournalEvenement::GJE_HTML));  // created by LancerApplication

  FApp->LancerApplication();
  IPtr<IJournalEvenements> html = j->AccederJournal(TypeGenreJournalEvenement::GJE_HTML);
  ASSERT_TRUE(html);
  auto* h = dynamic_cast<TJournalEvenementsHTML*>(html.get());
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->NomFichier().startsWith(FDossier.path()));  // the user's application-data folder
  struct Cas {
    const char* Ident;
    const char* Nom;
    const char* Description;
  } cas[] = {{"Application", "Application", ""},
             {"Sauvegarde", "Sauvegarde", "Erreurs survenues lors de la sauvegarde d'un fichier"},
             {"Archivage", "Archivage", "Erreurs survenues au cours de l'archivage d'une base"},
             {"Export", "Export QUIRANE", "Erreurs survenues au cours de l'export vers QUIRANE"},
             {"Base", "Compactage base", "Erreurs survenues au cours du compactage base"}};
  for (const Cas& c : cas) {
    TCategorie* categorie = h->Categorie(c.Ident);
    ASSERT_TRUE(categorie) << c.Ident;
    EXPECT_EQ(categorie->FNom, c.Nom);
    EXPECT_EQ(categorie->FDescription, c.Description);
    EXPECT_EQ(categorie->FNiveauActivation, 1u);
    EXPECT_FALSE(categorie->FObligatoire);
  }
  auto* w = dynamic_cast<TJournalEvenementsWindows*>(j->AccederJournal(TypeGenreJournalEvenement::GJE_Windows).get());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->NumeroCategorie("Application"), 9u);  // the only new one, declared first
  EXPECT_TRUE(MemeObjet(GetModeCommitApplication().get(), modeAvant.get()));  // one was there: kept

  FApp->Finalize();
  EXPECT_TRUE(MemeObjet(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID).get(),
                        journauxAvant.get()));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(cGuidDroitDeKVO));
  EXPECT_TRUE(MemeObjet(GetModeCommitApplication().get(), modeAvant.get()));  // never removed here
}

TEST_F(ApplicationClientServeur, DestructionReleasesTheUserBases) {
  int liberations = 0;
  TFabriquesApplication::LibererBasesUtilisateurs() = [&] { ++liberations; };
  FApp->AjouterAbonne(static_cast<IAvecConteneur*>(Create<TObjetInterfacable>(true)));
  TApplicationClientServeur::NotifierChangement(EnumTypeChangement::TC_KVO);
  EXPECT_EQ(liberations, 0);
  TInstanceApplicationVarnholt::Liberer();
  EXPECT_EQ(liberations, 1);
}

TEST_F(ApplicationClientServeur, CommitModeRegisteredOnlyWhenAbsent) {
  IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(IModeCommitApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  IPtr<IModeCommitApplication> distant(Create<TModeCommitDistant>());
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, distant.get());
  FApp->LancerApplication();
  EXPECT_EQ(GetModeCommitApplication()->GetModeCommit(), TypeModeCommit::cCommitDistant);

  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  FApp->LancerApplication();
  ASSERT_TRUE(GetModeCommitApplication());
  EXPECT_EQ(GetModeCommitApplication()->GetModeCommit(), TypeModeCommit::cCommitLocal);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, avant.get());
}

TEST_F(ApplicationClientServeur, AMissingResourceModuleStopsTheStart) {
  InstallerTableTraductions(Create<TTableTraductions>());  // no listing read
  const QString texte = QStringLiteral("Installation incorrecte : impossible de charger le module de ressources.");
  try {
    FApp->LancerApplication();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), texte);
  }
  EXPECT_EQ(FDialogues->Journal, QStringList{"message:|" + texte + "|[MDBOK]|MDTAlerte"});
  TDictionnaire::Desinstaller();
  TDictionnaire::Installer();
  EXPECT_TRUE(ModuleDeRessourcesCharge());
}

TEST_F(ApplicationClientServeur, MessagesWaitForTheUser) {
  FApp->AfficherMessage("Titre", "Le message");
  FDialogues->Journal << "rendu";
  const QStringList attendu{"creer:" + GetInformationApplication()->GetNomApplication() + "|Titre",
                            "afficher", "tracer:Le message\r\n", "tracer:Fin de traitement", "bouton Fermer",
                            "cacher", "rendu"};
  EXPECT_EQ(FDialogues->Journal, attendu);
  FDialogues->Journal.clear();
  FApp->AfficherMessageSimple("T", "M");
  EXPECT_EQ(FDialogues->Journal, QStringList{"message:T|M|[MDBOK]|MDTInformation"});
  FDialogues->Journal.clear();
  EXPECT_FALSE(FApp->FairePatienterInstallationServiceNT());
  EXPECT_FALSE(FApp->FairePatienterDesinstallationServicesNTVarnholt("KVO"));
  EXPECT_EQ(FApp->FCritereDesinstallationServices, "KVO");
  EXPECT_EQ(FDialogues->Journal, (QStringList{"patience:Création du service Windows en cours ...",
                                              "patience:Suppression de services Windows en cours ..."}));
}

TEST_F(ApplicationClientServeur, Subscribers) {
  IPtr<TAbonne> a(Create<TAbonne>());
  IPtr<TObjetInterfacable> b(Create<TObjetInterfacable>(true));
  IPtr<TAbonne> c(Create<TAbonne>());
  EXPECT_EQ(FApp->GetListeAbonnes(IAbonneA::IID)->Count(), 0);  // nobody subscribed
  FApp->AjouterAbonne(static_cast<IAbonneA*>(a.get()));
  FApp->AjouterAbonne(static_cast<IAbonneA*>(a.get()));  // once
  FApp->AjouterAbonne(nullptr);
  FApp->AjouterAbonne(static_cast<IAvecConteneur*>(b.get()));  // answers no IAbonneA
  FApp->AjouterAbonne(static_cast<IAbonneA*>(c.get()));
  Owned<TInterfaceList> l = FApp->GetListeAbonnes(IAbonneA::IID);
  ASSERT_EQ(l->Count(), 2);
  EXPECT_TRUE(MemeObjet(l->Items(0).get(), static_cast<IAbonneA*>(a.get())));
  EXPECT_TRUE(MemeObjet(l->Items(1).get(), static_cast<IAbonneA*>(c.get())));
  EXPECT_EQ(FApp->GetListeAbonnes("{00000000-0000-0000-0000-0000000000AA}"_guid)->Count(), 0);
  FApp->SupprimerAbonne(static_cast<IAbonneA*>(a.get()));
  EXPECT_EQ(FApp->GetListeAbonnes(IAbonneA::IID)->Count(), 1);
}

TEST_F(ApplicationClientServeur, ChangeFlagsRanksAndTimes) {
  using enum EnumTypeChangement;
  EXPECT_FALSE(TApplicationClientServeur::ChangementEffectueDuType(TC_ABSENCE, false));  // never notified
  TApplicationClientServeur::CleanChangements(false);                                    // nothing to clean
  SetRangBaseCourante(1);
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);  // another base: ignored
  EXPECT_FALSE(TApplicationClientServeur::ChangementEffectueDuType(TC_ABSENCE, false));
  SetRangBaseCourante(0);
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  EXPECT_TRUE(TApplicationClientServeur::ChangementEffectueDuType(TC_ABSENCE, false));
  EXPECT_TRUE(TApplicationClientServeur::ChangementEffectueDuType(TC_ABSENCE, true));
  EXPECT_FALSE(TApplicationClientServeur::ChangementEffectueDuType(TC_KVO, false));
  // Clearing needs the main base current: with no base loaded it is not.
  ASSERT_FALSE(NetBaseChargeeDeNumero(0));
  EXPECT_EQ(TApplicationClientServeur::RangBasePrincipale(), -1);
  TApplicationClientServeur::CleanChangements(false);
  EXPECT_TRUE(TApplicationClientServeur::ChangementEffectueDuType(TC_ABSENCE, false));

  EXPECT_EQ(TApplicationClientServeur::RangNetBaseLibre(0), 1);
  EXPECT_EQ(TApplicationClientServeur::RangNetBaseLibre(-1), 0);

  THorlogeFigee horloge(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0, 0));
  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(TDateTime{std::numeric_limits<double>::infinity()}).Value,
            Now().Value);
  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(TDateTime{45000.25}).Value, 45000.25);
}

TEST_F(ApplicationClientServeur, LevelsAndCountries) {
  const TypePaysDistribution avant = GetPaysDistribution();
  const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  for (TypePaysDistribution p : ToutesLesValeurs<TypePaysDistribution>{}) {
    DefinirPaysDistribution(p);
    EXPECT_EQ(FApp->LangueMajFtp(), codes[int(p)]);
  }
  DefinirPaysDistribution(avant);
  EXPECT_EQ(GetApplicationCommuneVarnholt(), FApp);
  EXPECT_EQ(ApplicationClientServeurCourante(), FApp);
  EXPECT_TRUE(FApp->ChangeModeExclusif(true, "cmd", true));
  EXPECT_FALSE(FApp->IsModeExclusifInfo("x"));
  IPtr<IErreur> e;
  FApp->TraiterDebutTraitementServeur(e);
  EXPECT_FALSE(e);
  TInstanceApplicationVarnholt::Liberer();
  Create<TApplicationVarnholt>()->DeclarerInstance();  // freed by TearDown
  EXPECT_THROW(GetApplicationCommuneVarnholt(), EInvalidCast);
  EXPECT_THROW(ApplicationClientServeurCourante(), EInvalidCast);
}

}  // namespace
