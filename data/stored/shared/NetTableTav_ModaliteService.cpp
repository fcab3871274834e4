#include "data/stored/shared/NetTableTav_ModaliteService.h"

#include "app/base/PaysDistribution.h"
#include "data/stored/shared/ServiceTav_ModaliteService.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationModaliteService>> LibellesOrigineModaliteServiceAvantTavrin() {
  using enum TypeOrigineCreationModaliteService;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationModaliteService> italie[] = {
      {"MI-TMPS", OCMS_Pre_MiTemps}, {"TMPS PART", OCMS_Pre_TempsPartage}, {"TEMPO PIENO", OCMS_Pre_TempsPlein}};
  static constexpr TypeLibelleOrigine<TypeOrigineCreationModaliteService> autres[] = {
      {"MI-TMPS", OCMS_Pre_MiTemps}, {"TMPS PART", OCMS_Pre_TempsPartage}, {"TMPS PLEIN", OCMS_Pre_TempsPlein}};
  if (GetPaysDistribution() == TypePaysDistribution::ITALIE) return italie;
  return autres;
}


void GererModalitesServicePreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationModaliteService;
  const std::pair<TypeOrigineCreationModaliteService, QString> lignes[] = {
      {OCMS_Pre_MiTemps, TexteTraduisible("WinModaliteService/DefautMITMPS", "MI-TMPS")},
      {OCMS_Pre_TempsPlein, TexteTraduisible("WinModaliteService/DefautTMPSPLEIN", "TMPS PLEIN")},
      {OCMS_Pre_TempsPartage, TexteTraduisible("WinModaliteService/DefautTMPSPART", "TMPS PART")}};
  for (const auto& [origine, libelle] : lignes)
    TrouverOuAdopterPreExistant<TXiModaliteService, IServiceModaliteService>(
        ABaseXi->FModaliteService, ABaseXi->ListeProxies(), origine, libelle, AChercherSeulement);
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursModaliteService[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetModaliteServiceKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetModaliteServiceKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurModaliteService::Lecteurs() { return cLecteursModaliteService; }

TNetXi* TInstanciateurModaliteService::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursModaliteService, &CreerNetXi<TNetModaliteService>, ANetBase),
      &TXiModaliteService::StaticClass(), QString::fromLatin1(cNomNetModaliteService));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxModaliteService>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
