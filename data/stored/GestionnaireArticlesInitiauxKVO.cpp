#include "data/stored/GestionnaireArticlesInitiauxKVO.h"

namespace kvo {

TGestionnaireArticlesInitiauxKVO::TGestionnaireArticlesInitiauxKVO(TBaseXi* ABaseXi)
    : TGestionnaireArticlesInitiauxTavrin(ABaseXi), FBaseXiKVO(GetBaseXiKVO()) {}

}  // namespace kvo
