#pragma once
// Which foods make up which meal: a food appears once in a meal; neither a
// meal nor a food can go while a relation names it.
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_InternetAliment.h"
#include "data/shared/TableTav_InternetRepas.h"

namespace kvo {

struct TypeInternetRelationRepasAliment {
  uint32_t Ident;
  uint32_t NumeroInternetRepas;
  uint32_t NumeroInternetAliment;
};
KVO_ARTICLE(TableTav_InternetRelationRepasAliment, TypeInternetRelationRepasAliment, KVO_FIELD(Ident),
            KVO_FIELD(NumeroInternetRepas), KVO_FIELD(NumeroInternetAliment))

class TXiInternetRelationRepasAliment_Base : public TXiClientServeur<TypeInternetRelationRepasAliment> {
  KVO_CLASS(TXiInternetRelationRepasAliment_Base, TXiClientServeur<TypeInternetRelationRepasAliment>)

 public:
  TXiInternetRelationRepasAliment_Base(TXiInternetAliment* ATableInternetAliment, TXiInternetRepas* ATableInternetRepas);
  void InitialiserReferencement() override;

  TIndexComparaison<TypeInternetRelationRepasAliment>* IndexParInternetRepasEtInternetAliment() const {
    return FIndexParInternetRepasEtInternetAliment;
  }
  TIndexComparaison<TypeInternetRelationRepasAliment>* IndexParInternetAlimentEtInternetRepas() const {
    return FIndexParInternetAlimentEtInternetRepas;
  }
  uint32_t NumeroArticleDInternetRepasEtInternetAliment(uint32_t ANumeroInternetRepas, uint32_t ANumeroInternetAliment);
  // The relations of a meal by ascending food, of a food by ascending meal.
  std::vector<uint32_t> NumerosArticlesDInternetRepasNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosArticlesDInternetAlimentNumero(uint32_t ANumero);
  // The foods of a meal, the meals of a food, ascending.
  std::vector<uint32_t> NumerosInternetAlimentsDInternetRepasNumero(uint32_t ANumero);
  std::vector<uint32_t> NumerosInternetRepasDInternetAlimentNumero(uint32_t ANumero);

 protected:
  ~TXiInternetRelationRepasAliment_Base() override = default;
  TXiInternetAliment* FTableInternetAliment;
  TXiInternetRepas* FTableInternetRepas;
  TIndexComparaison<TypeInternetRelationRepasAliment>* FIndexParInternetRepasEtInternetAliment;
  TIndexComparaison<TypeInternetRelationRepasAliment>* FIndexParInternetAlimentEtInternetRepas;
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  KVO_CLASS(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)

 public:
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;
  static TXiInternetRelationRepasAliment* CreerTableIndexee(TXiInternetAliment* ATableInternetAliment,
                                                            TXiInternetRepas* ATableInternetRepas) {
    return Create<TXiInternetRelationRepasAliment>(ATableInternetAliment, ATableInternetRepas);
  }

 protected:
  ~TXiInternetRelationRepasAliment() override = default;
};

}  // namespace kvo
