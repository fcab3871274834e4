#include "data/stored/shared/NetTableTav_InternetRepas.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetInternetRepas::Deserialiser(const QByteArray& ANet, TypeInternetRepas& AArticle,
                                                 TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetRepas);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Date = l.DateHeure(OffsetDate);
  AArticle.Nom = l.ChaineLarge<150>(OffsetNom, "Nom");
  AArticle.Publie = l.Booleen(OffsetPublie);
  return l.Erreur();
}

void TypeNetInternetRepas::Serialiser(const TypeInternetRepas& AArticle, QByteArray& ANet, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.DateHeure(OffsetDate, AArticle.Date);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.Booleen(OffsetPublie, AArticle.Publie);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetInternetRepasQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeInternetRepas& AArticle,
                                                               TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetRepas);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Date = l.DateHeure(OffsetDate);
  AArticle.Nom = l.ChaineAnsi<150>(OffsetNom, 150, "Nom");
  AArticle.Publie = l.Booleen(OffsetPublie);
  return l.Erreur();
}

namespace {
const TypeLecteurNetXi cLecteursInternetRepas[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetRepasQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetRepas::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursInternetRepas, &CreerNetXi<TNetInternetRepas>, ANetBase),
                             &TXiInternetRepas::StaticClass(), QStringLiteral("INTERNETREPAS"), QStringLiteral(".IRE"));
}

}  // namespace kvo
