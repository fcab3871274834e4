#pragma once
// The stored natures of support ("NATURESUPPORT"): the three layouts of
// NetTableTav_Libelle25.h; an older nature's origin comes from its whole
// label.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_NatureSupport.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetNatureSupport[] = "NATURESUPPORT";

// "BMP" 1, "CH" 2, "PEPS" 3, "SNB" 4, in every country.
std::span<const TypeLibelleOrigine<TypeOrigineCreationNatureSupport>> LibellesOrigineNatureSupportAvantTavrin();

using TypeNetNatureSupport = TypeNetLibelle25<TypeNatureSupport, cNomNetNatureSupport>;
using TypeNetNatureSupportKVOAvant1600 =
    TypeNetLibelle25KVOAvant1600<TypeNatureSupport, cNomNetNatureSupport, &LibellesOrigineNatureSupportAvantTavrin>;
using TypeNetNatureSupportKVOAvant1500 =
    TypeNetLibelle25KVOAvant1500<TypeNatureSupport, cNomNetNatureSupport, &LibellesOrigineNatureSupportAvantTavrin>;

// CH, PEPS, BMP, then SNB, found or adopted (TrouverOuAdopterPreExistant)
// with the texts of their keys.
void GererNaturesSupportPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetNatureSupport, TypeNatureSupport, TypeNetNatureSupport)
KVO_NET_XI_TAV_BRUT(TNetNatureSupportKVOAvant1500, TypeNatureSupport, TypeNetNatureSupportKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetNatureSupportKVOAvant1600, TypeNatureSupport, TypeNetNatureSupportKVOAvant1600)

// Reads older files with the first row that holds; registers "NATURESUPPORT".
struct TInstanciateurNatureSupport {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxNatureSupport : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxNatureSupport, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    GererNaturesSupportPreExistantes(BaseXiTav(), AChercherSeulement);
  }

 protected:
  ~TGestionnaireArticlesInitiauxNatureSupport() override = default;
};

}  // namespace kvo
