#pragma once
// Test services of the subject groups, teacher functions, grades,
// establishment kinds, medical information and calendar periods, over the
// guarded writes, in the form of ServicesTavTest.h. Only the operations the
// built-in managers call do anything; the others are recorded.
#include "data/stored/shared/ServiceTav_FonctionProf.h"
#include "data/stored/shared/ServiceTav_GenreEtablissement.h"
#include "data/stored/shared/ServiceTav_Grade.h"
#include "data/stored/shared/ServiceTav_InfoMedicale.h"
#include "data/stored/shared/ServiceTav_MetaMatiere.h"
#include "data/stored/shared/ServiceTav_PeriodeCalendrier.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

class TServiceMetaMatiereTest : public TServiceTavTest<kvo::TXiMetaMatiere>, public kvo::IServiceMetaMatiere {
  KVO_CLASS(TServiceMetaMatiereTest, TServiceTavTest<kvo::TXiMetaMatiere>)
  KVO_IMPLEMENTS(kvo::IServiceMetaMatiere)

 public:
  using TInterface = kvo::IServiceMetaMatiere;
  using TServiceTavTest<kvo::TXiMetaMatiere>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> Creer(QString ALibelle, QString ALibelleLong, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    kvo::TypeMetaMatiere m = FTable->NouvelArticle();
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    ANumeroCree = FTable->CreerCS(m);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeMetaMatiere&, uint32_t&) override { return Autre("CreerSurModele"); }
  kvo::IPtr<kvo::IResultat> Modifier(uint32_t, kvo::TypeMetaMatiere&) override { return Autre("Modifier"); }
  kvo::IPtr<kvo::IResultat> ModifierLibelle(uint32_t, QString) override { return Autre("ModifierLibelle"); }
  kvo::IPtr<kvo::IResultat> ModifierCouleur(uint32_t, kvo::TColor) override { return Autre("ModifierCouleur"); }
  kvo::IPtr<kvo::IResultat> ModifierCouleurTableau(kvo::TCardinalDynArray, kvo::TColor,
                                                   kvo::TypeOptionOperationTableau) override {
    return Autre("ModifierCouleurTableau");
  }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(kvo::TCardinalDynArray, kvo::TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceMetaMatiereTest() override = default;
  kvo::IPtr<kvo::IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

class TServiceFonctionProfTest : public TServiceTavTest<kvo::TXiFonctionProf>, public kvo::IServiceFonctionProf {
  KVO_CLASS(TServiceFonctionProfTest, TServiceTavTest<kvo::TXiFonctionProf>)
  KVO_IMPLEMENTS(kvo::IServiceFonctionProf)

 public:
  using TInterface = kvo::IServiceFonctionProf;
  using TServiceTavTest<kvo::TXiFonctionProf>::TServiceTavTest;

  void Creer(kvo::TypeOrigineCreationFonctionProf AOrigineCreation, QString ALibelle, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(ALibelle));
    kvo::TypeFonctionProf f = FTable->NouvelArticle();
    f.OrigineCreation = AOrigineCreation;
    f.Libelle = ALibelle;
    ANumeroCree = FTable->CreerCS(f);
  }
  void CreerSurModele(kvo::TypeFonctionProf&, uint32_t&) override { Appel(QStringLiteral("CreerSurModele")); }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  void ModifierLibelle(uint32_t, QString) override { Appel(QStringLiteral("ModifierLibelle")); }

 protected:
  ~TServiceFonctionProfTest() override = default;
};

// Grades and establishment kinds: Creer(label) makes a user article.
template <class Xi, class I>
class TServiceLibelleTest : public TServiceTavTest<Xi>, public I {
  using Base = TServiceTavTest<Xi>;
  KVO_CLASS(TServiceLibelleTest, Base)
  KVO_IMPLEMENTS(I)

 public:
  using TInterface = I;
  using Base::Base;
  using T = typename Xi::TTypeArticle;

  void Creer(QString ALibelle, uint32_t& ANumeroCree) override {
    this->Appel(QStringLiteral("Creer %1").arg(ALibelle));
    T a = this->FTable->NouvelArticle();
    a.Libelle = ALibelle;
    ANumeroCree = this->FTable->CreerCS(a);
  }
  void CreerSurModele(T&, uint32_t&) override { this->Appel(QStringLiteral("CreerSurModele")); }
  void Supprimer(uint32_t) override { this->Appel(QStringLiteral("Supprimer")); }
  void ModifierLibelle(uint32_t, QString) override { this->Appel(QStringLiteral("ModifierLibelle")); }

 protected:
  ~TServiceLibelleTest() override = default;
};
using TServiceGradeTest = TServiceLibelleTest<kvo::TXiGrade, kvo::IServiceGrade>;
using TServiceGenreEtablissementTest = TServiceLibelleTest<kvo::TXiGenreEtablissement, kvo::IServiceGenreEtablissement>;

class TServiceInfoMedicaleTest : public TServiceTavTest<kvo::TXiInfoMedicale>, public kvo::IServiceInfoMedicale {
  KVO_CLASS(TServiceInfoMedicaleTest, TServiceTavTest<kvo::TXiInfoMedicale>)
  KVO_IMPLEMENTS(kvo::IServiceInfoMedicale)

 public:
  using TInterface = kvo::IServiceInfoMedicale;
  using TServiceTavTest<kvo::TXiInfoMedicale>::TServiceTavTest;

  kvo::IPtr<kvo::IResultat> CreerSurModele(kvo::TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1").arg(AInfoMedicale.Libelle));
    ANumeroCree = FTable->CreerCS(AInfoMedicale);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> ModifierOrigineCreation(uint32_t ANumero,
                                                    kvo::TypeOrigineCreationInfoMedicale AOrigineCreation) override {
    Appel(QStringLiteral("ModifierOrigineCreation %1").arg(ANumero));
    kvo::TypeInfoMedicale i = FTable->Get(ANumero);
    i.OrigineCreation = AOrigineCreation;
    FTable->ModifierCS(ANumero, i);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> Creer(kvo::TypeGenreInfoMedicale, QString, bool, uint32_t&) override { return Autre("Creer"); }
  kvo::IPtr<kvo::IResultat> ModifierLibelle(uint32_t, QString) override { return Autre("ModifierLibelle"); }
  kvo::IPtr<kvo::IResultat> ModifierAlimentaire(uint32_t, bool) override { return Autre("ModifierAlimentaire"); }
  kvo::IPtr<kvo::IResultat> Supprimer(uint32_t) override { return Autre("Supprimer"); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(kvo::TCardinalDynArray, kvo::TypeOptionOperationTableau) override {
    return Autre("SupprimerTableau");
  }

 protected:
  ~TServiceInfoMedicaleTest() override = default;
  kvo::IPtr<kvo::IResultat> Autre(const char* ANom) {
    Appel(QString::fromUtf8(ANom));
    return nullptr;
  }
};

class TServicePeriodeCalendrierTest : public TServiceTavTest<kvo::TXiPeriodeCalendrier>,
                                      public kvo::IServicePeriodeCalendrier {
  KVO_CLASS(TServicePeriodeCalendrierTest, TServiceTavTest<kvo::TXiPeriodeCalendrier>)
  KVO_IMPLEMENTS(kvo::IServicePeriodeCalendrier)

 public:
  using TInterface = kvo::IServicePeriodeCalendrier;
  using TServiceTavTest<kvo::TXiPeriodeCalendrier>::TServiceTavTest;
  using TDomaines = kvo::TDomaineDynArray;
  using TTableau = kvo::TCardinalDynArray;
  using TSemaines = kvo::TypeDomaineHebdomadaire;
  using TOption = kvo::TypeOptionOperationTableau;

  void Creer(kvo::TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const QString& ALibelle,
             const TSemaines& ADomaine, uint32_t ANumeroCalendrier, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 %2").arg(ALibelle).arg(ANumeroCalendrier));
    kvo::TypePeriodeCalendrier p = FTable->NouvelArticle();
    p.OrigineCreation = AOrigineCreation;
    p.Libelle = ALibelle;
    p.DomainePeriode = kvo::TypeDomaine(ADomaine);
    ANumeroCree = FTable->CreerCS(p);
  }
  void CreerPourCalendrier(kvo::TypeModeleCalendrier, uint32_t, kvo::TDateTime, kvo::TDateTime, const TDomaines&) override {
    Appel(QStringLiteral("CreerPourCalendrier"));
  }
  void CreerSurModele(kvo::TypePeriodeCalendrier&, uint32_t, uint32_t&) override { Appel(QStringLiteral("CreerSurModele")); }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const TTableau&, TOption) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  void ModifierOrigineCreation(uint32_t, kvo::TypeOrigineCreationPeriodeCalendrier) override { Appel(QStringLiteral("x")); }
  void ModifierLibelle(uint32_t, const QString&) override { Appel(QStringLiteral("x")); }
  void ModifierDomaine(uint32_t, const TSemaines&) override { Appel(QStringLiteral("x")); }
  void ModifierAlternance(uint32_t, uint32_t) override { Appel(QStringLiteral("x")); }
  void ModifierAbreviation(uint32_t, const QString&) override { Appel(QStringLiteral("x")); }
  void ModifierLibelleRacine(uint32_t, const QString&) override { Appel(QStringLiteral("x")); }
  void ModifierCouleur(uint32_t, kvo::TColor) override { Appel(QStringLiteral("x")); }
  void ModifierEstCloturee(uint32_t, bool) override { Appel(QStringLiteral("x")); }
  kvo::IPtr<kvo::IResultat> ModifierEstClotureeTableau(const TTableau&, bool, TOption) override {
    Appel(QStringLiteral("x"));
    return nullptr;
  }
  void MettreAJourHebdoSelonFrequence(uint32_t) override { Appel(QStringLiteral("x")); }
  void ActualiserCouleurSurModificationCouleurFrequence(uint32_t, const TSemaines&, kvo::TColor, kvo::TColor) override {
    Appel(QStringLiteral("x"));
  }
  kvo::IPtr<kvo::IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(const TTableau&, const TSemaines&,
                                                                                   kvo::TColor, kvo::TColor,
                                                                                   TOption) override {
    Appel(QStringLiteral("x"));
    return nullptr;
  }
  void MettreAJourLesPeriodesCalendrierSurModificationAnneeScolaireEnCours(int32_t, int32_t, int32_t, kvo::TDateTime,
                                                                          kvo::TDateTime, const TDomaines&) override {
    Appel(QStringLiteral("x"));
  }
  void ModifierDomaineAvecModificationAlternances(uint32_t, const TSemaines&) override { Appel(QStringLiteral("x")); }
  void MettreAJourLesPeriodesCalendrierSurChangementAnneeScolaire(bool, uint32_t, uint32_t, kvo::TDateTime,
                                                                 kvo::TDateTime, const TDomaines&) override {
    Appel(QStringLiteral("x"));
  }
  void DetacherDesAutresCalendriers(uint32_t, uint32_t) override { Appel(QStringLiteral("x")); }

 protected:
  ~TServicePeriodeCalendrierTest() override = default;
};

}  // namespace kvotest
