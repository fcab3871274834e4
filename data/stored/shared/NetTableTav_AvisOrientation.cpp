#include "data/stored/shared/NetTableTav_AvisOrientation.h"

#include "data/stored/shared/ServiceTav_AvisOrientation.h"

namespace kvo {

void TypeNetAvisOrientation::Lire(IFormatter* AFormatter, TypeNetAvisOrientation& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Libelle);
}

void TypeNetAvisOrientation::Ecrire(IFormatter* AFormatter, const TypeNetAvisOrientation& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Libelle);
}

IPtr<IErreur> TNetAvisOrientation::DeserialiserArticle(const TypeNetAvisOrientation& ANet,
                                                       TypeAvisOrientation& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = ANet.Libelle;
  return nullptr;
}

IPtr<IErreur> TNetAvisOrientation::SerialiserArticle(const TypeAvisOrientation& AArticle,
                                                     TypeNetAvisOrientation& ANet, TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Libelle = AArticle.Libelle;
  return nullptr;
}

TNetXi* TInstanciateurAvisOrientation::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetAvisOrientation>, &TXiAvisOrientation::StaticClass(),
                                    QStringLiteral("AVISORIENTATION"));
  if (net && ANetBase->BaseXi())
    net->SetGestionnaireArticlesInitiaux(IPtr<IGestionnaireArticlesInitiaux>(
        Create<TGestionnaireArticlesInitiauxAvisOrientation>(ANetBase->BaseXi())));
  return net;
}

void TGestionnaireArticlesInitiauxAvisOrientation::GererArticlesExemples(int32_t) {
  TXiAvisOrientation* table = BaseXiTav()->FAvisOrientation;
  if (!table) return;
  for (const QString& libelle : TXiAvisOrientation::AvisExemples()) {
    if (table->NumeroArticleDeLibelle(libelle)) continue;
    try {
      uint32_t numero = 0;
      ProxyServiceAvisOrientation(BaseXiTav()->ListeProxies())->Creer(libelle, numero);
    } catch (...) {
      // An example that cannot be made is simply missing: the next one is tried.
    }
  }
}

}  // namespace kvo
