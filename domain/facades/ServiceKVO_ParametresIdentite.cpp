#include "domain/facades/ServiceKVO_ParametresIdentite.h"

#include <cstddef>

namespace kvo {

namespace {
template <class A>
const TTypeInfo* InfoTableauFixe() {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkArray;
    t.Name = "Array";
    t.Size = sizeof(A);
    t.ElemType = TypeInfo<typename A::value_type>();
    return t;
  }();
  return &info;
}
}  // namespace

const TTypeInfo* KvoTypeInfo(const TypeInfosLogo*) {
  using Self = TypeInfosLogo;
  static const TFieldInfo champs[] = {
      {"FAfficherLeLogo", int(offsetof(Self, FAfficherLeLogo)), TypeInfo<bool>()},
      {"FTailleR", int(offsetof(Self, FTailleR)), TypeInfo<uint32_t>()},
      {"FTailleB", int(offsetof(Self, FTailleB)), TypeInfo<uint32_t>()},
      {"FAfficherLeTexte", int(offsetof(Self, FAfficherLeTexte)), TypeInfo<bool>()},
      {"FProportions", int(offsetof(Self, FProportions)), TypeInfo<bool>()},
      {"FAffichageADroite", int(offsetof(Self, FAffichageADroite)), TypeInfo<bool>()},
      {"FAffichageCadre", int(offsetof(Self, FAffichageCadre)), TypeInfo<bool>()},
      {"FTexte", int(offsetof(Self, FTexte)), InfoTableauFixe<TypeLogoTexte>()},
      {"FAutorisationTexte", int(offsetof(Self, FAutorisationTexte)), InfoTableauFixe<TypeLogoAutorisationTexte>()},
      {"FPolice", int(offsetof(Self, FPolice)), InfoTableauFixe<TypeLogoPolice>()},
      {"FHeight", int(offsetof(Self, FHeight)), InfoTableauFixe<TypeLogoTaille>()},
      {"FStyle", int(offsetof(Self, FStyle)), InfoTableauFixe<TypeLogoStyle>()},
      {"FCouleur", int(offsetof(Self, FCouleur)), InfoTableauFixe<TypeLogoCouleur>()},
      {"FAlignementTexte", int(offsetof(Self, FAlignementTexte)), TypeInfo<TypeAlignementTexte>()},
  };
  static const TTypeInfo info = detail::InfoRecord<Self>("TypeInfosLogo", champs);
  return &info;
}

}  // namespace kvo
