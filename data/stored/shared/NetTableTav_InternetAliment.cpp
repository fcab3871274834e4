#include "data/stored/shared/NetTableTav_InternetAliment.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetInternetAliment::Deserialiser(const QByteArray& ANet, TypeInternetAliment& AArticle,
                                                   TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetAliment);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineLarge<100>(OffsetNom, "Nom");
  AArticle.Plat = l.Enumeration<TypeGenrePlat>(OffsetPlat, "Plat");
  return l.Erreur();
}

void TypeNetInternetAliment::Serialiser(const TypeInternetAliment& AArticle, QByteArray& ANet,
                                        TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.Enumeration(OffsetPlat, AArticle.Plat);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetInternetAlimentQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeInternetAliment& AArticle,
                                                                 TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetAliment);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineAnsi<100>(OffsetNom, 100, "Nom");
  AArticle.Plat = l.Enumeration<TypeGenrePlat>(OffsetPlat, "Plat");
  return l.Erreur();
}

namespace {
const TypeLecteurNetXi cLecteursInternetAliment[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetAlimentQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetAliment::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursInternetAliment, &CreerNetXi<TNetInternetAliment>, ANetBase),
                             &TXiInternetAliment::StaticClass(), QStringLiteral("INTERNETALIMENT"),
                             QStringLiteral(".IAL"));
}

}  // namespace kvo
