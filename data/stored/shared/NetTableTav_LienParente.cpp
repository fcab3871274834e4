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

}  // namespace kvo
