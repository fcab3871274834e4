#pragma once
// The natures of a post's support: a staff nomenclature whose built-in articles,
// one per built-in origin, can be neither modified nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationNatureSupport, uint8_t, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB)

struct TypeNatureSupport {
  uint32_t Ident;
  TypeOrigineCreationNatureSupport OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_NatureSupport, TypeNatureSupport, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeNatureSupport>;

using TXiNatureSupport_Ancetre = TXiTableAOrigineCreation<TypeNatureSupport, TypeOrigineCreationNatureSupport>;

class TXiNatureSupport_Base : public TXiNatureSupport_Ancetre {
  KVO_CLASS(TXiNatureSupport_Base, TXiNatureSupport_Ancetre)

 protected:
  ~TXiNatureSupport_Base() override = default;
};

class TXiNatureSupport : public TXiNatureSupport_Base {
  KVO_CLASS(TXiNatureSupport, TXiNatureSupport_Base)

 public:
  static TXiNatureSupport* CreerTableIndexee() { return Create<TXiNatureSupport>(); }

  // True for a number without article.
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeNatureSupport& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationNatureSupport::OCNS_Pre_BMP, TypeOrigineCreationNatureSupport::OCNS_Pre_SNB);
  }

 protected:
  ~TXiNatureSupport() override = default;
};

}  // namespace kvo
