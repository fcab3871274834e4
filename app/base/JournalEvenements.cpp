#include "app/base/JournalEvenements.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>

#include "app/base/ApplicationVarnholt.h"
#include "app/base/ChainesRessources.h"
#include "app/base/OuvertureDocument.h"
#include "core/objects/Traduction.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {

const QString kFinDeLigne = QStringLiteral("\r\n");

// The application's per-user folders, or the user's own when no application
// object is registered (tools and tests).
QString RepertoireDonneesApplication() {
  try {
    if (TInstanceApplicationVarnholt::Instance()) return GetApplicationVarnholt()->RepertoireUserApplicationData();
  } catch (const std::exception&) {
  }
  return QDir::homePath() + u'/';
}

QString RepertoireTemporaireApplication() {
  try {
    if (TInstanceApplicationVarnholt::Instance()) return GetApplicationVarnholt()->RepertoireUserTemp();
  } catch (const std::exception&) {
  }
  return QDir::tempPath() + u'/';
}

QString Joindre(const QString& ADossier, const QString& ANom) {
  QString d = ADossier;
  if (!d.isEmpty() && !d.endsWith(u'/')) d += u'/';
  return d + ANom;
}

// Writes everything or nothing useful: a short write (full disk) is given up.
bool EcrireTout(int ADescripteur, const QByteArray& AOctets) {
  qsizetype fait = 0;
  while (fait < AOctets.size()) {
    const ssize_t n = ::write(ADescripteur, AOctets.constData() + fait, size_t(AOctets.size() - fait));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += n;
  }
  return true;
}

void EcrireSyslog(int APriorite, const QString& AMessage) {
  // The text is an argument, never the format.
  ::syslog(LOG_USER | APriorite, "%s", AMessage.toUtf8().constData());
}

std::atomic<TJournalEvenementsWindows::TEcrivainSysteme> gEcrivain{nullptr};

// The time a backup's name gives ("Backup_dd_mm_yy__hh_mm_ss_zzz.log"); an
// invalid date for another name.
QDateTime DateDeSauvegarde(const QString& ANom, const QString& APrefixe) {
  static const QRegularExpression modele(
      QStringLiteral("^_(\\d\\d)_(\\d\\d)_(\\d\\d)__(\\d\\d)_(\\d\\d)_(\\d\\d)_(\\d{3})\\."));
  const QRegularExpressionMatch m = modele.match(QStringView(ANom).mid(APrefixe.size()));
  if (!m.hasMatch()) return {};
  const QDate date(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  const QTime heure(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt());
  return QDateTime(date, heure);
}

const char* const kEntete = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Journal</title>
<style>
body { font-family: Verdana, Arial, sans-serif; font-size: 10pt; }
table { border-collapse: collapse; }
th { background: #D8D8D8; text-align: left; padding: 2px 6px; }
td { padding: 2px 6px; vertical-align: top; white-space: pre-wrap; }
.titre { font-weight: bold; margin: 8px 0; }
</style>
<script type="text/javascript">
var Evenements = [];
function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  var d = AStringDate.split("/"), t = AStringTime.split(":");
  var cle = [+d[2], +d[1], +d[0], +t[0], +t[1], +t[2], +t[3]];
  Evenements.push({ p: AProcessID, c: ACategorie, r: APriorite, i: AInfos, d: ADetail,
                    sd: AStringDate, st: AStringTime, cle: cle, n: Evenements.length });
}
function Comparer (a, b) {
  for (var k = 0; k < 7; k++) if (a.cle[k] != b.cle[k]) return b.cle[k] - a.cle[k];
  return a.n - b.n;
}
function Texte (s) { return document.createTextNode(s); }
function Liste (id, champ) {
  var vus = {}, l = document.getElementById(id);
  l.appendChild(new Option("", ""));
  for (var k = 0; k < Evenements.length; k++) {
    var v = Evenements[k][champ];
    if (!vus.hasOwnProperty(v)) { vus[v] = 1; l.appendChild(new Option(v, v)); }
  }
}
function Borne (prefixe) {
  var champs = ["Mois", "Jour", "Heure", "Minute"], r = [], vide = true;
  for (var k = 0; k < 4; k++) {
    var v = document.getElementById(prefixe + champs[k]).value;
    if (v !== "") vide = false;
    r.push(v === "" ? (prefixe == "Debut" ? 0 : 99) : +v);
  }
  return vide ? null : r;
}
function Position (e) { return [e.cle[1], e.cle[2], e.cle[3], e.cle[4]]; }
function Avant (a, b) { for (var k = 0; k < 4; k++) if (a[k] != b[k]) return a[k] < b[k]; return false; }
function Afficher () {
  var p = document.getElementById("FiltreProcess").value, c = document.getElementById("FiltreCategorie").value,
      r = document.getElementById("FiltrePriorite").value, debut = Borne("Debut"), fin = Borne("Fin");
  var corps = document.getElementById("Corps");
  while (corps.firstChild) corps.removeChild(corps.firstChild);
  var couleur = "#F3F3F3", precedente = null;
  for (var k = 0; k < Evenements.length; k++) {
    var e = Evenements[k], pos = Position(e);
    if ((p !== "" && e.p !== p) || (c !== "" && e.c !== c) || (r !== "" && e.r !== r)) continue;
    if ((debut && Avant(pos, debut)) || (fin && Avant(fin, pos))) continue;
    var cle = e.cle.join(",");
    if (cle !== precedente) { couleur = couleur == "#FFFFFF" ? "#F3F3F3" : "#FFFFFF"; precedente = cle; }
    var ligne = document.createElement("tr");
    ligne.style.background = couleur;
    var valeurs = [e.p, e.c, e.r, e.i, e.d, e.sd, e.st];
    for (var v = 0; v < valeurs.length; v++) {
      var cellule = document.createElement("td");
      cellule.appendChild(Texte(valeurs[v]));
      ligne.appendChild(cellule);
    }
    corps.appendChild(ligne);
  }
}
function Initialisation () {
  Evenements.sort(Comparer);
  Liste("FiltreProcess", "p"); Liste("FiltreCategorie", "c"); Liste("FiltrePriorite", "r");
  document.getElementById("Filtres").style.display = "";
  Afficher();
}
</script>
</head>
<body onload="Initialisation ()">
<noscript> Pour afficher le journal d'évènements vous devez activer le Javascript.</noscript>
<div id="Filtres" style="display:none">
<div class="titre">Choisissez les filtres à appliquer sur les évènements du journal :</div>
ProcessID <select id="FiltreProcess"></select>
Catégorie <select id="FiltreCategorie"></select>
Priorité <select id="FiltrePriorite"></select><br>
Du jour <input id="DebutJour" size="2"> mois <input id="DebutMois" size="2">
à <input id="DebutHeure" size="2"> h <input id="DebutMinute" size="2">
au jour <input id="FinJour" size="2"> mois <input id="FinMois" size="2">
à <input id="FinHeure" size="2"> h <input id="FinMinute" size="2">
<button type="button" onclick="Afficher ()">Valider</button>
<div class="titre">Liste des évènements correspondants aux filtres appliqués :</div>
<table><thead><tr><th>ProcessID</th><th>Catégorie</th><th>Priorité</th><th>Description</th><th>Detail</th><th>Date</th><th>Heure</th></tr></thead>
<tbody id="Corps"></tbody></table>
</div>
)HTML";

}  // namespace

// --- TJournalEvenementsHTML

TJournalEvenementsHTML::TJournalEvenementsHTML(const QString& ARepertoireSource, const QString& ASousRepertoire,
                                               const QString& ANomJournal)
    : TObjetInterfacable(true), FCategories(Create<TAssociationStringObject>(true, false)) {
  const QString source = ARepertoireSource.isEmpty() ? RepertoireDonneesApplication() : ARepertoireSource;
  FRepertoireSource = Joindre(source, ASousRepertoire.isEmpty() ? QStringLiteral("JournalEvenements") : ASousRepertoire);
  FNomJournal = ANomJournal.isEmpty() ? QStringLiteral("Journal") : ANomJournal;
  FRepertoireTemp = RepertoireTemporaireApplication();
  DeclarerCategorie(QStringLiteral("Interne"), QStringLiteral("Interne"), 1, 1, true, QStringLiteral("Interne"));
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() { Fermer(); }

QString TJournalEvenementsHTML::NomFichier() { return Joindre(FRepertoireSource, FNomJournal + FExtension); }

TCategorie* TJournalEvenementsHTML::Categorie(const QString& AIdent) const {
  return static_cast<TCategorie*>(FCategories->GetValeur(AIdent));
}

void TJournalEvenementsHTML::DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                                               uint32_t ANiveauActivationMax, bool AObligatoire,
                                               const QString& ADescription) {
  TCategorie* c = Create<TCategorie>();
  c->FIdent = AIdent;
  c->FNom = ANom;
  c->FDescription = ADescription;
  c->FObligatoire = AObligatoire;
  c->FNiveauActivation = ANiveauActivation;
  c->FNiveauActivationMax = ANiveauActivationMax;
  FCategories->SetValeur(AIdent, c);  // frees a category declared before under the same identifier
}

void TJournalEvenementsHTML::ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) {
  if (TCategorie* c = Categorie(ACategorie)) c->FNiveauActivation = ANiveau;
}

QString TJournalEvenementsHTML::ChaineJavaScript(const QString& ATexte) {
  QString r;
  r.reserve(ATexte.size() + 8);
  for (QChar c : ATexte) {
    switch (c.unicode()) {
      case u'\\': r += QStringLiteral("\\\\"); break;
      case u'"': r += QStringLiteral("\\\""); break;
      case u'\'': r += QStringLiteral("\\'"); break;
      case u'\r': r += QStringLiteral("\\r"); break;
      case u'\n': r += QStringLiteral("\\n"); break;
      case u'\t': r += QStringLiteral("\\t"); break;
      case u'<': r += QStringLiteral("\\u003C"); break;
      case 0x2028: r += QStringLiteral("\\u2028"); break;
      case 0x2029: r += QStringLiteral("\\u2029"); break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
          r += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0')).toUpper().replace(u'U', u'u');
        else
          r += c;
    }
  }
  return r;
}

QString TJournalEvenementsHTML::LigneEvenement(int64_t AProcessId, const QString& ACategorie,
                                               const QString& APriorite, const QString& ADescription,
                                               const QString& ADetail, const QString& ADate, const QString& AHeure) {
  const QString champs[] = {QString::number(AProcessId), ACategorie, APriorite, ADescription, ADetail, ADate, AHeure};
  QString r = QStringLiteral("<SCRIPT>AjouterEvenement (\"");
  for (std::size_t i = 0; i < std::size(champs); ++i) {
    if (i > 0) r += QStringLiteral("\", \"");
    r += ChaineJavaScript(champs[i]);
  }
  return r + QStringLiteral("\");</SCRIPT>");
}

QByteArray TJournalEvenementsHTML::EnteteVisionneuse() {
  return QByteArray("\xEF\xBB\xBF") + QByteArray(kEntete).replace("\n", "\r\n");
}

void TJournalEvenementsHTML::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
}

bool TJournalEvenementsHTML::EcrireTexte(const QByteArray& AOctets) {
  if (FDescripteur < 0) {
    FDescripteur = ::open(QFile::encodeName(NomFichier()).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (FDescripteur < 0) return false;
  }
  return EcrireTout(FDescripteur, AOctets);
}

bool TJournalEvenementsHTML::PreparerFichier() {
  if (!QDir().mkpath(FRepertoireSource)) return false;
  const QByteArray nom = QFile::encodeName(NomFichier());
  // O_EXCL: of two processes starting the journal, one writes the header.
  const int d = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0644);
  if (d >= 0) {
    const bool ok = EcrireTout(d, EnteteVisionneuse());
    ::close(d);
    return ok;
  }
  return errno == EEXIST;
}

void TJournalEvenementsHTML::EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                                             const QString& ADetail, const QString& ADescription) {
  try {
    TCategorie* c = Categorie(ACategorie);
    if (!c || c->FNiveauActivation < ANiveau) return;
    if (!PreparerFichier()) return;
    const int64_t pid = ::getpid();
    const TDateTime maintenant = Now();
    const QString heure = FormatDateTime(QStringLiteral("hh:mm:ss:z"), maintenant);
    const QString date = FormatDateTime(QStringLiteral("ddddd"), maintenant);
    struct stat s {};
    const bool tailleConnue = FDescripteur >= 0 ? ::fstat(FDescripteur, &s) == 0
                                                : ::stat(QFile::encodeName(NomFichier()).constData(), &s) == 0;
    if (tailleConnue && s.st_size > int64_t(FTailleMax)) Tourner(pid, date, heure);
    EcrireTexte((LigneEvenement(pid, c->FNom, APriorite, ADescription, ADetail, date, heure) + kFinDeLigne).toUtf8());
  } catch (...) {
    // A journal never stops its caller.
  }
}

void TJournalEvenementsHTML::Tourner(int64_t AProcessId, const QString& ADate, const QString& AHeure) {
  Fermer();
  const QString sauvegarde = Joindre(
      FRepertoireSource,
      FPrefixeBackUp + u'_' + FormatDateTime(QStringLiteral("dd_mm_yy__hh_mm_ss_zzz"), Now()) + QStringLiteral(".log"));
  // A rename replaces a backup of the same name and never leaves half a copy.
  if (::rename(QFile::encodeName(NomFichier()).constData(), QFile::encodeName(sauvegarde).constData()) != 0) return;
  if (!PreparerFichier()) return;
  TCategorie* interne = Categorie(QStringLiteral("Interne"));
  EcrireTexte((LigneEvenement(AProcessId, interne ? interne->FNom : QStringLiteral("Interne"),
                              TraduireCle(QStringLiteral("Informations")), QStringLiteral("Taille maximale atteinte"),
                              QStringLiteral("Sauvegarde dans le fichier : ") + sauvegarde, ADate, AHeure) +
               kFinDeLigne)
                  .toUtf8());
  SupprimerPlusAncienneSauvegarde();
}

void TJournalEvenementsHTML::SupprimerPlusAncienneSauvegarde() {
  const QFileInfoList fichiers = QDir(FRepertoireSource).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  QFileInfo plusAncienne;
  QDateTime datePlusAncienne;
  int nombre = 0;
  for (const QFileInfo& f : fichiers) {
    if (!f.fileName().startsWith(FPrefixeBackUp, Qt::CaseSensitive)) continue;
    ++nombre;
    // The time in the name: copies and restores change the file's own times.
    QDateTime d = DateDeSauvegarde(f.fileName(), FPrefixeBackUp);
    if (!d.isValid()) d = f.lastModified();
    if (!datePlusAncienne.isValid() || d < datePlusAncienne) {
      datePlusAncienne = d;
      plusAncienne = f;
    }
  }
  if (nombre > FMaxSauvegardes && plusAncienne.exists()) QFile::remove(plusAncienne.absoluteFilePath());
}

void TJournalEvenementsHTML::Afficher() {
  try {
    if (!PreparerFichier()) return;
    QDir().mkpath(FRepertoireTemp);
    const QString copie = Joindre(FRepertoireTemp, FNomJournal + QStringLiteral(".html"));
    QFile::remove(copie);
    if (QFile::copy(NomFichier(), copie)) OuvrirDocument(QUrl::fromLocalFile(copie));
  } catch (...) {
  }
}

// --- TJournalEvenementsWindows

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : TObjetInterfacable(true), F_Categories_IDJEW(Create<TAssociationStringCardinal>(0u, false)) {
  const TChaineRessource chaines[] = {
      TChaineRessource::JournalEvenements_SDivers,     TChaineRessource::JournalEvenements_SBase,
      TChaineRessource::JournalEvenements_SArchivage,  TChaineRessource::JournalEvenements_SSauvegarde,
      TChaineRessource::JournalEvenements_SAnalyse,    TChaineRessource::JournalEvenements_STacheDeFond,
      TChaineRessource::JournalEvenements_SAntiVirus,  TChaineRessource::JournalEvenements_SExport,
  };
  for (TChaineRessource c : chaines) F_Categories_IDJEW->SetValeur(ChaineRessource(c), ++FNombreCat);
  const QFileInfo exe(QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString());
  FNomSource = exe.completeBaseName() + u' ';
}

TJournalEvenementsWindows::TEcrivainSysteme TJournalEvenementsWindows::InstallerEcrivain(TEcrivainSysteme AEcrivain) {
  return gEcrivain.exchange(AEcrivain);
}

void TJournalEvenementsWindows::DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t, uint32_t, bool,
                                                  const QString&) {
  // Keyed by the identifier, the key writers give.
  if (!ANom.isEmpty() && F_Categories_IDJEW->GetValeur(AIdent) == 0) F_Categories_IDJEW->SetValeur(AIdent, ++FNombreCat);
}

void TJournalEvenementsWindows::EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t,
                                                const QString& ADetail, const QString& ADescription) {
  try {
    int priorite = LOG_ERR;
    if (APriorite == TraduireCle(QStringLiteral("Anomalie"))) priorite = LOG_ERR;
    else if (APriorite == TraduireCle(QStringLiteral("EchecSecurite"))) priorite = LOG_WARNING;
    else if (APriorite == TraduireCle(QStringLiteral("SuccesSecurite"))) priorite = LOG_NOTICE;
    else if (APriorite == TraduireCle(QStringLiteral("Avertissement"))) priorite = LOG_WARNING;
    else if (APriorite == TraduireCle(QStringLiteral("Informations"))) priorite = LOG_INFO;
    const QString message = Format(QStringLiteral("%s[%u] "), {FNomSource, NumeroCategorie(ACategorie)}) +
                            ACategorie + kFinDeLigne + ADescription + kFinDeLigne + ADetail + kFinDeLigne;
    TEcrivainSysteme e = gEcrivain.load();
    (e ? e : &EcrireSyslog)(priorite, message);
  } catch (...) {
  }
}

// --- TJournaux

TJournaux::TJournaux(const QString& ARepertoireSource) : TObjetInterfacable(true), FRepertoireSource(ARepertoireSource) {}

void TJournaux::CreerJournaux() {
  FListeJournalEvenement[0] = IPtr<IJournalEvenements>(Create<TJournalEvenementsHTML>(FRepertoireSource));
  FListeJournalEvenement[1] = IPtr<IJournalEvenements>(Create<TJournalEvenementsWindows>());
}

void TJournaux::EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                                const QString& ADetail, const QString& ADescription) {
  for (int i = 0; i < 2; ++i)
    if (FListeJournalEvenement[i] && FActivation[i])
      FListeJournalEvenement[i]->EcrireEvenement(ACategorie, APriorite, ANiveau, ADetail, ADescription);
}

void TJournaux::DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                                  uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) {
  for (auto& j : FListeJournalEvenement)
    if (j) j->DeclarerCategorie(AIdent, ANom, ANiveauActivation, ANiveauActivationMax, AObligatoire, ADescription);
}

void TJournaux::ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) {
  for (auto& j : FListeJournalEvenement)
    if (j) j->ModifierNiveauActivation(ACategorie, ANiveau);
}

void TJournaux::ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) { FActivation[int(AGenre)] = AActif; }

IPtr<IJournalEvenements> TJournaux::AccederJournal(TypeGenreJournalEvenement AGenre) {
  return FListeJournalEvenement[int(AGenre)];
}

QString TJournaux::NomFichierJournal(TypeGenreJournalEvenement AGenre) {
  if (IPtr<IJournalEvenementsFichier> f = Supports<IJournalEvenementsFichier>(FListeJournalEvenement[int(AGenre)]))
    return f->NomFichier();
  return {};
}

void TJournaux::AfficherJournal(TypeGenreJournalEvenement AGenre) {
  if (FListeJournalEvenement[int(AGenre)]) FListeJournalEvenement[int(AGenre)]->Afficher();
}

}  // namespace kvo
