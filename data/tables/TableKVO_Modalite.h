#pragma once
// Course modalities: a two-character code and a label, linked to the
// national VUV modality. The empty modality (empty code) and the one of the
// code "CG" are built in; a new course takes the latter.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/TableTav_ModaliteVUV.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeModalite {
  uint32_t Ident;
  uint32_t NumeroModaliteVUV;
  Type_ChaineCourte2 Code;
  Type_ChaineCourte15 Libelle;
};
KVO_ARTICLE(TableKVO_Modalite, TypeModalite, KVO_FIELD(Ident), KVO_FIELD(NumeroModaliteVUV), KVO_FIELD(Code),
            KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeModalite>;

class TXiModalite_Base : public TXiClientServeur<TypeModalite> {
  KVO_CLASS(TXiModalite_Base, TXiClientServeur<TypeModalite>)

 public:
  explicit TXiModalite_Base(TXiModaliteVUV* ATableModaliteVUV);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeCode(const Type_ChaineCourte2& ACode);
  TCardinalDynArray NumerosArticlesDeModaliteVUVNumero(uint32_t ANumero);

  TXiModaliteVUV* FTableModaliteVUV;
  TIndexComparaison<TypeModalite>* FIndexParCode;
  TIndexComparaison<TypeModalite>* FIndexParModaliteVUV;

 protected:
  ~TXiModalite_Base() override = default;
};

class TXiModalite : public TXiModalite_Base {
  KVO_CLASS(TXiModalite, TXiModalite_Base)

 public:
  using TXiModalite_Base::TXiModalite_Base;
  static TXiModalite* CreerTableIndexee(TXiModaliteVUV* ATableModaliteVUV) {
    return Create<TXiModalite>(ATableModaliteVUV);
  }

  uint32_t GetNumeroParCode(const Type_ChaineCourte2& ACode) { return NumeroArticleDeCode(ACode); }
  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }
  uint32_t NumeroCG() const { return FNumeroCG; }
  void SetNumeroCG(uint32_t ANumero) { FNumeroCG = ANumero; }

  void Assign(TXiModalite* ASource);
  void Vider() override;
  // While a built-in number is 0, 0 itself counts as built in: no article has it.
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide && ANumero != FNumeroCG; }
  bool EstSupprimable(uint32_t ANumero) override { return EstModifiable(ANumero); }
  void InitialiserArticle(TypeModalite& AArticle) override;

 protected:
  ~TXiModalite() override = default;
  uint32_t FNumeroArticleVide = 0;
  uint32_t FNumeroCG = 0;
};

}  // namespace kvo
