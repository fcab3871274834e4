#include "data/stored/shared/NetTableTav_AHE.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetAHE::Deserialiser(const QByteArray& ANet, TypeAHE& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetAHE);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<4>(OffsetCode, "Code");
  AArticle.Libelle = l.ChaineLarge<10>(OffsetLibelle, "Libelle");
  AArticle.LibelleLong = l.ChaineLarge<40>(OffsetLibelleLong, "LibelleLong");
  AArticle.Genre = l.Enumeration<TypeGenreAHE>(OffsetGenre, "Genre");
  AArticle.DepuisVUV = l.Booleen(OffsetDepuisVUV);
  return l.Erreur();
}

void TypeNetAHE::Serialiser(const TypeAHE& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  e.ChaineLarge(OffsetLibelleLong, AArticle.LibelleLong);
  e.Enumeration(OffsetGenre, AArticle.Genre);
  e.Booleen(OffsetDepuisVUV, AArticle.DepuisVUV);
  ANet = e.Octets();
}

template <int32_t ACapaciteCode>
IPtr<IErreur> TypeNetAHEKVOAncien<ACapaciteCode>::Deserialiser(const QByteArray& ANet, TypeAHE& AArticle,
                                                               TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetAHE);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineAnsi<4>(OffsetCode, ACapaciteCode, "Code");
  AArticle.Libelle = l.ChaineAnsi<10>(OffsetLibelle, 10, "Libelle");
  AArticle.LibelleLong = l.ChaineAnsi<40>(OffsetLibelleLong, 40, "LibelleLong");
  AArticle.Genre = l.Enumeration<TypeGenreAHE>(OffsetGenre, "Genre");
  AArticle.DepuisVUV = l.Booleen(OffsetDepuisVUV);
  return l.Erreur();
}
template struct TypeNetAHEKVOAncien<3>;
template struct TypeNetAHEKVOAncien<4>;

namespace {
const TypeLecteurNetXi cLecteursAHE[] = {
    {TypeProduitVarnholt::PVH_KVO, {13, 0, 2, 0}, &CreerNetXi<TNetAHEKVOAvant1302>},
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetAHEKVOAvant1500>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurAHE::Lecteurs() { return cLecteursAHE; }

TNetXi* TInstanciateurAHE::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursAHE, &CreerNetXi<TNetAHE>, ANetBase),
                             &TXiAHE::StaticClass(), QString::fromLatin1(cNomNetAHE));
}

}  // namespace kvo
