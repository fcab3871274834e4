#include "data/shared/TableTav_LieuDossier.h"

#include "core/objects/Traduction.h"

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

const std::array<TypeLieuDossierIntegre, 9> cLieuxDossierIntegres = {{
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Etablissement, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierEtablissement", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_CoursRecreation, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierCoursRecreation", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_SalleClasse, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierSalleClasse", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Gymnase, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierGymnase", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_SalleRetenue, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierSalleRetenue", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_VieScolaire_Maison, TypeGenreLieuDossier::LD_VieScolaire,
     "QrnLieuDossierMaison", true},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_College, TypeGenreLieuDossier::LD_Stage, "Au collège", false},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_Lycee, TypeGenreLieuDossier::LD_Stage, "Au lycée", false},
    {TypeOrigineCreationLieuDossier::OCLD_Expl_Stage_Entreprise, TypeGenreLieuDossier::LD_Stage, "En entreprise",
     false},
}};

TypeLieuDossier ArticleLieuDossierIntegre(TXiLieuDossier* ATable, const TypeLieuDossierIntegre& AModele) {
  TypeLieuDossier l = ATable->NouvelArticle();
  l.OrigineCreation = AModele.Origine;
  l.GenreLieu = AModele.Genre;
  l.Nom = AModele.Traduit ? TraduireCle(QString::fromLatin1(AModele.Nom)) : QString::fromUtf8(AModele.Nom);
  return l;
}

void TXiLieuDossier::InitialiserArticle(TypeLieuDossier& AArticle) {
  inherited::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
}

}  // namespace kvo
