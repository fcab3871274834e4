#include "data/stored/shared/NetTableTav_MEFStat4VUV.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetMEFStat4VUV::Deserialiser(const QByteArray& ANet, TypeMEFStat4VUV& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMEFStat4VUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<4>(OffsetCode, "Code");
  AArticle.IndemnitePP = l.Booleen(OffsetIndemnitePP);
  return l.Erreur();
}

void TypeNetMEFStat4VUV::Serialiser(const TypeMEFStat4VUV& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.Booleen(OffsetIndemnitePP, AArticle.IndemnitePP);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetMEFStat4GEPKVOAvant1500::Deserialiser(const QByteArray& ANet, TypeMEFStat4VUV& AArticle,
                                                           TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetMEFStat4VUV);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineAnsi<4>(OffsetCode, 4, "Code");
  AArticle.IndemnitePP = l.Booleen(OffsetIndemnitePP);
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursMEFStat4VUV[] = {
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetMEFStat4GEPKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurMEFStat4VUV::Lecteurs() { return cLecteursMEFStat4VUV; }

TNetXi* TInstanciateurMEFStat4VUV::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursMEFStat4VUV, &CreerNetXi<TNetMEFStat4VUV>, ANetBase),
                             &TXiMEFStat4VUV::StaticClass(), QStringLiteral("MEFSTAT4VUV"));
}

}  // namespace kvo
