#include "data/stored/shared/NetTableTav_Grade.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationGrade>> LibellesOrigineGradeAvantTavrin() {
  using enum TypeOrigineCreationGrade;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationGrade> rangees[] = {
      {"PEGC", OCG_Pre_PEGC}, {"AGREGE", OCG_Pre_AGREGE}, {"AE", OCG_Pre_AE}};
  return rangees;
}

}  // namespace kvo
