#include "data/stored/shared/NetTableTav_GenreEtablissement.h"

#include "app/base/PaysDistribution.h"

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_GenreEtablissement.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationGenreEtablissement>>
LibellesOrigineGenreEtablissementAvantTavrin() {
  using enum TypeOrigineCreationGenreEtablissement;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationGenreEtablissement> italie[] = {
      {"", OCGE_Vide}, {"SCUOLA MEDIA", OCGE_Pre_College}, {"LICEO", OCGE_Pre_Lycee}};
  static constexpr TypeLibelleOrigine<TypeOrigineCreationGenreEtablissement> autres[] = {
      {"", OCGE_Vide}, {"COLLEGE", OCGE_Pre_College}, {"LYCEE", OCGE_Pre_Lycee}};
  if (GetPaysDistribution() == TypePaysDistribution::ITALIE) return italie;
  return autres;
}


void GererGenreEtablissementVide(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  ABaseXi->FGenreEtablissement->SetNumeroArticleVide(
      TrouverOuAdopterPreExistant<TXiGenreEtablissement, IServiceGenreEtablissement>(
          ABaseXi->FGenreEtablissement, ABaseXi->ListeProxies(), TypeOrigineCreationGenreEtablissement::OCGE_Vide,
          QString(), AChercherSeulement));
}

void GererGenresEtablissementPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationGenreEtablissement;
  const std::pair<TypeOrigineCreationGenreEtablissement, QString> lignes[] = {
      {OCGE_Pre_College, TexteTraduisible("WinGenreEtablissementCollege", "COLLEGE")},
      {OCGE_Pre_Lycee, TexteTraduisible("WinGenreEtablissementLycee", "LYCEE")}};
  for (const auto& [origine, libelle] : lignes)
    TrouverOuAdopterPreExistant<TXiGenreEtablissement, IServiceGenreEtablissement>(
        ABaseXi->FGenreEtablissement, ABaseXi->ListeProxies(), origine, libelle, AChercherSeulement);
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursGenreEtablissement[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetGenreEtablissementKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetGenreEtablissementKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurGenreEtablissement::Lecteurs() { return cLecteursGenreEtablissement; }

TNetXi* TInstanciateurGenreEtablissement::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursGenreEtablissement, &CreerNetXi<TNetGenreEtablissement>, ANetBase),
                                    &TXiGenreEtablissement::StaticClass(), QStringLiteral("GENREETABLISSEMENT"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxGenreEtablissement>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
