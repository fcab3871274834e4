#include "data/stored/shared/NetTableTav_FonctionProf.h"

namespace kvo {

std::span<const TypeLibelleOrigine<TypeOrigineCreationFonctionProf>> LibellesOrigineFonctionProfAvantTavrin() {
  using enum TypeOrigineCreationFonctionProf;
  static constexpr TypeLibelleOrigine<TypeOrigineCreationFonctionProf> rangees[] = {
      {"ENSEIGNT", OCFP_Pre_Enseignement}, {"DIRECTION", OCFP_Pre_Direction},
      {"SURVEILL.", OCFP_Pre_Surveillant}, {"EDUCATION", OCFP_Pre_Education},
      {"DOCUMENT", OCFP_Pre_Documentation}, {"ASSIST ETR", OCFP_Pre_AssistEtr}};
  return rangees;
}

}  // namespace kvo
