#include "data/shared/ConfigurationFichierExterne.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/base/ApplicationVarnholt.h"
#include "app/base/VHPath.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

namespace {
QString& RepertoireInstallationDefini() {
  static QString repertoire;
  return repertoire;
}
}  // namespace

TConfigurationFichierExterne::TConfigurationFichierExterne(TBaseXi* ABaseXi)
    : TObjetInterfacable(true), FBaseXi(ABaseXi), FAssociation(Create<TAssociationCardinalObjet>(true, false)) {}

TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosGenre(uint32_t AGenre) {
  return static_cast<TInfosGenreFichierExterne*>(FAssociation->GetValeur(AGenre));
}

void TConfigurationFichierExterne::AjouterInfosGenre(TInfosGenreFichierExterne* AInfos) {
  TraiterInfosGenre(AInfos);
  FAssociation->SetValeur(AInfos->Genre(), AInfos);
}

TConfigurationFichierExterneTAV::TConfigurationFichierExterneTAV(TBaseXi* ABaseXi, const QString& ARacine)
    : TConfigurationFichierExterne(ABaseXi),
      FRepertoireRacineExecutable(ARacine.isEmpty() ? RepertoireDonneesApplication()
                                                    : TPath::IncludeTrailingPathDelimiter(ARacine)) {}

void TConfigurationFichierExterneTAV::Initialiser(const QString&) {
  FAssociation->Vider();
  const std::pair<uint32_t, QString> genres[] = {{GenreFichierExterneLettreType, SousRepertoireLettreType()},
                                                 {GenreFichierExterneLettreEnvoyee, SousRepertoireLettreEnvoyee()}};
  for (const auto& [genre, sousRepertoire] : genres) {
    TInfosGenreFichierExterne* infos = Create<TInfosGenreFichierExterne>();
    infos->SetGenre(genre);
    infos->SetRepertoireRacinePrincipal(FRepertoireRacineExecutable);
    infos->SetSousRepertoireGenre(sousRepertoire);
    AjouterInfosGenre(infos);
  }
}

QString TConfigurationFichierExterneTAV::SousRepertoireLettreType() {
  return TexteTraduisible("RepertoireLettreType", "LettresTypes");
}

QString TConfigurationFichierExterneTAV::SousRepertoireLettreEnvoyee() {
  return TexteTraduisible("RepertoireLettreEnvoyee", "LettresEnvoyees");
}

QString TConfigurationFichierExterneTAV::RepertoireDonneesApplication() {
  if (TApplicationVarnholt* a = GetApplicationVarnholt()) return a->RepertoireUserApplicationData();
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::tempPath();
  return TPath::IncludeTrailingPathDelimiter(base + QStringLiteral("/Varnholt"));
}

QString TConfigurationFichierExterneTAV::RepertoireDonneesInstallation() {
  if (!RepertoireInstallationDefini().isEmpty()) return RepertoireInstallationDefini();
  const QString executable = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                          : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return TPath::IncludeTrailingPathDelimiter(QDir::cleanPath(executable + QStringLiteral("/../share/kvo")));
}

void TConfigurationFichierExterneTAV::DefinirRepertoireDonneesInstallation(const QString& ARepertoire) {
  RepertoireInstallationDefini() = ARepertoire.isEmpty() ? QString() : TPath::IncludeTrailingPathDelimiter(ARepertoire);
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneTAV::Instancier() {
  return IPtr<IConfigurationFichierExterne>(Create<TConfigurationFichierExterneTAV>(FBaseXi, FRacine));
}

}  // namespace kvo
