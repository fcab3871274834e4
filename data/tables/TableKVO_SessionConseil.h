#pragma once
// The council sessions: a label, a span of dates, the day grid in which
// their councils are placed (counted in session places, starting after the
// timetable's own day) and the grading period they close.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_PeriodeNotation.h"

namespace kvo {

struct TypeSessionConseil {
  uint32_t Ident;
  Type_ChaineCourte20 Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAKvO;  // where the session's day starts, in places of the timetable's day
  uint32_t PlacesParSequence;
  uint32_t DureeParJour;
  uint32_t JoursDansSession;
  uint32_t PlacesDansSession;
  uint32_t DureeParDefaut;
  uint32_t NumeroPeriodeNotation;
  uint32_t NbMaxConseils;  // councils held at once; 0: no limit
};
KVO_ARTICLE(TableKVO_SessionConseil, TypeSessionConseil, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(DateDebut),
            KVO_FIELD(DateFin), KVO_FIELD(PlaceRelativeAKvO), KVO_FIELD(PlacesParSequence), KVO_FIELD(DureeParJour),
            KVO_FIELD(JoursDansSession), KVO_FIELD(PlacesDansSession), KVO_FIELD(DureeParDefaut),
            KVO_FIELD(NumeroPeriodeNotation), KVO_FIELD(NbMaxConseils))
extern template class TXiClientServeur<TypeSessionConseil>;

template <>
struct TDescriptionRelation<TypeSessionConseil> {
  static constexpr TypeDescriptionIndexDe<TypeSessionConseil> Indexes[] = {{2, true, {"Libelle"}},
                                                                            {3, false, {"!DateFin"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroPeriodeNotation", 0, false}};
};

class TXiSessionConseil_Base : public TXiRelation_Base<TypeSessionConseil> {
  KVO_CLASS(TXiSessionConseil_Base, TXiRelation_Base<TypeSessionConseil>)

 public:
  explicit TXiSessionConseil_Base(TXiPeriodeNotation* ATablePeriodeNotation);

  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(uint32_t ANumero);

  TXiPeriodeNotation* FTablePeriodeNotation;
  TIndexComparaison<TypeSessionConseil>* FIndexParLibelle;
  TIndexComparaison<TypeSessionConseil>* FIndexParDateFin;  // latest end first

 protected:
  ~TXiSessionConseil_Base() override = default;
};

class TXiSessionConseil : public TXiSessionConseil_Base {
  KVO_CLASS(TXiSessionConseil, TXiSessionConseil_Base)

 public:
  TXiSessionConseil(TXiPeriodeNotation* ATablePeriodeNotation, TParametresGrille* AParamGrille,
                    TParametresAnnee* AParamAnnee)
      : TXiSessionConseil_Base(ATablePeriodeNotation), FParametresGrille(AParamGrille), FParametresAnnee(AParamAnnee) {}
  static TXiSessionConseil* CreerTableIndexee(TXiPeriodeNotation* ATablePeriodeNotation,
                                              TParametresGrille* AParamGrille, TParametresAnnee* AParamAnnee) {
    return Create<TXiSessionConseil>(ATablePeriodeNotation, AParamGrille, AParamAnnee);
  }

  // A week from today (the school year's first day when today is outside
  // the year), a day of two sequences of the grid starting after the
  // timetable's day, the continuous-assessment period.
  void InitialiserArticle(TypeSessionConseil& ASessionConseil) override;

  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;

 protected:
  ~TXiSessionConseil() override = default;
};

}  // namespace kvo
