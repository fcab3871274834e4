#pragma once
// Test services of the shared tables: each writes through the in-memory
// table's guarded writes (CreerCS / ModifierCS / DetruireCS), counts its
// calls, and raises on demand. Registered in a base's proxy list with
// EnregistrerServiceTest; the list (owned by the base) keeps them alive.
//
//   auto* s = EnregistrerServiceTest<TServiceCiviliteTest>(b.Proxies(), b.FBaseXi->FCivilite);
//   s->FLever = true;       // every call raises
#include <QStringList>

#include "app/services/ServiceInvocable.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "data/stored/shared/ServiceTav_ActeurDossier.h"
#include "data/stored/shared/ServiceTav_Alternance.h"
#include "data/stored/shared/ServiceTav_Civilite.h"
#include "data/stored/shared/ServiceTav_ExamenScolaire.h"
#include "data/stored/shared/ServiceTav_FonctionPersonnel.h"

namespace kvotest {

// What every test service shares: the table, the calls made, the failure asked for.
template <class Xi>
class TServiceTavTest : public kvo::TObjetInterfacable {
  KVO_CLASS(TServiceTavTest, kvo::TObjetInterfacable)

 public:
  explicit TServiceTavTest(Xi* ATable) : kvo::TObjetInterfacable(true), FTable(ATable) {}
  Xi* FTable;
  QStringList FAppels;
  bool FLever = false;

 protected:
  // Records the call, raising when asked.
  void Appel(const QString& ANom) {
    FAppels << ANom;
    if (FLever) throw kvo::Exception(QStringLiteral("service en échec"));
  }
};

// Registers a new service of class S over ATable under its interface's GUID.
template <class S, class Xi>
S* EnregistrerServiceTest(kvo::TListeProxiesServicesInvocables* AListe, Xi* ATable) {
  S* service = kvo::Create<S>(ATable);
  kvo::IPtr<kvo::IInterface> garde(static_cast<typename S::TInterface*>(service));
  kvo::RecenserProxy(AListe, kvo::IPtr<kvo::IProxyServiceInvocable>(kvo::Create<kvo::TProxyServiceLocal>()).get(),
                     S::TInterface::IID, static_cast<typename S::TInterface*>(service), -1);
  return service;
}

class TServiceCiviliteTest : public TServiceTavTest<kvo::TXiCivilite>, public kvo::IServiceCivilite {
  KVO_CLASS(TServiceCiviliteTest, TServiceTavTest<kvo::TXiCivilite>)
  KVO_IMPLEMENTS(kvo::IServiceCivilite)

 public:
  using TInterface = kvo::IServiceCivilite;
  using TServiceTavTest<kvo::TXiCivilite>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeCivilite& ACivilite, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(ACivilite.Nom));
    ANumeroCree = FTable->CreerCS(ACivilite);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Creer(const QString& ANomCivilite, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ANomCivilite));
    kvo::TypeCivilite c{};
    FTable->InitialiserArticle(c);
    c.Nom = ANomCivilite;
    ANumeroCree = FTable->CreerCS(c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override {
    Appel(QStringLiteral("ModifierNom %1").arg(ANumeroCivilite));
    kvo::TypeCivilite c = FTable->Get(ANumeroCivilite);
    c.Nom = ANom;
    FTable->ModifierCS(ANumeroCivilite, c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierOrigineCreation(uint32_t ANumeroCivilite,
                                                    kvo::TypeOrigineCreationCivilite AOrigineCreation) override {
    Appel(QStringLiteral("ModifierOrigineCreation %1").arg(ANumeroCivilite));
    kvo::TypeCivilite c = FTable->Get(ANumeroCivilite);
    c.OrigineCreation = AOrigineCreation;
    FTable->ModifierCS(ANumeroCivilite, c);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t ANumeroCivilite) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumeroCivilite));
    FTable->DetruireCS(ANumeroCivilite);
    return nullptr;
  }

 protected:
  ~TServiceCiviliteTest() override = default;
};

class TServiceActeurDossierTest : public TServiceTavTest<kvo::TXiActeurDossier>, public kvo::IServiceActeurDossier {
  KVO_CLASS(TServiceActeurDossierTest, TServiceTavTest<kvo::TXiActeurDossier>)
  KVO_IMPLEMENTS(kvo::IServiceActeurDossier)

 public:
  using TInterface = kvo::IServiceActeurDossier;
  using TServiceTavTest<kvo::TXiActeurDossier>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(kvo::TypeActeurDossier& AActeurDossier, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(AActeurDossier.Nom));
    ANumeroCree = FTable->CreerCS(AActeurDossier);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Modifier(uint32_t ANumeroActeurDossier, kvo::TypeActeurDossier& AActeurDossier) override {
    Appel(QStringLiteral("Modifier %1").arg(ANumeroActeurDossier));
    kvo::TypeActeurDossier a = AActeurDossier;
    a.Ident = FTable->Get(ANumeroActeurDossier).Ident;
    FTable->ModifierCS(ANumeroActeurDossier, a);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t ANumeroActeurDossier) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumeroActeurDossier));
    FTable->DetruireCS(ANumeroActeurDossier);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray& ATableau,
                                             kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    for (uint32_t n : ATableau) FTable->DetruireCS(n);
    return nullptr;
  }

 protected:
  ~TServiceActeurDossierTest() override = default;
};

class TServiceAlternanceTest : public TServiceTavTest<kvo::TXiAlternance>, public kvo::IServiceAlternance {
  KVO_CLASS(TServiceAlternanceTest, TServiceTavTest<kvo::TXiAlternance>)
  KVO_IMPLEMENTS(kvo::IServiceAlternance)

 public:
  using TInterface = kvo::IServiceAlternance;
  using TServiceTavTest<kvo::TXiAlternance>::TServiceTavTest;

  void CreerSurModele(kvo::TypeAlternance& AAlternance, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele"));
    ANumeroCree = FTable->CreerCS(AAlternance);
  }
  void Creer(kvo::TypeOrigineCreationAlternance AOrigineCreation, const QString& ACode, uint32_t ANumerateur,
             kvo::TypeChoixFrequencePlace AChoixFrequence, const kvo::TypeDomaineHebdomadaire& ADomaineAlternance,
             uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ACode));
    kvo::TypeAlternance a{};
    FTable->InitialiserArticle(a);
    a.OrigineCreation = AOrigineCreation;
    a.Code = ACode;
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoixFrequence;
    a.DomaineAlternance = kvo::TypeDomaine(ADomaineAlternance);
    ANumeroCree = FTable->CreerCS(a);
  }
  void Supprimer(uint32_t ANumeroAlternance) override {
    Appel(QStringLiteral("Supprimer"));
    FTable->DetruireCS(ANumeroAlternance);
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  void ModifierCode(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierCode")); }
  void ModifierNumerateur(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierNumerateur")); }
  void ModifierChoixFrequence(uint32_t, kvo::TypeChoixFrequencePlace) override {
    Appel(QStringLiteral("ModifierChoixFrequence"));
  }
  void ModifierDomaineAlternance(uint32_t, const kvo::TypeDomaineHebdomadaire&) override {
    Appel(QStringLiteral("ModifierDomaineAlternance"));
  }
  void SupprimerpourCalendrierhebdoInutilisees() override { Appel(QStringLiteral("SupprimerpourCalendrierhebdoInutilisees")); }

 protected:
  ~TServiceAlternanceTest() override = default;
};

class TServiceFonctionPersonnelTest : public TServiceTavTest<kvo::TXiFonctionPersonnel>,
                                      public kvo::IServiceFonctionPersonnel {
  KVO_CLASS(TServiceFonctionPersonnelTest, TServiceTavTest<kvo::TXiFonctionPersonnel>)
  KVO_IMPLEMENTS(kvo::IServiceFonctionPersonnel)

 public:
  using TInterface = kvo::IServiceFonctionPersonnel;
  using TServiceTavTest<kvo::TXiFonctionPersonnel>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(AFonction.Nom.EnChaine()));
    ANumeroCree = FTable->CreerCS(AFonction);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Creer(const QString& ANom, kvo::TypeGenreFonctionPersonnel AGenre,
                                  uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ANom));
    kvo::TypeFonctionPersonnel f{};
    FTable->InitialiserArticle(f);
    f.Nom = ANom;
    f.GenreFonction = AGenre;
    ANumeroCree = FTable->CreerCS(f);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierNom(uint32_t, const QString&) override {
    Appel(QStringLiteral("ModifierNom"));
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierGenre(uint32_t, kvo::TypeGenreFonctionPersonnel) override {
    Appel(QStringLiteral("ModifierGenre"));
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t ANumero) override {
    Appel(QStringLiteral("Supprimer"));
    FTable->DetruireCS(ANumero);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }

 protected:
  ~TServiceFonctionPersonnelTest() override = default;
};

class TServiceExamenScolaireTest : public TServiceTavTest<kvo::TXiExamenScolaire>, public kvo::IServiceExamenScolaire {
  KVO_CLASS(TServiceExamenScolaireTest, TServiceTavTest<kvo::TXiExamenScolaire>)
  KVO_IMPLEMENTS(kvo::IServiceExamenScolaire)

 public:
  using TInterface = kvo::IServiceExamenScolaire;
  using TServiceTavTest<kvo::TXiExamenScolaire>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(kvo::TypeOrigineCreationExamenScolaire AOrigineCreation, const QString& AAbreviation,
                                  const QString& ALibelleCourt, const QString& ALibelleLong,
                                  const QString& ALibelleOption, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(int(AOrigineCreation)));
    kvo::TypeExamenScolaire e{};
    FTable->InitialiserArticle(e);
    e.OrigineCreation = AOrigineCreation;
    e.Abreviation = AAbreviation;
    e.LibelleCourt = ALibelleCourt;
    e.LibelleLong = ALibelleLong;
    e.LibelleOption = ALibelleOption;
    ANumeroCree = FTable->CreerCS(e);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierOrigineCreation(uint32_t ANumero,
                                                    kvo::TypeOrigineCreationExamenScolaire AOrigineCreation) override {
    Appel(QStringLiteral("ModifierOrigineCreation %1").arg(ANumero));
    kvo::TypeExamenScolaire e = FTable->Get(ANumero);
    e.OrigineCreation = AOrigineCreation;
    FTable->ModifierCS(ANumero, e);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t ANumero) override {
    Appel(QStringLiteral("Supprimer"));
    FTable->DetruireCS(ANumero);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }

 protected:
  ~TServiceExamenScolaireTest() override = default;
};

}  // namespace kvotest
