#include "data/stored/shared/NetTableTav_InternetEnumere.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetInternetEnumere::Deserialiser(const QByteArray& ANet, TypeInternetEnumere& AArticle,
                                                   TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetEnumere);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineLarge<20>(OffsetNom, "Nom");
  AArticle.ChoixMultiple = l.Booleen(OffsetChoixMultiple);
  return l.Erreur();
}

void TypeNetInternetEnumere::Serialiser(const TypeInternetEnumere& AArticle, QByteArray& ANet,
                                        TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.Booleen(OffsetChoixMultiple, AArticle.ChoixMultiple);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetInternetEnumereQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeInternetEnumere& AArticle,
                                                                 TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetInternetEnumere);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineAnsi<20>(OffsetNom, 20, "Nom");
  AArticle.ChoixMultiple = l.Booleen(OffsetChoixMultiple);
  return l.Erreur();
}

namespace {
const TypeLecteurNetXi cLecteursInternetEnumere[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetEnumereQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetEnumere::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursInternetEnumere, &CreerNetXi<TNetInternetEnumere>, ANetBase),
                             &TXiInternetEnumere::StaticClass(), QStringLiteral("INTERNETENUMERE"),
                             QStringLiteral(".IEN"));
}

}  // namespace kvo
