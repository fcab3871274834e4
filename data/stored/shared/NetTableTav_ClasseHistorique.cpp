#include "data/stored/shared/NetTableTav_ClasseHistorique.h"

namespace kvo {

void TypeNetClasseHistorique::Lire(IFormatter* AFormatter, TypeNetClasseHistorique& ANet) {
  CodecNetTav::Lire(AFormatter, ANet.Ident);
  CodecNetTav::Lire(AFormatter, ANet.Nom);
}

void TypeNetClasseHistorique::Ecrire(IFormatter* AFormatter, const TypeNetClasseHistorique& ANet) {
  CodecNetTav::Ecrire(AFormatter, ANet.Ident);
  CodecNetTav::Ecrire(AFormatter, ANet.Nom);
}

IPtr<IErreur> TNetClasseHistorique::DeserialiserArticle(const TypeNetClasseHistorique& ANet,
                                                        TypeClasseHistorique& AArticle, TypeNetCommande) {
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = ANet.Nom;
  return nullptr;
}

IPtr<IErreur> TNetClasseHistorique::SerialiserArticle(const TypeClasseHistorique& AArticle,
                                                      TypeNetClasseHistorique& ANet, TypeNetCommande, uint32_t) {
  ANet.Ident = AArticle.Ident;
  ANet.Nom = AArticle.Nom;
  return nullptr;
}

TNetXi* TInstanciateurClasseHistorique::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, &CreerNetXi<TNetClasseHistorique>, &TXiClasseHistorique::StaticClass(),
                             QStringLiteral("CLASSEHISTORIQUE"));
}

}  // namespace kvo
