#include "domain/appbase/SauvegardeBase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include "app/base/ApplicationVarnholt.h"
#include "app/base/DialoguesUtilisateur.h"
#include "app/base/OptionsKVO.h"
#include "app/base/Patience.h"
#include "app/base/VHPath.h"
#include "app/users/GestionUtilisateurConnecte.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/persistence/FichiersBase.h"
#include "core/persistence/ListeNetBases.h"
#include "core/persistence/NetBaseTrans.h"
#include "core/persistence/NetControleBase.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Finally.h"
#include "core/tables/BaseXi.h"
#include "domain/appbase/ArchivageBase.h"
#include "domain/appbase/I_FenetrePrincipaleBase.h"
#include "domain/calendar/OutilBaseCourante.h"

namespace kvo {

namespace {

const QString cCategorie = QStringLiteral("Sauvegarde");

uint32_t Rang() { return RangBaseCourante(); }

void Journaliser(const QString& ADetail, const QString& ADescription) {
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(cCategorie, QString(), 1, ADetail, ADescription);
}

int32_t Message(const QString& ATexte, TKvOMsgDlgButtons ABoutons, TKvOMsgDlgType AGenre) {
  return MessageDialogue(ATexte, QString(), ABoutons, AGenre);
}

void Alerte(const QString& ATexte) { Message(ATexte, {TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTAlerte); }

TNetBaseTrans* BaseTransCourante() {
  TNetBase* b = NetBaseDeNumero(Rang());
  auto* t = dynamic_cast<TNetBaseTrans*>(b);
  if (!t) throw EExceptionNet(QStringLiteral("Aucune base ouverte"));
  return t;
}

void NotifierSauvegarde() {
  if (IPtr<IFenetrePrincipaleBase> f = GetFenetrePrincipaleBase()) f->FaireSurSauvegardeBase();
}

QString ExtensionDe(const QString& ANom) {
  const QString suffixe = QFileInfo(ANom).suffix();
  return suffixe.isEmpty() ? QString() : QStringLiteral(".") + suffixe;
}

// The text of the result an exception carries (its whole tree), else its message.
QString TexteDe(const EResultat& E) {
  IPtr<IResultat> r = const_cast<EResultat&>(E).GetResultat();
  const QString texte = TexteDuResultat(r.get());
  return texte.isEmpty() ? E.Message() : texte;
}

}  // namespace

QString RepertoireRestauration() {
  QString base;
  if (TApplicationVarnholt* a = TInstanceApplicationVarnholt::Instance())
    base = a->RepertoireUserApplicationData();
  else
    base = TPath::IncludeTrailingPathDelimiter(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  const QString dossier = base + QStringLiteral("Restore");
  QDir().mkpath(dossier);
  return TPath::IncludeTrailingPathDelimiter(dossier);
}

QString NomOrdinateur() { return QSysInfo::machineHostName().left(15); }

bool EnregistrerBaseCourante() {
  IPtr<IProgression> patience;
  auto liberer = Finally([&] { LibererPatience(patience); });
  bool resultat = false;
  try {
    try {
      CreerPatience(TraduireCle(QStringLiteral("WinReseau/EnregistrementEnCours")), {}, true, patience);
      TNetBaseTrans* base = BaseTransCourante();
      IPtr<IErreur> erreur = base->EnregistrerBase();
      resultat = !erreur;
      if (resultat) {
        // The ".bak" copy is a comfort: its failure changes nothing to the save.
        const QFileInfo nom(base->NomBase());
        base->CopierBase(nom.path() + QStringLiteral("/") + nom.completeBaseName() + QStringLiteral(".bak"));
      }
      patience->SetChangeTitre(TraduireCle(QStringLiteral("WinReseau/EnregistrementParametresUtil")));
      try {
        base->SauvegarderInfosUtilisateurDansFichier(GenreUtilisateurConnecte(), IdentUtilisateurConnecte(),
                                                     patience.get());
      } catch (const Exception&) {
      }
      LibererPatience(patience);
    } catch (const Exception& e) {
      resultat = false;
      if (const auto* r = dynamic_cast<const EResultat*>(&e)) {
        Journaliser(TexteDe(*r), QStringLiteral("Exception EResultat levée à l'écriture"));
      } else {
        Journaliser(e.Message(), QStringLiteral("Exception générique levée à l'ecriture"));
      }
      LibererPatience(patience);
      if (dynamic_cast<const EExceptionEcritureDisqueNonPret*>(&e) && !e.Message().isEmpty()) Alerte(e.Message());
      Alerte(TraduireCle(QStringLiteral("WinFichier/EcritureImpossible")));
      if (!EnregistrerBaseSous(QString(), false)) EcritureForceeEnLocal();
    }
  } catch (const Exception&) {
    resultat = false;
  }
  return resultat;
}

bool EnregistrerBaseEtNotifier() {
  const bool resultat = EnregistrerBaseCourante();
  NotifierSauvegarde();
  return resultat;
}

void EcritureForceeEnLocal() {
  const QString prefixe = QStringLiteral("Ecriture forcée en local");
  QString detail;
  try {
    TNetBase* base = NetBaseDeNumero(Rang());
    const QString nomBase = base ? base->NomBase() : QString();
    detail = QStringLiteral("Nom Base : ") + nomBase;
    Journaliser(detail, prefixe + QStringLiteral(" INIT"));
    const QString cible = RepertoireRestauration() + FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now()) +
                          QStringLiteral("_") + QFileInfo(nomBase).fileName();
    detail = cible + QStringLiteral(" sur ") + NomOrdinateur();
    Journaliser(detail, prefixe + QStringLiteral(" Tentative d'écriture"));
    IPtr<IErreur> erreur;
    EnregistrerUneCopieDeLaBase(cible, false, erreur);
    Journaliser(detail, prefixe + (erreur ? QStringLiteral(" ECHEC") : QStringLiteral(" SUCCES")));
  } catch (const Exception&) {
    Journaliser(detail, prefixe + QStringLiteral(" Echec non géré"));
  }
}

void EnregistrerUneCopieDeLaBase(const QString& ANomFichier, bool AConfirmer, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (QFileInfo::exists(ANomFichier) && AConfirmer) {
    const QString texte =
        TraduireCle(QStringLiteral("WinFichier/FichierExisteDeja")).replace(QStringLiteral("%s"), QStringLiteral("\r\n"));
    if (Message(texte, {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo}, TKvOMsgDlgType::MDTConfirmation) == mrNo) return;
  }
  // The existing file is not deleted first: the copy replaces it whole, or
  // leaves it as it was when the copy fails.
  TNetBase* base = NetBaseDeNumero(Rang());
  if (!base) {
    AErreur = TErreur::Creer(QStringLiteral("Aucune base ouverte"));
    return;
  }
  AErreur = base->EnregistrerUneCopieSous(ANomFichier, false, TNetBase::TOptionsFichiersAnnexes::ParDefaut());
}

bool EnregistrerBaseSous(const QString& AInitialDir, bool ARessayer) {
  if (IPtr<IFenetrePrincipaleBase> f = GetFenetrePrincipaleBase()) f->AfficherAProposAvantEnregistrerSous();
  IPtr<IProgression> patience;
  auto liberer = Finally([&] { LibererPatience(patience); });
  try {
    CreerPatience(QString(), {}, false, patience);
    TInfosFichierEnregistrerSous choix;
    choix.InitChoixUtilisateur(AInitialDir);
    TNetBase* base = BaseTransCourante();
    IPtr<IErreur> erreur;
    base->EnregistrerSous({}, patience.get(), erreur, nullptr, &choix, TNetBase::TOptionsFichiersAnnexes::ParDefaut(),
                          IdentUtilisateurConnecte(), GenreUtilisateurConnecte());
    // A write that failed raised; an error returned here concerns the
    // files that go with the base, the base itself being saved.
    NotifierSauvegarde();
    return true;
  } catch (const EExceptionAbandonUtilisateur&) {
    return false;
  } catch (const Exception&) {
    LibererPatience(patience);
    Alerte(TraduireCle(QStringLiteral("WinFichier/EcritureImpossible")));
    if (ARessayer && !EnregistrerBaseSous(QString(), false)) EcritureForceeEnLocal();
    return false;
  }
}

bool DemanderEnregistrementModifications(bool& AEnregistre) {
  AEnregistre = false;
  if (!NetBaseChargeeDeNumero(Rang()) || !SessionBaseModifiee(Rang())) return true;
  const int32_t reponse =
      Message(TraduireCle(QStringLiteral("WinFichier/EnregistrerModifs")),
              {TKvOMsgDlgBtn::MDBYes, TKvOMsgDlgBtn::MDBNo, TKvOMsgDlgBtn::MDBCancel}, TKvOMsgDlgType::MDTConfirmation);
  if (reponse == mrCancel) return false;
  if (reponse == mrNo) return true;
  AEnregistre = true;
  // An archive is never overwritten: its modifications go to a new name.
  if (TArchivageBase::CeFichierEstUneArchive(NomBaseDeNumero(Rang()))) return EnregistrerBaseSous(QString(), true);
  if (IPtr<IFenetrePrincipaleBase> f = GetFenetrePrincipaleBase()) return f->Enregistrement();
  return EnregistrerBaseCourante();
}

bool FermerBaseAvecConfirmation() {
  bool enregistre = false;
  if (!DemanderEnregistrementModifications(enregistre)) return false;
  bool avecParametres = true;
  TNetBase* base = ExisteNetBaseDeNumero(Rang()) ? NetBaseDeNumero(Rang()) : nullptr;
  if (base && NetBaseChargeeDeNumero(Rang()) && !enregistre) {
    try {
      TypeVersion ecriture;
      base->GetVersionEcriture(ecriture);
      if (TypeVersion::PlusAncienneQue(base->VersionLue(), ecriture, 4)) {
        // The user's settings are not written into a file still in an older format.
        TNetFormatterClass formatter = nullptr;
        TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
        TypeVersion surDisque;
        base->AnalyserFichierPourOuverture(base->NomBase(), formatter, produit, surDisque);
        if (TypeVersion::PlusAncienneQue(surDisque, ecriture, 4)) avecParametres = false;
      }
    } catch (const Exception&) {
      avecParametres = true;
    }
  }
  if (IPtr<IFenetrePrincipaleBase> f = GetFenetrePrincipaleBase()) f->FaireSurFermetureBase();
  FermerBaseCourante(avecParametres);
  return true;
}

void FermerBaseCourante(bool AAvecParametresUtilisateur) {
  const uint32_t rang = Rang();
  if (NetBaseChargeeDeNumero(rang)) {
    TNetBase* base = NetBaseDeNumero(rang);
    base->ReInitialiserBaseChargee();
    base->FermerBaseAvecGestionParamUser(AAvecParametresUtilisateur, GenreUtilisateurConnecte(),
                                         IdentUtilisateurConnecte(), nullptr);
  } else if (ListeNetBases()->NetBaseAssignee(rang)) {
    NetBaseDeNumero(rang)->FermerBase();
  }
  LibererNetBase(rang);
}

bool CreerNouvelleBase(const QString& ANomFichier, IParametrageCreationBase* AParametrage) {
  IPtr<IProgression> patience;
  bool reussite = false;
  try {
    CreerPatience(QString(), {}, false, patience);
    TNetBase* base = NetBaseDeNumero(Rang());
    if (!base) throw EExceptionNet(QStringLiteral("Aucune base ouverte"));
    IPtr<IErreur> erreur = base->CreerBaseAvecFichiers(ANomFichier, {}, AParametrage, patience.get(),
                                                       GenreUtilisateurConnecte(), IdentUtilisateurConnecte(), nullptr);
    if (erreur) throw EExceptionNet(erreur->GetStrMessage());
    reussite = true;
  } catch (const Exception& e) {
    Alerte(e.Message());
  }
  LibererPatience(patience);
  if (!reussite) LibererNetBase(Rang());
  return reussite;
}

bool OuvrirBase(const QString& ANomFichier, bool AOption, bool AVerifierVersion, uint16_t AEtatsBase) {
  if (!FermerBaseAvecConfirmation()) return false;
  const uint32_t rang = Rang();
  bool resultat = false;
  IPtr<IProgression> patience;
  try {
    auto liberer = Finally([&] { LibererPatience(patience); });
    TNetBase* base = NetBaseDeNumero(rang);
    if (!base) throw EExceptionNet(QStringLiteral("Aucune base ouverte"));
    for (TypeEtatBase etat : ToutesLesValeurs<TypeEtatBase>{})
      if (AEtatsBase & (1u << int(etat))) base->ActiverEtatBase(etat);
    CreerPatience(QString(), {}, false, patience);
    base->LireBaseDepuisFichiers(ANomFichier, {}, patience.get(), GenreUtilisateurConnecte(),
                                 IdentUtilisateurConnecte(), nullptr);
    LibererPatience(patience);
    resultat = NetBaseChargeeDeNumero(rang);
    if (AVerifierVersion && resultat) {
      const bool recuperation = ExtensionDe(ANomFichier).compare(QStringLiteral(".~kvo"), Qt::CaseInsensitive) == 0;
      const bool ancienne = rang != 1 && base->VersionLue().NoVersion < 16;
      if ((recuperation || ancienne) && !OptionsKVO().DevDesactiverSauvegardeForcee &&
          !EnregistrerBaseSous(QString(), false)) {
        base->SessionDeTravail()->ReInitialiserSession();
        FermerBaseAvecConfirmation();
        return false;
      }
    }
  } catch (const EExceptionAbandonLecture& e) {
    if (!e.Message().isEmpty()) Message(e.Message(), {TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTAlerte);
    resultat = false;
  } catch (const EExceptionAbandonPourRecuperationBackup& e) {
    const QString backup = e.NomFichierBackup();
    LibererNetBase(rang);
    return OuvrirBase(backup, AOption, true, 0);
  } catch (const EExceptionNet& e) {
    const QString texte = TexteDe(e);
    if (rang == 1) {
      EmpilerBaseCourante();
      SetRangBaseCourante(0);
      auto depiler = Finally([] { DepilerBaseCourante(); });
      Alerte(texte);
    } else {
      Alerte(texte);
    }
    resultat = false;
  } catch (const Exception& e) {
    Alerte(e.Message());
    resultat = false;
  }
  if (!resultat) LibererNetBase(rang);
  return resultat;
}

}  // namespace kvo
