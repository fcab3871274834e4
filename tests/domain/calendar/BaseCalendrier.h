#pragma once
// The calendar tests' base: the course query base (a Monday grid of ten
// one-hour places, open Monday to Friday) made the current base of rank 0,
// with a proxy list for service doubles, the calendar state reset before and
// after, a whole-year period, and helpers making calendars, periods, links
// and alternations directly in the tables. The school year has 36 weeks
// from Monday 31 August 2026. The former current base and rank come back
// afterwards.
#include <QStringList>

#include "core/objects/Traduction.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "core/rtl/Finally.h"
#include "domain/calendar/ServiceParametresAnnee.h"
#include "domain/calendar/WinDomaine.h"
#include "domain/calendar/WinParametresEvaluation.h"
#include "data/stored/shared/ServiceTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/data/objects/BaseCours.h"
#include "tests/data/stored/shared/ServicesTavTest.h"

namespace kvotest {

inline kvo::TypeDomaine Semaines(int a, int b) { return kvo::TypeDomaine().InclureIntervalle(a, b); }
// Every other week from a to b.
inline kvo::TypeDomaine UneSurDeux(int a, int b) {
  kvo::TypeDomaine d;
  for (int w = a; w <= b; w += 2) d.Inclure(w);
  return d;
}

class TBaseCalendrier : public TBaseCours {
 protected:
  void SetUp() override {
    TBaseCours::SetUp();
    FRangAvant = kvo::RangBaseCourante();
    FAvant = kvo::GBasesXiKVO[0];
    kvo::GBasesXiKVO[0] = B.get();
    kvo::SetRangBaseCourante(0);
    kvo::TSetupBaseXi::SetListeProxies(B.get(), Liste.get());
    kvo::EtatDomaine().Reinitialiser();
    kvo::EtatEvaluation().Reinitialiser();
    AnneeComplete = Periode("Année", kvo::DomaineComplet);
    B->FPeriodeCalendrier->Affecter_NumeroAnneeComplete(AnneeComplete);
  }
  void TearDown() override {
    kvo::EtatDomaine().Reinitialiser();
    kvo::EtatEvaluation().Reinitialiser();
    kvo::TSetupBaseXi::SetListeProxies(B.get(), nullptr);
    Liste->Vider();
    kvo::GBasesXiKVO[0] = FAvant;
    kvo::SetRangBaseCourante(FRangAvant);
    TBaseCours::TearDown();
  }

  uint32_t Calendrier(const char* ALibelle, kvo::TypeModeleCalendrier AModele = kvo::TypeModeleCalendrier::Personnalise) {
    kvo::TypeCalendrier c = B->FCalendrier->NouvelArticle();
    c.Libelle = QString::fromUtf8(ALibelle);
    c.ModeleCalendrier = AModele;
    c.Rang = B->FCalendrier->NombreArticles() + 1;
    return Creer(B->FCalendrier, c);
  }
  // A period, linked to the calendars given through a new alternation each.
  uint32_t Periode(const char* ALibelle, kvo::TypeDomaine ADomaine, std::initializer_list<uint32_t> ACalendriers = {}) {
    kvo::TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
    p.Libelle = QString::fromUtf8(ALibelle);
    p.LibelleRacine = p.Libelle;
    p.DomainePeriode = ADomaine;
    const uint32_t n = Creer(B->FPeriodeCalendrier, p);
    for (uint32_t c : ACalendriers) Lier(Alternance(), n, c);
    return n;
  }
  // Codes are unique: without one, a number.
  uint32_t Alternance(const char* ACode = nullptr) {
    kvo::TypeAlternance a = B->FAlternance->NouvelArticle();
    a.Code = ACode ? QString::fromUtf8(ACode) : QString::number(++FCodes);
    return Creer(B->FAlternance, a);
  }
  uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    kvo::TypeRelationAlternancePeriodeCalendrierCalendrier r{};
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    return Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
  }
  void Cloturer(uint32_t APeriode) {
    kvo::TypePeriodeCalendrier p = B->FPeriodeCalendrier->Get(APeriode);
    p.EstCloturee = true;
    ASSERT_TRUE(B->FPeriodeCalendrier->ModifierArticle(APeriode, p));
  }
  void Frequences(kvo::TypeDomaine AQZ1, kvo::TypeDomaine AQZ2, kvo::TypeDomaine AH = Semaines(1, 36)) {
    B->FParametresAnnee->FDomainesFrequences[kvo::TypeFrequencePlace::H] = AH;
    B->FParametresAnnee->FDomainesFrequences[kvo::TypeFrequencePlace::QZ1] = AQZ1;
    B->FParametresAnnee->FDomainesFrequences[kvo::TypeFrequencePlace::QZ2] = AQZ2;
  }
  // A course of the calendar (ordinary teaching unless given), not in the domain.
  uint32_t CoursCalendrier(uint32_t ACalendrier, E AEtat, kvo::TypeDomaine ADomaineCours,
                           kvo::TypeDomaine ADomainePotentiel, kvo::TypeParenteCours AParente = {},
                           uint32_t APere = 0, S AStatut = S::EnseignementNormal) {
    const uint32_t n = Cours(0, 1, AStatut, AEtat, ADomaineCours);
    kvo::TypeCours c = B->FCours->Get(n);
    c.DansDomaine = false;
    c.NumeroCalendrier = ACalendrier;
    c.DomainePotentiel = ADomainePotentiel;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    EXPECT_TRUE(B->FCours->ModifierArticle(n, c));
    return n;
  }
  bool DansDomaine(uint32_t ACours) { return B->FCours->Get(ACours).DansDomaine; }

  kvo::Owned<kvo::TListeProxiesServicesInvocables> Liste{kvo::Create<kvo::TListeProxiesServicesInvocables>()};
  uint32_t AnneeComplete = 0;

 private:
  uint32_t FRangAvant = 0, FCodes = 0;
  kvo::TBaseXiKVO* FAvant = nullptr;
};

// The school-year service: changes the block in memory.
class TServiceParametresAnneeTest : public TServiceTavTest<kvo::TParametresAnnee>,
                                    public kvo::IServiceParametresAnnee {
  KVO_CLASS(TServiceParametresAnneeTest, TServiceTavTest<kvo::TParametresAnnee>)
  KVO_IMPLEMENTS(kvo::IServiceParametresAnnee)

 public:
  using TInterface = kvo::IServiceParametresAnnee;
  using TServiceTavTest<kvo::TParametresAnnee>::TServiceTavTest;

  void ModifierPremiereEtDerniereDate(kvo::TDateTime, kvo::TDateTime, bool) override { Appel("ModifierPremiereEtDerniereDate"); }
  void ModifierNombreSemaines(uint32_t) override { Appel("ModifierNombreSemaines"); }
  void ModifierDomainesFrequences(kvo::TypeFrequencePlace AFreqPlace, const kvo::TypeDomaine& AValeur,
                                  bool AvecActualisation) override {
    Appel(QStringLiteral("ModifierDomainesFrequences %1 %2 %3")
              .arg(kvo::EnumTraits<kvo::TypeFrequencePlace>::Nom(AFreqPlace), AValeur.ToString(),
                   AvecActualisation ? "oui" : "non"));
    FTable->FDomainesFrequences[AFreqPlace] = AValeur;
  }
  void ModifierCouleursFrequences(uint32_t, uint32_t, int32_t) override { Appel("ModifierCouleursFrequences"); }
  void ModifierFrequencesActives(uint32_t, bool) override { Appel("ModifierFrequencesActives"); }
  void ModifierNbDemiJourneesOuvrees(int32_t) override { Appel("ModifierNbDemiJourneesOuvrees"); }
  void ModifierJourFermeture(kvo::TypeDemiJournee, kvo::TDateTime, bool) override { Appel("ModifierJourFermeture"); }
  void ModifierDateFinPeriodeNotationOfficielle(kvo::TypePeriodeNotationOfficielle, kvo::TDateTime) override {
    Appel("ModifierDateFinPeriodeNotationOfficielle");
  }
  void ModifierDateNotationDebut(kvo::TDateTime) override { Appel("ModifierDateNotationDebut"); }
  void ModifierDateNotationFin(kvo::TDateTime) override { Appel("ModifierDateNotationFin"); }
  void ModifierAnneeScolaire(const QString&) override { Appel("ModifierAnneeScolaire"); }
  kvo::IPtr<kvo::IResultat> AffecterPremiereDate(kvo::TDateTime, bool, bool, bool, bool) override {
    Appel("AffecterPremiereDate");
    return nullptr;
  }
  kvo::IPtr<kvo::IResultat> AffecterDerniereDate(kvo::TDateTime) override {
    Appel("AffecterDerniereDate");
    return nullptr;
  }
};

// The calendar service: changes the calendar table in memory.
class TServiceCalendrierTest : public TServiceTavTest<kvo::TXiCalendrier>, public kvo::IServiceCalendrier {
  KVO_CLASS(TServiceCalendrierTest, TServiceTavTest<kvo::TXiCalendrier>)
  KVO_IMPLEMENTS(kvo::IServiceCalendrier)

 public:
  using TInterface = kvo::IServiceCalendrier;
  using TServiceTavTest<kvo::TXiCalendrier>::TServiceTavTest;

  void Creer(const QString&, kvo::TypeModeleCalendrier, uint32_t, uint32_t&) override { Appel("Creer"); }
  void Supprimer(uint32_t) override { Appel("Supprimer"); }
  void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) override {
    Appel(QStringLiteral("ModifierLibelle %1 %2").arg(ANumeroCalendrier).arg(ALibelle));
    kvo::TypeCalendrier c = FTable->Get(ANumeroCalendrier);
    c.Libelle = ALibelle;
    FTable->ModifierArticle(ANumeroCalendrier, c);
  }
  void ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) override {
    Appel(QStringLiteral("ModifierRang %1 %2").arg(ANumeroCalendrier).arg(ARang));
  }
  void ReinitialiserDeModele(kvo::TypeModeleCalendrier, kvo::TDateTime, kvo::TDateTime,
                             const kvo::TDomaineDynArray&) override {
    Appel("ReinitialiserDeModele");
  }
  void MettreAJourhebdomadaireSurChangementFrequences() override {
    Appel("MettreAJourhebdomadaireSurChangementFrequences");
  }
};

// The alternation-link service: changes the link table in memory; a link
// number that does not exist gives an error in the array results.
class TServiceRelationAPCCTest : public TServiceTavTest<kvo::TXiRelationAlternancePeriodeCalendrierCalendrier>,
                                 public kvo::IServiceRelationAlternancePeriodeCalendrierCalendrier {
  using Base = TServiceTavTest<kvo::TXiRelationAlternancePeriodeCalendrierCalendrier>;
  KVO_CLASS(TServiceRelationAPCCTest, Base)
  KVO_IMPLEMENTS(kvo::IServiceRelationAlternancePeriodeCalendrierCalendrier)

 public:
  using TInterface = kvo::IServiceRelationAlternancePeriodeCalendrierCalendrier;
  using Base::Base;
  using T = kvo::TypeRelationAlternancePeriodeCalendrierCalendrier;

  void CreerSurModele(const T&, uint32_t&) override { Appel("CreerSurModele"); }
  void Creer(kvo::TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
             uint32_t& ANumeroCree) override {
    Appel(QStringLiteral("Creer %1 %2 %3").arg(AAlternance).arg(APeriode).arg(ACalendrier));
    T r = FTable->NouvelArticle();
    r.Ident = FTable->GetIdentValide();
    r.OrigineCreation = AOrigine;
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    ANumeroCree = FTable->CreerArticle(r);
  }
  void Supprimer(uint32_t ANumero) override {
    Appel(QStringLiteral("Supprimer %1").arg(ANumero));
    FTable->DetruireArticle(ANumero);
  }
  kvo::IPtr<kvo::IResultat> SupprimerTableau(const kvo::TCardinalDynArray&, kvo::TypeOptionOperationTableau) override {
    Appel("SupprimerTableau");
    return nullptr;
  }
  void ModifierPeriodeCalendrier(uint32_t, uint32_t) override { Appel("ModifierPeriodeCalendrier"); }
  kvo::IPtr<kvo::IResultat> ModifierPeriodeCalendrierTableau(const kvo::TCardinalDynArray& ARelations,
                                                             uint32_t APeriode,
                                                             kvo::TypeOptionOperationTableau AOption) override {
    Appel(QStringLiteral("ModifierPeriodeCalendrierTableau %1 %2")
              .arg(APeriode)
              .arg(kvo::EnumTraits<kvo::TypeOptionOperationTableau>::Nom(AOption)));
    kvo::IPtr<kvo::IResultat> r;
    for (uint32_t n : ARelations) {
      T lien;
      if (!FTable->TryGet(n, lien)) {
        r = kvo::TErreur::Creer(QStringLiteral("lien %1 inexistant").arg(n));
        continue;
      }
      lien.NumeroPeriodeCalendrier = APeriode;
      FTable->ModifierArticle(n, lien);
    }
    return r;
  }
  void CreerRelationsAlternancesAnnuellesCalendrier(uint32_t ACalendrier) override {
    Appel(QStringLiteral("CreerRelationsAlternancesAnnuellesCalendrier %1").arg(ACalendrier));
  }
  void DetacherPeriodeCalendrierDuCalendrier(uint32_t APeriode, uint32_t ACalendrier) override {
    Appel(QStringLiteral("DetacherPeriodeCalendrierDuCalendrier %1 %2").arg(APeriode).arg(ACalendrier));
  }
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(uint32_t AAncienne, uint32_t ACalendrier,
                                                                  uint32_t ANouvelle) override {
    Appel(QStringLiteral("RemplacerPeriode %1 %2 %3").arg(AAncienne).arg(ACalendrier).arg(ANouvelle));
  }
};

}  // namespace kvotest
