#include "data/shared/TableTav_LieuDossier.h"

namespace kvo {

template class TXiClientServeur<TypeLieuDossier>;

using R = TypeLieuDossier;

TypeModeIndexation ModeIndexationOrigineCreationLieuDossier(const TypeLieuDossier& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation,
                                TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Etablissement,
                                TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_Entreprise);
}

TXiLieuDossier_Base::TXiLieuDossier_Base() {
  FIndexParGenreEtNom = Index(2);
  FIndexParOrigineCreationSaufUtilisateur = Index(3);
}

uint32_t TXiLieuDossier_Base::NumeroArticleDeGenreEtNom(TypeGenreLieuDossier AGenreLieu, const QString& ANom) {
  return NumeroParCle(FIndexParGenreEtNom, Valeur(&R::GenreLieu, AGenreLieu), Valeur(&R::Nom, ANom));
}

uint32_t TXiLieuDossier_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationLieuDossier AOrigineCreation) {
  R m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexationOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return NumeroParCle(FIndexParOrigineCreationSaufUtilisateur, Valeur(&R::OrigineCreation, AOrigineCreation));
}

void TXiLieuDossier::InitialiserArticle(TypeLieuDossier& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
}

}  // namespace kvo
