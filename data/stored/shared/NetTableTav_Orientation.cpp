#include "data/stored/shared/NetTableTav_Orientation.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetOrientation::Deserialiser(const QByteArray& ANet, TypeOrientation& AArticle,
                                               TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetOrientation);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineLarge<12>(OffsetLibelle, "Libelle");
  AArticle.Cycle = l.Enumeration<TypeCycle>(OffsetCycle, "Cycle");
  return l.Erreur();
}

void TypeNetOrientation::Serialiser(const TypeOrientation& AArticle, QByteArray& ANet, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  e.Enumeration(OffsetCycle, AArticle.Cycle);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetOrientationQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeOrientation& AArticle,
                                                             TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetOrientation);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.ChaineAnsi<12>(OffsetLibelle, 12, "Libelle");
  AArticle.Cycle = l.Enumeration<TypeCycle>(OffsetCycle, "Cycle");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursOrientation[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetOrientationQRNAvant11_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurOrientation::Lecteurs() { return cLecteursOrientation; }

TNetXi* TInstanciateurOrientation::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursOrientation, &CreerNetXi<TNetOrientation>, ANetBase),
                                    &TXiOrientation::StaticClass(), QStringLiteral("ORIENTATION"), QStringLiteral(".ORI"));
  return net;
}

}  // namespace kvo
