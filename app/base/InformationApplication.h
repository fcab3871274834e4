#pragma once
// This program's implementations of the application information and of the
// event journals that the foundations declare (I_InformationApplication.h),
// registered in the extension registry by the module's initialisation.
#include <QString>

#include "core/objects/I_InformationApplication.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvo {

// This program's information: application "KVO", version 16.0.3.x with x
// the build number given by the build (KVO_VERSION), else 0.
class TInformationApplication : public TObjetInterfacable, public IInformationApplication {
  KVO_CLASS(TInformationApplication, TObjetInterfacable)
  KVO_IMPLEMENTS(IInformationApplication)

 public:
  TInformationApplication() : TObjetInterfacable(true) {}

  TypeVersion GetVersion() override;
  QString GetNomProduit() override { return QStringLiteral("KVO"); }
  QString GetNomApplication() override { return QStringLiteral("KVO"); }
  QString GetNomKvoMessage() override { return QStringLiteral("KVO"); }
  QString NumeroVersionEnChaine(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce) override;
  QString GetIDNomProduit() override { return QStringLiteral("KVO"); }
  QString GetIDNomComposant() override { return QStringLiteral("KVO"); }
  QString GetNomLogicielMajFtp() override { return QStringLiteral("KVO"); }
  QString GetMillesime() override { return QStringLiteral("2010"); }
  // The update language of the distribution country.
  QString GetLangueMaj() override;

 protected:
  ~TInformationApplication() override = default;
};


// Registers TInformationApplication and the journals (TJournaux, whose
// journals exist once CreerJournaux ran), each only when
// nothing is registered under its interface yet (a product level may have
// registered its own first). Run by the module's initialisation; callers that
// may have seen the registry emptied can run it again.
void EnregistrerServicesInformationApplication();

void InitialiserModule_InformationApplication();

}  // namespace kvo
