#pragma once
// The links of alternations to calendar periods, calendar by calendar
// (calendar 0: no calendar): within a calendar, the weeks of an alternation
// are those of the periods it is linked to. The empty link (the empty
// alternation, the whole year, no calendar) is created elsewhere and
// registered with SetNumeroArticleVide: it cannot be deleted.
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/shared/Type_OrigineCreationRAPCC.h"

namespace kvo {

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident;
  TypeOrigineCreationRAPCC OrigineCreation;
  uint32_t NumeroAlternance;
  uint32_t NumeroPeriodeCalendrier;
  uint32_t NumeroCalendrier;
};
KVO_ARTICLE(TableTav_RelationAlternancePeriodeCalendrierCalendrier, TypeRelationAlternancePeriodeCalendrierCalendrier,
            KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(NumeroAlternance),
            KVO_FIELD(NumeroPeriodeCalendrier), KVO_FIELD(NumeroCalendrier))

// The answer of NumeroAlternanceDePeriodeCalendrierDansCalendrier when no
// single alternation answers for the period.
inline constexpr uint32_t cPasDAlternanceUnique = 0x7FFFFFFF;

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier> {
  KVO_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier_Base,
            TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier>)

 public:
  using T = TypeRelationAlternancePeriodeCalendrierCalendrier;

  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* ATableAlternance,
                                                        TXiCalendrier* ATableCalendrier,
                                                        TXiPeriodeCalendrier* ATablePeriodeCalendrier);
  // NumeroAlternance and NumeroPeriodeCalendrier must name an article,
  // NumeroCalendrier may be 0.
  void InitialiserReferencement() override;

  TIndexComparaison<T>* IndexParAlternanceCalendrierEtPeriodeCalendrier() const {
    return FIndexParAlternanceCalendrierEtPeriodeCalendrier;
  }
  TIndexComparaison<T>* IndexParCalendrierEtPeriodeCalendrier() const { return FIndexParCalendrierEtPeriodeCalendrier; }
  TIndexComparaison<T>* IndexParPeriodeCalendrierEtCalendrier() const { return FIndexParPeriodeCalendrierEtCalendrier; }
  TIndexComparaison<T>* IndexParOrigineCreationSaufUtilisateur() const {
    return FIndexParOrigineCreationSaufUtilisateur;
  }

  // The link of exactly that triple (mind the argument orders).
  uint32_t NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier,
                                                                 uint32_t ANumeroPeriodeCalendrier);
  uint32_t NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(uint32_t ANumeroAlternance,
                                                                     uint32_t ANumeroPeriodeCalendrier,
                                                                     uint32_t ANumeroCalendrier) {
    return NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(ANumeroAlternance, ANumeroCalendrier,
                                                                 ANumeroPeriodeCalendrier);
  }
  uint32_t NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationRAPCC AOrigineCreation);
  virtual TypeModeIndexation ModeIndexOrigineCreation(const T& AValeur) = 0;

  std::vector<uint32_t> NumerosArticlesDAlternanceNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosArticlesDeCalendrierNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosArticlesDePeriodeCalendrierNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosArticlesDAlternanceEtDeCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier);
  std::vector<uint32_t> NumerosArticlesDePeriodeCalendrierEtDeCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                                        uint32_t ANumeroCalendrier);

 protected:
  ~TXiRelationAlternancePeriodeCalendrierCalendrier_Base() override = default;
  TXiAlternance* FTableAlternance;
  TXiCalendrier* FTableCalendrier;
  TXiPeriodeCalendrier* FTablePeriodeCalendrier;
  TIndexComparaison<T>* FIndexParAlternanceCalendrierEtPeriodeCalendrier;
  TIndexComparaison<T>* FIndexParCalendrierEtPeriodeCalendrier;
  TIndexComparaison<T>* FIndexParPeriodeCalendrierEtCalendrier;
  TIndexComparaison<T>* FIndexParOrigineCreationSaufUtilisateur;
};

class TXiRelationAlternancePeriodeCalendrierCalendrier : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
  KVO_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier_Base)

 public:
  using TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base;
  static TXiRelationAlternancePeriodeCalendrierCalendrier* CreerTableIndexee(
      TXiAlternance* ATableAlternance, TXiCalendrier* ATableCalendrier, TXiPeriodeCalendrier* ATablePeriodeCalendrier) {
    return Create<TXiRelationAlternancePeriodeCalendrierCalendrier>(ATableAlternance, ATableCalendrier,
                                                                     ATablePeriodeCalendrier);
  }

  // The first link of that origin in the origin index, whatever the mode.
  uint32_t NumeroArticleDOrigineCreation(TypeOrigineCreationRAPCC AOrigineCreation);
  uint32_t NombreDePeriodesCalendrierDAlternanceDansCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier) {
    return uint32_t(NumerosArticlesDAlternanceEtDeCalendrier(ANumeroAlternance, ANumeroCalendrier).size());
  }
  bool LaPeriodeCalendrierAppartientAucalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier);
  // The periods of a calendar, ascending; without AAnneeCompleteEnPlus the
  // whole-year period is left out unless it is the only one.
  std::vector<uint32_t> NumerosPeriodesCalendrierDeCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus);
  uint32_t NombrePeriodesCalendrierDeCalendrier(uint32_t ANumeroCalendrier, bool AAnneeCompleteEnPlus) {
    return uint32_t(NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, AAnneeCompleteEnPlus).size());
  }
  // The periods of the calendar that belong to no other calendar, ascending.
  std::vector<uint32_t> NumerosPeriodesCalendrierUniquementdeCalendrier(uint32_t ANumeroCalendrier);
  // The calendars of a period, ascending (0 when it has links without calendar).
  std::vector<uint32_t> NumerosCalendriersDePeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier);
  // The alternations whose only period in the calendar is this one.
  std::vector<uint32_t> NumerosAlternancesDePeriodeCalendrierDansCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                                            uint32_t ANumeroCalendrier);
  // The single alternation of the period in the calendar; the weekly
  // alternation when its alternations are those of the whole year without
  // calendar; else cPasDAlternanceUnique.
  uint32_t NumeroAlternanceDePeriodeCalendrierDansCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                                            uint32_t ANumeroCalendrier);
  // The weeks of the alternation's periods (all calendars, or one); a
  // missing period raises EExceptionArticleInexistant.
  void DomaineDeLAlternance(uint32_t ANumeroAlternance, TypeDomaine& ADomaine);
  void DomaineDeLAlternanceDansCalendrier(uint32_t ANumeroAlternance, uint32_t ANumeroCalendrier,
                                          TypeDomaine& ADomaine);

  // The empty link; follows the table's transactions.
  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero);

  bool EstModifiable(uint32_t ANumero) override { return true; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  void Vider() override;
  // The empty alternation, the whole-year period, no calendar.
  void InitialiserArticle(T& AArticle) override;
  // OCRAPCC_Utilisateur not indexed, the empty link unique, the others not unique.
  TypeModeIndexation ModeIndexOrigineCreation(const T& AValeur) override;

 protected:
  ~TXiRelationAlternancePeriodeCalendrierCalendrier() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  uint32_t FNumeroArticleVide = 0;
  void CumulPeriodes(const std::vector<uint32_t>& ALiens, TypeDomaine& ADomaine);
};

}  // namespace kvo
