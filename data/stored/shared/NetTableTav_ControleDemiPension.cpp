#include "data/stored/shared/NetTableTav_ControleDemiPension.h"

namespace kvo {

namespace {

const TypeLecteurNetXi cLecteursControleDemiPension[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetControleDemiPensionQRNAvant11_0_0>},
};

}  // namespace

TNetXi* TInstanciateurControleDemiPension::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursControleDemiPension, &CreerNetXi<TNetControleDemiPension>, ANetBase),
      &TXiControleDemiPension::StaticClass(), QStringLiteral("CONSTROLEDEMIPENSION"), QStringLiteral(".CDP"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
