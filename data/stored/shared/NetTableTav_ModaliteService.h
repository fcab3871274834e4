#pragma once
// The stored service modalities ("MODALITESERVICE"): the three layouts of
// NetTableTav_Libelle25.h; an older modality's origin comes from its whole
// label, by the distribution country.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_ModaliteService.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetModaliteService[] = "MODALITESERVICE";

// "MI-TMPS" 3, "TMPS PART" 2, "TMPS PLEIN" 1 ("TEMPO PIENO" in Italy).
std::span<const TypeLibelleOrigine<TypeOrigineCreationModaliteService>> LibellesOrigineModaliteServiceAvantTavrin();

using TypeNetModaliteService = TypeNetLibelle25<TypeModaliteService, cNomNetModaliteService>;
using TypeNetModaliteServiceKVOAvant1600 =
    TypeNetLibelle25KVOAvant1600<TypeModaliteService, cNomNetModaliteService, &LibellesOrigineModaliteServiceAvantTavrin>;
using TypeNetModaliteServiceKVOAvant1500 =
    TypeNetLibelle25KVOAvant1500<TypeModaliteService, cNomNetModaliteService, &LibellesOrigineModaliteServiceAvantTavrin>;

// Half time, full time, then shared time, found or adopted
// (TrouverOuAdopterPreExistant) with the texts of their keys.
void GererModalitesServicePreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetModaliteService, TypeModaliteService, TypeNetModaliteService)
KVO_NET_XI_TAV_BRUT(TNetModaliteServiceKVOAvant1500, TypeModaliteService, TypeNetModaliteServiceKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetModaliteServiceKVOAvant1600, TypeModaliteService, TypeNetModaliteServiceKVOAvant1600)

// Reads older files with the first row that holds; registers "MODALITESERVICE".
struct TInstanciateurModaliteService {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxModaliteService, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    GererModalitesServicePreExistantes(BaseXiTav(), AChercherSeulement);
  }

 protected:
  ~TGestionnaireArticlesInitiauxModaliteService() override = default;
};

}  // namespace kvo
