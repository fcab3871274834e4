#include "app/base/JournalEvenements.h"

#include <gtest/gtest.h>
#include <syslog.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "app/base/OuvertureDocument.h"
#include "core/objects/Traduction.h"
#include "core/rtl/DateTime.h"

using namespace kvo;

namespace {

struct TLigneSysteme {
  int Priorite;
  QString Message;
};
std::vector<TLigneSysteme> gSysteme;
void Enregistrer(int APriorite, const QString& AMessage) { gSysteme.push_back({APriorite, AMessage}); }

std::vector<QUrl> gOuverts;
bool Ouvrir(const QUrl& AUrl) {
  gOuverts.push_back(AUrl);
  return true;
}

// The fields of an event line, read the way the viewer's script reads them.
QStringList LireLigne(const QString& ALigne) {
  QStringList champs;
  const QString debut = QStringLiteral("<SCRIPT>AjouterEvenement (");
  if (!ALigne.startsWith(debut) || !ALigne.endsWith(QStringLiteral(");</SCRIPT>"))) return champs;
  qsizetype i = debut.size();
  while (i < ALigne.size() && ALigne[i] == u'"') {
    QString v;
    for (++i; i < ALigne.size() && ALigne[i] != u'"'; ++i) {
      if (ALigne[i] != u'\\') {
        v += ALigne[i];
        continue;
      }
      const QChar c = ALigne[++i];
      if (c == u'n') v += u'\n';
      else if (c == u'r') v += u'\r';
      else if (c == u't') v += u'\t';
      else if (c == u'u') {
        v += QChar(ALigne.mid(i + 1, 4).toUShort(nullptr, 16));
        i += 4;
      } else v += c;
    }
    champs << v;
    i += 1;
    if (ALigne.mid(i, 2) == QStringLiteral(", ")) i += 2;
  }
  return champs;
}

class JournalEvenements : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.isValid());
    gSysteme.clear();
    FEcrivain = TJournalEvenementsWindows::InstallerEcrivain(&Enregistrer);
    for (const char* cle : {"Anomalie", "Avertissement", "Informations", "EchecSecurite", "SuccesSecurite"})
      DefinirTraduction(cle, QString::fromLatin1(cle) + QStringLiteral(" (texte)"));
  }
  void TearDown() override {
    TJournalEvenementsWindows::InstallerEcrivain(FEcrivain);
    for (const char* cle : {"Anomalie", "Avertissement", "Informations", "EchecSecurite", "SuccesSecurite"})
      DefinirTraduction(cle, QString());
  }
  IPtr<TJournaux> Journaux() {
    IPtr<TJournaux> j(Create<TJournaux>(FDossier.path()));
    j->CreerJournaux();
    j->DeclarerCategorie("Sauvegarde", "Sauvegarde", 1, 1, false, "Erreurs survenues lors de la sauvegarde");
    return j;
  }
  QString NomJournal() const { return FDossier.filePath("JournalEvenements/Journal.log"); }
  QStringList Lignes(const QString& AFichier) {
    QFile f(AFichier);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
  }
  QStringList Evenements(const QString& AFichier) { return Lignes(AFichier).filter(QRegularExpression("^<SCRIPT>")); }

  QTemporaryDir FDossier;
  TJournalEvenementsWindows::TEcrivainSysteme FEcrivain = nullptr;
};

TEST_F(JournalEvenements, EveryFieldReadsBackUnchanged) {
  THorlogeFigee horloge(EncodeDate(2011, 9, 5) + EncodeTime(8, 3, 4, 7));
  IPtr<TJournaux> j = Journaux();
  const QString description = QString::fromUtf16(u"Il a dit \"non\", l'a écrit\r\nà C:\\x</SCRIPT><b>\u2028fin\nlf");
  const QString detail = QStringLiteral("</script>alert(1)<!--\t'\\'");
  j->EcrireEvenement("Sauvegarde", "Anomalie (texte)", 1, detail, description);

  const QStringList lignes = Lignes(NomJournal());
  ASSERT_FALSE(lignes.isEmpty());
  QFile brut(NomJournal());
  ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
  EXPECT_TRUE(brut.readAll().startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));  // the header, with its byte-order mark
  EXPECT_TRUE(lignes.join("\n").contains("<body onload=\"Initialisation ()\">"));
  const QStringList evenements = Evenements(NomJournal());
  ASSERT_EQ(evenements.size(), 1);  // one line, whatever the texts hold
  const QString ligne = evenements[0];
  EXPECT_EQ(ligne.count("<"), 2) << ligne.toStdString();  // only the script element's own tags
  EXPECT_FALSE(ligne.contains(QChar(0x2028)));
  const QStringList champs = LireLigne(ligne);
  ASSERT_EQ(champs.size(), 7) << ligne.toStdString();
  EXPECT_EQ(champs[0], QString::number(::getpid()));
  EXPECT_EQ(champs[1], "Sauvegarde");
  EXPECT_EQ(champs[2], "Anomalie (texte)");
  EXPECT_EQ(champs[3], description);
  EXPECT_EQ(champs[4], detail);
  EXPECT_EQ(champs[5], "05/09/2011");
  EXPECT_EQ(champs[6], "08:03:04:7");
  EXPECT_EQ(j->NomFichierJournal(TypeGenreJournalEvenement::GJE_HTML), NomJournal());
  EXPECT_EQ(j->NomFichierJournal(TypeGenreJournalEvenement::GJE_Windows), "");
}

TEST_F(JournalEvenements, LevelsCategoriesAndTheSystemJournal) {
  IPtr<TJournaux> j = Journaux();
  j->EcrireEvenement("Sauvegarde", "", 2, "d", "niveau 2");             // above the category's level
  j->EcrireEvenement("Inconnue", "Informations (texte)", 1, "d", "x");  // never declared
  EXPECT_TRUE(Evenements(NomJournal()).isEmpty());
  j->ModifierNiveauActivation("Sauvegarde", 2);
  j->EcrireEvenement("Sauvegarde", "Avertissement (texte)", 2, "d", "niveau 2 admis");
  EXPECT_EQ(Evenements(NomJournal()).size(), 1);

  // The system journal takes every event, whatever its level.
  ASSERT_EQ(gSysteme.size(), 3u);
  EXPECT_EQ(gSysteme[0].Priorite, LOG_ERR);  // empty priority: an error
  EXPECT_TRUE(gSysteme[0].Message.contains("Sauvegarde\r\nniveau 2\r\nd\r\n")) << gSysteme[0].Message.toStdString();
  EXPECT_TRUE(gSysteme[0].Message.contains("[4] "));  // "Sauvegarde" is category 4
  EXPECT_EQ(gSysteme[1].Priorite, LOG_INFO);
  EXPECT_EQ(gSysteme[2].Priorite, LOG_WARNING);
  struct Cas {
    const char* Priorite;
    int Attendu;
  } cas[] = {{"Anomalie (texte)", LOG_ERR}, {"EchecSecurite (texte)", LOG_WARNING},
             {"SuccesSecurite (texte)", LOG_NOTICE}, {"autre", LOG_ERR}};
  for (const Cas& c : cas) {
    gSysteme.clear();
    j->EcrireEvenement("Sauvegarde", c.Priorite, 1, "", "");
    ASSERT_EQ(gSysteme.size(), 1u);
    EXPECT_EQ(gSysteme[0].Priorite, c.Attendu) << c.Priorite;
  }

  // A switched-off journal is left out.
  gSysteme.clear();
  j->ActiverJournal(TypeGenreJournalEvenement::GJE_Windows, false);
  j->EcrireEvenement("Sauvegarde", "", 1, "", "");
  EXPECT_TRUE(gSysteme.empty());
  EXPECT_EQ(Evenements(NomJournal()).size(), 1 + 4 + 1);
}

TEST_F(JournalEvenements, CategoriesOfTheSystemJournalAreNumbered) {
  IPtr<TJournalEvenementsWindows> w(Create<TJournalEvenementsWindows>());
  EXPECT_EQ(w->NumeroCategorie("Divers"), 1u);
  EXPECT_EQ(w->NumeroCategorie("Export"), 8u);
  w->DeclarerCategorie("Application", "Application", 1, 1, false, "");
  w->DeclarerCategorie("Base", "Compactage base", 1, 1, false, "");  // already known
  w->DeclarerCategorie("Vide", "", 1, 1, false, "");                 // no name: not numbered
  EXPECT_EQ(w->NumeroCategorie("Application"), 9u);
  EXPECT_EQ(w->NumeroCategorie("Base"), 2u);
  EXPECT_EQ(w->NumeroCategorie("Vide"), 0u);
}

TEST_F(JournalEvenements, RotationPastTheMaximumSize) {
  THorlogeFigee horloge(EncodeDate(2026, 3, 1) + EncodeTime(10, 20, 30, 456));
  IPtr<TJournaux> j = Journaux();
  ASSERT_TRUE(QDir().mkpath(FDossier.filePath("JournalEvenements")));
  const QString dossier = FDossier.filePath("JournalEvenements");
  {
    QFile f(NomJournal());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TJournalEvenementsHTML::EnteteVisionneuse());
    f.write(QByteArray(1000001, 'x'));  // just past the maximum
  }
  // Ten backups already; the oldest by the time in its name is not the oldest file.
  for (int i = 0; i < 10; ++i) {
    const QString nom = dossier + QStringLiteral("/Backup_01_01_%1__00_00_00_000.log").arg(15 + i);
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien");
    f.close();
    f.setFileTime(QDateTime::currentDateTime().addDays(-100 + (i == 0 ? 99 : i)), QFileDevice::FileModificationTime);
  }
  QFile(dossier + "/backup_minuscule.log").open(QIODevice::WriteOnly);  // not counted: case-sensitive prefix

  j->EcrireEvenement("Sauvegarde", "", 1, "détail", "après la rotation");

  const QString sauvegarde = dossier + "/Backup_01_03_26__10_20_30_456.log";
  ASSERT_TRUE(QFileInfo::exists(sauvegarde));
  EXPECT_GT(QFileInfo(sauvegarde).size(), 1000000);
  EXPECT_FALSE(QFileInfo::exists(dossier + "/Backup_01_01_15__00_00_00_000.log"));  // the oldest by name went
  EXPECT_TRUE(QFileInfo::exists(dossier + "/Backup_01_01_16__00_00_00_000.log"));
  EXPECT_EQ(QDir(dossier).entryList({"Backup*"}, QDir::Files | QDir::CaseSensitive).size(), 10);

  const QStringList evenements = Evenements(NomJournal());
  ASSERT_EQ(evenements.size(), 2);
  const QStringList interne = LireLigne(evenements[0]);
  ASSERT_EQ(interne.size(), 7);
  EXPECT_EQ(interne[1], "Interne");
  EXPECT_EQ(interne[2], "Informations (texte)");
  EXPECT_EQ(interne[3], "Taille maximale atteinte");
  EXPECT_EQ(interne[4], "Sauvegarde dans le fichier : " + sauvegarde);
  EXPECT_EQ(LireLigne(evenements[1])[3], "après la rotation");
  EXPECT_LT(QFileInfo(NomJournal()).size(), 20000);
}

TEST_F(JournalEvenements, FailuresRaiseNothing) {
  // The journal's folder would be below a plain file: it cannot be made.
  QFile bouchon(FDossier.filePath("fichier"));
  ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
  bouchon.close();
  IPtr<TJournalEvenementsHTML> h(Create<TJournalEvenementsHTML>(FDossier.filePath("fichier")));
  h->EcrireEvenement("Interne", "", 1, "d", "x");
  h->Afficher();
  EXPECT_FALSE(QFileInfo::exists(h->NomFichier()));

  // A full disk: the line is lost, nothing else.
  if (QFileInfo::exists("/dev/full")) {
    IPtr<TJournalEvenementsHTML> plein(Create<TJournalEvenementsHTML>("/dev", ".", "full"));
    plein->FExtension = QString();
    plein->EcrireEvenement("Interne", "", 1, "d", "x");
  }
}

TEST_F(JournalEvenements, ShowingGoesThroughTheDocumentOpener) {
  TOuvreurDocument avant = InstallerOuvreurDocument(&Ouvrir);
  gOuverts.clear();
  IPtr<TJournaux> j = Journaux();
  j->AfficherJournal(TypeGenreJournalEvenement::GJE_HTML);
  ASSERT_EQ(gOuverts.size(), 1u);
  EXPECT_TRUE(gOuverts[0].isLocalFile());
  EXPECT_TRUE(gOuverts[0].toLocalFile().endsWith("/Journal.html"));
  // Only file, http, https and mailto are handed to the opener.
  for (const char* url : {"javascript:alert(1)", "ftp://h/x", "smb://h/x", ""}) EXPECT_FALSE(OuvrirDocument(QUrl(url)));
  for (const char* url : {"https://h/x", "http://h/x", "mailto:a@b.fr", "file:///tmp/x"})
    EXPECT_TRUE(OuvrirDocument(QUrl(url))) << url;
  InstallerOuvreurDocument(avant);
  EXPECT_FALSE(OuvrirDocument(QUrl("https://h/x")));  // no opener: nothing opened
}

}  // namespace
