#include "data/stored/shared/NetTableTav_ModaliteAffectation.h"

#include "app/base/PaysDistribution.h"
#include "data/stored/shared/ServiceTav_ModaliteAffectation.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationModaliteAffectation>> LibellesOrigineModaliteAffectationAvantTavrin() {
  using enum TypeOrigineCreationModaliteAffectation;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationModaliteAffectation> italie[] = {
      {"POST. DEF.", OCMA_Pre_PosteDefinitif}, {"REMPLACEME", OCMA_Pre_Remplacement}};
  static constexpr TypeLibelleOrigine<TypeOrigineCreationModaliteAffectation> autres[] = {
      {"POSTE DEF", OCMA_Pre_PosteDefinitif}, {"REMPLACEME", OCMA_Pre_Remplacement}};
  if (GetPaysDistribution() == TypePaysDistribution::ITALIE) return italie;
  return autres;
}


void GererModalitesAffectationPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationModaliteAffectation;
  const std::pair<TypeOrigineCreationModaliteAffectation, QString> lignes[] = {
      {OCMA_Pre_PosteDefinitif, TexteTraduisible("WinModaliteAffectation/POSTEDEF", "POSTE DEF")},
      {OCMA_Pre_Remplacement, TexteTraduisible("WinModaliteAffectation/REMPLACEME", "REMPLACEME")}};
  for (const auto& [origine, libelle] : lignes)
    TrouverOuAdopterPreExistant<TXiModaliteAffectation, IServiceModaliteAffectation>(
        ABaseXi->FModaliteAffectation, ABaseXi->ListeProxies(), origine, libelle, AChercherSeulement);
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursModaliteAffectation[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetModaliteAffectationKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetModaliteAffectationKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurModaliteAffectation::Lecteurs() { return cLecteursModaliteAffectation; }

TNetXi* TInstanciateurModaliteAffectation::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursModaliteAffectation, &CreerNetXi<TNetModaliteAffectation>, ANetBase),
      &TXiModaliteAffectation::StaticClass(), QString::fromLatin1(cNomNetModaliteAffectation));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxModaliteAffectation>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
