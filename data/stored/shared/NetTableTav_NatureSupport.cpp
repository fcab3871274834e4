#include "data/stored/shared/NetTableTav_NatureSupport.h"

#include "data/stored/shared/ServiceTav_NatureSupport.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationNatureSupport>> LibellesOrigineNatureSupportAvantTavrin() {
  using enum TypeOrigineCreationNatureSupport;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationNatureSupport> rangees[] = {
      {"BMP", OCNS_Pre_BMP}, {"CH", OCNS_Pre_CH}, {"PEPS", OCNS_Pre_PEPS}, {"SNB", OCNS_Pre_SNB}};
  return rangees;
}


void GererNaturesSupportPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationNatureSupport;
  const std::pair<TypeOrigineCreationNatureSupport, QString> lignes[] = {
      {OCNS_Pre_CH, TexteTraduisible("WinNatureSupport/CH", "CH")},
      {OCNS_Pre_PEPS, TexteTraduisible("WinNatureSupport/PEPS", "PEPS")},
      {OCNS_Pre_BMP, TexteTraduisible("WinNatureSupport/BMP", "BMP")},
      {OCNS_Pre_SNB, TexteTraduisible("WinNatureSupport/SNB", "SNB")}};
  for (const auto& [origine, libelle] : lignes)
    TrouverOuAdopterPreExistant<TXiNatureSupport, IServiceNatureSupport>(
        ABaseXi->FNatureSupport, ABaseXi->ListeProxies(), origine, libelle, AChercherSeulement);
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursNatureSupport[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetNatureSupportKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetNatureSupportKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurNatureSupport::Lecteurs() { return cLecteursNatureSupport; }

TNetXi* TInstanciateurNatureSupport::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursNatureSupport, &CreerNetXi<TNetNatureSupport>, ANetBase),
      &TXiNatureSupport::StaticClass(), QString::fromLatin1(cNomNetNatureSupport));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxNatureSupport>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
