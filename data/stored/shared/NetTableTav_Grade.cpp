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

}  // namespace kvo
