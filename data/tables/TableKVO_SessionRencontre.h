#pragma once
// Parent-teacher meeting sessions: an evening (a day, a start and a length,
// in minutes from midnight) within a calendar period, with the default
// length of a meeting and the gaps kept between two meetings of a teacher or
// of a family.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/TableTav_PeriodeCalendrier.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeSessionRencontre {
  uint32_t Ident;
  Type_ChaineCourte25 Libelle;
  TDateTime Jour;
  uint32_t DebutSession;
  uint32_t Duree;
  uint32_t NumeroPeriodeCalendrier;
  uint32_t DureeRencontreParDefaut;
  uint32_t DureeInterRencontresProfesseurs;
  uint32_t DureeInterRencontresResponsables;
  bool DoublerDureeRencontreParDefaut;
};
KVO_ARTICLE(TableKVO_SessionRencontre, TypeSessionRencontre, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(Jour),
            KVO_FIELD(DebutSession), KVO_FIELD(Duree), KVO_FIELD(NumeroPeriodeCalendrier),
            KVO_FIELD(DureeRencontreParDefaut), KVO_FIELD(DureeInterRencontresProfesseurs),
            KVO_FIELD(DureeInterRencontresResponsables), KVO_FIELD(DoublerDureeRencontreParDefaut))
extern template class TXiClientServeur<TypeSessionRencontre>;

template <>
struct TDescriptionRelation<TypeSessionRencontre> {
  static constexpr TypeDescriptionIndexDe<TypeSessionRencontre> Indexes[] = {{2, true, {"Libelle"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroPeriodeCalendrier", 0, false}};
};

class TXiSessionRencontre_Base : public TXiRelation_Base<TypeSessionRencontre> {
  KVO_CLASS(TXiSessionRencontre_Base, TXiRelation_Base<TypeSessionRencontre>)

 public:
  explicit TXiSessionRencontre_Base(TXiPeriodeCalendrier* ATablePeriodeCalendrier);

  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle);
  // By a scan.
  TCardinalDynArray NumerosArticlesDePeriodeCalendrierNumero(uint32_t ANumero);

  TXiPeriodeCalendrier* FTablePeriodeCalendrier;
  TIndexComparaison<TypeSessionRencontre>* FIndexParLibelle;

 protected:
  ~TXiSessionRencontre_Base() override = default;
};

class TXiSessionRencontre : public TXiSessionRencontre_Base {
  KVO_CLASS(TXiSessionRencontre, TXiSessionRencontre_Base)

 public:
  TXiSessionRencontre(TXiPeriodeCalendrier* ATablePeriodeCalendrier, TParametresAnnee* AParamAnnee)
      : TXiSessionRencontre_Base(ATablePeriodeCalendrier), FParametresAnnee(AParamAnnee) {}
  static TXiSessionRencontre* CreerTableIndexee(TXiPeriodeCalendrier* ATablePeriodeCalendrier,
                                                TParametresAnnee* AParamAnnee) {
    return Create<TXiSessionRencontre>(ATablePeriodeCalendrier, AParamAnnee);
  }

  static constexpr uint32_t cDebutSessionParDefaut = 1020;  // 17:00
  static constexpr uint32_t cDureeSessionParDefaut = 120;
  static constexpr uint32_t cDureeRencontreParDefaut = 5;

  // Today, brought within the school year (the last day first, then the
  // first), from 17:00 for two hours, meetings of 5 minutes, over the whole
  // year's calendar period.
  void InitialiserArticle(TypeSessionRencontre& ASessionRencontre) override;

  TParametresAnnee* FParametresAnnee;

 protected:
  ~TXiSessionRencontre() override = default;
};

}  // namespace kvo
