#pragma once
// Per-week Integer vectors (signed comparisons) and their list.
#include "core/containers/TemplateVecteur.h"

namespace kvo {

extern template class TEMPLATE_VECTEUR<int32_t>;
using TBaseVecteurSemaineInteger = TEMPLATE_VECTEUR<int32_t>;

class TVecteurSemaineInteger : public TBaseVecteurSemaineInteger {
  KVO_CLASS(TVecteurSemaineInteger, TBaseVecteurSemaineInteger)

 public:
  TVecteurSemaineInteger() = default;

  // The largest value on the weeks of AIndices; -2147483648 for an empty set.
  int32_t ValeurMax(const TypeDomaine& AIndices) const;

 protected:
  ~TVecteurSemaineInteger() override = default;
};

extern template class TEMPLATE_LISTE_VECTEURS<TVecteurSemaineInteger>;
using TBaseListeVecteursSemaineInteger = TEMPLATE_LISTE_VECTEURS<TVecteurSemaineInteger>;

class TListeVecteursSemaineInteger : public TBaseListeVecteursSemaineInteger {
  KVO_CLASS(TListeVecteursSemaineInteger, TBaseListeVecteursSemaineInteger)

 public:
  explicit TListeVecteursSemaineInteger(int32_t ANbVecteurs) : TBaseListeVecteursSemaineInteger(ANbVecteurs) {}

 protected:
  ~TListeVecteursSemaineInteger() override = default;
};

}  // namespace kvo
