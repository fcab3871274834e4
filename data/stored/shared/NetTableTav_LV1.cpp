#include "data/stored/shared/NetTableTav_LV1.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetLV1::Deserialiser(const QByteArray& ANet, TypeLV1& AArticle, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetLV1);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<12>(OffsetLibelle, "Libelle");
  return l.Erreur();
}

void TypeNetLV1::Serialiser(const TypeLV1& AArticle, QByteArray& ANet, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetLV1QRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeLV1& AArticle,
                                                     TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetLV1);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineAnsi<12>(OffsetLibelle, 12, "Libelle");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursLV1[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetLV1QRNAvant11_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurLV1::Lecteurs() { return cLecteursLV1; }

TNetXi* TInstanciateurLV1::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursLV1, &CreerNetXi<TNetLV1>, ANetBase),
                                    &TXiLV1::StaticClass(), QStringLiteral("LV1"), QStringLiteral(".LV1"));
  return net;
}

}  // namespace kvo
