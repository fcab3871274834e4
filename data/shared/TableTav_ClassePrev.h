#pragma once
// The forecast classes of the next school year. The class of empty name is
// built in (FNumeroArticleVide).
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Niveau.h"

namespace kvo {

struct TypeClassePrev {
  uint32_t Ident;
  QString Nom;
  uint32_t NumeroNiveau;
};
KVO_ARTICLE(TableTav_ClassePrev, TypeClassePrev, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(NumeroNiveau))
extern template class TXiClientServeur<TypeClassePrev>;

class TXiClassePrev_Base : public TXiClientServeur<TypeClassePrev> {
  KVO_CLASS(TXiClassePrev_Base, TXiClientServeur<TypeClassePrev>)

 public:
  explicit TXiClassePrev_Base(TXiNiveau* ATableNiveau);
  void InitialiserReferencement() override;

  uint32_t NumeroArticleDeNom(const QString& ANom);
  uint32_t GetParNom(const QString& ANom) { return NumeroArticleDeNom(ANom); }
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);

  TXiNiveau* FTableNiveau;
  TIndexComparaison<TypeClassePrev>* FIndexParNom;

 protected:
  ~TXiClassePrev_Base() override = default;
};

class TXiClassePrev : public TXiClassePrev_Base {
  KVO_CLASS(TXiClassePrev, TXiClassePrev_Base)

 public:
  using TXiClassePrev_Base::TXiClassePrev_Base;
  static TXiClassePrev* CreerTableIndexee(TXiNiveau* ATableNiveau) { return Create<TXiClassePrev>(ATableNiveau); }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) { FNumeroArticleVide = ANumero; }

  void Assign(TXiClassePrev* ASource);
  void Vider() override;
  bool EstModifiable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  bool EstSupprimable(uint32_t ANumero) override { return ANumero != FNumeroArticleVide; }
  void InitialiserArticle(TypeClassePrev& AArticle) override;

 protected:
  ~TXiClassePrev() override = default;
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace kvo
