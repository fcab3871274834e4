#include "data/stored/shared/NetTableTav_GenreEtablissement.h"

#include "app/base/PaysDistribution.h"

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

}  // namespace kvo
