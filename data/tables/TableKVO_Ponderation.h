#pragma once
// Weightings: a ratio numerator / denominator weighing a course's duration
// in teaching loads. The neutral weighting (1 / 1) can be neither changed
// nor deleted; the other built-in ones can be changed, not deleted.
#include <cstdint>

#include "core/objects/Duree.h"
#include "data/shared/FamilleTablesTav.h"

namespace kvo {

struct TypePonderation {
  uint32_t Ident;
  double Numerateur;
  double Denominateur;
  bool DepuisSTSWEB;
};
KVO_ARTICLE(TableKVO_Ponderation, TypePonderation, KVO_FIELD(Ident), KVO_FIELD(Numerateur),
            KVO_FIELD(Denominateur), KVO_FIELD(DepuisSTSWEB))
extern template class TXiClientServeur<TypePonderation>;

// The order of the value index: 0 only when the two ratios are bit for bit
// equal (so 1/2 and 2/4 sit side by side), else by ascending ratio.
int32_t ComparaisonValeur(const TypePonderation& AValeur1, const TypePonderation& AValeur2, int32_t ALevel);

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
  KVO_CLASS(TXiPonderation_Base, TXiClientServeur<TypePonderation>)

 public:
  // Numerator and denominator compare with the tolerant real comparison.
  TXiPonderation_Base();
  uint32_t NumeroArticleDeNumerateurEtDenominateur(double ANumerateur, double ADenominateur);

  TIndexComparaison<TypePonderation>* FIndexParNumerateurEtDenominateur;

 protected:
  ~TXiPonderation_Base() override = default;
};

class TXiPonderation : public TXiAvecArticlesPreExistants<TXiPonderation_Base> {
  KVO_CLASS(TXiPonderation, TXiAvecArticlesPreExistants<TXiPonderation_Base>)

 public:
  TXiPonderation();
  static TXiPonderation* CreerTableIndexee() { return Create<TXiPonderation>(); }

  // 0 when the denominator is 0.
  static double Valeur(const TypePonderation& APonderation);
  // 1 for a missing weighting.
  double Valeur(uint32_t ANumero) const;
  // ADuree unchanged for a missing weighting.
  TypeDuree DureePonderee(const TypeDuree& ADuree, uint32_t ANumero) const;

  uint32_t NumeroPonderationNeutre() const { return FNumeroPonderationNeutre; }
  void SetNumeroPonderationNeutre(uint32_t ANumero) { FNumeroPonderationNeutre = ANumero; }

  void Assign(TXiPonderation* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroPonderationNeutre; }
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroPonderationNeutre && !EstPreExistant(ANumero);
  }

  // Unnumbered: by ascending value.
  TIndexComparaison<TypePonderation>* FIndexParValeur;

 protected:
  ~TXiPonderation() override = default;
  uint32_t FNumeroPonderationNeutre = 0;
};

}  // namespace kvo
