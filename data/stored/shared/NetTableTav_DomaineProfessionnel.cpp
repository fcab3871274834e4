#include "data/stored/shared/NetTableTav_DomaineProfessionnel.h"

namespace kvo {

namespace {

const TypeLecteurNetXi cLecteursDomaineProfessionnel[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetDomaineProfessionnelQRNAvant11_0_0>},
};

}  // namespace

TNetXi* TInstanciateurDomaineProfessionnel::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursDomaineProfessionnel, &CreerNetXi<TNetDomaineProfessionnel>, ANetBase),
      &TXiDomaineProfessionnel::StaticClass(), QStringLiteral("DOMAINEPROFESSIONNEL"), QStringLiteral(".DOP"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
