#pragma once
// Test services of the subjects, their national nomenclature and its links,
// and of the teachers' nomenclatures, over TServiceTavTest (ServicesTavTest.h):
// the creations write through the in-memory tables' guarded writes, every
// call is recorded, FLever makes each raise.
#include "data/stored/shared/ServiceTav_Matiere.h"
#include "data/stored/shared/ServiceTav_MatiereVUV.h"
#include "data/stored/shared/ServiceTav_ModaliteAffectation.h"
#include "data/stored/shared/ServiceTav_ModaliteService.h"
#include "data/stored/shared/ServiceTav_NatureSupport.h"
#include "data/stored/shared/ServiceTav_RelationMatiereMatiereVUV.h"
#include "data/stored/shared/ServiceTav_Statut.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

class TServiceMatiereTest : public TServiceTavTest<kvo::TXiMatiere>, public kvo::IServiceMatiere {
  KVO_CLASS(TServiceMatiereTest, TServiceTavTest<kvo::TXiMatiere>)
  KVO_IMPLEMENTS(kvo::IServiceMatiere)

 public:
  using TInterface = kvo::IServiceMatiere;
  using TServiceTavTest<kvo::TXiMatiere>::TServiceTavTest;
  using R = kvo::IPtr<kvo::IResultat>;
  using T = kvo::TCardinalDynArray;
  using O = kvo::TypeOptionOperationTableau;

  void CreerSurModele(kvo::TypeMatiere& AMatiere, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele"));
    ANumeroCree = FTable->CreerCS(AMatiere);
  }
  void Creer(const QString& ALibelle, const QString& ACode, uint32_t ANumeroMetaMatiere, kvo::TColor ACouleur,
             bool AvecSousMatieresParDefaut, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer '%1' '%2' %3 %4 %5")
              .arg(ALibelle, ACode)
              .arg(ANumeroMetaMatiere)
              .arg(ACouleur)
              .arg(AvecSousMatieresParDefaut));
    kvo::TypeMatiere m{};
    FTable->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.NumeroMetaMatiere = ANumeroMetaMatiere;
    m.CouleurMatiere = ACouleur;
    ANumeroCree = FTable->CreerCS(m);
  }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  R SupprimerTableau(const T&, O) override { return Autre("SupprimerTableau"); }
  R SupprimerToutes(O) override { return Autre("SupprimerToutes"); }
  void ModifierCode(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierCode")); }
  void ModifierLibelle(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierLibelle")); }
  void ModifierCodeEtLibelle(uint32_t, const QString&, const QString&) override {
    Appel(QStringLiteral("ModifierCodeEtLibelle"));
  }
  void ModifierLibelleLong(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierLibelleLong")); }
  void ModifierCouleur(uint32_t, kvo::TColor) override { Appel(QStringLiteral("ModifierCouleur")); }
  R ModifierCouleurTableau(const T&, kvo::TColor, O) override { return Autre("ModifierCouleurTableau"); }
  void ModifierEffectifParGroupe(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierEffectifParGroupe")); }
  R ModifierEffectifParGroupeTableau(const T&, uint32_t, O) override { return Autre("ModifierEffectifParGroupeTableau"); }
  void ModifierDiscipline(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierDiscipline")); }
  R ModifierDisciplineTableau(const T&, uint32_t, O) override { return Autre("ModifierDisciplineTableau"); }
  void ModifierMetaMatiereDeMatiere(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierMetaMatiereDeMatiere")); }
  R ModifierMetaMatiereTableau(const T&, uint32_t, O) override { return Autre("ModifierMetaMatiereTableau"); }

 protected:
  ~TServiceMatiereTest() override = default;

 private:
  R Autre(const char* ANom) {
    Appel(QString::fromLatin1(ANom));
    return nullptr;
  }
};

class TServiceMatiereVUVTest : public TServiceTavTest<kvo::TXiMatiereVUV>, public kvo::IServiceMatiereVUV {
  KVO_CLASS(TServiceMatiereVUVTest, TServiceTavTest<kvo::TXiMatiereVUV>)
  KVO_IMPLEMENTS(kvo::IServiceMatiereVUV)

 public:
  using TInterface = kvo::IServiceMatiereVUV;
  using TServiceTavTest<kvo::TXiMatiereVUV>::TServiceTavTest;

  void CreerSurModele(kvo::TypeMatiereVUV& AMatiereVUV, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele %1 %2 %3")
              .arg(AMatiereVUV.Matricule.EnChaine(), AMatiereVUV.Code.EnChaine(), AMatiereVUV.Libelle.EnChaine()));
    ANumeroCree = FTable->CreerCS(AMatiereVUV);
  }
  void Supprimer(uint32_t, bool) override { Appel(QStringLiteral("Supprimer")); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, bool,
                                             kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  void ModifierMatricule(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierMatricule")); }
  void ModifierCode(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierCode")); }
  void ModifierLibelle(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierLibelle")); }
  void ModifierLibelleLong(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierLibelleLong")); }
  void ModifierETP(uint32_t, bool) override { Appel(QStringLiteral("ModifierETP")); }
  void ModifierTraite(uint32_t, bool) override { Appel(QStringLiteral("ModifierTraite")); }
  void ModifierEtablissementBase(uint32_t, uint32_t) override { Appel(QStringLiteral("ModifierEtablissementBase")); }

 protected:
  ~TServiceMatiereVUVTest() override = default;
};

class TServiceRelationMatiereMatiereVUVTest : public TServiceTavTest<kvo::TXiRelationMatiereMatiereVUV>,
                                              public kvo::IServiceRelationMatiereMatiereVUV {
  KVO_CLASS(TServiceRelationMatiereMatiereVUVTest, TServiceTavTest<kvo::TXiRelationMatiereMatiereVUV>)
  KVO_IMPLEMENTS(kvo::IServiceRelationMatiereMatiereVUV)

 public:
  using TInterface = kvo::IServiceRelationMatiereMatiereVUV;
  using TServiceTavTest<kvo::TXiRelationMatiereMatiereVUV>::TServiceTavTest;

  void CreerSurModele(kvo::TypeRelationMatiereMatiereVUV& ARelation, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele"));
    ANumeroCree = FTable->CreerCS(ARelation);
  }
  void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereVUV, const QString& ACodeMatiereVUV,
             const QString& AMatriculeMatiereVUV, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 %2 %3 %4").arg(ANumeroMatiere).arg(ANumeroMatiereVUV).arg(ACodeMatiereVUV,
                                                                                            AMatriculeMatiereVUV));
    if (ANumeroMatiere == FMatiereEnEchec) throw kvo::Exception(QStringLiteral("lien refusé"));
    kvo::TypeRelationMatiereMatiereVUV r{};
    FTable->InitialiserArticle(r);
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroMatiereVUV = ANumeroMatiereVUV;
    r.CodeMatiereVUV = ACodeMatiereVUV;
    r.MatriculeMatiereVUV = AMatriculeMatiereVUV;
    ANumeroCree = FTable->CreerCS(r);
  }
  // The subject whose link is refused.
  uint32_t FMatiereEnEchec = 0;
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    return nullptr;
  }
  void DeferencerVUV(uint32_t) override { Appel(QStringLiteral("DeferencerVUV")); }
  kvo::IPtr<kvo::IResultat> DeferencerVUVTableau(const kvo::TCardinalDynArray&,
                                                 kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("DeferencerVUVTableau"));
    return nullptr;
  }

 protected:
  ~TServiceRelationMatiereMatiereVUVTest() override = default;
};

// The service of a nomenclature of labels {Ident, OrigineCreation, Libelle}
// whose Creer takes the label alone.
template <class Xi, class I>
class TServiceLibelleTest : public TServiceTavTest<Xi>, public I {
  using Base = TServiceTavTest<Xi>;
  KVO_CLASS(TServiceLibelleTest, Base)
  KVO_IMPLEMENTS(I)

 public:
  using TInterface = I;
  using T = typename Xi::TTypeArticle;
  using Base::Base;

  void CreerSurModele(T& AArticle, uint32_t& ANumeroCree) override {
    this->Appel(QStringLiteral("CreerSurModele"));
    ANumeroCree = this->FTable->CreerCS(AArticle);
  }
  void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override {
    this->Appel(QStringLiteral("Creer %1").arg(ALibelle));
    T a{};
    this->FTable->InitialiserArticle(a);
    a.Libelle = ALibelle;
    ANumeroCree = this->FTable->CreerCS(a);
  }
  void Supprimer(uint32_t) override { this->Appel(QStringLiteral("Supprimer")); }
  void ModifierLibelle(uint32_t, const QString&) override { this->Appel(QStringLiteral("ModifierLibelle")); }

 protected:
  ~TServiceLibelleTest() override = default;
};
using TServiceModaliteAffectationTest = TServiceLibelleTest<kvo::TXiModaliteAffectation, kvo::IServiceModaliteAffectation>;
using TServiceModaliteServiceTest = TServiceLibelleTest<kvo::TXiModaliteService, kvo::IServiceModaliteService>;
using TServiceNatureSupportTest = TServiceLibelleTest<kvo::TXiNatureSupport, kvo::IServiceNatureSupport>;

class TServiceStatutTest : public TServiceTavTest<kvo::TXiStatut>, public kvo::IServiceStatut {
  KVO_CLASS(TServiceStatutTest, TServiceTavTest<kvo::TXiStatut>)
  KVO_IMPLEMENTS(kvo::IServiceStatut)

 public:
  using TInterface = kvo::IServiceStatut;
  using TServiceTavTest<kvo::TXiStatut>::TServiceTavTest;

  void CreerSurModele(kvo::TypeStatut& AStatut, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele"));
    ANumeroCree = FTable->CreerCS(AStatut);
  }
  void Creer(const QString& ALibelle, kvo::TypeStatutProfesseur AStatut,
             kvo::TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 %2 %3").arg(ALibelle).arg(int(AStatut)).arg(int(AOrigineCreation)));
    kvo::TypeStatut s{};
    FTable->InitialiserArticle(s);
    s.Libelle = ALibelle;
    s.Statut = AStatut;
    s.OrigineCreation = AOrigineCreation;
    ANumeroCree = FTable->CreerCS(s);
  }
  void Supprimer(uint32_t) override { Appel(QStringLiteral("Supprimer")); }
  void ModifierLibelle(uint32_t, const QString&) override { Appel(QStringLiteral("ModifierLibelle")); }
  void ModifierStatut(uint32_t, kvo::TypeStatutProfesseur) override { Appel(QStringLiteral("ModifierStatut")); }

 protected:
  ~TServiceStatutTest() override = default;
};

}  // namespace kvotest
