#include "data/stored/shared/NetTableTav_FonctionProf.h"

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_FonctionProf.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationFonctionProf>> LibellesOrigineFonctionProfAvantTavrin() {
  using enum TypeOrigineCreationFonctionProf;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationFonctionProf> rangees[] = {
      {"ENSEIGNT", OCFP_Pre_Enseignement}, {"DIRECTION", OCFP_Pre_Direction},
      {"SURVEILL.", OCFP_Pre_Surveillant}, {"EDUCATION", OCFP_Pre_Education},
      {"DOCUMENT", OCFP_Pre_Documentation}, {"ASSIST ETR", OCFP_Pre_AssistEtr}};
  return rangees;
}


void GererFonctionsProfPreExistantes(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  TXiFonctionProf* table = ABaseXi->FFonctionProf;
  for (TypeOrigineCreationFonctionProf o : ToutesLesValeurs<TypeOrigineCreationFonctionProf>{}) {
    if (o == TypeOrigineCreationFonctionProf::OCFP_Utilisateur) continue;
    uint32_t numero = table->NumeroArticleDOrigineCreationSaufUtilisateur(o);
    if (!numero && !AChercherSeulement) {
      try {
        IPtr<IServiceFonctionProf> service;
        ProxyServiceFonctionProf(ABaseXi->ListeProxies(), service);
        service->Creer(o, TXiFonctionProf::LibelleInitial(o), numero);
      } catch (...) {
        numero = 0;
      }
    }
    table->AjouterPreExistants(numero);
  }
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursFonctionProf[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetFonctionProfKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetFonctionProfKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurFonctionProf::Lecteurs() { return cLecteursFonctionProf; }

TNetXi* TInstanciateurFonctionProf::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursFonctionProf, &CreerNetXi<TNetFonctionProf>, ANetBase),
                                    &TXiFonctionProf::StaticClass(), QStringLiteral("FONCTIONPROF"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxFonctionProf>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
