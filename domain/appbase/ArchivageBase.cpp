#include "domain/appbase/ArchivageBase.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "app/base/ApplicationClientServeur.h"
#include "app/base/DialoguesUtilisateur.h"
#include "app/base/OptionsKVO.h"
#include "app/base/VHFile.h"
#include "app/base/VHPath.h"
#include "app/users/GestionUtilisateurConnecte.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/persistence/ListeNetBases.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "data/objects/BaseXiKVO.h"
#include "data/params/ParametresTachesAuto.h"
#include "domain/appbase/I_FenetrePrincipaleBase.h"
#include "domain/appbase/SauvegardeBase.h"
#include "domain/facades/ServiceKVO_ParametresTachesAuto.h"

namespace kvo {

namespace {

const QString cCategorie = QStringLiteral("Archivage");
const QString cExtension = QStringLiteral(".arch");
constexpr int cLongueurDate = 15;  // "_ddmmyyyy_hhhnn"
const QString cTitreProbleme = QStringLiteral("Problème lors de l'archivage automatique");

void Journaliser(const QString& ADetail, const QString& ADescription) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(cCategorie, QString(), 1, ADetail, ADescription);
}

bool EnService() {
  TApplicationVarnholt* a = TInstanceApplicationVarnholt::Instance();
  return a && a->GetEstLanceCommeServiceNT();
}

bool Chiffre(QChar C, char AMin = '0', char AMax = '9') { return C >= QLatin1Char(AMin) && C <= QLatin1Char(AMax); }
int Nombre(const QString& S, int ADebut, int ALongueur) {
  int n = 0;
  for (int i = ADebut; i < ADebut + ALongueur; ++i) n = n * 10 + (S[i].unicode() - '0');
  return n;
}

// The real folder at that path, a link being none.
bool EstVraiDossier(const QFileInfo& AInfo) { return !AInfo.isSymLink() && AInfo.isDir(); }

QString SansExtension(const QString& ANomFichier) { return QFileInfo(ANomFichier).completeBaseName(); }

}  // namespace

// --- archive names

QString NomArchive(const QString& ANomFichierBase, TDateTime AMoment) {
  int annee, mois, jour, heure, minute, seconde, milli;
  DecodeDate(AMoment, annee, mois, jour);
  DecodeTime(AMoment, heure, minute, seconde, milli);
  return Format(QStringLiteral("%0:s_%1:.2d%2:.2d%3:.4d_%4:.2d%5:s%6:.2d%7:s"),
                {SansExtension(QFileInfo(ANomFichierBase).fileName()), jour, mois, annee, heure, QStringLiteral("h"),
                 minute, cExtension});
}

bool AnalyserNomArchive(const QString& ANomFichier, QString& ANomBase, TDateTime& ADate) {
  if (!ANomFichier.endsWith(cExtension, Qt::CaseInsensitive)) return false;
  const int longueur = ANomFichier.size() - cExtension.size();
  if (longueur < cLongueurDate + 1) return false;
  const int d = longueur - cLongueurDate;
  const QString& s = ANomFichier;
  // "_[0-3][0-9][0-1][0-9][1-9][0-9][0-9][0-9]_[0-2][0-9]h[0-5][0-9]"
  if (s[d] != QLatin1Char('_') || !Chiffre(s[d + 1], '0', '3') || !Chiffre(s[d + 2]) || !Chiffre(s[d + 3], '0', '1') ||
      !Chiffre(s[d + 4]) || !Chiffre(s[d + 5], '1', '9') || !Chiffre(s[d + 6]) || !Chiffre(s[d + 7]) ||
      !Chiffre(s[d + 8]) || s[d + 9] != QLatin1Char('_') || !Chiffre(s[d + 10], '0', '2') || !Chiffre(s[d + 11]) ||
      s[d + 12] != QLatin1Char('h') || !Chiffre(s[d + 13], '0', '5') || !Chiffre(s[d + 14]))
    return false;
  TDateTime jour, heure;
  if (!TryEncodeDate(Nombre(s, d + 5, 4), Nombre(s, d + 3, 2), Nombre(s, d + 1, 2), jour) ||
      !TryEncodeTime(Nombre(s, d + 10, 2), Nombre(s, d + 13, 2), 0, 0, heure))
    return false;
  ANomBase = s.left(d);
  ADate = jour + heure;
  return true;
}

std::vector<TypeArchiveTrouvee> ArchivesDeLaBase(const QString& ARepertoire, const QString& ANomBase) {
  std::vector<TypeArchiveTrouvee> archives;
  // The entries' kinds come with the listing: no stat for each of them, and
  // a link is never taken for the file it names.
  const QByteArray dossier = QFile::encodeName(ARepertoire);
  DIR* d = ::opendir(dossier.constData());
  if (!d) return archives;
  auto fermer = Finally([d] { ::closedir(d); });
  while (const dirent* e = ::readdir(d)) {
    const QString nom = QFile::decodeName(e->d_name);
    QString base;
    TDateTime date;
    if (!AnalyserNomArchive(nom, base, date) || base != ANomBase) continue;
    bool regulier = e->d_type == DT_REG;
    if (e->d_type == DT_UNKNOWN) {
      struct stat infos;
      regulier = ::fstatat(::dirfd(d), e->d_name, &infos, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(infos.st_mode);
    }
    if (regulier) archives.push_back({nom, date});
  }
  return archives;
}

QStringList DetruireArchivesEnTrop(const QString& ARepertoire, const QString& ANomBase, uint32_t ANombreMax) {
  QStringList nonDetruites;
  std::vector<TypeArchiveTrouvee> archives = ArchivesDeLaBase(ARepertoire, ANomBase);
  if (archives.size() <= ANombreMax) return nonDetruites;
  // Newest first; equal dates by name, so that the same archives stay whatever the listing order.
  std::sort(archives.begin(), archives.end(), [](const TypeArchiveTrouvee& A, const TypeArchiveTrouvee& B) {
    return A.Date.Value != B.Date.Value ? A.Date.Value > B.Date.Value : A.Nom > B.Nom;
  });
  const QDir dossier(ARepertoire);
  for (size_t i = ANombreMax; i < archives.size(); ++i) {
    const QString chemin = dossier.filePath(archives[i].Nom);
    if (!QFile::remove(chemin)) {
      nonDetruites << chemin;
      continue;
    }
    const QFileInfo compagnon(dossier.filePath(SansExtension(archives[i].Nom)));
    if (EstVraiDossier(compagnon)) QDir(compagnon.filePath()).removeRecursively();
  }
  return nonDetruites;
}

bool AucuneArchiveDuJour(const QString& ARepertoire, const QString& ANomBase, TDateTime AAujourdhui) {
  if (!QFileInfo(ARepertoire).isDir()) return true;
  const double jour = Trunc(AAujourdhui.Value);
  for (const TypeArchiveTrouvee& a : ArchivesDeLaBase(ARepertoire, ANomBase))
    if (Trunc(a.Date.Value) == jour) return false;
  return true;
}

TDateTime ProchaineDateArchivage(TDateTime AMaintenant, uint32_t AHeureArchivage) {
  TDateTime debut(double(Trunc(AMaintenant.Value)) + AHeureArchivage / 1440.0);
  if (debut.Value <= AMaintenant.Value) debut += 1.0;
  return debut;
}

// --- the task

TTacheArchivageKVO::TTacheArchivageKVO(TMulticastEventsManager* AGestionnaireEvenements,
                                       bool ASeulementSurRunApplication, bool ASurClientServeur)
    : TTacheSauvegarde(AGestionnaireEvenements, ASeulementSurRunApplication),
      FDureeGestion(1.0),
      FTravailSurClientServeur(ASurClientServeur) {
  InitialiserParametres();
  SetActive(false);
  FProblemeArchivage = false;
}

void TTacheArchivageKVO::Changement() { GestionnaireEvenements().Event<TArchivageAutoChangeEvent>().Invoke(this); }

void TTacheArchivageKVO::LireParametres(bool AbForceInactive) {
  TBaseXiKVO* base = BaseXiCourante();
  if (!base || !base->FParametresTachesAuto) {
    InitialiserParametres(ParametresParDefaultArchivage(), AbForceInactive);
    return;
  }
  InitialiserParametres(base->FParametresTachesAuto->Archivage(FTravailSurClientServeur), AbForceInactive);
}

void TTacheArchivageKVO::InitialiserParametres() { InitialiserParametres(ParametresParDefaultArchivage(), false); }

void TTacheArchivageKVO::InitialiserParametres(const TypeArchivageAutomatique& AParametres, bool AbForceInactive) {
  FParametresArchivage =
      AParametres.HeureArchivage <= 1440 && AParametres.NombreMax != 0 ? AParametres : ParametresParDefaultArchivage();
  MiseAJourAttributsTacheArchivage(AbForceInactive);
}

void TTacheArchivageKVO::MiseAJourAttributsTacheArchivage(bool AbForceInactive) {
  SetActive(false);
  SetPeriode(FDureeGestion);
  SetDateDebut(ProchaineDateArchivage(Now(), FParametresArchivage.HeureArchivage));
  SetActive(FParametresArchivage.Activation && !AbForceInactive &&
            FParametresArchivage.OptionsArchivage.Contient(TypeOptionArchivage::oaQuotidien) &&
            AuMoinsUnObjetASauvegarder());
  Changement();
}

void TTacheArchivageKVO::SetParametresArchivage(const TypeArchivageAutomatique& AValeur) {
  const TypeArchivageAutomatique& p = FParametresArchivage;
  if (p.Activation == AValeur.Activation && p.OptionsArchivage == AValeur.OptionsArchivage &&
      p.HeureArchivage == AValeur.HeureArchivage && p.Repertoire == AValeur.Repertoire &&
      p.NombreMax == AValeur.NombreMax)
    return;
  RoutineAction<IServiceParametresTachesAuto>(&IServiceParametresTachesAuto::ModifierArchivage,
                                              FTravailSurClientServeur, AValeur.Activation, AValeur.OptionsArchivage,
                                              AValeur.HeureArchivage, AValeur.Repertoire, AValeur.NombreMax);
}

void TTacheArchivageKVO::OnChangeParametres(bool ASurClientServeur) {
  if (ASurClientServeur == FTravailSurClientServeur) LireParametres(false);
}

void TTacheArchivageKVO::SetMettreEnAttente(bool AValeur) {
  const bool avant = GetMettreEnAttente();
  if (AValeur)
    ++FMettreEnAttente;
  else if (FMettreEnAttente > 0)
    --FMettreEnAttente;
  if (GetMettreEnAttente() != avant) Changement();
}

QString TTacheArchivageKVO::GetMasqueRechercheFichiersArchivages() {
  return TPath::IncludeTrailingPathDelimiter(FParametresArchivage.Repertoire) +
         NomBaseSansExtensionDeNumero(RangBaseCourante()) + QStringLiteral("_*") + cExtension;
}

void TTacheArchivageKVO::SetActive(bool AValeur) {
  const bool avant = GetActive();
  inherited::SetActive(AValeur);
  if (GetActive() != avant) Changement();
}

void TTacheArchivageKVO::SurErreurSauvegarde(IErreur* AErreur) {
  if (!AErreur || EnService()) return;
  const QString texte = TexteErreurAvecDetail(AErreur);
  if (OptionsKVO().Debug)
    if (TApplicationVarnholt* a = TInstanceApplicationVarnholt::Instance()) a->AfficherMessage(cTitreProbleme, texte);
  MessageDialogueAvecDelai(texte, cTitreProbleme, 5000, {TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTInformation);
}

bool TTacheArchivageKVO::SauvegardePossible() {
  return int64_t(RangBaseCourante()) == TApplicationClientServeur::RangBasePrincipale() && !GetMettreEnAttente();
}

void TTacheArchivageKVO::PointDeSauvegardeAutomatique() {
  if (!GetMettreEnAttente()) return;
  SetMettreEnAttente(false);
  auto remettre = Finally([this] { SetMettreEnAttente(true); });
  inherited::PointDeSauvegardeAutomatique();
}

void TTacheArchivageKVO::VerifierRepertoire(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const QString& dossier = FParametresArchivage.Repertoire;
  if (!FParametresArchivage.Activation)
    AErreur = IPtr<IErreur>(Create<TErrArchivageNonParametre>());
  else if (!QDir::isAbsolutePath(dossier) || !QFileInfo(dossier).isDir() || !TFile::DroitReelDEcrireDansRepertoire(dossier))
    AErreur = IPtr<IErreur>(Create<TErrArchivageLectureSeule>());
}

// --- the archiver

TArchivageBase::TArchivageBase(TTacheArchivageKVO* AProprietaire)
    : TObjetInterfacable(true), FProprietaire(AProprietaire) {}

void TArchivageBase::AfterConstruction() {
  inherited::AfterConstruction();
  if (FProprietaire) FProprietaire->Ajouter(IPtr<ISauvegardable>(this));
}

bool TArchivageBase::CeFichierEstUneArchive(const QString& ANomFichier) {
  return ANomFichier.endsWith(cExtension, Qt::CaseInsensitive);
}

bool TArchivageBase::DemanderConfirmationEnregistrementSiArchive(const QString& ANomFichier) {
  if (!CeFichierEstUneArchive(NomBaseDeNumero(0))) return true;
  const QString dossier = QFileInfo(ANomFichier).absolutePath();
  if (QDir::cleanPath(dossier) != QDir::cleanPath(FProprietaire->ParametresArchivage().Repertoire)) return true;
  const QString texte = TraduireCle(QStringLiteral("WinArchivageEtSauvegardeConfirmerEnregistrementSurRepertoire"))
                            .replace(QStringLiteral("%s"), QFileInfo(ANomFichier).fileName());
  return MessageDialogue(texte, QString(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
                         TKvOMsgDlgType::MDTConfirmation) == mrYes;
}

void TArchivageBase::ArchiverLaBaseCourante(bool ACopieFichier, bool AConfirmerCreationRepertoire) {
  if (RangBaseCourante() != 0) return;
  if (IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte())
    if (g->ConsultationSeulement()) return;
  const QString nomBase = NomBaseDeNumero(0);
  if (QFileInfo(nomBase).suffix().compare(QStringLiteral("kvo"), Qt::CaseInsensitive) != 0) return;
  const QString nom = NomArchive(nomBase, Now());
  // The folder is read from the base file: a relative one would depend on
  // the current folder of whoever opens it.
  const QString dossier = FProprietaire->ParametresArchivage().Repertoire;
  if (!QDir::isAbsolutePath(dossier))
    throw Exception(Format(QStringLiteral("Le répertoire d'archivage n'est pas un chemin absolu : %s"), {dossier}));
  if (!QFileInfo(dossier).isDir()) {
    if (AConfirmerCreationRepertoire &&
        QDir::cleanPath(dossier) != QDir::cleanPath(TParametresTachesAuto::RepertoireArchivageParDefaut())) {
      const QString texte = TraduireCle(QStringLiteral("WinArchivageEtSauvegardeConfirmerCreationRepertoire"))
                                .replace(QStringLiteral("%s"), dossier);
      if (MessageDialogue(texte, QString(), {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo},
                          TKvOMsgDlgType::MDTConfirmation) != mrYes)
        return;
    }
    QDir().mkpath(dossier);
  }
  FNomCompletFichierArchivage = QDir(dossier).filePath(nom);
  ExecuterAvecPatience(TraduireCle(QStringLiteral("WinArchivageArchivageEnCours")), [this] { Archiver(); });
}

void TArchivageBase::Archiver() {
  IPtr<IErreur> erreur;
  EnregistrerUneCopieDeLaBase(FNomCompletFichierArchivage, false, erreur);
  // No archive written, none destroyed: the old ones are all that is left.
  if (erreur) throw Exception(TexteDuResultat(erreur.get()));
  const QFileInfo archive(FNomCompletFichierArchivage);
  if (IPtr<IDossiersArchivage> d = GetDossiersArchivage())
    d->AjouterUnDossierDArchivage(TPath::ExcludeTrailingPathDelimiter(archive.path()));
  QString base;
  TDateTime date;
  if (!AnalyserNomArchive(archive.fileName(), base, date)) return;
  const QString texte = TraduireCle(QStringLiteral("WinArchivageEtSauvegardePbSurvenuLorsDestruction"));
  for (const QString& f : DetruireArchivesEnTrop(archive.path(), base, FProprietaire->ParametresArchivage().NombreMax)) {
    Journaliser(f, texte);
    if (!EnService())
      MessageDialogueAvecDelai(texte, QString(), 5000, {TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTInformation);
  }
}

void TArchivageBase::Sauvegarder(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    ArchiverLaBaseCourante(false, false);
  } catch (const Exception& e) {
    Journaliser(e.Message(), QStringLiteral("Exception levée lors de l'archivage en cours d'exécution KVO"));
  }
}

void TArchivageBase::FaireSurOuvertureBase() {
  try {
    const TypeArchivageAutomatique& p = FProprietaire->ParametresArchivage();
    if (!FProprietaire->SauvegardePossible() || !p.Activation) return;
    const bool aChaque = p.OptionsArchivage.Contient(TypeOptionArchivage::oaAChaqueOuverture);
    const bool premiere = p.OptionsArchivage.Contient(TypeOptionArchivage::oaAPremiereOuverture) &&
                          AucuneArchiveDuJour(p.Repertoire, NomBaseSansExtensionDeNumero(0), Now());
    if (aChaque || premiere) ArchiverLaBaseCourante(true, true);
  } catch (const Exception& e) {
    Journaliser(e.Message(), QStringLiteral("Exception levée lors de l'archivage à l'ouverture d'une base KVO"));
  }
}

}  // namespace kvo
