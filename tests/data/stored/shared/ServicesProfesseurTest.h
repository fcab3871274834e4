#pragma once
// Test services of the teachers and of the articles an older teacher brings
// along (credentials, inspectors, teachers kept for history), in the form of
// ServicesTavTest.h. Only the operations the readers and the built-in
// teachers' manager call do anything; the teacher service records the
// others.
#include "data/stored/shared/ServiceTav_Authentifiant.h"
#include "data/stored/shared/ServiceTav_InspecteurPedagogique.h"
#include "data/stored/shared/ServiceTav_Professeur.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

// Credentials: Creer and Modifier write through the guarded writes; the
// calls are recorded with the kind of credential, never its login.
class TServiceAuthentifiantTest : public TServiceTavTest<kvo::TXiAuthentifiant>, public kvo::IServiceAuthentifiant {
  KVO_CLASS(TServiceAuthentifiantTest, TServiceTavTest<kvo::TXiAuthentifiant>)
  KVO_IMPLEMENTS(kvo::IServiceAuthentifiant)

 public:
  using TInterface = kvo::IServiceAuthentifiant;
  using TServiceTavTest<kvo::TXiAuthentifiant>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(kvo::TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer ") + kvo::EnumTraits<kvo::TypeGenreAuthentifiant>::Nom(AAuthentifiant.GenreAuthentifiant));
    ANumeroCree = FTable->CreerCS(AAuthentifiant);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Modifier(uint32_t ANumero, const kvo::TypeAuthentifiant& AAuthentifiant, bool) override {
    Appel(QStringLiteral("Modifier %1").arg(ANumero));
    FTable->ModifierCS(ANumero, AAuthentifiant);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierLoginEnHexa(uint32_t, QString) override { return Autre("ModifierLoginEnHexa"); }
  kvo::IPtr<kvo::IResultat> ModifierMotDePasseEnHexa(uint32_t, QString) override {
    return Autre("ModifierMotDePasseEnHexa");
  }
  kvo::IPtr<kvo::IResultat> ModifierMasquerMotDePasse(uint32_t, bool) override {
    return Autre("ModifierMasquerMotDePasse");
  }
  void ModifierDateModifMDP(uint32_t, kvo::TDateTime) override { Autre("ModifierDateModifMDP"); }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }
  kvo::IPtr<kvo::IResultat> FaireSurChangementAuthentifiant(uint32_t, uint32_t) override {
    return Autre("FaireSurChangementAuthentifiant");
  }

 protected:
  ~TServiceAuthentifiantTest() override = default;
  kvo::IPtr<kvo::IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

// Inspectors: Creer makes one of that name and first name.
class TServiceInspecteurPedagogiqueTest : public TServiceTavTest<kvo::TXiInspecteurPedagogique>,
                                          public kvo::IServiceInspecteurPedagogique {
  KVO_CLASS(TServiceInspecteurPedagogiqueTest, TServiceTavTest<kvo::TXiInspecteurPedagogique>)
  KVO_IMPLEMENTS(kvo::IServiceInspecteurPedagogique)

 public:
  using TInterface = kvo::IServiceInspecteurPedagogique;
  using TServiceTavTest<kvo::TXiInspecteurPedagogique>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(QString ANom, QString APrenom, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1|%2").arg(ANom, APrenom));
    kvo::TypeInspecteurPedagogique i = FTable->NouvelArticle();
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.Ident = FTable->GetIdentValide();
    ANumeroCree = FTable->CreerArticle(i);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeInspecteurPedagogique&, uint32_t&) override {
    return Autre("CreerSurModele");
  }
  kvo::IPtr<kvo::IResultat> CreerSurModeleAvecCoordonnees(kvo::TypeInspecteurPedagogique&, kvo::TypeCoordonnees&,
                                                          uint32_t&) override {
    return Autre("CreerSurModeleAvecCoordonnees");
  }
  kvo::IPtr<kvo::IResultat> ModifierCivilite(uint32_t, uint32_t) override { return Autre("ModifierCivilite"); }
  kvo::IPtr<kvo::IResultat> ModifierCiviliteTableau(const kvo::TCardinalDynArray&, uint32_t,
                                                    kvo::TypeOptionOperationTableau) override {
    return Autre("ModifierCiviliteTableau");
  }
  kvo::IPtr<kvo::IResultat> ModifierNom(uint32_t, QString) override { return Autre("ModifierNom"); }
  kvo::IPtr<kvo::IResultat> ModifierPrenom(uint32_t, QString) override { return Autre("ModifierPrenom"); }
  kvo::IPtr<kvo::IResultat> ModifierLoginSelonModeTableau(const kvo::TCardinalDynArray&, kvo::TypeModeCalculLogin,
                                                          kvo::TypeOptionOperationTableau) override {
    return Autre("ModifierLoginSelonModeTableau");
  }
  kvo::IPtr<kvo::IResultat> AffecterMotDePasseAleatoireTableau(const kvo::TCardinalDynArray&,
                                                               kvo::TypeOptionOperationTableau) override {
    return Autre("AffecterMotDePasseAleatoireTableau");
  }
  kvo::IPtr<kvo::IResultat> ModifierCoordonnees(uint32_t, kvo::TypeCoordonnees&) override {
    return Autre("ModifierCoordonnees");
  }
  kvo::IPtr<kvo::IResultat> ModifierAuthentifiant(uint32_t, kvo::TypeAuthentifiant&, bool) override {
    return Autre("ModifierAuthentifiant");
  }
  kvo::IPtr<kvo::IResultat> ModifierAuthentifiantCAS(uint32_t, kvo::TypeAuthentifiant&, bool) override {
    return Autre("ModifierAuthentifiantCAS");
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceInspecteurPedagogiqueTest() override = default;
  kvo::IPtr<kvo::IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

class TServiceProfesseurHistoriqueTest : public TServiceTavTest<kvo::TXiProfesseurHistorique>,
                                         public kvo::IServiceProfesseurHistorique {
  KVO_CLASS(TServiceProfesseurHistoriqueTest, TServiceTavTest<kvo::TXiProfesseurHistorique>)
  KVO_IMPLEMENTS(kvo::IServiceProfesseurHistorique)

 public:
  using TInterface = kvo::IServiceProfesseurHistorique;
  using TServiceTavTest<kvo::TXiProfesseurHistorique>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(const QString& ANom, const QString& APrenom, uint32_t ANumeroCivilite,
                                  uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1|%2").arg(ANom, APrenom));
    kvo::TypeProfesseurHistorique h = FTable->NouvelArticle();
    h.Nom = ANom;
    h.Prenom = APrenom;
    h.NumeroCivilite = ANumeroCivilite;
    ANumeroCree = FTable->CreerCS(h);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t) override {
    Appel(QStringLiteral("Supprimer"));
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }

 protected:
  ~TServiceProfesseurHistoriqueTest() override = default;
};

// Every operation of the teacher service records its name; the full creation
// makes the teacher of the name, first name and occurrences given (the
// other fields as a new teacher has them), unchecked.
#define KVO_PROFESSEUR_TEST_METHODE(R, M_, O_, ...) \
  R M_(KVO_LISTE_(KVO_SP_DECL, __VA_ARGS__)) override { return this->template Operation<R>(#M_, KVO_LISTE_(KVO_SP_NOM, __VA_ARGS__)); }

class TServiceProfesseurTest : public TServiceTavTest<kvo::TXiProfesseur>, public kvo::IServiceProfesseur {
  KVO_CLASS(TServiceProfesseurTest, TServiceTavTest<kvo::TXiProfesseur>)
  KVO_IMPLEMENTS(kvo::IServiceProfesseur)

 public:
  using TInterface = kvo::IServiceProfesseur;
  using TServiceTavTest<kvo::TXiProfesseur>::TServiceTavTest;
  // The declaration names its types unqualified.
  template <class I>
  using IPtr = kvo::IPtr<I>;
  using IResultat = kvo::IResultat;
  using TCardinalDynArray = kvo::TCardinalDynArray;
  using TDateTime = kvo::TDateTime;
  using TypeAuthentifiant = kvo::TypeAuthentifiant;
  using TypeCoordonnees = kvo::TypeCoordonnees;
  using TypeDuree = kvo::TypeDuree;
  using TypeGenreAuthentifiant = kvo::TypeGenreAuthentifiant;
  using TypeJoursSemaine = kvo::TypeJoursSemaine;
  using TypeModeCalculLogin = kvo::TypeModeCalculLogin;
  using TypeOptionOperationTableau = kvo::TypeOptionOperationTableau;
  using TypeProfesseur = kvo::TypeProfesseur;
  using TypeSupport = kvo::TypeSupport;
  using TypeTableauTentativeConnexionCompte = kvo::TypeTableauTentativeConnexionCompte;

  IServiceProfesseur_METHODES(KVO_PROFESSEUR_TEST_METHODE)

 protected:
  ~TServiceProfesseurTest() override = default;

  template <class R, class... A>
  R Operation(const char* ANom, A&... AArguments) {
    Appel(QString::fromUtf8(ANom));
    // The full creation is the one operation of 55 parameters.
    if constexpr (sizeof...(A) == 55) {
      auto arguments = std::tie(AArguments...);
      kvo::TypeProfesseur p = FTable->NouvelArticle();
      p.Nom = std::get<0>(arguments);
      p.Prenom = std::get<1>(arguments);
      p.NombreDoccurences = std::get<4>(arguments);
      p.Ident = FTable->GetIdentValide();
      std::get<54>(arguments) = FTable->CreerArticle(p);
    }
    if constexpr (!std::is_void_v<R>) return R{};
  }
};
#undef KVO_PROFESSEUR_TEST_METHODE

}  // namespace kvotest
