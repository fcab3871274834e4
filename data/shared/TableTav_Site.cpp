#include "data/shared/TableTav_Site.h"

namespace kvo {

template class TXiClientServeur<TypeSite>;

TXiSite_Base::TXiSite_Base() {
  FIndexParNom = CreerIndex(true, {"Nom"}, 2);
  FIndexParOrigineCreationSaufUtilisateur =
      CreerIndexNonUniforme({"OrigineCreation"}, 3, &TXiSite_Base::ModeIndexationOrigineCreation);
}

uint32_t TXiSite_Base::NumeroArticleDeNom(const Type_ChaineCourte30& ANom) {
  TypeSite m{};
  m.Nom = ANom;
  return FIndexParNom->TrouverNumero(m);
}

uint32_t TXiSite_Base::NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite AOrigineCreation) {
  TypeSite m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexationOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return FIndexParOrigineCreationSaufUtilisateur->TrouverNumero(m);
}

void TXiSite::Assign(TXiSite* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroSitePrincipal = NumeroCopie(numeros, ASource->FNumeroSitePrincipal);
}

void TXiSite::Vider() {
  inherited::Vider();
  FNumeroSitePrincipal = 0;
}

void TXiSite::InitialiserArticle(TypeSite& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
}

TypeModeIndexation TXiSite::ModeIndexationOrigineCreation(const TypeSite& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationSite::OCS_Pre_Principal,
                                TypeOrigineCreationSite::OCS_Pre_Principal);
}

}  // namespace kvo
