#pragma once
// A holiday service over the in-memory holiday table, as the timetable
// services would change it: records its calls, raises on demand
// (FLever), and answers an error result to SupprimerTous on demand.
//
//   auto* s = kvotest::EnregistrerServiceTest<TServiceJourFerieDouble>(Liste.get(), B->FJourFerie);
#include "domain/calendar/ServiceJourFerie.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

class TServiceJourFerieDouble : public TServiceTavTest<kvo::TXiJourFerie>, public kvo::IServiceJourFerie {
  KVO_CLASS(TServiceJourFerieDouble, TServiceTavTest<kvo::TXiJourFerie>)
  KVO_IMPLEMENTS(kvo::IServiceJourFerie)

 public:
  using TInterface = kvo::IServiceJourFerie;
  using TServiceTavTest<kvo::TXiJourFerie>::TServiceTavTest;
  bool FSupprimerTousEnErreur = false;

  void CreerSurModele(const kvo::TypeJourFerie& AJourFerie, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("CreerSurModele"));
    kvo::TypeJourFerie j = AJourFerie;
    j.Ident = FTable->GetIdentValide();
    ANumeroCree = FTable->CreerCS(j);
  }
  void Creer(kvo::TDateTime ADateDebut, kvo::TDateTime ADateFin, uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1").arg(kvo::DateToStr(ADateDebut)));
    kvo::TypeJourFerie j{};
    FTable->InitialiserArticle(j);
    j.Ident = FTable->GetIdentValide();
    j.DateDebut = ADateDebut;
    j.DateFin = ADateFin;
    ANumeroCree = FTable->CreerCS(j);
  }
  void Supprimer(uint32_t ANumeroJourFerie) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumeroJourFerie));
    FTable->DetruireCS(ANumeroJourFerie);
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray& ATableau,
                                             kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTableau"));
    for (uint32_t n : ATableau) FTable->DetruireCS(n);
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> SupprimerTous(kvo::TypeOptionOperationTableau) override {
    Appel(QStringLiteral("SupprimerTous"));
    if (FSupprimerTousEnErreur) {
      kvo::TResultatOperationTableau* r = kvo::Create<kvo::TResultatOperationTableau>();
      r->DeclarerEchec(1);
      return kvo::IPtr<kvo::IResultat>(r);
    }
    for (uint32_t n : FTable->NumerosArticles()) FTable->DetruireCS(n);
    return nullptr;
  }
  void ModifierDates(uint32_t ANumeroJourFerie, kvo::TDateTime ADateDebut, kvo::TDateTime ADateFin) override {
    Appel(QStringLiteral("ModifierDates %1").arg(ANumeroJourFerie));
    kvo::TypeJourFerie j = FTable->Get(ANumeroJourFerie);
    j.DateDebut = ADateDebut;
    j.DateFin = ADateFin;
    FTable->ModifierCS(ANumeroJourFerie, j);
  }
  void RegrouperLesJoursFeries(uint32_t ANumeroJourFerie) override {
    Appel(QStringLiteral("RegrouperLesJoursFeries %1").arg(ANumeroJourFerie));
  }
  void MettreAJourLesFeriesSurModificationAnneeScolaireEnCours(kvo::TDateTime ADateDebutAnnee,
                                                               kvo::TDateTime ADateFinAnnee) override {
    Appel(QStringLiteral("MettreAJour %1 %2").arg(kvo::DateToStr(ADateDebutAnnee), kvo::DateToStr(ADateFinAnnee)));
  }

 protected:
  ~TServiceJourFerieDouble() override = default;
};

}  // namespace kvotest
