#pragma once
// Two application singletons found in the extension registry: the
// application information (its version, which is the writing version of
// every base, and the text of a version) and the event journals. Either may
// be missing: the accessors then answer nil and callers go on without them.
//
//   TypeVersion v;
//   if (IPtr<IInformationApplication> i = GetInformationApplication()) v = i->GetVersion();
//   if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
//     j->AjouterEntree(QStringLiteral("Base"), QStringLiteral("Anomalie"), texte, detail, 1);
#include <QString>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Version.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IInformationApplication, IInterface, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
  virtual TypeVersion GetVersion() = 0;
  // The version's application name when it has one (else ALibelleForce when
  // given), a blank, then its first ANiveau numbers joined by ".".
  virtual QString NumeroVersionEnChaine(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce) = 0;
};

KVO_INTERFACE(IJournauxEvenements, IInterface, "{0E5C1B7A-8D44-4F0B-B6A3-2F9D7C61E4A8}")
  // Written to each active journal.
  virtual void AjouterEntree(const QString& ACategorie, const QString& ATitre, const QString& ATexte,
                             const QString& ADetail, int32_t ANiveau) = 0;
};

inline IPtr<IInformationApplication> GetInformationApplication() { return ExtensionDe<IInformationApplication>(); }
inline IPtr<IJournauxEvenements> GetJournauxEvenements() { return ExtensionDe<IJournauxEvenements>(); }

// This program's information: application "KVO", version 16.0.3.x with x
// the build number given by the build (KVO_VERSION), else 0.
class TInformationApplication : public TObjetInterfacable, public IInformationApplication {
  KVO_CLASS(TInformationApplication, TObjetInterfacable)
  KVO_IMPLEMENTS(IInformationApplication)

 public:
  TInformationApplication() : TObjetInterfacable(true) {}

  TypeVersion GetVersion() override;
  QString NumeroVersionEnChaine(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce) override;

 protected:
  ~TInformationApplication() override = default;
};

// The event journals of this platform: one, the system log reached through
// Qt's logging (category "kvo.journal", warning level so that the default
// handlers keep it).
class TJournauxEvenements : public TObjetInterfacable, public IJournauxEvenements {
  KVO_CLASS(TJournauxEvenements, TObjetInterfacable)
  KVO_IMPLEMENTS(IJournauxEvenements)

 public:
  TJournauxEvenements() : TObjetInterfacable(true) {}

  void AjouterEntree(const QString& ACategorie, const QString& ATitre, const QString& ATexte, const QString& ADetail,
                     int32_t ANiveau) override;

 protected:
  ~TJournauxEvenements() override = default;
};

// Registers TInformationApplication and TJournauxEvenements, each only when
// nothing is registered under its interface yet (a product level may have
// registered its own first). Run by the module's initialisation; callers that
// may have seen the registry emptied can run it again.
void EnregistrerServicesInformationApplication();

void InitialiserModule_InformationApplication();

}  // namespace kvo
