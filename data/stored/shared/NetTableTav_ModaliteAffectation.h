#pragma once
// The stored assignment modalities ("MODALITEAFFECTATION"): the three layouts
// of NetTableTav_Libelle25.h; an older modality's origin comes from its
// whole label, by the distribution country.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_ModaliteAffectation.h"
#include "data/stored/shared/NetTableTav_Libelle25.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetModaliteAffectation[] = "MODALITEAFFECTATION";

// "POSTE DEF" 1 ("POST. DEF." in Italy), "REMPLACEME" 2.
std::span<const TypeLibelleOrigine<TypeOrigineCreationModaliteAffectation>> LibellesOrigineModaliteAffectationAvantTavrin();

using TypeNetModaliteAffectation = TypeNetLibelle25<TypeModaliteAffectation, cNomNetModaliteAffectation>;
using TypeNetModaliteAffectationKVOAvant1600 =
    TypeNetLibelle25KVOAvant1600<TypeModaliteAffectation, cNomNetModaliteAffectation,
                                 &LibellesOrigineModaliteAffectationAvantTavrin>;
using TypeNetModaliteAffectationKVOAvant1500 =
    TypeNetLibelle25KVOAvant1500<TypeModaliteAffectation, cNomNetModaliteAffectation,
                                 &LibellesOrigineModaliteAffectationAvantTavrin>;

// The permanent post, then the replacement, found or adopted
// (TrouverOuAdopterPreExistant) with the texts of their keys.
void GererModalitesAffectationPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement);


// --- the stored table

KVO_NET_XI_TAV_BRUT(TNetModaliteAffectation, TypeModaliteAffectation, TypeNetModaliteAffectation)
KVO_NET_XI_TAV_BRUT(TNetModaliteAffectationKVOAvant1500, TypeModaliteAffectation, TypeNetModaliteAffectationKVOAvant1500)
KVO_NET_XI_TAV_BRUT(TNetModaliteAffectationKVOAvant1600, TypeModaliteAffectation, TypeNetModaliteAffectationKVOAvant1600)

// Reads older files with the first row that holds; registers "MODALITEAFFECTATION".
struct TInstanciateurModaliteAffectation {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxModaliteAffectation, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    GererModalitesAffectationPreExistantes(BaseXiTav(), AChercherSeulement);
  }

 protected:
  ~TGestionnaireArticlesInitiauxModaliteAffectation() override = default;
};

}  // namespace kvo
