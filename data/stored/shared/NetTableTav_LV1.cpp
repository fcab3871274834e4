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

}  // namespace kvo
