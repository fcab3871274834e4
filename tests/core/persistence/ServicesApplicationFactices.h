#pragma once
// Stand-ins for the application services a base on disk asks the extension
// registry for: the application information (the writing version), the
// event journals and the drive check. A registration lasts as long as its
// guard; the service registered before it, if any, comes back afterwards.
#include <QString>
#include <QStringList>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/I_DisqueInfos.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/ObjetInterfacable.h"

namespace kvotest {

class TInformationApplicationFactice : public kvo::TObjetInterfacable, public kvo::IInformationApplication {
  KVO_CLASS(TInformationApplicationFactice, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IInformationApplication)

 public:
  explicit TInformationApplicationFactice(const kvo::TypeVersion& AVersion)
      : kvo::TObjetInterfacable(true), FVersion(AVersion) {}
  kvo::TypeVersion GetVersion() override { return FVersion; }
  QString GetNomProduit() override { return QStringLiteral("KVO"); }
  QString GetNomApplication() override { return QStringLiteral("KVO"); }
  QString GetNomKvoMessage() override { return QStringLiteral("KVO"); }
  QString NumeroVersionEnChaine(const kvo::TypeVersion& AVersion, int ANiveau, const QString&) override {
    return kvo::TypeVersion::EnChaine(AVersion, false, ANiveau);
  }
  QString GetIDNomProduit() override { return QStringLiteral("KVO"); }
  QString GetIDNomComposant() override { return QStringLiteral("KVO"); }
  QString GetNomLogicielMajFtp() override { return QStringLiteral("KVO"); }
  QString GetMillesime() override { return QStringLiteral("2010"); }
  QString GetLangueMaj() override { return QStringLiteral("fr"); }
  kvo::TypeVersion FVersion;
};

// Each entry as "category|priority|description|detail|level".
class TJournauxFactices : public kvo::TObjetInterfacable, public kvo::IJournauxEvenements {
  KVO_CLASS(TJournauxFactices, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IJournauxEvenements)

 public:
  TJournauxFactices() : kvo::TObjetInterfacable(true) {}
  void CreerJournaux() override {}
  void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                       const QString& ADescription) override {
    Entrees << QStringList{ACategorie, APriorite, ADescription, ADetail, QString::number(ANiveau)}.join(QLatin1Char('|'));
  }
  void DeclarerCategorie(const QString&, const QString&, uint32_t, uint32_t, bool, const QString&) override {}
  void ModifierNiveauActivation(const QString&, uint32_t) override {}
  void ActiverJournal(kvo::TypeGenreJournalEvenement, bool) override {}
  kvo::IPtr<kvo::IJournalEvenements> AccederJournal(kvo::TypeGenreJournalEvenement) override { return {}; }
  QString NomFichierJournal(kvo::TypeGenreJournalEvenement) override { return {}; }
  void AfficherJournal(kvo::TypeGenreJournalEvenement) override {}
  QStringList Entrees;
};

// A drive check that refuses every path with one reason; the paths asked.
class TDisqueInfosFactice : public kvo::TObjetInterfacable, public kvo::IDisqueInfos {
  KVO_CLASS(TDisqueInfosFactice, kvo::TObjetInterfacable)
  KVO_IMPLEMENTS(kvo::IDisqueInfos)

 public:
  TDisqueInfosFactice() : kvo::TObjetInterfacable(true) {}
  bool LeDisqueEstPret(const QString& ALecteurOuPath, bool, QString* AMessage) override {
    Demandes << ALecteurOuPath;
    if (AMessage) *AMessage = QStringLiteral("Le lecteur n'est pas prêt");
    return false;
  }
  QStringList Demandes;
};

// Registers AService (nil: none) under AIID while it lives.
class TEnregistrementExtension {
 public:
  TEnregistrementExtension(const kvo::TGUID& AIID, kvo::IInterface* AService)
      : FIID(AIID), FPrecedent(kvo::TSingletonDictionnaireExtensions::GetExtension(AIID)) {
    kvo::TSingletonDictionnaireExtensions::SupprimerExtension(FIID);
    if (AService) kvo::TSingletonDictionnaireExtensions::AjouterExtension(FIID, AService);
  }
  ~TEnregistrementExtension() {
    kvo::TSingletonDictionnaireExtensions::SupprimerExtension(FIID);
    if (FPrecedent) kvo::TSingletonDictionnaireExtensions::AjouterExtension(FIID, FPrecedent.get());
  }
  TEnregistrementExtension(const TEnregistrementExtension&) = delete;
  TEnregistrementExtension& operator=(const TEnregistrementExtension&) = delete;

 private:
  kvo::TGUID FIID;
  kvo::IPtr<kvo::IInterface> FPrecedent;
};

inline kvo::TypeVersion Version(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease, uint32_t ASousRelease) {
  return kvo::TypeVersion::Creer(AVersion, ASousVersion, ARelease, ASousRelease);
}

}  // namespace kvotest
