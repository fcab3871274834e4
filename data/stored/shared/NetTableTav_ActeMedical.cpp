#include "data/stored/shared/NetTableTav_ActeMedical.h"

namespace kvo {

namespace {

const TypeLecteurNetXi cLecteursActeMedical[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetActeMedicalQRNAvant11_0_0>},
};

}  // namespace

TNetXi* TInstanciateurActeMedical::Instancier(TNetBase* ANetBase) {
  TNetXi* net =
      EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursActeMedical, &CreerNetXi<TNetActeMedical>, ANetBase),
                          &TXiActeMedical::StaticClass(), QStringLiteral("ACTEMEDICAL"), QStringLiteral(".ACM"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
