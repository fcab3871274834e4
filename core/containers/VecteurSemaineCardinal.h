#pragma once
// Per-week Cardinal vectors (unsigned comparisons, arithmetic modulo 2^32)
// and their list.
#include "core/containers/TemplateVecteur.h"

namespace kvo {

extern template class TEMPLATE_VECTEUR<uint32_t>;
using TBaseVecteurSemaineCardinal = TEMPLATE_VECTEUR<uint32_t>;

class TVecteurSemaineCardinal : public TBaseVecteurSemaineCardinal {
  KVO_CLASS(TVecteurSemaineCardinal, TBaseVecteurSemaineCardinal)

 public:
  TVecteurSemaineCardinal() = default;

 protected:
  ~TVecteurSemaineCardinal() override = default;
};

extern template class TEMPLATE_LISTE_VECTEURS<TVecteurSemaineCardinal>;
using TBaseVecteursSemaineCardinal = TEMPLATE_LISTE_VECTEURS<TVecteurSemaineCardinal>;

class TVecteursSemaineCardinal : public TBaseVecteursSemaineCardinal {
  KVO_CLASS(TVecteursSemaineCardinal, TBaseVecteursSemaineCardinal)

 public:
  explicit TVecteursSemaineCardinal(int32_t ANbVecteurs) : TBaseVecteursSemaineCardinal(ANbVecteurs) {}

 protected:
  ~TVecteursSemaineCardinal() override = default;
};

}  // namespace kvo
