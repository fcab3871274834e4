#include "data/stored/shared/NetTableTav_LienParente.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetLienParente::Deserialiser(const QByteArray& ANet, TypeLienParente& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetLienParente);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.LibelleLong = l.ChaineLarge<40>(OffsetLibelleLong, "LibelleLong");
  AArticle.LibelleCourt = l.ChaineLarge<10>(OffsetLibelleCourt, "LibelleCourt");
  AArticle.CodeSconet = l.ChaineLarge<1>(OffsetCodeSconet, "CodeSconet");
  return l.Erreur();
}

void TypeNetLienParente::Serialiser(const TypeLienParente& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetLibelleLong, AArticle.LibelleLong);
  e.ChaineLarge(OffsetLibelleCourt, AArticle.LibelleCourt);
  e.ChaineLarge(OffsetCodeSconet, AArticle.CodeSconet);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetLienParenteKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeLienParente& AArticle,
                                                           TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetLienParente);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.LibelleLong = l.ChaineAnsi<40>(OffsetLibelleLong, 40, "LibelleLong");
  AArticle.LibelleCourt = l.ChaineAnsi<10>(OffsetLibelleCourt, 10, "LibelleCourt");
  AArticle.CodeSconet = l.ChaineAnsi<1>(OffsetCodeSconet, 1, "CodeSconet");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursLienParente[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetLienParenteKVOAvant1500>},
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetLienParenteQRNAvant11_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurLienParente::Lecteurs() { return cLecteursLienParente; }

TNetXi* TInstanciateurLienParente::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursLienParente, &CreerNetXi<TNetLienParente>, ANetBase),
                                    &TXiLienParente::StaticClass(), QStringLiteral("LIENPARENTE"), QStringLiteral(".LPA"));
  return net;
}

}  // namespace kvo
