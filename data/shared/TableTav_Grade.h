#pragma once
// The grades of teachers: a staff nomenclature whose built-in articles,
// one per built-in origin, can be neither modified nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationGrade, uint8_t, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

struct TypeGrade {
  uint32_t Ident;
  TypeOrigineCreationGrade OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_Grade, TypeGrade, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeGrade>;

using TXiGrade_Ancetre = TXiTableAOrigineCreation<TypeGrade, TypeOrigineCreationGrade>;

class TXiGrade_Base : public TXiGrade_Ancetre {
  KVO_CLASS(TXiGrade_Base, TXiGrade_Ancetre)

 protected:
  ~TXiGrade_Base() override = default;
};

class TXiGrade : public TXiGrade_Base {
  KVO_CLASS(TXiGrade, TXiGrade_Base)

 public:
  static TXiGrade* CreerTableIndexee() { return Create<TXiGrade>(); }

  // True for a number without article.
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  void InitialiserArticle(TypeGrade& AArticle) override {
    inherited::InitialiserArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationGrade::OCG_Utilisateur;
  }
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeGrade& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationGrade::OCG_Pre_PEGC, TypeOrigineCreationGrade::OCG_Pre_AE);
  }

 protected:
  ~TXiGrade() override = default;
};

}  // namespace kvo
