#include "data/stored/shared/NetTableTav_InternetListeReponse.h"

#include "app/users/ConversionIdentNumero.h"

namespace kvo {

uint32_t NumeroEnumereDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdent, IPtr<IErreur>& AErreur) {
  return IdentEnNumeroAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetEnumere : nullptr, AIdent, true, 0, false, AErreur,
                                 ABaseXiTav ? ABaseXiTav->FInternetListeReponse : nullptr);
}

uint32_t IdentEnumereDepuisNumero(TBaseXiTav* ABaseXiTav, uint32_t ANumero, IPtr<IErreur>& AErreur) {
  return NumeroEnIdentAvecErreur(ABaseXiTav ? ABaseXiTav->FInternetEnumere : nullptr, ANumero, true, 0, false, AErreur,
                                 ABaseXiTav ? ABaseXiTav->FInternetListeReponse : nullptr);
}

IPtr<IErreur> TNetInternetListeReponse::SerialiserArticle(const TypeInternetListeReponse& AArticle,
                                                          TypeNetInternetListeReponse& ANet, TypeNetCommande ACommande,
                                                          uint32_t) {
  if (ACommande == TypeNetCommande::S) return nullptr;
  IPtr<IErreur> erreur;
  ANet.Ident = AArticle.Ident;
  ANet.IdentEnumere = IdentEnumereDepuisNumero(BaseXiTav(), AArticle.NumeroEnumere, erreur);
  ANet.RangAffiche = AArticle.RangAffiche;
  ANet.Texte = AArticle.Texte.EnChaine();
  return erreur;
}

namespace {
const TypeLecteurNetXi cLecteursInternetListeReponse[] = {
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0, 0}, &CreerNetXi<TNetInternetListeReponseQRNAvant11_0_0>},
};
}  // namespace

TNetXi* TInstanciateurInternetListeReponse::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(
      ANetBase, ChoisirLecteur(cLecteursInternetListeReponse, &CreerNetXi<TNetInternetListeReponse>, ANetBase),
      &TXiInternetListeReponse::StaticClass(), QStringLiteral("INTERNETLISTEREPONSE"), QStringLiteral(".ILR"));
}

}  // namespace kvo
