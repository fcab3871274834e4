#include "data/objects/RequetesKVOSconet.h"

namespace kvo {

bool TRequetesKVOSconet::PrisParUnAutreEleve(uint32_t AIdentSconet, uint32_t ASauf) {
  for (TypeIter<TypeEleve> it = FXiEleve->FIndexParIdPrv->InitSearch(
           [&] {
             TypeEleve m{};
             m.IdPrv = AIdentSconet;
             return m;
           }(),
           1);
       it.Suivant();) {
    if (it.FArticle.Contenu().IdPrv != AIdentSconet) break;
    if (it.Numero() != ASauf) return true;
  }
  return false;
}

bool TRequetesKVOSconet::EstUnIdentSconetDisponiblePourLesEleves(uint32_t AIdentSconet, uint32_t ASaufNumeroEleve,
                                                                 bool AIdentSconetValide) {
  return EstDisponible(AIdentSconet, ASaufNumeroEleve, AIdentSconetValide,
                       [this](uint32_t AIdent, uint32_t ASauf) { return PrisParUnAutreEleve(AIdent, ASauf); });
}

uint32_t TRequetesKVOSconet::DeterminerIdentSconetDisponiblePourLEleve(uint32_t ANumeroEleve, bool& ADonneParSconet) {
  TXiEleve* t = FXiEleve;
  return Determiner(
      ANumeroEleve, ADonneParSconet,
      [t](uint32_t ANumero, uint32_t& AIdent, uint32_t& AIdentArticle) {
        const TypeEleve* e = ANumero ? t->Contenu(ANumero) : nullptr;
        if (!e) return false;
        AIdent = e->IdPrv;
        AIdentArticle = e->Ident;
        return true;
      },
      [this](uint32_t AIdent, uint32_t ASauf) { return PrisParUnAutreEleve(AIdent, ASauf); },
      [t](const std::function<void(uint32_t, uint32_t)>& AVisiter) {
        for (TypeIter<TypeEleve> it = t->IndexCreation()->FromStart(); it.Suivant();)
          AVisiter(it.FArticle.Contenu().IdPrv, it.Numero());
      });
}

}  // namespace kvo
