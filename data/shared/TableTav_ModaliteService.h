#pragma once
// The modalities of service (full, shared, half time): a staff nomenclature whose built-in articles,
// one per built-in origin, can be neither modified nor deleted.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeOrigineCreationModaliteService, uint8_t, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

struct TypeModaliteService {
  uint32_t Ident;
  TypeOrigineCreationModaliteService OrigineCreation;
  Type_ChaineCourte25 Libelle;
};
KVO_ARTICLE(TableTav_ModaliteService, TypeModaliteService, KVO_FIELD(Ident), KVO_FIELD(OrigineCreation), KVO_FIELD(Libelle))
extern template class TXiClientServeur<TypeModaliteService>;

using TXiModaliteService_Ancetre = TXiTableAOrigineCreation<TypeModaliteService, TypeOrigineCreationModaliteService>;

class TXiModaliteService_Base : public TXiModaliteService_Ancetre {
  KVO_CLASS(TXiModaliteService_Base, TXiModaliteService_Ancetre)

 protected:
  ~TXiModaliteService_Base() override = default;
};

class TXiModaliteService : public TXiModaliteService_Base {
  KVO_CLASS(TXiModaliteService, TXiModaliteService_Base)

 public:
  static TXiModaliteService* CreerTableIndexee() { return Create<TXiModaliteService>(); }

  // True for a number without article.
  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero); }
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModaliteService& AValeur) override {
    return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationModaliteService::OCMS_Pre_TempsPlein, TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps);
  }

 protected:
  ~TXiModaliteService() override = default;
};

}  // namespace kvo
