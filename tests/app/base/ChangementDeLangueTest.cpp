#include "app/base/ChangementDeLangue.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "ModulesLangueTest.h"
#include "ServeurHttpsTest.h"
#include "app/base/DictionnaireTraduction.h"
#include "app/base/ModulesRessources.h"
#include "app/base/Telechargement.h"
#include "core/objects/Trace.h"

using namespace kvo;

namespace {

// A party of the language switch that records what it was told.
class TPartie : public TObjetInterfacable, public INotifiableChangementDeLangue {
  KVO_CLASS(TPartie, TObjetInterfacable)
  KVO_IMPLEMENTS(INotifiableChangementDeLangue)

 public:
  explicit TPartie(bool AAccepte) : TObjetInterfacable(true), FAccepte(AAccepte) {}
  bool ChangementDeLanguePossible(uint32_t AModule) override {
    ++FQuestions;
    QByteArray c;
    FChainesLues = LireRessource(AModule, "CHAINES", c) ? c : QByteArray();
    return FAccepte;
  }
  void EffectuerChangementDeLangue(uint32_t AModule) override { FEffectue = AModule; }
  bool FAccepte;
  int FQuestions = 0;
  uint32_t FEffectue = 0;
  QByteArray FChainesLues;

 protected:
  ~TPartie() override = default;
};

class ChangementDeLangue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    QDir().mkpath(Installation());
    TChangementDeLangue::DefinirDossiers(Installation(), Utilisateur());
    FTraceur.reset(Create<TTraceurTexte>(QString()));
  }
  void TearDown() override {
    for (auto& p : FParties) TChangementDeLangue::DesenregistrerNotifiable(p.get());
    AttacherModuleRessources(HandleModulePrincipal());
    // The dictionary took the texts of the modules loaded here: back to the executable's.
    if (TDictionnaire::Instance()) {
      TDictionnaire::Desinstaller();
      TDictionnaire::Installer();
    }
    TChangementDeLangue::DefinirDossiers(QString(), QString());
    DefinirAutoritesCertification(QString());
    DefinirDelaiTelechargement(60);
  }
  QString Installation() const { return FDossier.filePath("installation"); }
  QString Utilisateur() const { return FDossier.filePath("utilisateur"); }
  void Config(const QByteArray& ATexte) {
    QFile f(Installation() + "/Config.lng");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ATexte);
    f.close();
    TChangementDeLangue::DefinirDossiers(Installation(), Utilisateur());  // read again
  }
  IPtr<TPartie> Partie(bool AAccepte) {
    IPtr<TPartie> p(Create<TPartie>(AAccepte));
    EXPECT_TRUE(TChangementDeLangue::EnregistrerNotifiable(p.get()));
    FParties.push_back(p);
    return p;
  }
  static QByteArray Lire(const QString& AFichier) {
    QFile f(AFichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void Ecrire(const QString& AFichier, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(AFichier).path());
    QFile f(AFichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
  }
  static QByteArray Md5(const QByteArray& AOctets) {
    return QCryptographicHash::hash(AOctets, QCryptographicHash::Md5).toHex();
  }
  QString Trace() {
    FTraceur->Stream()->SetPosition(0);
    return TEncodage::ANSI().Decoder(FTraceur->Stream()->ReadBytes(FTraceur->Stream()->Size()));
  }

  QTemporaryDir FDossier;
  Owned<TTraceurTexte> FTraceur;
  std::vector<IPtr<TPartie>> FParties;
};

TEST_F(ChangementDeLangue, ConfigurationChoosesTheFileOfALocale) {
  struct Cas {
    const char* Config;
    const char* Locale;
    const char* Attendu;
  } cas[] = {
      {"Defaut=defaut.rcc\r\nfr-FR=fr.rcc\r\n", "fr-FR", "defaut.rcc"},  // the first matching line wins
      {"it-IT=it.rcc\r\nfr=fr.rcc\r\nDefaut=d.rcc\r\n", "fr_BE", "fr.rcc"},
      {"sans egal\r\nfr-FR=fr.rcc", "fr-FR", "fr.rcc"},
      {"FR-fr=x.rcc\r\nde=de.rcc\r\n", "fr-FR", ""},  // names compare with case
      {"", "fr-FR", ""},
  };
  for (const Cas& c : cas) {
    Config(c.Config);
    EXPECT_EQ(TChangementDeLangue::FichierDeLaLocale(c.Locale), c.Attendu) << c.Config;
  }
  Config("fr-FR=fr.rcc");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources("de-DE", nullptr));  // no line
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources("fr-FR", nullptr));  // no file

  Config("MenuChangementDeLangue=Visible\r\nfr=fr.rcc\r\n");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());  // the first line does not count
  Config("fr=fr.rcc\r\nMenuChangementDeLangue=Visible\r\nCheminMiseAJour=/srv/maj/\r\n");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), "/srv/maj/");
  QFile::remove(Installation() + "/Config.lng");
  TChangementDeLangue::DefinirDossiers(Installation(), Utilisateur());
  EXPECT_EQ(TChangementDeLangue::FichierDeLaLocale("fr-FR"), "");  // missing: empty
}

TEST_F(ChangementDeLangue, Md5OfFiles) {
  const QByteArray gros(250000, 'k');  // across the reading blocks
  struct Cas {
    QByteArray Contenu;
    const char* Attendu;
  } cas[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"}, {"abc", "900150983CD24FB0D6963F7D28E17F72"}};
  for (const Cas& c : cas) {
    Ecrire(FDossier.filePath("f"), c.Contenu);
    EXPECT_EQ(MD5Fichier(FDossier.filePath("f")), c.Attendu);
  }
  Ecrire(FDossier.filePath("gros"), gros + "fin");
  QProcess md5sum;
  md5sum.start("md5sum", {FDossier.filePath("gros")});
  if (md5sum.waitForFinished(10000) && md5sum.exitCode() == 0) {
    EXPECT_EQ(MD5Fichier(FDossier.filePath("gros")), QString::fromLatin1(md5sum.readAllStandardOutput().left(32)).toUpper());
  }
  EXPECT_EQ(MD5Fichier(FDossier.filePath("gros")), QString::fromLatin1(Md5(gros + "fin").toUpper()));
  EXPECT_EQ(MD5Fichier(FDossier.filePath("absent")), "");
}

TEST_F(ChangementDeLangue, OneRefusingPartyStopsTheChange) {
  ASSERT_TRUE(EcrireModuleLangue(Installation() + "/fr.rcc", {{"CHAINES", Chaines("<chaine cle=\"A\">a</chaine>")}}));
  Config("fr=fr.rcc\r\n");
  IPtr<TPartie> premiere = Partie(true);
  IPtr<TPartie> refus = Partie(false);
  IPtr<TPartie> derniere = Partie(true);
  EXPECT_FALSE(TChangementDeLangue::EnregistrerNotifiable(premiere.get()));  // once only

  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources("fr-FR", nullptr));
  EXPECT_EQ(premiere->FQuestions, 1);
  EXPECT_EQ(refus->FQuestions, 1);
  EXPECT_EQ(derniere->FQuestions, 0);  // asked in order, up to the refusal
  EXPECT_EQ(premiere->FEffectue, 0u);
  EXPECT_EQ(ModuleRessourcesPrincipal(), HandleModulePrincipal());

  refus->FAccepte = true;
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources("fr-FR", FTraceur.get()));
  const uint32_t h = ModuleRessourcesPrincipal();
  EXPECT_NE(h, HandleModulePrincipal());
  for (auto& p : {premiere, refus, derniere}) {
    EXPECT_EQ(p->FEffectue, h);
    EXPECT_TRUE(p->FChainesLues.contains("cle=\"A\""));
  }
  QByteArray c;
  EXPECT_TRUE(LireRessource(h, "CHAINES", c));
  EXPECT_TRUE(Trace().contains("Chargement de " + Installation() + "/fr.rcc")) << Trace().toStdString();
}

TEST_F(ChangementDeLangue, DamagedModulesAreRefused) {
  ASSERT_TRUE(EcrireModuleLangue(FDossier.filePath("bon.rcc"), {{"CHAINES", Chaines("<chaine cle=\"A\">a</chaine>")},
                                                               {"DFM/Aide", "object Aide"}}));
  const QByteArray bon = Lire(FDossier.filePath("bon.rcc"));
  ASSERT_GT(bon.size(), 40);
  QString erreur;
  EXPECT_TRUE(VerifierFichierRessources(bon, erreur)) << erreur.toStdString();
  QByteArray grand = bon;
  grand[8] = char(0x7F);  // the tree far beyond the end
  QByteArray versionInconnue = bon;
  versionInconnue[7] = 9;
  const QByteArray cas[] = {bon.left(bon.size() - 3), bon.left(30), QByteArray("qres"), QByteArray(), grand,
                            versionInconnue, QByteArray("<chaines/>")};
  IPtr<TPartie> p = Partie(true);
  int i = 0;
  for (const QByteArray& octets : cas) {
    const QString fichier = FDossier.filePath(QStringLiteral("abime%1.rcc").arg(i++));
    Ecrire(fichier, octets);
    EXPECT_FALSE(VerifierFichierRessources(octets, erreur)) << i;
    EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessourcesFichier(fichier, FTraceur.get())) << i;
  }
  EXPECT_EQ(p->FQuestions, 0);
  EXPECT_TRUE(Trace().contains("tronqué") || Trace().contains("hors du fichier")) << Trace().toStdString();
  // A compressed resource is refused too: its announced size is not checked by Qt.
  ASSERT_TRUE(EcrireModuleLangue(FDossier.filePath("bon2.rcc"), {{"DFM/Aide", "x"}}));
  const uint32_t h = ChargerModuleRessources(FDossier.filePath("bon2.rcc"));
  ASSERT_NE(h, 0u);
  QByteArray dfm;
  EXPECT_TRUE(LireRessource(h, "DFM/Aide", dfm));
  EXPECT_EQ(dfm, "x");
  EXPECT_FALSE(LireRessource(h, "DFM/Autre", dfm));
  LibererModuleRessources(h);
  EXPECT_FALSE(LireRessource(h, "DFM/Aide", dfm));
}

TEST_F(ChangementDeLangue, UpdateFromAFolder) {
  const QByteArray ancien = "ancien module", nouveau = "nouveau module";
  const QString source = FDossier.filePath("maj");
  Ecrire(Installation() + "/fr.rcc", ancien);
  Ecrire(source + "/fr.rcc", nouveau);
  const QString copie = Utilisateur() + "/fr.rcc";

  // Same digest (written in lower case): nothing copied.
  Ecrire(source + "/fr.rcc.md5", Md5(ancien) + "  fr.rcc\n");
  Owned<TModuleDeRessources> m(Create<TModuleDeRessources>("fr.rcc", FTraceur.get()));
  EXPECT_TRUE(m->MettreAJour(source));
  EXPECT_FALSE(QFileInfo::exists(copie));
  EXPECT_TRUE(Trace().contains("MD5 OK, pas de MAJ"));

  // A digest that the download does not match: the old file stays.
  Ecrire(source + "/fr.rcc.md5", QByteArray(32, 'a'));
  EXPECT_FALSE(m->MettreAJour(source));
  EXPECT_FALSE(QFileInfo::exists(copie));
  EXPECT_EQ(QDir(Utilisateur()).entryList(QDir::Files).size(), 0);  // no temporary file left
  Ecrire(source + "/fr.rcc.md5", "pas un condensé");
  EXPECT_FALSE(m->MettreAJour(source));
  QFile::remove(source + "/fr.rcc.md5");
  EXPECT_FALSE(m->MettreAJour(source));
  EXPECT_FALSE(QFileInfo::exists(copie));

  // The right digest: the new file goes to the user's folder, found first from then on.
  Ecrire(source + "/fr.rcc.md5", Md5(nouveau).toUpper());
  EXPECT_TRUE(m->MettreAJour(source));
  EXPECT_EQ(Lire(copie), nouveau);
  EXPECT_EQ(Lire(Installation() + "/fr.rcc"), ancien);
  EXPECT_EQ(TChangementDeLangue::CheminModule("fr.rcc"), copie);
  EXPECT_TRUE(Trace().contains(copie + " est à jour")) << Trace().toStdString();
}

TEST_F(ChangementDeLangue, UpdateOverHttpsFromALoopbackServer) {
  const QString pem = FDossier.filePath("autorite.pem");
  TServeurHttpsTest serveur(pem);
  ASSERT_TRUE(serveur.Demarre());
  DefinirAutoritesCertification(pem);
  DefinirDelaiTelechargement(10);
  ASSERT_TRUE(EcrireModuleLangue(FDossier.filePath("nouveau.rcc"),
                                 {{"CHAINES", Chaines("<chaine cle=\"Bonjour\">Salut</chaine>")}}));
  const QByteArray nouveau = Lire(FDossier.filePath("nouveau.rcc"));
  const QByteArray ancien = "ancien";
  const QString copie = Utilisateur() + "/fr.rcc";
  Ecrire(Installation() + "/fr.rcc", ancien);
  Owned<TModuleDeRessources> m(Create<TModuleDeRessources>("fr.rcc", FTraceur.get()));

  // Equal digest in lower case: the module itself is never asked for.
  serveur.Definir("langues/fr.rcc.md5", {200, Md5(ancien), false});
  serveur.Definir("langues/fr.rcc", {200, nouveau, false});
  EXPECT_TRUE(m->MettreAJour(serveur.Url("langues/")));
  EXPECT_EQ(serveur.NombreRequetes("langues/fr.rcc.md5"), 1);
  EXPECT_EQ(serveur.NombreRequetes("langues/fr.rcc"), 0);
  EXPECT_FALSE(QFileInfo::exists(copie));

  // A truncated download, then a download whose digest differs: the old file stays.
  serveur.Definir("langues/fr.rcc.md5", {200, Md5(nouveau), false});
  serveur.Definir("langues/fr.rcc", {200, nouveau, true});
  EXPECT_FALSE(m->MettreAJour(serveur.Url("langues/")));
  serveur.Definir("langues/fr.rcc", {200, nouveau + "x", false});
  EXPECT_FALSE(m->MettreAJour(serveur.Url("langues/")));
  serveur.Definir("langues/fr.rcc", {404, "", false});
  EXPECT_FALSE(m->MettreAJour(serveur.Url("langues/")));
  EXPECT_FALSE(QFileInfo::exists(copie));
  EXPECT_EQ(QDir(Utilisateur()).entryList(QDir::Files).size(), 0);

  // Plain http and an untrusted certificate are refused.
  serveur.Definir("langues/fr.rcc", {200, nouveau, false});
  EXPECT_FALSE(m->MettreAJour(serveur.Url("langues/").replace("https:", "http:")));
  DefinirAutoritesCertification(FDossier.filePath("absent.pem"));
  EXPECT_FALSE(m->MettreAJour(serveur.Url("langues/")));
  EXPECT_FALSE(QFileInfo::exists(copie));

  // Trusted and matching: downloaded, then loaded through "Config.lng".
  DefinirAutoritesCertification(pem);
  Config("fr=fr.rcc\r\nCheminMiseAJour=" + serveur.Url("langues/").toUtf8() + "\r\n");
  IPtr<TPartie> p = Partie(true);
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources("fr-FR", FTraceur.get())) << Trace().toStdString();
  EXPECT_EQ(Lire(copie), nouveau);
  EXPECT_TRUE(p->FChainesLues.contains("Salut"));
}

}  // namespace
