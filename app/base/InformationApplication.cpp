#include "app/base/InformationApplication.h"

#include "app/base/JournalEvenements.h"
#include "app/base/PaysDistribution.h"

#include <QStringList>

#include "core/rtl/Format.h"

#ifndef KVO_VERSION
#define KVO_VERSION "16.0.3"
#endif

namespace kvo {

namespace {

// The numbers of the build's version text ("16.0.3" or "16.0.3.412"); a
// missing or unreadable number is 0.
TypeVersion VersionDuProgramme() {
  TypeVersion v;
  v.NomApplication = QStringLiteral("KVO");
  const QStringList numeros = QString::fromLatin1(KVO_VERSION).split(QLatin1Char('.'));
  uint32_t* champs[] = {&v.NoVersion, &v.NoSousVersion, &v.NoRelease, &v.NoSousRelease};
  for (int i = 0; i < 4 && i < numeros.size(); ++i) *champs[i] = numeros[i].toUInt();
  return v;
}

}  // namespace

TypeVersion TInformationApplication::GetVersion() { return VersionDuProgramme(); }

QString TInformationApplication::NumeroVersionEnChaine(const TypeVersion& AVersion, int ANiveau,
                                                       const QString& ALibelleForce) {
  return NumeroVersionEnChaineStandard(AVersion, ANiveau, ALibelleForce);
}


QString TInformationApplication::GetLangueMaj() { return CodePaysDistribution(); }

void EnregistrerServicesInformationApplication() {
  if (!TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, static_cast<IInformationApplication*>(Create<TInformationApplication>()));
  if (!TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(
        IJournauxEvenements::IID, static_cast<IJournauxEvenements*>(Create<TJournaux>()));
}

void InitialiserModule_InformationApplication() { EnregistrerServicesInformationApplication(); }

}  // namespace kvo
