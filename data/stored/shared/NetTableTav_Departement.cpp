#include "data/stored/shared/NetTableTav_Departement.h"

#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

Type_ChaineCourte3 CodeDepartementDeNumeroAvantTavrin(const QString& ANumero) {
  // Putting "0" in front of any number made "02A" of Corsica's "2A": only
  // numeric codes are padded, by the code's own normalisation.
  Type_ChaineCourte3 code(ANumero.isEmpty() ? QStringLiteral("000") : ANumero);
  NormaliserCodeDepartement(code);
  return code;
}

IPtr<IErreur> TypeNetDepartement::Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetDepartement);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = l.ChaineLarge<3>(OffsetCode, "Code");
  NormaliserCodeDepartement(AArticle.Code);
  AArticle.Libelle = l.ChaineLarge<30>(OffsetLibelle, "Libelle");
  return l.Erreur();
}

void TypeNetDepartement::Serialiser(const TypeDepartement& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetCode, AArticle.Code);
  e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
  ANet = e.Octets();
}

IPtr<IErreur> TypeNetDepartementQRNAvantTavrin::Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle,
                                                             TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetDepartement);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = CodeDepartementDeNumeroAvantTavrin(l.TexteLarge(OffsetNumero, 2, "Numero"));
  AArticle.Libelle = l.ChaineLarge<30>(OffsetLibelle, "Libelle");
  return l.Erreur();
}

IPtr<IErreur> TypeNetDepartementQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeDepartement& AArticle,
                                                             TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetDepartement);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Code = CodeDepartementDeNumeroAvantTavrin(l.TexteAnsi(OffsetNumero, 2, "Numero"));
  AArticle.Libelle = l.ChaineAnsi<30>(OffsetLibelle, CapaciteLibelle, "Libelle");
  return l.Erreur();
}

namespace {
const TypeLecteurNetXi cLecteursDepartement[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetDepartementQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0}, &CreerNetXi<TNetDepartementQRNAvantTavrin>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurDepartement::Lecteurs() { return cLecteursDepartement; }

TNetXi* TInstanciateurDepartement::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursDepartement, &CreerNetXi<TNetDepartement>, ANetBase),
                             &TXiDepartement::StaticClass(), QString::fromLatin1(cNomNetDepartement),
                             QStringLiteral(".DEP"));
}

}  // namespace kvo
