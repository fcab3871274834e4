#include "data/stored/shared/NetTableTav_Option.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

IPtr<IErreur> TypeNetOption::Deserialiser(const QByteArray& ANet, TypeOption& AArticle, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetOption);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Option1 = l.ChaineLarge<12>(OffsetOption1, "Option1");
  AArticle.Option2 = l.ChaineLarge<12>(OffsetOption2, "Option2");
  AArticle.Option3 = l.ChaineLarge<12>(OffsetOption3, "Option3");
  return l.Erreur();
}

void TypeNetOption::Serialiser(const TypeOption& AArticle, QByteArray& ANet, TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return;
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetOption1, AArticle.Option1);
  e.ChaineLarge(OffsetOption2, AArticle.Option2);
  e.ChaineLarge(OffsetOption3, AArticle.Option3);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetOptionQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeOption& AArticle,
                                                        TypeNetCommande ACommande) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  TLecteurArticleNet l(ANet, Taille, cNomNetOption);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Option1 = l.ChaineAnsi<12>(OffsetOption1, 12, "Option1");
  AArticle.Option2 = l.ChaineAnsi<12>(OffsetOption2, 12, "Option2");
  AArticle.Option3 = l.ChaineAnsi<12>(OffsetOption3, 12, "Option3");
  return l.Erreur();
}


// --- the stored table

namespace {
const TypeLecteurNetXi cLecteursOption[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetOptionQRNAvant11_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurOption::Lecteurs() { return cLecteursOption; }

TNetXi* TInstanciateurOption::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursOption, &CreerNetXi<TNetOption>, ANetBase),
                                    &TXiOption::StaticClass(), QStringLiteral("OPTION"), QStringLiteral(".OPT"));
  return net;
}

}  // namespace kvo
