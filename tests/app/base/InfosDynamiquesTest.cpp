#include "app/base/InfosDynamiques.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "ServeurHttpsTest.h"
#include "app/base/AccesRegistre.h"
#include "app/base/OuvertureDocument.h"
#include "app/base/Registre.h"
#include "core/objects/OutilsXML.h"

namespace kvo {
namespace {

const QString cCle = QStringLiteral("0123456789abcdefABCDEF0123456789");

QByteArray Reponse(const QString& AStyle, const QStringList& AItems, const QString& AMenus = QString()) {
  return ("<InfosDynamiques><LastBuiltDate>2026-12-01</LastBuiltDate><channel>" + AStyle + AItems.join("") +
          "</channel><menus>" + AMenus + "</menus></InfosDynamiques>")
      .toUtf8();
}

QString Item(const QString& AGuid, const QString& ACible, int APriorite = 0, const QString& ATexte = QString()) {
  return QString("<item><guid>%1</guid><description>%2</description><category>c</category><priority>%3</priority>"
                 "<target>%4</target></item>")
      .arg(AGuid, ATexte.isEmpty() ? "msg " + AGuid : ATexte, QString::number(APriorite), ACible);
}

// The SOAP answer wrapping a news answer.
QByteArray Soap(const QByteArray& AReponse) {
  TDocumentXML doc;
  TNoeudXML e = doc.CreerRacine("SOAP-ENV:Envelope");
  e.SetAttribut("xmlns:SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/");
  e.AjouterElement("SOAP-ENV:Body").AjouterElement("NS1:DemanderInfosDynamiquesResponse")
      .AjouterElement("return").AjouterElement("Reponse").AjouterTexte(QString::fromUtf8(AReponse));
  return doc.EnTexte();
}

// The request text the server received, taken out of its envelope.
TDocumentXML DemandeRecue(TServeurHttpsTest& AServeur) {
  const TDocumentXML enveloppe = TDocumentXML::DepuisTexte(AServeur.DernierCorps("soap"));
  for (const TNoeudXML& n : enveloppe.Noeud().Selectionner("//Demande/Demande"))
    return TDocumentXML::DepuisTexte(n.Texte().toUtf8());
  return {};
}

class TFenetreNews : public IHTMLAffichable {
 public:
  int32_t QueryInterface(const TGUID&, void** AObj) override {
    *AObj = nullptr;
    return E_NOINTERFACE;
  }
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }
  void SetHTML(const QString& AHTML) override { HTML = AHTML; }
  QString GetStyle() override { return "p{}"; }
  void SetPrioritaires(bool APrioritaires) override { Prioritaires = APrioritaires; }
  void Afficher() override { ++Affichages; }
  bool MessagesLus() override { return Lus; }
  QString HTML;
  bool Prioritaires = false;
  int Affichages = 0;
  bool Lus = true;
};

class InfosDynamiquesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Cache = Dossier.filePath("CacheInfosDyn.xml");
    TInfosDynamiques::DefinirNomFichierCache(Cache);
  }
  void TearDown() override { TInfosDynamiques::DefinirNomFichierCache(QString()); }
  TParametresInfosDynamiques Parametres(TServeurHttpsTest& AServeur) {
    return {AServeur.Url("soap"), cCle, Pem};
  }
  // One pass of the worker against the server, waited for.
  void Recuperer(TServeurHttpsTest& AServeur, const TParametresInfosDynamiques* AParametres = nullptr) {
    Owned<TEtatInfosDynamiques> etat(Create<TEtatInfosDynamiques>());
    etat->Demarrer(Demande(), AParametres ? *AParametres : Parametres(AServeur), Cache);
    etat->Thread()->Attendre();
    EXPECT_TRUE(etat->Thread()->Termine());
  }
  static TypeDemandeInfosDynamiques Demande() {
    TypeDemandeInfosDynamiques d;
    d.Produit = "KVO";
    d.Composant = "Monoposte";
    d.IDLangue = "fr";
    d.PaysDistribution = "fr";
    d.Version = TypeVersion::Creer(16, 0, 3, 1);
    return d;
  }
  QByteArray ContenuCache() {
    QFile f(Cache);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void EcrireCache(const QByteArray& AContenu) {
    QFile f(Cache);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
  }
  QTemporaryDir Dossier;
  QString Cache;
  QString Pem = Dossier.filePath("serveur.pem");
};

TEST_F(InfosDynamiquesTest, AFirstRunSendsTheRequestAndCreatesTheCacheFromTheAnswer) {
  TServeurHttpsTest serveur(Pem);
  ASSERT_TRUE(serveur.Demarre());
  serveur.Definir("soap", {200, Soap(Reponse("<style version=\"3\">body{}</style>", {Item("g1", "tous")}))});
  Recuperer(serveur);
  const TDocumentXML demande = DemandeRecue(serveur);
  const QStringList attendu = {"Produit=KVO", "Version=16.0.3.1", "Composant=Monoposte", "VS=0", "ID_Langue=fr",
                               "PaysDistribution=fr", "StyleSheetVersion=", "MagicKey=" + cCle, "LastBuiltDate="};
  QStringList recu;
  for (TNoeudXML e = demande.Racine().PremierElement(); e; e = e.ElementSuivant()) recu << e.Nom() + "=" + e.Texte();
  EXPECT_EQ(recu, attendu);

  TDocumentXML cache;
  ASSERT_TRUE(TInfosDynamiques::GetXMLCache(cache, true, Cache));
  EXPECT_EQ(TexteDuNoeud(cache.Noeud(), "/cache_infosdyn/InfosDynamiques/LastBuiltDate"), "2026-12-01");
  EXPECT_EQ(LireFeuilleDeStyle(cache).FVersion, "3");
  ASSERT_EQ(LireMessagesRSS(cache).size(), 1u);
  EXPECT_TRUE(ExisteNoeud(cache.Noeud(), "/cache_infosdyn/users"));

  // the second run tells the cached style version and date
  serveur.Definir("soap", {200, Soap(Reponse("", {Item("g2", "prof")}))});
  Recuperer(serveur);
  const TDocumentXML demande2 = DemandeRecue(serveur);
  EXPECT_EQ(TexteDuNoeud(demande2.Noeud(), "/Demande/StyleSheetVersion"), "3");
  EXPECT_EQ(TexteDuNoeud(demande2.Noeud(), "/Demande/LastBuiltDate"), "2026-12-01");
  TDocumentXML cache2;
  ASSERT_TRUE(TInfosDynamiques::GetXMLCache(cache2, true, Cache));
  EXPECT_EQ(LireFeuilleDeStyle(cache2).FVersion, "3");  // kept though the answer had none
  EXPECT_EQ(LireFeuilleDeStyle(cache2).FHTML, "body{}");
  ASSERT_EQ(LireMessagesRSS(cache2).size(), 1u);
  EXPECT_EQ(LireMessagesRSS(cache2)[0].FGUID, "g2");
}

TEST_F(InfosDynamiquesTest, BadAnswersAndRefusedServersLeaveTheCacheAsItWas) {
  TServeurHttpsTest serveur(Pem);
  ASSERT_TRUE(serveur.Demarre());
  const QByteArray avant =
      "<?xml version=\"1.0\"?><cache_infosdyn><InfosDynamiques><channel/></InfosDynamiques><users/></cache_infosdyn>";
  struct TCas {
    const char* Nom;
    TServeurHttpsTest::TReponse Reponse;
    bool AutoritesDuSysteme = false;  // the self-signed server is then unknown
    QString Cle = cCle;
  };
  const QByteArray tropGrand = Soap(QByteArray(int(kTailleMaxReponseInfosDynamiques), 'x'));
  const std::vector<TCas> cas = {
      {"réponse non XML", {200, Soap("ceci n'est pas du XML <")}},
      {"enveloppe non XML", {200, "pas une enveloppe"}},
      {"réponse vide", {200, Soap("")}},
      {"autre racine", {200, Soap("<Autre/>")}},
      {"erreur du service", {500, "<Fault/>"}},
      {"réponse trop grande", {200, tropGrand}},
      {"réponse coupée", {200, Soap(Reponse("", {Item("g", "tous")})), /*Tronquee*/ true}},
      {"certificat inconnu", {200, Soap(Reponse("", {Item("g", "tous")}))}, true},
      {"clé mal formée", {200, Soap(Reponse("", {Item("g", "tous")}))}, false, "courte"},
  };
  for (const TCas& c : cas) {
    EcrireCache(avant);
    serveur.Definir("soap", c.Reponse);
    TParametresInfosDynamiques p = Parametres(serveur);
    if (c.AutoritesDuSysteme) p.FichierAutorites.clear();
    p.MagicKey = c.Cle;
    const int requetes = serveur.NombreRequetes("soap");
    Recuperer(serveur, &p);
    EXPECT_EQ(ContenuCache(), avant) << c.Nom;
    if (c.Cle != cCle) EXPECT_EQ(serveur.NombreRequetes("soap"), requetes) << c.Nom;  // nothing asked
  }
}

TEST_F(InfosDynamiquesTest, StoppingDuringASlowAnswerJoinsPromptly) {
  TServeurHttpsTest serveur(Pem);
  ASSERT_TRUE(serveur.Demarre());
  TServeurHttpsTest::TReponse lente{200, Soap(Reponse("", {Item("g", "tous")}))};
  lente.DelaiMs = 20000;
  serveur.Definir("soap", lente);
  Owned<TEtatInfosDynamiques> etat(Create<TEtatInfosDynamiques>());
  etat->Demarrer(Demande(), Parametres(serveur), Cache);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(etat->InformationsDisponibles());
  const auto debut = std::chrono::steady_clock::now();
  etat->TermineEtFree();
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
  EXPECT_EQ(etat->Thread(), nullptr);
  EXPECT_FALSE(QFile::exists(Cache));
}

TEST_F(InfosDynamiquesTest, TheMergeKeepsOnlyReadMessagesStillInTheAnswer) {
  const TDocumentXML cache = TDocumentXML::DepuisTexte(
      "<cache_infosdyn><InfosDynamiques><channel><style version=\"3\">s</style></channel></InfosDynamiques>"
      "<users><user login=\"DUPONT\"><item_guid>g1</item_guid><item_guid>vieux</item_guid></user>"
      "<user login=\"MARTIN\"><item_guid>vieux</item_guid></user><user><item_guid>g1</item_guid></user></users>"
      "</cache_infosdyn>");
  const TDocumentXML nouveau =
      TThreadInfosDynamiques::FusionnerReponse(&cache, Reponse("", {Item("g1", "tous"), Item("g2", "tous")}));
  const TUsersMessagesLus lus = LireMessagesLus(nouveau);
  EXPECT_EQ(lus.keys(), QStringList{"DUPONT"});  // MARTIN kept nothing; a user without login is dropped
  EXPECT_EQ(lus.value("DUPONT").FMessages, QStringList{"g1"});
  EXPECT_EQ(LireFeuilleDeStyle(nouveau).FVersion, "3");
  EXPECT_THROW(TThreadInfosDynamiques::FusionnerReponse(&cache, "<InfosDynamiques>"), EErreurXML);
}

TEST_F(InfosDynamiquesTest, ADamagedCacheIsDeletedOnItsNextRead) {
  for (const QByteArray& contenu : {QByteArray("pas du xml"), QByteArray("<autre_racine/>"), QByteArray()}) {
    EcrireCache(contenu);
    TDocumentXML doc;
    EXPECT_FALSE(TInfosDynamiques::GetXMLCache(doc, true)) << contenu.constData();
    EXPECT_FALSE(QFile::exists(Cache));
  }
  TDocumentXML vide;
  EXPECT_TRUE(TInfosDynamiques::GetXMLCache(vide, true));  // no file: a new empty cache
  EXPECT_EQ(vide.Racine().Nom(), "cache_infosdyn");
}

TEST_F(InfosDynamiquesTest, NewsAreShownByTargetAndReadStateAndHostileLoginsStayData) {
  const TDocumentXML nouveau = TThreadInfosDynamiques::FusionnerReponse(
      nullptr, Reponse("<style version=\"1\">h1{}</style>",
                       {Item("p", "prof"), Item("t", "TOUS"), Item("a", "admin, autre"), Item("x", "inconnu"),
                        "<item><guid>sans</guid><target>tous</target></item>"}));
  ASSERT_TRUE(EnregistrerCacheInfosDynamiques(nouveau, Cache));
  TypeEnsCibleInfosDyn admin, prof;
  admin.Inclure(TypeCibleInfosDyn::CID_Administrateur);
  prof.Inclure(TypeCibleInfosDyn::CID_Professeur);

  TFenetreNews f;
  f.Lus = false;
  TInfosDynamiques::AfficheNewsStd(admin, false, QString(), {}, &f);
  EXPECT_EQ(f.HTML, "<HTML><STYLE>h1{} p{}</STYLE><BODY>msg t<BR><BR><HR>msg a</BODY></HTML>");
  TInfosDynamiques::AfficheNewsStd(prof, false, QString(), {}, &f);
  EXPECT_TRUE(f.HTML.contains("msg p") && f.HTML.contains("msg t") && !f.HTML.contains("msg a"));

  const QString hostile = "o'brien\"] | //user";
  f.Lus = true;
  f.Affichages = 0;
  TInfosDynamiques::AfficheNewsStd(prof, false, hostile, {}, &f);
  EXPECT_EQ(f.Affichages, 1);
  TInfosDynamiques::AfficheNewsStd(prof, false, hostile, {}, &f);
  EXPECT_EQ(f.Affichages, 1);  // all read by this login: nothing shown
  TInfosDynamiques::AfficheNewsStd(prof, true, hostile, {}, &f);
  EXPECT_EQ(f.Affichages, 2);  // forced
  TInfosDynamiques::AfficheNewsStd(prof, false, "autre", {}, &f);
  EXPECT_EQ(f.Affichages, 3);  // another login still has them
  TDocumentXML cache;
  ASSERT_TRUE(TInfosDynamiques::GetXMLCache(cache, true));
  EXPECT_EQ(ElementUtilisateur(cache, hostile).Texte(), "pt");
}

TEST_F(InfosDynamiquesTest, PriorityMessagesAreShownOncePerRunOrOncePerLogin) {
  Owned<TEtatInfosDynamiques> etat(Create<TEtatInfosDynamiques>());
  TypeLoginCrypte dupont, martin;
  EncoderLoginCrypte(dupont, "dupont");
  EncoderLoginCrypte(martin, "martin");
  etat->NotificationUtilisateurChange({}, dupont);
  QSet<int32_t> p2{2}, p13{1, 3};
  EXPECT_TRUE(etat->IlYaDesMessagesAAfficher(p2));
  EXPECT_TRUE(etat->IlYaDesMessagesAAfficher(p13));
  etat->MarquerLesMessagesPrioritairesVus({1, 2, 3});
  EXPECT_FALSE(etat->IlYaDesMessagesAAfficher(p2));
  EXPECT_FALSE(etat->IlYaDesMessagesAAfficher(p13));
  EXPECT_TRUE(p13.isEmpty());  // taken out of the caller's set
  etat->NotificationUtilisateurChange({}, martin);
  QSet<int32_t> p2b{2}, p1{1};
  EXPECT_TRUE(etat->IlYaDesMessagesAAfficher(p2b));   // another login sees them again
  EXPECT_FALSE(etat->IlYaDesMessagesAAfficher(p1));   // once per run, whoever is connected
}

TEST_F(InfosDynamiquesTest, TheStatusReadsTwoUnlessZeroToTwo) {
  QTemporaryDir registre;
  TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, registre.filePath("user.conf"));
  InitialiserRegistre("KVO", 16, 0, 10);
  const std::vector<std::pair<QString, int32_t>> cas = {{"", 2}, {"0", 0}, {"1", 1}, {"2", 2}, {"7", 2},
                                                        {"-1", 2}, {"abc", 2}};
  for (const auto& [valeur, attendu] : cas) {
    EcrireValeurSession("Infos Dynamiques", valeur);
    EXPECT_EQ(TInfosDynamiques::LireStatut(), attendu) << valeur.toStdString();
  }
  TInfosDynamiques::EcrireStatut(9);
  EXPECT_EQ(LireValeurSession("Infos Dynamiques"), "2");
  LibererRegistre();
  TAccesRegistre::DefinirFichier(TypeRacineRegistre::CurrentUser, QString());
}

TEST_F(InfosDynamiquesTest, SettingsComeFromTheMachineAndLinksOpenOnlyOverHttp) {
  QTemporaryDir registre;
  TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, registre.filePath("machine.conf"));
  QString erreur;
  TAccesRegistre::Ecrire(TypeRacineRegistre::LocalMachine, cCleParametresInfosDynamiques, "Adresse",
                         "https://infos.exemple.fr/soap", erreur);
  TAccesRegistre::Ecrire(TypeRacineRegistre::LocalMachine, cCleParametresInfosDynamiques, "MagicKey", cCle, erreur);
  const TParametresInfosDynamiques p = LireParametresInfosDynamiques();
  EXPECT_EQ(p.Adresse, "https://infos.exemple.fr/soap");
  EXPECT_TRUE(MagicKeyValide(p.MagicKey));
  EXPECT_FALSE(MagicKeyValide(cCle.left(31) + "-"));
  TAccesRegistre::DefinirFichier(TypeRacineRegistre::LocalMachine, QString());

  static QList<QUrl> ouverts;
  ouverts.clear();
  TOuvreurDocument avant = InstallerOuvreurDocument([](const QUrl& u) {
    ouverts << u;
    return true;
  });
  for (const char* refuse : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.fr", "ftp://x.fr/", ""})
    EXPECT_FALSE(OuvrirLienInfosDynamiques(refuse)) << refuse;
  EXPECT_TRUE(OuvrirLienInfosDynamiques("https://www.exemple.fr/tutoriel"));
  InstallerOuvreurDocument(avant);
  EXPECT_EQ(ouverts, QList<QUrl>{QUrl("https://www.exemple.fr/tutoriel")});
}

}  // namespace
}  // namespace kvo
