#pragma once
// The clock times shown or printed at the start and end of each place of a
// council session's day.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_SessionConseil.h"
#include "data/tables/Type_PositionPlage.h"

namespace kvo {

struct TypeHoraireSession {
  uint32_t Ident;
  uint32_t NumeroSession;
  uint32_t PlaceDansJour;
  TypePositionPlage PositionPlage;
  TDateTime Horaire;  // the time of day only
  TBooleanArraySortie AffichageHeure;
};
KVO_ARTICLE(TableKVO_HoraireSession, TypeHoraireSession, KVO_FIELD(Ident), KVO_FIELD(NumeroSession),
            KVO_FIELD(PlaceDansJour), KVO_FIELD(PositionPlage), KVO_FIELD(Horaire), KVO_FIELD(AffichageHeure))
extern template class TXiClientServeur<TypeHoraireSession>;

template <>
struct TDescriptionRelation<TypeHoraireSession> {
  static constexpr TypeDescriptionIndexDe<TypeHoraireSession> Indexes[] = {
      {2, true, {"NumeroSession", "PlaceDansJour", "PositionPlage"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroSession", 0, false}};
};

class TXiHoraireSession_Base : public TXiRelation_Base<TypeHoraireSession> {
  KVO_CLASS(TXiHoraireSession_Base, TXiRelation_Base<TypeHoraireSession>)

 public:
  explicit TXiHoraireSession_Base(TXiSessionConseil* ATableSessionConseil);

  uint32_t NumeroArticleDeSessionPlaceEtPosition(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                                 TypePositionPlage APositionPlage);
  // By place, the start before the end.
  TCardinalDynArray NumerosArticlesDeSessionNumero(uint32_t ANumero);

  TXiSessionConseil* FTableSessionConseil;
  TIndexComparaison<TypeHoraireSession>* FIndexParSessionPlaceEtPosition;

 protected:
  ~TXiHoraireSession_Base() override = default;
};

class TXiHoraireSession : public TXiHoraireSession_Base {
  KVO_CLASS(TXiHoraireSession, TXiHoraireSession_Base)

 public:
  using TXiHoraireSession_Base::TXiHoraireSession_Base;
  static TXiHoraireSession* CreerTableIndexee(TXiSessionConseil* ATableSessionConseil) {
    return Create<TXiHoraireSession>(ATableSessionConseil);
  }

  // 0 when no time is stored for that place and end.
  TDateTime HoraireDeSessionPlaceEtPosition(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                            TypePositionPlage APositionPlage);
  // Shown on screen and printed.
  void InitialiserArticle(TypeHoraireSession& AHoraireSession) override;

 protected:
  ~TXiHoraireSession() override = default;
};

}  // namespace kvo
