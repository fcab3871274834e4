#pragma once
// The grading periods (continuous assessment, semesters, terms and the
// user's own); each council session belongs to one. The built-in periods,
// registered by the loader of the stored base, can be neither modified nor
// deleted, and one of them is the continuous-assessment period.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypePeriodeNotation {
  uint32_t Ident;
  Type_ChaineCourte20 Libelle;
};
KVO_ARTICLE(TableKVO_PeriodeNotation, TypePeriodeNotation, KVO_FIELD(Ident), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypePeriodeNotation>;

template <>
struct TDescriptionRelation<TypePeriodeNotation> {
  static constexpr TypeDescriptionIndexDe<TypePeriodeNotation> Indexes[] = {{2, true, {"Libelle"}}};
};

class TXiPeriodeNotation_Base : public TXiRelation_Base<TypePeriodeNotation> {
  KVO_CLASS(TXiPeriodeNotation_Base, TXiRelation_Base<TypePeriodeNotation>)

 public:
  TXiPeriodeNotation_Base();
  static TXiPeriodeNotation_Base* CreerTableIndexee() { return Create<TXiPeriodeNotation_Base>(); }

  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte20& ALibelle);

  TIndexComparaison<TypePeriodeNotation>* FIndexParLibelle;

 protected:
  ~TXiPeriodeNotation_Base() override = default;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  KVO_CLASS(TXiPeriodeNotation, TXiPeriodeNotation_Base)

 public:
  TXiPeriodeNotation() = default;
  static TXiPeriodeNotation* CreerTableIndexee() { return Create<TXiPeriodeNotation>(); }

  bool EstUnePeriodeNotationStd(uint32_t ANumero) const { return FPeriodesNotationStd.Contains(ANumero); }
  // 0 when none.
  uint32_t NumeroPeriodeControleContinu() const { return FNumeroPeriodeControleContinu; }
  const EnsembleCardinal& PeriodesNotationStd() const { return FPeriodesNotationStd; }
  // Both follow the table's transactions.
  void AjouterPeriodeStd(uint32_t ANumero);
  // Also built-in.
  void AffecterPeriodeControleContinu(uint32_t ANumero);

  // The articles, then the built-in numbers of the source mapped to their copies.
  void Assign(TXiPeriodeNotation* ASource);
  // Also forgets the built-in periods until the loader registers them again.
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return !EstUnePeriodeNotationStd(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstUnePeriodeNotationStd(ANumero); }

 protected:
  ~TXiPeriodeNotation() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  uint32_t FNumeroPeriodeControleContinu = 0;
  EnsembleCardinal FPeriodesNotationStd;
};

}  // namespace kvo
