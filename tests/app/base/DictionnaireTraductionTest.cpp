#include "app/base/DictionnaireTraduction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include "ModulesLangueTest.h"
#include "app/base/ChainesRessources.h"
#include "app/base/EntiteSgml.h"
#include "app/base/ModulesRessources.h"
#include "core/objects/TableTraductions.h"
#include "core/objects/Trace.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Encoding.h"
#include "harness/MessageDe.h"

using namespace kvo;

namespace {

class DictionnaireTraduction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    FTraceur.reset(Create<TTraceurTexte>(QString()));
    FTable.reset(Create<TTableTraductions>());
  }
  void TearDown() override {
    AttacherModuleRessources(HandleModulePrincipal());
    // Back to the executable's own texts, as the start left them.
    TDictionnaire::Desinstaller();
    TDictionnaire::Installer();
  }
  QString Trace() {
    FTraceur->Stream()->SetPosition(0);
    return TEncodage::ANSI().Decoder(FTraceur->Stream()->ReadBytes(FTraceur->Stream()->Size()));
  }
  QString Texte(const QString& ACle) {
    const TypeTraduction* t = FTable->ChercherTraduction(ACle);
    return t ? t->Valeur : QStringLiteral("(absent)");
  }
  bool Changer(const QByteArray& AChaines) {
    const QString fichier = FDossier.filePath(QStringLiteral("m%1.rcc").arg(++FNumero));
    EXPECT_TRUE(EcrireModuleLangue(fichier, {{"CHAINES", AChaines}}));
    return TChangementDeLangue::ChargerModuleDeRessourcesFichier(fichier, nullptr);
  }

  QTemporaryDir FDossier;
  Owned<TTraceurTexte> FTraceur;
  Owned<TTableTraductions> FTable;
  int FNumero = 0;
};

TEST_F(DictionnaireTraduction, ChainesEntries) {
  TDictionnaire::ChargerChainesTexte(Chaines(
      "<chaine cle=\"EcranPriBases\">Bases</chaine>\r\n"
      "<chaine cle=\"EcranPriBases\">Seconde</chaine>\r\n"                 // the first wins
      "<chaine cle=\"Blanc \">avec blanc</chaine>\r\n"
      "<chaine cle=\"Lignes\">un\ndeux\rtrois\r\nquatre</chaine>\r\n"
      "<chaine cle=\"Entites\">&lt;b&gt; &amp; l&apos;&#233;t&#233; &quot;</chaine>\r\n"
      "<chaine cle=\"Cl&#233;\">clé codée</chaine>\r\n"
      "<chaine cle=\"Mauvaise\">&nbsp;</chaine>\r\n"                      // left out, traced
      "<chaine cle=\"Nul\">&#0;</chaine>\r\n"
      "<chaine cle=\"Apres\">lue</chaine>\r\n"),
      FTable.get(), FTraceur.get());
  EXPECT_EQ(Texte("ECRANPRIBASES"), "Bases");
  EXPECT_EQ(Texte("ecranpribases"), "Bases");
  EXPECT_EQ(Texte("Blanc"), "(absent)");  // a trailing blank is part of the key
  EXPECT_EQ(Texte("Blanc "), "avec blanc");
  EXPECT_EQ(Texte("Lignes"), "un\r\ndeux\r\ntrois\r\nquatre");
  EXPECT_EQ(Texte("Entites"), QString::fromUtf16(u"<b> & l'été \""));
  EXPECT_EQ(Texte(QString::fromUtf16(u"CLÉ")), QString::fromUtf16(u"clé codée"));
  EXPECT_EQ(Texte("Mauvaise"), "(absent)");
  EXPECT_EQ(Texte("Nul"), "(absent)");
  EXPECT_EQ(Texte("Apres"), "lue");
  EXPECT_TRUE(Trace().contains("Il y a des espaces en début ou en fin de la clé 'Blanc '")) << Trace().toStdString();
  EXPECT_TRUE(Trace().contains("Entrée ignorée 'Mauvaise' : L'entité '&nbsp;' est inconnue")) << Trace().toStdString();
}

TEST_F(DictionnaireTraduction, HostileChainesGiveATraceNeverACrash) {
  const QByteArray cas[] = {
      QByteArray("<chaine cle=\"A\">a</chaine><chaine cle=\"B\">non terminée"),
      QByteArray("<chaine cle=\"A\">a</chaine><chaine cle=\"B"),
      QByteArray("\xFF\xFE<chaine cle=\"A\">a\xC3</chaine>"),
      QByteArray(10000, '&'),
      QByteArray("cle=\"\">vide</chaine>"),
  };
  for (const QByteArray& c : cas) {
    Owned<TTableTraductions> t(Create<TTableTraductions>());
    TDictionnaire::ChargerChainesTexte(c, t.get(), FTraceur.get());
    EXPECT_LE(t->NombreArticles(), 1);
  }
  EXPECT_TRUE(Trace().contains("entrée non terminée"));
  EXPECT_TRUE(Trace().contains("texte UTF-8 incorrect"));
}

TEST_F(DictionnaireTraduction, ResourceStringListings) {
  TDictionnaire::ChargerChainesTexte(Chaines("<chaine cle=\"Unite_STraduite\">Traduite</chaine>"), FTable.get(), nullptr);
  const QString drc = QString::fromUtf16(
      u"/* listing */\r\n"
      u"#define Unite_SEchappee 65535\r\n"
      u"#define Unite_STraduite 65534\r\n"
      u"#define Unite_SVide 65533\r\n"
      u"#define Unite_SMauvaise 6x533\r\n"
      u"#define Unite_SAccent 65532\r\n"
      u"#define Unite_SAccent 65531\r\n"
      u"STRINGTABLE\r\nBEGIN\r\n"
      u"\tUnite_SEchappee,\t\"ligne\\r\\nsuite \\\"cité\\\" \\\\ fin\"\r\n"
      u"\tUnite_STraduite,\t\"Intégrée\"\r\n"
      u"\tUnite_SVide,\t\"\"\r\n"
      u"\tUnite_SAccent,\t\"Été\"\r\n"
      u"END\r\n");
  TDictionnaire::AnalyserDRC(FTable.get(), drc, true, 7, FTraceur.get());
  struct Cas {
    int32_t Id;
    const char16_t* Attendu;
  } cas[] = {
      {65535, u"ligne\r\nsuite \"cité\" \\ fin"},
      {65534, u"Traduite"},  // its name is a translated key: the translation answers
      {65533, u""},          // empty in the listing: no article
      {65531, u"Été"},       // a duplicate name takes the last identifier
      {65532, u""},
  };
  for (const Cas& c : cas) {
    const TypeTraduction* t = FTable->ChercherTraduction(c.Id, 7);
    EXPECT_EQ(t ? t->Valeur : QString(), QString::fromUtf16(c.Attendu)) << c.Id;
  }
  EXPECT_EQ(Texte("unite_straduite"), "Traduite");
  EXPECT_EQ(FTable->ChercherTraduction(65534, 8), nullptr);  // another module
  EXPECT_EQ(Texte("Unite_SMauvaise"), "(absent)");
  EXPECT_TRUE(Trace().contains("Chaîne de ressource dupliquée Unite_SAccent")) << Trace().toStdString();
  EXPECT_TRUE(Trace().contains("ligne #define incorrecte 'Unite_SMauvaise'"));
  EXPECT_TRUE(Trace().contains("Chaîne de ressource inconnue Unite_SEchappee, valeur 'ligne"));
  // Truncated listings stop quietly.
  for (const char* t : {"#define", "#define A 1", "#define A 12345\r\n\tA,\t\"sans fin", "\tA,\t\""})
    TDictionnaire::AnalyserDRC(FTable.get(), QString::fromLatin1(t), false, 9, nullptr);
  EXPECT_EQ(FTable->ChercherTraduction(12345, 9), nullptr);
}

TEST_F(DictionnaireTraduction, TheExecutablesListingIsRead) {
  ASSERT_TRUE(TDictionnaire::Instance());
  EXPECT_TRUE(ModuleDeRessourcesCharge());
  EXPECT_EQ(TraduireRessource(IdChaineRessource(TChaineRessource::JournalEvenements_SAntiVirus), HandleModulePrincipal()),
            "AntiVirus");
  EXPECT_EQ(TraduireCle("EntiteSgml_SEntiteInconnue"), "L'entité '%s' est inconnue");  // a name is a key too
  // Without the listing the check fails.
  InstallerTableTraductions(Create<TTableTraductions>());
  EXPECT_FALSE(ModuleDeRessourcesCharge());
}

TEST_F(DictionnaireTraduction, ALanguageChangeReplacesTheTexts) {
  ASSERT_TRUE(Changer(Chaines("<chaine cle=\"Bonjour\">Bonjour</chaine>"
                              "<chaine cle=\"EntiteSgml_SEntiteInconnue\">Entité inconnue : %s</chaine>")));
  EXPECT_EQ(TraduireCle("BONJOUR"), "Bonjour");
  EXPECT_TRUE(ModuleDeRessourcesCharge());  // the listing is read again with each language
  // A resource string translated by the language module.
  EXPECT_EQ(MessageDe([] { DecoderEntites("&x;", &EntitesXml(), false); }), QString::fromUtf16(u"Entité inconnue : &x;"));
  EXPECT_EQ(TraduireCleEncodee("Bonjour"), "Bonjour");
  EXPECT_EQ(TDictionnaire::Instance()->Module(), ModuleRessourcesPrincipal());

  // A module without texts is refused: the current texts stay.
  EXPECT_FALSE(Changer("<chaines></chaines>"));
  EXPECT_FALSE(Changer("pas de chaines"));
  EXPECT_EQ(TraduireCle("Bonjour"), "Bonjour");

  ASSERT_TRUE(Changer(Chaines("<chaine cle=\"Bonjour\">Buongiorno</chaine><chaine cle=\"Html\">a &lt; b</chaine>")));
  EXPECT_EQ(TraduireCle("bonjour"), "Buongiorno");
  EXPECT_EQ(TraduireCleEncodee("Html"), "a &lt; b");
  EXPECT_EQ(TraduireCleFormat("Inconnue", {}), "");
}

TEST_F(DictionnaireTraduction, LookupsFromEightThreadsDuringChanges) {
  ASSERT_TRUE(Changer(Chaines("<chaine cle=\"Langue\">un</chaine>")));
  std::atomic<bool> fin{false};
  std::atomic<int> incorrectes{0};
  std::atomic<long> lectures{0};
  std::vector<std::thread> fils;
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&] {
      while (!fin) {
        const QString t = TraduireCle("LANGUE");
        if (t != "un" && t != "deux") ++incorrectes;
        ++lectures;
      }
    });
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Changer(Chaines(i % 2 ? "<chaine cle=\"Langue\">un</chaine>" : "<chaine cle=\"Langue\">deux</chaine>")));
  fin = true;
  for (auto& f : fils) f.join();
  EXPECT_EQ(incorrectes, 0);
  EXPECT_GT(lectures, 8);
}

}  // namespace
