#pragma once
// The contract kinds of the national data: a one-character code (unique),
// a management code, a short and a long label. The empty contract (empty
// code) stands for no contract: created elsewhere and registered with
// SetNumeroArticleVide, it cannot be deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeContrat {
  uint32_t Ident;
  Type_ChaineCourte1 Code;
  Type_ChaineCourte2 CodeGestion;
  Type_ChaineCourte10 LabelCourt;
  Type_ChaineCourte40 LabelLong;
};
KVO_ARTICLE(TableTav_Contrat, TypeContrat, KVO_FIELD(Ident), KVO_FIELD(Code), KVO_FIELD(CodeGestion),
            KVO_FIELD(LabelCourt), KVO_FIELD(LabelLong))

class TXiContrat_Base : public TXiClientServeur<TypeContrat> {
  KVO_CLASS(TXiContrat_Base, TXiClientServeur<TypeContrat>)

 public:
  TXiContrat_Base() { FIndexParCode = CreerIndex(true, {"Code"}, 2); }
  TIndexComparaison<TypeContrat>* IndexParCode() const { return FIndexParCode; }
  uint32_t NumeroArticleDeCode(const Type_ChaineCourte1& ACode) {
    TypeContrat m{};
    m.Code = ACode;
    return FIndexParCode->TrouverNumero(m);
  }

 protected:
  ~TXiContrat_Base() override = default;
  TIndexComparaison<TypeContrat>* FIndexParCode;
};

class TXiContrat : public TXiContrat_Base {
  KVO_CLASS(TXiContrat, TXiContrat_Base)

 public:
  static TXiContrat* CreerTableIndexee() { return Create<TXiContrat>(); }

  uint32_t NumeroParCode(Type_ChaineCourte1 ACode) { return NumeroArticleDeCode(ACode); }
  // The empty contract; follows the table's transactions.
  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) {
    // A pending level takes its image now, so that a rollback gives it back.
    ConcretiserTransaction();
    FNumeroArticleVide = ANumero;
  }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  void Vider() override {
    inherited::Vider();
    FNumeroArticleVide = 0;
  }

 protected:
  ~TXiContrat() override = default;
  void SauverImage(TypeImageXi& AImage) const override {
    inherited::SauverImage(AImage);
    AImage.FEtatTable = {FNumeroArticleVide};
  }
  void RestaurerImage(const TypeImageXi& AImage) override {
    inherited::RestaurerImage(AImage);
    FNumeroArticleVide = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
  }

 private:
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace kvo
