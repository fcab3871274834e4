#include "data/shared/TableTav_ObjetDossier.h"

namespace kvo {

template class TXiClientServeur<TypeObjetDossier>;

using R = TypeObjetDossier;

TypeModeIndexation ModeIndexationOrigineCreationObjetDossier(const TypeObjetDossier& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier,
                                TypeOrigineCreationObjetDossier::OCOD_Expl_Comportement_Dissipation);
}

// --- TXiObjetDossier_Base

TXiObjetDossier_Base::TXiObjetDossier_Base() {
  FIndexParGenreCategorieDossierEtLibelle = Index(2);
  FIndexParOrigineCreationSaufUtilisateur = Index(3);
}

uint32_t TXiObjetDossier_Base::NumeroArticleDeGenreCategorieDossierEtLibelle(
    TypeGenreCategorieDossier AGenreCategorieDossier, const QString& ALibelle) {
  return NumeroParCle(FIndexParGenreCategorieDossierEtLibelle,
                      Valeur(&R::GenreCategorieDossier, AGenreCategorieDossier), Valeur(&R::Libelle, ALibelle));
}

uint32_t TXiObjetDossier_Base::NumeroArticleDOrigineCreationSaufUtilisateur(
    TypeOrigineCreationObjetDossier AOrigineCreation) {
  R m{};
  m.OrigineCreation = AOrigineCreation;
  if (ModeIndexationOrigineCreation(m) != TypeModeIndexation::modeUnique) return 0;
  return NumeroParCle(FIndexParOrigineCreationSaufUtilisateur, Valeur(&R::OrigineCreation, AOrigineCreation));
}

// --- TXiObjetDossier

void TXiObjetDossier::SetNumeroEnvoiCourrierStage(uint32_t ANumero) {
  // A pending level takes its image now, so that a rollback gives it back.
  ConcretiserTransaction();
  FNumeroEnvoiCourrierStage = ANumero;
}

void TXiObjetDossier::Assign(TXiObjetDossier* ASource) {
  const auto numeros = CopierArticles(*this, *ASource);
  FNumeroEnvoiCourrierStage = NumeroCopie(numeros, ASource->FNumeroEnvoiCourrierStage);
}

void TXiObjetDossier::Vider() {
  inherited::Vider();
  FNumeroEnvoiCourrierStage = 0;
}

void TXiObjetDossier::InitialiserArticle(TypeObjetDossier& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.Couleur = 0xFFFFFF;
  AArticle.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
}

uint32_t TXiObjetDossier::TrouverNumeroDeGenreEtLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const QString& ALibelle, bool AAuxAccentsPre) {
  if (!AAuxAccentsPre) return NumeroArticleDeGenreCategorieDossierEtLibelle(AGenreCategorieDossier, ALibelle);
  R m{};
  m.GenreCategorieDossier = AGenreCategorieDossier;
  m.Libelle = CleAscii7(ALibelle);
  return TrouverPremierSansCasseNiAccents(FIndexParGenreCategorieDossierEtLibelle, m, ALibelle,
                                          [](const R& A) -> const QString& { return A.Libelle; });
}

void TXiObjetDossier::SauverImage(TypeImageXi& AImage) const {
  inherited::SauverImage(AImage);
  AImage.FEtatTable = {FNumeroEnvoiCourrierStage};
}

void TXiObjetDossier::RestaurerImage(const TypeImageXi& AImage) {
  inherited::RestaurerImage(AImage);
  FNumeroEnvoiCourrierStage = AImage.FEtatTable.empty() ? 0 : AImage.FEtatTable.front();
}

}  // namespace kvo
