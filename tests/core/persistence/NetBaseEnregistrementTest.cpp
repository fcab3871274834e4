#include "core/persistence/NetBase.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "core/persistence/FichierVerrouille.h"
#include "core/persistence/FichiersBase.h"
#include "core/persistence/NetControleBase.h"
#include "tests/core/persistence/BaseTestFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeModeOuvertureFichier;

// Whether another process may take the write lock on the file right now.
bool AutreProcessusPeutEcrire(const QString& ANom) {
  const QByteArray nom = QFile::encodeName(ANom);
  pid_t pid = fork();
  if (pid == 0) {
    int fd = ::open(nom.constData(), O_RDWR);
    _exit(fd >= 0 && PoserVerrouMode(fd, GOF_LectureEcriture) ? 0 : 1);
  }
  int statut = -1;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

// Probes, as another process would, the names given while the base works.
struct TSonde {
  QString Cible;
  QString Source;
  QStringList Releves;  // "moment: cible libre|tenue, source libre|tenue"
  const void* FichierDeLaCopie = nullptr;
  void Relever(const QString& AMoment) {
    auto etat = [](const QString& ANom) {
      if (!QFile::exists(ANom)) return QStringLiteral("absente");
      return AutreProcessusPeutEcrire(ANom) ? QStringLiteral("libre") : QStringLiteral("tenue");
    };
    Releves << AMoment + ": " + etat(Cible) + ", " + etat(Source);
  }
};
TSonde* GSonde = nullptr;

int CrochetSonde(TypeEtapeRemplacement AEtape) {
  if (GSonde) GSonde->Relever(EnumTraits<TypeEtapeRemplacement>::Nom(AEtape));
  return 0;
}

class TGestionnaireSonde : public TObjetInterfacable, public IGestionResultatVerrouillageFichier {
  KVO_CLASS(TGestionnaireSonde, TObjetInterfacable)
  KVO_IMPLEMENTS(IGestionResultatVerrouillageFichier)

 public:
  TGestionnaireSonde() : TObjetInterfacable(true) {}
  void GestionEchecVerrouillage(TNetBase*, TypeModeOuvertureFichier, TypeModeOuvertureFichier,
                                const QStringList&) override {
    throw EExceptionVerrouillageFichier(QStringLiteral("refusé"));
  }
  void GestionReussiteVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier) override {
    if (GSonde && ANetBase->EtatsBase().Contient(TypeEtatBase::ebCopiePourEnregistrerSous)) {
      GSonde->Relever(QStringLiteral("copie verrouillée"));
      GSonde->FichierDeLaCopie = ANetBase->NetFichier(0)->Fichier();
    }
  }
};

// A unit written into the control file that may fail on demand.
class TDonneeFragile : public TCustomNetDonnee {
  KVO_CLASS(TDonneeFragile, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  bool Echouer = false;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void LireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireDonnee(IFormatter*, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (Echouer) throw Exception(QStringLiteral("unité en échec"));
  }
};

// The test base, recording the hooks of a save.
class TNetBaseEnregistrement : public TNetBaseFixture {
  KVO_CLASS_NET_BASE(TNetBaseEnregistrement, TNetBaseFixture)

 public:
  using TNetBaseFixture::TNetBaseFixture;
  void MemoriserBaseRecente() override { ++BasesRecentes; }
  void FaireApresEnregistrerSous(const QString& AAncienNom, IProgression*) override { AnciensNoms << AAncienNom; }
  bool ChoixFichierEnregistrerSous(const QString&, QString& ANomFichier, bool& ASuppression) override {
    if (Choix.isEmpty()) return false;
    ANomFichier = Choix.takeFirst();
    ASuppression = false;
    return true;
  }
  void EcrireBase(IFormatter* AFormatter, IProgression* AProgression, IGestionResultatVerrouillageFichier* AGestionnaire,
                  IPtr<IErreur>& AErreur) override {
    inherited::EcrireBase(AFormatter, AProgression, AGestionnaire, AErreur);
    if (!ErreurRendue.isEmpty()) AErreur = TErreur::Creer(ErreurRendue);
  }

  int BasesRecentes = 0;
  QStringList AnciensNoms;
  QStringList Choix;
  QString ErreurRendue;

 protected:
  ~TNetBaseEnregistrement() override = default;
};

class TEcouteurEvenements : public TObject {
  KVO_CLASS(TEcouteurEvenements, TObject)

 public:
  void SurEvenement(TNetBase*, TypeEvenementNetBase AEvenement) {
    Evenements << EnumTraits<TypeEvenementNetBase>::Nom(AEvenement);
  }
  QStringList Evenements;
};

class NetBaseEnregistrement : public ::testing::Test {
 protected:
  void TearDown() override {
    TFichierReseau::SetCrochetRemplacement(nullptr);
    GSonde = nullptr;
  }

  TNetBaseEnregistrement* NouvelleBase() {
    auto* baseXi = Create<TBaseXiStockee>(0u);
    F.FBasesXi.push_back(baseXi);
    auto* b = Create<TNetBaseEnregistrement>(0u, baseXi, TypeEtatsBase{}, nullptr, nullptr, nullptr,
                                             &TNetControleBaseTest::CreateControleBase,
                                             &CreerSessionDeTravail<TSessionModifiable>);
    b->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(Create<TListeFormatterBaseTest>()));
    F.FBases.push_back(b);
    return b;
  }
  // A base created on disk under ANom with the articles given.
  TNetBaseEnregistrement* BaseSurDisque(const QString& ANom, std::initializer_list<const char*> AArticles) {
    TNetBaseEnregistrement* b = NouvelleBase();
    b->CreerBaseAvecFichiers(ANom, {}, nullptr, nullptr, 0, 0, nullptr);
    TXiTest* table = static_cast<TBaseXiStockee*>(b->BaseXi())->Table();
    uint32_t ident = 1;
    for (const char* nom : AArticles) {
      TypeArticleTest a{};
      a.Ident = ident++;
      a.Nom = QString::fromUtf8(nom);
      EXPECT_NE(0u, table->CreerArticle(a));
    }
    IPtr<IErreur> e;
    b->EcrireBase(nullptr, nullptr, nullptr, e);
    EXPECT_FALSE(e);
    return b;
  }
  // The names of the articles of the base file ANom, read by a new base.
  QStringList ArticlesDe(const QString& ANom) {
    TNetBaseEnregistrement* b = NouvelleBase();
    b->LireBaseDepuisFichiers(ANom, {GOF_LectureSeule}, nullptr, 0, 0, nullptr);
    QStringList noms;
    TXiTest* table = static_cast<TBaseXiStockee*>(b->BaseXi())->Table();
    for (uint32_t n : table->ListeArticlesParIdent()) noms << QString(table->Get(n).Nom);
    F.LibererBase(b);
    return noms;
  }
  QStringList FichiersDuDossier() const { return F.FDossier.entryList(QDir::Files, QDir::Name); }
  static QString Texte(const IPtr<IErreur>& AErreur) { return AErreur ? TexteDuResultat(AErreur.get()) : QString(); }

  TBaseTestFixture F;
};

}  // namespace

TEST_F(NetBaseEnregistrement, CreerBaseMemoireLoadsWithoutFilesAndTellsTheSubscribers) {
  Owned<TEcouteurEvenements> e(Create<TEcouteurEvenements>());
  TNetBaseEnregistrement* b = NouvelleBase();
  b->GestionnaireEvenements()->Event<TEvenementNetBase>().Add({e.get(), &TEcouteurEvenements::SurEvenement});
  EXPECT_FALSE(b->CreerBaseMemoire(nullptr, true));
  EXPECT_TRUE(b->GetEstChargee());
  EXPECT_TRUE(TypeVersion::EgaleA(b->Version(), F.VersionEcriture(), 4));
  EXPECT_EQ(b->ProduitLu(), TypeProduitVarnholt::PVH_KVO);
  EXPECT_TRUE(FichiersDuDossier().isEmpty());
  EXPECT_FALSE(b->NetFichier(0)->FichierOuvert());
  EXPECT_EQ(e->Evenements,
            (QStringList{"evt_ChargementBaseChange", "evt_FinLectureBase", "evt_FinLectureParametresUtilisateurs"}));
  // Not only in memory: the files' step makes the base loaded.
  TNetBaseEnregistrement* autre = NouvelleBase();
  autre->CreerBaseMemoire(nullptr, false);
  EXPECT_FALSE(autre->GetEstChargee());
  F.LibererBase(b);  // before its listener
}

TEST_F(NetBaseEnregistrement, CreerBaseAvecFichiersWritesReadsBackAndRewritesTheSameBytes) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = NouvelleBase();
  b->CreerBaseAvecFichiers(nom, {}, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(b->GetEstChargee());
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnCreation));
  EXPECT_EQ(b->NomBase(), nom);
  EXPECT_EQ(b->BasesRecentes, 1);
  EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
  EXPECT_FALSE(AutreProcessusPeutEcrire(nom));
  const QByteArray premiere = F.LireOctets(nom);
  ASSERT_FALSE(premiere.isEmpty());
  // The identifier changes at each write but is not part of the file.
  const QString identifiant = b->IdentifiantBase();
  ASSERT_FALSE(identifiant.isEmpty());
  EXPECT_FALSE(premiere.contains(identifiant.toUtf8()));
  IPtr<IErreur> e;
  b->EcrireBase(nullptr, nullptr, nullptr, e);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_NE(b->IdentifiantBase(), identifiant);
  EXPECT_EQ(F.LireOctets(nom), premiere);
}

TEST_F(NetBaseEnregistrement, CreerBaseAvecFichiersOnALockedNameLeavesTheBaseClosed) {
  const QString nom = F.Chemin("base.ctl");
  F.EcrireOctets(nom, "occupé");
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(nom));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureEcriture));
  TNetBaseEnregistrement* b = NouvelleBase();
  IPtr<TGestionnaireSonde> gestionnaire(Create<TGestionnaireSonde>());
  EXPECT_THROW(b->CreerBaseAvecFichiers(nom, {}, nullptr, nullptr, 0, 0, gestionnaire.get()),
               EExceptionVerrouillageFichier);
  EXPECT_FALSE(b->GetEstChargee());
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnCreation));
  EXPECT_EQ(F.LireOctets(nom), QByteArray("occupé"));
}

TEST_F(NetBaseEnregistrement, EcrireBaseClearsTheConversionAndDeletesObsoleteFilesAtTheFirstWrite) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  const QString obsolete = F.Chemin("base.anc");
  F.EcrireOctets(obsolete, "ancien");
  b->SetFichiersObsoletes({obsolete});
  b->ActiverEtatBase(TypeEtatBase::ebEnConversion);
  IPtr<IErreur> e;
  b->EcrireBase(nullptr, nullptr, nullptr, e);
  EXPECT_FALSE(e);
  EXPECT_FALSE(QFile::exists(obsolete));
  EXPECT_TRUE(static_cast<TNetBase*>(b)->FichiersObsoletes().isEmpty());
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnConversion));
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEcritureDansFichierBase));
  EXPECT_FALSE(b->GetEstModifiee());
  EXPECT_EQ(ArticlesDe(nom), QStringList{"Un"});
}

TEST_F(NetBaseEnregistrement, EcrireBaseHoldsTheWritingStateOnlyDuringTheWrite) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  static TNetBase* sBase = nullptr;
  static std::vector<bool> sPendant;
  sBase = b;
  sPendant.clear();
  TFichierReseau::SetCrochetRemplacement([](TypeEtapeRemplacement) {
    sPendant.push_back(sBase->EtatsBase().Contient(TypeEtatBase::ebEcritureDansFichierBase));
    return 0;
  });
  IPtr<IErreur> e;
  b->EcrireBase(nullptr, nullptr, nullptr, e);
  ASSERT_FALSE(sPendant.empty());
  EXPECT_EQ(std::count(sPendant.begin(), sPendant.end(), false), 0);
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEcritureDansFichierBase));
  // With a formatter the states and the identifier are left alone.
  const QString identifiant = b->IdentifiantBase();
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> formatter(Create<TBinaryFormatter>(flux.get(), false, true));
  b->EcrireBase(formatter.get(), nullptr, nullptr, e);
  EXPECT_FALSE(e);
  EXPECT_GT(flux->Size(), 0);
  EXPECT_EQ(b->IdentifiantBase(), identifiant);
  sBase = nullptr;
}

TEST_F(NetBaseEnregistrement, AFailedWriteRaisesTheTreeAndLeavesTheFileByteIdentical) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un", "Deux"});
  const QByteArray avant = F.LireOctets(nom);
  auto* fragile = Create<TDonneeFragile>(b, QStringLiteral("FRAGILE"));
  b->AttacherNetDonnee(b->GetSuffixe(), fragile);
  struct TCas {
    const char* Nom;
    bool UniteEnEchec;
    int Errno;
    const char* Attendu;
  };
  for (const TCas& c : {TCas{"unité", true, 0, "unité en échec"},
                        TCas{"disque plein", false, ENOSPC, "No space left on device"}}) {
    SCOPED_TRACE(c.Nom);
    fragile->Echouer = c.UniteEnEchec;
    static int sErrno = 0;
    sErrno = c.Errno;
    TFichierReseau::SetCrochetRemplacement(
        [](TypeEtapeRemplacement AEtape) { return AEtape == TypeEtapeRemplacement::erImageEcrite ? sErrno : 0; });
    IPtr<IErreur> e;
    try {
      b->EcrireBase(nullptr, nullptr, nullptr, e);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionEcritureFichier& ex) {
      IPtr<IResultat> r = const_cast<EExceptionEcritureFichier&>(ex).GetResultat();
      ASSERT_TRUE(r);
      EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Erreur écriture base"));
      EXPECT_TRUE(TexteDuResultat(r.get()).contains(QString::fromUtf8(c.Attendu))) << TexteDuResultat(r.get()).toStdString();
    }
    EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEcritureDansFichierBase));
    EXPECT_EQ(F.LireOctets(nom), avant);
    EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
    EXPECT_FALSE(AutreProcessusPeutEcrire(nom));
    TFichierReseau::SetCrochetRemplacement(nullptr);
  }
}

TEST_F(NetBaseEnregistrement, SavingAsTheSameNameIgnoringCaseIsAPlainSave) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  F.EcrireOctets(F.Chemin("base.txt"), "annexe");
  const int recentes = b->BasesRecentes;
  TXiTest* table = static_cast<TBaseXiStockee*>(b->BaseXi())->Table();
  TypeArticleTest a{};
  a.Ident = 9;
  a.Nom = QStringLiteral("Neuf");
  EXPECT_NE(0u, table->CreerArticle(a));
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(F.Chemin("BASE.CTL"), false);
  IPtr<IErreur> e;
  b->EnregistrerSous({}, nullptr, e, nullptr, &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0, 0);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(b->NomBase(), nom);
  EXPECT_EQ(b->BasesRecentes, recentes);
  EXPECT_TRUE(b->AnciensNoms.isEmpty());
  EXPECT_EQ(FichiersDuDossier(), (QStringList{"base.ctl", "base.txt"}));
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnEnregistrerSous));
  EXPECT_FALSE(AutreProcessusPeutEcrire(nom));
  EXPECT_EQ(ArticlesDe(nom), (QStringList{"Un", "Neuf"}));
}

TEST_F(NetBaseEnregistrement, SavingAsANewNameMovesTheBaseAndItsLocksWithoutALapse) {
  const QString ancien = F.Chemin("base.ctl");
  const QString cible = F.Chemin("neuve.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(ancien, {"Un", "Deux"});
  F.EcrireOctets(F.Chemin("base.txt"), "annexe");
  F.EcrireOctets(F.Chemin("base.bak"), "ignorée");
  TSonde sonde{cible, ancien, {}};
  GSonde = &sonde;
  TFichierReseau::SetCrochetRemplacement(&CrochetSonde);
  IPtr<TGestionnaireSonde> gestionnaire(Create<TGestionnaireSonde>());
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(cible, false);
  IPtr<IErreur> e;
  b->EnregistrerSous({}, nullptr, e, gestionnaire.get(), &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0,
                     0);
  GSonde = nullptr;
  TFichierReseau::SetCrochetRemplacement(nullptr);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  // The target is held from the moment the copy locks it; the source until
  // the base lets it go for the target.
  ASSERT_GE(sonde.Releves.size(), 2);
  EXPECT_EQ(sonde.Releves.front(), QStringLiteral("copie verrouillée: tenue, tenue"));
  for (const QString& r : sonde.Releves) EXPECT_TRUE(r.contains(": tenue,")) << r.toStdString();
  // The base holds the very file the copy opened: never closed in between.
  EXPECT_EQ(static_cast<const void*>(b->NetFichier(0)->Fichier()), sonde.FichierDeLaCopie);
  EXPECT_FALSE(AutreProcessusPeutEcrire(cible));
  EXPECT_TRUE(AutreProcessusPeutEcrire(ancien));
  EXPECT_EQ(b->NomBase(), cible);
  EXPECT_EQ(b->AnciensNoms, QStringList{ancien});
  EXPECT_EQ(b->BasesRecentes, 2);
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnEnregistrerSous));
  EXPECT_EQ(FichiersDuDossier(), (QStringList{"base.bak", "base.ctl", "base.txt", "neuve.ctl", "neuve.txt"}));
  EXPECT_EQ(F.LireOctets(F.Chemin("neuve.txt")), QByteArray("annexe"));
  EXPECT_EQ(ArticlesDe(cible), (QStringList{"Un", "Deux"}));
  // The base goes on saving into the new file.
  IPtr<IErreur> e2 = static_cast<TNetBaseMonoFichier*>(b)->EnregistrerBase();
  EXPECT_FALSE(e2);
  EXPECT_EQ(ArticlesDe(cible), (QStringList{"Un", "Deux"}));
}

TEST_F(NetBaseEnregistrement, SavingAsReturnsTheErrorOfTheSave) {
  TNetBaseEnregistrement* b = BaseSurDisque(F.Chemin("base.ctl"), {"Un"});
  b->ErreurRendue = QStringLiteral("écriture incomplète");
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(F.Chemin("neuve.ctl"), false);
  IPtr<IErreur> e;
  b->EnregistrerSous({}, nullptr, e, nullptr, &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("écriture incomplète"));
}

TEST_F(NetBaseEnregistrement, SavingAsAnotherExtensionWithObsoleteFilesPendingMakesTheOldControlFileObsolete) {
  const QString ancien = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(ancien, {"Un"});
  const QString obsolete = F.Chemin("base.anc");
  F.EcrireOctets(obsolete, "ancien");
  F.EcrireOctets(F.Chemin("base.txt"), "annexe");
  b->SetFichiersObsoletes({obsolete});
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixImpose(F.Chemin("base.kvo"), false);
  IPtr<IErreur> e;
  b->EnregistrerSous({}, nullptr, e, nullptr, &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0, 0);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(b->NomBase(), F.Chemin("base.kvo"));
  // The first write of the new file deleted the old control file with the
  // other obsolete ones; the extra files stay where they are.
  EXPECT_FALSE(QFile::exists(ancien));
  EXPECT_FALSE(QFile::exists(obsolete));
  EXPECT_TRUE(static_cast<TNetBase*>(b)->FichiersObsoletes().isEmpty());
  EXPECT_EQ(FichiersDuDossier(), (QStringList{"base.kvo", "base.txt"}));
  EXPECT_EQ(ArticlesDe(F.Chemin("base.kvo")), QStringList{"Un"});
}

TEST_F(NetBaseEnregistrement, CancellingTheChoiceOfANameChangesNothing) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  const QByteArray avant = F.LireOctets(nom);
  IPtr<IErreur> e;
  EXPECT_THROW(
      b->EnregistrerSous({}, nullptr, e, nullptr, nullptr, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0, 0),
      EExceptionAbandonUtilisateur);
  EXPECT_EQ(b->NomBase(), nom);
  EXPECT_EQ(F.LireOctets(nom), avant);
  EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
  EXPECT_FALSE(AutreProcessusPeutEcrire(nom));
  EXPECT_TRUE(b->GetEstChargee());
  // A name chosen by the user that cannot be locked is asked again.
  const QString occupe = F.Chemin("occupee.ctl");
  F.EcrireOctets(occupe, "occupée");
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(occupe));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureEcriture));
  IPtr<TGestionnaireSonde> gestionnaire(Create<TGestionnaireSonde>());
  b->Choix = QStringList{occupe, F.Chemin("libre.ctl")};
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixUtilisateur(F.FDossier.path());
  b->EnregistrerSous({}, nullptr, e, gestionnaire.get(), &infos, TNetBase::TOptionsFichiersAnnexes::ParDefaut(), 0,
                     0);
  EXPECT_FALSE(e);
  EXPECT_EQ(b->NomBase(), F.Chemin("libre.ctl"));
  EXPECT_EQ(F.LireOctets(occupe), QByteArray("occupée"));
}

TEST_F(NetBaseEnregistrement, ACopyUnderTheSameNameIsRefusedAndWritesNothing) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  const QByteArray avant = F.LireOctets(nom);
  IPtr<IErreur> e = b->EnregistrerUneCopieSous(F.Chemin("Base.Ctl"), true);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));
  EXPECT_EQ(F.LireOctets(nom), avant);
  EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
}

TEST_F(NetBaseEnregistrement, ACopyIsAReadableBaseWithItsOwnIdentifierAndTheBaseStaysAsItWas) {
  const QString nom = F.Chemin("base.ctl");
  const QString copie = F.Chemin("copie.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un", "Deux"});
  F.EcrireOctets(F.Chemin("base.txt"), "annexe");
  const QString identifiant = b->IdentifiantBase();
  EXPECT_FALSE(b->EnregistrerUneCopieSous(copie, false, TNetBase::TOptionsFichiersAnnexes::ParDefaut()));
  EXPECT_EQ(b->NomBase(), nom);
  EXPECT_EQ(b->IdentifiantBase(), identifiant);
  EXPECT_FALSE(AutreProcessusPeutEcrire(nom));
  EXPECT_TRUE(AutreProcessusPeutEcrire(copie));  // the copy's files are closed
  EXPECT_EQ(F.LireOctets(F.Chemin("copie.txt")), QByteArray("annexe"));
  EXPECT_EQ(ArticlesDe(copie), (QStringList{"Un", "Deux"}));
}

TEST_F(NetBaseEnregistrement, ACopyThatCannotBeWrittenIsDeletedAndItsErrorReturned) {
  const QString nom = F.Chemin("base.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {"Un"});
  const QByteArray avant = F.LireOctets(nom);
  TFichierReseau::SetCrochetRemplacement(
      [](TypeEtapeRemplacement AEtape) { return AEtape == TypeEtapeRemplacement::erImageEcrite ? ENOSPC : 0; });
  IPtr<IErreur> e = b->EnregistrerUneCopieSous(F.Chemin("copie.ctl"), false);
  TFichierReseau::SetCrochetRemplacement(nullptr);
  ASSERT_TRUE(e);
  EXPECT_TRUE(Texte(e).contains(QStringLiteral("No space left on device"))) << Texte(e).toStdString();
  EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
  EXPECT_EQ(F.LireOctets(nom), avant);
}

TEST_F(NetBaseEnregistrement, ResidualFilesThatCannotBeDeletedStopTheCopy) {
  TNetBaseEnregistrement* b = BaseSurDisque(F.Chemin("base.ctl"), {"Un"});
  const QString copie = F.Chemin("copie.ctl");
  F.EcrireOctets(copie, "tenue ailleurs");
  Owned<TFichierVerrouille> tenu(Create<TFichierVerrouille>(copie));
  ASSERT_TRUE(tenu->Ouvrir(GOF_LectureEcriture));
  IPtr<IErreur> e = b->EnregistrerUneCopieSous(copie, true);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Impossible de supprimer les fichiers de meme nom avant écriture"));
  EXPECT_EQ(F.LireOctets(copie), QByteArray("tenue ailleurs"));
  // Without the deletion the held target is refused too, and left to its holder.
  e = b->EnregistrerUneCopieSous(copie, false);
  EXPECT_TRUE(e);
  EXPECT_EQ(F.LireOctets(copie), QByteArray("tenue ailleurs"));
}

// Creating a base over an existing file keeps that file whole until the
// new base is written completely: a full disk leaves it as it was.
TEST_F(NetBaseEnregistrement, CreatingABaseOverAnExistingFileThatCannotBeWrittenLeavesIt) {
  const QString nom = F.Chemin("base.ctl");
  F.EcrireOctets(nom, "fichier existant");
  TFichierReseau::SetCrochetRemplacement(
      [](TypeEtapeRemplacement AEtape) { return AEtape == TypeEtapeRemplacement::erImageEcrite ? ENOSPC : 0; });
  TNetBaseEnregistrement* b = NouvelleBase();
  EXPECT_THROW(b->CreerBaseAvecFichiers(nom, {}, nullptr, nullptr, 0, 0, nullptr), EExceptionNet);
  TFichierReseau::SetCrochetRemplacement(nullptr);
  EXPECT_FALSE(b->GetEstChargee());
  EXPECT_EQ(F.LireOctets(nom), QByteArray("fichier existant"));
  EXPECT_EQ(FichiersDuDossier(), QStringList{"base.ctl"});
}

// A copy saved over an existing target: whatever step fails, and whenever
// the process stops, the target is the old file byte-identical or the whole
// copy, never empty or missing; a failure leaves no temporary file.
TEST_F(NetBaseEnregistrement, ACopyOverAnExistingTargetIsTheOldFileOrTheWholeCopy) {
  const QString nom = F.Chemin("base.ctl");
  const QString copie = F.Chemin("copie.ctl");
  TNetBaseEnregistrement* b = BaseSurDisque(nom, {});
  TXiTest* table = static_cast<TBaseXiStockee*>(b->BaseXi())->Table();
  for (uint32_t i = 1; i <= 20000; ++i) {
    TypeArticleTest a{};
    a.Ident = i;
    a.Nom = QStringLiteral("Article %1").arg(i);
    (void)table->CreerArticle(a);  // only the size of the file matters here
  }
  QElapsedTimer chrono;
  chrono.start();
  ASSERT_FALSE(b->EnregistrerUneCopieSous(copie, false));
  const int64_t dureeUs = std::max<int64_t>(chrono.nsecsElapsed() / 1000, 1000);
  const QByteArray complete = F.LireOctets(copie);
  ASSERT_GT(complete.size(), 100000);
  const QByteArray ancienne = QByteArray("ancienne cible ").repeated(100);

  static int sEtape = -1;
  TFichierReseau::SetCrochetRemplacement([](TypeEtapeRemplacement AEtape) { return int(AEtape) == sEtape ? ENOSPC : 0; });
  for (sEtape = 0; sEtape <= int(EnumTraits<TypeEtapeRemplacement>::High); ++sEtape) {
    SCOPED_TRACE(sEtape);
    F.EcrireOctets(copie, ancienne);
    IPtr<IErreur> e = b->EnregistrerUneCopieSous(copie, false);
    EXPECT_TRUE(Texte(e).contains(QStringLiteral("No space left on device"))) << Texte(e).toStdString();
    EXPECT_EQ(F.LireOctets(copie), sEtape >= int(TypeEtapeRemplacement::erFichierRenomme) ? complete : ancienne);
    EXPECT_EQ(FichiersDuDossier(), (QStringList{"base.ctl", "copie.ctl"}));
    EXPECT_TRUE(AutreProcessusPeutEcrire(copie));
  }
  TFichierReseau::SetCrochetRemplacement(nullptr);

  // Stopped at random moments of the copy, many times.
  std::mt19937 alea(21);
  std::uniform_int_distribution<int64_t> moment(0, dureeUs * 3 / 2);
  int anciennes = 0, completes = 0;
  for (int essai = 0; essai < 40; ++essai) {
    SCOPED_TRACE(essai);
    F.EcrireOctets(copie, ancienne);
    const pid_t pid = fork();
    if (pid == 0) _exit(b->EnregistrerUneCopieSous(copie, false) ? 1 : 0);
    ::usleep(useconds_t(moment(alea)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const QByteArray lu = F.LireOctets(copie);
    EXPECT_TRUE(lu == ancienne || lu == complete) << lu.size();
    (lu == ancienne ? anciennes : completes) += 1;
    for (const QString& n : FichiersDuDossier())
      if (n.endsWith(".tmp")) QFile::remove(F.Chemin(n));
  }
  RecordProperty("anciennes", anciennes);
  RecordProperty("completes", completes);
}
