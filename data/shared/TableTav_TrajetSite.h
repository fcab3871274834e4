#pragma once
// The travel duration from one site to another; (B, A) is another travel
// than (A, B).
#include <cstdint>

#include "core/objects/Duree.h"
#include "data/shared/TableTav_Site.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeTrajetSite {
  uint32_t Ident;
  uint32_t NumeroSiteA;
  uint32_t NumeroSiteB;
  TypeDuree DureeTrajet;
};
KVO_ARTICLE(TableTav_TrajetSite, TypeTrajetSite, KVO_FIELD(Ident), KVO_FIELD(NumeroSiteA), KVO_FIELD(NumeroSiteB),
            KVO_FIELD(DureeTrajet))
extern template class TXiClientServeur<TypeTrajetSite>;

template <>
struct TDescriptionRelation<TypeTrajetSite> {
  static constexpr TypeDescriptionIndexDe<TypeTrajetSite> Indexes[] = {{2, true, {"NumeroSiteA", "NumeroSiteB"}},
                                                                        {3, false, {"NumeroSiteB", "NumeroSiteA"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroSiteA", 0, false}, {"NumeroSiteB", 0, false}};
};

class TXiTrajetSite_Base : public TXiRelation_Base<TypeTrajetSite> {
  KVO_CLASS(TXiTrajetSite_Base, TXiRelation_Base<TypeTrajetSite>)

 public:
  explicit TXiTrajetSite_Base(TXiSite* ATableSite);

  uint32_t NumeroArticleDeSiteAEtSiteB(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB);
  TCardinalDynArray NumerosArticlesDeSiteANumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSiteBNumero(uint32_t ANumero);
  // Arrival sites of the travels leaving the site, ascending.
  TCardinalDynArray NumerosSiteBsDeSiteANumero(uint32_t ANumero);
  // Departure sites of the travels arriving at the site, ascending.
  TCardinalDynArray NumerosSiteAsDeSiteBNumero(uint32_t ANumero);

  TXiSite* FTableSite;
  TIndexComparaison<TypeTrajetSite>* FIndexParSiteAEtSiteB;
  TIndexComparaison<TypeTrajetSite>* FIndexParSiteBEtSiteA;

 protected:
  ~TXiTrajetSite_Base() override = default;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
  KVO_CLASS(TXiTrajetSite, TXiTrajetSite_Base)

 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;
  static TXiTrajetSite* CreerTableIndexee(TXiSite* ATableSite) { return Create<TXiTrajetSite>(ATableSite); }

 protected:
  ~TXiTrajetSite() override = default;
};

}  // namespace kvo
