#include "data/stored/shared/NetTableTav_InternetRelationRepasAliment.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

void NumerosRelationRepasAlimentDepuisIdents(TBaseXiTav* ABaseXiTav,
                                             const TypeNetInternetRelationRepasAlimentQRNAvant11_0_0& ANet,
                                             TypeInternetRelationRepasAliment& AArticle, IPtr<IErreur>& AErreur) {
  TXiClientServeur_* appelante = ABaseXiTav ? ABaseXiTav->FInternetRelationRepasAliment : nullptr;
  AArticle.NumeroInternetRepas = IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetRepas : nullptr,
                                                         ANet.IdentInternetRepas, true, 0, false, AErreur, appelante);
  AArticle.NumeroInternetAliment = IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetAliment : nullptr,
                                                           ANet.IdentInternetAliment, true, 0, false, AErreur, appelante);
}

void IdentsRelationRepasAlimentDepuisNumeros(TBaseXiTav* ABaseXiTav, const TypeInternetRelationRepasAliment& AArticle,
                                             TypeNetInternetRelationRepasAlimentQRNAvant11_0_0& ANet,
                                             IPtr<IErreur>& AErreur) {
  TXiClientServeur_* appelante = ABaseXiTav ? ABaseXiTav->FInternetRelationRepasAliment : nullptr;
  ANet.IdentInternetRepas = NumeroEnIdentAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetRepas : nullptr,
                                                    AArticle.NumeroInternetRepas, true, 0, false, AErreur, appelante);
  ANet.IdentInternetAliment = NumeroEnIdentAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetAliment : nullptr,
                                                      AArticle.NumeroInternetAliment, true, 0, false, AErreur, appelante);
}

IPtr<IErreur> TNetInternetRelationRepasAliment::SerialiserArticle(const TypeInternetRelationRepasAliment& AArticle,
                                                                  TypeNetInternetRelationRepasAliment& ANet,
                                                                  TypeNetCommande ACommande, uint32_t) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  IdentsRelationRepasAlimentDepuisNumeros(BaseXiTav(), AArticle, ANet, erreur);
  return erreur;
}

namespace {
const TypeLecteurNetXi cLecteursInternetRelationRepasAliment[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetRelationRepasAlimentQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetRelationRepasAliment::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase,
                             ChoisirLecteur(cLecteursInternetRelationRepasAliment,
                                            &CreerNetXi<TNetInternetRelationRepasAliment>, ANetBase),
                             &TXiInternetRelationRepasAliment::StaticClass(),
                             QStringLiteral("INTERNETRELATIONREPASALIMENT"), QStringLiteral(".IRA"));
}

}  // namespace kvo
