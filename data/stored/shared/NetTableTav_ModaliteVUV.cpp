#include "data/stored/shared/NetTableTav_ModaliteVUV.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetModaliteVUV::Deserialiser(const QByteArray& ANet, TypeModaliteVUV& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetModaliteVUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<2>(OffsetCode, "Code");
  AArticle.Traite = l.Booleen(OffsetTraite);
  AArticle.CoEns = l.Booleen(OffsetCoEns);
  return l.Erreur();
}

void TypeNetModaliteVUV::Serialiser(const TypeModaliteVUV& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.Booleen(OffsetTraite, AArticle.Traite);
  e.Booleen(OffsetCoEns, AArticle.CoEns);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetModaliteGEPKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeModaliteVUV& AArticle,
                                                           TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetModaliteVUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineAnsi<2>(OffsetCode, 2, "Code");
  AArticle.Traite = l.Booleen(OffsetTraite);
  AArticle.CoEns = l.Booleen(OffsetCoEns);
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursModaliteVUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetModaliteGEPKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurModaliteVUV::Lecteurs() { return cLecteursModaliteVUV; }

TNetXi* TInstanciateurModaliteVUV::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursModaliteVUV, &CreerNetXi<TNetModaliteVUV>, ANetBase),
                                    &TXiModaliteVUV::StaticClass(), QStringLiteral("MODALITEGEP"));
  return net;
}

}  // namespace kvo
