#include "data/stored/shared/NetTableTav_MotifDeSortie.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetMotifDeSortie::Deserialiser(const QByteArray& ANet, TypeMotifDeSortie& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMotifDeSortie);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.LibelleLong = l.ChaineLarge<40>(OffsetLibelleLong, "LibelleLong");
  AArticle.LibelleCourt = l.ChaineLarge<10>(OffsetLibelleCourt, "LibelleCourt");
  AArticle.CodeSconet = l.ChaineLarge<2>(OffsetCodeSconet, "CodeSconet");
  return l.Erreur();
}

void TypeNetMotifDeSortie::Serialiser(const TypeMotifDeSortie& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetLibelleLong, AArticle.LibelleLong);
  e.ChaineLarge(OffsetLibelleCourt, AArticle.LibelleCourt);
  e.ChaineLarge(OffsetCodeSconet, AArticle.CodeSconet);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetMotifDeSortieQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeMotifDeSortie& AArticle,
                                                               TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMotifDeSortie);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.LibelleLong = l.ChaineAnsi<40>(OffsetLibelleLong, 40, "LibelleLong");
  AArticle.LibelleCourt = l.ChaineAnsi<10>(OffsetLibelleCourt, 10, "LibelleCourt");
  AArticle.CodeSconet = l.ChaineAnsi<2>(OffsetCodeSconet, 2, "CodeSconet");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMotifDeSortie[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetMotifDeSortieQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetMotifSortieKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMotifDeSortie::Lecteurs() { return cLecteursMotifDeSortie; }

TNetXi* TInstanciateurMotifDeSortie::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMotifDeSortie, &CreerNetXi<TNetMotifDeSortie>, ANetBase),
                                    &TXiMotifDeSortie::StaticClass(), QStringLiteral("MOTIFDESORTIE"), QStringLiteral(".MSE"));
  if (net) net->SetVersionCreation(10, 0, 0, 0);
  return net;
}

}  // namespace kvo
