#pragma once
// The leave regimes of pupils (when a pupil may leave the school): a code,
// unique, and a description. The regime of empty code is built in: pupils'
// yearly records point to it to mean none.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeRegimeSortie {
  uint32_t Ident;
  Type_ChaineCourte3 Code;
  Type_ChaineCourte255 Description;
};
KVO_ARTICLE(TableTav_RegimeSortie, TypeRegimeSortie, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(Description))
extern template class TXiClientServeur<TypeRegimeSortie>;

template <>
struct TDescriptionRelation<TypeRegimeSortie> {
  static constexpr TypeDescriptionIndexDe<TypeRegimeSortie> Indexes[] = {{2, true, {"Code"}}};
};

class TXiRegimeSortie_Base : public TXiRelation_Base<TypeRegimeSortie> {
  KVO_CLASS(TXiRegimeSortie_Base, TXiRelation_Base<TypeRegimeSortie>)

 public:
  TXiRegimeSortie_Base() { FIndexParCode = Index(2); }

  uint32_t NumeroArticleDeCode(const Type_ChaineCourte3& ACode);

  TIndexComparaison<TypeRegimeSortie>* FIndexParCode;

 protected:
  ~TXiRegimeSortie_Base() override = default;
};

class TXiRegimeSortie : public TXiRegimeSortie_Base {
  KVO_CLASS(TXiRegimeSortie, TXiRegimeSortie_Base)

 public:
  static TXiRegimeSortie* CreerTableIndexee() { return Create<TXiRegimeSortie>(); }

  // The empty regime; follows the table's transactions.
  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero);

  // The articles, then the empty regime's number.
  void Assign(TXiRegimeSortie* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }

 protected:
  ~TXiRegimeSortie() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace kvo
