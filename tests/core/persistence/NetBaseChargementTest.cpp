#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/objects/ParametresBase.h"
#include "core/persistence/CompactageNetBase.h"
#include "core/persistence/ExceptionsNet.h"
#include "core/persistence/FichierVerrouille.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"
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
    if (QFileInfo::exists(Nom())) {
      EXPECT_TRUE(Libre(Nom()));
    }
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

// The last command record cut at every byte (the program or the machine
// stopped during an append): the base opens writable with a warning, the
// file as it was kept in the compaction's backup name, the file cut back to
// its last whole record.
TEST_F(NetBaseChargementTest, DerniereCommandeCoupeeOuvreEnEcritureAvecUnAvertissement) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(42));
  const QByteArray avecUne = TBaseTestFixture::LireOctets(Nom());
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(43));
  const QByteArray deux = TBaseTestFixture::LireOctets(Nom());
  const QString sauvegarde = F.Chemin(QStringLiteral("ecole_CMD.bak"));
  for (int coupe = avecUne.size() + 1; coupe < deux.size(); ++coupe) {
    SCOPED_TRACE(coupe);
    TBaseTestFixture::EcrireOctets(Nom(), deux.left(coupe));
    TNetBaseFixture* b = F.CreerBase();
    IPtr<IErreur> erreur = Charger(b);
    ASSERT_TRUE(erreur);
    EXPECT_FALSE(ContientErreurs(erreur.get())) << TexteDuResultat(erreur.get()).toStdString();
    EXPECT_TRUE(TexteDuResultat(erreur.get()).contains(QStringLiteral("dernière commande incomplète retirée")));
    EXPECT_TRUE(MemeObjet(erreur.get(), b->ErreursChargement().get()));
    EXPECT_EQ(F.FParametres->FValeur, 42u);
    EXPECT_EQ(Table(b)->NombreArticles(), 1u);
    EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureEcriture);
    EXPECT_EQ(TBaseTestFixture::LireOctets(sauvegarde), deux.left(coupe));
    EXPECT_EQ(TBaseTestFixture::LireOctets(Nom()), avecUne);
    F.LibererBase(b);
    ASSERT_TRUE(QFile::remove(sauvegarde));
  }
  // Writable indeed: the next command follows the last whole one.
  TBaseTestFixture::EcrireOctets(Nom(), deux.left(deux.size() - 1));
  TNetBaseFixture* b = F.CreerBase();
  Charger(b);
  F.LibererBase(b);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(44));
  b = F.CreerBase();
  EXPECT_FALSE(Charger(b));
  EXPECT_EQ(F.FParametres->FValeur, 44u);
}

// A record damaged before the end is no cut record: the base opens
// read-only with its error, the file untouched and no backup made.
TEST_F(NetBaseChargementTest, CommandeAbimeeAuMilieuOuvreEnLectureSeule) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  const int64_t sansCommande = TBaseTestFixture::LireOctets(Nom()).size();
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(42));
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(43));
  const QByteArray deux = TBaseTestFixture::LireOctets(Nom());
  struct TCas {
    const char* Nom;
    int Decalage;  // from the first record
    char Octet;
  };
  // The record is 03 00 00 00 "CMD" then its size.
  for (const TCas& c : {TCas{"marqueur", 4, 'X'}, TCas{"taille", 10, char(0x7F)}}) {
    SCOPED_TRACE(c.Nom);
    QByteArray abime = deux;
    abime[int(sansCommande) + c.Decalage] = c.Octet;
    TBaseTestFixture::EcrireOctets(Nom(), abime);
    TNetBaseFixture* b = F.CreerBase();
    IPtr<IErreur> erreur = Charger(b);
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(ContientErreurs(erreur.get()));
    EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureSeule);
    EXPECT_EQ(TBaseTestFixture::LireOctets(Nom()), abime);
    EXPECT_FALSE(QFile::exists(F.Chemin(QStringLiteral("ecole_CMD.bak"))));
    F.LibererBase(b);
  }
}

// Temporary files of the base's own replacements left by a crash go at the
// opening for writing; those of another base and a link of that form stay.
TEST_F(NetBaseChargementTest, TemporairesResiduelsSupprimesALOuverture) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  const QString propre = NomFichierTemporaire(Nom());
  const QString autreBase = NomFichierTemporaire(F.Chemin(QStringLiteral("autre.ctl")));
  const QString dehors = F.Chemin(QStringLiteral("dehors.txt"));
  const QString lien = NomFichierTemporaire(Nom());
  for (const QString& n : {propre, autreBase, dehors}) TBaseTestFixture::EcrireOctets(n, "reste");
  ASSERT_TRUE(QFile::link(dehors, lien));
  // Read-only, the base leaves them: a writer may be saving.
  TNetBaseFixture* lecteur = F.CreerBase();
  lecteur->LireBaseDepuisFichiers(Nom(), {GOF_LectureSeule}, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(QFile::exists(propre));
  F.LibererBase(lecteur);
  TNetBaseFixture* b = F.CreerBase();
  EXPECT_FALSE(Charger(b));
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureEcriture);
  EXPECT_FALSE(QFile::exists(propre));
  EXPECT_EQ(TBaseTestFixture::LireOctets(autreBase), "reste");
  EXPECT_TRUE(QFileInfo(lien).isSymLink());
  EXPECT_EQ(TBaseTestFixture::LireOctets(dehors), "reste");
}

// An append refused by a full disk (the process's file size limit) leaves
// the file as it was: the base still opens writable, without error.
TEST_F(NetBaseChargementTest, UnAjoutEnEchecNEmpechePasLOuvertureEnEcriture) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}}, 7);
  F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(42));
  const QByteArray avant = TBaseTestFixture::LireOctets(Nom());
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limite{rlim_t(avant.size() + 9), rlim_t(avant.size() + 9)};
    setrlimit(RLIMIT_FSIZE, &limite);
    try {
      F.AjouterCommande(Nom(), VersionEcritureFixture(), Valeur(43));
    } catch (...) {
      _exit(0);
    }
    _exit(1);
  }
  int statut = -1;
  waitpid(pid, &statut, 0);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(TBaseTestFixture::LireOctets(Nom()), avant);
  TNetBaseFixture* b = F.CreerBase();
  EXPECT_FALSE(Charger(b));
  EXPECT_EQ(b->ModeOuvertureFichier(), GOF_LectureEcriture);
  EXPECT_EQ(F.FParametres->FValeur, 42u);
}

// The DATA sections of a file: for each, the position of its size and the
// size (marker, unit name and class name are length-prefixed strings).
std::vector<std::pair<int, int32_t>> SectionsData(const QByteArray& AOctets) {
  std::vector<std::pair<int, int32_t>> sections;
  const QByteArray marqueur = QByteArray::fromHex("04000000") + "DATA";
  for (int p = AOctets.indexOf(marqueur); p >= 0; p = AOctets.indexOf(marqueur, p + 1)) {
    int q = p + marqueur.size();
    for (int chaine = 0; chaine < 2; ++chaine)
      q += 4 + GetLE<int32_t>(reinterpret_cast<const uint8_t*>(AOctets.constData() + q));
    sections.emplace_back(q, GetLE<int32_t>(reinterpret_cast<const uint8_t*>(AOctets.constData() + q)));
  }
  return sections;
}

// Two messages that said too little. A lock refused because another program
// holds the base is reported as the lock, not as a read error; a unit cut
// short by one byte (its size made consistent) names the unit and the place.
TEST_F(NetBaseChargementTest, MessagesDuVerrouEtDUneDonneeIncomplete) {
  F.EcrireFichierBase(Nom(), VersionEcritureFixture(), {{1, "A"}, {2, "B"}}, 7);
  const QByteArray entier = TBaseTestFixture::LireOctets(Nom());
  const auto sections = SectionsData(entier);
  ASSERT_GE(sections.size(), 2u);
  struct TCas {
    QString Nom;
    std::function<void()> Preparer;
    std::vector<TypeModeOuvertureFichier> Modes;
    QString Classe;
    QString Attendu;
  };
  Owned<TFichierVerrouille> autre(Create<TFichierVerrouille>(Nom()));
  std::vector<TCas> cas = {
      {"verrou", [&] { ASSERT_TRUE(autre->Ouvrir(GOF_LectureEcriture)); }, {GOF_LectureEcriture},
       "EExceptionVerrouillageFichier", "Le fichier ecole.ctl est en cours d'utilisation."},
      {"lecteur présent", [&] { ASSERT_TRUE(autre->Ouvrir(GOF_LectureSeule)); }, {GOF_LectureEcritureExclusive},
       "EExceptionVerrouillageFichier", "Le fichier ecole.ctl est en cours d'utilisation."},
  };
  for (const auto& [position, taille] : sections) {
    QByteArray court = entier;
    court.remove(position + 4 + taille - 1, 1);
    PutLE<int32_t>(reinterpret_cast<uint8_t*>(court.data() + position), taille - 1);
    cas.push_back({Format("donnée à %d", {position}), [this, court] { TBaseTestFixture::EcrireOctets(Nom(), court); },
                   {},
                   "EExceptionAbandonLecture",
                   ""});
  }
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom.toStdString());
    TBaseTestFixture::EcrireOctets(Nom(), entier);
    c.Preparer();
    TNetBaseFixture* b = F.CreerBase();
    try {
      b->LireBaseDepuisFichiers(Nom(), c.Modes, nullptr, 0, 0, nullptr);
      ADD_FAILURE() << "aucune exception";
    } catch (const EExceptionNet& e) {
      EXPECT_EQ(e.ClassName(), c.Classe);
      IPtr<IResultat> arbre = const_cast<EExceptionNet&>(e).GetResultat();
      ASSERT_TRUE(arbre);
      if (!c.Attendu.isEmpty()) {
        EXPECT_EQ(e.Message(), c.Attendu);
        EXPECT_FALSE(TexteDuResultat(arbre.get()).contains(QStringLiteral("Erreur de lecture")));
      } else {
        // Every leaf says something, and one names a unit and a position.
        for (const IPtr<IResultat>& d : arbre->Descendants())
          if (d->NombreFils() == 0) {
            EXPECT_FALSE(d->GetStrMessage().isEmpty()) << TexteDuResultat(arbre.get()).toStdString();
          }
        EXPECT_TRUE(TexteDuResultat(arbre.get()).contains(QStringLiteral("à la position")) ||
                    TexteDuResultat(arbre.get()).contains(QStringLiteral("Différence de taille écrite et lue de la netdonnee")))
            << TexteDuResultat(arbre.get()).toStdString();
      }
    }
    EXPECT_TRUE(AucunFichierOuvert(b));
    autre->Fermer();
    F.LibererBase(b);
  }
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
