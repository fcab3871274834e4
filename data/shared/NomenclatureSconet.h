#pragma once
// The nomenclatures of the national pupil administration (SCONET): a long
// label, unique, a short label and a SCONET code. Index 2 on "LibelleLong"
// (unique), index 3 on "CodeSconet" (not unique); no reference.
//
//   struct TypeProvenance { uint32_t Ident; Type_ChaineCourte40 LibelleLong; ...; Type_ChaineCourte1 CodeSconet; };
//   template <> struct TDescriptionRelation<TypeProvenance> : TDescriptionNomenclatureSconet<TypeProvenance> {};
//   class TXiProvenance_Base : public TXiNomenclatureSconet_Base<TypeProvenance> { ... };
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

template <class R>
struct TDescriptionNomenclatureSconet {
  static constexpr TypeDescriptionIndexDe<R> Indexes[] = {{2, true, {"LibelleLong"}}, {3, false, {"CodeSconet"}}};
};

template <class R>
class TXiNomenclatureSconet_Base : public TXiRelation_Base<R> {
  KVO_CLASS(TXiNomenclatureSconet_Base, TXiRelation_Base<R>)

 public:
  using TLibelleLong = decltype(R::LibelleLong);

  TXiNomenclatureSconet_Base() {
    FIndexParLibelleLong = this->Index(2);
    FIndexParCodeSconet = this->Index(3);
  }

  uint32_t NumeroArticleDeLibelleLong(const TLibelleLong& ALibelleLong) {
    return NumeroParCle(FIndexParLibelleLong, Valeur(&R::LibelleLong, ALibelleLong));
  }
  // The empty string for a missing article.
  QString GetLibelleLong(uint32_t ANumero) const {
    const R* a = this->Contenu(ANumero);
    return a ? QString(a->LibelleLong) : QString();
  }

  TIndexComparaison<R>* FIndexParLibelleLong;
  TIndexComparaison<R>* FIndexParCodeSconet;

 protected:
  ~TXiNomenclatureSconet_Base() override = default;
};

}  // namespace kvo
