#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/objects/ParametresBase.h"
#include "core/persistence/CompactageNetBase.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"
#include "tests/core/persistence/BaseTestFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeModeOuvertureFichier;

class NetBaseChargementTest : public ::testing::Test {
 public:
  QString Nom() const { return F.Chemin(QStringLiteral("ecole.ctl")); }
  // Whether another opening could take the file exclusively (nothing holds it).
  static bool Libre(const QString& ANom) {
    Owned<TFichierVerrouille> sonde(Create<TFichierVerrouille>(ANom));
    return sonde->Ouvrir(GOF_LectureEcritureExclusive);
  }
  static bool AucunFichierOuvert(TNetBase* ABase) {
    for (int32_t i = 0; i < ABase->NbNetFichiers(); ++i)
      if (ABase->NetFichier(i)->FichierOuvert()) return false;
    return true;
  }
  static TXiTest* Table(TNetBase* ABase) { return static_cast<TBaseXiStockee*>(ABase->BaseXi())->Table(); }
  IPtr<IErreur> Charger(TNetBase* ABase) { return ABase->LireBaseDepuisFichiers(Nom(), {}, nullptr, 0, 0, nullptr); }
  static TCustomParametres Valeur(uint32_t AValeur) {
    return {TParametresBase::MakeCardinal(AValeur, QStringLiteral("Valeur"))};
  }

  TBaseTestFixture F;
};

TEST_F(NetBaseChargementTest, LAnalyseRefuseAvantToutVerrou) {
  struct TCas {
    const char* Nom;
    std::function<void(NetBaseChargementTest&)> Preparer;
    const char* Message;
  };
  const TCas cas[] = {
      {"absent", [](NetBaseChargementTest&) {}, "Le fichier n'existe pas !"},
      {"invalide", [](NetBaseChargementTest& t) { TBaseTestFixture::EcrireOctets(t.Nom(), "pas une base"); },
       "Fichier invalide"},
      {"vide", [](NetBaseChargementTest& t) { TBaseTestFixture::EcrireOctets(t.Nom(), ""); }, "Fichier invalide"},
      {"ulterieure", [](NetBaseChargementTest& t) { t.F.EcrireFichierBase(t.Nom(), Version(17, 0, 0, 0), {{1, "A"}}); },
       "Lecture de base ultérieure impossible"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    QFile::remove(Nom());
    c.Preparer(*this);
    TNetBaseFixture* b = F.CreerBase();
    try {
      Charger(b);
      ADD_FAILURE() << "aucune exception";
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(e.ClassName(), QStringLiteral("EExceptionNet"));
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
    }
    EXPECT_TRUE(AucunFichierOuvert(b));
    if (QFileInfo::exists(Nom())) EXPECT_TRUE(Libre(Nom()));
    EXPECT_EQ(b->ModeOuvertureFichier(), GOF_Aucun);
  }

  // Held exclusively elsewhere: the analysis cannot even read it.
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}});
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Nom()));
  ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcritureExclusive));
  TNetBaseFixture* b = F.CreerBase();
  try {
    Charger(b);
    ADD_FAILURE() << "aucune exception";
  } catch (const EExceptionNet& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Le fichier est utilisé par un autre processus"));
  }
  EXPECT_TRUE(AucunFichierOuvert(b));
}

TEST_F(NetBaseChargementTest, MemeVersionChargeVerrouilleEtRejoueLesCommandes) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}, {2, "B"}}, 7);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(42));
  TNetBaseFixture* b = F.CreerBase();
  EXPECT_FALSE(Charger(b));
  EXPECT_FALSE(b->ErreursChargement());
  EXPECT_EQ(Table(b)->NombreArticles(), 2u);
  EXPECT_EQ(F.FParametres->FValeur, 42u);
  EXPECT_EQ(TNetXiArticleLecteur::ArticlesLus, 0);
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureEcriture);
  EXPECT_TRUE(b->EtatsBase().Contient(TypeEtatBase::ebBaseChargee));
  EXPECT_TRUE(b->FichierControleOuvert());
  EXPECT_FALSE(Libre(Nom()));
  b->FermerFichiers();
  EXPECT_TRUE(Libre(Nom()));
}

TEST_F(NetBaseChargementTest, CommandeEnEchecAuRejeuOuvreEnLectureSeule) {
  TNetBaseFixture::AvecUniteRefus = true;
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(1), QStringLiteral("REFUS"));
  const QByteArray avant = TBaseTestFixture::LireOctets(Nom());
  TNetBaseFixture* b = F.CreerBase();
  IPtr<IErreur> erreur = Charger(b);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetStrMessage(), QStringLiteral("Erreur lecture base"));
  EXPECT_TRUE(MemeObjet(erreur.get(), b->ErreursChargement().get()));
  EXPECT_EQ(Table(b)->NombreArticles(), 1u);
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureSeule);
  EXPECT_TRUE(b->FichierControleOuvert());

  // Writing the base's own file is refused while it is held for reading:
  // what failed to load is not dropped by a save.
  IPtr<IErreur> e;
  EXPECT_THROW(b->NetFichier(0)->Ecrire(nullptr, nullptr, e, true), EExceptionEcritureFichier);
  EXPECT_EQ(TBaseTestFixture::LireOctets(Nom()), avant);
}

TEST_F(NetBaseChargementTest, VersionAncienneConvertieEtFichiersObsoletesSupprimesALaPremiereSauvegarde) {
  F.EcrireFichierBase(Nom(), VersionAncienneFixture(), {{1, "A"}, {2, "B"}}, 5);
  const QString ancien = F.Chemin(QStringLiteral("ecole.anc"));
  ASSERT_TRUE(QFileInfo::exists(ancien));
  TNetBaseFixture* b = F.CreerBase();
  EXPECT_FALSE(Charger(b));
  EXPECT_EQ(TNetXiArticleLecteur::ArticlesLus, 2);
  EXPECT_EQ(Table(b)->NombreArticles(), 2u);
  EXPECT_TRUE(TypeVersion::EgaleA(b->Version(), VersionEcritureFixture(), 4));
  EXPECT_TRUE(TypeVersion::EgaleA(b->VersionLue(), VersionAncienneFixture(), 4));
  // The units are those of the writing version: one file left, still locked.
  EXPECT_EQ(b->NbNetFichiers(), 1);
  EXPECT_TRUE(dynamic_cast<TNetXiArticleLecteur*>(b->ChercherNetXi(QStringLiteral("TEST"))) == nullptr);
  EXPECT_EQ(b->FichiersObsoletes(), QStringList{ancien});
  EXPECT_EQ(b->ObsoletesNotifies, QStringList{ancien});
  EXPECT_FALSE(Libre(Nom()));
  EXPECT_TRUE(QFileInfo::exists(ancien));  // not before the first save

  IPtr<IErreur> erreur;
  b->EcrireBase(nullptr, nullptr, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(QFileInfo::exists(ancien));
  EXPECT_TRUE(b->FichiersObsoletes().isEmpty());
  EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebEnConversion));
}

TEST_F(NetBaseChargementTest, FichierAncienAvecCommandesCompacteUneFoisPuisCharge) {
  F.EcrireFichierBase(Nom(), VersionAncienneFixture(), {{1, "A"}}, 5);
  F.AjouterCommande(Nom(), VersionAncienneFixture(), Valeur(9));
  auto* compacteur = Create<TCompactageFactice>();
  IPtr<ICompactageNetBase> garde(compacteur);
  // The compactor applies the command to the data.
  compacteur->Action = [&](const QString& ANom) {
    EXPECT_TRUE(Libre(ANom));  // the base released its lock first
    F.EcrireFichierBase(Nom(), VersionAncienneFixture(), {{1, "A"}, {2, "B"}}, 9);
  };
  TNetBaseFixture* b = F.CreerBase();
  b->SetCompactageBase(garde);
  EXPECT_FALSE(Charger(b));
  EXPECT_EQ(compacteur->Appels, 1);
  EXPECT_EQ(Table(b)->NombreArticles(), 2u);  // the compacted file was loaded
  EXPECT_TRUE(b->EtatsBase().Contient(TypeEtatBase::ebBaseChargee));
}

TEST_F(NetBaseChargementTest, CompactageSansEffetOuAbsentArreteLeChargementAvecSonMessage) {
  const QString attendu = MessageBaseNonCompactee(VersionAncienneFixture(), VersionEcritureFixture());
  for (bool avecCompacteur : {true, false}) {
    SCOPED_TRACE(avecCompacteur);
    F.EcrireFichierBase(Nom(), VersionAncienneFixture(), {{1, "A"}}, 5);
    F.AjouterCommande(Nom(), VersionAncienneFixture(), Valeur(9));
    const QByteArray avant = TBaseTestFixture::LireOctets(Nom());
    auto* compacteur = Create<TCompactageFactice>();
    IPtr<ICompactageNetBase> garde(compacteur);
    TNetBaseFixture* b = F.CreerBase();
    if (avecCompacteur) b->SetCompactageBase(garde);
    try {
      Charger(b);
      ADD_FAILURE() << "aucune exception";
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::CommandeSurConversion);
      EXPECT_EQ(e.Message(), attendu);
      EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
    }
    // A compaction that left the commands is not tried again.
    EXPECT_EQ(compacteur->Appels, avecCompacteur ? 1 : 0);
    EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebBaseChargee));
    EXPECT_TRUE(AucunFichierOuvert(b));
    EXPECT_TRUE(Libre(Nom()));
    EXPECT_EQ(TBaseTestFixture::LireOctets(Nom()), avant);
  }
}

TEST_F(NetBaseChargementTest, LireParametresSeulement) {
  TNetBaseFixture* absente = F.CreerBase();
  EXPECT_FALSE(absente->LireParametresSeulement(Nom()));
  EXPECT_TRUE(AucunFichierOuvert(absente));

  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 12);
  TNetBaseFixture* b = F.CreerBase();
  ASSERT_TRUE(b->LireParametresSeulement(Nom()));
  // The header and the control's settings only: no data unit is read.
  EXPECT_EQ(F.FParametres->FValeur, 0u);
  EXPECT_EQ(Table(b)->NombreArticles(), 0u);
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureSeule);
  EXPECT_TRUE(b->FichierControleOuvert());
  // Read-only: others may still write, nobody may take it exclusively.
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Nom()));
  EXPECT_TRUE(autre->Ouvrir(GOF_LectureEcriture));
  autre->Fermer();
  EXPECT_FALSE(Libre(Nom()));
  b->FermerFichiers();
  EXPECT_TRUE(Libre(Nom()));
}

// Every prefix of a sound file: a clear error, never a crash or a silent
// success, and the base closed with its files unlocked.
TEST_F(NetBaseChargementTest, FichierTronqueAChaqueOctet) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}, {2, "B"}}, 7);
  const QByteArray entier = TBaseTestFixture::LireOctets(Nom());
  ASSERT_GT(entier.size(), 0);
  for (int n = 0; n < entier.size(); ++n) {
    SCOPED_TRACE(n);
    TBaseTestFixture::EcrireOctets(Nom(), entier.left(n));
    TNetBaseFixture* b = F.CreerBase();
    bool erreurClaire = false;
    try {
      erreurClaire = bool(Charger(b));
    } catch (const EExceptionNet&) {
      erreurClaire = true;
      EXPECT_FALSE(b->EtatsBase().Contient(TypeEtatBase::ebBaseChargee));
      EXPECT_TRUE(AucunFichierOuvert(b));
      EXPECT_TRUE(Libre(Nom()));
    }
    EXPECT_TRUE(erreurClaire);
    F.LibererBase(b);
  }
}

TEST_F(NetBaseChargementTest, DerniereCommandeDechireeIgnoreeEtSignalee) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(42));
  const int64_t avecUne = TBaseTestFixture::LireOctets(Nom()).size();
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(43));
  const QByteArray deux = TBaseTestFixture::LireOctets(Nom());
  ASSERT_GT(deux.size(), avecUne + 2);
  TBaseTestFixture::EcrireOctets(Nom(), deux.left(deux.size() - 2));
  TNetBaseFixture* b = F.CreerBase();
  IPtr<IErreur> erreur = Charger(b);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(F.FParametres->FValeur, 42u);
  EXPECT_EQ(Table(b)->NombreArticles(), 1u);
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureSeule);
}

TEST_F(NetBaseChargementTest, TextesDesChargementsRefuses) {
  TNetBaseFixture* b = F.CreerBase();
  EXPECT_EQ(b->MessageCauseAbandonLecture(TypeCauseAbandonLecture::VersionUlterieure),
            QStringLiteral("Cette base est illisible car enregistrée avec une version ultérieure !"));
  EXPECT_EQ(b->MessageCauseAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue),
            QStringLiteral("Votre installation ne vous permet pas de lire cette base !"));
  EXPECT_TRUE(b->MessageCauseAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion)
                  .startsWith(QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer")));
}

}  // namespace
