#pragma once
// The meals of the canteen menus, one per date value.
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeInternetRepas {
  uint32_t Ident;
  TDateTime Date;
  Type_ChaineCourte150 Nom;
  bool Publie;
};
KVO_ARTICLE(TableTav_InternetRepas, TypeInternetRepas, KVO_FIELD(Ident), KVO_FIELD(Date), KVO_FIELD(Nom),
            KVO_FIELD(Publie))

class TXiInternetRepas_Base : public TXiClientServeur<TypeInternetRepas> {
  KVO_CLASS(TXiInternetRepas_Base, TXiClientServeur<TypeInternetRepas>)

 public:
  // Dates compare as reals with the relative tolerance of 1E-12.
  TXiInternetRepas_Base() { FIndexParDate = CreerIndex(true, {"Date"}, 2); }

  TIndexComparaison<TypeInternetRepas>* IndexParDate() const { return FIndexParDate; }
  uint32_t NumeroArticleDeDate(TDateTime ADate) {
    TypeInternetRepas m{};
    m.Date = ADate;
    return FIndexParDate->TrouverNumero(m);
  }

 protected:
  ~TXiInternetRepas_Base() override = default;
  TIndexComparaison<TypeInternetRepas>* FIndexParDate;
};

class TXiInternetRepas : public TXiInternetRepas_Base {
  KVO_CLASS(TXiInternetRepas, TXiInternetRepas_Base)

 public:
  static TXiInternetRepas* CreerTableIndexee() { return Create<TXiInternetRepas>(); }

 protected:
  ~TXiInternetRepas() override = default;
};

}  // namespace kvo
