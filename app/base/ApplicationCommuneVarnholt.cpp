#include "app/base/ApplicationCommuneVarnholt.h"

#include "app/base/DialoguesUtilisateur.h"
#include "app/base/DictionnaireTraduction.h"
#include "app/base/InformationApplication.h"
#include "app/base/ServiceNT.h"
#include "core/persistence/Persistable.h"

namespace kvo {

QString TApplicationCommuneVarnholt::NomApplicationCourante() {
  if (IPtr<IInformationApplication> i = GetInformationApplication()) {
    const QString nom = i->GetNomApplication();
    if (!nom.isEmpty()) return nom;
  }
  return Nom();
}

void TApplicationCommuneVarnholt::SurErreurVerification(IVerifiable* AVerifiable, IErreur* AErreur) {
  if (AVerifiable && AVerifiable->GetOptionsVerification().Contient(TypeOptionVerification::OV_AvecMessage))
    AfficherMessage(QStringLiteral("Erreur Base de données"), TexteDuResultat(AErreur));
}

void TApplicationCommuneVarnholt::AfficherMessageSimple(const QString& ATitre, const QString& AMessage) {
  MessageDialogue(AMessage, ATitre, TKvOMsgDlgButtons{TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTInformation);
}

void TApplicationCommuneVarnholt::AfficherMessage(const QString& ATitre, const QString& AMessage) {
  IPtr<IFichePatience> f = CreerFichePatience(TParametresFichePatience{.Legende = NomApplicationCourante(),
                                                                      .Texte = ATitre,
                                                                      .TraceInverse = false,
                                                                      .AvecTrace = true,
                                                                      .Interruptible = true,
                                                                      .AvecJauge = false});
  f->Afficher();
  f->Tracer(AMessage + QStringLiteral("\r\n"));
  f->TerminerTraitement();
  f->Cacher();
}

void TApplicationCommuneVarnholt::LancerApplication() {
  inherited::LancerApplication();
  if (!ModuleDeRessourcesCharge()) {
    const QString texte = QStringLiteral("Installation incorrecte : impossible de charger le module de ressources.");
    MessageDialogue(texte, QString(), TKvOMsgDlgButtons{TKvOMsgDlgBtn::MDBOK}, TKvOMsgDlgType::MDTAlerte);
    throw Exception(texte);
  }
  if (!GetModeCommitApplication())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IModeCommitApplication::IID, static_cast<IModeCommitApplication*>(Create<TModeCommitApplication>()));
}

bool TApplicationCommuneVarnholt::FairePatienterInstallationServiceNT() {
  ExecuterAvecPatience(QStringLiteral("Création du service Windows en cours ..."), [this] {
    FResultInstallerServiceNT = TServiceControlManager::InstallerServiceNT(TServiceNTVarnholt::Instance());
  });
  return FResultInstallerServiceNT;
}

bool TApplicationCommuneVarnholt::FairePatienterDesinstallationServiceNT() {
  ExecuterAvecPatience(QStringLiteral("Suppression de services Windows en cours ..."), [this] {
    FResultDesinstallerServiceNT =
        TServiceControlManager::DesinstallerServiceNT(TServiceNTVarnholt::Instance().FIdentifiant);
  });
  return FResultDesinstallerServiceNT;
}

bool TApplicationCommuneVarnholt::FairePatienterDesinstallationServicesNTVarnholt(const QString& ACritereTitre) {
  FCritereDesinstallationServices = ACritereTitre;
  ExecuterAvecPatience(QStringLiteral("Suppression de services Windows en cours ..."), [this] {
    FResultDesinstallerServicesNTVarnholt =
        TServiceControlManager::DesinstallerServicesVarnholt(FCritereDesinstallationServices);
  });
  return FResultDesinstallerServicesNTVarnholt;
}

TApplicationCommuneVarnholt* GetApplicationCommuneVarnholt() {
  TApplicationVarnholt* a = GetApplicationVarnholt();
  if (!a->Is<TApplicationCommuneVarnholt>()) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return static_cast<TApplicationCommuneVarnholt*>(a);
}

}  // namespace kvo
