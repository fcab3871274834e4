#include "data/stored/shared/NetTableTav_Pays.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetPays::Deserialiser(const QByteArray& ANet, TypePays& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPays);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<3>(OffsetCode, "Code");
  AArticle.Nom = l.ChaineLarge<30>(OffsetNom, "Nom");
  AArticle.Nationalite = l.ChaineLarge<30>(OffsetNationalite, "Nationalite");
  return l.Erreur();
}

void TypeNetPays::Serialiser(const TypePays& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.ChaineLarge(OffsetNationalite, AArticle.Nationalite);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetPaysKVOAvant1500::Deserialiser(const QByteArray& ANet, TypePays& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetPays);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineAnsi<3>(OffsetCode, 3, "Code");
  AArticle.Nom = l.ChaineAnsi<30>(OffsetNom, 30, "Nom");
  AArticle.Nationalite = l.ChaineAnsi<30>(OffsetNationalite, 30, "Nationalite");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursPays[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetPaysQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetPaysKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurPays::Lecteurs() { return cLecteursPays; }

TNetXi* TInstanciateurPays::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursPays, &CreerNetXi<TNetPays>, ANetBase),
                                    &TXiPays::StaticClass(), QStringLiteral("PAYS"), QStringLiteral(".PAY"));
  return net;
}

}  // namespace kvo
