#include "data/stored/shared/NetTableTav_Grade.h"

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ServiceTav_Grade.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationGrade>> LibellesOrigineGradeAvantTavrin() {
  using enum TypeOrigineCreationGrade;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationGrade> rangees[] = {
      {"PEGC", OCG_Pre_PEGC}, {"AGREGE", OCG_Pre_AGREGE}, {"AE", OCG_Pre_AE}};
  return rangees;
}


void GererGradesPreExistants(TBaseXiTav* ABaseXi, bool AChercherSeulement) {
  using enum TypeOrigineCreationGrade;
  const std::pair<TypeOrigineCreationGrade, QString> lignes[] = {
      {OCG_Pre_PEGC, TexteTraduisible("WinGrade/PEGC", "PEGC")},
      {OCG_Pre_AGREGE, TexteTraduisible("WinGrade/AGREGE", "AGREGE")},
      {OCG_Pre_AE, TexteTraduisible("WinGrade/AE", "AE")}};
  for (const auto& [origine, libelle] : lignes)
    TrouverOuAdopterPreExistant<TXiGrade, IServiceGrade>(ABaseXi->FGrade, ABaseXi->ListeProxies(), origine, libelle,
                                                         AChercherSeulement);
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursGrade[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetGradeKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {16, 0, 0, 0}, &CreerNetXi<TNetGradeKVOAvant1600>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurGrade::Lecteurs() { return cLecteursGrade; }

TNetXi* TInstanciateurGrade::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursGrade, &CreerNetXi<TNetGrade>, ANetBase),
                                    &TXiGrade::StaticClass(), QStringLiteral("GRADE"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxGrade>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
